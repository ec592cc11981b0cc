/*
 * Drives the headless host's scripted input and its run control frame by frame. Events are
 * scheduled on an input script, either with chained calls or with a line-based text form, and each
 * Wait on the timer moves the host one frame forward. The keyboard and mouse then report held,
 * pressed and released bits for that frame. Further tests route window messages to a registered
 * procedure, and show how a frame cap, a quit or close event, the end of the script, or an
 * explicit stop ends the run.
 */
#include "core/Window.h"
#include "host/headless/HeadlessSystem.h"

#include <gtest/gtest.h>

namespace
{

using GHost::HeadlessOptions;
using GHost::HeadlessSystem;

constexpr std::uint32_t kLeft = IGSystem::kMouseLeft;
constexpr std::uint32_t kConfirm = IGSystem::kKeyConfirm;

// A snapshot of every input reading for one frame; the defaulted equality lets a whole frame be
// compared at once and reported through the printer below.
struct FrameState
{
    std::uint32_t keyHeld, keyPressed, keyReleased;
    std::uint32_t mouseHeld, mousePressed, mouseReleased;
    int x, y, wheel;

    friend bool operator==(const FrameState&, const FrameState&) = default;
};

std::ostream& operator<<(std::ostream& out, const FrameState& s)
{
    return out << "keys " << s.keyHeld << "/" << s.keyPressed << "/" << s.keyReleased << " mouse " << s.mouseHeld << "/"
               << s.mousePressed << "/" << s.mouseReleased << " at " << s.x << "," << s.y << " wheel " << s.wheel;
}

// Reads keyboard set 0 and the mouse as they stand at the host's current frame.
FrameState Read(HeadlessSystem& host)
{
    IGSystem::IKeyboard* k = host.GetKeyboard();
    IGSystem::IMouse* m = host.GetMouse();
    return FrameState { k->GetHeld(0), k->GetPressed(0), k->GetReleased(0), m->GetHeld(), m->GetPressed(),
        m->GetReleased(), m->GetX(), m->GetY(), m->GetWheel() };
}

// The same script given in code and in the runner's text form must show
// the same state frame by frame.
void ExpectScriptedFrames(HeadlessSystem& host)
{
    // clang-format off
    //            key held/pressed/released  mouse held/pressed/released  x    y    wheel
    const FrameState expected[] = {
        /* 0 */ { 0,        0,        0,        0,     0,     0,     0,   0,   0 },
        /* 1 */ { 0,        0,        0,        0,     0,     0,     100, 200, 0 },
        /* 2 */ { 0,        0,        0,        kLeft, kLeft, 0,     100, 200, 0 },
        /* 3 */ { kConfirm, kConfirm, 0,        0,     0,     kLeft, 100, 200, 0 },
        /* 4 */ { kConfirm, 0,        0,        0,     0,     0,     100, 200, -120 },
        /* 5 */ { 0,        0,        kConfirm, 0,     0,     0,     100, 200, 0 },
        /* 6 */ { 0,        0x20,     0x20,     0,     0,     0,     100, 200, 0 },
        /* 7 */ { 0,        0,        0,        0,     0,     0,     100, 200, 0 },
    };
    // clang-format on
    for (int frame = 0; frame < 8; ++frame)
    {
        // The state is checked before each Wait, so row 0 is the frame before anything happens,
        // and each Wait must return 1 while the run goes on.
        EXPECT_EQ(Read(host), expected[frame]) << "frame " << frame;
        EXPECT_EQ(host.GetTimer()->Wait(), 1);
    }
}

TEST(HeadlessInput, ScriptedEventsAppearFrameByFrame)
{
    HeadlessOptions options;
    options.services = false;
    HeadlessSystem host(options);
    // A click spans two frames: held and pressed on frame 2, then released on frame 3, as the
    // expected table shows; the wheel value is seen only on its own frame.
    host.Input().At(1).MouseMove(100, 200).At(2).Click(kLeft).At(3).KeyDown(kConfirm).At(4).Wheel(-120);
    host.Input().At(5).KeyUp(kConfirm).At(6).KeyTap(IGSystem::kKeyCancel);
    ExpectScriptedFrames(host);
}

TEST(HeadlessInput, TheTextFormGivesTheSameFrames)
{
    HeadlessOptions options;
    options.services = false;
    HeadlessSystem host(options);
    std::string error;
    // A leading + counts from the previous line's frame, so +1 after frame 1 is frame 2 and +1
    // after frame 3 is frame 4; # starts a comment anywhere on a line; a key may be given by
    // number as well as by name.
    ASSERT_TRUE(host.Input().Parse("# a click, then the confirm key\n"
                                   "1 mouse move 100 200\n"
                                   "+1 mouse click left\n"
                                   "3 key down confirm\n"
                                   "+1 wheel -120   # down\n"
                                   "5 key up 0x10\n"
                                   "6 key tap cancel\n",
        &error))
        << error;
    ExpectScriptedFrames(host);
}

TEST(HeadlessInput, BadLinesAreRefusedWithTheirNumber)
{
    // Each error reads as "line N:" plus the part that failed; the leading newline in the third
    // text makes its bad line number 2.
    const std::pair<const char*, const char*> cases[] = {
        { "x key down confirm", "line 1: frame" },
        { "1 key down nothing", "line 1: keys" },
        { "\n1 key push confirm", "line 2: key action" },
        { "1 mouse move 10", "line 1: position" },
        { "1 mouse down left|up", "line 1: buttons" },
        { "1 teleport", "line 1: event" },
    };
    for (const auto& [text, reason] : cases)
    {
        GHost::InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(text, &error)) << text;
        EXPECT_EQ(error, reason) << text;
    }
}

