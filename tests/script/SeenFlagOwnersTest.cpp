// Every seen flag belongs to one scene. The engine counts a page as read
// once the scene's seen flag is set, so a scene opened on another scene's
// flag lets the player skip through text never read. The check reads the
// registry: a table's own MarkSeen steps (its opening's seen flag, and the
// steps of the tables it calls that are no registered scene themselves);
// for a scene function the seen flag its registration names, the only one
// its code can mark (Kit::MarkSceneSeen; the drama a scene function holds
// has no MarkSeen), and the flags the tables it runs mark on any choice
// path the play walk takes (SceneWalk.h), less those of the scenes it
// plays. A table registered under two names is one scene.
// Flags that several scenes mark on purpose stand in kSharedSeenFlags, each
// with why.
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/kit/SceneRegistry.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

// Seen flags that more than one scene marks, the scenes (their titles in
// order, one space apart) and why the share is meant. A scene that joins a
// share unnamed fails as any other second owner.
struct SharedSeenFlag
{
    GTav::FlagId flag;
    const char* scenes;
    const char* why;
};
// clang-format off
constexpr SharedSeenFlag kSharedSeenFlags[] = {
    { GTav::SeenScr4052Everyday, "Scr4052Date1 Scr4052Summon1 Scr4052Summon2 Scr4052Summon3",
      "knight 21's three summons and the first outing are one run of everyday scenes: the player who has seen one "
      "has read the pages they share" },
    { GTav::SeenScr4200Openhearted, "Scr4200Openhearted1 Scr4200Openhearted2",
      "knight 23's first date: his late arrival and the balcony are its two halves, which one rule block plays one "
      "after the other" },
    { GTav::SeenScr2753UntilCompletion3AndClock, "Scr2753UntilCompletion3 Scr27xxGrandfatherClock",
      "lord 11's workshop visit and the grandfather clock it ends with are one event (the visit marks it first, the "
      "clock last)" },
    { GTav::SeenScr4201Enchantress3, "Scr4201Enchantress3 Scr4201Enchantress3V2",
      "knight 23's hunt: the chase and the fireside scene it plays by a Call step are two halves of one event" },
};
// clang-format on

const SharedSeenFlag* NamedShare(int flag)
{
    for (const SharedSeenFlag& share : kSharedSeenFlags)
        if (share.flag.Index() == flag)
            return &share;
    return nullptr;
}

// One scene as an owner: its table (or function) and every name it is
// registered under.
using OwnerKey = const void*;

OwnerKey KeyOf(const GTav::SceneDef& scene)
{
    return scene.steps ? scene.steps.Storage() : reinterpret_cast<const void*>(scene.fn);
}

bool IsFunction(const GTav::SceneDef& scene)
{
    return !scene.steps && scene.fn;
}

// The owners of the seen flags. A table's marks are its steps; a scene
// function's are what it marks while it plays, on every choice path the
// play walk takes (SceneWalk.h) for the functions `walkedWhole` names and
// the scenes they play, on the path of first answers for the others.
class SeenFlagOwners
{
public:
    explicit SeenFlagOwners(std::set<OwnerKey> walkedWhole = {})
        : _walkedWhole(std::move(walkedWhole))
    {
        for (const GTav::SceneDef* scene : GTav::AllScenes())
        {
            _registered.insert(KeyOf(*scene));
            std::string& title = _titles[KeyOf(*scene)];
            title += (title.empty() ? "" : " = ") + SceneTitle(*scene);
        }
        for (const GTav::SceneDef* scene : GTav::AllScenes())
            for (int flag : OwnMarks(*scene))
                _owners[flag].insert(KeyOf(*scene));
    }

    // Flag -> the titles of the scenes that mark it, for flags with more
    // than one owner.
    std::map<int, std::vector<std::string>> Shared() const
    {
        std::map<int, std::vector<std::string>> shared;
        for (const auto& [flag, owners] : _owners)
            if (owners.size() > 1)
                for (OwnerKey owner : owners)
                    shared[flag].push_back(_titles.at(owner));
        for (auto& entry : shared)
            std::sort(entry.second.begin(), entry.second.end());
        return shared;
    }

