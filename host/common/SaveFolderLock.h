// One running game per save folder. The global save is read once at the
// start and written whole later: a second copy of the game on the same
// folder would write back what it read and undo the first copy's unlocks,
// furniture, goods and dresses. The lock is taken on one file in the
// folder, kSaveFolderLockFile, made empty the first time and left there:
// the same file whatever the folder's mode when a copy starts (a folder
// the player may not read, 0300, or only search, 0100, opens it as well as
// 0700 does), so two copies always meet on it. Removing it would let a
// copy that opened the old file and one that makes a new file both hold
// "the" lock. The system lets go of the lock when the process ends,
// however it ends.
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

private:
    int _fd = -1;
    std::string _reason;
};

// What the second copy tells the player (UTF-8), with the folder.
std::string SaveFolderBusyMessage(const std::string& folder);
// What a copy that cannot take the lock tells the player (UTF-8), with the
// folder and the cause.
std::string SaveFolderRefusedMessage(const std::string& folder, const std::string& reason);

} // namespace GHost
