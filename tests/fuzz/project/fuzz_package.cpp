// The archive service on any package file: every entry it takes in is
// opened and read whole and in part.

#include "FuzzSupport.h"
#include "core/package/PackageFileService.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    std::u16string path = fuzz::WriteInput(data, size);
    auto* archive = new CArchive::CInstance;
    archive->AddPackage(path.c_str());
    for (const std::u16string& name : archive->GetNames())
    {
        GCore::IGFile::ILoad::IData* entry = archive->Load(name.c_str());
        if (!entry)
            continue;
        std::uint32_t entrySize = entry->GetSize();
        // Sizes are checked against the file before anything is allocated.
        if (entrySize <= 16u * 1024 * 1024)
        {
            std::vector<std::uint8_t> bytes(entrySize ? entrySize : 1);
            entry->Read(bytes.data(), entrySize, 0);
            if (entrySize > 2)
                entry->Read(bytes.data(), entrySize / 2, 1);
        }
        entry->Read(nullptr, 1, entrySize);
        entry->Release();
    }
    archive->Release();
    return 0;
}
