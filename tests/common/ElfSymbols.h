// The symbol table of a 64-bit ELF file (the built game library, or the test
// program itself), read as a test needs it: the section headers, the symbols
// and their names, or why they could not be read.
#pragma once

#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <string>
#include <vector>

namespace GTavTest
{

template <class T> bool ReadAt(std::ifstream& file, std::uint64_t offset, T* out, std::size_t count = 1)
{
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(sizeof(T) * count)));
}

struct ElfSymbols
{
    std::vector<Elf64_Shdr> sections;
    std::vector<Elf64_Sym> symbols;
    std::string names;
    std::string error; // empty when the table was read

    // The symbol's name, or "" for a name outside the string table.
    const char* NameOf(const Elf64_Sym& symbol) const
    {
        return symbol.st_name < names.size() ? names.c_str() + symbol.st_name : "";
    }
    bool Starts(const Elf64_Sym& symbol, const char* prefix) const
    {
        return std::strncmp(NameOf(symbol), prefix, std::strlen(prefix)) == 0;
    }
};

// The first symbol table of the file open at `file`; `what` names the file
// in the error.
inline ElfSymbols ReadElfSymbols(std::ifstream& file, const std::string& what)
{
    ElfSymbols elf;
    Elf64_Ehdr header {};
    if (!file || !ReadAt(file, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
    {
        elf.error = what + " is no 64-bit ELF file";
        return elf;
    }
    elf.sections.resize(header.e_shnum);
    if (!ReadAt(file, header.e_shoff, elf.sections.data(), elf.sections.size()))
    {
        elf.error = what + ": its section headers cannot be read";
        return elf;
    }
    for (const Elf64_Shdr& table : elf.sections)
    {
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= elf.sections.size())
            continue;
        const Elf64_Shdr& strings = elf.sections[table.sh_link];
        elf.symbols.resize(table.sh_size / sizeof(Elf64_Sym));
        elf.names.assign(strings.sh_size, '\0');
        if (!ReadAt(file, table.sh_offset, elf.symbols.data(), elf.symbols.size())
            || !ReadAt(file, strings.sh_offset, elf.names.data(), elf.names.size()))
            elf.error = what + ": its symbol table cannot be read";
        return elf;
    }
    elf.error = what + " has no symbol table (stripped): build it with its symbols";
    return elf;
}

} // namespace GTavTest
