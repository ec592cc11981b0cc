// The host's service registry: one counted object per GUID, each held with
// a reference of the registry's own. The probe GUID_Check is always known
// and hands out no object, as the engine's binding expects.
#pragma once

#include "interfaces/GSystem.h"
#include "interfaces/WinMsg.h"

#include <vector>

namespace GHost
{

class ServiceRegistry final : public IGSystem::IRegistry
{
public:
    ServiceRegistry() = default;
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    int Query(const GCore::Guid& guid, void** object) override;

    // Holds the object (asInterface is what Query hands out: the object as
    // the service's interface). A null object removes the entry; the
    // object replaced is released.
    void Set(const GCore::Guid& guid, GCore::IGBase* object, void* asInterface);
    template <class T> void Set(const GCore::Guid& guid, T* object)
    {
        Set(guid, static_cast<GCore::IGBase*>(object), static_cast<void*>(object));
    }
    void Remove(const GCore::Guid& guid);
    // The interface pointer held for the GUID; null when none.
    void* Find(const GCore::Guid& guid) const;
    // A message of the host's queue for the services: the window service's
    // procedure answers it (0 without one), then the application service
    // sees it.
    LResult Dispatch(const Msg& message) const;

    // Gives every service back in the engine's unload order: the window,
    // the file and the application service, any others, the debug service last.
    void Clear();

private:
    struct Entry
    {
        GCore::Guid guid;
        GCore::IGBase* object;
        void* asInterface;
    };
    std::vector<Entry> _entries;
};

} // namespace GHost
