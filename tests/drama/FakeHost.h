// A small recording host for the presentation engine's tests: every call
// that matters goes into one ordered log of plain strings, input is scripted
// by frame, and the timer is a frame counter that never sleeps.
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fake
{

std::string U8(const char16_t* text);

struct FrameInput
{
    std::uint32_t keyHeld = 0;
    std::uint32_t keyPressed = 0;
    std::uint32_t keyReleased = 0;
    std::uint32_t mouseHeld = 0;
    std::uint32_t mousePressed = 0;
    std::uint32_t mouseReleased = 0;
    int wheel = 0;
    int x = -1; // -1: the pointer stays
    int y = -1;
};

class Host;

// Counted objects of the host; live() counts the ones not yet released.
struct Counted
{
    Host* host;
    int refs = 1;
    explicit Counted(Host* h);
    virtual ~Counted();
};

class Host : public IGSystem
{
public:
    Host();
    ~Host();

    // Configuration of section/key.
    std::map<std::string, std::u16string> config;
    std::vector<std::string> written; // "Section/Key=value" from SetInt
    int flushes = 0;

    // Input by frame (the number of timer waits done so far).
    std::map<int, FrameInput> input;
    void Click(int frame, std::uint32_t button = kMouseLeft); // press at frame, release at frame + 1
    FrameInput& At(int frame) { return input[frame]; }

    int frame = 0;
    int stopAt = -1; // the Wait that reaches this frame answers 0 and the host stops
    bool running = true;
    int paced = 1;

    // Called after every timer wait with the new frame (a test's probe or
    // an event such as the game ending).
    std::function<void(int frame)> onWait;
    int fullScreen = 0;
    bool refuseFullScreen = false; // SetFullScreen changes nothing
    float volumes[3] = { 1.0f, 1.0f, 1.0f }; // music, sound and voice devices

    bool hasAudio = true;
    bool hasMusic = true;
    bool hasSound = true;
    bool hasVoice = true;
    bool hasMovie = true;
    int voiceLength = 0; // frames a played voice or sound lasts
    std::set<std::u16string> missing; // paths that do not load
    std::map<std::u16string, int> finalFrames; // sprite path -> final frame (default 0)

    std::vector<std::string> log;
    int live = 0;

    // Log entries that start with prefix, in order.
    std::vector<std::string> Entries(const std::string& prefix) const;
    int Count(const std::string& entry) const;
    void Record(std::string entry) { log.push_back(std::move(entry)); }

    // The music players in creation order (for level checks).
    std::vector<IPlayer*> musicPlayers;
    IPlayer* voicePlayer = nullptr;
    IPlayer* soundPlayer = nullptr;

    // IGSystem
    int IsRunning() override { return running ? 1 : 0; }
    GCore::IGDebug* GetDebug() override;
    IFileSystem* GetFileSystem() override { return nullptr; }
    IConfig* GetConfig() override;
    GCore::IGWindow* GetWindow() override { return nullptr; }
    ITimer* GetTimer() override;
    IKeyboard* GetKeyboard() override;
    IMouse* GetMouse() override;
    IRegistry* GetRegistry() override { return nullptr; }
    IScreen* GetScreen() override;
    IAudio* GetAudio() override;
    IMovie* GetMovie() override;
    IWriter* GetWriter() override { return nullptr; }
    IReader* GetReader() override { return nullptr; }
    IText* CreateText() override;
    ISprite* CreateSprite() override;
    IStage* CreateStage() override;

    const FrameInput& Current() const;
    int mouseX = 0;
    int mouseY = 0;
    std::vector<std::string> debugLog;

    struct Parts;
    std::unique_ptr<Parts> parts;
    int nextText = 0;
    int nextSprite = 0;
    int nextStage = 0;
    int nextPlayer = 0;
    void AdvancePlayers();
};

// The process-wide debug service bound for GCore::ReportError/ReportWarning;
// its records are "E tag: text" and "W tag: text".
std::vector<std::string>& Reports();
void BindReports();

} // namespace fake
