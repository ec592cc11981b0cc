// The shop's chunks of the slot and global saves: layouts, round trips, the
// load rules and the refusal of short or bad chunks.
#include "ShopFixture.h"

#include <cstring>
#include <memory>
#include <ostream>

namespace ShopTest
{
namespace
{

using GTav::CGTavFun;

constexpr std::size_t kSlotSize = 26472;
constexpr std::size_t kGlobalSize = 17228;

std::int32_t At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(u);
}

void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(u >> (8 * i));
}

std::vector<std::uint8_t> SlotChunk(CGTavFun& fun)
{
    FakeWriter writer;
    EXPECT_EQ(fun.GameSave(&writer), 1);
    return writer.bytes;
}

std::vector<std::uint8_t> GlobalChunk(CGTavFun& fun)
{
    FakeWriter writer;
    EXPECT_EQ(fun.GlobalSave(&writer), 1);
    return writer.bytes;
}

const std::u16string& SpritePath(const GTav::Owned<IGSystem::ISprite>& sprite)
{
    return static_cast<FakeSprite*>(sprite.Get())->path;
}

class ShopChunks : public ShopFixture
{
protected:
    // A second shop object on the same host, to load into.
    CGTavFun* Other()
    {
        other.reset(new CGTavFun(&data, &drama));
        return other.get();
    }

    // An arrangement outside a game, then a game with its own state.
    void PlayAGame()
    {
        Place(0, 1620, 11, 12);
        Place(49, 1621, 13, 14);
        fun->SetDress(4, 1481);
        fun->Room().Backdrop = 1603;
        ASSERT_EQ(fun->GameBegin(), 1);
        fun->SetMoney(250);
        fun->SetDress(1, 1421);
        fun->Placed()[0] = 7;
        fun->Placed()[1999] = 8;
        fun->SetItemFlag(5, 9);
        fun->SetAcquired(1998, 6);
        fun->SetItemFlag(1999, 3);
        Place(1, 1625, 21, 22, 1);
        fun->Pieces()[1].OffsetX = 23;
        fun->Pieces()[1].OffsetY = 24;
    }

    struct Release
    {
        void operator()(CGTavFun* f) const { f->Release(); }
    };
    std::unique_ptr<CGTavFun, Release> other;
};

TEST_F(ShopChunks, SlotChunkFieldOffsets)
{
    PlayAGame();
    const std::vector<std::uint8_t> b = SlotChunk(*fun);
    ASSERT_EQ(b.size(), kSlotSize);
    // Backups of the arrangement from before the game.
    EXPECT_EQ(At(b, 0), 0);
    EXPECT_EQ(At(b, 4), 11);
    EXPECT_EQ(At(b, 8), 12);
    EXPECT_EQ(At(b, 20), 1620);
    EXPECT_EQ(At(b, 24 + 4), -1); // backup 1 not in use
    EXPECT_EQ(At(b, 1176 + 4), 13);
    EXPECT_EQ(At(b, 1176 + 20), 1621);
    EXPECT_EQ(At(b, 1200 + 16), 1481); // dress backup, slot 4
    EXPECT_EQ(At(b, 1228), 1603); // backdrop backup
    EXPECT_EQ(At(b, 1232), 0);
    EXPECT_EQ(At(b, 1236), 0);
    EXPECT_EQ(At(b, 1240), 250); // money
    EXPECT_EQ(At(b, 1244), 1400);
    EXPECT_EQ(At(b, 1248), 1421);
    EXPECT_EQ(At(b, 1272), 7); // placed
    EXPECT_EQ(At(b, 1272 + 4 * 1999), 8);
    EXPECT_EQ(At(b, 9272 + 4 * 5), 9); // acquired
    EXPECT_EQ(At(b, 9272 + 4 * 1998), 6);
    EXPECT_EQ(At(b, 17272 + 4), -1); // the game's room: slot 0 not in use
    EXPECT_EQ(At(b, 17296), 1); // slot 1: mirrored, 21, 22, 23, 24, 1625
    EXPECT_EQ(At(b, 17300), 21);
    EXPECT_EQ(At(b, 17304), 22);
    EXPECT_EQ(At(b, 17308), 23);
    EXPECT_EQ(At(b, 17312), 24);
    EXPECT_EQ(At(b, 17316), 1625);
    EXPECT_EQ(At(b, 18472 + 4 * 5), 9); // flags
    EXPECT_EQ(At(b, 26468), 3);
}

