// The dress-up screen and the dress buy screen driven by the mouse on the
// headless host with the shipped layout: the wearing rules between slots,
// owned and unowned rows, trying on, taking off, buying and leaving.
#include "ScreenFakes.h"
#include "platform/Format.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace ShopTest
{
namespace
{

using Outfit = std::array<int, 7>;
// Slot s starts on 1400 + 20 * s. The cases pick 1405 as slot 0, row 5, and 1513 as slot 5, row
// 13, reached as page 1, row 3.
constexpr Outfit kStartOutfit { 1400, 1420, 1440, 1460, 1480, 1500, 1520 };

// These are the same actions as in the catalogue test, mapped to this screen's own layout in
// DressTest::Play.
enum class Do
{
    Tab,
    Page,
    Row,
    Buy,
    Clear,
    Leave
};

struct Step
{
    Do what;
    int index = 0;
};

class DressTest : public ScreenFixture
{
protected:
    // Clicks are queued in order and played back when the screen runs. Tabs sit 46 pixels apart
    // from x 422, so tab 2 is at x 514. Rows and page buttons are 40 apart from y 60.
    void Play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
        {
            switch (step.what)
            {
            case Do::Tab:
                Click(422 + 46 * step.index, 20);
                break;
            case Do::Page:
                Click(780, 60 + 40 * step.index);
                break;
            case Do::Row:
                Click(560, 60 + 40 * step.index);
                break;
            case Do::Buy:
                Click(475, 470);
                break;
            case Do::Clear:
                Click(645, 470);
                break;
            case Do::Leave:
                Click(100, 300, IGSystem::kMouseRight);
                break;
            }
        }
    }
    // Reads the seven dress slots back through the game's getters.
    Outfit Worn()
    {
        Outfit worn {};
        for (int s = 0; s < 7; ++s)
            worn[s] = fun->GetDress(s);
        return worn;
    }
    // Sets all seven slots before the screen opens, so each case starts from its own outfit.
    void Wear(const Outfit& outfit)
    {
        for (int s = 0; s < 7; ++s)
            fun->SetDress(s, outfit[s]);
    }
    // Drops cursor sounds, whose count depends on pointer movement.
    std::vector<int> DecisiveSounds() const
    {
        std::vector<int> sounds;
        std::copy_if(drama.sounds.begin(), drama.sounds.end(), std::back_inserter(sounds),
            [](int s) { return s != GTav::kSoundCursor; });
        return sounds;
    }
    // True only when a sprite load with exactly this path was recorded. Loads of other kinds with
    // the same path do not count.
    bool LoadedSprite(const std::u16string& path)
    {
        const auto& loads = host.Recorded().loads;
        return std::any_of(loads.begin(), loads.end(),
            [&](const GHost::LoadRecord& load) { return load.kind == GHost::LoadKind::Sprite && load.path == path; });
    }
};

// before is worn when the screen opens; after is what the slots must hold once it returns.
struct WearCase
{
    const char* name;
    Outfit before;
    std::vector<Step> steps;
    Outfit after;
};

// Prints the case by name in GoogleTest failure messages.
void PrintTo(const WearCase& c, std::ostream* out)
{
    *out << c.name;
}

// Owned: 1405, 1423, 1442, 1461, 1484, 1513.
// clang-format off
const WearCase kWearCases[] = {
    { "HeadDress", kStartOutfit, { { Do::Row, 5 } },
      { 1405, 1420, 1440, 1460, 1480, 1500, 1520 } },
    { "OnePieceTakesOffTheTwoPiece", { 1400, 1420, 1442, 1461, 1480, 1500, 1520 }, { { Do::Tab, 1 }, { Do::Row, 3 } },
      { 1400, 1423, 1440, 1460, 1480, 1500, 1520 } },
    { "TopTakesOffTheOnePiece", { 1400, 1423, 1440, 1460, 1480, 1500, 1520 }, { { Do::Tab, 2 }, { Do::Row, 2 } },
      { 1400, 1420, 1442, 1460, 1480, 1500, 1520 } },
    { "BottomTakesOffTheOnePiece", { 1400, 1423, 1440, 1460, 1480, 1500, 1520 }, { { Do::Tab, 3 }, { Do::Row, 1 } },
      { 1400, 1420, 1440, 1461, 1480, 1500, 1520 } },
    { "OtherSlotsAffectNoOther", { 1405, 1423, 1440, 1460, 1480, 1500, 1520 }, { { Do::Tab, 4 }, { Do::Row, 4 } },
      { 1405, 1423, 1440, 1460, 1484, 1500, 1520 } },
    { "SecondPage", kStartOutfit, { { Do::Tab, 5 }, { Do::Page, 1 }, { Do::Row, 3 } },
      { 1400, 1420, 1440, 1460, 1480, 1513, 1520 } },
    { "UnownedRowCannotBeWorn", kStartOutfit, { { Do::Row, 7 }, { Do::Tab, 1 }, { Do::Row, 9 } }, kStartOutfit },
};
// clang-format on

class DressUpWearTest : public DressTest, public ::testing::WithParamInterface<WearCase>
{
};

TEST_P(DressUpWearTest, WearsOwnedDressesByTheSlotRules)
{
    const WearCase& c = GetParam();
    // These are the owned ids listed above kWearCases. Any other row is unowned and cannot be
    // worn.
    for (int id : { 1405, 1423, 1442, 1461, 1484, 1513 })
        fun->SetItemFlag(id, 1);
    // Groups 70 to 76 each report 20 entries. That is enough for a second page of ten rows, which
    // the SecondPage case needs.
    for (int group = 70; group < 77; ++group)
        script.infoCounts[group] = 20;
    Wear(c.before);
    Play(c.steps);
    // Leave is appended after the case's steps, so every case returns instead of reaching the
    // frame cap.
    Play({ { Do::Leave } });

    // DressUp takes no script argument, so the script is handed to its screen state first.
    fun->DressUpScreen().Script = &script;
    EXPECT_EQ(fun->DressUp(), 1);

    EXPECT_LT(host.Frame(), kFrameCap);
    EXPECT_EQ(Worn(), c.after);
    EXPECT_EQ(drama.sounds.back(), GTav::kSoundCancel);
    // The figure shows the worn dresses, slot 0's companion picture with them.
    EXPECT_TRUE(LoadedSprite(tav::Format(u"tav\\spr\\fun\\dre\\dre%04d.spr", c.after[0] + 160)));
    for (int s = 0; s < 7; ++s)
        EXPECT_TRUE(LoadedSprite(tav::Format(u"tav\\spr\\fun\\dre\\dre%04d.spr", c.after[s]))) << s;
}

INSTANTIATE_TEST_SUITE_P(Shop, DressUpWearTest, ::testing::ValuesIn(kWearCases),
    [](const ::testing::TestParamInfo<WearCase>& info) { return std::string(info.param.name); });

// The tab and page survive the visit; only an owned dress shows its
// description.
TEST_F(DressTest, DressUpDescribesOwnedDressesAndKeepsItsTab)
{
    // Tab 2, row 1 is 1441, which is owned. Row 3 is 1443, which is not owned, although its
    // description file exists.
    fun->SetItemFlag(1441, 1);
    DataCopy::WriteText("tav/txt/goo/goo1441.txt", u"胸元にレースをあしらった白いブラウス。");
    DataCopy::WriteText("tav/txt/goo/goo1443.txt", u"まだ持っていない服の説明。");
    Play({ { Do::Tab, 2 } });
    Point(560, 100); // row 1: owned
    Point(560, 180); // row 3: not owned
    Play({ { Do::Leave } });

    fun->DressUp();

    const std::vector<std::u16string> texts = TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"胸元にレースをあしらった白いブラウス。"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"まだ持っていない服の説明。"), texts.end());
    // The tab chosen during the visit is still set after DressUp returns.
    EXPECT_EQ(fun->DressUpScreen().Tab, 2);
    // One decide sound comes from the tab click and one cancel sound from leaving; the hovers add
    // only cursor sounds.
    EXPECT_EQ(DecisiveSounds(), (std::vector<int> { 0, 1 }));
}

