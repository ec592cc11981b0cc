// The shop object: library exports, reference counting, the item and
// acquired tables, the range checks and the game life cycle.
#include "ShopFixture.h"

#include <dlfcn.h>
#include <functional>
#include <ostream>
#include <string>

namespace ShopTest
{
namespace
{

using GTav::CGTavFun;
using GTav::IGTavFun;

TEST(ShopExports, VerifyAcceptsOnlyVersion20AndCreatesACountedObject)
{
    const std::string path = std::string(TAV_BIN_DIR) + "/libTavFun.so";
    // RTLD_NOW binds every symbol during dlopen, so an unresolved reference fails here with
    // dlerror's message rather than at the first call. RTLD_LOCAL keeps the library's symbols out
    // of later lookups by other libraries.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // dlsym returns an untyped pointer, so each cast must match the export's real signature;
    // calling through a mismatched function type is undefined behaviour.
    auto verify = reinterpret_cast<int (*)(int)>(dlsym(library, "TavVerify"));
    auto create = reinterpret_cast<IGTavFun* (*)(GTav::IGTavData*, GTav::IGTavDrama*)>(dlsym(library, "TavCreateFun"));
    auto strategy = reinterpret_cast<void* (*)()>(dlsym(library, "TavCreateStrategy"));
    // All three lookups must succeed before any of them is called. A null here means no export has
    // that name.
    ASSERT_TRUE(verify && create && strategy);

    // Only 20 passes; the neighbours on both sides are refused with 0.
    EXPECT_EQ(verify(19), 0);
    EXPECT_NE(verify(20), 0);
    EXPECT_EQ(verify(21), 0);
    EXPECT_EQ(strategy(), nullptr);

    {
        // The fakes live in an inner block, so they are destroyed before dlclose unloads the
        // library.
        FakeHost host;
        FakeData data(&host);
        FakeDrama drama;
        // The object is handed only data and drama. GetHost answering &host shows it reaches the
        // host through the data it was given.
        IGTavFun* fun = create(&data, &drama);
        ASSERT_NE(fun, nullptr);
        EXPECT_EQ(fun->GetData(), &data);
        EXPECT_EQ(fun->GetDrama(), &drama);
        EXPECT_EQ(fun->GetHost(), &host);
        EXPECT_GT(host.live.sprites, 0); // the room's base picture
        // AddRef answering 2 shows the object is created holding one reference, which belongs to
        // the caller.
        EXPECT_EQ(fun->AddRef(), 2);
        EXPECT_EQ(fun->Release(), 1);
        // Once the count reaches 0 the object is destroyed, so fun dangles from here on and is not
        // touched again.
        EXPECT_EQ(fun->Release(), 0);
        // Everything the object made was given back to the host.
        EXPECT_EQ(host.live.sprites, 0);
        EXPECT_EQ(host.live.surfaces, 1); // the back buffer, the host's own
    }
    // The library is unloaded only after the last Release, because the object's code lives in it.
    dlclose(library);
}

// Dress slot s starts at 1400 + 20 × s, so slot 0 holds 1400 and slot 6 holds 1520. The backdrop's
// sprite path is built from its id: 1600 gives fur1600.spr.
TEST_F(ShopFixture, NewObjectHoldsTheNewGameState)
{
    EXPECT_EQ(fun->GetMoney(), 0);
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(fun->GetDress(s), 1400 + 20 * s);
    EXPECT_EQ(fun->Room().Backdrop, 1600);
    ASSERT_TRUE(fun->Room().BackdropSprite);
    EXPECT_EQ(static_cast<FakeSprite*>(fun->Room().BackdropSprite.Get())->path, u"tav\\spr\\fun\\fur\\fur1600.spr");
    // 2000 item records, each holding its own position, set the valid id range of 0 to 1999 that
    // the range tests probe at both ends.
    EXPECT_EQ(fun->Items().size(), 2000u);
    EXPECT_EQ(fun->Items()[1234].Index, 1234);
    EXPECT_EQ(fun->Pieces().size(), 50u);
    for (const GTav::PieceRecord& piece : fun->Pieces())
        EXPECT_FALSE(piece.InUse());
    // The dress buy screen's and the catalogue's pictures are asked for.
    EXPECT_NE(std::find(host.screen.loads.begin(), host.screen.loads.end(), u"tav\\spr\\fun\\buy\\buydre.dds"),
        host.screen.loads.end());
    EXPECT_NE(std::find(host.screen.loads.begin(), host.screen.loads.end(), u"tav\\spr\\fun\\buy\\buy.dds"),
        host.screen.loads.end());
}

// Each row: calls on a fresh object, then the flag and acquired entry of
// one id.
struct FlagCase
{
    const char* name;
    // Runs against the fixture's fresh object before the two reads.
    std::function<void(IGTavFun&)> calls;
    int id;
    // Expected answers of GetItemFlag(id) and GetAcquired(id) after the calls.
    int flag;
    int acquired;
};

void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlagTable : public ShopFixture, public ::testing::WithParamInterface<FlagCase>
{
};

TEST_P(FlagTable, FlagAndAcquiredEntry)
{
    const FlagCase& c = GetParam();
    c.calls(*fun);
    EXPECT_EQ(fun->GetItemFlag(c.id), c.flag);
    EXPECT_EQ(fun->GetAcquired(c.id), c.acquired);
}

// The rows pin how flag writes feed the acquired table: each nonzero flag is copied into it, and a
// zero flag or a zero acquired value never overwrites what it holds.
INSTANTIATE_TEST_SUITE_P(Shop, FlagTable,
    ::testing::Values(FlagCase { "SetThenClearKeepsAcquired",
                          [](IGTavFun& f)
                          {
                              // Setting 1 also records 1 as acquired, and clearing the flag
                              // afterwards leaves that record in place.
                              f.SetItemFlag(5, 1);
                              f.SetItemFlag(5, 0);
                          },
                          5, 0, 1 },
        FlagCase { "AcquiredZeroLeavesEntry", [](IGTavFun& f) { f.SetAcquired(7, 0); }, 7, 0, 0 },
        FlagCase { "AcquiredZeroKeepsEarlierValue",
            [](IGTavFun& f)
            {
                // The later zero does not erase the 3 already recorded.
                f.SetAcquired(7, 3);
                f.SetAcquired(7, 0);
            },
            7, 0, 3 },
        FlagCase { "LastNonzeroValueWins",
            [](IGTavFun& f)
            {
                // Each nonzero flag write replaces the acquired entry, so 4 then 2 leaves 2 in
                // both tables.
                f.SetItemFlag(9, 4);
                f.SetItemFlag(9, 2);
            },
            9, 2, 2 },
        FlagCase { "HighestId", [](IGTavFun& f) { f.SetItemFlag(1999, 1); }, 1999, 1, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// Each row: one call with an id or slot out of range; it answers 0 and
// changes nothing.
struct RangeCase
{
    const char* name;
    // Setters return nothing, so their lambdas answer 0 themselves, and the zero check then only
    // constrains the getters.
    std::function<int(IGTavFun&)> call;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RangeTable : public ShopFixture, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(RangeTable, OutOfRangeAnswersZeroChangesNothingAndIsReported)
{
    // Both ends of the item table are marked first. A write that landed on id 0 or 1999 instead of
    // being refused would change these flags.
    fun->SetItemFlag(0, 1);
    fun->SetItemFlag(1999, 1);
    EXPECT_EQ(GetParam().call(*fun), 0);
    // Each refused call reports exactly one host warning.
    EXPECT_EQ(host.debug.warnings.size(), 1u);
    EXPECT_EQ(fun->GetItemFlag(0), 1);
    EXPECT_EQ(fun->GetItemFlag(1999), 1);
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(fun->GetDress(s), 1400 + 20 * s);
}

INSTANTIATE_TEST_SUITE_P(Shop, RangeTable,
    ::testing::Values(RangeCase { "GetItemFlagNegative", [](IGTavFun& f) { return f.GetItemFlag(-1); } },
        RangeCase { "GetItemFlag2000", [](IGTavFun& f) { return f.GetItemFlag(2000); } },
        RangeCase { "SetItemFlag2000",
            [](IGTavFun& f)
            {
                f.SetItemFlag(2000, 1);
                return 0;
            } },
        RangeCase { "GetAcquired2000", [](IGTavFun& f) { return f.GetAcquired(2000); } },
        RangeCase { "SetAcquiredNegative",
            [](IGTavFun& f)
            {
                f.SetAcquired(-1, 3);
                return 0;
            } },
        RangeCase { "IsPlaced2000", [](IGTavFun& f) { return f.IsPlaced(2000); } },
        RangeCase { "GetDress7", [](IGTavFun& f) { return f.GetDress(7); } },
        RangeCase { "GetDressNegative", [](IGTavFun& f) { return f.GetDress(-1); } },
        RangeCase { "SetDress7",
            [](IGTavFun& f)
            {
                // The valid slots are 0 to 6.
                f.SetDress(7, 1540);
                return 0;
            } },
        RangeCase { "SetDressOtherSlotsId",
            [](IGTavFun& f)
            {
                // 1401 lies between slot 0's base 1400 and slot 1's 1420. Slot 2, whose ids start
                // at 1440, refuses it and keeps 1440.
                f.SetDress(2, 1401);
                return 0;
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// Ids past a slot's base are accepted without a warning: 1401 in slot 0, and 1539 = 1520 + 19 in
// slot 6.
TEST_F(ShopFixture, SetDressKeepsAnIdOfItsSlot)
{
    fun->SetDress(0, 1401);
    fun->SetDress(6, 1539);
    EXPECT_EQ(fun->GetDress(0), 1401);
    EXPECT_EQ(fun->GetDress(6), 1539);
    EXPECT_TRUE(host.debug.warnings.empty());
}

// The arrangement made outside a game waits through the game and comes back
// at its end; the flags turn into the acquired table; the money stays.
TEST_F(ShopFixture, GameBeginResetsAndGameEndRestoresTheArrangement)
{
    // Setting flag 3 to 1 and flag 1250 to 2 also fills their acquired entries, which GameBegin
    // keeps.
    fun->SetItemFlag(3, 1);
    fun->SetItemFlag(1250, 2);
    fun->SetAcquired(40, 5);
    // 1465 is in slot 3's range, which starts at 1460.
    fun->SetDress(3, 1465);
    fun->SetMoney(70);
    fun->Placed()[1630] = 1;
    fun->Room().Backdrop = 1605;
    Place(0, 1630, 100, 200, 1);
    // The frame {-10, -20, 30, 40} makes the restored mask 30 − (−10) = 40 wide and 40 − (−20) =
    // 60 tall.
    host.spriteBounds[u"tav\\spr\\fun\\fur\\fur1630.spr"] = { -10, -20, 30, 40 };

    // GameBegin answers 1 and sets up the new-game state: it clears the flags and the placed
    // table, sets money to 0, returns the dress slots to their bases and the backdrop to 1600, and
    // empties the pieces. The acquired table carries over.
    ASSERT_EQ(fun->GameBegin(), 1);
    for (int id = 0; id < 2000; ++id)
    {
        ASSERT_EQ(fun->GetItemFlag(id), 0) << id;
        ASSERT_EQ(fun->IsPlaced(id), 0) << id;
    }
    EXPECT_EQ(fun->GetMoney(), 0);
    EXPECT_EQ(fun->GetDress(3), 1460);
    EXPECT_EQ(fun->Room().Backdrop, 1600);
    EXPECT_FALSE(fun->Pieces()[0].InUse());
    EXPECT_EQ(fun->GetAcquired(3), 1);
    EXPECT_EQ(fun->GetAcquired(1250), 2);
    EXPECT_EQ(fun->GetAcquired(40), 5);

    // The game's own doings.
    fun->SetMoney(200);
    // A flag made during the game is also acquired, so GameEnd's copy back keeps it at 1.
    fun->SetItemFlag(7, 1);
    fun->SetDress(0, 1401);
    fun->Placed()[1640] = 1;
    Place(2, 1640, 5, 5);

    // GameEnd copies the acquired table into the flags and brings back the dress slots, backdrop
    // and pieces saved at GameBegin. Money and the placed table keep the game's values.
    fun->GameEnd();
    for (int id = 0; id < 2000; ++id)
        ASSERT_EQ(fun->GetItemFlag(id), fun->GetAcquired(id)) << id;
    EXPECT_EQ(fun->GetItemFlag(7), 1);
    EXPECT_EQ(fun->GetItemFlag(40), 5);
    EXPECT_EQ(fun->GetMoney(), 200);
    EXPECT_EQ(fun->GetDress(3), 1465);
    EXPECT_EQ(fun->GetDress(0), 1400);
    EXPECT_EQ(fun->IsPlaced(1640), 1); // the placed table stays as the game left it
    // 1630 was cleared by GameBegin and stays 0, even though piece 0 below holds 1630 again; the
    // piece list and the placed table do not follow each other.
    EXPECT_EQ(fun->IsPlaced(1630), 0);
    EXPECT_EQ(fun->Room().Backdrop, 1605);
    // The backdrop sprite is reloaded for the restored id, rather than only the number being put
    // back.
    EXPECT_EQ(static_cast<FakeSprite*>(fun->Room().BackdropSprite.Get())->path, u"tav\\spr\\fun\\fur\\fur1605.spr");

    const GTav::PieceRecord& piece = fun->Pieces()[0];
    ASSERT_TRUE(piece.InUse());
    EXPECT_EQ(piece.Id, 1630);
    EXPECT_EQ(piece.X, 100);
    EXPECT_EQ(piece.Y, 200);
    ASSERT_TRUE(piece.Sprite);
    auto* sprite = static_cast<FakeSprite*>(piece.Sprite.Get());
    EXPECT_EQ(sprite->path, u"tav\\spr\\fun\\fur\\fur1630.spr");
    EXPECT_EQ(sprite->scaleX, -1.0f); // mirrored
    EXPECT_EQ(piece.Bounds.left, -10);
    EXPECT_EQ(piece.Bounds.bottom, 40);
    ASSERT_TRUE(piece.Mask);
    EXPECT_EQ(piece.Mask->GetWidth(), 40);
    EXPECT_EQ(piece.Mask->GetHeight(), 60);
    // The piece placed in slot 2 during the game is gone.
    EXPECT_FALSE(fun->Pieces()[2].InUse());
}

// The mask of a piece is the part of its texture under the sprite's frame.
TEST_F(ShopFixture, PieceMaskCopiesTheTextureUnderTheFrame)
{
    // An 8 by 12 frame sits over a texture only 5 columns wide but 20 rows tall, filled with one
    // colour.
    host.spriteBounds[u"tav\\spr\\fun\\fur\\fur1700.spr"] = { -4, -6, 4, 6 };
    host.screen.files[u"tav\\spr\\fun\\fur\\fur1700.dds"] = { 5, 20, 1, 0x80112233u };
    GTav::PieceRecord piece;
    piece.SetFields({ 0, 10, 10, 0, 0, 1700 });
    fun->BuildPieceImages(piece);

    ASSERT_TRUE(piece.Mask);
    auto* mask = static_cast<FakeSurface*>(piece.Mask->GetSurface());
    // 8 = 4 − (−4) and 12 = 6 − (−6): the mask takes the frame's size, not the texture's 5 × 20.
    ASSERT_EQ(mask->width, 8);
    ASSERT_EQ(mask->height, 12);
    EXPECT_EQ(mask->At(4, 11), 0x80112233u); // inside the texture's 5 columns
    EXPECT_EQ(mask->At(5, 0), 0u); // beyond them: still cleared
    // This piece is not mirrored, unlike the one restored at game end.
    EXPECT_EQ(static_cast<FakeSprite*>(piece.Sprite.Get())->scaleX, 1.0f);
}

} // namespace
} // namespace ShopTest
