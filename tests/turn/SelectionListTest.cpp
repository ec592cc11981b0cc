// The unit and present lists on the catalog screen.
#include "script/menu/SelectionLists.h"
#include "tests/turn/TurnFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;

class SelectionListTest : public TurnFixture
{
protected:
    // Every unit from id 1 is alive with life 1; ids above 3 are named by their last digit, so
    // unit 25 reads 騎士５ and units 15 and 25 share a label.
    void SetUp() override
    {
        TurnFixture::SetUp();
        const char16_t* names[] = { u"リュシエンヌ", u"ゴドフロワ", u"ラウル" };
        for (int id = 1; id < kUnitCount; ++id)
        {
            std::u16string name = id <= 3 ? names[id - 1] : u"騎士" + std::u16string(1, u'０' + id % 10);
            Name(UnitRec(id).name, name.c_str());
            UnitRec(id).life = 1;
        }
    }
};

TEST_F(SelectionListTest, UnitListShowsTheGivenUnitsInOrder)
{
    // The list keeps the array's order, not id order.
    const int units[] = { 3, 1, 25 };
    // Catalog answer 1 is the second entry, unit 1.
    drama.inner.catalogs = { 1 };
    EXPECT_EQ(ChooseUnitFromList(*script, 3, units), 1);
    ASSERT_EQ(drama.catalogs.size(), 1u);
    const TurnDrama::Catalog& c = drama.catalogs[0];
    EXPECT_EQ(c.labels, (Calls { "ラウル", "リュシエンヌ", "騎士５" }));
    // Images and hints are named from the two-digit unit id.
    EXPECT_EQ(c.images, (Calls { "tav/spr/sel/uni03.spr", "tav/spr/sel/uni01.spr", "tav/spr/sel/uni25.spr" }));
    EXPECT_EQ(c.hints, (Calls { "tav/txt/sel/uni03.txt", "tav/txt/sel/uni01.txt", "tav/txt/sel/uni25.txt" }));
    EXPECT_TRUE(c.marks.empty());
    EXPECT_EQ(c.textStyle, "null");
    EXPECT_EQ(c.hintStyle, "tav/tsf/cat.tsf");
    EXPECT_EQ(c.mode, 2);
    EXPECT_EQ(c.start, 0);

    // No choice, and a choice made while the game ended, answer 0.
    drama.inner.catalogs = { -1 };
    // Answer -1, no choice, gives 0.
    EXPECT_EQ(ChooseUnitFromList(*script, 3, units), 0);
    drama.inner.catalogs = { 2 };
    // A valid choice made once the state is kStateNone also gives 0.
    data.fake.state = kStateNone;
    EXPECT_EQ(ChooseUnitFromList(*script, 3, units), 0);
}

TEST_F(SelectionListTest, UnitListHoldsAtMostSixtyUnits)
{
    int units[75];
    for (int i = 0; i < 75; ++i)
        units[i] = i % 60;
    // Entries past the 60th are dropped; choice 59 answers units[59], which is 59.
    drama.inner.catalogs = { 59 };
    EXPECT_EQ(ChooseUnitFromList(*script, 75, units), 59);
    EXPECT_EQ(drama.catalogs.back().labels.size(), 60u);

    // A negative count still opens the catalog, with no entries.
    ChooseUnitFromList(*script, -4, units);
    EXPECT_TRUE(drama.catalogs.back().labels.empty());
}

