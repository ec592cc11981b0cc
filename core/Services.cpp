/*
 * Holds the four process-wide service pointers and two release hooks in file-wide slots.
 * BindServices fills them from a host registry, the accessors answer them, and ReleaseServices
 * empties them in a fixed order. BuildTag joins class and method names with "::" into a 256-unit
 * buffer, clipped at 255 units.
 */
#include "core/Services.h"

namespace GCore
{

namespace
{

IGDebug* g_debug = nullptr;
IGFile::ILoad* g_file = nullptr;
CApp::IInstance* g_app = nullptr;
IGWindow* g_window = nullptr;
void (*g_fontCacheRelease)() = nullptr;
void (*g_archiveHostRelease)() = nullptr;

// Fills one empty slot from the registry. False when the registry does not
// know the service or hands back no object.
template <class T> bool BindSlot(IGSystem::IRegistry* registry, const Guid& guid, T*& slot)
{
    // A slot already bound is kept and the registry is not asked again, so a repeated BindServices
    // fills only the slots still empty.
    if (slot)
        return true;
    void* object = nullptr;
    if (!registry->Query(guid, &object) || !object)
        return false;
    T* service = static_cast<T*>(object);
    service->AddRef();
    SafeRelease(slot);
    slot = service;
    return true;
}

std::uint32_t Append(TagBuffer& tag, std::uint32_t length, const char16_t* part)
{
    // Stopping at 255 leaves index 255 of the 256-unit buffer for the terminator the callers
    // write.
    constexpr std::uint32_t kMost = 255;
    if (!part)
        return length;
    while (length < kMost && *part)
        tag.text[length++] = *part++;
    return length;
}

} // namespace

IGDebug* Debug()
{
    return g_debug;
}

IGFile::ILoad* FileService()
{
    return g_file;
}

CApp::IInstance* AppService()
{
    return g_app;
}

IGWindow* WindowService()
{
    return g_window;
}

int BindServices(IGSystem::IRegistry* registry)
{
    if (!registry)
        return 0;
    // The probe must be known and must hand back no object.
    void* probe = nullptr;
    if (!registry->Query(GUID_Check, &probe) || probe)
        return 0;
    // Binding stops at the first failure; the slots bound before it stay bound until
    // ReleaseServices.
    if (!BindSlot(registry, GUID_Debug, g_debug))
        return 0;
    if (!BindSlot(registry, GUID_File, g_file))
        return 0;
    if (!BindSlot(registry, GUID_App, g_app))
        return 0;
    if (!BindSlot(registry, GUID_Window, g_window))
        return 0;
    return 1;
}

void ReleaseServices()
{
    SafeRelease(g_window);
    if (g_fontCacheRelease)
        g_fontCacheRelease();
    if (g_archiveHostRelease)
        g_archiveHostRelease();
    SafeRelease(g_file);
    SafeRelease(g_app);
    // The debug service goes last so everything before can still report.
    SafeRelease(g_debug);
}

void SetFontCacheRelease(void (*release)())
{
    g_fontCacheRelease = release;
}

void SetArchiveHostRelease(void (*release)())
{
    g_archiveHostRelease = release;
}

const char16_t* BuildTag(TagBuffer& tag, const char16_t* className, const char16_t* method)
{
    // A null class name adds nothing, so (nullptr, u"Load") gives u"::Load". u"CGTav" with
    // u"Initialize" gives 5 + 2 + 10 = 17 units.
    std::uint32_t length = Append(tag, 0, className);
    if (method)
    {
        length = Append(tag, length, u"::");
        length = Append(tag, length, method);
    }
    tag.text[length] = 0;
    tag.length = length;
    return tag.text;
}

const char16_t* BuildTag(TagBuffer& tag, const char16_t* className, const char16_t* subClass, const char16_t* method)
{
    std::uint32_t length = Append(tag, 0, className);
    for (const char16_t* part : { subClass, method })
    {
        // A null part is skipped together with its separator, so (u"A", nullptr, u"M") gives
        // u"A::M".
        if (!part)
            continue;
        length = Append(tag, length, u"::");
        length = Append(tag, length, part);
    }
    tag.text[length] = 0;
    tag.length = length;
    return tag.text;
}

} // namespace GCore
