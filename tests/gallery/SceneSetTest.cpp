// The scene gallery's pages: which flag unlocks which entries of each
// category, the titles shown, empty pages, and an entry's scene played by
// name.
#include "platform/Utf16.h"
#include "script/gallery/CSceneSet.h"
#include "script/gallery/GalleryTable.h"
#include "script/registry/SceneCatalog.h"
#include "tests/gallery/StubServices.h"
#include "tests/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using GTav::CSceneSet;
using GTavTest::StubServices;

// ClearFlags and the all-flags test both loop up to this bound, so flags above it are never
// touched.
constexpr int kPersistentFlags = 66; // the gallery's unlock flags are 0 to 65

// Deleter that releases instead of deleting, and skips null, for sets built through the script
// interface.
struct Releaser
{
    void operator()(GCore::IGBase* object) const
    {
        if (object)
            object->Release();
    }
};
using IGTavScriptSet = std::unique_ptr<GTav::IGTavScript::ISceneSet, Releaser>;

// Inclusive range: Range(0, 4) gives 0, 1, 2, 3, 4, and first greater than last gives an empty
// vector.
std::vector<int> Range(int first, int last)
{
    std::vector<int> items;
    for (int i = first; i <= last; ++i)
        items.push_back(i);
    return items;
}

struct UnlockRow
{
    int category;
    int flag;
    std::vector<int> items;
};

// One row per unlock flag of each category, with the items it unlocks.
const std::vector<UnlockRow>& UnlockRows()
{
    // A category may take several flags, each unlocking its own entries. Category 30 is one case:
    // flag 28 unlocks 0 to 9, flag 29 unlocks 10 and flag 30 unlocks 11. Each items list is
    // ascending, because it is compared with Unlocked's ascending output.
    static const std::vector<UnlockRow> rows = {
        { 1, 62, { 0, 1 } },
        { 1, 57, { 2 } },
        { 1, 52, { 3 } },
        { 1, 58, { 4 } },
        { 1, 47, { 5 } },
        { 1, 44, { 6 } },
        { 1, 59, { 7 } },
        { 1, 48, { 8 } },
        { 1, 43, { 9 } },
        { 1, 50, { 10 } },
        { 1, 55, { 11 } },
        { 1, 56, { 12 } },
        { 1, 64, { 13 } },
        { 1, 63, { 14 } },
        { 1, 54, { 15 } },
        { 1, 60, { 16, 17 } },
        { 1, 61, { 18 } },
        { 1, 42, { 19 } },
        { 2, 21, Range(0, 6) },
        { 2, 49, { 7 } },
        { 3, 27, Range(0, 12) },
        { 4, 18, Range(0, 4) },
        { 5, 14, Range(0, 4) },
        { 5, 13, { 5 } },
        { 6, 35, Range(0, 9) },
        { 7, 40, Range(0, 4) },
        { 8, 32, Range(0, 4) },
        { 8, 33, { 5 } },
        { 8, 0, { 6 } },
        { 9, 10, Range(0, 6) },
        { 10, 2, Range(0, 8) },
        { 11, 7, Range(0, 7) },
        { 12, 24, Range(0, 5) },
        { 13, 5, Range(0, 8) },
        { 14, 39, { 0, 1, 2 } },
        { 14, 20, { 3 } },
        { 15, 6, { 0, 1 } },
        { 21, 1, Range(0, 15) },
        { 22, 22, Range(0, 14) },
        { 23, 36, Range(0, 16) },
        { 23, 37, { 17 } },
        { 24, 9, Range(0, 15) },
        { 25, 8, Range(0, 11) },
        { 25, 45, { 12, 13 } },
        { 26, 3, Range(0, 14) },
        { 27, 38, Range(0, 16) },
        { 27, 53, { 17 } },
        { 27, 51, { 18 } },
        { 28, 11, Range(0, 12) },
        { 29, 17, Range(0, 9) },
        { 30, 28, Range(0, 9) },
        { 30, 29, { 10 } },
        { 30, 30, { 11 } },
        { 31, 15, Range(0, 9) },
        { 32, 23, Range(0, 9) },
        { 33, 26, Range(0, 7) },
        { 34, 34, Range(0, 5) },
        { 35, 25, Range(0, 8) },
        { 36, 12, Range(0, 7) },
        { 37, 16, Range(0, 7) },
        { 37, 41, { 8 } },
        { 38, 19, Range(0, 8) },
        { 38, 65, { 9 } },
        { 39, 31, Range(0, 10) },
        { 40, 4, Range(0, 7) },
    };
    return rows;
}

