// The engine library's module record, its allocation-failure handler and
// its load and unload hooks.
#pragma once

#include "platform/Module.h"

#include <string>

namespace GCore
{

// The record made when the library is loaded: its module handle, its
// folder (with the trailing separator) and its file name without folder
// and extension. Nothing reads it after it is made; it is freed at unload.
class CModule
{
public:
    // Makes the record for the module. 0 when one exists already or the
    // module's path cannot be read (reported) or has no file name.
    static int Create(tav::ModuleHandle module);
    // Frees the record, when there is one.
    static void Destroy();
    // The record; null before Create and after Destroy.
    static const CModule* Get();

    tav::ModuleHandle GetHandle() const { return _module; }
    const std::u16string& GetFolder() const { return _folder; }
    const std::u16string& GetName() const { return _name; }

private:
    CModule(tav::ModuleHandle module, std::u16string folder, std::u16string name);

    tav::ModuleHandle _module;
    std::u16string _folder;
    std::u16string _name;
};

// Splits a module path at its last '/' or '\\' into the folder (separator
// kept) and the file name without its extension (from the last dot on).
// False when the path has no file name.
bool SplitModulePath(const std::u16string& path, std::u16string& folder, std::u16string& name);

// Called by the run time when an allocation fails: one report through the
// bound debug service ("NewHandler", "Failed: New"), then the process ends.
// The report allocates nothing.
[[noreturn]] void NewHandler();

// The library's load hook: installs NewHandler (a warning box
// "_set_new_handler" when another handler was installed) and makes the
// module record.
void OnProcessAttach(tav::ModuleHandle module);

// The unload hook: frees the module record, gives the services back in
// unload order and puts back the allocation-failure handler found at load,
// so no handler points into the unloaded library.
void OnProcessDetach();

} // namespace GCore

namespace FFile
{

// The full path of the module file; 1 on success. A path that cannot be
// read, or does not fit in 259 units, is reported and answers 0 with out
// left as it was.
int PathGetModule(tav::ModuleHandle module, std::u16string& out);

} // namespace FFile
