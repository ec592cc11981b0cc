// The goods tables and the goods sets the shop lists: table shape, the two
// views, the festival and story exceptions, the information counts and the
// shipped description files.
#include "platform/Utf16.h"
#include "script/ScriptIds.h"
#include "script/goods/CGoodsSet.h"
#include "script/goods/GoodsTables.h"
#include "script/registry/SceneCatalog.h"
#include "tests/script/ScriptFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using GTav::GoodsRecord;
using GTav::IGTavScript;

// Deleter for the unique_ptr below: it calls Release instead of delete, so a built set drops its
// reference when the pointer goes out of scope. A null pointer is skipped, which matters because
// Build answers nullptr for groups without goods.
struct Releaser
{
    void operator()(GCore::IGBase* object) const
    {
        if (object)
            object->Release();
    }
};
using GoodsSet = std::unique_ptr<IGTavScript::IGoodsSet, Releaser>;

// A record counts as named when the first unit of its name is nonzero. The id is cast and indexed
// into the table without a range check, so callers keep it within 0 to 1999.
bool Named(int id)
{
    return GTav::GoodsTable()[static_cast<std::size_t>(id)].name[0] != 0;
}

// Counts named records over the inclusive range first..last. For example, NamedIn(20, 39) looks at
// 20 ids.
int NamedIn(int first, int last)
{
    int count = 0;
    for (int id = first; id <= last; ++id)
        count += Named(id) ? 1 : 0;
    return count;
}

// Zero-pads the id to four digits and puts the source directory in front, so id 32 gives
// ".../data/tav/txt/goo/goo0032.txt". The 64-byte buffer holds the fixed part plus four digits.
std::string Path(int id)
{
    char name[64];
    std::snprintf(name, sizeof name, "/data/tav/txt/goo/goo%04d.txt", id);
    return std::string(TAV_SOURCE_DIR) + name;
}

class GoodsSetTest : public GTavTest::ScriptFixture
{
protected:
    // The base fixture runs first. Clearing every drama variable keeps story state out of each
    // test unless a test sets it. Both stats at 9999 pass every level check in the catalogue view,
    // and turn 23 lies inside the 22 to 24 window that the festival test checks, so festival goods
    // show by default.
    void SetUp() override
    {
        ScriptFixture::SetUp();
        for (int& v : drama.variables)
            v = 0;
        data.block.areas[1].stats[2] = 9999; // goods level 9
        data.block.areas[1].stats[6] = 9999; // topic level 9
        data.block.turn = 23; // the festival
    }

    // Takes ownership of the raw set so it is released at scope end. The result is null for a
    // group without goods.
    GoodsSet Build(int group, int view) { return GoodsSet(script->BuildGoodsSet(group, view)); }

    // The indexes whose names the set shows.
    static std::vector<int> Shown(IGTavScript::IGoodsSet& set)
    {
        // Collects indexes in ascending order. The set_difference and includes calls in the
        // festival test need sorted input.
        std::vector<int> shown;
        for (int i = 0; i < set.GetCount(); ++i)
            if (!set.Item(static_cast<unsigned>(i))->IsEmpty())
                shown.push_back(i);
        return shown;
    }
};

TEST_F(GoodsSetTest, TablesHoldTheNamedRecordsInTheirRanges)
{
    // The table holds 2000 records, each at the position equal to its id. The named counts per
    // range below mark which ranges each kind of goods uses: ids 0 to 1199 are topics in groups of
    // 20, so group 16 starts at 16 * 20 = 320.
    std::span<const GoodsRecord> table = GTav::GoodsTable();
    ASSERT_EQ(table.size(), 2000u);
    for (int id = 0; id < 2000; ++id)
        ASSERT_EQ(table[static_cast<std::size_t>(id)].id, id);

    EXPECT_EQ(NamedIn(0, 1199), 348);
    EXPECT_EQ(NamedIn(0, 19), 0);
    EXPECT_EQ(NamedIn(20, 39), 20);
    EXPECT_EQ(NamedIn(16 * 20, 21 * 20 - 1), 0) << "groups 16 to 20 are empty";
    EXPECT_EQ(NamedIn(41 * 20, 1199), 0) << "groups 41 to 59 are empty";
    EXPECT_EQ(NamedIn(1200, 1299), 100);
    EXPECT_EQ(NamedIn(1300, 1399), 0);
    EXPECT_EQ(NamedIn(1400, 1539), 125);
    EXPECT_EQ(NamedIn(1540, 1599), 0);
    EXPECT_EQ(NamedIn(1600, 1759), 160);
    EXPECT_EQ(NamedIn(1760, 1999), 0);
}