std::vector<int> Categories()
{
    // Categories 1 to 15 and 21 to 40, 35 in all. Numbers 16 to 20 are left out, and the
    // empty-page test uses them as unknown categories.
    std::vector<int> categories = Range(1, 15);
    for (int c : Range(21, 40))
        categories.push_back(c);
    return categories;
}

class SceneSetTest : public GTavTest::ScriptFixture
{
protected:
    void ClearFlags()
    {
        // Only the 66 gallery flags are cleared. Other drama flags keep the fixture's values.
        for (int f = 0; f < kPersistentFlags; ++f)
            drama.flags[f] = 0;
    }

    // The indexes of the entries that hold a scene.
    static std::vector<int> Unlocked(CSceneSet& set)
    {
        // Indexes come out ascending, matching the order of the UnlockRow items.
        std::vector<int> items;
        for (int i = 0; i < set.GetCount(); ++i)
            if (!set.Item(i)->IsEmpty())
                items.push_back(i);
        return items;
    }

    // Bound to the fixture's drama, so played scenes land in its call log. Every name plays until
    // a test sets allBuilt to false.
    StubServices services { drama };
};

TEST_F(SceneSetTest, EachFlagUnlocksExactlyItsEntriesWithTheirTitles)
{
    for (const UnlockRow& row : UnlockRows())
    {
        SCOPED_TRACE("category " + std::to_string(row.category) + " flag " + std::to_string(row.flag));
        // Only the row's flag is set, so any other unlocked entry would show up as a mismatch. A
        // locked entry's title must be empty, and an unlocked one must equal the table's title at
        // the same index.
        ClearFlags();
        drama.flags[row.flag] = 1;
        CSceneSet* set = CSceneSet::Build(*script, row.category, services);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(Unlocked(*set), row.items);
        std::span<const GTav::GalleryItem> items = GTav::GalleryItems(row.category);
        for (int i = 0; i < set->GetCount(); ++i)
        {
            std::u16string title = set->Item(i)->GetTitle();
            EXPECT_EQ(set->Item(i)->GetIndex(), i);
            if (set->Item(i)->IsEmpty())
                EXPECT_TRUE(title.empty()) << i;
            else
                EXPECT_EQ(title, std::u16string(items[static_cast<std::size_t>(i)].title)) << i;
        }
        // Build answers a raw CSceneSet*, so each test releases it by hand.
        set->Release();
    }
}

TEST_F(SceneSetTest, EveryFlagSetFillsTheCategoryAndLeavesTheRestOfThePageEmpty)
{
    const std::map<int, int> counts = { { 1, 20 }, { 2, 8 }, { 3, 13 }, { 4, 5 }, { 5, 6 }, { 6, 10 }, { 7, 5 },
        { 8, 7 }, { 9, 7 }, { 10, 9 }, { 11, 8 }, { 12, 6 }, { 13, 9 }, { 14, 4 }, { 15, 2 }, { 21, 16 }, { 22, 15 },
        { 23, 18 }, { 24, 16 }, { 25, 14 }, { 26, 15 }, { 27, 19 }, { 28, 13 }, { 29, 10 }, { 30, 12 }, { 31, 10 },
        { 32, 10 }, { 33, 8 }, { 34, 6 }, { 35, 9 }, { 36, 8 }, { 37, 9 }, { 38, 10 }, { 39, 11 }, { 40, 8 } };
    // With every gallery flag set, each category must show a run of entries starting at 0 and
    // leave the rest of its 20 entries empty. Category 30 has 12 entries: 0 to 9 plus 10 and 11
    // from its other flags.
    for (int f = 0; f < kPersistentFlags; ++f)
        drama.flags[f] = 1;
    for (int category : Categories())
    {
        SCOPED_TRACE("category " + std::to_string(category));
        // Each category's titles and roots come from tables that must have equal length, one root
        // per title.
        ASSERT_EQ(GTav::GalleryItems(category).size(), GTav::GalleryRoots(category).size());
        CSceneSet* set = CSceneSet::Build(*script, category, services);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetCount(), 20);
        EXPECT_EQ(Unlocked(*set), Range(0, counts.at(category) - 1));
        set->Release();
    }
}