// One shop visit: money is set before the screen opens, and moneyAfter and after are the money and
// outfit once it returns. flagged and unflagged list item flags expected to be set and clear.
struct ShopCase
{
    const char* name;
    int money;
    std::vector<Step> steps;
    int moneyAfter;
    Outfit after;
    std::vector<int> flagged;
    std::vector<int> unflagged;
    std::vector<int> sounds; // decide and cancel sounds
};

void PrintTo(const ShopCase& c, std::ostream* out)
{
    *out << c.name;
}

// Offered: slot 0 [1400 (owned, no price), 1402 (owned), 1406 (40)], slot 1
// [1423 (20)], slot 2 [1441 (15)]; 1405 is owned but no longer offered.
// clang-format off
const ShopCase kShopCases[] = {
    { "BuysTheWholeOutfit", 100, { { Do::Row, 2 }, { Do::Tab, 1 }, { Do::Row, 0 }, { Do::Buy }, { Do::Leave } },
      40, { 1406, 1423, 1440, 1460, 1480, 1500, 1520 }, { 1406, 1423, 1440, 1520 }, { 1441 }, { 0, 0, 0, 0, 1 } },
    { "TryingOnAnOwnedDressCostsNothingAndIsTakenOffOnLeaving", 100, { { Do::Row, 1 }, { Do::Buy }, { Do::Leave } },
      100, kStartOutfit, {}, { 1406 }, { 0, 1 } },
    { "TakingOffLeavesNothingToBuy", 100, { { Do::Row, 2 }, { Do::Row, 2 }, { Do::Buy }, { Do::Clear }, { Do::Leave } },
      100, kStartOutfit, {}, { 1406 }, { 0, 0, 1 } },
    { "LeavingTakesOffWhatWasNotBought", 100, { { Do::Row, 2 }, { Do::Tab, 2 }, { Do::Row, 0 }, { Do::Leave } },
      100, kStartOutfit, {}, { 1406, 1441 }, { 0, 0, 0, 1 } },
    { "ClearPutsTheOutfitBack", 100, { { Do::Row, 2 }, { Do::Clear }, { Do::Buy }, { Do::Leave } },
      100, kStartOutfit, {}, { 1406 }, { 0, 1, 1 } },
    { "BuyingNeedsTheMoney", 30, { { Do::Row, 2 }, { Do::Buy }, { Do::Leave } },
      30, kStartOutfit, {}, { 1406 }, { 0, 1 } },
    { "OnePieceTakesTheTopOffTheBill", 100,
      { { Do::Tab, 2 }, { Do::Row, 0 }, { Do::Tab, 1 }, { Do::Row, 0 }, { Do::Buy }, { Do::Leave } },
      80, { 1400, 1423, 1440, 1460, 1480, 1500, 1520 }, { 1423 }, { 1441 }, { 0, 0, 0, 0, 0, 1 } },
};
// clang-format on

