// A screenshot of the strategy map while the player gives orders: a small
// world of the player's seat, a rival seat, a supporting lord, a neutral
// area and one out of play, on the shipped map and button table; a riot
// mark and the destination ring beside an area's button.
#include "strategy/screens/MapScreen.h"

#include "tests/screenshots/Screenshot.h"
#include "tests/strategyscreens/ScreenFixture.h"

namespace
{

using Screen = GTav::CGTavStrategy::CMapScreen;

// The frame taken: the map is drawn from its first frame.
constexpr int kTakeAfter = 20;

class MapScreenShot : public ScreensTest::ScreenFixture
{
protected:
    void SetUp() override
    {
        glyphs = Screens::JapaneseGlyphs();
        ASSERT_TRUE(glyphs) << GHost::MissingFontMessage();
        ScreenFixture::SetUp();
        // clang-format off
        // area, kind, faction, neighbours, name
        struct AreaRow { int id; int kind; int faction; std::initializer_list<int> neighbours; std::u16string_view name; };
        const AreaRow areas[] = {
            {  1, 1, 1, { 4, 10, 13 },  u"王都" },
            {  2, 2, 2, { 9, 5 },       u"黒曜城" },
            {  4, 0, 1, { 1, 7, 8, 12 }, u"北の砦" },
            { 10, 0, 0, { 1, 8 },       u"港町" },
            { 13, 0, 0, { 1 },          u"旧領" },
        };
        // clang-format on
        for (const AreaRow& row : areas)
        {
            AddArea(row.id, row.kind, row.faction, row.neighbours);
            std::copy(row.name.begin(), row.name.end(), data->Block().areas[row.id].name);
        }
        A(13).SetStatus(2);
        for (int id : { 21, 22, 23 })
            AddUnit(id, 2, 1, 1);
        // A riot in the fort and a knight bound for it: their marks stand
        // beside the fort's button, clear of its name.
        A(4).SetRiotLevel(1);
        U(1).SetDestination(4);
        AddUnit(24, 2, 2, 2);
        AddUnit(25, 2, 10, 0).SetDestination(1);
        ctx.script = nullptr;
    }
};

TEST_F(MapScreenShot, TheMapDuringOrders)
{
    Screens::FrameTaker taker;
    taker.TakeAt(*host, host->Frame() + kTakeAfter);
    Screen screen(ctx, 1);
    ASSERT_EQ(screen.LoadResources(), 1);
    screen.Run(Screen::kModeOrders);
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), "strategy_map"));
}

} // namespace
