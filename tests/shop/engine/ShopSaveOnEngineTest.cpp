// The shop's chunks inside the engine's slot save, with the real drama and
// the shipped configuration: a slot file the engine refuses leaves the shop
// as it was, the arrangement and dresses kept aside for the game's end
// included.
#include "engine/save/MemoryImage.h"
#include "tests/shop/engine/ShopEngineFixture.h"

#include <ostream>

namespace
{

using Bytes = std::vector<std::uint8_t>;

class ShopSaveOnEngineTest : public ShopTest::ShopEngineFixture
{
protected:
    void Write(const std::string& name, const Bytes& bytes)
    {
        std::ofstream out(saveRoot + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Everything of the shop a slot save carries, kept-aside parts included.
    Bytes ShopImage()
    {
        GTav::CMemoryWriter writer;
        fun->GameSave(&writer);
        return writer.Image();
    }
};

// A damaged slot file: how it is made from a good one.
struct DamagedSlot
{
    const char* name;
    void (*damage)(Bytes& file);
};

void PrintTo(const DamagedSlot& row, std::ostream* out)
{
    *out << row.name;
}

// clang-format off
const DamagedSlot kDamagedSlots[] = {
    // name              damage
    { "LastTagCut",      [](Bytes& f) { f.resize(f.size() - 8); } },
    { "ScriptTagWrong",  [](Bytes& f) { f[f.size() - 16] = 'x'; } },
};
// clang-format on

class RefusedSlotOnEngine : public ShopSaveOnEngineTest, public ::testing::WithParamInterface<DamagedSlot>
{
};

TEST_P(RefusedSlotOnEngine, LeavesTheShopAndWhatItKeptAsideUnchanged)
{
    // Outside the game: the player's own room and dress, kept aside by the
    // game's beginning.
    fun->Pieces()[0].SetFields({ 0, 100, 200, 0, 0, 1620 });
    fun->SetDress(4, 1481);
    ASSERT_EQ(fun->GameBegin(), 1);
    // The game saved: a room of its own.
    fun->Pieces()[3].SetFields({ 1, 300, 250, 0, 0, 1630 });
    fun->SetMoney(321);
    ASSERT_EQ(data->GameSave(u"slot.sav"), 1);
    Bytes file = Read("slot.sav");
    GetParam().damage(file);
    Write("slot.sav", file);

    // The game played on: the file differs from it in every shop part.
    fun->Pieces()[3].SetFields({ -1, -1, -1, 0, 0, 0 });
    fun->Pieces()[5].SetFields({ 0, 400, 300, 0, 0, 1640 });
    fun->SetMoney(99);
    fun->SetDress(1, 1421);
    const Bytes before = ShopImage();

    EXPECT_EQ(data->GameLoad(u"slot.sav"), 0);
    EXPECT_EQ(ShopImage(), before);
    // The game's end brings back the player's own room, not the file's.
    fun->GameEnd();
    EXPECT_EQ(fun->Pieces()[0].X, 100);
    EXPECT_FALSE(fun->Pieces()[3].InUse());
    EXPECT_FALSE(fun->Pieces()[5].InUse());
    EXPECT_EQ(fun->GetDress(4), 1481);
}

INSTANTIATE_TEST_SUITE_P(Shop, RefusedSlotOnEngine, ::testing::ValuesIn(kDamagedSlots),
    [](const ::testing::TestParamInfo<DamagedSlot>& info) { return info.param.name; });

} // namespace