TEST_F(GoodsSetTest, RowsAreWellFormed)
{
    // Ids must be unique across all four row lists together, not only within one list. Names run
    // from 1 to 16 units, levels from 2 to 9, and values are never negative. Rows below 1200, the
    // topic range, all carry kTopicValue.
    std::set<int> ids;
    for (auto rows : { GTav::InfoTopicRows(), GTav::GiftRows(), GTav::DressRows(), GTav::FurnitureRows() })
        for (const GTav::GoodsRow& row : rows)
        {
            std::u16string name = row.name;
            SCOPED_TRACE(std::to_string(row.id) + " " + tav::ToUtf8(name.c_str()));
            EXPECT_TRUE(ids.insert(row.id).second) << "one row per id";
            EXPECT_FALSE(name.empty());
            EXPECT_LE(name.size(), 16u);
            EXPECT_GE(row.level, 2);
            EXPECT_LE(row.level, 9);
            EXPECT_GE(row.value, 0);
            if (row.id < 1200)
            {
                EXPECT_EQ(row.value, GTav::kTopicValue);
            }
        }
}

// Goods the story names by id: the new game's starting goods, the treasures
// the explorers bring home, the goods the scenes hand out.
TEST_F(GoodsSetTest, GoodsTheStoryGivesAreNamed)
{
    // Every id the story hands out, plus each treasure id, must have a named record so that the
    // shop and the scenes can show it.
    std::vector<int> ids = { 1400, 1401, 1403, 1415, 1420, 1421, 1431, 1432, 1440, 1441, 1442, 1454, 1460, 1461, 1462,
        1463, 1474, 1480, 1490, 1500, 1501, 1510, 1520, 1522, 1600, 1608, 1620, 1623, 1640, 1650, 1660, 1662, 1665,
        1682, 1688, 1690, 1695, 1700, 1711, 1717, 1721, 1722, 1724, 1740, 1748, 1203, 1239, 1247, 1269, 1280, 1414,
        1422, 1423, 1424, 1426, 1451, 1471, 1483, 1491, 1496, 1523, 1524, 1525, 1526, 1527, 1528, 1529, 1530, 1531,
        1532, 1533, 1617, 1626, 1642, 1645, 1663, 1674, 1680, 1692, 1693, 1694, 1696, 1701, 1705, 1712, 1730, 1733,
        1746, 1757, 32 };
    for (int id : GTav::TreasureGoodsIds())
        ids.push_back(id);
    for (int id : ids)
        EXPECT_TRUE(Named(id)) << id;
}

TEST_F(GoodsSetTest, EveryNamedRecordHasItsDescriptionFile)
{
    // A description file must exist exactly when the record is named. An orphan file fails just as
    // a missing one does.
    for (int id = 0; id < 2000; ++id)
    {
        std::ifstream file(Path(id), std::ios::binary);
        if (!Named(id))
        {
            EXPECT_FALSE(file.is_open()) << "a description without goods: " << id;
            continue;
        }
        ASSERT_TRUE(file.is_open()) << Path(id);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Four bytes is the minimum: the two-byte mark plus one UTF-16 unit.
        ASSERT_GE(bytes.size(), 4u) << id;
        // The size must be even because UTF-16 units are two bytes. bytes.size() / 2 - 1 then
        // counts the units after the mark, so 94 bytes give 46.
        ASSERT_EQ(bytes.size() % 2, 0u) << id;
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xff\xfe", 2)) << "UTF-16 with its byte-order mark: " << id;
        // The text box under the list holds four lines of fifteen characters,
        // the price included.
        EXPECT_LE(bytes.size() / 2 - 1, 46u) << id;
    }
}

