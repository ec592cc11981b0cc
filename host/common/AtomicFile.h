// Writing a file so that a reader never sees half of it: the bytes go to a
// temporary file in the same folder, which is flushed to disk, renamed over
// the target and the folder flushed in turn. When any step fails the
// temporary file is removed and the old file stays as it was.
#pragma once

#include <cstddef>
#include <string>

namespace GHost
{

// The steps of an atomic write; a test can make one of them fail.
enum class WriteStep
{
    None,
    Create,
    Write,
    Sync,
    Rename,
    SyncFolder
};

struct AtomicWriteResult
{
    bool ok = false;
    WriteStep failedAt = WriteStep::None;
    int error = 0; // errno of the failing step
};

// Writes the bytes to path (UTF-8 file name). Missing folders on the way are
// not created here. failStep makes that step fail as if the system refused it.
// The stale temporaries of earlier writes of the same path go first
// (RemoveStaleTemporariesOf).
AtomicWriteResult WriteFileAtomic(
    const std::string& path, const void* bytes, std::size_t size, WriteStep failStep = WriteStep::None);

// The temporary file of a write is named "<target>.tmp.XXXXXX" (six letters
// or digits). A write killed before its rename leaves it behind.
bool IsWriteTemporaryName(const std::string& fileName);
// Removes the stale temporaries that killed writes of this path left
// beside it ("<path>.tmp.XXXXXX" regular files that no write holds and that
// have not changed for a minute; links are left alone); answers how many.
// Nothing else is touched: not another file's temporaries, not other
// folders, not a player's file that merely looks like one. A write holds its
// temporary with a lock (flock) while it lives.
int RemoveStaleTemporariesOf(const std::string& path);

// Creates every missing folder of a path's parent; false when one cannot be made.
bool MakeParentFolders(const std::string& path);

// Reads a whole file; false when it cannot be read or is larger than maxSize.
bool ReadWholeFile(const std::string& path, std::string& out, std::size_t maxSize = 256u << 20);

} // namespace GHost
