// The headless host: an IGSystem that draws into memory pictures, plays
// nothing aloud, reads scripted input, runs on a virtual clock and records
// everything the game asks of it. It is the host of every integration test
// and of the command-line runner.
//
// A test builds one, scripts input, runs the code under test and reads the
// recorders:
//
//   GHost::HeadlessOptions options;
//   options.dataRoot = dataFolder;            // resources (tav/spr/..., tav/tsf/...)
//   options.saveRoot = saveFolder;            // IWriter / IReader
//   GHost::HeadlessSystem host(options);
//   host.Config().SetText("[Drama]\nCfgIfx=0\n");
//   host.Input().At(3).Click(IGSystem::kMouseLeft);
//   host.SetPlayLength(u"tav/vce/a.wav", 10); // that voice plays 10 frames
//   ... run the engine with &host ...
//   EXPECT_EQ(host.Recorded().presents.size(), 4u);
//
// Every Wait of the timer is one frame: the frame counter grows, players
// advance one frame, the events scripted for the new frame apply, window
// messages go to the window service. Nothing sleeps.
#pragma once

#include "host/common/AtomicFile.h"
#include "host/common/HostConfig.h"
#include "host/common/Image.h"
#include "host/common/Raster.h"
#include "host/headless/InputScript.h"
#include "host/headless/Records.h"
#include "interfaces/GSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GHost
{

// Paints one character in a cell of cell x cell pixels at (x, y): with an
// outline of that width around it in the outline colour, the character of
// cell - 2 * outline pixels inside it.
using GlyphPainter = std::function<void(const PixelTarget& target, int x, int y, int cell, char16_t character,
    int outline, std::uint32_t fill, std::uint32_t outlineColour)>;

struct HeadlessOptions
{
    std::string dataRoot; // resources are looked up here ("" = the working folder)
    std::string saveRoot; // saves are written and read here ("" = the data root)
    std::string configPath; // INI file; "" = configuration in memory only
    std::string logPath; // the debug service's log file; "" = no file
    std::vector<std::string> packages; // package files the file service serves, in order
    int width = 800;
    int height = 600;
    bool audio = true; // false: GetAudio answers null
    bool music = true; // each device may be left out
    bool sound = true;
    bool voice = true;
    bool movie = true; // false: GetMovie answers null
    bool pixels = true; // false: draws are recorded but nothing is painted
    bool textPixels = false; // true: texts paint box glyphs into the back buffer
    // Paints the characters of texts (with textPixels) and of the screen's
    // glyphs in place of box glyphs (screenshots draw them with a font).
    GlyphPainter glyphs;
    bool services = true; // registers the debug, file, application and window services
};

struct World;

class HeadlessSystem final : public IGSystem
{
public:
    explicit HeadlessSystem(HeadlessOptions options = {});
    ~HeadlessSystem();
    HeadlessSystem(const HeadlessSystem&) = delete;
    HeadlessSystem& operator=(const HeadlessSystem&) = delete;

    const HeadlessOptions& Options() const;

    // Configuration: read from options.configPath, or set in memory.
    HostConfig& Config();

    // Running state and the virtual clock.
    void SetRunning(bool running);
    void StopAtFrame(int frame); // IsRunning answers 0 from that frame on; -1: never
    // Stops running graceFrames after the last scripted event took effect;
    // -1 (the default) keeps running when the script is used up.
    void StopWhenInputEnds(int graceFrames);
    int Frame() const; // timer waits so far
    void SetFrameDue(std::function<bool(int frame)> due); // null: every frame is due
    // Called at every timer wait with the frame that ends, before the next
    // one begins: the back buffer holds what the game drew for it (tests
    // take screenshots here). Null: nothing is called.
    void SetFrameEnd(std::function<void(int frame)> frameEnd);
    int TimerResets() const;
    void Advance(int frames = 1); // runs frames as if the timer waited (while running)

    // Scripted keyboard, mouse and window events.
    InputScript& Input();
    // Sends a window message to the window service at once.
    void SendMessage(std::uint32_t message, WParam wParam = 0, LParam lParam = 0);

    // Audio players finish after this many frames (default 30); per path
    // (matched without regard to case, '\' and '/' alike) it can differ.
    void SetPlayLength(int frames);
    void SetPlayLength(std::u16string_view path, int frames);
    // Movies end after this many frames (default 0: at once).
    void SetMovieLength(int frames);

    // The service registry: any counted object per GUID (the registry keeps
    // one reference). The pointer handed out by Query is the object as T*.
    template <class T> void SetService(const GCore::Guid& guid, T* object)
    {
        SetServiceRaw(guid, static_cast<GCore::IGBase*>(object), static_cast<void*>(object));
    }
    void SetServiceRaw(const GCore::Guid& guid, GCore::IGBase* object, void* asInterface);
    void RemoveService(const GCore::Guid& guid);

    // Saves: the next save fails at the given step (once).
    void FailNextSave(WriteStep step);
    const std::string& SaveRoot() const;

    // Recorders.
    Records& Recorded();
    // Off: nothing more is recorded (long runs); the log listener still hears.
    void SetRecording(bool on);
    // Called with every debug report as it is made (the runner prints them).
    void SetLogListener(std::function<void(const LogRecord&)> listener);

    // The screen's picture.
    Image& BackBufferImage();

    // IGSystem
    int IsRunning() override;
    GCore::IGDebug* GetDebug() override;
    IFileSystem* GetFileSystem() override;
    IConfig* GetConfig() override;
    GCore::IGWindow* GetWindow() override;
    ITimer* GetTimer() override;
    IKeyboard* GetKeyboard() override;
    IMouse* GetMouse() override;
    IRegistry* GetRegistry() override;
    IScreen* GetScreen() override;
    IAudio* GetAudio() override;
    IMovie* GetMovie() override;
    IWriter* GetWriter() override;
    IReader* GetReader() override;
    IText* CreateText() override;
    ISprite* CreateSprite() override;
    IStage* CreateStage() override;

    // One frame of the virtual clock (what ITimer::Wait does).
    void Tick();

private:
    struct Parts;
    void InstallServices();

    std::shared_ptr<World> _world;
    std::unique_ptr<Parts> _parts;
};

} // namespace GHost