TEST_F(GoodsSetTest, GroupsGiveSetsOfTheirSizeWithIdsAndValues)
{
    struct Row
    {
        int group;
        int count;
        int first;
    };
    // Topic groups 0 to 59 start at group * 20, so group 27 starts at 540. Group 60 holds the 100
    // records from 1200, group 70 the 140 from 1400, and group 80 the 160 from 1600. Both views
    // must give the same ids and values.
    const Row rows[] = { { 0, 20, 0 }, { 1, 20, 20 }, { 27, 20, 540 }, { 59, 20, 1180 }, { 60, 100, 1200 },
        { 70, 140, 1400 }, { 80, 160, 1600 } };
    for (const Row& row : rows)
    {
        for (int view : { 0, 1 })
        {
            GoodsSet set = Build(row.group, view);
            ASSERT_NE(set.get(), nullptr) << row.group;
            ASSERT_EQ(set->GetCount(), row.count);
            for (int i = 0; i < row.count; ++i)
            {
                IGTavScript::IGoodsSet::IItem* item = set->Item(static_cast<unsigned>(i));
                const GoodsRecord& record = GTav::GoodsTable()[static_cast<std::size_t>(row.first + i)];
                EXPECT_EQ(item->GetId(), row.first + i);
                EXPECT_EQ(item->GetValue(), record.value);
                // For an index inside the count, GetItem and Item hand back the same entry object.
                EXPECT_EQ(set->GetItem(i), item);
            }
        }
    }
    // Groups outside those ranges answer no set: negative numbers, 61 to 69, 71 to 79, and 81 and
    // above.
    for (int group : { -1, 61, 69, 71, 76, 79, 81, 90 })
        EXPECT_EQ(Build(group, 0).get(), nullptr) << group;
}

TEST_F(GoodsSetTest, OwnedViewShowsOnlyWhatTheShopFlags)
{
    // The owned view shows an entry when fun.items is set for its id. The index is the id minus
    // the group's first id, so 1203 is index 3 and 1250 is index 50.
    fun.items[1203] = 1;
    fun.items[1250] = 1;
    fun.items[1350] = 1; // an id without goods stays empty
    GoodsSet gifts = Build(60, 0);
    EXPECT_EQ(Shown(*gifts), (std::vector<int> { 3, 50 }));
    EXPECT_EQ(std::u16string(gifts->Item(3)->GetName()), u"焼き菓子の詰め合わせ");

    // Id 22 lies in topic group 1, which starts at 20, so it shows as index 2.
    fun.items[22] = 1;
    GoodsSet topics = Build(1, 0);
    EXPECT_EQ(Shown(*topics), (std::vector<int> { 2 }));

    for (int id = 1600; id < 1760; ++id)
        fun.items[id] = 1;
    EXPECT_EQ(Shown(*Build(80, 0)).size(), 160u);
}

