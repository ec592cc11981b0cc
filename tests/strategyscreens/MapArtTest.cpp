// The strategy map's buttons and marks kept for the game: an opening after
// the first loads no mark, emblem, arrow or button image again (only the
// images whose look changed: the leave button's label the first time it
// ends the orders, an area button whose area changed hands, a row that
// became choosable), draws exactly what an opening with freshly loaded art
// draws, and the strategy object lets the art go when the game ends.
#include "strategy/screens/MapScreen.h"
#include "tests/strategyscreens/ScreenFixture.h"

#include <tuple>

namespace
{

using namespace ScreensTest;
using Screen = GTav::CGTavStrategy::CMapScreen;

constexpr const char16_t* kStr = u"tav/btn/str.btn";

// A draw without the host frame it happened at.
using Draw = std::tuple<GHost::DrawKind, std::u16string, int, int, int, int, int, int, std::uint32_t, int>;

// What one opening drew and loaded.
struct Opening
{
    std::vector<Draw> draws;
    std::vector<std::u16string> loads;

    int Loads(std::u16string_view prefix) const
    {
        int count = 0;
        for (const auto& path : loads)
            count += path.starts_with(prefix) ? 1 : 0;
        return count;
    }
    // The button images (the panel behind the map lies in the buttons'
    // folder but is the view's own, loaded with each opening).
    int ButtonLoads() const { return Loads(u"tav/btn/") - Loads(u"tav/btn/str_panel"); }
    // The marks, emblems and arrow images.
    int MarkLoads() const
    {
        return Loads(u"tav/spr/str/am") + Loads(u"tav/spr/str/um") + Loads(u"tav/spr/str/emb")
            + Loads(u"tav/spr/str/arw");
    }
};

// The player's seat 1 with knights 21 to 23 next to area 4 (its faction),
// area 10 (neutral) and area 13 (out of play); the rival seat 2.
class MapArtKept : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        AddArea(1, 1, 1, { 4, 10, 13 });
        AddArea(2, 2, 2, { 9, 5 });
        AddArea(4, 0, 1, { 1, 7, 8, 12 });
        AddArea(10, 0, 0, { 1, 8 });
        AddArea(13, 0, 0, { 1 });
        A(13).SetStatus(2);
        for (int id : { 21, 22, 23 })
            AddUnit(id, 2, 1, 1);
        ctx.script = nullptr;
    }

    // Leaves at once: the pointer moved off every button before the first
    // hit test, then the leave button (and in the orders mode a yes).
    void ScriptLeaving(int mode)
    {
        At(1).MouseMove(400, 500);
        ClickAt(3, Centre(kStr, Screen::kLeave));
        if (mode == Screen::kModeOrders)
            AnswerYes(7);
    }

    Opening Record()
    {
        Opening seen;
        for (const auto& d : host->Recorded().draws)
            seen.draws.emplace_back(d.kind, d.what, d.dest.left, d.dest.top, d.dest.right, d.dest.bottom, d.source.left,
                d.source.top, d.argb, d.frame);
        for (const auto& load : host->Recorded().loads)
            seen.loads.push_back(load.path);
        host->Recorded().draws.clear();
        host->Recorded().loads.clear();
        return seen;
    }

    // One opening of area 1's map in a mode, on the given art (null: art
    // loaded for this opening only).
    Opening Open(int mode, GTav::MapArt* art)
    {
        ScriptLeaving(mode);
        Record(); // not the fixture's own reading of the table
        if (mode == Screen::kModeView)
            EXPECT_EQ(GTav::Screens::ViewArea(ctx, 1, art), 1);
        else
            EXPECT_EQ(GTav::Screens::RunPlayerArea(ctx, 1, art), 1);
        return Record();
    }
};

TEST_F(MapArtKept, ASecondOpeningLoadsNoButtonOrMarkAgainAndDrawsAsAFreshOne)
{
    GTav::MapArt art(host.get());
    const Opening first = Open(Screen::kModeView, &art);
    const Opening again = Open(Screen::kModeView, &art);
    const Opening fresh = Open(Screen::kModeView, nullptr);
    EXPECT_EQ(first.MarkLoads(), 240 + 150 + 19 + 16);
    EXPECT_GT(first.ButtonLoads(), 100);
    EXPECT_EQ(again.MarkLoads(), 0);
    EXPECT_EQ(again.ButtonLoads(), 0);
    EXPECT_EQ(fresh.MarkLoads(), first.MarkLoads());
    EXPECT_FALSE(again.draws.empty());
    EXPECT_EQ(again.draws, fresh.draws);
    EXPECT_EQ(again.draws, first.draws);
}

// Openings in changing modes and with an area changing hands: each draws
// what an opening with fresh art draws, and loads only the changed looks.
TEST_F(MapArtKept, OnlyChangedLooksAreLoadedAgainAndEveryOpeningDrawsAsAFreshOne)
{
    // clang-format off
    // Columns: mode, area 10's faction before the opening, end-of-orders
    // label images loaded, area button images loaded.
    const struct
    {
        int mode;
        int faction10;
        int endLabels;
        int areaImages;
    } steps[] = {
        { Screen::kModeOrders, 0, 3, 5 * 8 },
        { Screen::kModeView,   0, 0, 0 },
        { Screen::kModeOrders, 0, 0, 0 },
        { Screen::kModeView,   1, 0, 8 }, // area 10 joins the player's faction
    };
    // clang-format on
    GTav::MapArt art(host.get());
    for (std::size_t i = 0; i < std::size(steps); ++i)
    {
        SCOPED_TRACE(i);
        A(10).SetFaction(steps[i].faction10);
        const Opening kept = Open(steps[i].mode, &art);
        const Opening fresh = Open(steps[i].mode, nullptr);
        EXPECT_EQ(kept.draws, fresh.draws);
        EXPECT_EQ(kept.MarkLoads(), i == 0 ? fresh.MarkLoads() : 0);
        EXPECT_EQ(kept.Loads(u"tav/btn/str_end_"), steps[i].endLabels);
        EXPECT_EQ(kept.Loads(u"tav/btn/str_area"), steps[i].areaImages);
    }
}

TEST_F(MapArtKept, TheStrategyObjectKeepsTheArtUntilTheGameEnds)
{
    GTav::CGTavStrategy* game = GTav::CGTavStrategy::Create(data, drama, nullptr, nullptr);
    ASSERT_NE(game, nullptr);
    std::vector<int> markLoads;
    for (bool endFirst : { false, false, true })
    {
        if (endFirst)
            game->GameEnd();
        ScriptLeaving(Screen::kModeView);
        Record();
        EXPECT_EQ(game->ViewArea(1), 1);
        markLoads.push_back(Record().MarkLoads());
    }
    game->Release();
    EXPECT_EQ(markLoads, (std::vector<int> { 425, 0, 425 }));
}

TEST_F(MapArtKept, AGameEndedWhileTheMapIsOpenLeavesItsArtInPlace)
{
    // The player can leave for the title from the open map: the art the
    // screen is drawing stays alive until the screen is left, and the next
    // game's first opening loads its own.
    GTav::CGTavStrategy* game = GTav::CGTavStrategy::Create(data, drama, nullptr, nullptr);
    ASSERT_NE(game, nullptr);
    ScriptLeaving(Screen::kModeView);
    ProbeAt(2, [game] { game->GameEnd(); });
    EXPECT_EQ(game->ViewArea(1), 1);
    ScriptLeaving(Screen::kModeView);
    Record();
    EXPECT_EQ(game->ViewArea(1), 1);
    EXPECT_EQ(Record().MarkLoads(), 425);
    game->Release();
}

} // namespace
