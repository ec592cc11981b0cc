// The program a player starts, on a save folder that another running game
// holds or that it cannot lock.
#include "host/common/SaveFolderLock.h"
#include "platform/Utf16.h"
#include "tests/host/PlayerProcess.h"
#include "tests/window/WindowTestKit.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

// The log's lines: UTF-16LE after its byte-order mark, each ended by CR LF.
// Empty when the file is not such text (an odd byte count, no mark).
std::vector<std::u16string> LogLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() % 2 != 0 || bytes.compare(0, 2, "\xFF\xFE") != 0)
        return {};
    std::u16string text;
    for (std::size_t at = 2; at < bytes.size(); at += 2)
        text += static_cast<char16_t>(
            static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    std::vector<std::u16string> lines;
    for (std::size_t start = 0, end; (end = text.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

bool HasLineWith(const std::vector<std::u16string>& lines, const std::u16string& part)
{
    for (const std::u16string& line : lines)
    {
        if (line.find(part) != std::u16string::npos)
            return true;
    }
    return false;
}

// The second copy tells the player (on err, in the log and, for a player,
// in a message box) and changes nothing: the window never opens, no setting
// or save is written. Its note reaches the running copy's log in the log's
// own UTF-16, so what the running copy writes after it still reads line by
// line (UTF-8 bytes there used to shift every later line).
TEST(Player, ASecondCopyOnTheSameSaveFolderIsToldAndChangesNothing)
{
    TempFolder folder;
    WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    std::filesystem::create_directories(folders.save);
    std::filesystem::create_directories(std::filesystem::path(folders.log).parent_path());
    GHost::SaveFolderLock first;
    ASSERT_EQ(first.Take(folders.save), GHost::SaveFolderLock::Outcome::Taken);
    std::string error;
    std::unique_ptr<GHost::WindowHost> running = WindowTest::MakeHost(folders, &error);
    ASSERT_NE(running, nullptr) << error;

    const auto settingsBefore = std::filesystem::exists(folders.config)
        ? std::filesystem::last_write_time(folders.config)
        : std::filesystem::file_time_type();
    const WindowTest::PlayerRun run = WindowTest::RunPlayerOn(folders);
    EXPECT_EQ(run.status, 3);
    EXPECT_FALSE(run.opened);
    EXPECT_NE(run.err.find("すでにゲームが起動しています"), std::string::npos) << run.err;
    running->GetDebug()->Log(u"%s\r\n", u"走っている方の次の行");

    const std::vector<std::u16string> lines = LogLines(folders.log);
    std::string read;
    for (const std::u16string& line : lines)
        read += tav::ToUtf8(line) + "\n";
    ASSERT_GE(lines.size(), 4u) << "not UTF-16 with CR LF lines:\n" << read;
    EXPECT_EQ(lines.front().rfind(u"tav ", 0), 0u) << tav::ToUtf8(lines.front());
    EXPECT_TRUE(HasLineWith(lines, u"tavplay: このセーブフォルダではすでにゲームが起動しています"));
    EXPECT_TRUE(HasLineWith(lines, tav::FromUtf8("The game is already running on this save folder: " + folders.save)));
    EXPECT_EQ(lines.back(), u"走っている方の次の行");
    EXPECT_EQ(FolderNames(folders.save), std::vector<std::string> { GHost::kSaveFolderLockFile });
    EXPECT_EQ(std::filesystem::exists(folders.config) ? std::filesystem::last_write_time(folders.config)
                                                      : std::filesystem::file_time_type(),
        settingsBefore);
}

// A save folder the player may only search (mode 0100) where no game made
// the lock file yet: the lock cannot be taken, so the program does not
// start unlocked; it tells the player why (on err and in the log) and
// changes nothing.
TEST(Player, OnASaveFolderItCannotLockItIsToldAndDoesNotStart)
{
    TempFolder folder;
    WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    std::filesystem::create_directories(folders.save);
    ASSERT_EQ(::chmod(folders.save.c_str(), 0100), 0);
    PlayerProcess::Child player = PlayerProcess::Start(
        [&folders]
        {
            const WindowTest::PlayerRun run = WindowTest::RunPlayerOn(folders);
            return std::to_string(run.status) + (run.opened ? " opened\n" : " not opened\n") + run.err;
        },
        false);
    PlayerProcess::End(player);
    ASSERT_EQ(::chmod(folders.save.c_str(), 0700), 0);

    EXPECT_EQ(player.told.rfind("3 not opened\n", 0), 0u) << player.told;
    EXPECT_NE(player.told.find("セーブフォルダをロックできないため、ゲームを起動できません。"), std::string::npos)
        << player.told;
    const std::vector<std::u16string> lines = LogLines(folders.log);
    EXPECT_TRUE(HasLineWith(lines, u"tavplay: セーブフォルダをロックできないため"));
    EXPECT_TRUE(HasLineWith(lines, tav::FromUtf8(folders.save + " (" + std::strerror(EACCES) + ")")));
    EXPECT_TRUE(FolderNames(folders.save).empty());
    EXPECT_FALSE(std::filesystem::exists(folders.config));
}

// The window library forks a child to draw its X11 message box (no exec
// follows): that child used to keep the lock, shared through the open file
// it inherited, after the game was killed, and every later start was
// refused. Here the game takes the folder and forks such a child; while
// both live only the game holds the lock, and once the game is killed the
// folder is free while the child still lives.
TEST(Player, AChildTheGameForksNeverHoldsTheSaveFolder)
{
    TempFolder folder;
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0)
    {
        ::close(told[0]);
        static GHost::SaveFolderLock lock;
        const pid_t child = lock.Take(folder.Path()) == GHost::SaveFolderLock::Outcome::Taken ? ::fork() : -1;
        if (child == 0)
        {
            ::close(told[1]);
            for (;;)
                ::pause(); // as the box's child whose parent is gone: until killed
        }
        if (::write(told[1], &child, sizeof child) != sizeof child)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(told[1]);
    pid_t child = -1;
    const bool heard = ::read(told[0], &child, sizeof child) == sizeof child;
    ::close(told[0]);
    ASSERT_TRUE(heard && child > 0) << "the game did not take the folder and fork";

    EXPECT_EQ(WindowTest::SaveFolderLockHolders(folder.Path()), std::vector<pid_t> { game });
    ASSERT_EQ(::kill(game, SIGKILL), 0);
    ASSERT_EQ(::waitpid(game, nullptr, 0), game);
    EXPECT_EQ(::kill(child, 0), 0) << "the child should live on";
    EXPECT_EQ(WindowTest::SaveFolderLockHolders(folder.Path()), std::vector<pid_t> {});
    GHost::SaveFolderLock next;
    EXPECT_EQ(next.Take(folder.Path()), GHost::SaveFolderLock::Outcome::Taken) << "the next start is refused";
    ::kill(child, SIGKILL);
}

} // namespace
