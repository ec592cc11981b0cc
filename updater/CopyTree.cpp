#include "updater/CopyTree.h"

#include "updater/UpdaterTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

namespace Updater
{

namespace
{

constexpr size_t kCopyBufferSize = 16384;
// A copied file keeps the source's permission bits, and is left writable by its owner.
constexpr uint32_t kPermissionBits = 0777;
constexpr uint32_t kOwnerWrite = 0200;
constexpr uint32_t kAnyWrite = 0222;

// A handle closed when it goes out of scope (unless released).
class Handle
{
public:
    explicit Handle(IFileOps& ops)
        : _ops(ops)
    {
    }
    ~Handle()
    {
        if (_handle >= 0)
            _ops.Close(_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    int& Ref() { return _handle; }
    int Get() const { return _handle; }
    int Release()
    {
        int handle = _handle;
        _handle = -1;
        return handle;
    }

private:
    IFileOps& _ops;
    int _handle = -1;
};

bool IsDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Every failed write stops the copy with a code: going on after one would report a damaged file as updated.
CopyResult WriteErrorResult(int error)
{
    return IsDiskFull(error) ? CopyResult::DiskFull : CopyResult::WriteFailed;
}

// Renaming the finished file over the old one: refusals of the destination mean it cannot be opened.
CopyResult ReplaceErrorResult(int error)
{
    switch (error)
    {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY:
    case EEXIST:
    case EBUSY:
    case ETXTBSY:
        return CopyResult::OpenFailed;
    default:
        return WriteErrorResult(error);
    }
}

// A listed name must be one component below its folder; anything else would lead out of it.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

// A path whose first segment is "..": it climbs out of the folder it is taken from.
bool StartsUpward(const std::string& path)
{
    return path.compare(0, path.find('/'), "..") == 0;
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

class TreeCopier
{
public:
    TreeCopier(IFileOps& ops, IUpdaterUi& ui, bool recurse)
        : _ops(ops)
        , _ui(ui)
        , _recurse(recurse)
        , _buffer(kCopyBufferSize)
    {
    }

    void SetDestinationRoot(const FileStatus& root) { _destinationRoot = root; }
    CopyResult OpenDestinationFolder(
        int at, const std::string& name, bool followLink, const std::string& path, Handle& folder);
    CopyResult CopyFolder(
        int source, int destination, const std::string& sourcePath, const std::string& destinationPath);

private:
    CopyResult CopyFile(int sourceFolder, int destinationFolder, const std::string& name, const std::string& sourcePath,
        const std::string& destinationPath);
    CopyResult CheckDestination(int destinationFolder, const std::string& name);
    CopyResult CopyData(int source, int destination, uint64_t length);
    void Warn(const char* text, const std::string& path) { _ui.ShowMessage(MessageKind::Warning, text + path); }

    IFileOps& _ops;
    IUpdaterUi& _ui;
    bool _recurse;
    std::vector<std::byte> _buffer;
    FileStatus _destinationRoot;
};

CopyResult TreeCopier::OpenDestinationFolder(
    int at, const std::string& name, bool followLink, const std::string& path, Handle& folder)
{
    int error = _ops.MakeFolder(at, name);
    if (error == 0 || error == EEXIST)
    {
        // A link or a file in the folder's place fails here, so nothing is written through a link.
        error = _ops.OpenFolder(at, name, followLink, folder.Ref());
        if (error == 0)
            return CopyResult::Success;
    }
    _ui.ShowMessage(
        MessageKind::Error, std::string(kSubFolderFailedText) + "<" + std::to_string(error) + "><" + path + ">");
    return CopyResult::SubfolderFailed;
}

// Temporary files left anywhere in the installation by an update that was killed while it wrote them: an
// earlier update may have copied into folders this one does not, and a file left there would stay for good.
// A file still held by a running update is kept; links, and folders of that name, are left alone.
void RemoveStaleTemporaries(IFileOps& ops, int folder)
{
    std::vector<std::string> names;
    if (ops.ListFolder(folder, names) != 0)
        return;
    for (const std::string& name : names)
    {
        FileStatus status;
        if (!IsPlainName(name) || ops.Status(folder, name, status) != 0)
            continue;
        if (status.kind == FileKind::Regular && name.rfind(kTemporaryPrefix, 0) == 0)
            ops.RemoveStaleTemporary(folder, name);
        else if (status.kind == FileKind::Folder)
        {
            Handle subfolder(ops);
            if (ops.OpenFolder(folder, name, false, subfolder.Ref()) == 0)
                RemoveStaleTemporaries(ops, subfolder.Get());
        }
    }
}

CopyResult TreeCopier::CopyFolder(
    int source, int destination, const std::string& sourcePath, const std::string& destinationPath)
{
    std::vector<std::string> names;
    if (_ops.ListFolder(source, names) != 0)
        return CopyResult::WriteFailed;
    // Name order, so an update that stops part-way has copied the same files on every machine.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
    {
        if (name == "." || name == "..")
            continue;
        const std::string entryPath = Join(sourcePath, name);
        if (!IsPlainName(name))
        {
            Warn(kUpwardPathText, "\n" + entryPath);
            continue;
        }
        FileStatus status;
        if (_ops.Status(source, name, status) != 0)
        {
            _ui.ShowMessage(MessageKind::Error, kSourceOpenFailedText + entryPath);
            return CopyResult::OpenFailed;
        }
        CopyResult result = CopyResult::Success;
        switch (status.kind)
        {
        case FileKind::Link:
            Warn(kLinkSkippedText, entryPath);
            break;
        case FileKind::Folder:
        {
            if (!_recurse)
                break;
            // A game installed inside its own update folder: copying that folder into itself would nest it
            // deeper without end, so the game folder is not copied from.
            if (status.device == _destinationRoot.device && status.inode == _destinationRoot.inode)
                break;
            Handle target(_ops);
            result = OpenDestinationFolder(destination, name, false, Join(destinationPath, name), target);
            if (result != CopyResult::Success)
                break;
            Handle subfolder(_ops);
            if (_ops.OpenFolder(source, name, false, subfolder.Ref()) != 0)
            {
                result = CopyResult::SourceMissing;
                break;
            }
            result = CopyFolder(subfolder.Get(), target.Get(), entryPath, Join(destinationPath, name));
            break;
        }
        case FileKind::Regular:
            result = CopyFile(source, destination, name, sourcePath, destinationPath);
            break;
        case FileKind::Other:
            break;
        }
        if (result != CopyResult::Success)
            return result;
    }
    return CopyResult::Success;
}

CopyResult TreeCopier::CheckDestination(int destinationFolder, const std::string& name)
{
    FileStatus status;
    int error = _ops.Status(destinationFolder, name, status);
    if (error == ENOENT)
        return CopyResult::Success;
    if (error != 0)
        return CopyResult::OpenFailed;
    switch (status.kind)
    {
    case FileKind::Regular:
        // A read-only file cannot be opened for writing, so the update stops before replacing it.
        return (status.mode & kAnyWrite) == 0 ? CopyResult::OpenFailed : CopyResult::Success;
    case FileKind::Link:
        // The new file replaces the link itself; the link's target is never written.
        return CopyResult::Success;
    case FileKind::Folder:
    case FileKind::Other:
        break;
    }
    return CopyResult::OpenFailed;
}

CopyResult TreeCopier::CopyData(int source, int destination, uint64_t length)
{
    uint64_t copied = 0;
    while (copied < length)
    {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(_buffer.size(), length - copied));
        size_t got = 0;
        // A read error, or a file that became shorter since it was opened, ends the copy.
        if (_ops.Read(source, _buffer.data(), want, got) != 0 || got == 0 || got > want)
            return CopyResult::WriteFailed;
        size_t written = 0;
        while (written < got)
        {
            size_t put = 0;
            int error = _ops.Write(destination, _buffer.data() + written, got - written, put);
            if (error != 0)
                return WriteErrorResult(error);
            if (put == 0 || put > got - written)
                return CopyResult::WriteFailed;
            written += put;
        }
        copied += got;
    }
    return CopyResult::Success;
}

CopyResult TreeCopier::CopyFile(int sourceFolder, int destinationFolder, const std::string& name,
    const std::string& sourcePath, const std::string& destinationPath)
{
    const std::string entryPath = Join(sourcePath, name);
    // An installation given relative to the working folder may lie above it: the user is warned, for each
    // path of each file, that what lands there may not be removed with the game.
    for (const std::string& path : { entryPath, Join(destinationPath, name) })
    {
        if (StartsUpward(path))
            _ui.ShowMessage(MessageKind::Warning, kUpwardPathText);
    }
    Handle input(_ops);
    if (_ops.OpenForRead(sourceFolder, name, input.Ref()) != 0)
    {
        _ui.ShowMessage(MessageKind::Error, kSourceOpenFailedText + entryPath);
        return CopyResult::OpenFailed;
    }
    FileStatus status;
    if (_ops.StatusOf(input.Get(), status) != 0)
        return CopyResult::WriteFailed;
    // Replaced by something else since it was listed: skipped like any entry that is not a file.
    if (status.kind != FileKind::Regular)
        return CopyResult::Success;

    CopyResult result = CheckDestination(destinationFolder, name);
    if (result != CopyResult::Success)
        return result;

    std::string temporary;
    Handle output(_ops);
    int error = _ops.CreateTemporary(destinationFolder, temporary, output.Ref());
    if (error != 0)
        return IsDiskFull(error) ? CopyResult::DiskFull : CopyResult::OpenFailed;

    result = CopyData(input.Get(), output.Get(), status.size);
    if (result == CopyResult::Success)
    {
        // Times and permissions that cannot be set leave a usable file: a warning, not a failure.
        int modeError = _ops.SetPermissions(output.Get(), (status.mode & kPermissionBits) | kOwnerWrite);
        int timeError = _ops.SetTimes(output.Get(), status.accessTime, status.modifyTime);
        if (modeError != 0 || timeError != 0)
            Warn(kAttributesFailedText, entryPath);
        error = _ops.Flush(output.Get());
        if (error != 0)
            result = WriteErrorResult(error);
    }
    // The file gets a name only once it is complete, and takes the old file's place while still open: it is
    // held until then, so another update's clean-up never takes it for one left behind.
    if (result == CopyResult::Success && temporary.empty())
    {
        error = _ops.LinkTemporary(destinationFolder, output.Get(), temporary);
        if (error != 0)
            result = ReplaceErrorResult(error);
    }
    if (result == CopyResult::Success)
    {
        error = _ops.Replace(destinationFolder, temporary, name);
        if (error != 0)
            result = ReplaceErrorResult(error);
    }
    if (result != CopyResult::Success && !temporary.empty())
        _ops.Remove(destinationFolder, temporary);
    error = _ops.Close(output.Release());
    if (result == CopyResult::Success && error != 0)
        result = WriteErrorResult(error);
    return result;
}

} // namespace

CopyResult CopyTree(
    IFileOps& ops, IUpdaterUi& ui, const std::string& source, const std::string& destination, bool recurse)
{
    TreeCopier copier(ops, ui, recurse);
    Handle sourceFolder(ops);
    if (ops.OpenFolder(kWorkingFolder, source, true, sourceFolder.Ref()) != 0)
        return CopyResult::SourceMissing;
    Handle destinationFolder(ops);
    CopyResult result = copier.OpenDestinationFolder(kWorkingFolder, destination, true, destination, destinationFolder);
    if (result != CopyResult::Success)
        return result;
    FileStatus root;
    if (ops.StatusOf(destinationFolder.Get(), root) != 0)
        return CopyResult::OpenFailed;
    copier.SetDestinationRoot(root);
    RemoveStaleTemporaries(ops, destinationFolder.Get());
    return copier.CopyFolder(sourceFolder.Get(), destinationFolder.Get(), source, destination);
}

void ShowCopyError(IUpdaterUi& ui, CopyResult result)
{
    const int code = static_cast<int>(result);
    if (code >= 1 && code <= static_cast<int>(std::size(kCopyErrorTexts)))
        ui.ShowMessage(MessageKind::Error, kCopyErrorTexts[code - 1]);
}

} // namespace Updater
