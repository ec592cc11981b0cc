// The scene sites of the built game: the records (GTav::SceneSite,
// script/registry/FrameScenes.h) that libtavscr.so holds, read from the
// library file as the game loads it. The linker keeps a record only where
// it keeps the code or table that plays the scene, so what is read here is
// what the game's reachable code may play, never what a test program links.
#pragma once

#include "script/registry/FrameScenes.h"
#include "tests/common/ElfSymbols.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace GTavTest
{

struct LibrarySceneSites
{
    std::vector<std::u16string> frame; // FrameScene<u"Name">
    std::vector<std::pair<std::u16string, int>> picked; // Picked<kScene>(), PickedName<u"Name">: name and unit
    std::string error; // why the library could not be read
};

namespace SceneSitesDetail
{
// The symbols of the records: GTav::kSceneSite<...>.
constexpr char kRecordSymbol[] = "_ZN4GTav10kSceneSiteI";

// The record a symbol names, from the section that holds it.
inline bool ReadRecord(
    std::ifstream& file, const std::vector<Elf64_Shdr>& sections, const Elf64_Sym& symbol, GTav::SceneSite& site)
{
    if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= sections.size())
        return false;
    const Elf64_Shdr& section = sections[symbol.st_shndx];
    if (section.sh_type == SHT_NOBITS || symbol.st_value < section.sh_addr
        || symbol.st_value + sizeof site > section.sh_addr + section.sh_size)
        return false;
    return ReadAt(file, section.sh_offset + (symbol.st_value - section.sh_addr), &site);
}
} // namespace SceneSitesDetail

// The sites of the library at the path (by default the build's libtavscr.so).
inline LibrarySceneSites ReadLibrarySceneSites(const std::string& path = TAV_BIN_DIR "/libtavscr.so")
{
    using namespace SceneSitesDetail;
    LibrarySceneSites sites;
    std::ifstream file(path, std::ios::binary);
    const ElfSymbols elf = ReadElfSymbols(file, path);
    if (!elf.error.empty())
    {
        sites.error = elf.error;
        return sites;
    }
    for (const Elf64_Sym& symbol : elf.symbols)
    {
        if (ELF64_ST_TYPE(symbol.st_info) != STT_OBJECT || symbol.st_size != sizeof(GTav::SceneSite)
            || !elf.Starts(symbol, kRecordSymbol))
            continue;
        GTav::SceneSite site;
        if (!ReadRecord(file, elf.sections, symbol, site) || site.name[GTav::SceneSite::kNameSize - 1] != 0)
        {
            sites.error = path + ": a scene site's record cannot be read: " + elf.NameOf(symbol);
            return sites;
        }
        if (site.kind == GTav::SceneSite::Kind::Frame)
            sites.frame.emplace_back(site.name);
        else if (site.kind == GTav::SceneSite::Kind::Picked)
            sites.picked.emplace_back(site.name, site.unit);
    }
    if (sites.frame.empty() || sites.picked.empty())
        sites.error = path + " holds no scene site of a kind";
    return sites;
}

} // namespace GTavTest
