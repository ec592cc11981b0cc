#include "core/Window.h"
#include "host/common/Image.h"
#include "host/window/DisplayWatch.h"
#include "host/window/KeyMap.h"
#include "host/window/Placeholder.h"
#include "tests/window/WindowTestKit.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

using WindowTest::MakeHost;

class WindowHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folders = WindowTest::FoldersIn(folder);
        Open();
    }

    void Open()
    {
        std::string error;
        host = MakeHost(folders, &error);
        ASSERT_NE(host, nullptr) << error;
    }

    void Restart()
    {
        host.reset();
        Open();
    }

    int Wait() { return host->GetTimer()->Wait(); }

    // Counts the window messages that reach the main window.
    struct Listener
    {
        int Proc(HWnd, std::uint32_t message, WParam wParam, LParam)
        {
            messages.push_back(Msg { nullptr, message, wParam, 0 });
            return 0;
        }
        bool Saw(std::uint32_t message, WParam wParam) const
        {
            for (const Msg& seen : messages)
            {
                if (seen.message == message && seen.wParam == wParam)
                    return true;
            }
            return false;
        }
        std::vector<Msg> messages;
    };

    TempFolder folder;
    WindowTest::HostFolders folders;
    std::unique_ptr<GHost::WindowHost> host;
};

TEST_F(WindowHostTest, KeysAndButtonsBecomeTheGameBitsFrameByFrame)
{
    IGSystem::IKeyboard* keyboard = host->GetKeyboard();
    IGSystem::IMouse* mouse = host->GetMouse();
    Listener listener;
    auto* proc = new CWindow::TProc<Listener>(&listener, &Listener::Proc);
    host->GetWindow()->AddProc(proc);

    WindowTest::PushKey(SDLK_LCTRL, true);
    WindowTest::PushKey(SDLK_RETURN, true);
    WindowTest::PushKey(SDLK_RETURN, false);
    WindowTest::PushMouseButton(SDL_BUTTON_RIGHT, true, 120, 340);
    WindowTest::PushWheel(-1);
    ASSERT_EQ(Wait(), 1);
    EXPECT_EQ(keyboard->GetHeld(0), IGSystem::kKeySkipHeld);
    EXPECT_EQ(keyboard->GetPressed(0), IGSystem::kKeySkipHeld | IGSystem::kKeyConfirm);
    EXPECT_EQ(keyboard->GetReleased(0), IGSystem::kKeyConfirm);
    EXPECT_EQ(mouse->GetPressed(), IGSystem::kMouseRight);
    EXPECT_EQ(mouse->GetHeld(), IGSystem::kMouseRight);
    EXPECT_EQ(mouse->GetX(), 120);
    EXPECT_EQ(mouse->GetY(), 340);
    EXPECT_EQ(mouse->GetWheel(), -1);
    EXPECT_TRUE(listener.Saw(WM_KEYDOWN, 0x11));
    EXPECT_TRUE(listener.Saw(WM_KEYUP, 0x0D));
    EXPECT_TRUE(
        listener.Saw(WM_MOUSEWHEEL, static_cast<WParam>(static_cast<std::uint16_t>(-GHost::kWheelDelta)) << 16));

    // The next frame forgets the presses; what is held stays held. Esc is
    // cancel for the game and, as a character, reaches the main window.
    WindowTest::PushMouseButton(SDL_BUTTON_RIGHT, false, 120, 340);
    WindowTest::PushKey(SDLK_ESCAPE, true);
    ASSERT_EQ(Wait(), 1);
    EXPECT_EQ(keyboard->GetHeld(0), IGSystem::kKeySkipHeld | IGSystem::kKeyCancel);
    EXPECT_EQ(keyboard->GetPressed(0), IGSystem::kKeyCancel);
    EXPECT_EQ(mouse->GetReleased(), IGSystem::kMouseRight);
    EXPECT_EQ(mouse->GetHeld(), 0u);
    EXPECT_EQ(mouse->GetWheel(), 0);
    EXPECT_TRUE(listener.Saw(WM_CHAR, VK_ESCAPE));

    // Losing the focus lets go of everything held.
    WindowTest::PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(Wait(), 1);
    EXPECT_EQ(keyboard->GetHeld(0), 0u);
    EXPECT_EQ(keyboard->GetReleased(0), IGSystem::kKeySkipHeld | IGSystem::kKeyCancel);

    host->GetWindow()->RemoveProc(proc);
    proc->Release();
}

