// The furniture room driven by the mouse on the headless host with the
// shipped layout: taking pieces from the list, carrying and dropping them,
// the context menu's order and mirror actions, putting pieces away,
// scrolling, backdrops and the hit masks.
#include "ScreenFakes.h"
#include "host/common/Image.h"

#include <algorithm>
#include <ostream>

namespace ShopTest
{
namespace
{

constexpr int kListX = 674;
int RowY(int row)
{
    return 137 + 30 * row;
}
int TabX(int tab)
{
    return 598 + 50 * (tab % 4);
}
int TabY(int tab)
{
    return 61 + 36 * (tab / 4);
}
constexpr int kPutAllX = 623;
constexpr int kExitX = 725;
constexpr int kTopY = 20;
constexpr int kScrollY = 446;

class RoomTest : public ScreenFixture
{
protected:
    RoomTest()
    {
        // Pieces stand on their bottom centre, 40 x 40.
        for (int id = 1620; id < 1640; ++id)
            DataCopy::Write("tav/spr/fun/fur/fur" + std::to_string(id) + ".spr", "frame = 40 40\norigin = 20 40\n");
    }

    // Puts piece slot s in the room with its pictures.
    void Stand(int slot, int id, int x, int y)
    {
        GTav::PieceRecord& piece = fun->Pieces()[slot];
        piece.SetFields({ 0, x, y, 0, 0, id });
        fun->BuildPieceImages(piece);
    }
    int IdAt(int slot)
    {
        const GTav::PieceRecord& piece = fun->Pieces()[slot];
        return piece.InUse() ? piece.Id : 0;
    }
    void Leave() { Click(kExitX, kTopY); }
    void Run()
    {
        EXPECT_EQ(fun->FurnitureRoom(), 1);
        EXPECT_LT(host.Frame(), kFrameCap);
    }
    std::vector<int> DecisiveSounds() const
    {
        std::vector<int> sounds;
        std::copy_if(drama.sounds.begin(), drama.sounds.end(), std::back_inserter(sounds),
            [](int s) { return s != GTav::kSoundCursor; });
        return sounds;
    }
};

TEST_F(RoomTest, APieceTakenFromTheListStandsWhereItIsDropped)
{
    fun->SetItemFlag(1621, 1);
    Click(TabX(1), TabY(1));
    Drag(kListX, RowY(1), 300, 400);
    Leave();
    Run();

    const GTav::PieceRecord& piece = fun->Pieces()[0];
    ASSERT_TRUE(piece.InUse());
    EXPECT_EQ(piece.Id, 1621);
    EXPECT_EQ(piece.X, 300);
    EXPECT_EQ(piece.Y, 400);
    EXPECT_EQ(piece.OffsetX, 0);
    EXPECT_EQ(fun->IsPlaced(1621), 1);
    EXPECT_EQ(fun->Room().Tab, 1);
    EXPECT_EQ(DecisiveSounds(), (std::vector<int> { 0, 1 }));
}

// A piece from the list goes back when it is dropped over the panel, when
// the wheel turns over the list while it is carried, or on a right click.
TEST_F(RoomTest, APieceFromTheListGoesBackUnlessDroppedInTheRoom)
{
    fun->SetItemFlag(1620, 1);
    fun->Room().Tab = 1;
    Drag(kListX, RowY(0), 600, 300);
    host.Input().At(Next()).MouseMove(kListX, RowY(0));
    host.Input().At(Next() + 1).MouseDown(IGSystem::kMouseLeft);
    host.Input().At(Next() + 2).Wheel(-1);
    host.Input().At(Next() + 3).MouseUp(IGSystem::kMouseLeft);
    StartAt(Next() + 4);
    host.Input().At(Next()).MouseMove(kListX, RowY(0));
    host.Input().At(Next() + 1).MouseDown(IGSystem::kMouseLeft);
    host.Input().At(Next() + 2).MouseMove(300, 300);
    host.Input().At(Next() + 3).MouseTap(IGSystem::kMouseRight);
    host.Input().At(Next() + 4).MouseUp(IGSystem::kMouseLeft);
    StartAt(Next() + 5);
    Leave();
    Run();

    for (int slot = 0; slot < 50; ++slot)
        EXPECT_FALSE(fun->Pieces()[slot].InUse()) << slot;
    EXPECT_EQ(fun->IsPlaced(1620), 0);
    EXPECT_EQ(fun->Room().Scroll, 0);
}

TEST_F(RoomTest, PiecesInTheRoomAreCarriedOrReturnedOnARightClick)
{
    Stand(0, 1620, 200, 300);
    Stand(1, 1621, 400, 300);
    Drag(200, 290, 250, 340); // grabbed 10 above its origin
    host.Input().At(Next()).MouseMove(400, 290);
    host.Input().At(Next() + 1).MouseDown(IGSystem::kMouseLeft);
    host.Input().At(Next() + 2).MouseMove(450, 100);
    host.Input().At(Next() + 3).MouseTap(IGSystem::kMouseRight);
    host.Input().At(Next() + 4).MouseUp(IGSystem::kMouseLeft);
    StartAt(Next() + 5);
    Leave();
    Run();

    EXPECT_EQ(fun->Pieces()[0].X, 250);
    EXPECT_EQ(fun->Pieces()[0].Y, 350);
    EXPECT_EQ(fun->Pieces()[1].X, 400);
    EXPECT_EQ(fun->Pieces()[1].Y, 300);
}

struct MenuCase
{
    const char* name;
    int slot; // the piece whose menu opens
    int row; // the menu row chosen
    std::vector<int> ids; // ids of slots 0, 1, 2 and 49 afterwards (0: not in use)
    std::vector<int> mirrored; // Mirrored of slots 0, 1, 2
};

void PrintTo(const MenuCase& c, std::ostream* out)
{
    *out << c.name;
}

// Slots 0, 1, 2 hold 1620, 1621, 1622 side by side.
// clang-format off
const MenuCase kMenuCases[] = {
    { "Mirror", 1, 0, { 1620, 1621, 1622, 0 }, { 0, 1, 0 } },
    { "ToTheVeryBack", 2, 1, { 1622, 1620, 1621, 0 }, { 0, 0, 0 } },
    { "OneStepBack", 2, 2, { 1620, 1622, 1621, 0 }, { 0, 0, 0 } },
    { "OneStepForward", 0, 3, { 1621, 1620, 1622, 0 }, { 0, 0, 0 } },
    { "ToTheVeryFront", 0, 4, { 1621, 1622, 1620, 0 }, { 0, 0, 0 } },
    { "ToTheFrontWithNothingAbove", 2, 4, { 1620, 1621, 0, 1622 }, { 0, 0, 0 } },
    { "PutAway", 0, 5, { 1621, 1622, 0, 0 }, { 0, 0, 0 } },
};
// clang-format on

class RoomMenuTest : public RoomTest, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(RoomMenuTest, ActsOnTheChosenPiece)
{
    const MenuCase& c = GetParam();
    const int xs[] = { 100, 200, 300 };
    for (int slot = 0; slot < 3; ++slot)
        Stand(slot, 1620 + slot, xs[slot], 200);
    for (int id = 1620; id < 1623; ++id)
        fun->Placed()[id] = 1;
    Click(xs[c.slot], 180, IGSystem::kMouseRight);
    Click(xs[c.slot] + 50, 180 + 24 * c.row + 14);
    Leave();
    Run();

