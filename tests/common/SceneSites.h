// The scene sites of the built game: the records (GTav::SceneSite,
// script/registry/FrameScenes.h) that libtavscr.so holds, and its packed
// step tables, read from the library file as the game loads it. The linker keeps a record only where
// it keeps the code or table that plays the scene, so what is read here is
// what the game's reachable code may play, never what a test program links.
#pragma once

#include "script/kit/SceneKit.h"
#include "script/registry/FrameScenes.h"

#include <cstring>
#include <elf.h>
#include <fstream>
#include <string>
#include <string_view>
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
// The symbols of the packed step tables: GTav::Packing::kSteps<...>.
constexpr char kStepsSymbol[] = "_ZN4GTav7Packing6kStepsI";

template <class T> bool ReadAt(std::ifstream& file, std::uint64_t offset, T* out, std::size_t count = 1)
{
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(sizeof(T) * count)));
}

// A library's symbol table, to read the constant objects it names.
struct LibrarySymbols
{
    std::string path;
    std::ifstream file;
    std::vector<Elf64_Shdr> sections;
    std::vector<Elf64_Sym> symbols;
    std::string names;
    std::string error;

    // The symbol's name, if it begins with the prefix, else empty.
    std::string_view NameWith(const Elf64_Sym& symbol, std::string_view prefix) const
    {
        if (ELF64_ST_TYPE(symbol.st_info) != STT_OBJECT || symbol.st_name >= names.size())
            return {};
        const std::string_view name(names.c_str() + symbol.st_name);
        return name.starts_with(prefix) ? name : std::string_view();
    }

    // The object a symbol names, from the section that holds it.
    bool Read(const Elf64_Sym& symbol, void* out, std::size_t size)
    {
        if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= sections.size())
            return false;
        const Elf64_Shdr& section = sections[symbol.st_shndx];
        if (section.sh_type == SHT_NOBITS || symbol.st_value < section.sh_addr
            || symbol.st_value + size > section.sh_addr + section.sh_size)
            return false;
        return ReadAt(file, section.sh_offset + (symbol.st_value - section.sh_addr), static_cast<char*>(out), size);
    }
};

inline LibrarySymbols ReadSymbols(const std::string& path)
{
    LibrarySymbols library;
    library.path = path;
    library.file.open(path, std::ios::binary);
    Elf64_Ehdr header {};
    if (!library.file || !ReadAt(library.file, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
    {
        library.error = path + " is no 64-bit ELF file";
        return library;
    }
    library.sections.resize(header.e_shnum);
    if (!ReadAt(library.file, header.e_shoff, library.sections.data(), library.sections.size()))
    {
        library.error = path + ": its section headers cannot be read";
        return library;
    }
    for (const Elf64_Shdr& table : library.sections)
    {
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= library.sections.size())
            continue;
        const Elf64_Shdr& strings = library.sections[table.sh_link];
        library.symbols.resize(table.sh_size / sizeof(Elf64_Sym));
        library.names.assign(strings.sh_size, '\0');
        if (!ReadAt(library.file, table.sh_offset, library.symbols.data(), library.symbols.size())
            || !ReadAt(library.file, strings.sh_offset, library.names.data(), library.names.size()))
            library.error = path + ": its symbol table cannot be read";
        return library;
    }
    library.error = path + " has no symbol table (stripped): build it with its symbols";
    return library;
}
} // namespace SceneSitesDetail

// The sites of the library at the path (by default the build's libtavscr.so).
inline LibrarySceneSites ReadLibrarySceneSites(const std::string& path = TAV_BIN_DIR "/libtavscr.so")
{
    using namespace SceneSitesDetail;
    LibrarySceneSites sites;
    LibrarySymbols library = ReadSymbols(path);
    if (!library.error.empty())
    {
        sites.error = library.error;
        return sites;
    }
    for (const Elf64_Sym& symbol : library.symbols)
    {
        const std::string_view name = library.NameWith(symbol, kRecordSymbol);
        if (name.empty() || symbol.st_size != sizeof(GTav::SceneSite))
            continue;
        GTav::SceneSite site;
        if (!library.Read(symbol, &site, sizeof site) || site.name[GTav::SceneSite::kNameSize - 1] != 0)
        {
            sites.error = path + ": a scene site's record cannot be read: " + std::string(name);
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

// A packed step table the library keeps: the linker keeps one only where it
// keeps code or a table that runs it.
struct LibraryStepTable
{
    std::string symbol; // GTav::Packing::kSteps<table>, mangled
    std::vector<GTav::PackedStep> steps;
};

struct LibraryStepTables
{
    std::vector<LibraryStepTable> tables;
    std::string error;
};

inline LibraryStepTables ReadLibraryStepTables(const std::string& path = TAV_BIN_DIR "/libtavscr.so")
{
    using namespace SceneSitesDetail;
    LibraryStepTables out;
    LibrarySymbols library = ReadSymbols(path);
    out.error = library.error;
    if (!out.error.empty())
        return out;
    for (const Elf64_Sym& symbol : library.symbols)
    {
        const std::string_view name = library.NameWith(symbol, kStepsSymbol);
        if (name.empty())
            continue;
        LibraryStepTable table { std::string(name),
            std::vector<GTav::PackedStep>(symbol.st_size / sizeof(GTav::PackedStep)) };
        if (symbol.st_size % sizeof(GTav::PackedStep) != 0
            || !library.Read(symbol, table.steps.data(), table.steps.size() * sizeof(GTav::PackedStep)))
        {
            out.error = path + ": a step table cannot be read: " + table.symbol;
            return out;
        }
        out.tables.push_back(std::move(table));
    }
    if (out.tables.empty())
        out.error = path + " holds no packed step table";
    return out;
}

// One number for a packed table's steps (their fields, not the padding
// between them): the same in the library file and in a test program that
// links the scene code, so a table the walk runs is found in the library.
inline std::uint64_t StepsDigest(const GTav::PackedStep* steps, std::size_t count)
{
    std::uint64_t digest = 14695981039346656037ull;
    const auto add = [&digest](std::int64_t value)
    {
        for (int byte = 0; byte < 8; ++byte)
            digest = (digest ^ static_cast<std::uint8_t>(value >> (8 * byte))) * 1099511628211ull;
    };
    for (std::size_t i = 0; i < count; ++i)
    {
        const GTav::PackedStep& step = steps[i];
        for (std::int64_t field :
            { std::int64_t(step.op), std::int64_t(step.k), std::int64_t(step.store), std::int64_t(step.a),
                std::int64_t(step.b), std::int64_t(step.c), std::int64_t(step.storeAt), std::int64_t(step.scene) })
            add(field);
        for (std::uint32_t text : step.text)
            add(text);
    }
    return digest;
}

} // namespace GTavTest