TEST_F(WindowHostTest, ClosingTheWindowStopsTheHostThroughTheWindowMessages)
{
    EXPECT_EQ(host->IsRunning(), 1);
    WindowTest::PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // WM_CLOSE, then WM_DESTROY, then the quit message end the pump.
    EXPECT_EQ(Wait(), 0);
    EXPECT_EQ(host->IsRunning(), 0);
    EXPECT_EQ(Wait(), 0);
}

// SIGTERM, SIGINT, SIGHUP (a closed terminal), SIGQUIT, the timers'
// alarms and the real-time signals nobody handles, the end of the desktop
// session and a lost display connection stop the host without a close
// request: WM_CLOSE would ask the quit question, and nobody is there to
// answer it. The game then writes its global save on the way out.
TEST_F(WindowHostTest, SignalsAndTheSessionsEndStopTheHostWithoutAsking)
{
    constexpr int kDisplayLost = -1;
    for (int signal : { SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGPROF, SIGRTMIN, SIGRTMAX, 0, kDisplayLost })
    {
        SCOPED_TRACE(signal == 0 ? "SDL_QUIT" : signal == kDisplayLost ? "display lost" : ::strsignal(signal));
        Listener listener;
        auto* proc = new CWindow::TProc<Listener>(&listener, &Listener::Proc);
        host->GetWindow()->AddProc(proc);
        if (signal == kDisplayLost)
            GHost::WindowHost::NoteDisplayLost();
        else if (signal != 0)
            ASSERT_EQ(std::raise(signal), 0);
        else
        {
            SDL_Event event {};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
        EXPECT_EQ(Wait(), 0);
        EXPECT_EQ(host->IsRunning(), 0);
        EXPECT_FALSE(listener.Saw(WM_CLOSE, 0));
        EXPECT_TRUE(listener.Saw(WM_DESTROY, 0));
        host->GetWindow()->RemoveProc(proc);
        proc->Release();
        // The dummy display is still there: the host closes its window as
        // usual (on a dead connection it leaves it to the process's end).
        GHost::ForgetDisplayFault();
        Restart();
    }
}

// Whatever the game runs on its way out after a signal (the map's loop, a
// cross-fade, a movie's card, the confirmation's loop) waits on the timer.
// In real time a wait is a frame of 1/60 s while the game runs; once the
// host has stopped it neither sleeps nor counts a frame, so a stop on the
// map ends as soon as one on a text page (90 sleeping waits would be 1.5 s).
TEST_F(WindowHostTest, OnceStoppedTheRealTimeTimerNeitherSleepsNorCountsFrames)
{
    using Clock = std::chrono::steady_clock;
    std::string error;
    host = MakeHost(folders, &error, true);
    ASSERT_NE(host, nullptr) << error;
    IGSystem::ITimer* timer = host->GetTimer();

    timer->Reset();
    Clock::time_point started = Clock::now();
    for (int frame = 0; frame < 6; ++frame)
        ASSERT_EQ(timer->Wait(), 1);
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(66)) << "the host is not in real time";

    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(timer->Wait(), 0);
    const int frames = host->Frame();
    started = Clock::now();
    for (int frame = 0; frame < GHost::WindowHost::kMovieCardFrames; ++frame)
        EXPECT_EQ(timer->Wait(), 0);
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_EQ(host->Frame(), frames);
}

