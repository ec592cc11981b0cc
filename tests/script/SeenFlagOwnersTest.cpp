// Every seen flag belongs to one scene. The engine counts a page as read
// once the scene's seen flag is set, so a scene opened on another scene's
// flag lets the player skip through text never read. The check reads the
// registry: a table's own MarkSeen steps (its opening's seen flag, and the
// steps of the tables it calls that are no registered scene themselves);
// for a scene function the seen flag its registration names, the only one
// its code can mark (Kit::MarkSceneSeen; the drama a scene function holds
// has no MarkSeen), the flags the tables it runs mark on any choice path
// the play walk takes (SceneWalk.h), less those of the scenes it plays, and
// the flags of every table the play file records it running, in any state
// (ScenePlayTest.cpp's "runs" lines). A table registered under two names is
// one scene. Every table that marks a flag and that the built library keeps
// (so code the game can reach runs it: tests/common/SceneSites.h) is a
// registered scene's, one a registered table calls, or one such a line
// records: a table behind a branch the walk never takes fails by name.
// Flags that several scenes mark on purpose stand in kSharedSeenFlags, each
// with why.
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/kit/SceneRegistry.h"
#include "tests/common/SceneSites.h"
#include "tests/script/ExpectedDigests.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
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

// The step tables that mark a seen flag: those the built library keeps, and
// those the play file records each scene's code running.
class TableRuns
{
public:
    struct Table
    {
        std::string name; // the table's name, demangled from its symbol
        std::set<int> marks;
    };

    static const TableRuns& Get()
    {
        static const TableRuns runs;
        return runs;
    }

    const std::string& Error() const { return _error; }
    const std::map<std::uint64_t, Table>& Library() const { return _library; }

    // The flags the tables recorded as run by a scene's code mark.
    std::set<int> MarksRunBy(OwnerKey owner) const
    {
        std::set<int> marks;
        if (auto runs = _runsByOwner.find(owner); runs != _runsByOwner.end())
            for (std::uint64_t digest : runs->second)
                if (auto table = _library.find(digest); table != _library.end())
                    marks.insert(table->second.marks.begin(), table->second.marks.end());
        return marks;
    }

    // Every digest the play file records, with the key of a scene that runs it.
    const std::map<std::uint64_t, std::string>& Recorded() const { return _recorded; }

private:
    TableRuns()
    {
        const GTavTest::LibraryStepTables library = ReadLibraryStepTables();
        _error = library.error;
        for (const LibraryStepTable& table : library.tables)
        {
            std::set<int> marks;
            for (const GTav::PackedStep& step : table.steps)
                if (step.op == GTav::Op::MarkSeen)
                    marks.insert(step.a);
            if (!marks.empty())
                _library.emplace(StepsDigest(table.steps.data(), table.steps.size()),
                    Table { Demangled(table.symbol), std::move(marks) });
        }
        const ExpectedDigests expected = ReadExpectedDigests(kScenePlayFile);
        if (!expected.found)
            _error = std::string("cannot read ") + kScenePlayFile;
        const std::vector<std::string>& keys = RegisteredSceneKeys();
        for (const auto& [key, digests] : RecordedRunTables(expected))
        {
            const auto at = std::find(keys.begin(), keys.end(), key);
            if (at == keys.end())
                continue; // the play test names a key no scene has
            const GTav::SceneDef& scene = *GTav::AllScenes()[static_cast<std::size_t>(at - keys.begin())];
            _runsByOwner[KeyOf(scene)].insert(digests.begin(), digests.end());
            for (std::uint64_t digest : digests)
                _recorded.emplace(digest, key);
        }
    }

    static std::string Demangled(const std::string& symbol)
    {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
        if (status != 0 || !name)
            return symbol;
        // "GTav::Packing::kSteps<table>" -> "table"
        std::string text(name.get());
        const std::size_t open = text.find('<');
        return open == std::string::npos || text.back() != '>' ? text : text.substr(open + 1, text.size() - open - 2);
    }

    std::string _error;
    std::map<std::uint64_t, Table> _library;
    std::map<OwnerKey, std::set<std::uint64_t>> _runsByOwner;
    std::map<std::uint64_t, std::string> _recorded;
};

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

    // The titles of the scenes that mark the flag, one space apart.
    std::string TitlesOf(int flag) const
    {
        std::vector<std::string> sorted;
        if (auto owners = _owners.find(flag); owners != _owners.end())
            for (OwnerKey owner : owners->second)
                sorted.push_back(_titles.at(owner));
        std::sort(sorted.begin(), sorted.end());
        std::string titles;
        for (const std::string& title : sorted)
            titles += (titles.empty() ? "" : " ") + title;
        return titles;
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
        // So are the flags of the tables its code runs in any state.
        marks.merge(TableRuns::Get().MarksRunBy(KeyOf(scene)));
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

// The packed tables of the registered scenes and of the tables they call.
void AddRegisteredTables(GTav::StepTable steps, std::set<std::uint64_t>& digests, std::set<const void*>& walked)
{
    if (!steps || !walked.insert(steps.Storage()).second)
        return;
    if (steps.Packed())
        digests.insert(StepsDigest(steps.Packed(), steps.size()));
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (const GTav::Step step = steps[i]; step.op == GTav::Op::Call && step.scene)
            AddRegisteredTables(step.scene->steps, digests, walked);
}

// A table marking a seen flag that the game can run and no walk plays is
// run behind a branch the walk never takes: nothing shows whose flag it
// marks there.
TEST(SeenFlagOwners, EveryTableMarkingAFlagIsPlayed)
{
    const TableRuns& runs = TableRuns::Get();
    ASSERT_TRUE(runs.Error().empty()) << runs.Error();
    const SeenFlagOwners owners;
    std::set<std::uint64_t> registered;
    std::set<const void*> walked;
    for (const GTav::SceneDef* scene : GTav::AllScenes())
        AddRegisteredTables(scene->steps, registered, walked);
    std::string unplayed;
    for (const auto& [digest, table] : runs.Library())
    {
        if (registered.count(digest) || runs.Recorded().count(digest))
            continue;
        std::string flags;
        for (int flag : table.marks)
        {
            const std::string titles = owners.TitlesOf(flag);
            flags += (flags.empty() ? "" : ", ") + std::to_string(flag)
                + (titles.empty() ? " (no scene's own)" : " (the flag of " + titles + ")");
        }
        unplayed += "\n  " + table.name + " marks seen flag " + flags + "; digest " + Hex(digest);
    }
    EXPECT_TRUE(unplayed.empty())
        << "tables that mark a seen flag, kept in the built libtavscr.so (code the game can reach runs them), "
           "that no registered scene is or calls and no walked path runs (no \"runs\" line of "
        << kScenePlayFile << " names them):" << unplayed
        << "\nA scene function's tables mark only its own flag, on whatever branch: play the branch in the walk "
           "(a state in kStatesOfScenes, tests/script/SceneStates.h, then TAV_SCENE_PLAY_UPDATE=1), or open the "
           "table on no flag and mark the scene's own with Kit::MarkSceneSeen";
    std::string stale;
    for (const auto& [digest, key] : runs.Recorded())
        if (!runs.Library().count(digest))
            stale += "\n  " + key + " runs " + Hex(digest);
    EXPECT_TRUE(stale.empty()) << "the play file records tables the built libtavscr.so does not keep (build it "
                                  "again, or record the play file again):"
                               << stale;
}

} // namespace
} // namespace GTavTest
