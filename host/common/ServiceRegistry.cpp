/*
 * Keeps one counted object per GUID in a vector and holds a reference for each entry. Set, Remove
 * and Clear change that vector and balance AddRef with Release, while Query, Find and Dispatch
 * only search it by GUID.
 */
#include "host/common/ServiceRegistry.h"

namespace GHost
{

ServiceRegistry::~ServiceRegistry()
{
    Clear();
}

int ServiceRegistry::Query(const GCore::Guid& guid, void** object)
{
    if (!object)
        return 0;
    *object = nullptr;
    if (guid == GCore::GUID_Check)
        return 1;
    for (const Entry& entry : _entries)
    {
        if (entry.guid == guid)
        {
            *object = entry.asInterface;
            return 1;
        }
    }
    return 0;
}

void ServiceRegistry::Set(const GCore::Guid& guid, GCore::IGBase* object, void* asInterface)
{
    // The reference is taken before Remove, so setting the same object again under its own GUID
    // never drops its count to zero in between.
    if (object)
        object->AddRef();
    Remove(guid);
    if (object)
        _entries.push_back(Entry { guid, object, asInterface });
}

void ServiceRegistry::Remove(const GCore::Guid& guid)
{
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
    {
        if (it->guid == guid)
        {
            GCore::IGBase* object = it->object;
            // The entry is erased before Release, so the registry no longer holds the pointer once
            // the object may go.
            _entries.erase(it);
            object->Release();
            return;
        }
    }
}

void* ServiceRegistry::Find(const GCore::Guid& guid) const
{
    for (const Entry& entry : _entries)
    {
        if (entry.guid == guid)
            return entry.asInterface;
    }
    return nullptr;
}

void ServiceRegistry::Clear()
{
    for (const GCore::Guid& guid : { GCore::GUID_Window, GCore::GUID_File, GCore::GUID_App })
        Remove(guid);
    // The GUIDs are collected first because Remove erases from _entries, which would invalidate a
    // loop running over it.
    std::vector<GCore::Guid> others;
    for (const Entry& entry : _entries)
    {
        if (!(entry.guid == GCore::GUID_Debug))
            others.push_back(entry.guid);
    }
    for (const GCore::Guid& guid : others)
        Remove(guid);
    Remove(GCore::GUID_Debug);
}

LResult ServiceRegistry::Dispatch(const Msg& message) const
{
    LResult answer = 0;
    if (auto* window = static_cast<GCore::IGWindow*>(Find(GCore::GUID_Window)))
        answer = window->WindowProc(message.window, message.message, message.wParam, message.lParam);
    if (auto* app = static_cast<CApp::IInstance*>(Find(GCore::GUID_App)))
        app->HandleMessage(message.window, message.message, message.wParam, message.lParam);
    return answer;
}

} // namespace GHost
