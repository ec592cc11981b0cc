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
//   plate from the cast rows; a picture several people wear takes what it
//   shows from PictureTable.h (the plate beside the card names the
//   speaker), one person under several plates (a title) takes that person's
//   name from there, and one person under a plate that hides them (a mask)
//   the kind of person the picture shows; narration and unnamed voices are
//   left out, and so is the narration face, whoever else wears it (its card
//   would name them on every narration page); the pictures no cast row
//   speaks under (animals, things, extras) take their names from
//   PictureTable.h;
//   a single character picture (eight characters, "ce400002") whose card
//   is not its class's, from PictureTable.h: the host takes its row before
//   its class's;
//   a list picture (tav/spr/sel/uniNN.spr, "uni21"): the unit's name as a
//   new game has it; a room of the castle stroll (tav/spr/fun/wlk/wlkNN.spr)
//   the room's name, from PictureTable.h;
//   a backdrop or event picture (the file name under tav/spr/bac/): what it
//   shows, from PictureTable.h; the sword-oath pictures, which the game
//   composes from the lords' choices, are all the ceremony.
//
// A code several cast rows share that PictureTable.h does not list stops
// the tool: the card would otherwise name whichever of them came first.
//
// The host reads the table and never the scenario's code.

#include "cast/Cast.h"
#include "host/common/AtomicFile.h"
#include "platform/Utf16.h"
#include "script/state/InitialState.h"
#include "tools/placenames/PictureTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using PlaceNames::Named;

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

const char16_t* Find(std::span<const Named> table, std::u16string_view code)
{
    for (const Named& row : table)
        if (code == row.code)
            return row.name;
    return nullptr;
}

std::string Narrow(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// The figure and face codes in cast order with the plates naming them.
struct CodePlates
{
    std::u16string code;
    std::vector<std::u16string> plates;
};

std::vector<CodePlates> PlatesByCode()
{
    std::vector<CodePlates> codes;
    for (const GTav::CastMember* row : GTav::Cast::AllCast())
    {
        if (!row->figureCode || !row->plate || !NamesSomeone(row->plate))
            continue;
        std::u16string code = tav::ToLowerAscii(row->figureCode);
        auto at = std::find_if(codes.begin(), codes.end(), [&](const CodePlates& c) { return c.code == code; });
        if (at == codes.end())
            at = codes.insert(codes.end(), CodePlates { code, {} });
        if (std::find(at->plates.begin(), at->plates.end(), row->plate) == at->plates.end())
            at->plates.push_back(row->plate);
    }
    return codes;
}

// The name on a figure or face card; none (and a message) for a code
// several people share that the table does not list.
std::optional<std::u16string> PictureName(const CodePlates& code)
{
    if (const char16_t* shared = Find(PlaceNames::kSharedPictures, code.code))
        return shared;
    if (const char16_t* hidden = Find(PlaceNames::kHiddenPersonPictures, code.code))
        return hidden;
    if (const char16_t* person = Find(PlaceNames::kOnePersonPictures, code.code))
        return person;
    if (code.plates.size() == 1)
        return code.plates.front();
    std::fprintf(stderr, "%s is worn by several cast rows: list it in PictureTable.h\n", Narrow(code.code).c_str());
    return std::nullopt;
}

// The unit names of a new game, for the list pictures.
std::u16string UnitName(int unit)
{
    const std::uint8_t* image = GTav::InitialStateImage();
    GTav::UnitRecord record;
    std::memcpy(&record,
        image + offsetof(GTav::StateBlock, units) + static_cast<std::size_t>(unit) * sizeof(GTav::UnitRecord),
        sizeof record);
    std::u16string name(record.name, GTav::kNameLength);
    return name.substr(0, name.find(u'\0'));
}

// The sword-oath pictures: "ib" + oath 6 + "2" + oaths 5 and 4 + two digits
// of 0 to 3 (oaths 2 and 3, oaths 0 and 1).
void AddCeremonyPictures(std::u16string& text)
{
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int c = 0; c < 2; ++c)
                for (int d = 0; d < 4; ++d)
                    for (int e = 0; e < 4; ++e)
                    {
                        std::u16string code = u"ib";
                        for (int digit : { a, 2, b, c, d, e })
                            code += static_cast<char16_t>(u'0' + digit);
                        text += code + u"\t" + Find(PlaceNames::kPlaces, u"ib029999") + u"\r\n";
                    }
}

std::optional<std::u16string> Table()
{
    std::u16string text = u";\tNames on the placeholders, written by tools/placenames: do not edit.\r\n"
                          u";\tColumns: figure, face, list picture or backdrop code, name.\r\n";
    bool complete = true;
    const std::u16string narrationFace = tav::ToLowerAscii(GTav::Cast::kNarration.figureCode);
    for (const CodePlates& code : PlatesByCode())
    {
        if (code.code == narrationFace)
            continue;
        std::optional<std::u16string> name = PictureName(code);
        complete = complete && name;
        if (name)
            text += code.code + u"\t" + *name + u"\r\n";
    }
    for (const Named& picture : PlaceNames::kUnspokenPictures)
        text += std::u16string(picture.code) + u"\t" + picture.name + u"\r\n";
    for (const Named& picture : PlaceNames::kSinglePictures)
        text += std::u16string(picture.code) + u"\t" + picture.name + u"\r\n";
    for (int unit = GTav::kPrincessUnit; unit < GTav::kUnitCount; ++unit)
    {
        std::u16string name = UnitName(unit);
        if (name.empty())
            continue;
        char16_t code[] = u"uni00";
        code[3] = static_cast<char16_t>(u'0' + unit / 10);
        code[4] = static_cast<char16_t>(u'0' + unit % 10);
        text += std::u16string(code) + u"\t" + name + u"\r\n";
    }
    for (const Named& place : PlaceNames::kPlaces)
        text += std::u16string(place.code) + u"\t" + place.name + u"\r\n";
    for (const Named& picture : PlaceNames::kListPictures)
        text += std::u16string(picture.code) + u"\t" + picture.name + u"\r\n";
    AddCeremonyPictures(text);
    if (!complete)
        return std::nullopt;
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
    std::optional<std::u16string> table = Table();
    if (!table)
        return 1;
    std::string bytes = Utf16LeBytes(*table);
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
