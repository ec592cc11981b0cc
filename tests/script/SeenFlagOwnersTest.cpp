// Every seen flag belongs to one scene. The engine counts a page as read
// once the scene's seen flag is set, so a scene opened on another scene's
// flag lets the player skip through text never read. The registry knows
// every flag a scene can mark, on every branch, and the compiler holds it
// to that: a table's is its opening's (a table that opens on a seen flag is
// a registered scene's own, which RunSteps refuses), a scene function's the
// one its registration names (MarkSceneSeen and the openings of the tables
// it runs mark that one and no other; the drama it holds has no MarkSeen),
// and the flag steps and calls refuse a seen flag (SeenFlagId). A scene that
// plays another marks the other's, and a table a registered table calls
// that is no registered scene itself is the caller's own. A table
// registered under two names, or a function, is one scene. Flags that
// several scenes mark on purpose stand in kSharedSeenFlags, each with why.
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
    GTav::SeenFlagId flag;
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

// The owners of the seen flags, as the registry names them.
class SeenFlagOwners
{
public:
    SeenFlagOwners()
    {
        std::set<OwnerKey> registered;
        for (const GTav::SceneDef* scene : GTav::AllScenes())
        {
            registered.insert(KeyOf(*scene));
            std::string& title = _titles[KeyOf(*scene)];
            title += (title.empty() ? "" : " = ") + SceneTitle(*scene);
        }
        for (const GTav::SceneDef* scene : GTav::AllScenes())
        {
            std::set<const void*> walked;
            AddOwnMarks(*scene, KeyOf(*scene), registered, walked);
        }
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

    std::set<int> Marked() const
    {
        std::set<int> flags;
        for (const auto& entry : _owners)
            flags.insert(entry.first);
        return flags;
    }

private:
    // The scene's own flag, and those of the tables it calls that are no
    // registered scene themselves.
    void AddOwnMarks(const GTav::SceneDef& scene, OwnerKey owner, const std::set<OwnerKey>& registered,
        std::set<const void*>& walked)
    {
        if (scene.seen != GTav::kNoSeenFlag)
            _owners[scene.seen].insert(owner);
        if (!scene.steps || !walked.insert(scene.steps.Storage()).second)
            return;
        for (std::size_t i = 0; i < scene.steps.size(); ++i)
            if (const GTav::Step step = scene.steps[i];
                step.op == GTav::Op::Call && step.scene && !registered.count(KeyOf(*step.scene)))
                AddOwnMarks(*step.scene, owner, registered, walked);
    }

    std::map<OwnerKey, std::string> _titles;
    std::map<int, std::set<OwnerKey>> _owners;
};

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

TEST(SeenFlagOwners, EachSeenFlagHasOneScene)
{
    SeenFlagOwners owners;
    for (const auto& [flag, titles] : owners.Shared())
    {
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