// A window procedure standing in for the engine's: Esc stops the movie.
class MovieStopper
{
public:
    explicit MovieStopper(IGSystem::IMovie* movie)
        : _movie(movie)
    {
    }
    // Returns 1 when it handled the message, and 0 so that other procedures can see it.
    int Proc(HWnd, std::uint32_t message, WParam wParam, LParam)
    {
        if (message == WM_KEYDOWN && wParam == VK_ESCAPE)
        {
            _movie->Stop();
            return 1;
        }
        return 0;
    }

private:
    IGSystem::IMovie* _movie;
};

TEST(HeadlessInput, WindowMessagesReachTheWindowServiceAndCloseEndsTheRun)
{
    HeadlessSystem host;
    MovieStopper stopper(host.GetMovie());
    auto* proc = new CWindow::TProc<MovieStopper>(&stopper, &MovieStopper::Proc);
    host.GetWindow()->AddProc(proc);

    host.SetMovieLength(100);
    host.Input().At(5).Esc();
    host.GetMovie()->Open(u"op.mpg");
    host.GetMovie()->Play();
    // Play runs frames until the 100-frame movie ends or is stopped, so the Esc scheduled for
    // frame 5 ends it at frame 5 and leaves a Stop as the third recorded movie action.
    EXPECT_EQ(host.Frame(), 5) << "Esc stopped the movie";
    EXPECT_EQ(host.Recorded().movies[2].action, GHost::MovieAction::Stop);

    host.Input().At(7).Close();
    // The first Wait still runs; the next reaches the close at frame 7, after which the host stops
    // running and later Waits neither return 1 nor move the frame.
    EXPECT_EQ(host.GetTimer()->Wait(), 1);
    EXPECT_EQ(host.IsRunning(), 1);
    EXPECT_EQ(host.GetTimer()->Wait(), 0) << "close: destroy: quit";
    EXPECT_EQ(host.IsRunning(), 0);
    EXPECT_EQ(host.GetTimer()->Wait(), 0);
    EXPECT_EQ(host.Frame(), 7) << "a stopped host does not advance";
    host.GetWindow()->RemoveProc(proc);
    proc->Release();
}

TEST(HeadlessInput, RunningEndsAtTheCapTheQuitEventOrTheEndOfTheScript)
{
    HeadlessOptions options;
    options.services = false;
    {
        HeadlessSystem host(options);
        host.StopAtFrame(3);
        int waits = 0;
        while (host.GetTimer()->Wait())
            ++waits;
        // The Wait that reaches frame 3 returns 0, so only two Waits count.
        EXPECT_EQ(waits, 2);
        EXPECT_EQ(host.Frame(), 3);
    }
    {
        HeadlessSystem host(options);
        host.Input().At(4).Quit();
        host.Advance(100);
        EXPECT_EQ(host.Frame(), 4);
    }
    {
        HeadlessSystem host(options);
        host.Input().At(2).KeyTap(kConfirm);
        host.StopWhenInputEnds(3);
        host.Advance(100);
        // The last event is at frame 2 and the run goes on 3 frames past it, so it ends at frame
        // 5.
        EXPECT_EQ(host.Frame(), 5);
    }
    {
        HeadlessSystem host(options);
        int due = 0;
        host.SetFrameDue([](int frame) { return frame % 2 == 0; });
        for (int i = 0; i < 6; ++i)
        {
            due += host.GetTimer()->IsFrameDue();
            host.GetTimer()->Wait();
        }
        // Frames 0 to 5 are polled, and frames 0, 2 and 4 are the even ones found due.
        EXPECT_EQ(due, 3);
        host.SetRunning(false);
        EXPECT_EQ(host.GetTimer()->Wait(), 0);
    }
}

} // namespace
