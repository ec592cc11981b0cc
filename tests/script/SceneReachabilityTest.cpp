// Every registered scene has a caller in the game's code: the scenes the
// script frame's own code plays (its FrameScene sites, script/registry/
// FrameScenes.h), the scenes a scene function picks while it runs (its
// Picked sites, script/registry/PickedScenes.h), both as the built
// libtavscr.so keeps them (only where the game can reach the code that
// holds them: tests/common/SceneSites.h), the character-call
// dispatcher, the rule sets, the ending-partner tables, the first contracts
// of the new game, and, from a scene reached so, a Call step of its table
// (followed into tables that are not registered themselves) or a scene it
// plays while it runs (heard through the runner on every choice path by
// the play walk, which records them in tests/script/data/scene_play.txt and
// proves the record true: ScenePlayTest.cpp). A family member counts as
// called when its family is called for its unit (or for the call's subject,
// target or area). The gallery replays what was seen and calls nothing
// first: a gallery row reaches only a view, a table that shows nothing of
// its own and plays scenes reached otherwise, or is one of the replays
// listed below, whose pieces the game must play otherwise.
#include "platform/Utf16.h"
#include "script/dispatch/DispatchCharaCall.h"
#include "script/ending/EndingTables.h"
#include "script/kit/SceneRegistry.h"
#include "script/opening/NewGame.h"
#include "script/registry/SceneCatalog.h"
#include "script/rules/RuleRegistry.h"
#include "tests/common/SceneSites.h"
#include "tests/script/ExpectedDigests.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace GTavTest
{
namespace
{

constexpr int kAnyUnit = -1; // a family called for whoever the call concerns

// Scenes the game keeps with no caller, and why. A row goes as soon as
// something plays its scene (the test says so).
struct KeptWithoutCaller
{
    std::u16string_view scene;
    const char* why;
};
// clang-format off
constexpr KeptWithoutCaller kKeptWithoutCaller[] = {
    { u"Scr0000LordsRefuseAllegiance", "prologue chapter 2's refusal as a scene of its own, closing every route; kept "
                                      "for a new-game set-up that starts with every story closed, which no start "
                                      "of the game takes" },
};
// clang-format on
// Gallery rows the game shows by other means and that are no view of
// registered scenes (a movie, a function that strings scenes together in
// the gallery alone): the scene and what shows its content in the game.
struct GalleryReplay
{
    std::u16string_view scene;
    const char* shownBy;
};
constexpr GalleryReplay kGalleryReplays[] = {
    { u"Scr0000OpeningScroll", "the opening movie, played by the new game before the opening" },
    { u"SceneMaidensPrayer", "the princess's miracle, which a duel shows in her first miracle cut-in" },
    { u"Scr0300SpreadingRumours",
        "the rumour campaign's area visits and its agent caught, each played by the "
        "chancellor's event loop" },
    { u"Scr0542HolySwordSearch", "the three search sites, each played by the exploration rules" },
    { u"Scr6071EndingB", "knight 28's connector and ending body, played by the ending-partner choice" },
};
// clang-format on

// Whether a list of rows above names the scene.
template <typename Row, std::size_t N> bool Lists(const Row (&rows)[N], std::u16string_view name)
{
    return std::any_of(std::begin(rows), std::end(rows), [name](const Row& row) { return row.scene == name; });
}

const void* TableOf(const GTav::SceneDef& scene)
{
    return scene.steps ? scene.steps.Storage() : reinterpret_cast<const void*>(scene.fn);
}

// The scenes each scene plays while it runs, as the play file records
// them: "Name#3" -> name and unit of each.
std::map<std::string, std::vector<std::pair<std::string, int>>> RecordedPlays()
{
    std::map<std::string, std::vector<std::pair<std::string, int>>> plays;
    const ExpectedDigests expected = ReadExpectedDigests(kScenePlayFile);
    for (const auto& [key, list] : expected.digests)
    {
        const std::size_t space = key.find(' ');
        if (space == std::string::npos || key.compare(space + 1, std::strlen(kPlaysField), kPlaysField) != 0)
            continue;
        ExpectedDigests one;
        one.digests.emplace(key, list);
        for (auto& played : RecordedPlayedScenes(one))
            plays[key.substr(0, space)].push_back(std::move(played));
    }
    return plays;
}

// The steps that show something of a table's own.
bool Shows(GTav::Op op)
{
    for (GTav::Op shown :
        { GTav::Op::Say, GTav::Op::Page, GTav::Op::Message, GTav::Op::Choose, GTav::Op::Movie, GTav::Op::GoodsPage })
        if (op == shown)
            return true;
    return false;
}

class Callers
{
public:
    explicit Callers(const LibrarySceneSites& sites)
    {
        AddFrameScenes(sites);
        AddPickedScenes(sites);
        AddDispatcher();
        AddRules();
        AddEndings();
        AddFirstContracts();
        AddPlayedByReachedScenes();
    }

    bool Reach(const GTav::SceneDef& scene) const
    {
        std::u16string name(scene.name ? scene.name : u"");
        if (_called.count({ name, scene.unit }) || _reachedTables.count(TableOf(scene)))
            return true;
        return scene.unit != 0 && _called.count({ name, kAnyUnit });
    }

    // Whether something the game reaches plays the scene (registered or
    // not) of that name and unit.
    bool Plays(const std::u16string& name, int unit) const
    {
        const GTav::SceneDef* scene = unit != 0 ? GTav::FindMember(name, unit) : GTav::FindScene(name);
        if (scene && Reach(*scene))
            return true;
        return _called.count({ name, unit }) || (unit != 0 && _called.count({ name, kAnyUnit }));
    }

    // A view the gallery may list though nothing else plays it: a table
    // showing nothing of its own that plays at least one scene and only
    // scenes reached otherwise.
    bool IsGalleryView(const GTav::SceneDef& scene) const
    {
        std::set<const void*> walked;
        bool playsOne = false;
        return scene.steps && IsView(scene.steps, playsOne, walked) && playsOne;
    }

private:
    bool IsView(GTav::StepTable steps, bool& playsOne, std::set<const void*>& walked) const
    {
        if (!walked.insert(steps.Storage()).second)
            return true;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            const GTav::Step step = steps[i];
            if (Shows(step.op))
                return false;
            if (step.op != GTav::Op::Call || !step.scene)
                continue;
            const GTav::SceneDef& called = *step.scene;
            if (GTav::FindMember(called.name ? called.name : u"", called.unit) == &called
                || _reachedTables.count(TableOf(called)))
            {
                if (!Reach(called))
                    return false;
                playsOne = true;
            }
            else if (!called.steps || !IsView(called.steps, playsOne, walked))
                return false;
        }
        return true;
    }

    void Add(const char16_t* name, int unit = 0)
    {
        if (name)
            _called.insert({ name, unit < 0 ? kAnyUnit : unit });
    }

    void AddFamily(const char16_t* family, GTav::MemberSet members)
    {
        for (int id : GTav::MemberIds(members))
            Add(family, id);
    }

    // The names the frame's compiled code plays; a family the frame plays
    // is called for each member of its set.
    void AddFrameScenes(const LibrarySceneSites& sites)
    {
        for (const std::u16string& name : sites.frame)
        {
            Add(name.c_str());
            if (const GTav::FamilyInfo* family = GTav::FindFamily(name))
                AddFamily(name.c_str(), family->members);
        }
    }

    // A picked scene's own Call steps play too; a picked table need not be
    // registered, so it is looked for among the tables the registry's scenes
    // call. The library's site holds no pointer to it: the Calls of a picked
    // table found neither way (some rumour visits) are not followed, so a
    // scene only such a table calls is named as one with no caller (a false
    // alarm, never a pass).
    void AddPickedScenes(const LibrarySceneSites& sites)
    {
        std::map<std::pair<std::u16string, int>, const GTav::SceneDef*> known;
        std::set<const void*> walked;
        for (const GTav::SceneDef* scene : GTav::AllScenes())
            Know(*scene, known, walked);
        for (const auto& [name, unit] : sites.picked)
        {
            Add(name.c_str(), unit);
            auto found = known.find({ name, unit });
            if (found != known.end() && found->second->steps)
            {
                std::set<const void*> followed;
                AddCallsOf(found->second->steps, followed);
            }
        }
    }

    static void Know(const GTav::SceneDef& scene,
        std::map<std::pair<std::u16string, int>, const GTav::SceneDef*>& known, std::set<const void*>& walked)
    {
        known.emplace(std::pair<std::u16string, int>(scene.name ? scene.name : u"", scene.unit), &scene);
        if (!scene.steps || !walked.insert(scene.steps.Storage()).second)
            return;
        for (std::size_t i = 0; i < scene.steps.size(); ++i)
            if (scene.steps[i].op == GTav::Op::Call && scene.steps[i].scene)
                Know(*scene.steps[i].scene, known, walked);
    }

    void AddDispatcher()
    {
        for (const GTav::DispatchRow& row : GTav::DispatchRows())
        {
            if (row.play == GTav::Play::Single)
                Add(row.scene);
            else if (row.play == GTav::Play::Member || row.play == GTav::Play::Search)
                AddFamily(row.scene, row.members);
        }
    }

    void AddRules()
    {
        for (const GTav::RuleSet* set : GTav::AllRuleSets())
            for (const GTav::RuleSection& section : set->sections)
                for (const GTav::RuleBlock& block : section.blocks)
                    for (const GTav::SceneRef& scene : block.scenes)
                        Add(scene.name, scene.unit);
    }

    // The tables the ending-partner choice reads (script/ending/EndingPartner.cpp).
    void AddEndings()
    {
        for (const GTav::LeadInRow& row : GTav::LeadInRows())
        {
            Add(row.scene);
            Add(row.variant);
        }
        for (const GTav::CrowningRow& row : GTav::CrowningRows())
            for (const char16_t* scene : { row.chancellor[0], row.chancellor[1], row.blackNoble[0], row.blackNoble[1] })
                Add(scene);
        for (const GTav::PairEpilogueRow& row : GTav::PairEpilogueRows())
            Add(row.scene);
    }

    void AddFirstContracts()
    {
        for (int knight = 1; knight <= 59; ++knight)
        {
            if (const GTav::FirstContract* row = GTav::FindFirstContract(knight))
            {
                Add(row->scene);
                Add(row->wrapper);
            }
        }
    }

    void AddCallsOf(GTav::StepTable steps, std::set<const void*>& walked)
    {
        if (!walked.insert(steps.Storage()).second)
            return;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            if (steps[i].op != GTav::Op::Call || !steps[i].scene)
                continue;
            const GTav::SceneDef& called = *steps[i].scene;
            Add(called.name, called.unit);
            if (called.steps)
                AddCallsOf(called.steps, walked);
        }
    }

    // What a reached scene calls or plays is reached in turn, until no
    // scene is newly reached.
    void AddPlayedByReachedScenes()
    {
        const auto plays = RecordedPlays();
        std::set<const GTav::SceneDef*> expanded;
        for (bool more = true; more;)
        {
            more = false;
            for (const GTav::SceneDef* scene : GTav::AllScenes())
            {
                if (expanded.count(scene) || !Reach(*scene))
                    continue;
                expanded.insert(scene);
                _reachedTables.insert(TableOf(*scene));
                more = true;
                std::set<const void*> walked;
                if (scene->steps)
                    AddCallsOf(scene->steps, walked);
                if (auto played = plays.find(SceneTitle(*scene)); played != plays.end())
                    for (const auto& [name, unit] : played->second)
                        _called.insert({ tav::FromUtf8(name), unit });
            }
        }
    }

    std::set<std::pair<std::u16string, int>> _called;
    // A second name for a scene's table (the name a caller uses beside the
    // one the scene is known by) is reached when the table is.
    std::set<const void*> _reachedTables;
};

