/*
 * Keeps the library's single module record and its allocation-failure handler in file-wide state;
 * OnProcessAttach sets both up and OnProcessDetach takes them down. Attach installs NewHandler,
 * remembering the handler it replaced, then calls Create. Create reads the module path through
 * PathGetModule and splits it with SplitModulePath. Detach frees the record and releases the
 * services, then puts the remembered handler back only if NewHandler is still the one installed.
 */
#include "core/Module.h"

#include "core/Services.h"
#include "platform/DebugSink.h"

#include <cstdlib>
#include <new>

namespace GCore
{

namespace
{

CModule* g_module = nullptr;
std::new_handler g_previousHandler = nullptr;

} // namespace

CModule::CModule(tav::ModuleHandle module, std::u16string folder, std::u16string name)
    : _module(module)
    , _folder(std::move(folder))
    , _name(std::move(name))
{
}

// For u"C:\\game\\core.dll" the folder is u"C:\\game\\" and the name is u"core". The dot is sought
// only in the file part, so dots in folder names do not count, and u"a.b.dll" gives u"a.b".
bool SplitModulePath(const std::u16string& path, std::u16string& folder, std::u16string& name)
{
    const std::size_t slash = path.find_last_of(u"/\\");
    const std::size_t start = slash == std::u16string::npos ? 0 : slash + 1;
    // A path that is empty or ends in a separator has no file name.
    if (start >= path.size())
        return false;
    std::u16string file = path.substr(start);
    const std::size_t dot = file.rfind(u'.');
    if (dot != std::u16string::npos)
        file.resize(dot);
    folder = path.substr(0, start);
    name = std::move(file);
    return true;
}

int CModule::Create(tav::ModuleHandle module)
{
    // A second Create while a record exists answers 0 and keeps the first record.
    if (g_module)
        return 0;
    std::u16string path;
    if (!FFile::PathGetModule(module, path))
        return 0;
    std::u16string folder;
    std::u16string name;
    if (!SplitModulePath(path, folder, name))
    {
        TagBuffer tag;
        tav::ShowMessageBox(nullptr, u"FileGet", BuildTag(tag, u"CModule", u"Create"), MB_ICONHAND);
        return 0;
    }
    g_module = new CModule(module, std::move(folder), std::move(name));
    return 1;
}

void CModule::Destroy()
{
    if (g_module)
    {
        delete g_module;
        g_module = nullptr;
    }
}

const CModule* CModule::Get()
{
    return g_module;
}

void NewHandler()
{
    // Nothing on this path may allocate: the formatter writes into the
    // debug service's stack buffer and the log is written through a fixed
    // buffer; the sink stops recording.
    tav::SetSinkAllocationFree(true);
    if (IGDebug* debug = Debug())
        debug->Error(u"NewHandler", u"%s: %s", u"Failed", u"New");
    std::abort();
}

void OnProcessAttach(tav::ModuleHandle module)
{
    g_previousHandler = std::set_new_handler(NewHandler);
    // set_new_handler answers the handler it replaced; null, or NewHandler itself after a repeated
    // attach, raises no warning.
    if (g_previousHandler && g_previousHandler != NewHandler)
        tav::ShowMessageBox(nullptr, u"_set_new_handler", nullptr, MB_ICONWARNING);
    CModule::Create(module);
}

void OnProcessDetach()
{
    CModule::Destroy();
    ReleaseServices();
    if (std::get_new_handler() == NewHandler)
        std::set_new_handler(g_previousHandler == NewHandler ? nullptr : g_previousHandler);
    g_previousHandler = nullptr;
}

} // namespace GCore

namespace FFile
{

int PathGetModule(tav::ModuleHandle module, std::u16string& out)
{
    constexpr std::size_t kCapacity = 260;
    std::u16string path;
    // A path of 260 units or more is refused, so at most 259 units fit.
    if (!module || !tav::ModuleFilePath(module, path) || path.empty() || path.size() >= kCapacity)
    {
        GCore::TagBuffer tag;
        GCore::BuildTag(tag, u"FFile", u"PathGetModule");
        if (GCore::IGDebug* debug = GCore::Debug())
            debug->Error(tag, u"%s: %s", u"Failed", u"GetModuleFileName");
        else
            tav::ShowMessageBox(nullptr, u"GetModuleFileName", tag, GCore::MB_ICONHAND);
        return 0;
    }
    out = std::move(path);
    return 1;
}

} // namespace FFile