TEST_F(ShopChunks, GlobalChunkFieldOffsetsCarryTheBackdropInAcquired1999)
{
    fun->SetDress(2, 1441);
    fun->Placed()[3] = 1;
    fun->SetAcquired(10, 4);
    fun->Room().Backdrop = 1607;
    Place(0, 1622, 31, 32);
    const std::vector<std::uint8_t> b = GlobalChunk(*fun);
    ASSERT_EQ(b.size(), kGlobalSize);
    EXPECT_EQ(At(b, 8), 1441);
    EXPECT_EQ(At(b, 28 + 12), 1);
    EXPECT_EQ(At(b, 8028 + 40), 4);
    EXPECT_EQ(At(b, 8028 + 4 * 1999), 1607);
    EXPECT_EQ(At(b, 16028 + 4), 31);
    EXPECT_EQ(At(b, 16028 + 20), 1622);
    EXPECT_EQ(At(b, 16028 + 24 + 4), -1);
    EXPECT_EQ(fun->GetAcquired(1999), 1607); // it stays there in memory
}

TEST_F(ShopChunks, SlotRoundTripKeepsAcquiredBackdropAndReadsExactlyItsChunk)
{
    PlayAGame();
    std::vector<std::uint8_t> image = SlotChunk(*fun);
    const std::uint8_t nextTag[8] = { 'S', 0, 'C', 0, 'R', 0, 0, 0 };
    image.insert(image.end(), nextTag, nextTag + 8);

    CGTavFun* loaded = Other();
    loaded->SetAcquired(700, 2);
    loaded->Room().Backdrop = 1611;
    FakeReader reader(image);
    ASSERT_EQ(loaded->GameLoad(&reader), 1);
    EXPECT_EQ(reader.at, kSlotSize);

    EXPECT_EQ(loaded->GetMoney(), 250);
    EXPECT_EQ(loaded->GetDress(1), 1421);
    EXPECT_EQ(loaded->GetDress(4), 1480);
    EXPECT_EQ(loaded->Placed()[0], 7);
    EXPECT_EQ(loaded->IsPlaced(1999), 1);
    EXPECT_EQ(loaded->GetItemFlag(5), 9);
    EXPECT_EQ(loaded->GetItemFlag(1999), 3);
    // The acquired table and the backdrop are not rolled back by a slot.
    EXPECT_EQ(loaded->GetAcquired(5), 0);
    EXPECT_EQ(loaded->GetAcquired(700), 2);
    EXPECT_EQ(loaded->Room().Backdrop, 1611);
    const GTav::PieceRecord& piece = loaded->Pieces()[1];
    ASSERT_TRUE(piece.InUse());
    EXPECT_EQ(piece.Id, 1625);
    EXPECT_EQ(piece.OffsetY, 24);
    EXPECT_EQ(SpritePath(piece.Sprite), u"tav\\spr\\fun\\fur\\fur1625.spr");
    EXPECT_EQ(static_cast<FakeSprite*>(piece.Sprite.Get())->scaleX, -1.0f);
    EXPECT_FALSE(loaded->Pieces()[0].InUse());

    // Saved again at once, the game's part reads the same.
    const std::vector<std::uint8_t> again = SlotChunk(*loaded);
    EXPECT_TRUE(std::equal(image.begin() + 1232, image.begin() + 9272, again.begin() + 1232));
    EXPECT_TRUE(std::equal(image.begin() + 17272, image.begin() + kSlotSize, again.begin() + 17272));
}