    // Whether a function walked whole owns the flag.
    bool OwnedByWalked(int flag) const
    {
        const std::set<OwnerKey>& owners = _owners.at(flag);
        return std::any_of(owners.begin(), owners.end(), [this](OwnerKey owner) { return _walkedWhole.count(owner); });
    }

    // Whether only tables own the flag.
    bool OwnedByTablesOnly(int flag) const
    {
        const std::set<OwnerKey>& owners = _owners.at(flag);
        return std::none_of(owners.begin(), owners.end(), [this](OwnerKey owner) { return _functions.count(owner); });
    }

    std::set<int> Marked() const
    {
        std::set<int> flags;
        for (const auto& entry : _owners)
            flags.insert(entry.first);
        return flags;
    }

private:
    // The flags a scene marks as its own.
    std::set<int> OwnMarks(const GTav::SceneDef& scene)
    {
        std::set<int> marks;
        if (scene.steps)
        {
            std::set<const void*> walked;
            AddTableMarks(scene.steps, false, false, marks, walked);
            return marks;
        }
        _functions.insert(KeyOf(scene));
        const bool whole = _walkedWhole.count(KeyOf(scene)) > 0;
        marks = AllMarks(scene, whole);
        for (const GTav::SceneDef* nested : _nested[{ KeyOf(scene), whole }])
            if (KeyOf(*nested) != KeyOf(scene))
                for (int flag : AllMarks(*nested, whole))
                    marks.erase(flag);
        // Its registration's flag is its own whichever path marks it.
        if (scene.seen != GTav::kNoSeenFlag)
            marks.insert(scene.seen);
        return marks;
    }

    // Every flag the scene marks with the scenes it plays, on every choice
    // path or on the path of first answers.
    const std::set<int>& AllMarks(const GTav::SceneDef& scene, bool whole)
    {
        const std::pair<OwnerKey, bool> key { KeyOf(scene), whole };
        auto found = _allMarks.find(key);
        if (found != _allMarks.end())
            return found->second;
        std::set<int>& marks = _allMarks[key];
        if (scene.steps)
        {
            std::set<const void*> walked;
            AddTableMarks(scene.steps, true, whole, marks, walked);
            return marks;
        }
        std::set<const GTav::SceneDef*> nested;
        GTav::SetNestedSceneListener(&HearNested, &nested);
        std::vector<SceneRun> runs;
        if (whole)
            runs = ChoicePaths(scene, PathCapOf(scene.name ? scene.name : u"")).runs;
        else
            runs.push_back(PlayScene(scene, {}));
        GTav::SetNestedSceneListener(nullptr, nullptr);
        for (const SceneRun& run : runs)
            for (const std::string& call : run.calls)
                if (StartsWith(call, "MarkSeen("))
                    marks.insert(std::stoi(call.substr(9)));
        _nested[key] = std::move(nested);
        return marks;
    }

    static void HearNested(const GTav::SceneDef& scene, void* context)
    {
        static_cast<std::set<const GTav::SceneDef*>*>(context)->insert(&scene);
    }

    // A table's MarkSeen steps, and those of the tables it calls: all of
    // them, or only the tables that are no registered scene of their own.
    void AddTableMarks(
        GTav::StepTable steps, bool intoScenes, bool whole, std::set<int>& marks, std::set<const void*>& walked)
    {
        if (!walked.insert(steps.Storage()).second)
            return;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            const GTav::Step step = steps[i];
            if (step.op == GTav::Op::MarkSeen)
                marks.insert(step.a);
            if (step.op != GTav::Op::Call || !step.scene)
                continue;
            if (!intoScenes && _registered.count(KeyOf(*step.scene)))
                continue;
            if (step.scene->steps)
                AddTableMarks(step.scene->steps, intoScenes, whole, marks, walked);
            else if (intoScenes)
                marks.merge(std::set<int>(AllMarks(*step.scene, whole)));
        }
    }

    std::set<OwnerKey> _walkedWhole;
    std::set<OwnerKey> _registered;
    std::set<OwnerKey> _functions;
    std::map<OwnerKey, std::string> _titles;
    std::map<int, std::set<OwnerKey>> _owners;
    std::map<std::pair<OwnerKey, bool>, std::set<int>> _allMarks;
    std::map<std::pair<OwnerKey, bool>, std::set<const GTav::SceneDef*>> _nested;
};

