/*
 * Shared test helpers for the updater: file writing, reading and listing, a self-removing
 * temporary folder, a scripted UI, a file-operation layer that injects errors, and a fixture that
 * lays out an update, a game and its settings. UpdaterFixture wires one FaultyFileOps and one
 * RecordingUi into each UpdaterDialog a test builds. Tests arrange faults, answers or hooks on
 * those members before running the dialog. The fixture's files then show what the dialog copied.
 */
#pragma once

#include "updater/FileOps.h"
#include "updater/Updater.h"
#include "updater/UpdaterUi.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace UpdaterTest
{

namespace fs = std::filesystem;

// Parent folders are created first. Binary mode keeps bytes such as CR and the BOM exactly as
// given, and the permissions are set after the contents are written.
inline void WriteFile(const fs::path& path, const std::string& contents, fs::perms perms = fs::perms(0644))
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    fs::permissions(path, perms);
}

// Binary mode, so the text compares byte for byte with what WriteFile wrote.
inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Deterministic contents of a given size.
inline std::string Pattern(size_t size, unsigned seed)
{
    std::string text(size, '\0');
    // Each character takes bits 16 to 23 of a value updated by a fixed multiply-and-add, so the
    // same size and seed always give the same bytes, and different seeds give different contents.
    unsigned value = seed * 2654435761u + 1;
    for (char& c : text)
    {
        value = value * 1103515245u + 12345u;
        c = static_cast<char>(value >> 16);
    }
    return text;
}

// Every entry below a folder, by relative path: "dir", "link:<target>" or "file:<contents>".
inline std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    // Keys are paths relative to the folder. Links are tested first because is_directory and
    // is_regular_file follow them, and the default iterator does not descend into linked folders.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            entries[name] = "link:" + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            entries[name] = "dir";
        else if (entry.is_regular_file())
            entries[name] = "file:" + ReadFile(entry.path());
        else
            entries[name] = "other";
    }
    return entries;
}

// A temporary folder removed with everything in it.
class TemporaryFolder
{
public:
    // mkdtemp fills in the XXXXXX in place; on failure the test is marked failed but the object is
    // still built.
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "updater-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "mkdtemp failed: " << errno;
        _path = pattern;
    }
    // The error_code overload keeps the destructor from throwing when removal fails.
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    // Copying is forbidden so that two objects never remove the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Records the messages ("info: ", "warning: ", "error: " and the text) and answers the dialog from a script.
class RecordingUi : public Updater::IUpdaterUi
{
public:
    std::vector<bool> answers; // Cancel once they run out
    std::function<void(int)> onConfirm; // called with the number of the question, from 0
    std::vector<std::string> messages;
    int questions = 0;

    // The question number is taken before the hook runs, so the first call passes 0. The hook can
    // change files before the answer is returned, and a number beyond the scripted answers counts
    // as Cancel.
    bool Confirm() override
    {
        const int question = questions++;
        if (onConfirm)
            onConfirm(question);
        return static_cast<size_t>(question) < answers.size() && answers[static_cast<size_t>(question)];
    }

    void ShowMessage(Updater::MessageKind kind, const std::string& text) override
    {
        // The prefix is chosen by the numeric value of kind.
        static const char* const kPrefixes[] = { "info: ", "warning: ", "error: " };
        messages.push_back(kPrefixes[static_cast<int>(kind)] + text);
    }
};

// The operations that a Fault can target, one for each checked override of FaultyFileOps.
enum class FileOp
{
    MakeFolder,
    OpenForRead,
    CreateTemporary,
    Read,
    ShortRead, // the read answers no data
    Write,
    Flush,
    SetPermissions,
    SetTimes,
    Replace,
};

// A fault: the operation on the named entry answers the error once `after` calls have succeeded.
// Operations on open files and temporary files are named by the update file being copied.
struct Fault
{
    FileOp op;
    std::string name;
    // A Fault with error 0 still fails, because Check answers EIO in that case.
    int error = EIO;
    int after = 0;
};

// Every override asks Check before calling PosixFileOps. Folder creation is matched by the folder
// name and Replace by its target name. The other operations are matched by _current, the update
// file named in the last OpenForRead, because they work on open or temporary files without a name.
class FaultyFileOps : public Updater::PosixFileOps
{
public:
    std::vector<Fault> faults;
    // Names added to the listing of one folder, the first time it is listed.
    fs::path extraNamesIn;
    std::vector<std::string> extraNames;
    // The process is killed when it writes this file.
    std::string killAtWrite;