// A slot load keeps the arrangement current at the load aside, not the one
// saved in the slot: the game's end brings that back.
TEST_F(ShopChunks, SlotLoadThenGameEndBringsBackTheArrangementOfTheLoad)
{
    PlayAGame();
    const std::vector<std::uint8_t> image = SlotChunk(*fun);

    CGTavFun* loaded = Other();
    loaded->Pieces()[5].SetFields({ 0, 40, 50, 0, 0, 1700 });
    loaded->SetDress(3, 1465);
    loaded->Room().Backdrop = 1605;
    FakeReader reader(image);
    ASSERT_EQ(loaded->GameLoad(&reader), 1);
    EXPECT_FALSE(loaded->Pieces()[5].InUse()); // the slot's room
    loaded->GameEnd();

    EXPECT_TRUE(loaded->Pieces()[5].InUse());
    EXPECT_EQ(loaded->Pieces()[5].Id, 1700);
    EXPECT_FALSE(loaded->Pieces()[0].InUse()); // not the slot's saved backup
    EXPECT_EQ(loaded->GetDress(3), 1465);
    EXPECT_EQ(loaded->GetDress(4), 1480);
    EXPECT_EQ(loaded->Room().Backdrop, 1605);
    EXPECT_EQ(loaded->GetItemFlag(5), 0); // flags = acquired, untouched by the slot
    EXPECT_EQ(loaded->GetMoney(), 250);
}

TEST_F(ShopChunks, GlobalRoundTripShowsEverythingAcquired)
{
    fun->SetItemFlag(12, 1);
    fun->SetItemFlag(1630, 1);
    fun->SetItemFlag(12, 0); // owned once: still acquired
    fun->SetDress(6, 1533);
    fun->Placed()[1630] = 1;
    fun->Room().Backdrop = 1612;
    Place(3, 1630, 300, 310);
    const std::vector<std::uint8_t> image = GlobalChunk(*fun);

    CGTavFun* loaded = Other();
    FakeReader reader(image);
    ASSERT_EQ(loaded->GlobalLoad(&reader), 1);
    EXPECT_EQ(loaded->GetDress(6), 1533);
    EXPECT_EQ(loaded->IsPlaced(1630), 1);
    EXPECT_EQ(loaded->Room().Backdrop, 1612);
    EXPECT_EQ(SpritePath(loaded->Room().BackdropSprite), u"tav\\spr\\fun\\fur\\fur1612.spr");
    EXPECT_EQ(loaded->GetAcquired(1999), 0);
    for (int id = 0; id < 2000; ++id)
        ASSERT_EQ(loaded->GetItemFlag(id), loaded->GetAcquired(id)) << id;
    EXPECT_EQ(loaded->GetItemFlag(12), 1);
    ASSERT_TRUE(loaded->Pieces()[3].InUse());
    EXPECT_EQ(SpritePath(loaded->Pieces()[3].Sprite), u"tav\\spr\\fun\\fur\\fur1630.spr");
}

// Entry 1999 of a global chunk: the room backdrop, 1600 when outside 1600
// to 1619; the entry reads 0 afterwards.
class GlobalBackdrop : public ShopChunks, public ::testing::WithParamInterface<std::pair<int, int>>
{
};

TEST_P(GlobalBackdrop, LoadsIntoTheRoomAndClearsTheEntry)
{
    std::vector<std::uint8_t> image = GlobalChunk(*fun);
    Put(image, 8028 + 4 * 1999, GetParam().first);
    FakeReader reader(image);
    ASSERT_EQ(fun->GlobalLoad(&reader), 1);
    EXPECT_EQ(fun->Room().Backdrop, GetParam().second);
    EXPECT_EQ(fun->GetAcquired(1999), 0);
    EXPECT_EQ(fun->GetItemFlag(1999), 0);
    EXPECT_EQ(SpritePath(fun->Room().BackdropSprite), CGTavFun::FurniturePath(GetParam().second, u"spr"));
}

INSTANTIATE_TEST_SUITE_P(Shop, GlobalBackdrop,
    ::testing::Values(std::pair { 1650, 1600 }, std::pair { 1599, 1600 }, std::pair { 0, 1600 },
        std::pair { 1620, 1600 }, std::pair { 1619, 1619 }, std::pair { 1608, 1608 }));

// A chunk cut short or holding an id out of range is refused: the load
// answers 0 and the shop keeps every value it had.
struct BadChunk
{
    const char* name;
    bool global;
    std::size_t length; // bytes the reader holds
    std::size_t offset; // where a bad value is put (length must cover it)
    std::int32_t value;
    const char16_t* report;
};

void PrintTo(const BadChunk& c, std::ostream* os)
{
    *os << c.name;
}

