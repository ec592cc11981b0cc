// The window host: the IGSystem of the program a player starts. An SDL2
// window shows the 800 x 600 screen scaled to its size (resizable, or full
// screen); keyboard and mouse reach the game as the bits of KeyMap.h and as
// window messages; SDL_mixer plays music, sounds and voices; SDL_ttf draws
// text with the Japanese font; the frame timer runs at 60 frames a second.
//
// The game draws into a memory picture (the drawing, stages and save files
// are those of the headless host); Present shows it in the window. Missing
// art is drawn as labelled placeholders (Placeholder.h), missing sound is
// silence. Configuration: the data folder's tav.ini under the player's own
// file (LayeredConfig.h); saves go to the save folder, written atomically.
//
// Closing the window asks the game's quit question; SIGHUP, SIGINT, SIGTERM
// and the other signals a host can catch (StopSignals.h), the end of the
// desktop session and a lost display connection stop the game without it
// (the game writes its global save on the way out). Without a display the host does not open:
// SDL's drivers that show nothing (offscreen, dummy) are taken only when
// SDL_VIDEODRIVER names them.
//
// The host's own settings, kept in the player's file in section "Host":
// FullScreen (0 or 1), MusicVolume, SoundVolume and VoiceVolume (0 to 100).
#pragma once

#include "host/text/FontLookup.h"
#include "host/window/LayeredConfig.h"
#include "interfaces/GSystem.h"

#include <functional>
#include <memory>
#include <string>

namespace GHost
{

struct Image;
class TextRenderer;

enum class ScreenMode
{
    Saved, // as the player left it (window the first time)
    Windowed,
    FullScreen
};

struct WindowHostOptions
{
    std::string dataRoot; // the data folder (absolute)
    std::string defaultsPath; // the game's tav.ini ("" = dataRoot/tav.ini)
    std::string configPath; // the player's settings file
    std::string saveRoot; // where saves are written and read
    std::string logPath; // the debug service's log ("" = none)
    FontFile font; // the Japanese font (FindJapaneseFont)
    ScreenMode mode = ScreenMode::Saved;
    bool audio = true; // false: no sound output at all
    bool messageBoxes = true; // false: the debug service's boxes only go to stderr
    // False for tests: the timer never sleeps, every frame is due, and every
    // draw goes into the picture at once (tests read it between draws). In
    // real time draws wait for the frame's end and a frame that changes
    // nothing is not drawn again.
    bool realTime = true;
    // Called at every timer wait before the window's events are read (tests
    // push events and look at the screen from here).
    std::function<void(class WindowHost&)> onFrame;
    // Called when the game has written its global save (the save the
    // configuration's Tav/SavGbl names), or tried to, after the display was
    // lost: from then on only the way out is left.
    std::function<void()> onSavedAfterDisplayLoss;
};

class WindowHost final : public IGSystem
{
public:
    // Opens the window, the sound output and the services; null with the
    // reason when the window, the font or the configuration cannot be had.
    // Without sound output the host runs silent (GetAudio answers null).
    static std::unique_ptr<WindowHost> Create(const WindowHostOptions& options, std::string& error);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Reads the window's events and hands the window messages on (what
    // every timer wait does).
    void PumpEvents();
    // Stands for a movie we cannot play: a card with its name for a moment
    // (kMovieCardFrames), ended early by a click or a key.
    void ShowMovieCard(const std::u16string& path);
    static constexpr int kMovieCardFrames = 90;
    // Shows the screen's picture in the window. In real time a frame that
    // changed nothing is neither drawn nor shown again (FrameComposer.h).
    void PresentFrame();
    // Stops running, as a closed window does.
    void Stop();
    // What the display connection's handlers do when the connection is lost
    // (tests call it in place of a dying X server).
    static void NoteDisplayLost();
    static bool IsDisplayLost();

    LayeredConfig& Config();
    Image& BackBufferImage();
    int Frame() const; // timer waits so far
    int PresentCount() const; // frames the game presented
    int ShownCount() const; // frames shown in the window
    int SeeThroughCopies() const; // backdrop cards' looks over the stage held (SpriteLibrary.h)
    bool IsWindowShown() const;
    // The warning made while opening (no sound output), empty when none.
    const std::string& AudioProblem() const;
    const WindowHostOptions& Options() const;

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

    struct Parts;

private:
    WindowHost();
    bool Open(const WindowHostOptions& options, std::string& error);
    // One line in the log: the version, the data folder and the drivers.
    void LogStart();
    // After a signal or a lost display: the game is told to stop, once.
    void StopForEnding();
    // A save written: after a lost display the global one is told on.
    void NoteSave(const char16_t* path);

    std::unique_ptr<Parts> _parts;
};

} // namespace GHost
