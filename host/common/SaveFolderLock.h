// One running game per save folder. The global save is read once at the
// start and written whole later: a second copy of the game on the same
// folder would write back what it read and undo the first copy's unlocks,
// furniture, goods and dresses. The folder itself is locked (flock on the
// folder, so nothing is created in it); the system lets go of the lock when
// the process ends, however it ends.
#pragma once

#include <string>

namespace GHost
{

class SaveFolderLock
{
public:
    enum class Outcome
    {
        Taken, // this process holds the folder
        Held, // another running game holds it
        Unlocked // the folder cannot be locked here (no such folder, a file
                 // system without locks): the game runs without the lock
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

} // namespace GHost
