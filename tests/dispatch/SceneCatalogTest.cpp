// The scene catalogue: the frame's list of the scenes its code plays, each
// played by that code; the families, each once, with their members; the
// gallery's categories; the dispatcher's and the rules' scenes are ones a
// caller can play; and every family member and listed scene is built.
#include "script/registry/SceneCatalog.h"

#include "script/dispatch/DispatchCharaCall.h"
#include "script/kit/SceneRegistry.h"
#include "script/registry/FrameScenes.h"
#include "script/rules/RuleRegistry.h"
#include "tests/common/SceneSites.h"
#include "tests/script/RecordingDrama.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

using GTav::MemberSet;

std::string Utf8(std::u16string_view text)
{
    return RecordingDrama::Text(std::u16string(text).c_str());
}

// Every name in the frame's list is played by the frame's code the game
// can reach (a site the built libtavscr.so keeps, tests/common/SceneSites.h)
// through FrameScene<u"Name"> (a name no code plays is no caller: the
// reachability test would count it as one; a mention in a comment is no
// play), stands in the list once, and is a registered scene or a family.
TEST(SceneCatalog, EveryFrameSceneIsPlayedByTheFrame)
{
    const LibrarySceneSites sites = ReadLibrarySceneSites();
    ASSERT_EQ(sites.error, "");
    const std::set<std::u16string_view> played(sites.frame.begin(), sites.frame.end());
    std::set<std::u16string_view> listed;
    for (const char16_t* name : GTav::FrameScenes())
    {
        EXPECT_TRUE(listed.insert(name).second) << Utf8(name) << " stands twice in kFrameScenes";
        EXPECT_TRUE(GTav::FindRoot(name) || GTav::FindFamily(name))
            << Utf8(name)
            << " is in kFrameScenes (script/registry/FrameScenes.h) but no scene or family of that "
               "name is registered: add its row to its story's kScenes, or remove the name";
        EXPECT_TRUE(played.count(name))
            << Utf8(name)
            << " is in kFrameScenes (script/registry/FrameScenes.h) but no code the game can reach plays "
               "FrameScene<u\""
            << Utf8(name)
            << "\">: a list is no caller; play it from the frame's code, or give the scene its caller "
               "(scenario/README.md) and remove the name";
    }
}

TEST(SceneCatalog, EachFamilyOnce)
{
    std::set<std::u16string_view> seen;
    // A family's name is no single scene, except the treasure report, whose
    // members hand their goods id to the common report of that name.
    for (const GTav::SceneGroupInfo& group : GTav::SceneGroups())
        for (const GTav::FamilyInfo& family : group.families)
        {
            EXPECT_TRUE(seen.insert(family.name).second) << Utf8(family.name);
            EXPECT_EQ(GTav::FindRoot(family.name) != nullptr, std::u16string_view(family.name) == u"ReportTreasure")
                << Utf8(family.name);
        }
}

TEST(SceneCatalog, MemberSets)
{
    struct Set
    {
        MemberSet set;
        std::size_t count;
        int first, last;
        std::vector<int> outside;
    };
    const Set sets[] = {
        { MemberSet::AllUnits, 38, 1, 45, { 0, 14, 20, 46 } },
        { MemberSet::Lords, 13, 1, 13, { 0, 14, 21 } },
        { MemberSet::Knights, 25, 21, 45, { 13, 20, 46 } },
        { MemberSet::Summoned, 36, 3, 45, { 1, 2, 14 } },
        { MemberSet::Summoners, 37, 2, 45, { 1, 20 } },
        { MemberSet::Areas, 13, 1, 13, { 0, 14 } },
        { MemberSet::AreasFrom2, 12, 2, 13, { 1, 14 } },
        { MemberSet::TreasureGoods, 80, 1205, 1759, { 1200, 1716 + 1 } },
    };
    for (const Set& s : sets)
    {
        std::vector<int> ids = GTav::MemberIds(s.set);
        EXPECT_EQ(ids.size(), s.count);
        EXPECT_EQ(ids.front(), s.first);
        EXPECT_EQ(ids.back(), s.last);
        for (int id : ids)
            EXPECT_TRUE(GTav::HasMember(s.set, id)) << id;
        for (int id : s.outside)
            EXPECT_FALSE(GTav::HasMember(s.set, id)) << id;
    }
    EXPECT_TRUE(GTav::IsKnownScene(u"DeathLine", 21));
    EXPECT_FALSE(GTav::IsKnownScene(u"DeathLine", 15));
    EXPECT_FALSE(GTav::IsKnownScene(u"ContractOpening", 21));
    EXPECT_TRUE(GTav::IsKnownScene(u"ReportTreasure", 1716));
    EXPECT_TRUE(GTav::IsKnownScene(u"ReportTreasure", 0));
    EXPECT_FALSE(GTav::IsKnownScene(u"Scr0000Opening", 1));
}

