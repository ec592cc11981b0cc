// Module loading paths, the debug sink, the log file, the clock, waits
// and the in-memory message queue.
#include "platform/Clock.h"
#include "platform/DebugSink.h"
#include "platform/LogFile.h"
#include "platform/MessageQueue.h"
#include "platform/Module.h"
#include "platform/Utf16.h"
#include "platform/Wait.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace
{

// Relative module paths have their backslashes turned into slashes and are placed after the
// executable folder, which ends in '/'. Absolute paths pass through unchanged.
TEST(Module, RelativePathsResolveBesideTheExecutableOnly)
{
    const std::u16string folder = tav::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), u'/');
    EXPECT_EQ(tav::ResolveModulePath(u"sub\\libx.so"), folder + u"sub/libx.so");
    EXPECT_EQ(tav::ResolveModulePath(u"/abs/libx.so"), u"/abs/libx.so");

    // A bare name is not looked up on the system search path.
    std::u16string error;
    // Loading fails for a bare name, and the error text names the module.
    EXPECT_EQ(tav::LoadModule(u"libc.so.6", &error), nullptr);
    EXPECT_NE(error.find(u"libc.so.6"), std::u16string::npos);
    EXPECT_EQ(tav::FindSymbol(nullptr, "Main"), nullptr);
}

// The function's own address lies inside a loaded module, so the path found for it is absolute. A
// null address yields false.
TEST(Module, FindsTheFileOfAnAddress)
{
    std::u16string path;
    ASSERT_TRUE(tav::ModuleFilePath(reinterpret_cast<const void*>(&tav::ExecutableFolder), path));
    EXPECT_EQ(path.front(), u'/');
    EXPECT_NE(tav::ModuleOf(reinterpret_cast<const void*>(&tav::ExecutableFolder)), nullptr);
    EXPECT_FALSE(tav::ModuleFilePath(nullptr, path));
}

// Needs no attached debugger, or the break would stop the process. Echo is turned off and
// recording on. The handler counts boxes through its context pointer.
TEST(DebugSink, RecordsBoxesOutputAndBreaksWithoutADebugger)
{
    ASSERT_FALSE(tav::IsDebuggerAttached());
    tav::SetSinkEcho(false);
    tav::SetSinkRecording(true);
    int handled = 0;
    tav::SetBoxHandler([](void* context, HWnd, const char16_t*, const char16_t*, std::uint32_t)
        { ++*static_cast<int*>(context); },
        &handled);
    tav::ShowMessageBox(nullptr, u"本文", u"題", 0x30);
    tav::ShowMessageBox(nullptr, u"text", nullptr, 0x10);
    tav::OutputDebugText(u"out");
    tav::BreakIntoDebugger(); // no debugger: recorded, the process goes on
    // In allocation-free mode the "silent" box is neither recorded nor handed to the handler,
    // which is why four records and two handled boxes are expected.
    tav::SetSinkAllocationFree(true);
    tav::ShowMessageBox(nullptr, u"silent", nullptr, 0);
    tav::SetSinkAllocationFree(false);
    // The handler, recording and echo are restored before the records are checked, so a failed
    // expectation cannot leave them changed for later tests.
    tav::SetBoxHandler(nullptr, nullptr);
    tav::SetSinkRecording(false);
    tav::SetSinkEcho(true);

    const auto records = tav::TakeSinkRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kind, tav::SinkRecord::Kind::Box);
    EXPECT_EQ(records[0].text, u"本文");
    EXPECT_EQ(records[0].caption, u"題");
    EXPECT_EQ(records[0].type, 0x30u);
    // A null caption is recorded as empty text.
    EXPECT_EQ(records[1].caption, u"");
    EXPECT_EQ(records[2].kind, tav::SinkRecord::Kind::Output);
    EXPECT_EQ(records[3].kind, tav::SinkRecord::Kind::Break);
    EXPECT_EQ(handled, 2);
}

TEST(LogFile, WritesTheMarkOnceAndAppendsLittleEndianUnits)
{
    // The process id keeps parallel runs apart. The file is removed first so the first append
    // creates it and writes the FF FE mark, and the second append adds no mark.
    const std::string path = ::testing::TempDir() + "platform_log_" + std::to_string(getpid()) + ".txt";
    std::remove(path.c_str());
    EXPECT_TRUE(tav::AppendUtf16Le(path.c_str(), u"A日", 2));
    EXPECT_TRUE(tav::AppendUtf16Le(path.c_str(), u"\r\n", 2));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Ten bytes: the mark (2), then 'A' and 日 (U+65E5 as E5 65), then CR LF, each as two bytes.
    // The explicit length keeps the embedded nulls.
    EXPECT_EQ(bytes,
        std::string("\xFF\xFE"
                    "A\0\xE5\x65\r\0\n\0",
            10));
    std::remove(path.c_str());
    EXPECT_FALSE(tav::AppendUtf16Le("/nonexistent-folder/log.txt", u"x", 1));
    // NativePath turns backslashes into slashes and encodes the text as UTF-8.
    EXPECT_EQ(tav::NativePath(u"a\\b/日"), "a/b/\xE6\x97\xA5");
}

tav::WallTime FixedTime()
{
    return tav::WallTime { 946775107, 250000000 }; // 2000-01-02 01:05:07.25 UTC
}

