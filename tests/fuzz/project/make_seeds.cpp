// Writes the fuzzers' first inputs with the game's own writer: packages of
// every block mode, LZSS streams and CSV tables of both forms.
//   make_seeds OUT_DIR

#include "core/package/Lzss.h"
#include "core/package/Packer.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;

void Save(const std::string& path, const Bytes& bytes)
{
    tav::File file;
    if (!file.CreateWrite(path) || !file.Write(bytes.data(), bytes.size()))
        std::fprintf(stderr, "make_seeds: %s not written\n", path.c_str());
}

Bytes Text(std::size_t count)
{
    const std::string words = "tav/spr/button,100,0x1F,#BTNDEF,\"quoted,text\";comment\r\n";
    Bytes bytes;
    while (bytes.size() < count)
        bytes.insert(bytes.end(), words.begin(), words.end());
    bytes.resize(count);
    return bytes;
}

void PutWord(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutCell(Bytes& bytes, std::u16string_view text)
{
    PutWord(bytes, static_cast<std::uint32_t>(text.size()));
    for (char16_t unit : text)
    {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    bytes.insert(bytes.end(), { 0, 0 });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string out = argv[1];
    for (const char* folder : { "lzss", "package", "csv_text", "csv_binary" })
        tav::MakeDirectories(out + "/" + folder);

    // Packages: one file per mode, and an empty one.
    Save(out + "/in-text", Text(600));
    Save(out + "/in-empty", {});
    std::vector<CArchiver::PackageInput> inputs {
        { u"tav/store.txt", tav::FromUtf8(out + "/in-text"), GCore::kModeStore },
        { u"tav/pack-invert.txt", tav::FromUtf8(out + "/in-text"), GCore::kModePackInvert },
        { u"TAV/Pack.txt", tav::FromUtf8(out + "/in-text"), GCore::kModePack },
        { u"tav/empty", tav::FromUtf8(out + "/in-empty"), GCore::kModePackInvert },
    };
    CArchiver::WritePackage(tav::FromUtf8(out + "/package/all.pak").c_str(), inputs);
    CArchiver::WritePackage(tav::FromUtf8(out + "/package/none.pak").c_str(), {});
    tav::RemoveFile(out + "/in-text");
    tav::RemoveFile(out + "/in-empty");

    // LZSS: the wanted size (in units of 4) and a packed stream.
    Bytes text = Text(400);
    Bytes packed(text.size());
    packed.resize(GCore::LzssEncode(packed.data(), packed.size(), text.data(), text.size()));
    Bytes stream { static_cast<std::uint8_t>(text.size() / 4), 0 };
    stream.insert(stream.end(), packed.begin(), packed.end());
    Save(out + "/lzss/text", stream);
    Save(out + "/lzss/plain", text);

    // CSV text: UTF-16 with a mark, and code page 932.
    Bytes utf16 { 0xFF, 0xFE };
    for (char16_t unit : std::u16string(u";c\r\n#BTNDEF\r\na,\"b,c\",d\r\n姫,0x10,-5,\r\n"))
    {
        utf16.push_back(static_cast<std::uint8_t>(unit));
        utf16.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    Save(out + "/csv_text/utf16", utf16);
    Save(out + "/csv_text/cp932", { 0x93, 0xFA, 0x96, 0x7B, ',', '1', '\r', '\n', '#', 'A' });

    // CSV binary, behind the magic and version the fuzzer adds.
    Bytes binary;
    PutWord(binary, 2);
    PutWord(binary, 1);
    PutCell(binary, u"#MARK");
    PutWord(binary, 3);
    PutCell(binary, u"a");
    PutCell(binary, u"");
    PutCell(binary, u"日本");
    Save(out + "/csv_binary/table", binary);
    return 0;
}