TEST(SceneCatalog, GalleryCategories)
{
    const std::map<int, std::size_t> counts = {
        { 1, 20 },
        { 2, 8 },
        { 3, 13 },
        { 4, 5 },
        { 5, 6 },
        { 6, 10 },
        { 7, 5 },
        { 8, 7 },
        { 9, 7 },
        { 10, 9 },
        { 11, 8 },
        { 12, 6 },
        { 13, 9 },
        { 14, 4 },
        { 15, 2 },
        { 21, 16 },
        { 22, 15 },
        { 23, 18 },
        { 24, 16 },
        { 25, 14 },
        { 26, 15 },
        { 27, 19 },
        { 28, 13 },
        { 29, 10 },
        { 30, 12 },
        { 31, 10 },
        { 32, 10 },
        { 33, 8 },
        { 34, 6 },
        { 35, 9 },
        { 36, 8 },
        { 37, 9 },
        { 38, 10 },
        { 39, 11 },
        { 40, 8 },
    };
    std::set<std::u16string_view> all;
    for (int category = -1; category <= 42; ++category)
    {
        auto it = counts.find(category);
        std::span<const char16_t* const> roots = GTav::GalleryRoots(category);
        EXPECT_EQ(roots.size(), it != counts.end() ? it->second : 0u) << category;
        for (const char16_t* root : roots)
        {
            EXPECT_NE(GTav::FindRoot(root), nullptr) << Utf8(root);
            EXPECT_TRUE(all.insert(root).second) << "twice in the gallery: " << Utf8(root);
        }
    }
    EXPECT_EQ(Utf8(GTav::GalleryRoots(1).front()), "Scr0000OpeningScroll");
    EXPECT_EQ(Utf8(GTav::GalleryRoots(40).back()), "Scr7271Ending");
}

// What the dispatcher and the rule sets play must be registered, with ids
// the family has.
TEST(SceneCatalog, DispatcherAndRulesPlayCataloguedScenes)
{
    for (const GTav::DispatchRow& row : GTav::DispatchRows())
    {
        if (row.play == GTav::Play::Single)
        {
            EXPECT_NE(GTav::FindRoot(row.scene), nullptr) << Utf8(row.scene);
        }
        if (row.play != GTav::Play::Member && row.play != GTav::Play::Search)
            continue;
        const GTav::FamilyInfo* family = GTav::FindFamily(row.scene);
        ASSERT_NE(family, nullptr) << Utf8(row.scene);
        for (int id : GTav::MemberIds(row.members))
            EXPECT_TRUE(GTav::HasMember(family->members, id)) << Utf8(row.scene) << " " << id;
    }
    for (const GTav::RuleSet* set : GTav::AllRuleSets())
        for (const GTav::RuleSection& section : set->sections)
            for (const GTav::RuleBlock& block : section.blocks)
                for (const GTav::SceneRef& scene : block.scenes)
                    EXPECT_TRUE(scene.unit < 0 || GTav::IsKnownScene(scene.name, scene.unit))
                        << Utf8(set->name ? set->name : u"") << ": " << Utf8(scene.name);
}

// The scene groups' own registrations: each (name, unit) once.
TEST(SceneCatalog, RegisteredScenesOnceEach)
{
    std::set<std::pair<std::u16string_view, int>> seen;
    for (const GTav::SceneDef* scene : GTav::AllScenes())
    {
        std::u16string_view name(scene->name ? scene->name : u"");
        EXPECT_TRUE(seen.emplace(name, scene->unit).second) << Utf8(name) << " " << scene->unit;
    }
}

// Every member of a family is built. A failure names the group and the
// family with the members it lacks, and the fix.
TEST(SceneCatalog, EveryFamilyMemberIsBuilt)
{
    const char* fix = ": catalogued in script/registry/SceneNames.cpp but not registered; add its row to its "
                      "story file's kScenes (scenario/README.md), or remove the id from the family's set";
    for (const GTav::SceneGroupInfo& group : GTav::SceneGroups())
    {
        for (const GTav::FamilyInfo& family : group.families)
            for (int id : GTav::MemberIds(family.members))
                EXPECT_NE(GTav::FindFamilyMember(family.name, id), nullptr)
                    << Utf8(group.title) << ": " << Utf8(family.name) << " " << id << fix;
    }
}

} // namespace
} // namespace GTavTest