    EXPECT_EQ((std::vector<int> { IdAt(0), IdAt(1), IdAt(2), IdAt(49) }), c.ids);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(fun->Pieces()[slot].Mirrored, c.mirrored[slot]) << slot;
    const bool putAway = std::find(c.ids.begin(), c.ids.end(), 1620) == c.ids.end();
    EXPECT_EQ(fun->IsPlaced(1620), putAway ? 0 : 1);
    EXPECT_EQ(DecisiveSounds(), (std::vector<int> { 0, 0, 1 }));
}

INSTANTIATE_TEST_SUITE_P(Shop, RoomMenuTest, ::testing::ValuesIn(kMenuCases),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(RoomTest, TheMenuStaysOnScreenAndClosesOnAnyClick)
{
    Stand(0, 1620, 100, 590);
    Click(100, 580, IGSystem::kMouseRight); // opens low on the screen
    Click(20, 20); // closes silently
    Click(100, 580, IGSystem::kMouseRight);
    Click(100, 580, IGSystem::kMouseRight); // closes with the cancel sound
    Leave();
    Run();

    EXPECT_EQ(fun->Room().MenuY, 600 - 144);
    EXPECT_EQ(fun->Room().MenuX, 100);
    EXPECT_EQ(DecisiveSounds(), (std::vector<int> { 0, 0, 1, 1 }));
    EXPECT_EQ(IdAt(0), 1620);
    EXPECT_EQ(fun->Pieces()[0].X, 100);
}

TEST_F(RoomTest, MirroringTwiceGivesTheUnmirroredPiece)
{
    Stand(0, 1620, 100, 200);
    for (int i = 0; i < 2; ++i)
    {
        Click(100, 180, IGSystem::kMouseRight);
        Click(150, 194);
    }
    Leave();
    Run();

    EXPECT_EQ(fun->Pieces()[0].Mirrored, 0);
}

TEST_F(RoomTest, ScrollingStopsAtBothEndsAndTheWheelScrollsOnlyOverTheList)
{
    for (int i = 0; i < 12; ++i)
        Click(kExitX, kScrollY);
    for (int i = 0; i < 3; ++i)
        Wheel(kListX, RowY(2), 1);
    Wheel(300, 300, 1);
    Leave();
    Run();

    EXPECT_EQ(fun->Room().Scroll, 7);
}

TEST_F(RoomTest, AnOwnedBackdropRowChangesTheRoomPicture)
{
    fun->SetItemFlag(1603, 1);
    Click(kListX, RowY(3));
    Click(kListX, RowY(4)); // not owned
    Leave();
    Run();

    EXPECT_EQ(fun->Room().Backdrop, 1603);
    const auto& loads = host.Recorded().loads;
    EXPECT_TRUE(std::any_of(loads.begin(), loads.end(),
        [](const GHost::LoadRecord& load) { return load.path == u"tav\\spr\\fun\\fur\\fur1603.spr"; }));
}

TEST_F(RoomTest, NoFiftyFirstPieceAndNoUnownedPiece)
{
    for (int slot = 0; slot < 50; ++slot)
        fun->Pieces()[slot].SetFields({ 0, slot, 10, 0, 0, 1625 });
    fun->SetItemFlag(1620, 1);
    fun->Room().Tab = 1;
    Drag(kListX, RowY(0), 300, 300);
    Leave();
    Run();
    EXPECT_EQ(fun->IsPlaced(1620), 0);
    EXPECT_EQ(fun->Pieces()[0].X, 0);

    for (int slot = 0; slot < 50; ++slot)
        fun->Pieces()[slot].SetFields({ 0, -1, -1, 0, 0, 0 });
    StartAt(host.Frame() + 1);
    Drag(kListX, RowY(1), 300, 300); // 1621 is not owned
    Leave();
    Run();
    EXPECT_EQ(fun->IsPlaced(1621), 0);
    EXPECT_FALSE(fun->Pieces()[0].InUse());
}

TEST_F(RoomTest, PuttingEverythingAwayAsksFirst)
{
    Stand(0, 1620, 100, 200);
    Stand(1, 1621, 200, 200);
    fun->Placed()[1620] = 1;
    fun->Placed()[1621] = 1;
    drama.confirmAnswer = 0;
    drama.onCatalog = nullptr;
    Click(kPutAllX, kTopY);
    Leave();
    Run();
    EXPECT_EQ(IdAt(0), 1620);

    drama.confirmAnswer = 1;
    StartAt(host.Frame() + 1);
    Click(kPutAllX, kTopY);
    Leave();
    Run();
    EXPECT_EQ(IdAt(0), 0);
    EXPECT_EQ(IdAt(1), 0);
    EXPECT_EQ(fun->IsPlaced(1620), 0);
    EXPECT_EQ(fun->IsPlaced(1621), 0);
    ASSERT_EQ(drama.confirms.size(), 2u);
    EXPECT_EQ(tav::ToUtf8(drama.confirms[0]), "すべてのアイテムを収納します");
    EXPECT_EQ(drama.confirmQuestions[0], 1);
}

// Where the piece's picture is transparent it cannot be picked.
TEST_F(RoomTest, TheMaskDecidesWhereAPieceIsPicked)
{
    GHost::Image texture;
    ASSERT_TRUE(GHost::MakeImage(texture, 40, 40, true, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            texture.Row(y)[x] = 0xFF804020u;
    ASSERT_TRUE(GHost::SavePngFile(DataCopy::Root() + "/tav/spr/fun/fur/fur1630.dds", texture));
    DataCopy::Write("tav/spr/fun/fur/fur1630.spr", "frame = 40 40\norigin = 20 40\n");
    Stand(0, 1630, 200, 300);
    Drag(190, 280, 400, 400); // left half: transparent
    Drag(210, 280, 260, 330); // right half
    Leave();
    Run();

    EXPECT_EQ(fun->Pieces()[0].X, 250);
    EXPECT_EQ(fun->Pieces()[0].Y, 350);
}

// When the game ends while a piece from the list is carried, the piece goes
// back instead of staying half placed.
TEST_F(RoomTest, APieceCarriedWhenTheGameEndsGoesBack)
{
    fun->SetItemFlag(1620, 1);
    fun->Room().Tab = 1;
    host.Input().At(1).MouseMove(kListX, RowY(0));
    host.Input().At(2).MouseDown(IGSystem::kMouseLeft);
    host.Input().At(3).MouseMove(300, 300);
    host.StopAtFrame(6);
    Run();

    EXPECT_FALSE(fun->Pieces()[0].InUse());
    EXPECT_EQ(fun->IsPlaced(1620), 0);
    EXPECT_EQ(fun->Room().Carried, -1);
}

// The pointer leaves the window while a piece is carried and is let go far
// outside: what the room stores is a position the next start loads back.
TEST_F(RoomTest, APieceLetGoOutsideTheWindowStaysWithinReach)
{
    fun->SetItemFlag(1620, 1);
    fun->Room().Tab = 1;
    Stand(1, 1621, 200, 300);
    Drag(kListX, RowY(0), -1200, 300); // from the list
    Drag(200, 290, 300, 5000); // from the room, grabbed 10 above its origin
    Leave();
    Run();

    ASSERT_TRUE(fun->Pieces()[0].InUse());
    ASSERT_TRUE(fun->Pieces()[1].InUse());
    EXPECT_EQ(fun->Pieces()[0].X, 0);
    EXPECT_EQ(fun->Pieces()[1].Y, 599 + 10);
    FakeWriter writer;
    ASSERT_EQ(fun->GlobalSave(&writer), 1);
    FakeReader reader(writer.bytes);
    GTav::CGTavFun* other = new GTav::CGTavFun(&data, &drama);
    EXPECT_EQ(other->GlobalLoad(&reader), 1);
    EXPECT_EQ(other->Pieces()[0].Id, 1620);
    other->Release();
}

} // namespace
} // namespace ShopTest
