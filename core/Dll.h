// Holds one dynamically loaded library for as long as its owner lives.
#pragma once

#include "platform/Module.h"

#include <string>

class CDll
{
public:
    CDll() = default;
    CDll(const CDll&) = delete;
    CDll& operator=(const CDll&) = delete;
    // Frees the held library.
    ~CDll();

    // 1 when the library named by path is loaded into this holder, 0 on
    // failure (reported once). A relative path is taken beside the program.
    int Load(const char16_t* path);

    // An export of the held library (its C name); null when nothing is held
    // or the export is missing.
    void* GetProc(const char* name) const;

    tav::ModuleHandle GetHandle() const { return _module; }
    const std::u16string& GetPath() const { return _path; }

private:
    tav::ModuleHandle _module = nullptr;
    std::u16string _path;
};
