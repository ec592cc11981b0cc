// A log for any folder name: the log's path goes to the system as the bytes
// it came as. A home folder named in another encoding than UTF-8 (here
// Latin-1) used to lose its log: the path went to UTF-16 and back, and
// came back as another name.
#include "host/headless/HeadlessSystem.h"
#include "tests/window/WindowTestKit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace
{

// The text as the log holds it: UTF-16LE.
std::string Utf16Le(const std::u16string& text)
{
    std::string bytes;
    for (char16_t unit : text)
    {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LogFolderName, AFolderNamedInAnotherEncodingGetsItsLog)
{
    TempFolder folder;
    const std::string home = folder / "J\xE9r\xF4me"; // "Jérôme" in Latin-1: not UTF-8
    WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    folders.save = home + "/.local/share/tav";
    folders.log = home + "/.local/state/tav/tav.log";
    std::filesystem::create_directories(folders.save);
    std::filesystem::create_directories(std::filesystem::path(folders.log).parent_path());

    // The window host a player starts: its first line tells the start.
    {
        std::string error;
        std::unique_ptr<GHost::WindowHost> host = WindowTest::MakeHost(folders, &error);
        ASSERT_NE(host, nullptr) << error;
        host->GetDebug()->Log(u"%s\r\n", u"窓の次の行");
    }
    const std::string windowLog = FileBytes(folders.log);
    EXPECT_EQ(windowLog.rfind("\xFF\xFE" + Utf16Le(u"tav "), 0), 0u) << "no log at " << folders.log;
    EXPECT_NE(windowLog.find(Utf16Le(u"窓の次の行\r\n")), std::string::npos);

    // The headless host a runner starts.
    GHost::HeadlessOptions options;
    options.saveRoot = folders.save;
    options.logPath = home + "/runner.log";
    {
        GHost::HeadlessSystem host(options);
        host.GetDebug()->Log(u"%s\r\n", u"走らせた行");
    }
    EXPECT_EQ(FileBytes(options.logPath), "\xFF\xFE" + Utf16Le(u"走らせた行\r\n")) << "no log at " << options.logPath;
}

} // namespace
