// Small fakes shared by the core tests: a registry with a query log, a file
// service, and a helper that reads an object's reference count.
#pragma once

#include "interfaces/GSystem.h"

#include <map>
#include <string>
#include <vector>

namespace coretest
{

// The count an object holds, read by adding and taking one reference.
inline int CountOf(GCore::IGBase* object)
{
    const int count = object->AddRef();
    object->Release();
    return count - 1;
}

inline std::string GuidName(const GCore::Guid& guid)
{
    if (guid == GCore::GUID_Check)
        return "check";
    if (guid == GCore::GUID_Debug)
        return "debug";
    if (guid == GCore::GUID_File)
        return "file";
    if (guid == GCore::GUID_App)
        return "app";
    if (guid == GCore::GUID_Window)
        return "window";
    return "?";
}

class FakeRegistry final : public IGSystem::IRegistry
{
public:
    // Known GUIDs answer nonzero with the object (null allowed); others 0.
    void Set(const std::string& name, void* object) { _known[name] = object; }

    int Query(const GCore::Guid& guid, void** object) override
    {
        const std::string name = GuidName(guid);
        queries.push_back(name);
        const auto found = _known.find(name);
        if (found == _known.end())
            return 0;
        *object = found->second;
        return 1;
    }

    std::vector<std::string> queries;

private:
    std::map<std::string, void*> _known;
};

class FakeLoad final : public GCore::IGFile::ILoad
{
public:
    int AddRef() override { return ++_count; }
    int Release() override
    {
        const int count = --_count;
        if (count == 0)
            delete this;
        return count;
    }
    IData* Load(const char16_t*) override { return nullptr; }

private:
    ~FakeLoad() override = default;
    int _count = 1;
};

} // namespace coretest
