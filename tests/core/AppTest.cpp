// The application service: pump and filters, waitables as file
// descriptors, and the modal-loop timer.
#include "core/App.h"

#include "Fakes.h"
#include "platform/MessageQueue.h"

#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using coretest::CountOf;

// A counted object of the test: Release at 0 only notes the deletion, so
// counts can be read after the service let go.
template <class Base> class Counted : public Base
{
public:
    // Neither call ever deletes the object, which lives on the test's stack; each returns the new
    // count, so count is 1 when the service holds no reference and 2 while it holds one.
    int AddRef() override { return ++count; }
    int Release() override { return --count; }
    int count = 1;
};

// Appends its name to the shared list each time it is offered a message, so the list shows the
// order the service asks its filters in; it answers 1 (consumed) only for the one message id it
// was built with.
class ConsumeFilter final : public Counted<CApp::IFilter>
{
public:
    ConsumeFilter(std::string name, std::uint32_t consumes, std::vector<std::string>* seen)
        : _name(std::move(name))
        , _consumes(consumes)
        , _seen(seen)
    {
    }
    int Filter(const Msg* message) override
    {
        _seen->push_back(_name);
        return message->message == _consumes ? 1 : 0;
    }

private:
    std::string _name;
    std::uint32_t _consumes;
    std::vector<std::string>* _seen;
};

// A pipe whose read end is the waitable handle; OnSignal drains it.
class PipeWaitable final : public Counted<CApp::IWaitable>
{
public:
    // The pipe's read end is the handle the service waits on; the write end is kept so Signal can
    // make it readable.
    explicit PipeWaitable(std::vector<int>* serviced)
        : _serviced(serviced)
    {
        EXPECT_EQ(pipe(_fds), 0);
    }
    ~PipeWaitable()
    {
        close(_fds[0]);
        close(_fds[1]);
    }
    // Each Signal puts one byte in the pipe and each OnSignal drains one, so a handle signalled
    // twice stays readable after its first service.
    void Signal() { EXPECT_EQ(write(_fds[1], "s", 1), 1); }
    WaitHandle Handle() const { return _fds[0]; }

    // Reads exactly one byte, notes the handle, then runs the optional hook, which lets a test act
    // from inside the service's callback.
    void OnSignal(WaitHandle handle) override
    {
        char byte = 0;
        EXPECT_EQ(read(handle, &byte, 1), 1);
        _serviced->push_back(handle);
        if (onSignal)
            onSignal();
    }
    int GetHandleCount() override { return 1; }
    // The index is ignored because GetHandleCount reports a single handle.
    WaitHandle GetHandle(int) override { return _fds[0]; }

    std::function<void()> onSignal;

private:
    int _fds[2] = { -1, -1 };
    std::vector<int>* _serviced;
};

class Application : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dispatcher notes every message id that reaches dispatch, that is, each one no filter
        // consumed.
        queue.SetDispatcher(
            [this](const Msg& m) -> LResult
            {
                dispatched.push_back(m.message);
                return 0;
            });
        app = new CApp::CInstance(&queue);
    }
    // A test that releases the instance itself sets app to nullptr so the release here, which
    // expects the last reference, is skipped.
    void TearDown() override
    {
        if (app)
        {
            EXPECT_EQ(app->Release(), 0);
        }
    }

    tav::MessageQueue queue;
    std::vector<std::uint32_t> dispatched;
    CApp::CInstance* app = nullptr;
};

