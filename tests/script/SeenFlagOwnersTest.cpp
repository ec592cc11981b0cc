// Every seen flag belongs to one scene. The engine counts a page as read
// once the scene's seen flag is set, so a scene opened on another scene's
// flag lets the player skip through text never read. The registry knows
// every flag a scene can mark, on every branch, and the compiler holds it
// to that: a table's is its opening's (a table that opens on a seen flag is
// a registered scene's own, which RunSteps refuses), a scene function's the
// one its registration names (MarkSceneSeen and the openings of the tables
// it runs mark that one and no other; the drama it holds has no MarkSeen),
// and the flag steps and calls refuse a seen flag (SeenFlagId), which hands
// its number to no one but the kit. A scene on a seen flag that the registry
// does not know as its own is not played (RunScene refuses it), and every
// table in the program that opens on a seen flag is found here by its
// symbol, however it is played: so the registry's flags are all the flags a
// scene marks. A table a registered table calls that is no registered
// scene itself is the caller's own. A table registered under two names, or
// a function, is one scene. Flags that several scenes mark on purpose stand in
// kSharedSeenFlags, each with why.
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/kit/SceneRegistry.h"
#include "tests/common/ElfSymbols.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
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

int Number(GTav::SeenFlagId flag)
{
    return GTav::KitRaw::SeenFlagAccess::Number(flag);
}

const SharedSeenFlag* NamedShare(int flag)
{
    for (const SharedSeenFlag& share : kSharedSeenFlags)
        if (Number(share.flag) == flag)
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

    // The tables the registry knows on their flags: the registered scenes'
    // and the parts they call.
    const std::set<std::pair<const void*, int>>& Tables() const { return _tables; }

private:
    // The scene's own flag, and those of the tables it calls that are no
    // registered scene themselves (parts of their caller).
    void AddOwnMarks(const GTav::SceneDef& scene, OwnerKey owner, const std::set<OwnerKey>& registered,
        std::set<const void*>& walked)
    {
        if (scene.seen)
        {
            _owners[Number(*scene.seen)].insert(owner);
            if (scene.steps)
                _tables.insert({ scene.steps.Storage(), Number(*scene.seen) });
        }
        if (!scene.steps || !walked.insert(scene.steps.Storage()).second)
            return;
        for (std::size_t i = 0; i < scene.steps.size(); ++i)
            if (const GTav::Step step = scene.steps[i];
                step.op == GTav::Op::Call && step.scene && !registered.count(KeyOf(*step.scene)))
                AddOwnMarks(*step.scene, owner, registered, walked);
    }

    std::set<std::pair<const void*, int>> _tables;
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
        EXPECT_TRUE(shared.count(Number(share.flag)))
            << "seen flag " << Number(share.flag) << " is named shared but "
            << (owners.Marked().count(Number(share.flag)) ? "one scene marks it" : "no scene marks it")
            << ": remove its row from kSharedSeenFlags";
}

// A table that opens on a seen flag, as the program holds it: its symbol
// (GTav::Packing::kSteps<Table>, the packed steps every Scene or Member of
// the table points to), where its steps lie and the flag they mark.
struct SeenTable
{
    std::string symbol;
    const void* steps = nullptr;
    int flag = 0;
};

struct ProgramSeenTables
{
    std::vector<SeenTable> tables;
    std::string error; // why the program's symbols could not be read
};

// Every table on a seen flag in this program, read through its own symbol
// table. The scenario is linked into it whole, so a table no group
// registers is here however the game would play it (from any branch of a
// scene function, by a side table's Call), or with no caller at all.
ProgramSeenTables ReadProgramSeenTables()
{
    constexpr char kPackedSteps[] = "_ZN4GTav7Packing6kStepsI";
    constexpr char kAnchor[] = "_ZN4GTav9AllScenesEv"; // GTav::AllScenes(), where the program was loaded
    ProgramSeenTables program;
    std::ifstream file("/proc/self/exe", std::ios::binary);
    const ElfSymbols elf = ReadElfSymbols(file, "the test program");
    if (!elf.error.empty())
        return { {}, elf.error };
    auto anchor = std::find_if(elf.symbols.begin(), elf.symbols.end(),
        [&](const Elf64_Sym& symbol) { return std::strcmp(elf.NameOf(symbol), kAnchor) == 0; });
    if (anchor == elf.symbols.end())
        return { {}, "the test program has no symbol GTav::AllScenes()" };
    const std::uintptr_t loadedAt = reinterpret_cast<std::uintptr_t>(&GTav::AllScenes) - anchor->st_value;
    for (const Elf64_Sym& symbol : elf.symbols)
    {
        if (ELF64_ST_TYPE(symbol.st_info) != STT_OBJECT || !elf.Starts(symbol, kPackedSteps))
            continue;
        const auto* steps = reinterpret_cast<const GTav::PackedStep*>(loadedAt + symbol.st_value);
        for (std::size_t i = 0; i < symbol.st_size / sizeof(GTav::PackedStep); ++i)
            if (steps[i].op == GTav::Op::MarkSeen)
            {
                program.tables.push_back({ elf.NameOf(symbol), steps, steps[i].a });
                break;
            }
    }
    return program;
}

