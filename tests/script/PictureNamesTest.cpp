// The names on the window host's placeholder cards (data tav/spr/names.txt,
// written by tools/placenames): every picture the scenes and their tables
// use has one but the narration face, a list picture names its unit, and no backdrop is named
// after an area, since most of them stand for places in several areas.
//
// The pictures are found in the scenario's and script's sources, where the
// scenes name them ("kBac<"ha030000">", "C<"ce410001">",
// "tav/spr/bac/ha310000.spr" in a table), so that a scene added with a new
// picture fails here until the picture has a name. The pictures the script
// composes at run time are added by their rule: the list pictures of the
// units and the sword-oath pictures.
#include "interfaces/GTavState.h"
#include "script/scene/SceneHelpers.h"
#include "script/state/InitialState.h"
#include "tests/script/RecordingDrama.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{
namespace
{

// The names table as UTF-8: code to name.
std::map<std::string, std::string> ShippedNames()
{
    std::ifstream in(TAV_SOURCE_DIR "/data/tav/spr/names.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(
            static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    std::map<std::string, std::string> names;
    std::istringstream lines(RecordingDrama::Text(text.c_str()));
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::size_t tab = line.find('\t');
        if (line.empty() || line.front() == ';' || tab == std::string::npos)
            continue;
        names[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return names;
}

struct UsedPictures
{
    std::set<std::string> backdrops; // file names under tav/spr/bac/
    std::set<std::string> characters; // class codes under tav/spr/cha/
};

bool IsIdChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsIdentifierChar(char c)
{
    return IsIdChar(c) || (c >= 'A' && c <= 'Z');
}

// The ids that follow each marker in the source (the marker not part of a
// longer identifier), when `close` follows the id.
void CollectIds(const std::string& source, std::string_view marker, std::string_view close, std::set<std::string>& ids)
{
    for (std::size_t at = source.find(marker); at != std::string::npos; at = source.find(marker, at + 1))
    {
        if (at > 0 && IsIdentifierChar(marker.front()) && IsIdentifierChar(source[at - 1]))
            continue;
        std::size_t end = at + marker.size();
        while (end < source.size() && IsIdChar(source[end]))
            ++end;
        if (end > at + marker.size() && source.compare(end, close.size(), close) == 0)
            ids.insert(source.substr(at + marker.size(), end - at - marker.size()));
    }
}

// Every picture the sources name: backdrops by file name, character
// pictures by class code (the first four characters of the file name).
UsedPictures PicturesInSources()
{
    UsedPictures used;
    std::set<std::string> characters;
    for (const char* folder : { TAV_SOURCE_DIR "/scenario", TAV_SOURCE_DIR "/script" })
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        {
            std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            std::ifstream in(entry.path());
            std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            CollectIds(source, "kBac<\"", "\">", used.backdrops);
            CollectIds(source, "B<\"", "\">", used.backdrops);
            CollectIds(source, "tav/spr/bac/", ".spr", used.backdrops);
            CollectIds(source, "kCha<\"", "\">", characters);
            CollectIds(source, "C<\"", "\">", characters);
            CollectIds(source, "tav/spr/cha/", ".spr", characters);
        }
    // The scenes take figures and faces from cast rows: every row's picture
    // code (u"ce41") is a picture the scenes show.
    for (const auto& entry : std::filesystem::directory_iterator(TAV_SOURCE_DIR "/cast"))
    {
        if (entry.path().extension() != ".h")
            continue;
        std::ifstream in(entry.path());
        std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(source[i])) != 0; };
        for (std::size_t at = source.find("u\"c"); at != std::string::npos; at = source.find("u\"c", at + 1))
            if (at + 6 < source.size() && std::islower(static_cast<unsigned char>(source[at + 3])) && digit(at + 4)
                && digit(at + 5) && source[at + 6] == '"')
                used.characters.insert(source.substr(at + 2, 4));
    }
    // A character picture's name: "c", a letter, the class number and the
    // pose, all digits ("ce410001").
    for (const std::string& file : characters)
        if (file.size() == 8 && file[0] == 'c' && file.find_first_not_of("0123456789", 2) == std::string::npos)
            used.characters.insert(file.substr(0, 4));
    // The sword-oath picture the script composes from the seven oaths:
    // "ib" + oath 6 + "2" + oaths 5 and 4 + two digits of 0 to 3.
    for (int code = 0; code < 2 * 2 * 2 * 4 * 4; ++code)
    {
        char name[9];
        std::snprintf(
            name, sizeof name, "ib%d2%d%d%d%d", code >> 6 & 1, code >> 5 & 1, code >> 4 & 1, code >> 2 & 3, code & 3);
        used.backdrops.insert(name);
    }
    return used;
}

const UsedPictures& SourcePictures()
{
    static const UsedPictures used = PicturesInSources();
    return used;
}

std::string RecordName(const char16_t* name)
{
    std::u16string text(name, GTav::kNameLength);
    text.resize(text.find(u'\0') == std::u16string::npos ? text.size() : text.find(u'\0'));
    return RecordingDrama::Text(text.c_str());
}

GTav::StateBlock NewGame()
{
    GTav::StateBlock block;
    std::memcpy(&block, GTav::InitialStateImage(), sizeof block);
    return block;
}

TEST(PictureNames, EveryPictureTheScenesUseHasAName)
{
    const std::map<std::string, std::string> names = ShippedNames();
    const UsedPictures& used = SourcePictures();
    // A sanity floor: the sources were found and read.
    EXPECT_GT(used.backdrops.size(), 300u);
    EXPECT_GT(used.characters.size(), 100u);
    for (const std::string& backdrop : used.backdrops)
        EXPECT_TRUE(names.count(backdrop)) << "backdrop " << backdrop << " has no name";
    // The narration face is the narration plate's picture and names nobody
    // (the window host draws no card for it).
    const std::string narrationFace
        = RecordingDrama::Text(GTav::KitRaw::kNarrationFace).substr(std::strlen("tav/spr/cha/"), 4);
    EXPECT_FALSE(names.count(narrationFace)) << "the narration face " << narrationFace << " has a name";
    for (const std::string& code : used.characters)
    {
        if (code == narrationFace)
            continue;
        EXPECT_TRUE(names.count(code)) << "character picture " << code << " has no name";
    }
    EXPECT_TRUE(names.count("title"));
}

TEST(PictureNames, AListPictureNamesItsUnit)
{
    const std::map<std::string, std::string> names = ShippedNames();
    const GTav::StateBlock block = NewGame();
    for (int unit = GTav::kPrincessUnit; unit < GTav::kUnitCount; ++unit)
    {
        std::string name = RecordName(block.units[unit].name);
        if (name.empty())
            continue;
        char code[8];
        std::snprintf(code, sizeof code, "uni%02d", unit);
        EXPECT_EQ(names.count(code) ? names.at(code) : "", name) << code;
    }
}

// clang-format off
// Backdrops that stand for places in several areas (the domain pictures two
// areas share, and the pictures the scenes set in many places). Columns:
// code, where it serves.
struct SharedBackdrop
{
    const char* code;
    const char* serves;
};
constexpr SharedBackdrop kSharedBackdrops[] = {
    { "ha020000", "area 1's domain; the castle gate in scenes everywhere" },
    { "ha030000", "area 10's domain; the towns of areas 4, 7, 9 and 12, the capital's streets, taverns" },
    { "ha031000", "town streets at night in many knights' scenes" },
    { "ha040000", "areas 4 and 12; the forests of the knights' journeys, the festival" },
    { "ha040100", "area 7's domain; the forest road of knight 22's fight and the black noble's homeland" },
    { "ha041000", "area 3's domain; night scenes of lords 10 and 12 and knight 36" },
    { "ha120000", "areas 2 and 6; the capital's main street at the festival" },
    { "ha130000", "areas 5 and 13; the towns of knights 31 to 33's endings, lord 6's trade city" },
    { "ha170000", "areas 9 and 11; the deep forest of knights 22 and 29" },
    { "ha180000", "area 8; knight 29's great tree" },
    { "ha100000", "every lord's home without its own picture" },
    { "ha310000", "areas without a domain picture; the infirmary" },
};
// clang-format on

TEST(PictureNames, NoBackdropIsNamedAfterAnArea)
{
    const std::map<std::string, std::string> names = ShippedNames();
    const GTav::StateBlock block = NewGame();
    std::vector<std::string> areas;
    for (const GTav::AreaRecord& area : block.areas)
    {
        std::string name = RecordName(area.name);
        if (name.empty())
            continue;
        areas.push_back(name);
        // "王都セレスト", "聖都アルバ": the city's own name counts alone too.
        for (const char* prefix : { "王都", "聖都" })
            if (name.rfind(prefix, 0) == 0)
                areas.push_back(name.substr(std::strlen(prefix)));
    }
    ASSERT_GT(areas.size(), 10u);
    for (const SharedBackdrop& shared : kSharedBackdrops)
        ASSERT_TRUE(names.count(shared.code)) << shared.code;
    for (const std::string& backdrop : SourcePictures().backdrops)
    {
        auto named = names.find(backdrop);
        if (named == names.end())
            continue;
        for (const std::string& area : areas)
            EXPECT_EQ(named->second.find(area), std::string::npos)
                << backdrop << " is named " << named->second << ", after the area " << area;
    }
}

// clang-format off
// Pictures the scenes show as rooms they call by different names: a card
// naming one of those rooms would contradict the pages of the others, so it
// names what every page shows. Columns: code, the rooms' names, where.
struct RoomsOfOnePicture
{
    const char* code;
    std::vector<std::string> rooms;
    const char* where;
};
const RoomsOfOnePicture kRoomsOfOnePicture[] = {
    { "ha290000", { "倉庫", "書庫" }, "the stroll's storehouse; knight 25's archive" },
    { "ha291000", { "倉庫", "書庫", "物置" }, "the storehouse's inner corner; knight 25's archive; knight 29's cellar" },
};
// clang-format on

TEST(PictureNames, ARoomCalledByManyNamesHasACardOfWhatItShows)
{
    const std::map<std::string, std::string> names = ShippedNames();
    for (const RoomsOfOnePicture& picture : kRoomsOfOnePicture)
    {
        SCOPED_TRACE(std::string(picture.code) + ": " + picture.where);
        ASSERT_TRUE(names.count(picture.code));
        const std::string& card = names.at(picture.code);
        // Each name is one a scene showing the picture really uses.
        std::string sources;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TAV_SOURCE_DIR "/scenario"))
        {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream in(entry.path());
            std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (source.find(std::string("kBac<\"") + picture.code + "\">") != std::string::npos)
                sources += source;
        }
        for (const std::string& room : picture.rooms)
        {
            EXPECT_NE(sources.find(room), std::string::npos) << "no scene showing it calls it " << room;
            EXPECT_EQ(card.find(room), std::string::npos) << "its card " << card << " calls it " << room;
        }
    }
}

} // namespace
} // namespace GTavTest