TEST_F(SelectionListTest, OtherLivingUnitsLeaveOutTheUnitAndTheDead)
{
    // From id 14 on, only knight 22 keeps life 1; unit 30 and unit 2 get life 2, which is not
    // counted as living.
    for (int id = 14; id < kUnitCount; ++id)
        UnitRec(id).life = id == 22 ? 1 : (id == 30 ? 2 : 0);
    UnitRec(2).life = 2;
    drama.inner.catalogs = { 2 };

    // The list is 1, 3, 4, 6..13, 22; answer 2 is its third entry, unit 4.
    EXPECT_EQ(ChooseOtherLivingUnit(*script, 5), 4);

    const TurnDrama::Catalog& c = drama.catalogs.back();
    // Units 1, 3, 4, 6 to 13 (lords and heads too) and knight 22.
    EXPECT_EQ(c.labels.size(), 12u);
    EXPECT_EQ(c.labels.front(), "リュシエンヌ");
    EXPECT_EQ(c.images[1], "tav/spr/sel/uni03.spr");
    EXPECT_EQ(c.images.back(), "tav/spr/sel/uni22.spr");
    EXPECT_EQ(c.mode, 3);
    for (const std::string& image : c.images)
        EXPECT_NE(image, "tav/spr/sel/uni05.spr");

    // With no living unit the screen still opens, empty.
    for (int id = 0; id < kUnitCount; ++id)
        UnitRec(id).life = 0;
    // An empty list answers 0.
    EXPECT_EQ(ChooseOtherLivingUnit(*script, 5), 0);
    EXPECT_TRUE(drama.catalogs.back().labels.empty());
}

// A goods set of the present group: 100 rows, the owned ones named.
class FakeGiftSet final : public IGTavScript::IGoodsSet
{
public:
    struct Item final : IItem
    {
        int id = 0;
        std::u16string name;
        // A row with no name is an empty, not owned, slot.
        int IsEmpty() override { return name.empty(); }
        int GetId() override { return id; }
        const char16_t* GetName() override { return name.c_str(); }
        int GetValue() override { return 0; }
    };

    FakeGiftSet()
    {
        // Row i holds goods id 1200 + i, so row 47 is 1247.
        for (int i = 0; i < 100; ++i)
            items[i].id = 1200 + i;
    }

    Item items[100];
    int released = 0;

    int AddRef() override { return 1; }
    // Release counts its calls so the test can check one release per call.
    int Release() override { return ++released, 0; }
    int GetCount() override { return 100; }
    IItem* GetItem(int index) override { return &items[index]; }
    // Both accessors return the same rows.
    IItem* Item(unsigned index) override { return &items[index]; }
};

// Only owned presents are listed, from the first row on, so the list opens
// on a page with entries; the chosen row answers its present's goods id.
TEST_F(SelectionListTest, GiftListPacksTheOwnedPresents)
{
    FakeGiftSet set;
    set.items[3].name = u"薔薇の花束";
    set.items[47].name = u"銀の手鏡";
    drama.inner.catalogs = { 1 };

    // Answer 1 is the second owned row, 47, so the goods id is 1247.
    EXPECT_EQ(ChooseGiftFrom(*script, &set), 1247);

    // The set is released once per call.
    EXPECT_EQ(set.released, 1);
    const TurnDrama::Catalog& c = drama.catalogs.back();
    EXPECT_EQ(c.labels, (std::vector<std::string> { "薔薇の花束", "銀の手鏡" }));
    EXPECT_EQ(c.marks, (std::vector<int> { 1, 1 }));
    EXPECT_EQ(c.images, (std::vector<std::string> { "tav/spr/goo/goo1203.spr", "tav/spr/goo/goo1247.spr" }));
    EXPECT_EQ(c.hints[0], "tav/txt/goo/goo1203.txt");
    EXPECT_EQ(c.mode, 3);
    EXPECT_EQ(c.start, 0);

    drama.inner.catalogs = { -1 };
    EXPECT_EQ(ChooseGiftFrom(*script, &set), 0);
    EXPECT_EQ(set.released, 2);
    // Index 2 is past the two packed entries, so nothing is chosen.
    drama.inner.catalogs = { 2 }; // beyond the list
    EXPECT_EQ(ChooseGiftFrom(*script, &set), 0);
    // A null set answers 0.
    EXPECT_EQ(ChooseGiftFrom(*script, nullptr), 0);
}

} // namespace
} // namespace GTavTest