TEST_F(Application, PumpOffersFiltersFirstAndStopsAtQuit)
{
    std::vector<std::string> seen;
    ConsumeFilter eatQuit("quit", WM_QUIT, &seen);
    app->AddFilter(&eatQuit);

    // A filter that consumes WM_QUIT keeps the application running.
    queue.Post(nullptr, WM_USER, 0, 0);
    queue.PostQuit(0);
    queue.Post(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
    // An answer of 1 means the queue was drained without a quit getting through; WM_QUIT was
    // swallowed by the filter.
    EXPECT_EQ(app->PumpMessages(), 1);
    EXPECT_EQ(app->IsRunning(), 1);
    // WM_USER and the key are dispatched; the key's character follows.
    EXPECT_EQ(dispatched, (std::vector<std::uint32_t> { WM_USER, WM_KEYDOWN, WM_CHAR }));

    app->RemoveFilter(&eatQuit);
    // Back to 1: removing the filter gave back the service's reference.
    EXPECT_EQ(eatQuit.count, 1);
    queue.PostQuit(0);
    queue.Post(nullptr, WM_USER, 0, 0);
    EXPECT_EQ(app->PumpMessages(), 0);
    EXPECT_EQ(app->IsRunning(), 0);
    EXPECT_EQ(queue.Pending(), 1u); // the pump stopped at the quit
}

TEST_F(Application, AddingAFilterAgainMovesItToTheFrontWithOneReference)
{
    std::vector<std::string> seen;
    ConsumeFilter a("a", 0, &seen);
    ConsumeFilter b("b", WM_USER, &seen);
    app->AddFilter(&a);
    app->AddFilter(&b);
    // A null filter is accepted and never offered anything: only b and a appear below.
    app->AddFilter(nullptr);
    Msg m { nullptr, WM_SIZE, 0, 0 };
    // WM_SIZE is consumed by neither, so both are asked, the one added last first, and the answer
    // is 0.
    EXPECT_EQ(app->Filter(&m), 0);
    EXPECT_EQ(seen, (std::vector<std::string> { "b", "a" }));

    // Adding a again puts it ahead of b, but its count rises only to 2, so the service holds one
    // reference per filter however often it is added.
    app->AddFilter(&a);
    EXPECT_EQ(a.count, 2);
    seen.clear();
    m.message = WM_USER;
    EXPECT_EQ(app->Filter(&m), 1); // a first, then b consumes
    EXPECT_EQ(seen, (std::vector<std::string> { "a", "b" }));

    // Every filter's reference is returned, and afterwards Filter asks no one and answers 0.
    app->RemoveAllFilters();
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(b.count, 1);
    seen.clear();
    EXPECT_EQ(app->Filter(&m), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Application, SignalledWaitablesAreAllServicedInAscendingHandleOrder)
{
    std::vector<int> serviced;
    PipeWaitable low(&serviced);
    PipeWaitable high(&serviced);
    // Handles are pipe descriptors; the test needs low's to be the smaller one for the order
    // checked below.
    ASSERT_LT(low.Handle(), high.Handle());
    // high is added first, so the ascending order seen later comes from the handles, not the order
    // of adding.
    app->AddWaitable(&high);
    app->AddWaitable(&low);
    app->AddWaitable(&low); // already present: no second reference
    EXPECT_EQ(low.count, 2);

    // Nothing is readable yet, so the poll services nothing.
    app->PollWaitables();
    EXPECT_TRUE(serviced.empty());
    high.Signal();
    low.Signal();
    high.Signal();
    EXPECT_EQ(app->PumpMessages(), 1);
    // low, then high twice: high had two bytes pending and each service drains only one.
    EXPECT_EQ(serviced, (std::vector<int> { low.Handle(), high.Handle(), high.Handle() }));

    app->RemoveWaitable(&high);
    EXPECT_EQ(high.count, 1);
    app->RemoveWaitable(&high); // not present: nothing
    EXPECT_EQ(high.count, 1);
    // Releasing the instance with low still added gives low's reference back, as the count of 1
    // shows.
    app->Release();
    app = nullptr;
    EXPECT_EQ(low.count, 1);
}

TEST_F(Application, AWaitableRemovedWhileServicedIsNotCalledAgain)
{
    std::vector<int> serviced;
    PipeWaitable first(&serviced);
    PipeWaitable second(&serviced);
    app->AddWaitable(&first);
    app->AddWaitable(&second);
    // Both pipes are signalled before the poll, so second is already due when first's hook removes
    // it; it must not be called.
    first.onSignal = [&] { app->RemoveWaitable(&second); };
    first.Signal();
    second.Signal();
    app->PollWaitables();
    EXPECT_EQ(serviced, std::vector<int> { first.Handle() });
    EXPECT_EQ(second.count, 1);
    app->RemoveAllWaitables();
    EXPECT_EQ(first.count, 1);
}

TEST_F(Application, ModalLoopsRunTheTimerThatKeepsWaitablesServiced)
{
    std::vector<int> serviced;
    PipeWaitable waitable(&serviced);
    app->AddWaitable(&waitable);

    EXPECT_EQ(app->HandleMessage(nullptr, WM_ENTERSIZEMOVE, 0, 0), 0);
    const std::uintptr_t timer = app->GetModalTimer();
    ASSERT_NE(timer, 0u);
    EXPECT_EQ(app->HandleMessage(nullptr, WM_ENTERMENULOOP, 0, 0), 0);
    // Entering a second modal loop while one runs keeps the same timer; the queue still holds only
    // one.
    EXPECT_EQ(app->GetModalTimer(), timer); // one timer at a time
    EXPECT_EQ(queue.TimerCount(), 1u);

    waitable.Signal();
    // Neither call services anything: one carries a window handle, the other a different timer id.
    app->OnTimer(reinterpret_cast<HWnd>(1), WM_TIMER, timer, 0); // a window's timer: not ours
    app->OnTimer(nullptr, WM_TIMER, timer + 1, 0);
    EXPECT_TRUE(serviced.empty());
    // Firing the queue's timers reaches the instance's own timer, which services the signalled
    // waitable.
    queue.FireTimers(100);
    EXPECT_EQ(serviced, std::vector<int> { waitable.Handle() });

    EXPECT_EQ(app->HandleMessage(nullptr, WM_EXITSIZEMOVE, 0, 0), 0);
    // Leaving the loop kills the timer and resets the id to 0.
    EXPECT_EQ(app->GetModalTimer(), 0u);
    EXPECT_EQ(queue.TimerCount(), 0u);

    // Destroying the window posts the quit; the pump then stops.
    EXPECT_EQ(app->HandleMessage(nullptr, WM_DESTROY, 0, 0), 1);
    EXPECT_EQ(app->PumpMessages(), 0);

    // An instance released inside a modal loop stops its timer.
    app->HandleMessage(nullptr, WM_ENTERMENULOOP, 0, 0);
    app->RemoveAllWaitables();
    app->Release();
    app = nullptr;
    EXPECT_EQ(queue.TimerCount(), 0u);
}

TEST_F(Application, WaitIdleHandsTheSystemEveryHandle)
{
    std::vector<int> serviced;
    PipeWaitable waitable(&serviced);
    // Called once with no waitable and once with one; both calls reach the queue's wait, hence a
    // count of 2.
    app->WaitIdle();
    app->AddWaitable(&waitable);
    app->WaitIdle();
    EXPECT_EQ(queue.WaitCount(), 2u);
    app->Quit();
    EXPECT_EQ(app->IsRunning(), 0);
    app->RemoveAllWaitables();
}

} // namespace
