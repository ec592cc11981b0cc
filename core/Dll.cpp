#include "core/Dll.h"

#include "core/Services.h"
#include "platform/DebugSink.h"

CDll::~CDll()
{
    tav::FreeModule(_module);
    _module = nullptr;
}

int CDll::Load(const char16_t* path)
{
    const std::u16string wanted = path ? path : u"";
    // The same path twice loads the library once. After a failed load
    // nothing is held for the path, so it is tried again rather than
    // answered as loaded.
    if (_module && wanted == _path)
        return 1;
    tav::FreeModule(_module);
    _module = nullptr;
    _path = wanted;
    std::u16string reason;
    _module = tav::LoadModule(_path, &reason);
    if (_module)
        return 1;

    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CDll", u"Load");
    if (GCore::IGDebug* debug = GCore::Debug())
    {
        debug->Error(tag, u"%s: %s(%s)", u"Failed", u"LoadLibrary", _path);
        // The loader's own reason goes to the debugger output, beside the
        // report.
        debug->Output(u"%s: %s", static_cast<const char16_t*>(tag), reason);
    }
    else
    {
        GCore::LongText text;
        GCore::FormatLong(text, u"%s: %s(%s)", u"Failed", u"LoadLibrary", _path);
        tav::ShowMessageBox(nullptr, text, nullptr, GCore::MB_ICONHAND);
    }
    return 0;
}

void* CDll::GetProc(const char* name) const
{
    return tav::FindSymbol(_module, name);
}
