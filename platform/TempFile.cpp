/*
 * Makes a uniquely named file under $TMPDIR or /tmp with mkostemp and remembers its path, so that
 * Remove or the destructor can close and unlink it.
 */
#include "platform/TempFile.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tav
{

TempFile::~TempFile()
{
    Remove();
}

TempFile::Status TempFile::Create(const char* prefix)
{
    Remove();
    const char* folder = std::getenv("TMPDIR");
    std::string base = (folder && *folder) ? folder : "/tmp";
    // Trailing slashes are trimmed but a lone '/' is kept, so '/tmp//' becomes '/tmp'.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (!IsDirectory(base))
        return Status::NoFolder;
    std::string pattern = base + "/" + (prefix ? prefix : "") + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // O_CLOEXEC keeps the descriptor from passing to programs started through exec.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return Status::NotCreated;
    _file.Adopt(fd);
    _path = name.data();
    return Status::Ok;
}

void TempFile::Remove()
{
    if (_file.IsOpen())
        _file.Close();
    if (!_path.empty())
    {
        ::unlink(_path.c_str());
        _path.clear();
    }
}

} // namespace tav