class DressShopTest : public DressTest, public ::testing::WithParamInterface<ShopCase>
{
};

TEST_P(DressShopTest, ChargesTheOutfitOnlyWhenBought)
{
    const ShopCase& c = GetParam();
    // Rows follow this order within each slot. Slot 0 shows 1400, 1402 and 1406, so row 2 is 1406
    // at 40. BuysTheWholeOutfit adds 1423 at 20 and pays 40 + 20, leaving 100 - 60 = 40.
    script.goods[{ 70, 1 }] = {
        { 1400, u"帽子なし", 0 },
        { 1402, u"銀のティアラ", 25 },
        { 1405, u"", 30 },
        { 1406, u"花の髪飾り", 40 },
        { 1423, u"水色のワンピース", 20 },
        { 1441, u"白いブラウス", 15 },
    };
    // These are owned before the screen opens, so trying on 1400 or 1402 costs nothing.
    for (int id : { 1400, 1402, 1405 })
        fun->SetItemFlag(id, 1);
    fun->SetMoney(c.money);
    Play(c.steps);

    // DressShop returns 1 in every case here, whether or not anything was bought.
    EXPECT_EQ(fun->DressShop(&script), 1);

    EXPECT_LT(host.Frame(), kFrameCap);
    // Only what is worn at the buy click is charged. In OnePieceTakesTheTopOffTheBill the one
    // piece 1423 (20) takes off the top 1441 (15), so 100 - 20 = 80. With 30 money the 40 dress is
    // not bought.
    EXPECT_EQ(fun->GetMoney(), c.moneyAfter);
    EXPECT_EQ(Worn(), c.after);
    for (int id : c.flagged)
        EXPECT_EQ(fun->GetItemFlag(id), 1) << id;
    for (int id : c.unflagged)
        EXPECT_EQ(fun->GetItemFlag(id), 0) << id;
    EXPECT_EQ(DecisiveSounds(), c.sounds);
    // No script set opened by the shop may stay live once it returns.
    EXPECT_EQ(script.liveSets, 0);
}

INSTANTIATE_TEST_SUITE_P(Shop, DressShopTest, ::testing::ValuesIn(kShopCases),
    [](const ::testing::TestParamInfo<ShopCase>& info) { return std::string(info.param.name); });

// The price of what is tried on shows while its row is hovered, even
// without a description file.
TEST_F(DressTest, DressShopShowsThePriceOfTheHoveredDress)
{
    script.goods[{ 70, 1 }] = { { 1406, u"花の髪飾り", 40 } };
    DataCopy::Remove("tav/txt/goo/goo1406.txt");
    // At money value 0.5 the 40 dress is priced 20.
    data.area.moneyValue = 0.5f;
    // Row 0 is hovered. Without goo1406.txt, the drawn text is the price alone after a space, as
    // checked below.
    Point(560, 60);
    Play({ { Do::Leave } });

    fun->DressShop(&script);

    const std::vector<std::u16string> texts = TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), u" 20G"), texts.end());
}

} // namespace
} // namespace ShopTest
