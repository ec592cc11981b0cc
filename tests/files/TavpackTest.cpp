// The tavpack tool: what it packs it lists and extracts unchanged, and it
// never writes outside the folder it extracts into.

#include "Support.h"
#include "core/package/Packer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

struct Result
{
    int status;
    std::string output;
};

// A tool that hangs is stopped after twenty seconds and answers 124.
Result RunTool(const std::string& arguments)
{
    std::string command = "timeout 20 " + std::string(TAVPACK_PATH) + " " + arguments + " 2>&1";
    Result result { -1, {} };
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[256];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, got);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(Tavpack, ExtractsWhatItPacked)
{
    filestest::TempDir dir;
    dir.Write("data/tav/btn/top.btn", filestest::TextLike(30000));
    dir.Write("data/tav/spr/face.png", filestest::RandomBytes(4000, 5));
    dir.Write("data/tav/empty.txt", "");
    dir.Write("data/姫.txt", "姫");

    Result create = RunTool("create " + dir.Path("data.pak") + " " + dir.Path("data"));
    ASSERT_EQ(create.status, 0) << create.output;
    Result list = RunTool("list " + dir.Path("data.pak"));
    ASSERT_EQ(list.status, 0) << list.output;
    EXPECT_NE(list.output.find("     30000  tav/btn/top.btn\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("         0  tav/empty.txt\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("  姫.txt\n"), std::string::npos) << list.output;

    Result extract = RunTool("extract " + dir.Path("data.pak") + " " + dir.Path("out"));
    ASSERT_EQ(extract.status, 0) << extract.output;
    for (const char* name : { "tav/btn/top.btn", "tav/spr/face.png", "tav/empty.txt", "姫.txt" })
    {
        EXPECT_TRUE(std::filesystem::exists(dir.Path("out/") + name)) << name;
        EXPECT_EQ(filestest::ReadAll(dir.Path("out/") + name), filestest::ReadAll(dir.Path("data/") + name)) << name;
    }
    // Packing a folder that holds the package leaves the package out.
    ASSERT_EQ(RunTool("create " + dir.Path("data/self.pak") + " " + dir.Path("data")).status, 0);
    EXPECT_EQ(RunTool("list " + dir.Path("data/self.pak")).output.find("self.pak"), std::string::npos);
}

TEST(Tavpack, RefusesNamesThatLeaveTheFolder)
{
    filestest::TempDir dir;
    std::u16string source = dir.Write("source.txt", "payload");
    std::vector<CArchiver::PackageInput> inputs;
    for (const char16_t* name : { u"../escaped.txt", u"/tmp/absolute.txt", u"a/../../up.txt", u"C:\\drive.txt",
             u"..\\back.txt", u"ok/inside.txt" })
        inputs.push_back({ name, source, GCore::kModeStore });
    std::u16string package = dir.Wide("evil.pak");
    ASSERT_EQ(CArchiver::WritePackage(package.c_str(), inputs), 1);

    std::filesystem::create_directories(dir.Path("deep/out"));
    Result extract = RunTool("extract " + dir.Path("evil.pak") + " " + dir.Path("deep/out"));
    EXPECT_NE(extract.status, 0);
    EXPECT_EQ(filestest::ReadAll(dir.Path("deep/out/ok/inside.txt")),
        filestest::Bytes({ 'p', 'a', 'y', 'l', 'o', 'a', 'd' }));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("deep/escaped.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("up.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("deep/back.txt")));
    EXPECT_FALSE(std::filesystem::exists("/tmp/absolute.txt"));
    std::size_t refusals = 0;
    for (std::size_t at = 0; (at = extract.output.find("refused", at)) != std::string::npos; ++at)
        ++refusals;
    EXPECT_EQ(refusals, 5u) << extract.output;
}

