// The card check: without the art, the window host draws every figure and
// face as a card with the name the shipped names table (data
// tav/spr/names.txt) gives its picture code, and a card must never say more,
// or other, than its page. On every page of every choice path of every
// registered scene, each picture on every layer of the stage is looked up
// the way the host looks it up (DescribePlaceholder), and:
// - no card shows a picture's code: every picture has a name (a character
//   picture by its class code, a backdrop or event picture by its file
//   name), and the one the names table leaves out, the narration face, has
//   no card at all;
// and each character picture, on whatever layer it stands (figures 1 to 3,
// the face, the effect layers a scene lends it):
// - the picture has a row in tests/script/data/picture_cards.txt, whose card
//   is the one the names table gives it ("-": the code alone, no name); a
//   picture with a card of its own in the names table ("ce400002") has a
//   row of its own, the others their class's;
// - the page's name plate is one of the plates the row lists: the card was
//   chosen to fit every plate that picture is shown under, so a scene that
//   lends a picture to someone new fails here until the card has been
//   weighed against the new plate (the table is extended, or the card made
//   a kind of person that fits them all);
// - no card on the page names the person the page's plate hides (the
//   table's "hides" rows: a mask, a disguise, a name not yet given).
// The narration face is the narration plate's picture and carries no name.
// The same walk holds every face to its page's plate (the face check,
// FaceCheck below): the face beside a page is the person's under the plate,
// or stands there by a rule the check names (the princess's face window, a
// kind of person, the listener's face, ...); a crossed face fails with its
// scene, answers, page, plate and face.
//
//   TAV_CARD_TABLE_UPDATE=1   adds every picture and plate seen to the table,
//                             with the cards the names table gives now, and
//                             fails (review the diff: each new plate is a
//                             card to weigh). Each test case merges what it
//                             saw into the file as it stands, under a lock,
//                             so the shards CTest runs side by side all add
//                             theirs.
//
// With the environment variable TAV_SCENE_PAGES naming a file, every page is
// written to it as "scene<TAB>plate<TAB>backdrop<TAB>figure 1<TAB>figure
// 2<TAB>face<TAB>text" (UTF-8, each page once per scene, or per part of a
// dear scene's walk): the first case empties the file, later cases add to it
// (run them in one process, in order).
#include "cast/Cast.h"
#include "host/window/Placeholder.h"
#include "platform/Utf16.h"
#include "script/kit/SceneRegistry.h"
#include "script/scene/SceneHelpers.h"
#include "tests/script/ExpectedDigests.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace GTavTest
{
namespace
{

// The registry is dealt into this many test cases, a dear scene's walk split
// into parts of a case each (SceneWalk.h, DealWalks), so that no case walks
// long.
constexpr std::size_t kSlices = 40;
constexpr const char* kTablePath = TAV_SOURCE_DIR "/tests/script/data/picture_cards.txt";
constexpr const char* kNamesPath = TAV_SOURCE_DIR "/data/tav/spr/names.txt";
constexpr std::string_view kNarration = "(narration)";
constexpr std::string_view kNoCard = "-";
constexpr const char* kUpdateSwitch = "TAV_CARD_TABLE_UPDATE";
// Every layer of the stage: a character picture stands on the figure layers
// (1 to 3) and the face layer, and a scene may lend one to any other.
constexpr int kTopLayer = GTav::kLayerEffect13;

const GHost::PlaceholderNames& ShippedNames()
{
    static const GHost::PlaceholderNames names = []
    {
        std::ifstream in(kNamesPath, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        GHost::PlaceholderNames read;
        GHost::ParsePlaceholderNames(bytes, read);
        return read;
    }();
    return names;
}

std::u16string FromUtf8(std::string_view text)
{
    return tav::FromUtf8(text);
}

GHost::PlaceholderLabel LabelOf(const std::string& path)
{
    return GHost::DescribePlaceholder(FromUtf8(path), &ShippedNames());
}

// What the host writes on a character picture's card: the name the table
// gives its code, or "-" when it has none.
std::string CardOf(const std::string& path)
{
    GHost::PlaceholderLabel label = LabelOf(path);
    return label.code.empty() ? std::string(kNoCard) : tav::ToUtf8(label.code);
}

// A card's text that is a picture's code rather than a name: the file name
// or its first letters ("ce00", "wlk03", "ha190000"), or letters and digits
// of that shape.
bool LooksLikeACode(const GHost::PlaceholderLabel& label)
{
    const std::u16string& text = label.code;
    if (text.empty())
        return false;
    if (label.name.starts_with(text))
        return true;
    std::size_t letters = 0;
    while (letters < text.size() && text[letters] >= u'a' && text[letters] <= u'z')
        ++letters;
    return letters > 0 && letters < text.size()
        && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(letters), text.end(),
            [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u'_'; });
}

// What is wrong with the card the host draws for a picture, or empty: a
// code as its text, or no name where the picture is shown with a card.
std::string CardFault(const std::string& path)
{
    GHost::PlaceholderLabel label = LabelOf(path);
    if (LooksLikeACode(label))
        return path + " shows its code 「" + tav::ToUtf8(label.code) + "」 as its card";
    const bool unnamed = label.code.empty() && label.kind != GHost::PlaceholderKind::Blank
        && label.kind != GHost::PlaceholderKind::Panel;
    if (unnamed)
        return path + " has no name: its card is empty";
    return {};
}

// The four-character class code of a character picture path, or empty.
std::string PictureCode(const std::string& path)
{
    constexpr std::string_view kFolder = "tav/spr/cha/";
    if (!StartsWith(path, kFolder) || path.size() < kFolder.size() + 4)
        return {};
    std::string code = path.substr(kFolder.size(), 4);
    for (char& c : code)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return code;
}

// The card table's row for a character picture: the picture's own file
// name where the names table gives it a card of its own ("ce400002", as the
// host looks it up first), else its class code.
std::string CardRowCode(const std::string& path)
{
    const std::string code = PictureCode(path);
    constexpr std::size_t kFolder = std::string_view("tav/spr/cha/").size();
    constexpr std::size_t kPicture = 8;
    if (code.empty() || path.size() < kFolder + kPicture)
        return code;
    std::string picture = path.substr(kFolder, kPicture);
    for (char& c : picture)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ShippedNames().count(FromUtf8(picture)) ? picture : code;
}

struct CardRow
{
    std::string card;
    std::set<std::string> plates;
};

struct CardTable
{
    std::map<std::string, CardRow> pictures; // by class code
    std::map<std::string, std::string> hides; // plate -> the person's name it hides
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// Lines: "CODE<TAB>CARD<TAB>PLATE|PLATE|...", "hides<TAB>PLATE<TAB>NAME";
// '#' starts a comment line.
CardTable ReadTable()
{
    CardTable table;
    std::ifstream in(kTablePath, std::ios::binary);
    for (std::string line; std::getline(in, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> columns = Split(line, '\t');
        if (columns.size() != 3)
        {
            ADD_FAILURE() << "picture_cards.txt: a line without three columns: " << line;
            continue;
        }
        if (columns[0] == "hides")
            table.hides[columns[1]] = columns[2];
        else
        {
            CardRow& row = table.pictures[columns[0]];
            row.card = columns[1];
            for (const std::string& plate : Split(columns[2], '|'))
                row.plates.insert(plate);
        }
    }
    return table;
}

const CardTable& Table()
{
    static const CardTable table = ReadTable();
    return table;
}

// The table with the rows of `table`'s pictures added, as text.
std::string TableText(const CardTable& table)
{
    std::string text = "# The cards the window host may show for each figure and face picture, and the name plates\n"
                       "# each card was weighed against (tests/script/SceneCardTest.cpp). Columns: class code, card\n"
                       "# (\"-\": no name, the code alone), the plates separated by '|'. \"hides\" rows: a plate, the\n"
                       "# person's name no card may show beside it.\n";
    for (const auto& [code, row] : table.pictures)
    {
        text += code + '\t' + row.card + '\t';
        bool first = true;
        for (const std::string& plate : row.plates)
        {
            text += (first ? "" : "|") + plate;
            first = false;
        }
        text += '\n';
    }
    for (const auto& [plate, name] : table.hides)
        text += "hides\t" + plate + '\t' + name + '\n';
    return text;
}

// Adds the pictures and plates one test case saw to the table on disk.
// Shards of the walk run side by side, each adding its own: the file is
// locked, read, merged and written back in place while the lock is held, so
// that no shard writes over what another added.
bool MergeIntoTable(const CardTable& seen)
{
    const int file = ::open(kTablePath, O_RDWR | O_CLOEXEC);
    if (file < 0)
        return false;
    bool written = false;
    if (::flock(file, LOCK_EX) == 0)
    {
        CardTable table = ReadTable();
        for (const auto& [code, row] : seen.pictures)
        {
            CardRow& merged = table.pictures[code];
            merged.card = row.card;
            merged.plates.insert(row.plates.begin(), row.plates.end());
        }
        const std::string text = TableText(table);
        written = ::ftruncate(file, 0) == 0
            && ::pwrite(file, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
        ::flock(file, LOCK_UN);
    }
    ::close(file);
    return written;
}

bool IsNarrationPlate(const std::string& plate)
{
    std::u16string text = FromUtf8(plate);
    for (char16_t c : text)
        if (c != u'\u3000' && c != u' ')
            return plate == "null";
    return true;
}

// One page as the player sees it.
struct Page
{
    std::string plate;
    std::string layers[kTopLayer + 1];
    std::string text;
};

// The pages of a run: the stage at every wait while the message field
// holds a text.
std::vector<Page> PagesOf(const SceneRun& run)
{
    std::vector<Page> pages;
    Page stage;
    bool text = false;
    for (const std::string& call : run.calls)
    {
        if (call == "ClearScreen()")
        {
            stage = Page {};
            text = false;
        }
        else if (StartsWith(call, "SetSprite("))
        {
            std::string args = CallArgument(call, "SetSprite(");
            std::size_t comma = args.find(',');
            int layer = std::atoi(args.substr(0, comma).c_str());
            if (layer >= 0 && layer <= kTopLayer && comma != std::string::npos)
                stage.layers[layer] = args.substr(comma + 1) == "null" ? std::string() : args.substr(comma + 1);
        }
        else if (StartsWith(call, "SetText(0,"))
            stage.plate = CallArgument(call, "SetText(0,");
        else if (StartsWith(call, "SetText(1,"))
        {
            stage.text = CallArgument(call, "SetText(1,");
            text = stage.text != "null" && !stage.text.empty();
        }
        else if (StartsWith(call, "SetTextLines(1,"))
        {
            stage.text = CallArgument(call, "SetTextLines(1,");
            text = true;
        }
        else if (text && IsWaitCall(call))
        {
            Page page = stage;
            if (IsNarrationPlate(page.plate))
                page.plate = kNarration;
            pages.push_back(page);
        }
    }
    return pages;
}

// The face check: the face beside a page (the face layer) is the person's
// whose plate the page has: a picture of a cast row under that plate, or of
// the same person under another plate (the rows of one unit, a mask and the
// person it hides), in any form. A face no such row wears stands there only
// by one of the rules below, which the check names; any other is a crossed
// face, reported with scene, answers, page, plate and face.
struct FaceRule
{
    const char* name;
    const char* why;
};
// clang-format off
constexpr FaceRule kOwnFace { "own", "the face of the person under the plate" };
constexpr FaceRule kPrincessWindow {
    "the princess's face window",
    "the text window keeps the princess's face while the person she listens to speaks (the window opened with "
    "her face, a choice's prompt): she is on every page of her story, so her face is the listener's" };
constexpr FaceRule kNarrationPage {
    "narration",
    "no one speaks a narration page: the face beside it is the person or thing the narration tells of" };
constexpr FaceRule kBlankFace {
    "the narration face",
    "the narration's own picture carries no card and names no one: beside a plate it shows nobody's face" };
constexpr FaceRule kThingInTheSlot {
    "a thing in the face slot",
    "goods, props and a letter or leaflet read aloud shown in the face slot are no one's face" };
constexpr FaceRule kUnnamedVoice {
    "a voice not yet named",
    "？？, ？？？, 声 and 女の声 hide who speaks: the face is the one behind the voice, whom the plate does not name" };
constexpr FaceRule kKindOfPerson {
    "a kind of person",
    "a plate of people without a unit (a guard, a townsman, a knight of the court) may wear a face the cast table "
    "gives to someone of their sex and age: the face is a kind of person, and the card check holds its card to "
    "the plate" };
constexpr FaceRule kListenersFace {
    "the listener's face",
    "the face of the one spoken to, who speaks on the page next to it (the last other speaker before it, or the "
    "next after it) with that same face beside both pages; never two faces swapped, each speaker under the "
    "other's face, which is a crossing" };
constexpr FaceRule kCrossed { "crossed", "the face of someone else" };

// Faces a plate wears by a choice of the scenes the rules above do not
// cover, each with why: the plate, the picture's class code, the rule.
struct StandIn
{
    const char* plate;
    const char* code;
    FaceRule rule;
};
constexpr StandIn kStandIns[] = {
    { "老貴族", "cd07",
        { "the medium's face",
            "in the ghost lord's truth (Scr22xxGhostLordTruthWith35) the old noble of that night speaks through "
            "knight 35, the medium who calls the ghosts up: the face beside his lines is the medium's" } },
    { "リュシエンヌ", "cc01",
        { "knight 22's nightmare",
            "in Scr4120Nightmare knight 22 dreams that he leads the princess away without a word: she speaks to "
            "him, the silent dreamer, and the face is his" } },
    { "セドリック", "ce41",
        { "knight 38 young",
            "in his memory of the night the black noble burned his house, forty years ago "
            "(Scr7051MysticApostleMemory and the scenes that play it), knight 38 wears a young man's face" } },
};
// clang-format on

class FaceCheck
{
public:
    FaceCheck()
    {
        for (const GTav::CastMember* row : GTav::Cast::AllCast())
            AddPerson(*row);
        for (const GTav::CastMember* row : GTav::Cast::kCourtOtherWearers)
            AddPerson(*row);
        for (const GTav::Cast::CastMask& mask : GTav::Cast::kMasks)
        {
            AddCodes(*mask.mask, *mask.hides);
            AddCodes(*mask.hides, *mask.mask);
        }
        for (const GTav::CastMember* row :
            { &GTav::Cast::kRoseNotice, &GTav::Cast::kGoodsNotice, &GTav::Cast::kLetter, &GTav::Cast::kLeaflet,
                &GTav::Props::kDumbbells, &GTav::Props::kMushroom, &GTav::Props::kEgg, &GTav::Props::kMedicine,
                &GTav::Props::kFlute, &GTav::Props::kReneSword, &GTav::Props::kMargueriteSword,
                &GTav::Props::kFernandSword, &GTav::Props::kPierreSword, &GTav::Props::kBishopSword })
            _things.insert(Code(*row));
        for (const GTav::CastMember* row :
            { &GTav::Cast::kUnknownVoice, &GTav::Cast::kUnseenVoice, &GTav::Cast::kVoice, &GTav::Cast::kWomansVoice })
            _voices.insert(tav::ToUtf8(row->plate));
        _princess = Code(GTav::Cast::kPrincess);
        for (const GTav::CastMember* row : GTav::Cast::AllCast())
            if (row->unit == GTav::kPrincessUnit && row->plate)
                _princessPlates.insert(tav::ToUtf8(row->plate));
        _blank = Code(GTav::Cast::kNarration);
    }

    // The rule by which the face of page `at` stands beside its plate.
    const FaceRule& Rule(const std::vector<Page>& pages, std::size_t at, const std::string& code) const
    {
        const std::string& plate = pages[at].plate;
        if (Wears(plate, code))
            return kOwnFace;
        if (code == _princess)
            return kPrincessWindow;
        if (plate == kNarration)
            return kNarrationPage;
        if (code == _blank)
            return kBlankFace;
        if (_things.count(code))
            return _voices.count(plate) ? kUnnamedVoice : kThingInTheSlot;
        if (_voices.count(plate))
            return kUnnamedVoice;
        if (IsKindOfPerson(plate, code))
            return kKindOfPerson;
        if (IsListener(pages, at, code))
            return kListenersFace;
        for (const StandIn& standIn : kStandIns)
            if (plate == standIn.plate && code == standIn.code)
                return standIn.rule;
        return kCrossed;
    }

    // The plates whose people wear the picture.
    std::string Wearers(const std::string& code) const
    {
        std::string plates;
        for (const auto& [plate, codes] : _codes)
            if (codes.count(code))
                plates += (plates.empty() ? "" : "|") + plate;
        return plates.empty() ? "no one of the cast" : plates;
    }

private:
    struct Looks
    {
        int unit;
        GTav::Sex sex;
        GTav::AgeBand age;
    };

    static std::string Code(const GTav::CastMember& row)
    {
        std::string code = row.figureCode ? tav::ToUtf8(row.figureCode) : std::string();
        for (char& c : code)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return code;
    }

    bool Wears(const std::string& plate, const std::string& code) const
    {
        auto own = _codes.find(plate);
        return own != _codes.end() && own->second.count(code);
    }

    // A plate of people without a unit, and someone of their sex and age
    // who wears the face.
    bool IsKindOfPerson(const std::string& plate, const std::string& code) const
    {
        auto people = _people.find(plate);
        auto wearers = _wearers.find(code);
        if (people == _people.end() || wearers == _wearers.end())
            return false;
        for (const Looks& person : people->second)
            if (person.unit > 0)
                return false;
        for (const Looks& person : people->second)
            for (const Looks& wearer : wearers->second)
                if ((person.sex == wearer.sex || person.sex == GTav::Sex::Unknown || wearer.sex == GTav::Sex::Unknown)
                    && person.age == wearer.age)
                    return true;
        return false;
    }

    // Whether the face may stand beside the plate as its own or as a kind
    // of person.
    bool Shows(const std::string& plate, const std::string& code) const
    {
        return Wears(plate, code) || IsKindOfPerson(plate, code);
    }

    // The one spoken to shows the face: the speaker next to the page (the
    // last other speaker before it, or the first after it) wears it, the
    // same picture stands beside every page between them, and no page of
    // theirs shows this plate's face (two faces swapped are a crossing).
    // Someone who speaks elsewhere in the scene is no listener of a page
    // they do not answer or are not answered by.
    bool IsListener(const std::vector<Page>& pages, std::size_t at, const std::string& code) const
    {
        return IsListenerAt(pages, at, code, Neighbour(pages, at, -1))
            || IsListenerAt(pages, at, code, Neighbour(pages, at, +1));
    }

    // The nearest page in `step`'s direction under another plate than page
    // `at`'s and not the princess's (her echo of a choice comes between a
    // line and its answer), or `at` itself when there is none.
    std::size_t Neighbour(const std::vector<Page>& pages, std::size_t at, int step) const
    {
        for (std::size_t i = at; step < 0 ? i > 0 : i + 1 < pages.size();)
        {
            i = step < 0 ? i - 1 : i + 1;
            if (pages[i].plate != pages[at].plate && !_princessPlates.count(pages[i].plate))
                return i;
        }
        return at;
    }

    bool IsListenerAt(const std::vector<Page>& pages, std::size_t at, const std::string& code, std::size_t other) const
    {
        const std::string& plate = pages[at].plate;
        const std::string& listener = pages[other].plate;
        if (other == at || listener == kNarration || !Shows(listener, code))
            return false;
        const std::string& face = pages[at].layers[GTav::kLayerFace];
        for (std::size_t i = std::min(at, other); i <= std::max(at, other); ++i)
            if (pages[i].layers[GTav::kLayerFace] != face)
                return false;
        return std::none_of(pages.begin(), pages.end(),
            [&](const Page& page)
            {
                const std::string theirs = PictureCode(page.layers[GTav::kLayerFace]);
                return page.plate == listener && !theirs.empty() && theirs != _princess && theirs != code
                    && Shows(plate, theirs);
            });
    }

    // The row's plate takes the codes of every row of the same person.
    void AddPerson(const GTav::CastMember& row)
    {
        AddCodes(row, row);
        if (row.unit > 0)
            for (const GTav::CastMember* other : GTav::Cast::AllCast())
                if (other->unit == row.unit)
                    AddCodes(row, *other);
        if (row.plate)
            _people[tav::ToUtf8(row.plate)].push_back({ row.unit, row.sex, row.age });
        if (row.figureCode)
            _wearers[Code(row)].push_back({ row.unit, row.sex, row.age });
    }

    void AddCodes(const GTav::CastMember& plateRow, const GTav::CastMember& wearer)
    {
        if (plateRow.plate && wearer.figureCode)
            _codes[tav::ToUtf8(plateRow.plate)].insert(Code(wearer));
    }

    std::map<std::string, std::set<std::string>> _codes; // plate -> the picture codes of its person
    std::map<std::string, std::vector<Looks>> _people; // plate -> the people under it
    std::map<std::string, std::vector<Looks>> _wearers; // picture code -> the people who wear it
    std::set<std::string> _things;
    std::set<std::string> _voices;
    std::string _princess;
    std::set<std::string> _princessPlates; // the princess's own plate and her guises'
    std::string _blank;
};

const FaceCheck& Faces()
{
    static const FaceCheck check;
    return check;
}

class CardReport
{
public:
    explicit CardReport(CardTable* update)
        : _update(update)
    {
    }

    void Check(const GTav::SceneDef& scene, const WalkPart& part, std::ofstream* dump)
    {
        std::set<std::string> seen;
        for (const SceneRun& run : WalkPartPaths(scene, part).runs)
        {
            const std::vector<Page> pages = PagesOf(run);
            for (std::size_t at = 0; at < pages.size(); ++at)
            {
                const Page& page = pages[at];
                CheckFace(
                    pages, at, SceneTitle(scene) + " " + AnswersText(run.answers) + " page " + std::to_string(at + 1));
                std::string key = page.plate + '\t' + (dump ? page.text : std::string());
                for (const std::string& layer : page.layers)
                    key += '\t' + layer;
                if (!seen.insert(key).second)
                    continue;
                ++_pages;
                if (dump)
                    *dump << SceneTitle(scene) << '\t' << page.plate << '\t' << page.layers[GTav::kLayerBackdrop]
                          << '\t' << page.layers[GTav::kLayerFigure1] << '\t' << page.layers[GTav::kLayerFigure2]
                          << '\t' << page.layers[GTav::kLayerFace] << '\t' << page.text << '\n';
                CheckPage(page, SceneTitle(scene) + " " + AnswersText(run.answers));
            }
        }
    }

    std::string Text() const { return Lines(_faults); }
    bool Clean() const { return _faults.empty(); }
    // The crossed faces, one line each: plate, face and who wears it, with
    // the number of pages and the first of them.
    std::string FaceText() const { return Lines(_crossedFaces); }
    bool FacesClean() const { return _crossedFaces.empty(); }
    std::size_t Pages() const { return _pages; }

private:
    struct Where
    {
        std::size_t count = 0;
        std::string first;
    };

    static void Note(std::map<std::string, Where>& faults, const std::string& fault, const std::string& where)
    {
        Where& at = faults[fault];
        if (at.count++ == 0)
            at.first = where;
    }

    // A fault a line, with the number of its pages and the first of them.
    static std::string Lines(const std::map<std::string, Where>& faults)
    {
        std::string text;
        for (const auto& [fault, where] : faults)
            text += fault + " (" + std::to_string(where.count) + " pages, e.g. " + where.first + ")\n";
        return text;
    }

    void Note(const std::string& fault, const std::string& where) { Note(_faults, fault, where); }

    void CheckFace(const std::vector<Page>& pages, std::size_t at, const std::string& where)
    {
        const Page& page = pages[at];
        const std::string& face = page.layers[GTav::kLayerFace];
        const std::string code = PictureCode(face);
        if (code.empty() || &Faces().Rule(pages, at, code) != &kCrossed)
            return;
        Note(_crossedFaces,
            "the plate " + page.plate + " shows the face " + face + " (card 「" + CardOf(face) + "」), worn by "
                + Faces().Wearers(code),
            where);
    }

    void CheckPage(const Page& page, const std::string& where)
    {
        for (int layer = 0; layer <= kTopLayer; ++layer)
        {
            const std::string& path = page.layers[layer];
            if (path.empty())
                continue;
            if (std::string fault = CardFault(path); !fault.empty())
                Note(fault, where);
            std::string code = CardRowCode(path);
            if (code.empty())
                continue;
            std::string card = CardOf(path);
            if (_update)
            {
                CardRow& row = _update->pictures[code];
                row.card = card;
                row.plates.insert(page.plate);
            }
            auto hidden = Table().hides.find(page.plate);
            if (hidden != Table().hides.end() && hidden->second == card)
                Note(code + " shows 「" + card + "」 beside " + page.plate + ", who hides that name", where);
            auto row = Table().pictures.find(code);
            if (row == Table().pictures.end())
            {
                Note(code + " (card 「" + card + "」) has no row in picture_cards.txt", where);
                continue;
            }
            if (row->second.card != card)
                Note(code + ": the names table gives 「" + card + "」, picture_cards.txt 「" + row->second.card + "」",
                    where);
            else if (!row->second.plates.count(page.plate))
                Note(code + " (card 「" + card + "」) is shown beside " + page.plate
                        + ", a plate its card was not weighed against",
                    where);
        }
    }

    CardTable* _update;
    std::map<std::string, Where> _faults;
    std::map<std::string, Where> _crossedFaces;
    std::size_t _pages = 0;
};

class SceneCards : public ::testing::TestWithParam<WalkDeal>
{
};

TEST_P(SceneCards, EveryCardFitsItsPage)
{
    std::unique_ptr<std::ofstream> dump;
    if (const char* path = std::getenv("TAV_SCENE_PAGES"))
        dump = std::make_unique<std::ofstream>(path,
            GetParam().name == DealWalks(kSlices).front().name ? std::ios::binary | std::ios::trunc
                                                               : std::ios::binary | std::ios::app);
    const bool update = SwitchOn(kUpdateSwitch);
    CardTable seen;
    std::span<const GTav::SceneDef* const> scenes = GTav::AllScenes();
    CardReport report(update ? &seen : nullptr);
    for (const auto& [i, part] : GetParam().parts)
        report.Check(*scenes[i], part, dump.get());
    if (update)
    {
        ASSERT_TRUE(MergeIntoTable(seen)) << "cannot rewrite " << kTablePath;
        FAIL() << "picture_cards.txt rewritten with the pictures and plates of " << GetParam().name
               << ": review the diff";
    }
    EXPECT_GT(report.Pages(), 0u);
    EXPECT_TRUE(report.Clean()) << report.Pages() << " pages checked\n" << report.Text();
    EXPECT_TRUE(report.FacesClean()) << "faces under another person's plate, no rule allowing them:\n"
                                     << report.FaceText();
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneCards, ::testing::ValuesIn(DealWalks(kSlices)),
    [](const ::testing::TestParamInfo<WalkDeal>& info) { return info.param.name; });

// The narration face is the narration plate's own picture: its card names
// nobody, whoever else wears the picture.
TEST(SceneCardTable, TheNarrationFaceCarriesNoName)
{
    EXPECT_EQ(CardOf(tav::ToUtf8(GTav::KitRaw::kNarrationFace)), kNoCard);
    auto row = Table().pictures.find(PictureCode(tav::ToUtf8(GTav::KitRaw::kNarrationFace)));
    ASSERT_NE(row, Table().pictures.end());
    EXPECT_EQ(row->second.card, kNoCard);
}

// The list pictures the script names in its sources ("tav/spr/fun/wlk/wlk03.spr"
// for a room of the castle stroll), each under its folder and file name.
std::set<std::string> ListPicturesInSources()
{
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TAV_SOURCE_DIR "/script"))
    {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        std::ifstream in(entry.path());
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::string_view folder : { "tav/spr/fun/wlk/", "tav/spr/sel/", "tav/spr/goo/" })
            for (std::size_t at = source.find(folder); at != std::string::npos; at = source.find(folder, at + 1))
            {
                std::size_t end = at + folder.size();
                while (end < source.size()
                    && (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_'))
                    ++end;
                if (source.compare(end, 4, ".spr") == 0 && end > at + folder.size())
                    paths.insert(source.substr(at, end + 4 - at));
            }
    }
    return paths;
}

// A description in the data folder that names no picture: the list shows
// nothing for it.
bool ShowsNothing(const std::string& path)
{
    std::ifstream in(TAV_SOURCE_DIR "/data/" + path);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != ';')
            return false;
    return true;
}

// Every picture a list can show beside its rows has a card that names what
// it stands for: the units' pictures of the hire and choice lists, and the
// rooms of the castle stroll.
TEST(SceneCardTable, EveryListPictureHasACard)
{
    std::set<std::string> paths = ListPicturesInSources();
    ASSERT_GE(paths.size(), 17u) << "the stroll's rooms were not found in the sources";
    auto block = std::make_unique<GTav::StateBlock>();
    std::memcpy(block.get(), GTav::InitialStateImage(), sizeof(GTav::StateBlock));
    for (int unit = GTav::kPrincessUnit; unit < GTav::kUnitCount; ++unit)
    {
        if (block->units[unit].name[0] == u'\0')
            continue;
        char path[32];
        std::snprintf(path, sizeof path, "tav/spr/sel/uni%02d.spr", unit);
        paths.insert(path);
    }
    for (const std::string& path : paths)
    {
        if (ShowsNothing(path))
            continue;
        EXPECT_EQ(CardFault(path), "");
    }
}

// A plate that hides a name stands for a person of the cast sheet, and
// the name it hides is that person's plate.
TEST(SceneCardTable, EveryHiddenNameIsAPersonsPlate)
{
    ASSERT_FALSE(Table().hides.empty());
    for (const auto& [plate, name] : Table().hides)
    {
        EXPECT_NE(GTav::Cast::FindByPlate(FromUtf8(plate)), nullptr) << plate;
        EXPECT_NE(GTav::Cast::FindByPlate(FromUtf8(name)), nullptr) << plate << " hides " << name;
    }
}

// The cast table against the cards: the table's masks are the "hides" rows,
// no card a mask's page can show names the person the mask hides, and every
// cast picture has a card, which names, if a unit, a unit who wears it.
std::string CardOfCode(const char16_t* code)
{
    return CardOf("tav/spr/cha/" + tav::ToUtf8(code) + "0001.spr");
}

TEST(SceneCardTable, TheHiddenNamesAreTheCastTablesMasks)
{
    std::map<std::string, std::string> masks;
    for (const GTav::Cast::CastMask& mask : GTav::Cast::kMasks)
        masks[tav::ToUtf8(mask.mask->plate)] = tav::ToUtf8(mask.hides->plate);
    EXPECT_EQ(Table().hides, masks);
}

TEST(SceneCardTable, NoCardBesideAMaskNamesWhomItHides)
{
    for (const GTav::Cast::CastMask& mask : GTav::Cast::kMasks)
    {
        const std::string plate = tav::ToUtf8(mask.mask->plate);
        const std::string hidden = tav::ToUtf8(mask.hides->plate);
        if (mask.mask->figureCode)
        {
            EXPECT_NE(CardOfCode(mask.mask->figureCode), hidden) << plate << " wears " << hidden << "'s card";
        }
        for (const auto& [code, row] : Table().pictures)
        {
            if (row.plates.count(plate))
            {
                EXPECT_NE(row.card, hidden) << code << " beside " << plate;
            }
        }
    }
}

TEST(SceneCardTable, EveryCastPictureHasACardOfWhoWearsIt)
{
    const std::string narrationFace = tav::ToUtf8(GTav::Cast::kNarration.figureCode);
    for (const GTav::CastMember* row : GTav::Cast::AllCast())
    {
        if (!row->figureCode || tav::ToUtf8(row->figureCode) == narrationFace)
            continue;
        const std::string card = CardOfCode(row->figureCode);
        EXPECT_NE(card, kNoCard) << tav::ToUtf8(row->key) << ": no card for " << tav::ToUtf8(row->figureCode);
        // A card that is the plate of a unit (a person of the game; the
        // kinds of people, 女, 騎士, 山賊, may be shared) names someone who
        // wears this picture.
        const GTav::CastMember* named = GTav::Cast::FindByPlate(FromUtf8(card));
        if (named && named->unit > 0 && named->figureCode)
        {
            EXPECT_EQ(tav::ToUtf8(named->figureCode), tav::ToUtf8(row->figureCode))
                << tav::ToUtf8(row->figureCode) << " is carded 「" << card << "」, who wears another picture";
        }
    }
}

} // namespace
} // namespace GTavTest