// An environment variable changed for one scope and put back after.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value)
        : _name(name)
    {
        if (const char* old = std::getenv(name))
            _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

// Leak checking is off while it lives (on under the sanitizers only).
class SystemLibraryAllocations
{
public:
    SystemLibraryAllocations()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~SystemLibraryAllocations()
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
    SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
};

// Started where there is no display (over ssh), the host says so and
// opens nothing, where SDL would run the game on a driver nobody sees; a
// driver that shows nothing is taken only when asked for by name.
TEST(WindowHostStart, WithoutADisplayItSaysSoAndOpensNothing)
{
    // SDL's probe of the real video drivers loads system libraries that
    // keep what they allocate; those are not the game's leaks.
    const SystemLibraryAllocations notOurs;
    TempFolder folder;
    const WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    ScopedVariable display("DISPLAY", nullptr);
    ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    {
        ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
        std::string error;
        EXPECT_EQ(MakeHost(folders, &error), nullptr);
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
    }
    for (const char* asked : { "offscreen", "dummy" })
    {
        ScopedVariable driver("SDL_VIDEODRIVER", asked);
        std::string error;
        EXPECT_NE(MakeHost(folders, &error), nullptr) << asked << ": " << error;
    }
}

TEST_F(WindowHostTest, SavesLandInTheSaveFolderAndSurviveARestart)
{
    IGSystem::IWriter* writer = host->GetWriter();
    writer->Clear();
    writer->Write("TAVLSAV", 8);
    auto* room = static_cast<std::uint8_t*>(writer->Reserve(4));
    room[0] = 42;
    ASSERT_EQ(writer->Save(u"save\\tav07.sav"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(folders.save + "/save/tav07.sav"));
    // Nothing is left behind of the atomic write.
    EXPECT_EQ(folder.Names("save/save"), std::vector<std::string> { "tav07.sav" });
    // A path that would leave the save folder is refused.
    EXPECT_EQ(writer->Save(u"../escape.sav"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.sav"));

    Restart();
    IGSystem::IReader* reader = host->GetReader();
    ASSERT_EQ(reader->Open(u"save/tav07.sav"), 1);
    char magic[8] = {};
    ASSERT_EQ(reader->Read(magic, 8), 1);
    EXPECT_STREQ(magic, "TAVLSAV");
    const auto* rest = static_cast<const std::uint8_t*>(reader->Get(4));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest[0], 42);
    EXPECT_EQ(reader->Close(), 1);
}

TEST_F(WindowHostTest, MissingArtIsDrawnAsItsPlaceholder)
{
    IGSystem::ISprite* backdrop = host->CreateSprite();
    IGSystem::ISprite* figure = host->CreateSprite();
    ASSERT_EQ(backdrop->Load(u"tav/spr/bac/ha041000.spr"), 1);
    ASSERT_EQ(figure->Load(u"tav/spr/cha/ca020030.spr"), 1);
    EXPECT_EQ(backdrop->GetFinalFrame(), 0);
    GPoint a;
    GPoint b;
    figure->GetBounds(&a, &b);
    EXPECT_EQ(a.x, 280);
    EXPECT_EQ(b.y, 500);
    backdrop->Draw();
    figure->Draw();
    GHost::Image& screen = host->BackBufferImage();
    EXPECT_EQ(screen.At(5, 5) & 0xFFFFFF, GHost::PlaceholderColour(u"ha041000") & 0xFFFFFF);
    EXPECT_EQ(screen.At(300, 470) & 0xFFFFFF, GHost::PlaceholderColour(u"ca02") & 0xFFFFFF);

    // An empty path empties the sprite.
    EXPECT_EQ(figure->Load(nullptr), 0);
    EXPECT_EQ(figure->IsEmpty(), 1);
    backdrop->Release();
    figure->Release();
}

TEST_F(WindowHostTest, TextIsDrawnWithTheStyleAndGlyphsForTheShop)
{
    folder.Write("data/tav/tsf/msg.tsf",
        "position = 40 460\nsize = 720 120\nfont = 24\nline = 30\n"
        "color = FFFFFFFF\noutline = FF000000\n");
    GHost::Image& screen = host->BackBufferImage();
    IGSystem::IText* text = host->CreateText();
    ASSERT_EQ(text->LoadStyle(u"tav/tsf/msg.tsf"), 1);
    text->Append(u"姫さま、お目覚めですか。");
    text->Draw();
    int lit = 0;
    for (int y = 460; y < 490; ++y)
    {
        for (int x = 40; x < 760; ++x)
            lit += (screen.At(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(screen.At(30, 400) & 0xFFFFFF, 0u); // outside the box
    text->Release();

    IGSystem::ISurface* glyph = host->GetScreen()->CreateGlyph(u'姫', 0, 12, 1, 0xFFFFFFFFu, 0xFF000000u);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->GetWidth(), 26);
    EXPECT_EQ(glyph->HasAlpha(), 1);
    int pitch = 0;
    const std::uint32_t* pixels = glyph->Lock(&pitch, IGSystem::ISurface::kLockRead);
    ASSERT_NE(pixels, nullptr);
    int covered = 0;
    for (int i = 0; i < 26 * 26; ++i)
        covered += (pixels[i] >> 24) != 0 ? 1 : 0;
    glyph->Unlock();
    EXPECT_GT(covered, 50);
    glyph->Release();
}

TEST_F(WindowHostTest, ScreenModeAndVolumesAreKeptForTheNextStart)
{
    IGSystem::IScreen* screen = host->GetScreen();
    EXPECT_EQ(screen->IsFullScreen(), 0);
    screen->SetFullScreen(1);
    EXPECT_EQ(screen->IsFullScreen(), 1);
    ASSERT_NE(host->GetAudio(), nullptr) << host->AudioProblem();
    host->GetAudio()->GetMusic()->SetVolume(0.5f);
    host->GetAudio()->GetVoice()->SetVolume(0.0f);
    Restart();
    EXPECT_EQ(host->GetScreen()->IsFullScreen(), 1);
    ASSERT_NE(host->GetAudio(), nullptr);
    EXPECT_FLOAT_EQ(host->GetAudio()->GetMusic()->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(host->GetAudio()->GetVoice()->GetVolume(), 0.0f);
    EXPECT_FLOAT_EQ(host->GetAudio()->GetSound()->GetVolume(), 1.0f);
    EXPECT_NE(folder.Read("config/tav.ini").find("FullScreen=1"), std::string::npos);
}

TEST_F(WindowHostTest, SoundsPlayAndMissingOnesAreSilence)
{
    folder.Write("data/tav/vce/long.wav", WindowTest::MakeWav(5000));
    folder.Write("data/tav/mus/theme.ogg", WindowTest::MakeWav(5000)); // found by its contents
    ASSERT_NE(host->GetAudio(), nullptr) << host->AudioProblem();
    IGSystem::IPlayer* voice = host->GetAudio()->GetVoice()->CreatePlayer();
    IGSystem::IPlayer* music = host->GetAudio()->GetMusic()->CreatePlayer();
    IGSystem::IPlayer* missing = host->GetAudio()->GetSound()->CreatePlayer();

    ASSERT_EQ(voice->Open(u"tav/vce/long.wav"), 1);
    EXPECT_EQ(std::u16string(voice->GetPath()), u"tav/vce/long.wav");
    voice->Play();
    EXPECT_EQ(voice->IsDone(), 0);
    voice->Stop();
    EXPECT_EQ(voice->IsDone(), 1);
    EXPECT_EQ(voice->IsStopped(), 1);

    // A track named as the game names it (".mlf") is found beside it as .ogg.
    ASSERT_EQ(music->Open(u"tav/mus/theme.mlf"), 1);
    music->SetLoops(-1);
    music->SetLevel(0.25f);
    music->Play();
    EXPECT_EQ(music->IsStopped(), 0);
    EXPECT_FLOAT_EQ(music->GetLevel(), 0.25f);

    ASSERT_EQ(missing->Open(u"tav/snd/none.wav"), 1);
    missing->Play();
    EXPECT_EQ(missing->IsDone(), 1);

    voice->Release();
    music->Release();
    missing->Release();
}

TEST_F(WindowHostTest, AMovieStandsAsACardWithItsNameForAMoment)
{
    // No decoder is built in: the movie is done when Play returns, after
    // a card that covers the screen has been shown for a moment; a key
    // ends the card early.
    IGSystem::IMovie* movie = host->GetMovie();
    ASSERT_NE(movie, nullptr);
    std::fill(host->BackBufferImage().pixels.begin(), host->BackBufferImage().pixels.end(), 0xFF000000u);
    const int presentsBefore = host->PresentCount();
    EXPECT_EQ(movie->Open(u"tav/mov/op.mpg"), 1);
    movie->Play();
    EXPECT_EQ(movie->IsDone(), 1);
    EXPECT_EQ(host->Frame(), GHost::WindowHost::kMovieCardFrames);
    EXPECT_EQ(host->PresentCount() - presentsBefore, GHost::WindowHost::kMovieCardFrames);
    const std::uint32_t card = GHost::PlaceholderColour(u"op");
    EXPECT_EQ(host->BackBufferImage().At(200, 500), card);

    WindowTest::PushKey(SDLK_SPACE, true);
    movie->Play();
    EXPECT_EQ(host->Frame(), GHost::WindowHost::kMovieCardFrames + 1);

    // A movie with no file to open shows nothing.
    EXPECT_EQ(movie->Open(nullptr), 1);
    movie->Play();
    EXPECT_EQ(host->Frame(), GHost::WindowHost::kMovieCardFrames + 1);
}

} // namespace
