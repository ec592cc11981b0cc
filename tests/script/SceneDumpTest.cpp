// Every registered scene table, step by step, against the digest of its dump
// kept in tests/script/data/scene_dump.txt (one line per table: the table's
// key and the digest of its dump). A rewrite of scene sources that keeps the
// steps leaves every line as it is; a change of a step names the table.
//
// The dump of a step is its op, every operand, every text (pictures, voices,
// lines, options) and the name of a called scene. A scene function is dumped
// as "function": what a function plays, and the tables it runs, are proven
// by ScenePlayTest.cpp.
//
//   TAV_SCENE_DUMP_UPDATE=1   rewrites the expected file from the tree as it is
//                             and fails, naming the file (review the diff in
//                             the commit; the next run without it passes);
//   TAV_SCENE_DUMP_FILE=path  writes the full dump of every table to `path`
//                             (TAV_SCENE_DUMP_ONLY=text keeps the tables whose
//                             key holds `text`), to diff two trees.
#include "platform/Utf16.h"
#include "script/kit/SceneRegistry.h"
#include "tests/script/ExpectedDigests.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

using GTav::Op;
using GTav::SceneDef;
using GTav::Step;

constexpr const char* kExpectedFile = TAV_SOURCE_DIR "/tests/script/data/scene_dump.txt";

// clang-format off
constexpr std::array kOpNames = {
    "ClearScreen", "Sprite", "ClearLayers", "Transition", "Wait", "Pause", "Say", "Page", "ClickWait", "Message",
    "MessageScreen", "Choose", "Branch", "Music", "Sound", "Movie", "MarkSeen", "Picture", "Caption", "End",
    "ReplayGuard", "SetFlag", "SetVar", "AddVar", "SetWork", "SetTrace", "AddAffinity", "MutualAffinity", "GiveItem",
    "AddHomeArea", "AddUnit1Value", "SetCondition", "GoodsPage", "Label", "Goto", "IfVar", "IfWork", "IfFlag",
    "IfReplay", "Call", "Check", "Return", "Place", "ServiceFigure", "MarkSceneSeen",
};
// clang-format on
static_assert(kOpNames.size() == static_cast<std::size_t>(Op::MarkSceneSeen) + 1, "one name per op");

std::string Text(const char16_t* text)
{
    return text ? "\"" + tav::ToUtf8(text) + "\"" : std::string("-");
}

std::string SceneKey(const SceneDef& scene)
{
    std::string key = scene.name ? tav::ToUtf8(scene.name) : std::string("(unnamed)");
    if (scene.unit != 0)
        key += "#" + std::to_string(scene.unit);
    return key;
}

std::string DumpStep(const Step& step)
{
    const auto op = static_cast<std::size_t>(step.op);
    std::ostringstream out;
    out << (op < kOpNames.size() ? kOpNames[op] : "Op?") << " k=" << int(step.k) << " a=" << step.a << " b=" << step.b
        << " c=" << step.c;
    if (step.store != GTav::Store::None)
        out << " store=" << int(step.store) << ":" << step.storeAt;
    for (const char16_t* text : step.text)
        out << " " << Text(text);
    if (step.scene)
        out << " call=" << SceneKey(*step.scene);
    return out.str();
}

std::string DumpScene(const SceneDef& scene)
{
    if (!scene.steps)
        return scene.fn ? "function\n" : "empty\n";
    std::string out;
    for (std::size_t i = 0; i < scene.steps.size(); ++i)
        out += std::to_string(i) + " " + DumpStep(scene.steps[i]) + "\n";
    return out;
}

struct TableDump
{
    std::string key; // name, #unit for a member, ~n for the n-th repeat of a key
    std::string dump;
};

std::vector<TableDump> DumpAll()
{
    std::vector<TableDump> out;
    std::map<std::string, int> seen;
    for (const SceneDef* scene : GTav::AllScenes())
    {
        std::string key = SceneKey(*scene);
        if (int repeat = seen[key]++; repeat > 0)
            key += "~" + std::to_string(repeat);
        out.push_back({ key, DumpScene(*scene) });
    }
    return out;
}

TEST(SceneDumpTest, EveryTableDumpsAsRecorded)
{
    const std::vector<TableDump> tables = DumpAll();
    ASSERT_FALSE(tables.empty());

    if (const char* path = std::getenv("TAV_SCENE_DUMP_FILE"))
    {
        const char* only = std::getenv("TAV_SCENE_DUMP_ONLY");
        std::ofstream out(path);
        for (const TableDump& table : tables)
            if (!only || table.key.find(only) != std::string::npos)
                out << "== " << table.key << "\n" << table.dump;
    }

    if (SwitchOn("TAV_SCENE_DUMP_UPDATE"))
    {
        std::vector<std::string> lines;
        for (const TableDump& table : tables)
            lines.push_back(table.key + " " + Hex(Digest(table.dump)));
        ASSERT_TRUE(WriteExpectedFile(kExpectedFile,
            "# scene table digests: TAV_SCENE_DUMP_UPDATE=1 rewrites this file (tests/script/SceneDumpTest.cpp)\n",
            lines))
            << "could not write " << kExpectedFile;
        FAIL() << "TAV_SCENE_DUMP_UPDATE=1 rewrote " << kExpectedFile
               << ": review its diff; the run without the switch passes";
    }

    ExpectedDigests read = ReadExpectedDigests(kExpectedFile);
    EXPECT_TRUE(read.duplicates.empty()) << DuplicatesMessage(read, kExpectedFile);
    std::map<std::string, std::string>& expected = read.digests;
    ASSERT_FALSE(expected.empty()) << "no expected digests in " << kExpectedFile;
    for (const TableDump& table : tables)
    {
        auto it = expected.find(table.key);
        if (it == expected.end())
        {
            ADD_FAILURE() << table.key << ": a table not in " << kExpectedFile;
            continue;
        }
        EXPECT_EQ(it->second, Hex(Digest(table.dump)))
            << table.key << ": its steps changed (TAV_SCENE_DUMP_FILE="
            << "dump.txt TAV_SCENE_DUMP_ONLY=" << table.key << " writes them)";
        expected.erase(it);
    }
    for (const auto& [key, digest] : expected)
        ADD_FAILURE() << key << ": a recorded table no longer registered";
}

} // namespace
} // namespace GTavTest