TEST_F(GoodsSetTest, CatalogueViewShowsWhatTheSeatsLevelReaches)
{
    // At level 1, no entry of gifts, dress or furniture shows. At level 3, a gift shows exactly
    // when its record's attr is at most 3.
    data.block.areas[1].stats[2] = 399; // level 1
    for (int group : { 60, 70, 80 })
        EXPECT_TRUE(Shown(*Build(group, 1)).empty()) << group;

    data.block.areas[1].stats[2] = 1200; // level 3
    GoodsSet gifts = Build(60, 1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(!gifts->Item(static_cast<unsigned>(i))->IsEmpty(), GTav::GoodsTable()[1200u + i].attr <= 3) << i;

    data.block.areas[1].stats[2] = 9999;
    EXPECT_EQ(Shown(*Build(80, 1)).size(), 160u);

    // Topics are judged by stats[6], not stats[2]. With stats[2] at only 100, topic group 2
    // (records 40 to 59) still shows each named record whose attr is at most 4.
    data.block.areas[1].stats[6] = 2000; // level 4, the stat of the topics
    data.block.areas[1].stats[2] = 100;
    GoodsSet topics = Build(2, 1);
    for (int i = 0; i < 20; ++i)
    {
        const GoodsRecord& record = GTav::GoodsTable()[40u + i];
        EXPECT_EQ(!topics->Item(static_cast<unsigned>(i))->IsEmpty(), record.name[0] != 0 && record.attr <= 4) << i;
    }
}

TEST_F(GoodsSetTest, FestivalGoodsAreSoldOnlyInTurns22To24)
{
    struct Row
    {
        int group;
        std::vector<int> indexes;
    };
    const Row rows[]
        = { { 60, { 28, 70 } }, { 70, { 4, 46, 48, 66, 68, 105, 107 } }, { 80, { 27, 51, 67, 83, 106, 134, 144 } } };
    for (const Row& row : rows)
        for (int turn : { 21, 22, 23, 24, 25 })
        {
            // For each kind, the listed festival indexes show only in turns 22 to 24. Their price
            // stays above zero in every turn, shown or not.
            data.block.turn = turn;
            GoodsSet set = Build(row.group, 1);
            for (int index : row.indexes)
            {
                EXPECT_EQ(set->Item(static_cast<unsigned>(index))->IsEmpty() == 0, turn >= 22 && turn <= 24)
                    << row.group << " turn " << turn << " index " << index;
                EXPECT_GT(set->Item(static_cast<unsigned>(index))->GetValue(), 0) << "sold in the festival";
            }
        }
    // Nothing else depends on the turn.
    for (const Row& row : rows)
    {
        // Comparing turn 21 with turn 23 proves the turn touches nothing else. The extra entries
        // at turn 23 must be exactly the festival indexes, and every entry shown at turn 21 must
        // still show.
        data.block.turn = 21;
        std::vector<int> outside = Shown(*Build(row.group, 1));
        data.block.turn = 23;
        std::vector<int> inside = Shown(*Build(row.group, 1));
        std::vector<int> difference;
        std::set_difference(
            inside.begin(), inside.end(), outside.begin(), outside.end(), std::back_inserter(difference));
        EXPECT_EQ(difference, row.indexes) << row.group;
        EXPECT_TRUE(std::includes(inside.begin(), inside.end(), outside.begin(), outside.end()));
    }
}

TEST_F(GoodsSetTest, ArtSuppliesAreNotSoldWhileKnight24sStoryRuns)
{
    // Gift index 40 hides only while VarStoryActive24 holds 1. Both 0 and 2 leave it for sale.
    EXPECT_FALSE(Build(60, 1)->Item(40)->IsEmpty());
    drama.variables[GTav::VarStoryActive24] = 1;
    EXPECT_TRUE(Build(60, 1)->Item(40)->IsEmpty());
    drama.variables[GTav::VarStoryActive24] = 2;
    EXPECT_FALSE(Build(60, 1)->Item(40)->IsEmpty());
}

TEST_F(GoodsSetTest, InformationCountsReachTheLastNamedRecord)
{
    struct Row
    {
        int group;
        int count;
    };
    // Counts come from CountInfoEntries for topic groups and for groups 60 to 99 alike. Groups
    // without named records (0, 16, 41, 59) give 0, and so do numbers outside every kind (-1, 99,
    // 100).
    const Row rows[]
        = { { 0, 0 }, { 1, 20 }, { 2, 12 }, { 3, 14 }, { 15, 9 }, { 16, 0 }, { 21, 11 }, { 40, 8 }, { 41, 0 },
              { 59, 0 }, { 60, 20 }, { 64, 20 }, { 65, 0 }, { 70, 19 }, { 71, 20 }, { 72, 17 }, { 73, 17 }, { 74, 18 },
              { 75, 17 }, { 76, 17 }, { 77, 0 }, { 80, 20 }, { 87, 20 }, { 88, 0 }, { 99, 0 }, { -1, 0 }, { 100, 0 } };
    for (const Row& row : rows)
        EXPECT_EQ(script->CountInfoEntries(row.group), row.count) << row.group;
}

TEST_F(GoodsSetTest, AnIndexBeyondTheCountIsReportedAndAnswersAnEmptyEntry)
{
    GoodsSet set = Build(5, 1);
    // The log is cleared after Build, so only the report from the out-of-range Item below is
    // counted.
    drama.calls.clear();
    // Index 20 equals the count of 20, so it is out of range. Item still answers a non-null entry
    // that is empty with value 0, and it reports the index and the maximum through
    // ReportScriptError.
    IGTavScript::IGoodsSet::IItem* item = set->Item(20);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->IsEmpty(), 0);
    EXPECT_EQ(item->GetValue(), 0);
    EXPECT_EQ(
        drama.calls, GTavTest::Calls { "ReportScriptError(CGTavScr::CGoodsSet::Item\r\n uItem = 20 , uItemMax = 20)" });
    // GetItem answers an empty entry for 200 and -1 without reporting, so the log keeps the single
    // report.
    EXPECT_NE(set->GetItem(200)->IsEmpty(), 0) << "no report from the unchecked accessor";
    EXPECT_NE(set->GetItem(-1)->IsEmpty(), 0);
    EXPECT_EQ(drama.calls.size(), 1u);
}

TEST_F(GoodsSetTest, SetsCountTheirReferences)
{
    // A freshly built set holds one reference. AddRef brings it to 2, and two Releases reach 0.
    // The last Release frees the set, so the pointer is not used after it.
    IGTavScript::IGoodsSet* set = script->BuildGoodsSet(80, 1);
    EXPECT_EQ(set->AddRef(), 2);
    EXPECT_EQ(set->Release(), 1);
    EXPECT_EQ(set->Release(), 0);
}

} // namespace
