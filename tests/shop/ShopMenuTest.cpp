// The shop's menus and the lists behind them that run on the engine's
// catalog screen: which tables are shown with which counts, modes and start
// entries, what the lists mark and label, the name refresh, the music room
// and the scene replay.
#include "ScreenFakes.h"
#include "core/csv/Csv.h"

#include <ostream>

namespace ShopTest
{
namespace
{

enum class Menu
{
    Buy,
    Collection,
    Memory
};

struct Shown
{
    std::u16string table;
    int count;
    int mode;
    int start;
};

struct MenuRoute
{
    const char* name;
    Menu menu;
    std::vector<int> answers;
    std::vector<Shown> shown;
    std::vector<std::u16string> music; // tracks switched to, each with a 30-frame fade
};

void PrintTo(const MenuRoute& route, std::ostream* out)
{
    *out << route.name;
}

const std::u16string kBuy = u"tav\\ctl\\buy.ctl";
const std::u16string kCol = u"tav\\ctl\\col.ctl";
const std::u16string kMem = u"tav\\ctl\\mem.ctl";
const std::u16string kUni = u"tav\\ctl\\uni.ctl";

// clang-format off
const MenuRoute kRoutes[] = {
    { "PresentsThenBackOnTheSameEntry", Menu::Collection, { 3, -1, -1 },
      { { kCol, 5, 3, 0 }, { u"tav\\ctl\\pre.ctl", 100, 1, 0 }, { kCol, 5, 3, 3 } }, {} },
    { "HintsShownAgainUntilBackedOut", Menu::Collection, { 0, 5, -1, -1 },
      { { kCol, 5, 3, 0 }, { u"tav\\ctl\\hin.ctl", 100, 1, 0 }, { u"tav\\ctl\\hin.ctl", 100, 1, 0 }, { kCol, 5, 3, 0 } },
      {} },
    { "InformationListOfTheChosenCharacter", Menu::Collection, { 4, 2, -1, -1, -1 },
      { { kCol, 5, 3, 0 }, { kUni, 60, 3, 0 }, { u"tav\\ctl\\pri03.ctl", 20, 1, 0 }, { kUni, 60, 3, 2 },
        { kCol, 5, 3, 4 } }, {} },
    { "EntryOutsideTheTableEndsTheMenu", Menu::Collection, { 7 }, { { kCol, 5, 3, 0 } }, {} },
    { "TopicPurchaseBacksOutToTheShopMenu", Menu::Buy, { 3, -1, -1 },
      { { kBuy, 4, 3, 0 }, { kUni, 60, 3, 0 }, { kBuy, 4, 3, 3 } }, {} },
    { "MusicRoomPlaysTheChosenTracks", Menu::Memory, { 6, 0, 4, -1, -1 },
      { { kMem, 7, 3, 0 }, { u"tav/ctl/mus.ctl", 30, 3, 0 }, { u"tav/ctl/mus.ctl", 30, 3, 0 },
        { u"tav/ctl/mus.ctl", 30, 3, 4 }, { kMem, 7, 3, 6 } },
      { u"tav\\mus\\mus01.mlf", u"tav\\mus\\mus05.mlf" } },
    { "SceneReplayOfTheChosenCharacter", Menu::Memory, { 5, 1, 0, -1, -1, -1 },
      { { kMem, 7, 3, 0 }, { u"tav/ctl/uni.ctl", 60, 3, 0 }, { u"", 20, 3, 0 }, { u"", 20, 3, 0 },
        { u"tav/ctl/uni.ctl", 60, 3, 1 }, { kMem, 7, 3, 5 } },
      { u"tav\\mus\\mus01.mlf" } },
    { "MemoryMenuOpensTheCollectionEntries", Menu::Memory, { 3, -1, -1 },
      { { kMem, 7, 3, 0 }, { u"tav\\ctl\\pre.ctl", 100, 1, 0 }, { kMem, 7, 3, 3 } }, {} },
};
// clang-format on

class MenuRouteTest : public ScreenFixture, public ::testing::WithParamInterface<MenuRoute>
{
};

TEST_P(MenuRouteTest, ShowsTheTablesInOrder)
{
    const MenuRoute& route = GetParam();
    script.scenes[2] = { { u"はじめての謁見" }, {}, { u"雨の回廊" } };
    script.scenes[2].resize(20);
    drama.answers.assign(route.answers.begin(), route.answers.end());
    int answer = 0;
    switch (route.menu)
    {
    case Menu::Buy:
        answer = fun->BuyMenu(&script);
        break;
    case Menu::Collection:
        answer = fun->CollectionMenu(&script);
        break;
    case Menu::Memory:
        answer = fun->MemoryMenu(&script);
        break;
    }
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(drama.calls.size(), route.shown.size());
    for (std::size_t i = 0; i < route.shown.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(tav::ToUtf8(drama.calls[i].table), tav::ToUtf8(route.shown[i].table));
        EXPECT_EQ(drama.calls[i].count, route.shown[i].count);
        EXPECT_EQ(drama.calls[i].mode, route.shown[i].mode);
        EXPECT_EQ(drama.calls[i].start, route.shown[i].start);
    }
    ASSERT_EQ(drama.music.size(), route.music.size());
    for (std::size_t i = 0; i < route.music.size(); ++i)
    {
        EXPECT_EQ(drama.music[i].first, 30);
        EXPECT_EQ(tav::ToUtf8(drama.music[i].second), tav::ToUtf8(route.music[i]));
    }
    EXPECT_EQ(drama.updates, static_cast<int>(route.music.size())); // each switch takes effect at once
    EXPECT_EQ(script.liveSets, 0);
}

INSTANTIATE_TEST_SUITE_P(Shop, MenuRouteTest, ::testing::ValuesIn(kRoutes),
    [](const ::testing::TestParamInfo<MenuRoute>& info) { return std::string(info.param.name); });

// The shipped character list's names by entry.
std::vector<std::u16string> ShippedCharacterNames()
{
    std::vector<std::u16string> names(60);
    CCsv table;
    EXPECT_EQ(table.Load(TAV_SOURCE_DIR u"/data/tav/ctl/uni.ctl"), 1);
    const std::size_t data = CCsv::FindMark(table, CCsv::FindMark(table, 0) + 1);
    for (std::size_t row = data + 1; row < table.GetRowCount(); ++row)
    {
        const char16_t* index = table.GetText(row, 0);
        const char16_t* label = table.GetText(row, 1);
        const int entry = index ? std::stoi(tav::ToUtf8(index)) : -1;
        if (entry >= 0 && entry < 60 && label)
            names[static_cast<std::size_t>(entry)] = label;
    }
    return names;
}

// The character list as each of the shop's lists shows it, the shipped names
// under the list's own (a list that gives no name for an entry keeps the
// table's): where it opens information groups, entry 0 opens the rules of
// the trial and says so; where it picks whose scenes to replay, entry 0 is
// the princess. Every other entry keeps the table's name.
struct CharacterListCase
{
    const char* name;
    Menu menu;
    std::vector<int> answers; // the menu's entry, then back out
    const char* entryZero;
};

void PrintTo(const CharacterListCase& c, std::ostream* out)
{
    *out << c.name;
}

class CharacterList : public ScreenFixture, public ::testing::WithParamInterface<CharacterListCase>
{
};

TEST_P(CharacterList, EntryZeroNamesWhatTheListOpens)
{
    const CharacterListCase& c = GetParam();
    const std::vector<std::u16string> shipped = ShippedCharacterNames();
    drama.answers.assign(c.answers.begin(), c.answers.end());
    switch (c.menu)
    {
    case Menu::Buy:
        fun->BuyMenu(&script);
        break;
    case Menu::Collection:
        fun->CollectionMenu(&script);
        break;
    case Menu::Memory:
        fun->MemoryMenu(&script);
        break;
    }
    ASSERT_GE(drama.calls.size(), 2u);
    const CatalogCall& list = drama.calls[1];
    EXPECT_NE(tav::ToUtf8(list.table).find("uni.ctl"), std::string::npos);
    for (std::size_t entry = 0; entry < shipped.size(); ++entry)
    {
        const bool own = entry < list.labels.size() && !list.labels[entry].empty();
        const std::string shown = tav::ToUtf8(own ? list.labels[entry] : shipped[entry]);
        EXPECT_EQ(shown, entry == 0 ? std::string(c.entryZero) : tav::ToUtf8(shipped[entry])) << "entry " << entry;
    }
}

// clang-format off
const CharacterListCase kCharacterLists[] = {
    { "InformationLists", Menu::Collection, { 4, -1, -1 }, "試練のきまり" },
    { "InformationPurchase", Menu::Buy, { 3, -1, -1 }, "試練のきまり" },
    { "SceneReplay", Menu::Memory, { 5, -1, -1 }, "リュシエンヌ" },
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shop, CharacterList, ::testing::ValuesIn(kCharacterLists),
    [](const ::testing::TestParamInfo<CharacterListCase>& info) { return std::string(info.param.name); });

// Every menu first names the items from both views of every goods set; the
// memory menu also turns the acquired table into the flags. With the game
// already over it then shows nothing.
TEST_F(ScreenFixture, NameRefreshTakesBothViewsAndSkipsWhatItCannotUse)
{
    script.goods[{ 60, 0 }] = { { 1205, u"銀の櫛", 30 }, { 1207, u"", 0 }, { 5000, u"迷子の品", 10 } };
    script.goods[{ 60, 1 }] = { { 1205, u"", 30 }, { 1206, u"絹の手袋", 40 } };
    script.goods[{ 3, 1 }] = { { 61, u"若き日の武勲", 10 } };
    fun->SetAcquired(1206, 3);
    fun->GetItemFlag(1206); // still 0: only the acquired entry is set
    data.ended = true;

    EXPECT_EQ(fun->MemoryMenu(&script), 1);

    EXPECT_TRUE(drama.calls.empty());
    EXPECT_EQ(script.asked.size(), 180u); // groups 0 to 89, owned view then catalogue view
    EXPECT_EQ(script.asked.front(), std::make_pair(0, 0));
    EXPECT_EQ(script.asked[1], std::make_pair(0, 1));
    EXPECT_EQ(script.liveSets, 0);
    const auto& items = fun->Items();
    EXPECT_EQ(tav::ToUtf8(items[1205].Name), "銀の櫛"); // owned, no longer offered
    EXPECT_EQ(tav::ToUtf8(items[1206].Name), "絹の手袋");
    EXPECT_EQ(tav::ToUtf8(items[61].Name), "若き日の武勲");
    EXPECT_TRUE(items[1207].Name.empty());
    EXPECT_EQ(fun->GetItemFlag(1206), 3);
    EXPECT_EQ(fun->GetItemFlag(1205), 0);

    // The game's menus leave the flags alone.
    fun->SetItemFlag(1205, 1);
    fun->SetItemFlag(1205, 0);
    EXPECT_EQ(fun->CollectionMenu(&script), 1);
    EXPECT_EQ(fun->GetItemFlag(1205), 0);
}

TEST_F(ScreenFixture, PresentAndInformationListsMarkWhatIsKnown)
{
    fun->Items()[1203].Name = u"香水";
    fun->SetItemFlag(1203, 1);
    fun->Items()[41].Name = u"好きな花";
    fun->SetItemFlag(41, 1);
    script.infoCounts[2] = 5;
    drama.answers = { 3, -1, 4, 1, -1, -1, -1 };

    fun->CollectionMenu(&script);

    ASSERT_EQ(drama.calls.size(), 7u);
    const CatalogCall& presents = drama.calls[1];
    ASSERT_EQ(presents.marks.size(), 100u);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(presents.marks[i], i == 3 ? 1 : 0) << i;
        EXPECT_EQ(tav::ToUtf8(presents.labels[i]), i == 3 ? "香水" : "？？？？？？？？？？") << i;
    }
    const CatalogCall& topics = drama.calls[4];
    EXPECT_EQ(tav::ToUtf8(topics.table), "tav\\ctl\\pri02.ctl");
    ASSERT_EQ(topics.marks.size(), 20u);
    for (int i = 0; i < 20; ++i)
    {
        const char* label = i == 1 ? "好きな花" : i < 5 ? "？？？？？？？？？？" : "";
        EXPECT_EQ(topics.marks[i], i == 1 ? 1 : 0) << i;
        EXPECT_EQ(tav::ToUtf8(topics.labels[i]), label) << i;
    }
    EXPECT_EQ(drama.calls[5].start, 1); // the character list reopens on the character just viewed
}

TEST_F(ScreenFixture, SceneReplayShowsTwentyScenesAndRestoresTheMusicAfterEach)
{
    std::vector<SceneRow> rows(25, SceneRow { u"場面" });
    rows[0].title = u"星降る夜";
    rows[1].title.clear(); // locked
    script.scenes[3] = rows;
    drama.answers = { 2, 0, 3, -1, -1 };

    EXPECT_EQ(fun->SceneReplay(&script), 1);

    ASSERT_EQ(drama.calls.size(), 5u);
    const CatalogCall& list = drama.calls[1];
    EXPECT_TRUE(list.table.empty());
    EXPECT_EQ(list.count, 20);
    ASSERT_EQ(list.marks.size(), 20u);
    EXPECT_EQ(list.marks[0], 1);
    EXPECT_EQ(tav::ToUtf8(list.labels[0]), "星降る夜");
    EXPECT_EQ(list.marks[1], 0);
    EXPECT_TRUE(list.labels[1].empty());
    EXPECT_EQ(drama.calls[2].start, 0);
    EXPECT_EQ(drama.calls[3].start, 3); // reopens on the last played scene
    EXPECT_EQ(drama.calls[4].start, 2);
    EXPECT_EQ(script.runs, (std::vector<std::pair<int, int>> { { 3, 0 }, { 3, 3 } }));
    ASSERT_EQ(drama.music.size(), 2u);
    for (const auto& [fade, path] : drama.music)
    {
        EXPECT_EQ(fade, 30);
        EXPECT_EQ(tav::ToUtf8(path), "tav\\mus\\mus01.mlf");
    }
    EXPECT_EQ(script.liveSets, 0);
}

// When the game ends while a list is shown, the list returns at its next
// check without showing itself again.
TEST_F(ScreenFixture, ListsEndWhenTheGameEnds)
{
    const std::function<int()> lists[] = {
        [this] { return fun->PresentList(); },
        [this] { return fun->HintList(); },
        [this] { return fun->MusicRoom(); },
        [this] { return fun->InfoLists(&script); },
        [this] { return fun->SceneReplay(&script); },
        [this] { return fun->InfoTopicPurchase(&script); },
    };
    for (const auto& list : lists)
    {
        drama.calls.clear();
        data.ended = false;
        drama.answers = { 0, 0, 0 };
        drama.onCatalog = [this] { data.ended = true; };
        EXPECT_EQ(list(), 1);
        EXPECT_EQ(drama.calls.size(), 1u);
    }
    EXPECT_EQ(script.liveSets, 0);
}

} // namespace
} // namespace ShopTest