TEST_F(SceneSetTest, TitlesAreShortNamedAndDistinctWithinAPage)
{
    for (int category : Categories())
    {
        std::set<std::u16string> seen;
        for (const GTav::GalleryItem& item : GTav::GalleryItems(category))
        {
            std::u16string title = item.title;
            // Titles must be nonempty, at most 16 UTF-16 units long, and unique within one
            // category.
            EXPECT_FALSE(title.empty()) << category;
            EXPECT_LE(title.size(), 16u) << tav::ToUtf8(title.c_str());
            EXPECT_TRUE(seen.insert(title).second) << tav::ToUtf8(title.c_str());
        }
    }
}

TEST_F(SceneSetTest, NoFlagOrAnUnknownCategoryGivesTwentyEmptyEntries)
{
    ClearFlags();
    std::vector<int> categories = Categories();
    // With no flags set, both known categories and unknown numbers (0, 16, 20, 41, -1) still give
    // a page of 20 empty entries. Run on such an entry returns 0, and the empty presentation log
    // shows no scene was played.
    categories.insert(categories.end(), { 0, 16, 20, 41, -1 });
    for (int category : categories)
    {
        IGTavScriptSet set(script->BuildSceneSet(category));
        ASSERT_NE(set.get(), nullptr) << category;
        ASSERT_EQ(set->GetCount(), 20);
        for (int i = 0; i < 20; ++i)
        {
            GTav::IGTavScript::ISceneSet::IItem* item = set->Item(i);
            EXPECT_NE(item->IsEmpty(), 0) << category << ":" << i;
            EXPECT_EQ(item->GetTitle()[0], u'\0');
            EXPECT_EQ(item->Run(), 0);
        }
    }
    EXPECT_EQ(drama.Presentation(), GTavTest::Calls {});
}

TEST_F(SceneSetTest, RunPlaysTheEntrysRootByName)
{
    ClearFlags();
    drama.flags[GTav::FlagImpossibleRequest] = 1; // item 6 of category 8
    drama.flags[GTav::FlagMirrorDoubleJoins] = 1; // items 16 and 17 of category 1
    // With allBuilt false, only the two names in built play. played still records every name that
    // Run asks for.
    services.allBuilt = false;
    services.built = { "Scr24xxImpossibleRequest", "Unit45EndingLeadIn" };

    CSceneSet* youngLord = CSceneSet::Build(*script, 8, services);
    // Run answers 1 when the services report that the root played.
    EXPECT_EQ(youngLord->Item(6)->Run(), 1);
    youngLord->Release();

    CSceneSet* main = CSceneSet::Build(*script, 1, services);
    EXPECT_EQ(main->Item(17)->Run(), 1);
    // Item 16 asks for its root, which is recorded in played, but that root is not built, so Run
    // answers 0. A locked entry asks for nothing, so played ends up holding three names in call
    // order.
    EXPECT_EQ(main->Item(16)->Run(), 0) << "a scene not in the game yet plays nothing";
    EXPECT_EQ(main->Item(0)->Run(), 0) << "a locked entry has no scene";
    main->Release();

    EXPECT_EQ(services.played,
        (std::vector<std::string> { "Scr24xxImpossibleRequest", "Unit45EndingLeadIn", "Unit45Joins" }));
}

TEST_F(SceneSetTest, CountsReferencesAndRefusesIndexesOffThePage)
{
    CSceneSet* set = CSceneSet::Build(*script, 1, services);
    EXPECT_EQ(set->AddRef(), 2);
    EXPECT_EQ(set->Release(), 1);
    // Unlike the goods set, a scene set answers nullptr for an index off the page, through GetItem
    // and Item alike.
    EXPECT_EQ(set->GetItem(20), nullptr);
    EXPECT_EQ(set->Item(-1), nullptr);
    // SetEntry cuts a longer title to 16 UTF-16 units.
    set->SetEntry(3, u"とても長い題名がここに書かれているのです", u"Scr00xxPoisonerKing");
    EXPECT_EQ(std::u16string(set->Item(3)->GetTitle()).size(), 16u);
    EXPECT_EQ(set->Release(), 0);
}

} // namespace