std::string Demangled(const std::string& symbol)
{
    int status = 0;
    char* text = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : symbol;
    std::free(text);
    return out;
}

// The tables on a seen flag that the registry does not know on that flag
// (neither a registered scene's nor a part one calls): the runner refuses
// to play them.
std::vector<SeenTable> UnregisteredSeenTables(const ProgramSeenTables& program)
{
    const SeenFlagOwners owners;
    std::vector<SeenTable> unregistered;
    for (const SeenTable& table : program.tables)
        if (!owners.Tables().count({ table.steps, table.flag }))
            unregistered.push_back(table);
    return unregistered;
}

bool IsThisTestsOwn(const SeenTable& table)
{
    return Demangled(table.symbol).find("GTavTest::") != std::string::npos;
}

TEST(SeenFlagOwners, EveryTableOnASeenFlagIsARegisteredScenesOwn)
{
    const ProgramSeenTables program = ReadProgramSeenTables();
    ASSERT_EQ(program.error, "");
    // The reader sees the registered tables themselves.
    std::set<const void*> found;
    for (const SeenTable& table : program.tables)
        found.insert(table.steps);
    for (const GTav::SceneDef* scene : GTav::AllScenes())
        if (scene->steps && scene->seen)
        {
            ASSERT_TRUE(found.count(scene->steps.Storage()))
                << SceneTitle(*scene) << ": its table is not among the program's tables on a seen flag";
        }
    for (const SeenTable& table : UnregisteredSeenTables(program))
    {
        if (!IsThisTestsOwn(table))
            ADD_FAILURE() << Demangled(table.symbol) << " opens on seen flag " << table.flag
                          << ", but no registered scene has this table on it: the runner refuses to play it, and "
                             "a scene on another's flag would count that scene's pages read. Register the table as "
                             "a scene of its own (Scene<Table>(u\"Name\") in its group, on a flag of its own), call it "
                             "from a registered table, or open it with SceneOpeningOnOwnFlag in a scene function's "
                             "table";
    }
}

// An opening copied with another scene's flag into a table nothing
// registers, played from a scene function behind a branch: the check above
// finds it by its symbol.
constexpr auto kPlantedOpening
    = GTav::Kit::Steps(GTav::Kit::SceneOpening(GTav::SeenScr4200Openhearted), GTav::Kit::Return());
constexpr GTav::SceneDef kPlanted = GTav::Kit::Scene<kPlantedOpening>(u"TestPlanted");
[[maybe_unused]] int PlaysPlanted(GTav::SceneScript& s)
{
    return GTav::ReadVar(s, GTav::VarProgress23) == 7 ? GTav::RunScene(s, kPlanted) : 1;
}

TEST(SeenFlagOwners, ATableOnAnothersFlagThatNoGroupRegistersIsFound)
{
    ASSERT_NE(&PlaysPlanted, nullptr);
    const std::vector<SeenTable> unregistered = UnregisteredSeenTables(ReadProgramSeenTables());
    const auto planted = std::find_if(unregistered.begin(), unregistered.end(),
        [](const SeenTable& table) { return Demangled(table.symbol).find("kPlantedOpening") != std::string::npos; });
    ASSERT_NE(planted, unregistered.end());
    EXPECT_TRUE(IsThisTestsOwn(*planted));
    EXPECT_EQ(planted->flag, Number(GTav::SeenScr4200Openhearted));
}

} // namespace
} // namespace GTavTest
