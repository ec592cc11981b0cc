// The archive service: the host's file service (GUID_File) that serves data
// files out of package files. The host makes one, adds its package files
// (and any outside archive drivers) and puts it in its service registry; the
// engine then only looks names up through GCore::IGFile::ILoad::Load.
//
//     auto* files = new CArchive::CInstance; // count 1, held by the host
//     files->AddPackage(u"tav.pak");
//     registry.Add(GCore::GUID_File, files);
//     ...
//     files->Release();
#pragma once

#include "core/package/Archive.h"
#include "interfaces/RefCounted.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace CArchive
{

// Name order of the maps: ASCII letters compare without regard to case.
struct NoCaseLess
{
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const;
};

class CInstance final : public RefCounted<GCore::IGFile::ILoad>
{
public:
    // Made with the built-in driver for id 0 registered.
    CInstance();

    // The entry of that name (as given, else canonicalised with '/'
    // separators), opened for the caller; null when no package holds it.
    IData* Load(const char16_t* path) override;

    // 1 when the package and all its entries were taken in. A package whose
    // entries partly failed stays registered with the items that were made;
    // a later package replaces the items of names an earlier one supplied.
    int AddPackage(const char16_t* path);

    // Loads a driver library by path and registers the driver its "CreateW"
    // export makes; 1 when registered.
    int AddDriver(const char16_t* libraryPath);
    // Registers a driver object; on 0 the object stays the caller's.
    int AddDriver(IDriver* driver);

    IDriver* FindDriver(std::uint32_t id);

    // Gives every item, package and driver back (drivers before their
    // libraries are freed), the built-in driver included.
    void RemoveAll();

    // The entry names in name order (for tools).
    std::vector<std::u16string> GetNames() const;

private:
    ~CInstance() override;

    IData* Open(std::u16string_view name);
    void PutItem(const std::u16string& name, IItem* item);

    std::map<std::u16string, IItem*, NoCaseLess> _items;
    std::map<std::u16string, IPackage*, NoCaseLess> _packages;
    std::map<std::uint32_t, IDriver*> _drivers;
};

} // namespace CArchive
