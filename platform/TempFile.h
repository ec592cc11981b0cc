// Temporary files made with mkstemp in the temporary folder ($TMPDIR, else
// /tmp). The file is removed when it is closed or the object goes away.
#pragma once

#include "platform/FileIo.h"

#include <string>

namespace tav
{

class TempFile
{
public:
    enum class Status
    {
        Ok,
        NoFolder, // no usable temporary folder
        NotCreated, // mkstemp failed
    };

    TempFile() = default;
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Closes and removes any earlier file, then makes "<folder>/<prefix>XXXXXX"
    // open for reading and writing, readable by the owner only.
    Status Create(const char* prefix);
    // Closes the file and removes it from the disk.
    void Remove();

    bool IsOpen() const { return _file.IsOpen(); }
    File& GetFile() { return _file; }
    const std::string& GetPath() const { return _path; }

private:
    File _file;
    std::string _path;
};

} // namespace tav