// TZ "JST-9" is nine hours ahead of UTC, so 01:05:07 UTC reads as 10:05:07 local. The zone is
// restored and tzset called again, and the clock source is reset before any check.
TEST(Clock, UsesTheInjectedClockAndFormatsLocalTime)
{
    const char* oldZone = std::getenv("TZ");
    const std::string saved = oldZone ? oldZone : "";
    setenv("TZ", "JST-9", 1);
    tzset();
    tav::SetClockSource(&FixedTime);
    const tav::LocalTime local = tav::LocalNow();
    tav::SetClockSource(nullptr);
    if (oldZone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    EXPECT_EQ(local.year, 2000);
    EXPECT_EQ(local.month, 1);
    EXPECT_EQ(local.day, 2);
    EXPECT_EQ(local.hour, 10);
    EXPECT_EQ(local.minute, 5);
    EXPECT_EQ(local.second, 7);
    // 250000000 ns becomes 250 ms.
    EXPECT_EQ(local.milliseconds, 250);
    EXPECT_EQ(local.weekday, 0); // a Sunday
    EXPECT_EQ(tav::FormatShortDate(local), u"2000/01/02");
    // The hour is not padded, while minutes and seconds are.
    EXPECT_EQ(tav::FormatTimeOfDay(tav::LocalTime { 2000, 1, 0, 2, 9, 5, 7, 0 }), u"9:05:07");

    // 2000-01-02 10:05:07.250 as 100 ns since 1601, and back.
    const std::uint64_t fileTime = tav::ToFileTime(local);
    EXPECT_EQ(fileTime, 125912811072500000ULL);
    const tav::LocalTime back = tav::FromFileTime(fileTime);
    EXPECT_EQ(tav::ToFileTime(back), fileTime);
    EXPECT_EQ(back.weekday, 0);
    // After the reset, Now reads the real clock, which is later than the fixed time.
    EXPECT_GT(tav::Now().seconds, 946775107);
}

// Signal makes the read end fds[0] readable. CloseWriter marks the end -1 so the destructor does
// not close it twice.
struct Pipe
{
    int fds[2] = { -1, -1 };
    Pipe() { EXPECT_EQ(pipe(fds), 0); }
    ~Pipe()
    {
        for (int fd : fds)
            if (fd >= 0)
                close(fd);
    }
    void Signal() { EXPECT_EQ(write(fds[1], "x", 1), 1); }
    void CloseWriter()
    {
        close(fds[1]);
        fds[1] = -1;
    }
};

// With a zero timeout, WaitAny reports a timeout when nothing is ready. The written byte is never
// read, so b stays readable, and once both are ready the lower index 0 wins.
TEST(Wait, AnswersTheLowestReadableIndexOrStops)
{
    Pipe a;
    Pipe b;
    const WaitHandle handles[] = { a.fds[0], b.fds[0] };
    EXPECT_EQ(tav::WaitAny(handles, 2, 0), tav::kWaitTimeout);
    b.Signal();
    EXPECT_EQ(tav::WaitAny(handles, 2, 0), 1);
    a.Signal();
    EXPECT_EQ(tav::WaitAny(handles, 2, 0), 0);
    EXPECT_EQ(tav::WaitAny(nullptr, 0, 0), tav::kWaitTimeout);

    Pipe gone;
    gone.CloseWriter();
    const WaitHandle broken[] = { gone.fds[0] };
    // A read end whose writer is closed is reported as a failure rather than as ready.
    EXPECT_EQ(tav::WaitAny(broken, 1, 0), tav::kWaitFailed);
}

TEST(MessageQueue, QueuesTranslatesDispatchesAndFiresTimers)
{
    tav::MessageQueue queue;
    HWnd window = &queue;
    std::vector<std::uint32_t> dispatched;
    queue.SetDispatcher(
        [&](const Msg& m) -> LResult
        {
            dispatched.push_back(m.message);
            return 0;
        });
    // Messages come out in posting order. Translating the key-down queues WM_CHAR behind the quit
    // that is already waiting, and only the dispatched key-down reaches the dispatcher.
    queue.Post(window, WM_KEYDOWN, VK_ESCAPE, 0);
    queue.PostQuit(3);
    Msg m;
    ASSERT_TRUE(queue.Peek(m));
    queue.Translate(m);
    queue.Dispatch(m);
    ASSERT_TRUE(queue.Peek(m));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    ASSERT_TRUE(queue.Peek(m));
    EXPECT_EQ(m.message, WM_CHAR);
    EXPECT_EQ(m.wParam, VK_ESCAPE);
    EXPECT_FALSE(queue.Peek(m));
    EXPECT_EQ(dispatched, std::vector<std::uint32_t> { WM_KEYDOWN });

    int fired = 0;
    const auto id = queue.StartTimer(
        100, [](void* c, HWnd, std::uint32_t, std::uintptr_t, std::uint32_t) { ++*static_cast<int*>(c); }, &fired);
    EXPECT_NE(id, 0u);
    // The timer fires once. After KillTimer, the next FireTimers call runs nothing, so the count
    // stays 1.
    queue.FireTimers(1);
    queue.KillTimer(id);
    queue.FireTimers(2);
    EXPECT_EQ(fired, 1);
}

} // namespace