class BadChunks : public ShopChunks, public ::testing::WithParamInterface<BadChunk>
{
};

TEST_P(BadChunks, AreRefusedAndChangeNothing)
{
    const BadChunk& c = GetParam();
    // A good chunk from another object with other values throughout.
    CGTavFun* source = Other();
    source->SetMoney(999);
    source->SetItemFlag(44, 1);
    source->SetDress(0, 1410);
    source->Placed()[1650] = 1;
    source->Room().Backdrop = 1609;
    source->Pieces()[2].SetFields({ 0, 1, 2, 0, 0, 1650 });
    std::vector<std::uint8_t> image = c.global ? GlobalChunk(*source) : SlotChunk(*source);
    if (c.value != 0)
        Put(image, c.offset, c.value);
    image.resize(c.length);

    PlayAGame();
    const std::vector<std::uint8_t> before = SlotChunk(*fun);
    const int backdrop = fun->Room().Backdrop;
    FakeReader reader(image);
    EXPECT_EQ(c.global ? fun->GlobalLoad(&reader) : fun->GameLoad(&reader), 0);
    EXPECT_EQ(SlotChunk(*fun), before);
    EXPECT_EQ(fun->Room().Backdrop, backdrop);
    ASSERT_EQ(host.debug.errors.size(), 1u);
    EXPECT_NE(host.debug.errors[0].find(c.report), std::u16string::npos) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Shop, BadChunks,
    ::testing::Values(BadChunk { "SlotEmpty", false, 0, 0, 0, u"size" },
        BadChunk { "SlotOneEntry", false, 24, 0, 0, u"size" },
        BadChunk { "SlotOneByteShort", false, kSlotSize - 1, 0, 0, u"size" },
        BadChunk { "GlobalEmpty", true, 0, 0, 0, u"size" },
        BadChunk { "GlobalOneByteShort", true, kGlobalSize - 1, 0, 0, u"size" },
        BadChunk { "SlotPieceIdBelowFurniture", false, kSlotSize, 17272 + 2 * 24 + 20, 1599, u"data" },
        BadChunk { "SlotPieceIdAboveFurniture", false, kSlotSize, 17272 + 2 * 24 + 20, 1800, u"data" },
        BadChunk { "SlotDressOfAnotherSlot", false, kSlotSize, 1244 + 4, 1400, u"data" },
        BadChunk { "GlobalPieceIdNegative", true, kGlobalSize, 16028 + 2 * 24 + 20, -5, u"data" },
        BadChunk { "GlobalDressOutOfRange", true, kGlobalSize, 24, 1600, u"data" },
        // A used piece far off the room: its bounds added to it overflow.
        BadChunk { "GlobalPieceFarRight", true, kGlobalSize, 16028 + 2 * 24 + 4, 0x7FFFFFF0, u"data" },
        BadChunk { "GlobalPieceFarUp", true, kGlobalSize, 16028 + 2 * 24 + 8, -0x7FFFFFF0, u"data" },
        BadChunk { "GlobalPieceJustPastLeft", true, kGlobalSize, 16028 + 2 * 24 + 4, -801, u"data" },
        BadChunk { "SlotPieceJustPastBottom", false, kSlotSize, 17272 + 2 * 24 + 8, 1201, u"data" }),
    [](const auto& info) { return std::string(info.param.name); });

// A slot entry not in use may hold any id: it is never read.
TEST_F(ShopChunks, UnusedPieceEntryMayHoldAnyId)
{
    std::vector<std::uint8_t> image = SlotChunk(*fun);
    Put(image, 17272 + 20, 99999);
    FakeReader reader(image);
    EXPECT_EQ(fun->GameLoad(&reader), 1);
}

// Pieces at the far corners the room can reach load.
TEST_F(ShopChunks, PiecesAtTheRoomsReachLoad)
{
    Place(0, 1620, -800, -600);
    Place(1, 1621, 1600, 1200);
    const std::vector<std::uint8_t> image = GlobalChunk(*fun);
    FakeReader reader(image);
    EXPECT_EQ(Other()->GlobalLoad(&reader), 1);
    EXPECT_EQ(other->Pieces()[1].X, 1600);
}

} // namespace
} // namespace ShopTest
