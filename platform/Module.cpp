/*
 * Wraps the dynamic loader for UTF-16 paths, converting names to UTF-8 where they reach the
 * system. Relative library paths are joined to the executable's folder, read from /proc/self/exe,
 * before dlopen. Address lookups go through dladdr and answer either the load base or, after
 * realpath, the canonical file name.
 */
#include "platform/Module.h"

#include "platform/Utf16.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace tav
{

std::u16string ExecutableFolder()
{
    char buffer[PATH_MAX];
    // readlink does not terminate the text, so the length it returns is what bounds the string
    // built next.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return {};
    std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    // Keeping the slash makes the result directly joinable: '/opt/game/run' gives '/opt/game/'.
    return FromUtf8(path.substr(0, slash + 1));
}

std::u16string ResolveModulePath(std::u16string_view path)
{
    std::u16string resolved(path);
    for (char16_t& c : resolved)
    {
        if (c == u'\\')
            c = u'/';
    }
    if (resolved.empty() || resolved.front() == u'/')
        return resolved;
    return ExecutableFolder() + resolved;
}

ModuleHandle LoadModule(std::u16string_view path, std::u16string* error)
{
    const std::u16string resolved = ResolveModulePath(path);
    if (resolved.empty())
    {
        if (error)
            *error = u"empty library path";
        return nullptr;
    }
    const std::string native = ToUtf8(resolved);
    // Clears any stale error, so the dlerror call after a failed dlopen reports this failure and
    // not an older one.
    dlerror();
    void* handle = dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && error)
    {
        const char* reason = dlerror();
        *error = reason ? FromUtf8(reason) : std::u16string(u"unknown error");
    }
    return handle;
}

void* FindSymbol(ModuleHandle module, const char* name)
{
    if (!module || !name)
        return nullptr;
    return dlsym(module, name);
}

void FreeModule(ModuleHandle module)
{
    if (module)
        dlclose(module);
}

ModuleHandle ModuleOf(const void* address)
{
    Dl_info info {};
    if (!address || !dladdr(address, &info))
        return nullptr;
    return info.dli_fbase;
}

bool ModuleFilePath(const void* address, std::u16string& out)
{
    Dl_info info {};
    if (!address || !dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
        return false;
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved))
        return false;
    out = FromUtf8(resolved);
    return true;
}

} // namespace tav
