// The window service's procedure chain and own handling, the member
// adapter and the wheel procedure.
#include "core/Window.h"

#include "Fakes.h"
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

namespace
{

using coretest::CountOf;

// Answers a fixed value for one message and notes every call.
struct Handler
{
    std::string name;
    std::uint32_t handles = 0;
    int answer = 1;
    std::vector<std::string>* calls = nullptr;

    int WindowProc(HWnd, std::uint32_t message, WParam, LParam)
    {
        calls->push_back(name);
        return message == handles ? answer : 0;
    }
};

using Proc = CWindow::TProc<Handler>;

// Each test owns a window service bound to the fake queue and a fixed handle. Tests that release
// the window themselves set it to null, so TearDown skips it.
class WindowService : public ::testing::Test
{
protected:
    void SetUp() override { window = new CWindow::CInstance(&queue, hwnd); }
    void TearDown() override
    {
        if (window)
            window->Release();
    }
    // The member adapter starts with one reference, the test's; AddProc adds the window's own.
    Proc* MakeProc(Handler& handler) { return new Proc(&handler, &Handler::WindowProc); }
    // Pops every posted message, checks that each went to the fixture's handle, and returns their
    // ids in posting order.
    std::vector<std::uint32_t> Drain()
    {
        std::vector<std::uint32_t> messages;
        Msg m;
        while (queue.Peek(m))
        {
            EXPECT_EQ(m.window, hwnd);
            messages.push_back(m.message);
        }
        return messages;
    }

