// The scene catalogue: every scene the neighbouring services offer is known
// and nothing else, each once; the gallery's categories; the dispatcher's
// and the rules' scenes are catalogued; and every catalogued scene is built.
#include "script/registry/SceneCatalog.h"

#include "script/dispatch/DispatchCharaCall.h"
#include "script/kit/SceneRegistry.h"
#include "script/rules/RuleRegistry.h"
#include "tests/dispatch/ServiceNames.h"
#include "tests/script/RecordingDrama.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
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

// A service name: a root, a family, or a family member written with its id.
bool Resolves(std::u16string_view name, std::set<std::u16string>& families, std::set<std::u16string>& roots)
{
    if (GTav::IsKnownRoot(name))
    {
        roots.emplace(name);
        return true;
    }
    if (GTav::FindFamily(name))
    {
        families.emplace(name);
        return true;
    }
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= u'0' && name[digits - 1] <= u'9')
        --digits;
    if (digits == name.size() || digits == 0)
        return false;
    std::u16string_view family = name.substr(0, digits);
    int id = std::stoi(Utf8(name.substr(digits)));
    if (!GTav::IsKnownScene(family, id))
        return false;
    families.emplace(family);
    return true;
}

// Every name a neighbouring service calls is catalogued. The catalogue is
// the one list of callable names: a name it holds that no service list
// transcribes (a scene added since, called through the catalogue) is
// reported with the fix, not typed a second time here.
TEST(SceneCatalog, KnowsEveryServiceName)
{
    std::set<std::u16string> families;
    std::set<std::u16string> roots;
    for (const ServiceList& list : kServiceLists)
        for (const char16_t* name : list.names)
            EXPECT_TRUE(Resolves(name, families, roots))
                << list.group << ": " << Utf8(name)
                << " is called but not catalogued: add it to its group's roots (or families) in "
                   "script/registry/SceneNames.cpp";
    for (int category = 0; category <= 41; ++category)
        for (const char16_t* name : GTav::GalleryRoots(category))
            EXPECT_TRUE(Resolves(name, families, roots)) << "gallery " << category << ": " << Utf8(name);

    std::vector<std::string> uncalled;
    for (const GTav::SceneGroupInfo& group : GTav::SceneGroups())
    {
        for (const char16_t* root : group.roots)
            if (!roots.count(root))
                uncalled.push_back(Utf8(root));
        for (const GTav::FamilyInfo& family : group.families)
            if (!families.count(family.name))
                uncalled.push_back(Utf8(family.name));
    }
    std::cout << "Catalogued names no service list calls: " << uncalled.size() << "\n";
    for (const std::string& name : uncalled)
        std::cout << "  " << name
                  << ": give it its caller (a rule block, a dispatcher row, the gallery), or remove it from "
                     "script/registry/SceneNames.cpp\n";
    RecordProperty("uncalled_catalogue_names", static_cast<int>(uncalled.size()));
}

TEST(SceneCatalog, EachSceneOnce)
{
    std::vector<GTav::SceneKey> keys = GTav::KnownScenes();
    std::set<std::pair<std::u16string_view, int>> seen;
    for (const GTav::SceneKey& key : keys)
        EXPECT_TRUE(seen.emplace(key.name, key.unit).second) << Utf8(key.name) << " " << key.unit;

    // A family's name is no root, except the treasure report, whose members
    // hand their goods id to the common report of that name.
    for (const GTav::SceneGroupInfo& group : GTav::SceneGroups())
        for (const GTav::FamilyInfo& family : group.families)
            EXPECT_EQ(GTav::IsKnownRoot(family.name), std::u16string_view(family.name) == u"ReportTreasure")
                << Utf8(family.name);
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
            EXPECT_TRUE(GTav::IsKnownRoot(root)) << Utf8(root);
            EXPECT_TRUE(all.insert(root).second) << "twice in the gallery: " << Utf8(root);
        }
    }
    EXPECT_EQ(Utf8(GTav::GalleryRoots(1).front()), "Scr0000OpeningScroll");
    EXPECT_EQ(Utf8(GTav::GalleryRoots(40).back()), "Scr7271Ending");
}

// What the dispatcher and the rule sets play must be catalogued, with ids
// the family has.
TEST(SceneCatalog, DispatcherAndRulesPlayCataloguedScenes)
{
    for (const GTav::DispatchRow& row : GTav::DispatchRows())
    {
        if (row.play == GTav::Play::Single)
        {
            EXPECT_TRUE(GTav::IsKnownRoot(row.scene)) << Utf8(row.scene);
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

// The scene groups' own registrations: each (name, unit) once; names the
// catalogue does not know (sub-scenes called only from other scenes) are
// listed.
TEST(SceneCatalog, RegisteredScenesOnceEach)
{
    std::set<std::pair<std::u16string_view, int>> seen;
    std::vector<std::string> unknown;
    for (const GTav::SceneDef* scene : GTav::AllScenes())
    {
        std::u16string_view name(scene->name ? scene->name : u"");
        EXPECT_TRUE(seen.emplace(name, scene->unit).second) << Utf8(name) << " " << scene->unit;
        if (!GTav::IsKnownScene(name, scene->unit))
            unknown.push_back(Utf8(name) + (scene->unit ? "#" + std::to_string(scene->unit) : ""));
    }
    std::cout << "Registered scenes outside the catalogue: " << unknown.size() << "\n";
    for (const std::string& name : unknown)
        std::cout << "  " << name << "\n";
}

// Every catalogued scene is built: a root is registered, and so is every
// member of a family. A failure names the group and the scene (a family with
// the members it lacks), and the fix.
TEST(SceneCatalog, EveryCataloguedSceneIsBuilt)
{
    const char* fix = ": catalogued in script/registry/SceneNames.cpp but not registered; add its row to its "
                      "story file's kScenes (scenario/README.md), or remove the name from the catalogue";
    for (const GTav::SceneGroupInfo& group : GTav::SceneGroups())
    {
        for (const char16_t* root : group.roots)
            EXPECT_NE(GTav::FindRoot(root), nullptr) << Utf8(group.title) << ": " << Utf8(root) << fix;
        for (const GTav::FamilyInfo& family : group.families)
            for (int id : GTav::MemberIds(family.members))
                EXPECT_NE(GTav::FindFamilyMember(family.name, id), nullptr)
                    << Utf8(group.title) << ": " << Utf8(family.name) << " " << id << fix;
    }
}

} // namespace
} // namespace GTavTest
