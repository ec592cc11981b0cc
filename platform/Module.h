// Shared-library loading and the module record's path lookup.
#pragma once

#include <string>
#include <string_view>

namespace tav
{

// A loaded library, or the load base of a module; null when none.
using ModuleHandle = void*;

// The folder of the running executable with its trailing '/'; empty when
// it cannot be read.
std::u16string ExecutableFolder();

// The file a library path names: '\\' is taken as '/', and a relative
// path is resolved against the executable's folder, so a library is never
// looked up on the system search path.
std::u16string ResolveModulePath(std::u16string_view path);

// Loads the library (resolved as above) with every symbol bound now and
// kept local. Null on failure; the loader's reason goes to *error.
ModuleHandle LoadModule(std::u16string_view path, std::u16string* error = nullptr);

// An exported symbol of a loaded library; null when it is missing.
void* FindSymbol(ModuleHandle module, const char* name);

// Gives a library back; nothing for null.
void FreeModule(ModuleHandle module);

// The load base of the module that holds the address (a function or
// object of that module); null when none.
ModuleHandle ModuleOf(const void* address);

// The canonical full path of the module whose load base or any address is
// given. Answers false when the system cannot tell.
bool ModuleFilePath(const void* address, std::u16string& out);

} // namespace tav