// The scene functions dealt into this many test cases, each walking its
// share on every choice path (the walks of all would take most of a minute).
constexpr std::size_t kSlices = 12;

std::set<OwnerKey> FunctionsOfSlice(std::size_t slice)
{
    std::set<OwnerKey> all;
    std::vector<OwnerKey> functions;
    for (const GTav::SceneDef* scene : GTav::AllScenes())
        if (IsFunction(*scene) && all.insert(KeyOf(*scene)).second)
            functions.push_back(KeyOf(*scene));
    std::set<OwnerKey> share;
    for (std::size_t i = slice; i < functions.size(); i += kSlices)
        share.insert(functions[i]);
    return share;
}

// The flags no name in script/ScriptIds.h holds and the script does not
// clear at every start (FlagsClearedAtStart, script/event/EventFrame.cpp):
// the numbers a new scene may take for its seen flag.
std::string FreeFlags(const std::set<int>& marked)
{
    std::ifstream file(std::filesystem::path(TAV_SOURCE_DIR) / "script" / "ScriptIds.h");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::set<int> taken = marked;
    const std::regex flag(R"(FlagId \w+ \{ ([0-9]+) \})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), flag); it != std::sregex_iterator(); ++it)
        taken.insert(std::stoi((*it)[1]));
    for (const GTav::FlagRange& range : GTav::FlagsClearedAtStart())
        for (int number = range.first; number <= range.last; ++number)
            taken.insert(number);
    std::string free;
    for (int number = 0; number < GTav::kFlagCount; ++number)
        if (!taken.count(number))
            free += (free.empty() ? "" : ", ") + std::to_string(number);
    return free.empty() ? "none" : free;
}

// A seen flag two scenes mark is found in the case of the function that
// marks it on some path, or, marked by tables alone, in the first case.
class SeenFlagOwnersOf : public ::testing::TestWithParam<std::size_t>
{
};

TEST_P(SeenFlagOwnersOf, EachSeenFlagHasOneScene)
{
    SeenFlagOwners owners(FunctionsOfSlice(GetParam()));
    for (const auto& [flag, titles] : owners.Shared())
    {
        if (!owners.OwnedByWalked(flag) && !(GetParam() == 0 && owners.OwnedByTablesOnly(flag)))
            continue;
        std::string names;
        for (const std::string& title : titles)
            names += (names.empty() ? "" : " ") + title;
        const SharedSeenFlag* share = NamedShare(flag);
        if (share && names == share->scenes)
            continue;
        ADD_FAILURE() << "seen flag " << flag << " is marked by " << names
                      << (share ? std::string(" (named shared by ") + share->scenes + " only)" : std::string())
                      << ": a seen flag belongs to one scene, or the engine counts the other's pages read. Give "
                         "the newer scene a free flag, named Seen<Scene> at the end of script/ScriptIds.h (free: "
                      << FreeFlags(owners.Marked())
                      << "), or, if the scenes are meant to count as one, name the share in kSharedSeenFlags of "
                         "tests/script/SeenFlagOwnersTest.cpp with why";
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, SeenFlagOwnersOf, ::testing::Range<std::size_t>(0, kSlices));

// A share named with why is a share the registry has: a row left after its
// scenes went would let the next scene on that flag pass unnoticed.
TEST(SeenFlagOwners, EachNamedShareIsShared)
{
    SeenFlagOwners owners;
    const std::map<int, std::vector<std::string>> shared = owners.Shared();
    for (const SharedSeenFlag& share : kSharedSeenFlags)
        EXPECT_TRUE(shared.count(share.flag.Index()))
            << "seen flag " << share.flag.Index() << " is named shared but "
            << (owners.Marked().count(share.flag.Index()) ? "one scene marks it" : "no scene marks it")
            << ": remove its row from kSharedSeenFlags";
}

} // namespace
} // namespace GTavTest