// Links already in the target folder, to a folder or to a file outside it,
// are never written through: entries below a linked folder are refused, a
// link at an entry's path is replaced, and the rest land.
TEST(Tavpack, NeverWritesThroughLinksInTheTargetFolder)
{
    filestest::TempDir dir;
    std::u16string source = dir.Write("source.txt", "payload");
    dir.Write("outside/victim.txt", "untouched");
    std::vector<CArchiver::PackageInput> inputs;
    for (const char16_t* name : { u"linked/planted.txt", u"victim.txt", u"deep/linked/x.txt", u"ok.txt" })
        inputs.push_back({ name, source, GCore::kModeStore });
    ASSERT_EQ(CArchiver::WritePackage(dir.Wide("links.pak").c_str(), inputs), 1);

    std::filesystem::create_directories(dir.Path("out/deep"));
    std::filesystem::create_directory_symlink(dir.Path("outside"), dir.Path("out/linked"));
    std::filesystem::create_directory_symlink(dir.Path("outside"), dir.Path("out/deep/linked"));
    std::filesystem::create_symlink(dir.Path("outside/victim.txt"), dir.Path("out/victim.txt"));
    Result extract = RunTool("extract " + dir.Path("links.pak") + " " + dir.Path("out"));
    EXPECT_NE(extract.status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("outside/planted.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("outside/x.txt")));
    EXPECT_EQ(filestest::ReadAll(dir.Path("outside/victim.txt")),
        filestest::Bytes({ 'u', 'n', 't', 'o', 'u', 'c', 'h', 'e', 'd' }));
    EXPECT_EQ(filestest::ReadAll(dir.Path("out/ok.txt")), filestest::Bytes({ 'p', 'a', 'y', 'l', 'o', 'a', 'd' }));
}

// A hard link at an entry's path to a file outside the target folder is
// replaced, not written through, and a FIFO there is replaced without being
// opened, so the extraction neither changes the outside file nor blocks.
TEST(Tavpack, ReplacesHardLinksAndFifosAtEntryPaths)
{
    filestest::TempDir dir;
    std::u16string source = dir.Write("source.txt", "payload");
    dir.Write("outside/victim.txt", "untouched");
    std::vector<CArchiver::PackageInput> inputs;
    for (const char16_t* name : { u"victim.txt", u"sub/fifo.txt" })
        inputs.push_back({ name, source, GCore::kModeStore });
    ASSERT_EQ(CArchiver::WritePackage(dir.Wide("odd.pak").c_str(), inputs), 1);

    std::filesystem::create_directories(dir.Path("out/sub"));
    std::filesystem::create_hard_link(dir.Path("outside/victim.txt"), dir.Path("out/victim.txt"));
    ASSERT_EQ(::mkfifo(dir.Path("out/sub/fifo.txt").c_str(), 0644), 0);
    Result extract = RunTool("extract " + dir.Path("odd.pak") + " " + dir.Path("out"));
    EXPECT_EQ(extract.status, 0) << extract.output;

    const filestest::Bytes payload { 'p', 'a', 'y', 'l', 'o', 'a', 'd' };
    EXPECT_EQ(filestest::ReadAll(dir.Path("outside/victim.txt")),
        filestest::Bytes({ 'u', 'n', 't', 'o', 'u', 'c', 'h', 'e', 'd' }));
    EXPECT_EQ(filestest::ReadAll(dir.Path("out/victim.txt")), payload);
    // Read only once it is a file: opening a FIFO with no writer would block.
    ASSERT_TRUE(std::filesystem::is_regular_file(dir.Path("out/sub/fifo.txt")));
    EXPECT_EQ(filestest::ReadAll(dir.Path("out/sub/fifo.txt")), payload);
    // No temporary file is left beside the entries.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path("out")))
        names.push_back(std::filesystem::relative(entry.path(), dir.Path("out")).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "sub", "sub/fifo.txt", "victim.txt" }));
}

// An empty entry stored with the compressed flags is extracted as an empty
// file, like the same entry stored plain.
TEST(Tavpack, ExtractsEmptyEntriesWhateverTheirFlags)
{
    filestest::TempDir dir;
    std::vector<CArchiver::PackageInput> inputs;
    for (const char16_t* name : { u"plain.txt", u"packed.txt", u"inverted.txt" })
        inputs.push_back({ name, dir.Write("empty.txt", ""), GCore::kModeStore });
    ASSERT_EQ(CArchiver::WritePackage(dir.Wide("e.pak").c_str(), inputs), 1);
    filestest::SetEntryFlags(dir, "e.pak", 3, 1, GCore::kBlockCompressed);
    filestest::SetEntryFlags(dir, "e.pak", 3, 2, GCore::kBlockCompressed | GCore::kBlockInverted);

    Result extract = RunTool("extract " + dir.Path("e.pak") + " " + dir.Path("out"));
    EXPECT_EQ(extract.status, 0) << extract.output;
    for (const char* name : { "plain.txt", "packed.txt", "inverted.txt" })
    {
        EXPECT_TRUE(std::filesystem::exists(dir.Path("out/") + name)) << name;
        EXPECT_EQ(std::filesystem::file_size(dir.Path("out/") + name), 0u) << name;
    }
}

// An extract killed while writing an entry leaves ".tavpack-PID-N" beside
// it. The next extract removes those of processes that are gone from the
// folders it writes into; a live process's, another folder's, names not of
// that form and links stay.
TEST(Tavpack, StaleTemporariesOfDeadExtractsAreRemoved)
{
    filestest::TempDir dir;
    dir.Write("data/tav/btn/top.btn", "buttons");
    ASSERT_EQ(RunTool("create " + dir.Path("data.pak") + " " + dir.Path("data")).status, 0);
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = ".tavpack-" + std::to_string(gone);
    const std::string live = ".tavpack-" + std::to_string(::getpid());
    dir.Write("out/tav/btn/" + dead + "-0", "half an entry");
    dir.Write("out/tav/btn/" + live + "-3", "being written");
    dir.Write("out/tav/btn/.tavpack-notes-1", "a player's file");
    dir.Write("out/other/" + dead + "-1", "another folder");
    std::filesystem::create_symlink(dir.Path("out/tav/btn/top.btn"), dir.Path("out/tav/btn/" + dead + "-2"));

    Result extract = RunTool("extract " + dir.Path("data.pak") + " " + dir.Path("out"));
    ASSERT_EQ(extract.status, 0) << extract.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path("out/tav/btn")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> kept { dead + "-2", ".tavpack-notes-1", live + "-3", "top.btn" };
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names, kept);
    EXPECT_TRUE(std::filesystem::exists(dir.Path("out/other/" + dead + "-1")));
}

TEST(Tavpack, UsageAndUnreadablePackages)
{
    filestest::TempDir dir;
    EXPECT_EQ(RunTool("").status, 2);
    EXPECT_EQ(RunTool("create only-one-argument").status, 2);
    dir.Write("junk.pak", "not a package at all");
    Result list = RunTool("list " + dir.Path("junk.pak"));
    EXPECT_EQ(list.status, 1);
    EXPECT_NE(list.output.find("identifer"), std::string::npos) << list.output;
}

} // namespace