std::set<std::u16string_view> GalleryRows()
{
    std::set<std::u16string_view> gallery;
    for (int category = 1; category <= 40; ++category)
        for (const char16_t* root : GTav::GalleryRoots(category))
            gallery.insert(root);
    return gallery;
}

// The sites of the built library, read once.
const LibrarySceneSites& Sites()
{
    static const LibrarySceneSites sites = ReadLibrarySceneSites();
    return sites;
}

TEST(SceneReachability, EveryRegisteredSceneHasACaller)
{
    ASSERT_EQ(Sites().error, "");
    Callers callers(Sites());
    const std::set<std::u16string_view> gallery = GalleryRows();
    std::string unreachable;
    int count = 0;
    for (const GTav::SceneDef* scene : GTav::AllScenes())
    {
        const bool galleryRow = scene->unit == 0 && scene->name && gallery.count(scene->name);
        if (callers.Reach(*scene)
            || (galleryRow && (callers.IsGalleryView(*scene) || Lists(kGalleryReplays, scene->name)))
            || (scene->unit == 0 && scene->name && Lists(kKeptWithoutCaller, scene->name)))
            continue;
        ++count;
        unreachable += " " + SceneTitle(*scene);
    }
    EXPECT_EQ(count, 0)
        << "registered scenes nothing plays:" << unreachable
        << "\nfor each, give it the caller that plays it in the game (scenario/README.md, \"Adding a scene\"): a "
           "rule block whose scenes hold Root(u\"Name\") in script/rules/ (with its progress variable), a "
           "dispatcher row, another scene's Call step, or the scene function that plays it (naming it "
           "Picked<kScene>() or PickedName<u\"Name\"> where it picks it at run time); or, where the frame's own code "
           "plays it, that code playing FrameScene<u\"Name\"> and the name in kFrameScenes "
           "(script/registry/FrameScenes.h). A gallery row is no caller. A pick or a frame's play counts only in "
           "code the game can reach (not under if (false), after a return or in a function nothing calls): "
           "reachable is what this build's optimiser dropped, so one behind a condition only the optimiser folds "
           "(a constexpr function answering false) counts at -O0 (the script frame in a Debug build) and not at "
           "-O1 (the scenario; cmake/TavHelpers.cmake, tav_scene_code). A scene no one is meant to play leaves its "
           "story's kScenes";
}

