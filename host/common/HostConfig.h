// The host's configuration object over an INI file (or only in memory when
// no file is given). Values written with SetInt reach the file at Flush.
#pragma once

#include "host/common/IniFile.h"
#include "interfaces/GSystem.h"

#include <string>

namespace GHost
{

class HostConfig final : public IGSystem::IConfig
{
public:
    HostConfig() = default;
    // Reads the file (UTF-8 path); a missing file starts empty and is created
    // at the first Flush. False when it exists but cannot be read.
    bool Open(const std::string& path);
    // Replaces the contents with INI text, kept in memory only.
    void SetText(std::string_view text);
    // Sets a value (for tests and command lines); not written until Flush.
    void SetString(std::u16string_view section, std::u16string_view key, std::u16string_view value);

    const std::string& Path() const { return _path; }
    IniFile& File() { return _file; }
    int FlushCount() const { return _flushes; }
    // Nonzero when the last Flush could not write the file.
    bool FlushFailed() const { return _flushFailed; }

    const char16_t* GetString(const char16_t* section, const char16_t* key) override;
    int GetInt(const char16_t* section, const char16_t* key, int defaultValue) override;
    std::uint32_t GetHex(const char16_t* section, const char16_t* key, std::uint32_t defaultValue) override;
    void SetInt(const char16_t* section, const char16_t* key, int value) override;
    void Flush() override;

private:
    IniFile _file;
    std::string _path;
    int _flushes = 0;
    bool _flushFailed = false;
};

} // namespace GHost
