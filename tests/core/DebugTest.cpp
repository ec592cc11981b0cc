// The debug service: log file bytes, levels, boxes and breaks; the
// allocation-failure report.
#include "core/Debug.h"

#include "Fakes.h"
#include "core/Module.h"
#include "core/Services.h"
#include "platform/DebugSink.h"
#include "platform/Utf16.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace
{

// Turns UTF-16 code units into the log's byte order, low byte first: for example u'日' (0x65E5)
// becomes 0xE5 then 0x65.
std::string LittleEndian(std::u16string_view text)
{
    std::string bytes;
    for (char16_t c : text)
    {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// Answers an empty string when the file cannot be opened, which the row checks below read as
// nothing logged.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class DebugService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One log per test name, so tests never read each other's files; it is removed before and
        // after each test.
        path = std::string(TAV_BINARY_DIR) + "/tests/core/debug_"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
        std::remove(path.c_str());
        // Echo is turned off and recording on so boxes, breaks and output are captured as records;
        // the first take throws away any left over.
        tav::SetSinkEcho(false);
        tav::SetSinkRecording(true);
        tav::TakeSinkRecords();
    }
    void TearDown() override
    {
        tav::SetSinkRecording(false);
        tav::SetSinkEcho(true);
        tav::TakeSinkRecords();
        std::remove(path.c_str());
    }
    // The owner and value are fixed so the tests can check them: the owner on each box record, the
    // value through GetValue.
    CDebug::CInstance* Make(int fileLevel, int boxLevel, int breakLevel)
    {
        CDebug::CInstance::Settings settings;
        settings.owner = reinterpret_cast<HWnd>(0x1234);
        settings.value = 77;
        settings.fileLevel = fileLevel;
        settings.boxLevel = boxLevel;
        settings.breakLevel = breakLevel;
        settings.logPath = path;
        return new CDebug::CInstance(settings);
    }

    std::string path;
};

TEST_F(DebugService, LogFileGoldenBytes)
{
    CDebug::CInstance* debug = Make(2, 0, 0);
    debug->Error(u"CDll::Load", u"%s: %s(%s)", u"Failed", u"LoadLibrary", u"/game/libTavFun.so");
    // The file level 2 passes errors and drops warnings and traces, so this entry and the next
    // leave no trace in the log.
    debug->Warning(u"CDll::Load", u"below the file level"); // level 2 < 3: nothing
    debug->Trace(u"CDll::Load", u"below the file level");
    // Writes only the tag's header line, with no text line after it.
    debug->ErrorTag(u"CDll::Load");
    // With no tag only the formatted text line is written, no header.
    debug->Error(nullptr, u"no tag %d", 5);
    debug->Error(nullptr, nullptr); // neither tag nor text: nothing
    debug->Log(u""); // an empty text: nothing
    debug->Log(u"日本\r\n");
    EXPECT_EQ(debug->GetValue(), 77);
    EXPECT_EQ(debug->Release(), 0);

    const std::u16string text = u"[CDll::Load] error\r\nFailed: LoadLibrary(/game/libTavFun.so)\r\n"
                                u"[CDll::Load] error\r\n"
                                u"no tag 5\r\n"
                                u"日本\r\n";
    // The log starts with the bytes FF FE, then the UTF-16 text in little-endian order with CRLF
    // line ends.
    EXPECT_EQ(ReadAll(path), "\xFF\xFE" + LittleEndian(text));
    EXPECT_TRUE(tav::TakeSinkRecords().empty()); // box level 0: no box
}

TEST_F(DebugService, LevelsChooseFileBoxAndBreak)
{
    // Each row gives the file, box and break levels, the kind of entry, and what should follow: a
    // log entry, a box and its type, a break.
    struct Row
    {
        int file, box, brk;
        char kind; // 'e' error, 'w' warning, 't' trace
        bool logged, boxed, broke;
        std::uint32_t boxType;
    };
    const Row rows[] = {
        { 2, 0, 0, 'e', true, false, false, 0 },
        { 2, 0, 0, 'w', false, false, false, 0 },
        { 0, 1, 0, 'e', false, true, false, 0x12010 },
        { 0, 3, 0, 'w', false, true, false, 0x12030 },
        { 7, 7, 9, 't', true, true, false, 0x12000 }, // traces never break
        { 0, 0, 1, 'e', false, false, true, 0 }, // breaks whatever the other levels
        { 0, 0, 1, 'w', false, false, false, 0 },
        { 0, 0, 3, 'w', false, false, true, 0 },
        { 6, 6, 6, 't', false, false, false, 0 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.file << row.box << row.brk << row.kind);
        // Removed before each row so a file left by the previous row cannot count as logged.
        std::remove(path.c_str());
        CDebug::CInstance* debug = Make(row.file, row.box, row.brk);
        if (row.kind == 'e')
            debug->Error(u"Tag::Op", u"text");
        else if (row.kind == 'w')
            debug->Warning(u"Tag::Op", u"text");
        else
            debug->Trace(u"Tag::Op", u"text");
        debug->Release();

        // Logged means only that the file is not empty after the instance is released.
        EXPECT_EQ(!ReadAll(path).empty(), row.logged);
        const auto records = tav::TakeSinkRecords();
        bool boxed = false;
        bool broke = false;
        for (const tav::SinkRecord& record : records)
        {
            if (record.kind == tav::SinkRecord::Kind::Box)
            {
                boxed = true;
                EXPECT_EQ(record.type, row.boxType);
                // A box's caption is the tag and its text the formatted text.
                EXPECT_EQ(record.caption, u"Tag::Op");
                EXPECT_EQ(record.text, u"text");
                EXPECT_EQ(record.owner, reinterpret_cast<HWnd>(0x1234));
            }
            broke = broke || record.kind == tav::SinkRecord::Kind::Break;
        }
        EXPECT_EQ(boxed, row.boxed);
        EXPECT_EQ(broke, row.broke);
    }
}

TEST_F(DebugService, TextsAreCutAt1023UnitsAndBoxesGetTheirFlags)
{
    CDebug::CInstance* debug = Make(1, 0, 0);
    const std::u16string longText(2000, u'x');
    debug->Error(nullptr, u"%s", longText);
    debug->ShowBox(GCore::MB_ICONWARNING, u"題", u"%d件", 3);
    debug->Output(u"out %s", u"put");
    debug->Release();
    // 2 bytes for FF FE plus 1023 units of 2 bytes each, 2048 in all: the 2000 units were cut, and
    // the box and output added nothing to the file.
    EXPECT_EQ(ReadAll(path).size(), 2u + 2u * 1023u);

    const auto records = tav::TakeSinkRecords();
    ASSERT_EQ(records.size(), 2u);
    // The box given MB_ICONWARNING carries the same type as a warning's box in the table above.
    EXPECT_EQ(records[0].type, 0x12030u);
    EXPECT_EQ(records[0].caption, u"題");
    EXPECT_EQ(records[0].text, u"3件");
    EXPECT_EQ(records[1].kind, tav::SinkRecord::Kind::Output);
    EXPECT_EQ(records[1].text, u"out put");
}

TEST_F(DebugService, AnUnwritableLogLosesTheEntryQuietly)
{
    CDebug::CInstance::Settings settings;
    settings.fileLevel = 9;
    // The folder does not exist, so the entry cannot be written; no box is raised for that, and
    // reference counting still works as usual.
    settings.logPath = "/nonexistent-folder/tav.log";
    auto* debug = new CDebug::CInstance(settings);
    debug->Error(u"Tag", u"lost");
    EXPECT_EQ(debug->AddRef(), 2);
    EXPECT_EQ(debug->Release(), 1);
    EXPECT_EQ(debug->Release(), 0);
    EXPECT_TRUE(tav::TakeSinkRecords().empty());
}

TEST_F(DebugService, AllocationFailureReportsOnceAndEnds)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The child binds a debug service writing to the log, then runs the
    // handler as the run time would.
    auto run = [this]
    {
        coretest::FakeRegistry registry;
        CDebug::CInstance* debug = Make(1, 0, 0);
        // The registry answers "check" with null and "debug" with the service, which is what
        // binding asks for.
        registry.Set("check", nullptr);
        registry.Set("debug", static_cast<GCore::IGDebug*>(debug));
        GCore::BindServices(&registry);
        // The handler must end the process; EXPECT_DEATH accepts any message.
        GCore::NewHandler();
    };
    EXPECT_DEATH(run(), "");
    // The parent reads what the child wrote: one error tagged NewHandler.
    EXPECT_EQ(ReadAll(path), "\xFF\xFE" + LittleEndian(u"[NewHandler] error\r\nFailed: New\r\n"));
}

} // namespace