// The two lists above name only what they must: a scene kept without a
// caller has none, and a gallery replay is a gallery row that nothing else
// plays, is no view, and plays (where the play file records it playing
// scenes) only scenes the game reaches otherwise.
TEST(SceneReachability, TheScenesListedWithoutACallerHaveNone)
{
    ASSERT_EQ(Sites().error, "");
    Callers callers(Sites());
    const std::set<std::u16string_view> gallery = GalleryRows();
    const auto plays = RecordedPlays();
    for (const KeptWithoutCaller& row : kKeptWithoutCaller)
    {
        const GTav::SceneDef* scene = GTav::FindScene(row.scene);
        ASSERT_NE(scene, nullptr) << tav::ToUtf8(row.scene) << " is no registered scene";
        EXPECT_FALSE(callers.Reach(*scene)) << tav::ToUtf8(row.scene) << " has a caller now: its row goes";
        EXPECT_FALSE(gallery.count(row.scene)) << tav::ToUtf8(row.scene) << " is a gallery row: list it as a replay";
    }
    for (const GalleryReplay& row : kGalleryReplays)
    {
        const std::string name = tav::ToUtf8(row.scene);
        const GTav::SceneDef* scene = GTav::FindScene(row.scene);
        ASSERT_NE(scene, nullptr) << name << " is no registered scene";
        EXPECT_TRUE(gallery.count(row.scene)) << name << " is no gallery row";
        EXPECT_FALSE(callers.Reach(*scene) || callers.IsGalleryView(*scene)) << name << " needs no row";
        if (auto played = plays.find(name); played != plays.end())
            for (const auto& [playedName, unit] : played->second)
            {
                EXPECT_TRUE(callers.Plays(tav::FromUtf8(playedName), unit))
                    << name << " plays " << playedName << ", which nothing in the game plays (" << row.shownBy << ")";
            }
    }
}

} // namespace
} // namespace GTavTest
