// What every registered scene plays, path by path, against the digests kept
// in tests/script/data/scene_play.txt: one line per scene and choice path,
// the scene's key (name, #unit for a family member, ~n for the n-th repeat
// of a key), the path's answers, the digest of what the path played and the
// digests of each kind of it ("kinds=" pages and plates, pictures, sounds,
// answers and branches, lasting state; see kKindsOfCalls), so a failure
// names the kinds that changed; and for a scene that plays others, one line
// "<key> plays <Name,Name#unit,...>" listing them (the reachability test
// reads those lines: who plays whom is proven here, walked once).
//
// What a path plays is every call the recording drama receives, in order and
// with its arguments (texts, pictures, music, sounds, voices, the options of
// each choice, every flag and variable read or written), then what the run
// leaves behind: the flags, variables, unit and area records, game state and
// the shop's goods and money it changed, and the script object's registers.
// The registry walk (SceneWalk.h) plays each scene on every choice path, so a
// scene function is proven with everything it plays: its own calls, the
// tables it runs (RunSteps) and the scenes it plays. A changed text, picture,
// sound, branch, flag or variable fails the line of every scene and path that
// plays it. A scene that picks what it plays by a state the fresh one does
// not hold is played in those states too, each path a line of its own
// ("<key> @<state> [answers]"): every scene in a new game's world and
// replayed from the gallery (kEveryScene, recorded only where a path plays
// otherwise than fresh), and the scenes of kStatesOfScenes in the states
// their row names (a duel's exchange, a summoned guest's affinity, the call
// concerning the member itself).
//
// The registry is dealt into slices, one test case each, and the walk of a
// dear scene into parts of a case each (SceneWalk.h, DealWalks), spread over
// the program's CTest shards.
//
//   TAV_SCENE_PLAY_UPDATE=1    ScenePlayFile.WrittenOnRequest rewrites the
//                              expected file from the tree as it is and fails,
//                              naming the file (review the diff in the commit;
//                              the next run without it passes); the slices
//                              skip while it is set;
//   TAV_SCENE_PLAY_FILE=path   the same test writes everything every path
//                              played, readable, to `path`
//                              (TAV_SCENE_PLAY_ONLY=text keeps the scenes
//                              whose key holds `text`);
//   TAV_SCENE_PLAY_SCENE=key   plays the scene of that key alone and writes
//                              what each of its paths played, readable, to
//                              TAV_SCENE_PLAY_FILE or else to the output.
//
// A failing path names the command that shows what changed against a commit:
//   tools/sceneplay-diff.sh HEAD Scr0010Oath '[0,1]'
// builds that commit beside the tree and diffs the scene's readable play.
//
//   build-test/bin/test_sceneplay --gtest_filter='ScenePlayFile.*'
// runs the writing test alone.
#include "script/kit/SceneRegistry.h"
#include "script/state/InitialState.h"
#include "tests/script/ExpectedDigests.h"
#include "tests/script/SceneStates.h"
#include "tests/script/SceneWalk.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GTavTest
{
namespace
{

constexpr const char* kExpectedFile = kScenePlayFile;
constexpr const char* kUpdateSwitch = "TAV_SCENE_PLAY_UPDATE";
// Each slice takes a few seconds under the sanitizers (every scene is played
// in the states of kEveryScene too).
constexpr std::size_t kSlices = 96;
// A scene's failures shown in full; the rest are counted.
constexpr std::size_t kFailuresShown = 4;

// The key of every registered scene, in registration order.
const std::vector<std::string>& SceneKeys()
{
    static const std::vector<std::string> keys = []
    {
        std::vector<std::string> out;
        std::map<std::string, int> seen;
        for (const GTav::SceneDef* scene : GTav::AllScenes())
        {
            std::string key = SceneTitle(*scene);
            if (int repeat = seen[key]++; repeat > 0)
                key += "~" + std::to_string(repeat);
            out.push_back(std::move(key));
        }
        return out;
    }();
    return keys;
}

struct PlayedPath
{
    std::string key; // scene key and answers: "Scr0010Oath [0,1]"
    std::string played; // the drama's calls, then the effects, one a line
};

// The kinds of what a path plays, each digested apart so that a failure can
// name what changed. A call counts for the kind of the first row of
// kKindsOfCalls its name begins with, else for pages and plates; the
// effects a run leaves behind count for lasting state.
enum class PlayKind
{
    Pages,
    Pictures,
    Sounds,
    Answers,
    Lasting,
};
constexpr std::array<const char*, 5> kKindNames
    = { "pages and plates", "pictures", "sounds", "answers and branches", "lasting state" };
constexpr const char* kKindsField = "kinds=";
constexpr std::string_view kEffectsLine = "-- effects";

// Columns: the call's name as it begins its line, its kind.
struct KindOfCall
{
    std::string_view call;
    PlayKind kind;
};
// clang-format off
constexpr KindOfCall kKindsOfCalls[] = {
    { "SetSprite(", PlayKind::Pictures },       { "SetTransition(", PlayKind::Pictures },
    { "ClearScreen(", PlayKind::Pictures },     { "CaptureFade", PlayKind::Pictures },
    { "RunCrossFade(", PlayKind::Pictures },    { "PlayMovie(", PlayKind::Pictures },
    { "Draw(", PlayKind::Pictures },            { "LoadButton", PlayKind::Pictures },
    { "ShowButton(", PlayKind::Pictures },      { "SetButtonFrame(", PlayKind::Pictures },
    { "UnloadButtons(", PlayKind::Pictures },
    { "SetMusic(", PlayKind::Sounds },          { "FadeMusic(", PlayKind::Sounds },
    { "SetSound(", PlayKind::Sounds },          { "SetVoice(", PlayKind::Sounds },
    { "PlayCommonSound(", PlayKind::Sounds },
    { "Select", PlayKind::Answers },            { "Confirm(", PlayKind::Answers },
    { "Get", PlayKind::Answers },               { "Is", PlayKind::Answers },
    { "ShowOptions(", PlayKind::Answers },      { "CheckButton(", PlayKind::Answers },
    { "EnableButton(", PlayKind::Answers },     { "SetButtonFlags(", PlayKind::Answers },
    { "SetFlag(", PlayKind::Lasting },          { "SetVariable(", PlayKind::Lasting },
    { "MarkSeen(", PlayKind::Lasting },         { "InitVariables(", PlayKind::Lasting },
    { "ReleaseVariables(", PlayKind::Lasting }, { "Game", PlayKind::Lasting },
    { "GlobalSave(", PlayKind::Lasting },       { "GlobalLoad(", PlayKind::Lasting },
};
// clang-format on

PlayKind KindOfCallLine(std::string_view line)
{
    for (const KindOfCall& row : kKindsOfCalls)
        if (line.starts_with(row.call))
            return row.kind;
    return PlayKind::Pages;
}

// The digests of each kind of what a path played, four hex digits each in
// the order of PlayKind: "1a2b.3c4d.5e6f.7081.9abc".
std::string KindDigests(const std::string& played)
{
    std::array<std::string, kKindNames.size()> byKind;
    bool effects = false;
    for (std::size_t from = 0; from < played.size();)
    {
        std::size_t to = played.find('\n', from);
        if (to == std::string::npos)
            to = played.size();
        const std::string_view line(played.data() + from, to - from);
        effects = effects || line == kEffectsLine;
        byKind[static_cast<std::size_t>(effects ? PlayKind::Lasting : KindOfCallLine(line))].append(line).append("\n");
        from = to + 1;
    }
    std::string digests;
    for (const std::string& text : byKind)
        digests += (digests.empty() ? "" : ".") + Hex(Digest(text)).substr(0, 4);
    return digests;
}

// The kinds whose digests differ, named ("pictures, lasting state").
std::string ChangedKinds(const std::string& recorded, const std::string& played)
{
    if (recorded.size() != played.size())
        return "kinds not recorded for this path";
    std::string changed;
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
        if (recorded.compare(kind * 5, 4, played, kind * 5, 4) != 0)
            changed += (changed.empty() ? "" : ", ") + std::string(kKindNames[kind]);
    return changed.empty() ? "the order of its calls" : changed;
}

struct PlayedScene
{
    std::vector<PlayedPath> paths;
    // The scenes it played on any path through RunScene (a Call step, a
    // scene function looking one up), sorted: "Name,Name#unit", or empty.
    std::string plays;
    bool capped = false;
};

// Hears the scenes another scene plays while the walk runs it.
class NestedScenes
{
public:
    NestedScenes() { GTav::SetNestedSceneListener(&Hear, this); }
    ~NestedScenes() { GTav::SetNestedSceneListener(nullptr, nullptr); }
    NestedScenes(const NestedScenes&) = delete;
    NestedScenes& operator=(const NestedScenes&) = delete;

    std::string List() const
    {
        std::string list;
        for (const std::string& name : _names)
            list += (list.empty() ? "" : ",") + name;
        return list;
    }

private:
    static void Hear(const GTav::SceneDef& scene, void* context)
    {
        static_cast<NestedScenes*>(context)->_names.insert(SceneTitle(scene));
    }

    std::set<std::string> _names;
};

std::string PlayedText(const SceneRun& run)
{
    std::string played;
    for (const std::string& call : run.calls)
        played += call + "\n";
    played += std::string(kEffectsLine) + "\n";
    for (const std::string& change : run.stateChanges)
        played += change + "\n";
    for (const std::string& change : run.registerChanges)
        played += change + "\n";
    return played;
}

// What each path of a walk played, by its answers.
using PlayedByAnswers = std::map<std::string, std::string>;

// Adds the walk's paths under `key`; with `fresh`, only those that play
// otherwise than the fresh path of the same answers.
PlayedByAnswers AddPaths(
    PlayedScene& out, const std::string& key, const ScenePaths& walked, const PlayedByAnswers* fresh = nullptr)
{
    PlayedByAnswers played;
    out.capped = out.capped || walked.capped;
    for (const SceneRun& run : walked.runs)
    {
        const std::string answers = AnswersText(run.answers);
        PlayedPath path { key + " " + answers, PlayedText(run) };
        played[answers] = path.played;
        if (fresh)
            if (auto same = fresh->find(answers); same != fresh->end() && same->second == path.played)
                continue;
        out.paths.push_back(std::move(path));
    }
    return played;
}

// The line of the scenes a part of a scene's walk played: "<key> plays" and
// the part's answers, if any.
std::string PlaysKey(const std::string& sceneKey, const std::vector<int>& part)
{
    return sceneKey + " " + kPlaysField + (part.empty() ? std::string() : AnswersText(part));
}

PlayedScene Play(std::size_t index, const WalkPart& part)
{
    const GTav::SceneDef& scene = *GTav::AllScenes()[index];
    const std::string& key = SceneKeys()[index];
    PlayedScene out;
    std::optional<NestedScenes> nested(std::in_place);
    const PlayedByAnswers fresh = AddPaths(out, key, WalkPartPaths(scene, part, PlayMode::Game, Record::Effects));
    for (const StartingState& state : StatesOf(scene))
        AddPaths(
            out, key + " @" + state.name, WalkPartPaths(scene, part, PlayMode::Game, Record::Effects, state.prepare));
    // The scenes the states every scene is played in reach are proven by
    // the digests of those paths, not listed.
    out.plays = nested->List();
    nested.reset();
    for (const StartingState& state : kEveryScene)
        AddPaths(out, key + " @" + state.name,
            WalkPartPaths(scene, part, PlayMode::Game, Record::Effects, state.prepare), &fresh);
    return out;
}

const ExpectedDigests& Expected()
{
    static const ExpectedDigests expected = ReadExpectedDigests(kExpectedFile);
    return expected;
}

// The recorded lines of one part of a scene's paths: its key, a space, the
// starting state (none for the fresh one) and the answers, which begin with
// the part's.
std::map<std::string, std::string> RecordedPaths(const std::string& sceneKey, const std::vector<int>& part)
{
    std::map<std::string, std::string> paths;
    const std::string prefix = sceneKey + " ";
    std::string partAnswers = AnswersText(part);
    partAnswers.pop_back(); // "[1" begins "[1]" and "[1,0]"
    const std::map<std::string, std::string>& digests = Expected().digests;
    for (auto it = digests.lower_bound(prefix); it != digests.end() && it->first.starts_with(prefix); ++it)
    {
        const std::string& key = it->first;
        if (key.starts_with(PlaysKey(sceneKey, {})))
            continue;
        const std::string_view answers = std::string_view(key).substr(key.rfind('['));
        const std::string_view rest = answers.substr(std::min(answers.size(), partAnswers.size()));
        if (part.empty() || (answers.starts_with(partAnswers) && (rest.starts_with("]") || rest.starts_with(","))))
            paths.insert(*it);
    }
    return paths;
}

std::string SceneKeyOfLine(const std::string& lineKey)
{
    return lineKey.substr(0, lineKey.find(' '));
}

// The kind digests recorded for a line, or empty.
std::string RecordedKinds(const std::string& lineKey)
{
    const auto details = Expected().details.find(lineKey);
    if (details == Expected().details.end())
        return {};
    const std::size_t at = details->second.find(kKindsField);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + std::strlen(kKindsField);
    return details->second.substr(from, details->second.find(' ', from) - from);
}

// What a path played otherwise than recorded, and the command that shows it
// against the last commit, whose play file this is.
std::string ChangedMessage(const std::string& sceneKey, const PlayedPath& path)
{
    const std::string pathOfScene = path.key.substr(sceneKey.size() + 1);
    return path.key + ": what it plays changed: " + ChangedKinds(RecordedKinds(path.key), KindDigests(path.played))
        + "; shown by: tools/sceneplay-diff.sh HEAD " + sceneKey + " '" + pathOfScene + "'";
}

std::vector<std::string> CheckScene(std::size_t index, const WalkPart& part)
{
    const std::string& sceneKey = SceneKeys()[index];
    std::vector<std::string> failures;
    for (const std::string& duplicate : Expected().duplicates)
        if (SceneKeyOfLine(duplicate) == sceneKey)
            failures.push_back(duplicate + ": given more than once in " + kExpectedFile);
    PlayedScene played = Play(index, part);
    if (played.capped)
        failures.push_back(sceneKey + ": more than " + std::to_string(played.paths.size())
            + " choice paths; the walk covers the first ones");
    std::map<std::string, std::string> recorded = RecordedPaths(sceneKey, part.from);
    for (const PlayedPath& path : played.paths)
    {
        auto it = recorded.find(path.key);
        if (it == recorded.end())
            failures.push_back(path.key + ": a path not in " + std::string(kExpectedFile));
        else if (it->second != Hex(Digest(path.played)))
            failures.push_back(ChangedMessage(sceneKey, path));
        if (it != recorded.end())
            recorded.erase(it);
    }
    for (const auto& [key, digest] : recorded)
        failures.push_back(key + ": a recorded path no longer played");
    const std::string playsKey = PlaysKey(sceneKey, part.from);
    const auto plays = Expected().digests.find(playsKey);
    const std::string recordedPlays = plays == Expected().digests.end() ? "" : plays->second;
    if (recordedPlays != played.plays)
        failures.push_back(
            playsKey + ": the scenes it plays changed: " + played.plays + " (recorded: " + recordedPlays + ")");
    return failures;
}

class ScenePlay : public ::testing::TestWithParam<WalkDeal>
{
};

TEST_P(ScenePlay, EveryPathPlaysAsRecorded)
{
    if (SwitchOn(kUpdateSwitch))
        GTEST_SKIP() << kUpdateSwitch << "=1: ScenePlayFile.WrittenOnRequest rewrites " << kExpectedFile;
    ASSERT_TRUE(Expected().found) << "cannot read " << kExpectedFile;
    SceneReport report(kFailuresShown);
    for (const auto& [index, part] : GetParam().parts)
        report.Add(SceneKeys()[index], CheckScene(index, part));
    EXPECT_EQ(report.Failing(), 0u) << "scenes that play otherwise than recorded:\n" << report.Text();
}

INSTANTIATE_TEST_SUITE_P(Registry, ScenePlay, ::testing::ValuesIn(DealWalks(kSlices)),
    [](const ::testing::TestParamInfo<WalkDeal>& info) { return info.param.name; });

// The file itself: no key twice, and no scene the registry has lost (the
// slices find the lost paths of the scenes still registered).
TEST(ScenePlayFile, NamesEachRegisteredScenePathOnce)
{
    if (SwitchOn(kUpdateSwitch))
        GTEST_SKIP() << kUpdateSwitch << "=1: ScenePlayFile.WrittenOnRequest rewrites " << kExpectedFile;
    const ExpectedDigests& expected = Expected();
    ASSERT_TRUE(expected.found) << "cannot read " << kExpectedFile;
    EXPECT_TRUE(expected.duplicates.empty()) << DuplicatesMessage(expected, kExpectedFile);
    const std::set<std::string> registered(SceneKeys().begin(), SceneKeys().end());
    std::string lost;
    for (const auto& [key, digest] : expected.digests)
        if (!registered.count(SceneKeyOfLine(key)))
            lost += "\n  " + key;
    EXPECT_TRUE(lost.empty()) << "recorded paths of scenes no longer registered:" << lost;
}

// Writes the expected file (then fails) or the readable dump, when asked.
TEST(ScenePlayFile, WrittenOnRequest)
{
    const bool update = SwitchOn(kUpdateSwitch);
    const char* dumpPath = std::getenv("TAV_SCENE_PLAY_FILE");
    const char* scene = update ? nullptr : std::getenv("TAV_SCENE_PLAY_SCENE");
    if (!update && !dumpPath && !scene)
        GTEST_SKIP() << "writes only when asked: " << kUpdateSwitch
                     << "=1, TAV_SCENE_PLAY_FILE=path or TAV_SCENE_PLAY_SCENE=key";
    if (scene)
    {
        ASSERT_TRUE(std::find(SceneKeys().begin(), SceneKeys().end(), scene) != SceneKeys().end())
            << "no registered scene has the key " << scene;
    }
    const char* only = std::getenv("TAV_SCENE_PLAY_ONLY");
    std::vector<std::string> lines;
    std::ofstream file;
    if (dumpPath)
        file.open(dumpPath, std::ios::binary | std::ios::trunc);
    std::ostream& dump = dumpPath ? file : std::cout;
    const bool dumping = dumpPath || scene;
    for (std::size_t index = 0; index < SceneKeys().size(); ++index)
    {
        if (scene && SceneKeys()[index] != scene)
            continue;
        for (const WalkPart& part : WalkParts(*GTav::AllScenes()[index]))
        {
            PlayedScene played = Play(index, part);
            EXPECT_FALSE(played.capped) << SceneKeys()[index] << ": more than " << played.paths.size()
                                        << " choice paths; the walk covers the first ones";
            if (!played.plays.empty())
                lines.push_back(PlaysKey(SceneKeys()[index], part.from) + " " + played.plays);
            for (const PlayedPath& path : played.paths)
            {
                lines.push_back(
                    path.key + " " + Hex(Digest(path.played)) + " " + kKindsField + KindDigests(path.played));
                if (dumping && (!only || path.key.find(only) != std::string::npos))
                    dump << "== " << path.key << "\n" << path.played;
            }
        }
    }
    if (dumpPath)
    {
        EXPECT_TRUE(file.good()) << "could not write " << dumpPath;
    }
    if (!update)
        return;
    ASSERT_TRUE(WriteExpectedFile(kExpectedFile,
        "# what each scene plays on each choice path: TAV_SCENE_PLAY_UPDATE=1 rewrites this file "
        "(tests/script/ScenePlayTest.cpp)\n"
        "# <key> [answers] <digest> kinds=<pages and plates>.<pictures>.<sounds>.<answers and branches>.<lasting "
        "state>\n",
        lines))
        << "could not write " << kExpectedFile;
    FAIL() << kUpdateSwitch << "=1 rewrote " << kExpectedFile << ": review its diff; the run without the switch passes";
}

} // namespace
} // namespace GTavTest
