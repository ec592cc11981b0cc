#include "host/common/SaveStorage.h"

#include "host/common/DataPath.h"

#include <algorithm>
#include <cstring>

namespace GHost
{

namespace
{

constexpr std::size_t kMaxSaveSize = 256u << 20;

void ReportRefused(GCore::IGDebug* debug, const char16_t* tag, const char16_t* path)
{
    if (debug)
        debug->Error(tag, u"%s: (%s) %s", u"Error", path ? path : u"", u"path");
}

} // namespace

bool ResolveSavePath(const std::string& root, const char16_t* path, std::string& out)
{
    std::string relative;
    if (!path || !ToRelativePath(path, relative))
        return false;
    out = JoinPath(root, relative);
    return true;
}

SaveWriter::SaveWriter(std::string root)
{
    SetRoot(std::move(root));
}

void SaveWriter::SetRoot(std::string root)
{
    _root = std::move(root);
    if (!_root.empty())
        RemoveWriteTemporaries(_root);
}

void SaveWriter::Clear()
{
    _image.Clear();
}

void SaveWriter::Write(const void* bytes, std::size_t count)
{
    _image.Append(bytes, count);
}

void* SaveWriter::Reserve(std::size_t count)
{
    std::uint8_t* room = _image.Room(count);
    if (room)
        std::memset(room, 0, count);
    return room;
}

int SaveWriter::Save(const char16_t* path)
{
    std::vector<std::uint8_t> image = Image();
    WriteStep fail = _fail;
    _fail = WriteStep::None;
    std::string file;
    bool ok = ResolveSavePath(_root, path, file);
    if (!ok)
        ReportRefused(_debug, u"IWriter::Save", path);
    else if (!_image.IsSound())
        ok = false; // an image cut short when memory ran out is never stored
    else
        ok = MakeParentFolders(file) && WriteFileAtomic(file, image.data(), image.size(), fail).ok;
    if (_hook)
        _hook(path, image, ok);
    return ok ? 1 : 0;
}

int SaveReader::Open(const char16_t* path)
{
    _bytes.clear();
    _position = 0;
    _failed = false;
    std::string file;
    bool inside = ResolveSavePath(_root, path, file);
    if (!inside && path && *path)
        ReportRefused(_debug, u"IReader::Open", path);
    _open = inside && ReadWholeFile(file, _bytes, kMaxSaveSize);
    if (_hook)
        _hook(path, _open);
    return _open ? 1 : 0;
}

int SaveReader::Read(void* destination, std::size_t count)
{
    if (!_open || count > _bytes.size() - _position || (!destination && count))
    {
        _failed = true;
        return 0;
    }
    if (count)
        std::memcpy(destination, _bytes.data() + _position, count);
    _position += count;
    return 1;
}

const void* SaveReader::Get(std::size_t count)
{
    if (!_open || count > _bytes.size() - _position)
    {
        _failed = true;
        return nullptr;
    }
    const void* at = _bytes.data() + _position;
    _position += count;
    return at;
}

int SaveReader::Close()
{
    int result = _open && !_failed ? 1 : 0;
    _open = false;
    _failed = false;
    _bytes.clear();
    _position = 0;
    return result;
}

} // namespace GHost
