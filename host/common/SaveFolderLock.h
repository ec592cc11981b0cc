// One running game per save folder. The global save is read once at the
// start and written whole later: a second copy of the game on the same
// folder would write back what it read and undo the first copy's unlocks,
// furniture, goods and dresses. The folder itself is locked (flock on the
// folder, so nothing is created in it); the system lets go of the lock when
// the process ends, however it ends. A folder the game may write in but not
// read (mode 0300) cannot be opened to lock it: the lock is then taken on a
// file in it, kSaveFolderLockFile, made empty once and left there (removing
// it would let a copy that opened the old file and one that makes a new
// file both hold "the" lock).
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
        Unlocked // the folder cannot be locked here (no such folder, a file
                 // system without locks): the game runs without the lock,
                 // and the player is told (SaveFolderUnlockedMessage)
    };

    SaveFolderLock() = default;
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    Outcome Take(const std::string& folder);
    bool IsHeld() const { return _fd >= 0; }

private:
    int _fd = -1;
};

// What the second copy tells the player (UTF-8), with the folder.
std::string SaveFolderBusyMessage(const std::string& folder);
// What a copy that runs without the lock tells the player (UTF-8).
std::string SaveFolderUnlockedMessage(const std::string& folder);

} // namespace GHost