    tav::MessageQueue queue;
    // Any non-null value serves here, because it is only compared with the handle on posted
    // messages.
    HWnd hwnd = reinterpret_cast<HWnd>(0x5150);
    CWindow::CInstance* window = nullptr;
};

TEST_F(WindowService, CloseWithNoProcedureEndsInDestroy)
{
    // Without procedures, WM_CLOSE is answered 1 and turns into a posted WM_DESTROY rather than an
    // immediate destroy. WM_DESTROY itself is answered 1 and is not passed to default handling.
    EXPECT_EQ(window->WindowProc(hwnd, WM_CLOSE, 0, 0), 1);
    EXPECT_EQ(Drain(), std::vector<std::uint32_t> { WM_DESTROY });
    EXPECT_EQ(window->WindowProc(hwnd, WM_DESTROY, 0, 0), 1);
    EXPECT_TRUE(queue.DefaultMessages().empty());
    EXPECT_EQ(window->GetHwnd(), hwnd);
}

TEST_F(WindowService, ChainRunsNewestFirstAndTheFirstNonzeroAnswerWins)
{
    std::vector<std::string> calls;
    Handler script { "script", 0, 0, &calls };
    Handler strategy { "strategy", VK_F1, 1, &calls };
    // script never answers nonzero, since it handles message 0 with answer 0. strategy answers 1
    // for VK_F1, and main answers 7 for WM_CLOSE.
    Handler main { "main", WM_CLOSE, 7, &calls };
    Proc* procs[] = { MakeProc(script), MakeProc(strategy), MakeProc(main) };
    for (Proc* proc : procs)
    {
        window->AddProc(proc);
        EXPECT_EQ(CountOf(proc), 2);
    }

    // A procedure answering nonzero for WM_CLOSE keeps the window open.
    EXPECT_EQ(window->WindowProc(hwnd, WM_CLOSE, 0, 0), 7);
    // main was added last and runs first. Its nonzero answer ends the chain and skips the
    // service's own close handling, so nothing is posted.
    EXPECT_EQ(calls, std::vector<std::string> { "main" });
    EXPECT_TRUE(Drain().empty());

    calls.clear();
    // When no procedure answers, all three run newest first and the message goes once to default
    // handling with its parameters.
    EXPECT_EQ(window->WindowProc(hwnd, WM_USER, 1, 2), 0);
    EXPECT_EQ(calls, (std::vector<std::string> { "main", "strategy", "script" }));
    ASSERT_EQ(queue.DefaultMessages().size(), 1u);
    EXPECT_EQ(queue.DefaultMessages()[0].wParam, 1u);

    // Adding a registered procedure again moves it to the front, no new reference.
    window->AddProc(procs[0]);
    EXPECT_EQ(CountOf(procs[0]), 2);
    calls.clear();
    window->WindowProc(hwnd, WM_USER, 0, 0);
    // script now runs first, and the other two keep their relative order.
    EXPECT_EQ(calls, (std::vector<std::string> { "script", "main", "strategy" }));

    // Removing an unregistered procedure changes nothing; a registered one goes.
    Handler stranger { "stranger", 0, 0, &calls };
    Proc* outside = MakeProc(stranger);
    window->RemoveProc(outside);
    window->RemoveProc(nullptr);
    // Neither an unregistered procedure nor null changes the count of three.
    EXPECT_EQ(window->GetProcCount(), 3u);
    window->RemoveProc(procs[1]);
    // RemoveProc gives back the window's reference.
    EXPECT_EQ(CountOf(procs[1]), 1);
    EXPECT_EQ(window->GetProcCount(), 2u);
    outside->Release();

    // Releasing the service releases the procedures it still holds.
    window->Release();
    window = nullptr;
    EXPECT_EQ(CountOf(procs[0]), 1);
    EXPECT_EQ(CountOf(procs[2]), 1);
    // Releasing the window also destroys it on the queue and releases the two procedures still
    // registered. Each Release below returning 0 shows that the test held the last reference, the
    // removed procedure included.
    EXPECT_TRUE(queue.IsDestroyed());
    for (Proc* proc : procs)
        EXPECT_EQ(proc->Release(), 0);
}

TEST_F(WindowService, EscClosesOnlyWhenEnabled)
{
    // By default Esc is an ordinary character: it is answered 0, passed to default handling, and
    // nothing is posted.
    EXPECT_EQ(window->WindowProc(hwnd, WM_CHAR, VK_ESCAPE, 0), 0);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(queue.DefaultMessages().size(), 1u);

    window->SetEscClose(1);
    EXPECT_EQ(window->WindowProc(hwnd, WM_CHAR, u'a', 0), 0);
    // Once Esc closing is enabled, other characters still answer 0. Esc answers 1 and posts
    // WM_CLOSE, which then goes the usual way to WM_DESTROY.
    EXPECT_EQ(window->WindowProc(hwnd, WM_CHAR, VK_ESCAPE, 0), 1);
    EXPECT_EQ(Drain(), std::vector<std::uint32_t> { WM_CLOSE });
    EXPECT_EQ(window->WindowProc(hwnd, WM_CLOSE, 0, 0), 1);
    EXPECT_EQ(Drain(), std::vector<std::uint32_t> { WM_DESTROY });
}

TEST_F(WindowService, ActiveFlagFollowsSizeAndShowAndTheCursorIsKept)
{
    struct Row
    {
        std::uint32_t message;
        WParam wParam;
        int active;
    };
    // WM_SHOWWINDOW sets the flag to its wParam, minimizing clears it, restoring sets it, and any
    // other size type leaves it alone. All five messages answer 0 and reach default handling.
    const Row rows[] = {
        { WM_SHOWWINDOW, 1, 1 },
        { WM_SIZE, SIZE_MINIMIZED, 0 },
        { WM_SIZE, 2, 0 }, // maximised: unchanged
        { WM_SIZE, SIZE_RESTORED, 1 },
        { WM_SHOWWINDOW, 0, 0 },
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(window->WindowProc(hwnd, row.message, row.wParam, 0), 0);
        EXPECT_EQ(window->IsActive(), row.active) << row.message << " " << row.wParam;
    }
    EXPECT_EQ(queue.DefaultMessages().size(), 5u);

    // SetCursor applies the cursor at once. WM_SETCURSOR with a hit-test other than HTCLIENT
    // switches to cursor 0 and answers 1, and HTCLIENT puts the kept cursor back.
    window->SetCursor(5);
    EXPECT_EQ(queue.GetCursor(), 5u);
    EXPECT_EQ(window->WindowProc(hwnd, WM_SETCURSOR, 0, 2), 1); // outside the client area: arrow
    EXPECT_EQ(queue.GetCursor(), 0u);
    EXPECT_EQ(window->WindowProc(hwnd, WM_SETCURSOR, 0, HTCLIENT), 1);
    EXPECT_EQ(queue.GetCursor(), 5u);

    window->Show(1);
    EXPECT_TRUE(queue.IsShown());
    // IsIconic and IsForeground report the queue state set just before.
    queue.SetIconic(true);
    queue.SetForeground(false);
    EXPECT_EQ(window->IsIconic(), 1);
    EXPECT_EQ(window->IsForeground(), 0);
}

TEST(WheelProc, SumsSignedWheelDistancesAndConsumesNothing)
{
    auto* wheel = new CWindow::CWheel();
    // The distance is cut to 16 bits before the shift, so a negative one keeps its sign bits in
    // the high word: -240 becomes 0xFF10.
    const auto word = [](int distance) { return static_cast<WParam>(static_cast<std::uint16_t>(distance)) << 16; };
    EXPECT_EQ(wheel->Proc(nullptr, WM_MOUSEWHEEL, word(120), 0), 0);
    // The low bits (0x8 here) do not change the total, a non-wheel message adds nothing, and every
    // call answers 0 so the chain goes on: 120 - 240 = -120.
    EXPECT_EQ(wheel->Proc(nullptr, WM_MOUSEWHEEL, word(-240) | 0x8, 0), 0);
    EXPECT_EQ(wheel->Proc(nullptr, WM_KEYDOWN, word(120), 0), 0);
    EXPECT_EQ(wheel->GetTotal(), -120);
    // The test held the only reference.
    EXPECT_EQ(wheel->Release(), 0);
}

} // namespace
