// placenames: writes the table of names the window host puts on its
// placeholders, so that a card reads "侍女" rather than "ca01".
//
//   placenames OUTPUT           writes the table
//   placenames --check TABLE    exit status 1 when TABLE differs from what
//                               the tool would write (the test runs this)
//
// The table is UTF-16LE text with a byte-order mark and CR LF line ends;
// lines starting with ';' are comments, the others "CODE<TAB>NAME":
//
//   a figure or face code (four characters, "ca01"): the person's name
//   plate from the cast rows (the first row naming the code: the princess
//   before her disguises); narration and unnamed voices are left out;
//   a backdrop code (the file name under tav/spr/bac/): the place.
//
// The host reads the table and never the scenario's code.

#include "host/common/AtomicFile.h"
#include "platform/Utf16.h"
#include "scenario/cast/Cast.h"

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace
{

struct Place
{
    const char16_t* code;
    const char16_t* name;
};

// clang-format off
// Backdrops whose place the game names. Columns: backdrop code, place.
// The castle's rooms take the stroll menu's labels for the backdrops their
// room scenes set; the areas take the strategy map's names where one
// backdrop serves one area only; "title" is the title screen's picture.
constexpr Place kPlaces[] = {
    { u"title",    u"タイトル" },
    { u"ha000000", u"社交場" },
    { u"ha020000", u"城門" },
    { u"ha030000", u"ロシュフォール" },
    { u"ha040100", u"バルバロワ" },
    { u"ha041000", u"黒曜城" },
    { u"ha070000", u"玉座の間" },
    { u"ha080000", u"執務室" },
    { u"ha090000", u"中庭" },
    { u"ha130000", u"聖都アルバ" },
    { u"ha180000", u"ヴァルモール" },
    { u"ha190000", u"地下牢" },
    { u"ha250000", u"庭園" },
    { u"ha260000", u"練兵場" },
    { u"ha270000", u"秘密の部屋" },
    { u"ha280000", u"テラス" },
    { u"ha290000", u"倉庫" },
    { u"ha300000", u"騎士の詰所" },
    { u"ha310000", u"医務室" },
    { u"ha311000", u"夜の医務室" },
    { u"ha320000", u"厩舎" },
    { u"ha330000", u"厨房" },
    { u"ha331000", u"厨房" },
    { u"ha340000", u"精霊の間" },
};
// clang-format on

// A plate that names nobody: narration's blanks, "？？" and the like.
bool NamesSomeone(std::u16string_view plate)
{
    for (char16_t c : plate)
    {
        if (c != u'\u3000' && c != u' ' && c != u'\uFF1F' && c != u'?' && c != u'…')
            return true;
    }
    return false;
}

std::u16string Table()
{
    std::u16string text = u";\tNames on the placeholders, written by tools/placenames: do not edit.\r\n"
                          u";\tColumns: figure, face or backdrop code, name.\r\n";
    std::set<std::u16string> seen;
    for (const GTav::CastMember* row : GTav::Cast::AllCast())
    {
        if (!row->figureCode || !row->plate || !NamesSomeone(row->plate))
            continue;
        std::u16string code = tav::ToLowerAscii(row->figureCode);
        if (!seen.insert(code).second)
            continue;
        text += code + u"\t" + row->plate + u"\r\n";
    }
    for (const Place& place : kPlaces)
        text += std::u16string(place.code) + u"\t" + place.name + u"\r\n";
    return text;
}

std::string Utf16LeBytes(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text)
    {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check)
    {
        std::fprintf(stderr, "usage: placenames OUTPUT | placenames --check TABLE\n");
        return 2;
    }
    std::string path = argv[argc - 1];
    std::string bytes = Utf16LeBytes(Table());
    if (check)
    {
        std::string current;
        if (!GHost::ReadWholeFile(path, current) || current != bytes)
        {
            std::fprintf(stderr, "%s is not what placenames writes: run placenames %s\n", path.c_str(), path.c_str());
            return 1;
        }
        return 0;
    }
    if (!GHost::WriteFileAtomic(path, bytes.data(), bytes.size()).ok)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
