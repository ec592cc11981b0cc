// The main object of the engine: made by Main on its own stack, it starts
// every game object in a fixed order (drama facade, data object, the shop
// and scenario libraries with their objects, the strategy object), runs the
// title phase and the game loop, and releases everything again. Its window
// procedure turns the close request and the Esc key into a confirmed quit or
// a return to the title.
#pragma once

#include "core/Dll.h"
#include "interfaces/GSystem.h"

#include <cstdint>
#include <string>

namespace CWindow
{
template <class T> class TProc;
}

namespace GTav
{

struct IGTavData;
struct IGTavDrama;
struct IGTavFun;
struct IGTavScript;
struct IGTavStrategy;
class CGTavParts;

// The interface version the engine offers the shop and scenario libraries.
inline constexpr int kLibraryVersion = 20;

// Title entries: the ids of the title button table.
enum TitleEntry : int
{
    kTitleLeave = 0,
    kTitleNewGame = 1,
    kTitleLoad = 2,
    kTitleCollection = 3,
    kTitleOptions = 4,
    kTitleMovie = 5,
};

class CGTav
{
public:
    // The parts are the caller's and outlive the main object.
    CGTav(IGSystem* host, CGTavParts* parts);
    CGTav(const CGTav&) = delete;
    CGTav& operator=(const CGTav&) = delete;
    // Releases every object, then frees the scenario library and then the
    // shop library.
    ~CGTav();

    // Initialize, then the title phase: 1 when the start failed, else 0.
    int Run();
    // 1 when the engine stands; 0 on any failure (what was made so far stays
    // held until ReleaseAll or the destructor).
    int Initialize();
    // Gives up every object and the window procedure; the two libraries stay
    // loaded.
    void ReleaseAll();
    // Nonzero when the message was handled.
    int WindowProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam);

    // The title screen: the chosen entry 0 to 5, or -1 when its button table
    // cannot be loaded or the host stops running.
    int TitleScreen();
    // The collection mode of the title.
    void EnterCollection();
    // Writes the global save once a game or the collection mode has ended.
    void KeepUnlocks();
    // One game: top menu and strategy turns until the game ends. 0 when the
    // top menu gave up after the game ended, else 1.
    int GameLoop();

    IGTavDrama* Drama() const { return _drama; }
    IGTavData* Data() const { return _data; }
    IGTavFun* Fun() const { return _fun; }
    IGTavScript* Script() const { return _script; }
    IGTavStrategy* Strategy() const { return _strategy; }
    const std::u16string& TitleMusic() const { return _titleMusic; }
    const CDll& FunLibrary() const { return _funLibrary; }
    const CDll& ScriptLibrary() const { return _scriptLibrary; }

private:
    void TitlePhase();
    void SetMovieVolume();
    // Loads a game library, checks its version and finds its create
    // function; null after a report.
    void* OpenLibrary(CDll& library, const char16_t* key, const char* createName);
    void StopMovie();
    // Asks the question when confirmations are on; 0 when the player said no.
    int Ask(const std::u16string& question);
    // Our own question or any other confirmation of the facade.
    bool IsAnyQuestionOpen();
    const char16_t* ConfigString(const char16_t* section, const char16_t* key) const;
    void FillBlack();

    IGSystem* _host;
    CGTavParts* _parts;
    IGTavDrama* _drama = nullptr;
    IGTavData* _data = nullptr;
    IGTavFun* _fun = nullptr;
    IGTavScript* _script = nullptr;
    IGTavStrategy* _strategy = nullptr;
    CWindow::TProc<CGTav>* _proc = nullptr;
    int _questionOpen = 0;
    // Freed in reverse order: the scenario library before the shop library.
    CDll _funLibrary;
    CDll _scriptLibrary;
    std::u16string _titleMusic;
};

} // namespace GTav
