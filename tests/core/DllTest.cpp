// The library loader, the module record and its path.
#include "core/Dll.h"

#include "Fakes.h"
#include "core/Debug.h"
#include "core/Module.h"
#include "core/Services.h"
#include "platform/DebugSink.h"
#include "platform/Utf16.h"

#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace
{

// The A and B libraries answer 1 and 2 from TestLibraryId, as the tests below expect; the third
// path is a file that must not exist.
const std::u16string kLibraryA = tav::FromUtf8(TEST_LIBRARY_DIR "/libtavtest_a.so");
const std::u16string kLibraryB = tav::FromUtf8(TEST_LIBRARY_DIR "/libtavtest_b.so");
const std::u16string kMissing = tav::FromUtf8(TEST_LIBRARY_DIR "/libmissing.so");

// True while the library is mapped into the process.
bool IsLoaded(const std::u16string& path)
{
    // RTLD_NOLOAD yields a handle only if the library is already mapped and never loads it; the
    // dlclose balances the reference that call took.
    void* handle = dlopen(tav::ToUtf8(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// 0 when no library is loaded or it lacks the symbol.
int IdOf(const CDll& dll)
{
    auto* id = reinterpret_cast<int (*)()>(dll.GetProc("TestLibraryId"));
    return id ? id() : 0;
}

class Loader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tav::SetSinkEcho(false);
        tav::SetSinkRecording(true);
        tav::TakeSinkRecords();
    }
    void TearDown() override
    {
        // Services a test bound are released here so none stay bound for the next test.
        GCore::ReleaseServices();
        tav::SetSinkRecording(false);
        tav::SetSinkEcho(true);
        tav::TakeSinkRecords();
    }
};

TEST_F(Loader, SamePathLoadsOnceAndANewPathUnloadsTheOld)
{
    {
        CDll dll;
        ASSERT_EQ(dll.Load(kLibraryA.c_str()), 1);
        const tav::ModuleHandle first = dll.GetHandle();
        ASSERT_EQ(dll.Load(kLibraryA.c_str()), 1);
        // Loading the same path again keeps the handle, with no second load.
        EXPECT_EQ(dll.GetHandle(), first);
        EXPECT_EQ(IdOf(dll), 1);
        EXPECT_EQ(dll.GetProc("NotThere"), nullptr);

        ASSERT_EQ(dll.Load(kLibraryB.c_str()), 1);
        EXPECT_EQ(IdOf(dll), 2);
        // Loaded once: the one free on switching unmapped it.
        EXPECT_FALSE(IsLoaded(kLibraryA));
        EXPECT_TRUE(IsLoaded(kLibraryB));
    }
    // Leaving the scope destroyed the loader, which unmapped B.
    EXPECT_FALSE(IsLoaded(kLibraryB));
    EXPECT_TRUE(tav::TakeSinkRecords().empty());
}

TEST_F(Loader, AMissingFileIsReportedOnceInABoxWhenNoDebugServiceIsBound)
{
    CDll dll;
    ASSERT_EQ(dll.Load(kLibraryA.c_str()), 1);
    // A failed load also drops A, clears the handle and keeps the failed path.
    EXPECT_EQ(dll.Load(kMissing.c_str()), 0);
    EXPECT_EQ(dll.GetHandle(), nullptr);
    EXPECT_EQ(dll.GetPath(), kMissing);
    EXPECT_FALSE(IsLoaded(kLibraryA));
    const auto records = tav::TakeSinkRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, u"Failed: LoadLibrary(" + kMissing + u")");
    // With no debug service bound the report is a box with an empty caption and the text "Failed:
    // LoadLibrary(path)".
    EXPECT_EQ(records[0].caption, u"");
    EXPECT_EQ(records[0].type, GCore::MB_ICONHAND);

    // Nothing is held for the failed path: asking again tries again (and
    // fails again) rather than answering loaded.
    EXPECT_EQ(dll.Load(kMissing.c_str()), 0);
    // A second failure raises a second box, so nothing is held back after the first.
    EXPECT_EQ(tav::TakeSinkRecords().size(), 1u);
    EXPECT_EQ(IdOf(dll), 0);
}

TEST_F(Loader, AMissingFileIsReportedThroughTheBoundDebugService)
{
    const std::string log = std::string(TAV_BINARY_DIR) + "/tests/core/loader.log";
    std::remove(log.c_str());
    CDebug::CInstance::Settings settings;
    settings.fileLevel = 1;
    settings.logPath = log;
    auto* debug = new CDebug::CInstance(settings);
    coretest::FakeRegistry registry;
    registry.Set("check", nullptr);
    registry.Set("debug", static_cast<GCore::IGDebug*>(debug));
    GCore::BindServices(&registry);
    // The test drops its own reference right after binding; the bound service still writes the log
    // for both loads below.
    debug->Release();

    CDll dll;
    EXPECT_EQ(dll.Load(kMissing.c_str()), 0);
    // A null path is logged with empty parentheses, as the expected text shows.
    EXPECT_EQ(dll.Load(nullptr), 0);
    // Released before the log is read, so the entries are read only once the service is gone.
    GCore::ReleaseServices();

    std::ifstream in(log, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::u16string expected = u"\uFEFF[CDll::Load] error\r\nFailed: LoadLibrary(" + kMissing
        + u")\r\n[CDll::Load] error\r\nFailed: LoadLibrary()\r\n";
    std::u16string text;
    // Rebuilds code units from byte pairs, low byte first, so FF FE reads back as U+FEFF at the
    // start.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(
            static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    EXPECT_EQ(text, expected);
    // The loader's own reason went to the debugger output, not the log.
    bool reasonShown = false;
    for (const tav::SinkRecord& record : tav::TakeSinkRecords())
        reasonShown
            = reasonShown || (record.kind == tav::SinkRecord::Kind::Output && record.text.find(u"CDll::Load: ") == 0);
    EXPECT_TRUE(reasonShown);
    std::remove(log.c_str());
}

TEST(ModuleRecord, SplitsFolderAndName)
{
    struct Row
    {
        const char16_t* path;
        bool good;
        const char16_t* folder;
        const char16_t* name;
    };
    // The folder keeps its trailing separator and only the last dot is cut from the name: "a.b.c"
    // gives "a.b", while the dot in "/opt/v1.2/" is part of the folder; a path ending in a
    // separator, or an empty one, fails.
    const Row rows[] = {
        { u"C:\\Game\\tav.dll", true, u"C:\\Game\\", u"tav" },
        { u"/opt/game/libtav.so", true, u"/opt/game/", u"libtav" },
        { u"/opt/game/tav", true, u"/opt/game/", u"tav" },
        { u"/opt/v1.2/tav", true, u"/opt/v1.2/", u"tav" },
        { u"a.b.c", true, u"", u"a.b" },
        { u"/opt/game/", false, u"", u"" },
        { u"", false, u"", u"" },
    };
    for (const Row& row : rows)
    {
        std::u16string folder;
        std::u16string name;
        EXPECT_EQ(GCore::SplitModulePath(row.path, folder, name), row.good) << tav::ToUtf8(row.path);
        if (row.good)
        {
            EXPECT_EQ(folder, row.folder);
            EXPECT_EQ(name, row.name);
        }
    }
}

TEST_F(Loader, ModuleRecordIsMadeOnceFromTheModulePath)
{
    CDll dll;
    ASSERT_EQ(dll.Load(kLibraryA.c_str()), 1);
    // The base is found from the address of a function inside the loaded library.
    const tav::ModuleHandle base = tav::ModuleOf(dll.GetProc("TestLibraryId"));
    ASSERT_NE(base, nullptr);

    std::u16string path;
    ASSERT_EQ(FFile::PathGetModule(base, path), 1);
    EXPECT_EQ(path, kLibraryA);

    ASSERT_EQ(GCore::CModule::Create(base), 1);
    const GCore::CModule* record = GCore::CModule::Get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetHandle(), base);
    EXPECT_EQ(record->GetName(), u"libtavtest_a");
    EXPECT_EQ(record->GetFolder(), tav::FromUtf8(TEST_LIBRARY_DIR "/"));
    // A second Create fails while a record exists, even for the same module.
    EXPECT_EQ(GCore::CModule::Create(base), 0); // one record per process
    GCore::CModule::Destroy();
    EXPECT_EQ(GCore::CModule::Get(), nullptr);

    // A module whose path cannot be read: a box naming the call, no record.
    std::u16string untouched = u"kept";
    // A failed lookup leaves the caller's string as it was.
    EXPECT_EQ(FFile::PathGetModule(nullptr, untouched), 0);
    EXPECT_EQ(untouched, u"kept");
    EXPECT_EQ(GCore::CModule::Create(nullptr), 0);
    EXPECT_EQ(GCore::CModule::Get(), nullptr);
    const auto records = tav::TakeSinkRecords();
    // One box comes from the failed lookup called directly, the other from Create's own lookup.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, u"GetModuleFileName");
    EXPECT_EQ(records[0].caption, u"FFile::PathGetModule");
    EXPECT_EQ(records[0].type, GCore::MB_ICONHAND);
}

} // namespace
