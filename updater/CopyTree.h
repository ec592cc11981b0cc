#pragma once

#include "updater/FileOps.h"
#include "updater/UpdaterUi.h"

#include <string>

namespace Updater
{

// The outcome of a copy; the values are the codes of the copy's messages.
enum class CopyResult : int
{
    Success = 0,
    OpenFailed = 1, // a file cannot be opened (source or destination)
    Cancelled = 2, // has a message, but no step of the copy gives it
    DiskFull = 3,
    WriteFailed = 4, // any other write error, a read error or a short read
    SubfolderFailed = 5,
    SourceMissing = 6,
};

// Copies the files of the source folder, and with recurse its subfolders, over the destination folder.
// The copy stops at the first error and answers its code; what was copied before stays copied. Links in
// the source are skipped with a warning, nothing is written through a link in the destination, and
// every file is written to a temporary file and renamed over the old one, so a failed file leaves the
// old one intact. Before copying, temporary files that earlier updates left anywhere in the destination
// are removed, unless a running update still holds them.
CopyResult CopyTree(
    IFileOps& ops, IUpdaterUi& ui, const std::string& source, const std::string& destination, bool recurse);

// Shows the message of a copy result 1 to 6.
void ShowCopyError(IUpdaterUi& ui, CopyResult result);

} // namespace Updater