    // Extra names are added only when the listed descriptor is the same file (device and inode) as
    // extraNamesIn, so the spelling of the path does not matter; the real listing's error is still
    // returned.
    int ListFolder(int folder, std::vector<std::string>& names) override
    {
        int error = PosixFileOps::ListFolder(folder, names);
        struct stat listed
        {
        };
        struct stat wanted
        {
        };
        if (!extraNames.empty() && fstat(folder, &listed) == 0 && stat(extraNamesIn.c_str(), &wanted) == 0
            && listed.st_dev == wanted.st_dev && listed.st_ino == wanted.st_ino)
        {
            names.insert(names.end(), extraNames.begin(), extraNames.end());
            // Cleared so the names show up only in the first matching listing.
            extraNames.clear();
        }
        return error;
    }
    int MakeFolder(int at, const std::string& name) override
    {
        if (int error = Check(FileOp::MakeFolder, name))
            return error;
        return PosixFileOps::MakeFolder(at, name);
    }
    int OpenForRead(int at, const std::string& name, int& file) override
    {
        // Set before the check, so the operations that follow a failed open are still named by
        // this file.
        _current = name;
        if (int error = Check(FileOp::OpenForRead, name))
        {
            file = -1;
            return error;
        }
        return PosixFileOps::OpenForRead(at, name, file);
    }
    int CreateTemporary(int at, std::string& name, int& file) override
    {
        if (int error = Check(FileOp::CreateTemporary, _current))
        {
            file = -1;
            return error;
        }
        return PosixFileOps::CreateTemporary(at, name, file);
    }
    int Read(int file, std::byte* buffer, size_t size, size_t& count) override
    {
        // ShortRead is checked first and answers success with zero bytes read, as at the end of a
        // file.
        if (Check(FileOp::ShortRead, _current))
        {
            count = 0;
            return 0;
        }
        if (int error = Check(FileOp::Read, _current))
            return error;
        return PosixFileOps::Read(file, buffer, size, count);
    }
    int Write(int file, const std::byte* data, size_t size, size_t& count) override
    {
        // SIGKILL ends the process at once, with no cleanup, in the middle of copying this file.
        if (!killAtWrite.empty() && _current == killAtWrite)
            kill(getpid(), SIGKILL);
        if (int error = Check(FileOp::Write, _current))
            return error;
        return PosixFileOps::Write(file, data, size, count);
    }
    int Flush(int file) override
    {
        if (int error = Check(FileOp::Flush, _current))
            return error;
        return PosixFileOps::Flush(file);
    }
    int SetPermissions(int file, uint32_t mode) override
    {
        if (int error = Check(FileOp::SetPermissions, _current))
            return error;
        return PosixFileOps::SetPermissions(file, mode);
    }
    int SetTimes(int file, const timespec& accessTime, const timespec& modifyTime) override
    {
        if (int error = Check(FileOp::SetTimes, _current))
            return error;
        return PosixFileOps::SetTimes(file, accessTime, modifyTime);
    }
    int Replace(int at, const std::string& from, const std::string& to) override
    {
        if (int error = Check(FileOp::Replace, to))
            return error;
        return PosixFileOps::Replace(at, from, to);
    }

private:
    // The first fault with a matching operation and name decides the result. For example, with
    // after = 2, the first two matching calls succeed and every later one fails, since the fault
    // stays in the list.
    int Check(FileOp op, const std::string& name)
    {
        for (Fault& fault : faults)
        {
            if (fault.op != op || fault.name != name)
                continue;
            if (fault.after > 0)
            {
                --fault.after;
                return 0;
            }
            return fault.error == 0 ? EIO : fault.error;
        }
        return 0;
    }

    // Name of the update file last passed to OpenForRead.
    std::string _current;
};

// An update beside the updater, an installed game and the settings file that names it.
class UpdaterFixture : public ::testing::Test
{
protected:
    // Layout: root/ship/Quirelle is the empty update folder, root/game/tav is an executable
    // holding "game program", and root/quirelle.conf names that program under the key.
    void SetUp() override
    {
        _update = _root.Path() / "ship" / "Quirelle";
        _game = _root.Path() / "game";
        _settings = _root.Path() / "quirelle.conf";
        fs::create_directories(_update);
        WriteFile(_game / "tav", "game program", fs::perms(0755));
        WriteSettings("[Software\\Vorhalt\\Quirelle]\nEXECUTE=" + (_game / "tav").string() + "\n");
    }

    void WriteSettings(const std::string& text) { WriteFile(_settings, text); }

    // Runs the dialog, answering OK once.
    int RunConfirmed()
    {
        _ui.answers = { true };
        Updater::UpdaterDialog dialog(_ops, _ui, _settings.string(), _update.string());
        return dialog.DoModal(false);
    }

    // Declared first, so it is destroyed last, after the dialog helpers that work on files inside
    // it.
    TemporaryFolder _root;
    fs::path _update;
    fs::path _game;
    fs::path _settings;
    FaultyFileOps _ops;
    RecordingUi _ui;
};

} // namespace UpdaterTest
