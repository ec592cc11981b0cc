// One running game per save folder. The global save is read once at the
// start and written whole later: a second copy of the game on the same
// folder would write back what it read and undo the first copy's unlocks,
// furniture, goods and dresses. The lock is taken on one file in the
// folder, kSaveFolderLockFile, made empty the first time and left there:
// the same file whatever the folder's mode when a copy starts (a folder
// the player may not read, 0300, or only search, 0100, opens it as well as
// 0700 does), so two copies always meet on it. Removing it would let a
// copy that opened the old file and one that makes a new file both hold
// "the" lock.
//
// The lock is a POSIX record lock (fcntl F_SETLK) on the whole file, which
// belongs to the process itself, not to its open file: a child the process
// forks never holds it, whatever library forks it and whether or not the
// child runs another program (the window library forks one to draw its X11
// message box, and that child used to keep a flock lock, shared through the
// inherited open file, after the game was killed: every later start was
// refused). O_CLOEXEC does not help against a fork without exec, and an
// open-file lock (flock, F_OFD_SETLK) is shared by every process holding
// the open file. The system lets go of a record lock when the process ends,
// however it ends, and also when the process closes any descriptor of the
// file: nothing else in the program opens the lock file, and a second
// SaveFolderLock of the same process on the same file answers Held without
// opening it (SaveFolderLock.cpp keeps the process's held files).
#pragma once

#include <string>

namespace GHost
{

inline constexpr char kSaveFolderLockFile[] = "tav.lock";

class SaveFolderLock
{
public:
    enum class Outcome
    {
        Taken, // this process holds the folder
        Held, // another running game holds it
        Refused // the lock cannot be taken (no such folder, the lock file
                // cannot be made or opened, a file system without locks):
                // the game does not start, and tells the player
                // (SaveFolderRefusedMessage) with the cause (Reason)
    };

    SaveFolderLock() = default;
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    Outcome Take(const std::string& folder);
    bool IsHeld() const { return _fd >= 0; }
    // The system's words for why the last Take was refused; "" otherwise.
    const std::string& Reason() const { return _reason; }
    // What the player is told when the last Take was refused (UTF-8): the
    // folder's words, or the lock file's own where the folder is fine and
    // only the file may not be written (its mode changed to 0400, another
    // user's file).
    std::string RefusedMessage(const std::string& folder) const;

private:
    int _fd = -1;
    std::string _reason;
    bool _fileRefused = false; // the lock file is there, but not for writing
    // The held file's identity (device and inode), for the process's list.
    unsigned long long _device = 0;
    unsigned long long _inode = 0;
};

// What the second copy tells the player (UTF-8), with the folder.
std::string SaveFolderBusyMessage(const std::string& folder);
// What a copy that cannot take the lock tells the player (UTF-8), with the
// folder and the cause.
std::string SaveFolderRefusedMessage(const std::string& folder, const std::string& reason);
// What a copy tells the player (UTF-8) when the folder is fine but its lock
// file may not be written, with the file and the cause.
std::string LockFileRefusedMessage(const std::string& folder, const std::string& reason);

} // namespace GHost
