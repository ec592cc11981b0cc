// Properties every registered scene keeps on every choice path it can take
// (up to kPathCap paths, or the scene's own cap in kPathCaps):
// - it reports no script error, and does not run away (the kit reports a
//   table that never ends or scenes that call each other without end; a
//   scene still waiting after kRunawayWaits waits counts too);
// - every text fits the 511 units of a scene buffer, and every resource path
//   lies under "tav/";
// - when the host stops at one of its waits, nothing follows: no drama call
//   and no effect, except where the scene frame says so (kFrameExceptions)
//   or the scene's own part of the game does (kSceneExceptions,
//   kGoesOnAfterAStop).
//
// Where the host stops: a scene function may do anything after a wait, so it
// is stopped at every wait. A table is played marked (SceneWalk.h, with the
// tables it calls) and stopped at the waits of the steps whose stop depends
// on what follows them (scene ends, sub-scene calls and the helpers that
// wait: caption, message, goods page, places); a page, a wait, a pause, a
// click wait and a choice of the scene's own table end it at their own
// continue check, which the kit's test covers. Stops that play the same way
// run once per scene: a marked step once, a page or the like inside a called
// table once per Call step, any other wait once per surroundings (the calls
// before and after it).
//
// The registry runs in slices of kScenesPerCase scenes; a failure names the
// scene, the answers of its path and the wait where the host stopped.
#include "script/kit/SceneRegistry.h"
#include "tests/script/SceneWalk.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{
namespace
{

constexpr std::size_t kScenesPerCase = 250;
constexpr std::size_t kTextUnitsMax = 511;

// clang-format off
// Script errors a scene reports on the fresh state of the test because its
// part of the game says so. Columns: scene, report, reason.
struct ReportedError
{
    std::u16string_view scene;
    std::string_view report;
    const char* reason;
};
constexpr ReportedError kReportedErrors[] = {
    { u"RunLabyrinth", "ReportScriptError(scr/0050.txt(48))",
      "the run finds no labyrinth progress (a new game sets it to 0) and reports that before playing nothing" },
    { u"Scr2642SmugglersSolved", "ReportScriptError(scr/0005.txt(1934))",
      "the explorer challenges the smugglers' boss in his own words, and the fresh state names no explorer (Subject 0)" },
    { u"Scr2642SmugglersSolvedBody", "ReportScriptError(scr/0005.txt(1934))",
      "the same challenge, played by the root's body" },
    { u"Scr4151TrailOfNightmares", "ReportScriptError(scr/4151.txt(2612))",
      "knight 22's nightmares play their question only at his story progress 9 to 11 and report any other" },
    { u"Scr8051RulesClosing", "ReportScriptError(scr/8051.txt(6500))",
      "the rules tutorial's closing finds no game mode (a new game sets it to 8 or 24) and reports that before "
      "the maid's pages" },
    { u"Scr8051RulesReviewMenu", "ReportScriptError(scr/8051.txt(6500))",
      "enough at the review is the closing, which finds no game mode (see Scr8051RulesClosing)" },
    { u"Scr8051RulesExplanation", "ReportScriptError(scr/8051.txt(6500))",
      "the second entry of the tutorial leads to the closing (see Scr8051RulesClosing)" },
    { u"Scr9001OfficeRulesTalk", "ReportScriptError(scr/8051.txt(6500))",
      "the office's rules talk plays the tutorial's second entry (see Scr8051RulesClosing)" },
};

// Where a stop may be followed by more calls. Columns: the step that made
// the stopped wait, reason.
enum class StopSite
{
    Plain, // a step or a scene function that must end at its own wait
    SceneEnd, // EndScene, FadeOutScene and the other scene ends
    SubScene, // a Call step: the stop fell inside the called scene
};
struct FrameException
{
    StopSite site;
    const char* reason;
};
constexpr FrameException kFrameExceptions[] = {
    { StopSite::SceneEnd, "a scene end does not act on its own continue check: the steps up to the next "
                          "check still run (the kit's header)" },
    { StopSite::SubScene, "a called scene's result is not tested: its caller runs up to its own next "
                          "check (the kit's header)" },
};

// Scenes with more choice paths than kPathCap that the walk still covers
// whole. Columns: scene, path cap, reason.
struct PathCap
{
    std::u16string_view scene;
    std::size_t cap;
    const char* reason;
};
constexpr PathCap kPathCaps[] = {
    { u"Scr0000Opening", 512, "sixteen choices over the four prologue parts; three keep their answer in a register "
                              "for later pages, so the parts after them are walked once per kept answer (between "
                              "256 and 512 paths)" },
};

// Scenes whose part of the game lets them go on after a stopped wait: like
// a scene end, each runs on up to its next wait and no further (a table:
// each table up to its next check, and the scenes it calls start, each
// ending at its own first check); a scene marked to its end may play all
// its remaining steps (a scene function whose scenes follow each other
// without a test, each stopping at its first check). Columns: scene, unit of the family member (0: every
// member), to its end, reason.
struct SceneException
{
    std::u16string_view scene;
    int unit;
    bool toItsEnd;
    const char* reason;
};
constexpr SceneException kSceneExceptions[] = {
    { u"DeathScene", 0, false,
        "the member does not look at its closer's continue answer: the narration page follows and its own "
        "check ends the scene" },
    { u"ChallengeNotice", 0, false,
        "the visit's announcement does not check after its message, and the notice does not consult the "
        "announcement's answer: the knight's arrival wait ends it" },
    { u"DispatchDamageReaction", 10, false,
        "the dispatcher clears layer 11 after the reaction even when it stopped" },
    { u"DispatchDamageReaction", 22, false,
        "the dispatcher clears layer 11 after the reaction even when it stopped" },
    { u"Scr00xxBankruptcyEnding", 0, false,
        "the ending sets the game-over variable after its scene even when it stopped" },
    { u"Scr0000Opening", 0, false,
        "the four chapters follow each other with no test between them, each returning at its own first "
        "wait, and the opening flag is set after them" },
    { u"GiftFromPrincess", 0, false,
        "the arrival narration's last continue answer is not used: the member goes on with its preference "
        "rules and its own page, whose check ends it" },
    { u"SummonLine", 0, false,
        "the answers of the arrival and declined announcements are not consulted: the member goes on to "
        "its band (or, declined, its letter closer) and the next check ends it" },
    { u"Scr0542SpiritInTheBox", 0, false,
        "the farewell and the castle scene follow the answer's scene without a test, each stopping at its "
        "first check" },
    { u"Scr0542TheChest", 0, false,
        "its four scenes follow each other without a test, each stopping at its first check" },
    { u"Scr0542HolySwordSearchSiteB", 0, true,
        "it plays the spirit in the box, whose farewell and castle scene follow without a test, each stopping at "
        "its first check" },
    { u"Scr0542TwinDaggersQuest", 0, true,
        "its three scenes follow each other without a test, each stopping at its first check" },
    { u"Scr0520BlackNobleJoins", 0, true,
        "the reactions and the tavern talk follow the announcement without a test, each stopping at its "
        "first check" },
    { u"Scr0571Ending", 0, false,
        "the ceremony starts even when the prelude returned early, and its own first wait ends it" },
    { u"Scr0571EndingCeremony", 0, false,
        "the vow starts even when the dressing returned early, and its own first wait ends it" },
    { u"Scr0080Nativity", 0, true,
        "the nativity pass never asks whether the game goes on: it calls its remaining scenes, each returning "
        "at its own first check" },
    { u"Scr2170Ending", 0, false,
        "the coronation epilogue's answer is not looked at: the fade and the next pictures still run "
        "before the ending's own check" },
    { u"Scr22xxEndingA", 0, true,
        "the answers of the fade and the epilogue are not tested: the end step follows" },
    { u"Scr2370Ending", 0, false,
        "the answers of the epilogue and the fade are not acted on" },
    { u"Scr2570EndingA", 0, false,
        "the coronation epilogue's answer is not acted on: the fade and the ending's opening follow" },
    { u"Scr2570EndingB", 0, false,
        "the coronation epilogue's answer is not acted on: the fade and the ending's opening follow" },
};

// Scenes whose part of the game lets them go on after a stopped wait: the
// root does not test its pieces and still calls the later ones (each ends
// at its first check) or still makes the effects that follow. Their stops
// are not checked here; the pieces they call are checked where they are
// registered. Columns: scene, reason.
struct GoesOnAfterAStop
{
    std::u16string_view scene;
    const char* reason;
};
constexpr const char* kRoomDriver = "a room driver writes its state value after a cut-short scene and still plays "
                                    "its next scene, which returns at its first check";
constexpr const char* kRootCallsOn = "the root does not test its pieces: it still calls the later ones, each "
                                     "stopping at its first check";
constexpr const char* kKnightsFrame = "the knights' scene frame: a caller never tests a sub-scene and makes no "
                                      "check between two calls; the next one is still called and stops at its first "
                                      "check";
constexpr GoesOnAfterAStop kGoesOnAfterAStop[] = {
    { u"Scr4000EndingLeadIn", kKnightsFrame },
    { u"Scr4000EndingLeadInFlight", kKnightsFrame },
    { u"Scr4451AfterReveal", kKnightsFrame },
    { u"Scr4451Date1", kKnightsFrame },
    { u"Scr4451InnocentWishMenu2", kKnightsFrame },
    { u"Scr4451InnocentWishMenu3", kKnightsFrame },
    { u"Scr4451LineageReveal", kKnightsFrame },
    { u"Scr9102StrollThroneRoom", kRoomDriver },
    { u"Scr9111StrollStables", kRoomDriver },
    { u"Scr91xxStrollCastleGate", kRoomDriver },
    { u"Scr91xxStrollCourtyard", kRoomDriver },
    { u"Scr91xxStrollDungeon", kRoomDriver },
    { u"Scr91xxStrollGarden", kRoomDriver },
    { u"Scr91xxStrollInfirmary", kRoomDriver },
    { u"Scr91xxStrollKitchen", kRoomDriver },
    { u"Scr91xxStrollQuarters", kRoomDriver },
    { u"Scr91xxStrollSecretRoom", kRoomDriver },
    { u"Scr91xxStrollSocialHall", kRoomDriver },
    { u"Scr91xxStrollSpiritRoom", kRoomDriver },
    { u"Scr91xxStrollTerrace", kRoomDriver },
    { u"Scr91xxStrollTrainingGround", kRoomDriver },
    { u"ReportTreasure", "the finder's exploration line is not tested and no check follows the announcement: "
                         "the report goes on to its next wait page" },
    { u"Scr00xxMonsterRaid2", "the answer of the knight's thanks is not tested: the raid rewards follow it" },
    { u"Scr4010Contract", kRootCallsOn },
    { u"Scr4110Hire", kRootCallsOn },
    { u"Scr6051FathersFluteAndWolfGift", "whatever happened in the reply, the wolf's gift offer follows and stops "
                                         "at its first check" },
    { u"Scr6051JetBlackKiller", kRootCallsOn },
    { u"Scr60xxObsidianCastleBattle", kRootCallsOn },
    { u"Scr6070EndingConnector28", kRootCallsOn },
    { u"Scr6071EndingA", kRootCallsOn },
    { u"Scr6071EndingB", kRootCallsOn },
    { u"Scr6071EndingBBody", kRootCallsOn },
    { u"Scr6142FirstKeyQuest", "the root still calls its later sub-scenes and still applies its affinity effects" },
    { u"Scr6142ThirdKeyQuest", "the root still calls its later sub-scenes and still applies its affinity effects" },
    { u"Scr6142ThirdKeyQuestBody", kRootCallsOn },
    { u"Scr6142FourthKeyQuest", "the root still calls its later sub-scenes and still applies its affinity effects" },
    { u"Scr6142FourthKeyQuestBody", kRootCallsOn },
    { u"Scr7010Contract", "the contract ignores its body's answer and still plays the first hire" },
    { u"Scr7130Resolve", "the closing EndScene still runs after a sub-scene returns" },
    { u"Scr7271Ending", "after the choice the remaining steps are still called, each returning on its own check" },
    { u"Scr4210Contract", "the contract plays the first hire whatever its body answered; the hire stops at its first "
                          "check" },
    { u"Scr4271EndingBody", "the fade-out after the coronation epilogue runs whatever the epilogue answered; the "
                            "ending stops at its own next check" },
    { u"Scr63xxEndingC", "ending C's second part starts whatever the first answered and stops at its first check" },
    { u"Scr7051MysticApostle", "the root still calls its later sub-scenes and still applies its affinity effect" },
    { u"Scr7051MysticBeauty", "the root still calls its later sub-scenes and still applies its affinity effect" },
    { u"Scr70xxEternalApostle", "the fight does not test the challenge: its own click and check follow it, and "
                                "after the course its closing and affinity still follow" },
    { u"Scr70xxEternalReed", "the fight does not test the challenge: its own click and check follow it, and "
                             "after the course its closing and affinity still follow" },
    { u"Scr70xxRuinApostle", "the fight does not test its pieces: each later one is still called and stops at "
                             "its first check, and the stamina, affinity and close still follow" },
    { u"Scr70xxStrangersFall", "the fight does not test its pieces: each later one is still called and stops at "
                               "its first check, and the stamina, affinity and close still follow" },
    { u"Scr70xxBlackNobleSubjugationOrder", "the order does not test its pieces: each later one is still called and "
                                            "stops at its first check, and the bishop's pages, the close and the "
                                            "affinity still follow" },
    { u"Scr6551MushroomHuntBody", "whatever the chosen mushroom's scene answered, the coda runs and stops at its "
                                  "first check" },
    { u"Scr4500BondWithThisLand", "after the believing answers the gratitude scene is called whatever the answer's "
                                  "scene answered, and stops at its first check before its affinity" },
};
// clang-format on

std::size_t PathCapOf(std::u16string_view scene)
{
    for (const PathCap& row : kPathCaps)
        if (row.scene == scene)
            return row.cap;
    return kPathCap;
}

const SceneException* FindSceneException(std::u16string_view scene, int unit)
{
    for (const SceneException& row : kSceneExceptions)
        if (row.scene == scene && (row.unit == 0 || row.unit == unit))
            return &row;
    return nullptr;
}

const FrameException* FindFrameException(StopSite site)
{
    for (const FrameException& row : kFrameExceptions)
        if (row.site == site)
            return &row;
    return nullptr;
}

bool GoesOnAfterAStop(std::u16string_view scene)
{
    for (const auto& row : kGoesOnAfterAStop)
        if (row.scene == scene)
            return true;
    return false;
}

bool IsReported(std::u16string_view scene, const std::string& call)
{
    for (const ReportedError& row : kReportedErrors)
        if (row.scene == scene && row.report == call)
            return true;
    return false;
}

bool IsRunawayReport(const std::string& call)
{
    return call.find("does not come to an end") != std::string::npos
        || call.find("call each other without end") != std::string::npos;
}

// The steps that act on their continue check: a stop there ends the table.
bool ActsOnItsCheck(GTav::Op op)
{
    using GTav::Op;
    switch (op)
    {
    case Op::Page:
    case Op::Wait:
    case Op::Pause:
    case Op::ClickWait:
    case Op::Choose:
    case Op::Message:
    case Op::Caption:
    case Op::GoodsPage:
    case Op::Check:
        return true;
    default:
        return false;
    }
}

// The acting steps whose stop needs no run of its own: the step itself
// returns at once (the kit's test covers it).
bool EndsAtOnce(GTav::Op op)
{
    using GTav::Op;
    return op == Op::Page || op == Op::Wait || op == Op::Pause || op == Op::ClickWait || op == Op::Choose;
}

// A wait of a scene-end helper seen from its calls: the helper asks whether
// effects are on, then only sets music, sound and the transition before its
// fade wait (EndScene, FadeOutScene, FadeToPlainTrs6/9, ClearSceneFigures).
bool IsSceneEndWait(const std::vector<std::string>& calls, std::size_t wait)
{
    if (!StartsWith(calls[wait], "WaitFrames("))
        return false;
    for (std::size_t i = wait; i-- > 0 && wait - i <= 4;)
    {
        if (calls[i] == "IsEffectOn()")
            return true;
        if (!StartsWith(calls[i], "SetMusic(") && !StartsWith(calls[i], "SetSound(")
            && !StartsWith(calls[i], "SetTransition("))
            return false;
    }
    return false;
}

struct WaitInfo
{
    std::size_t call = 0; // index of the wait in the full run's calls
    Marker at; // the marked step that made it; table -1 in a scene function
    int topStep = -1; // the step of the scene's own table running then
};

std::vector<WaitInfo> Waits(const SceneRun& run)
{
    std::vector<WaitInfo> waits;
    Marker at;
    int topStep = -1;
    for (std::size_t i = 0; i < run.calls.size(); ++i)
    {
        Marker marker = MarkerOf(run.calls[i]);
        if (marker.table >= 0)
        {
            at = marker;
            if (marker.table == 0)
                topStep = marker.step;
        }
        else if (IsWaitCall(run.calls[i]) && static_cast<int>(waits.size()) < run.waits)
            waits.push_back({ i, at, topStep });
    }
    return waits;
}

// The calls around a wait, up to the waits before and after it: waits with
// the same surroundings stop the same way.
std::string Surroundings(const SceneRun& run, std::size_t wait)
{
    std::size_t from = wait;
    while (from > 0 && !IsWaitCall(run.calls[from - 1]))
        --from;
    std::size_t to = wait + 1;
    while (to < run.calls.size() && !IsWaitCall(run.calls[to]))
        ++to;
    std::string key;
    for (std::size_t i = from; i < std::min(to + 1, run.calls.size()); ++i)
        key += run.calls[i] + '\n';
    return key;
}

class SceneChecker
{
public:
    explicit SceneChecker(const GTav::SceneDef& scene)
        : _playable(scene, true)
        , _title(SceneTitle(scene))
        , _name(scene.name ? scene.name : u"")
        , _unit(scene.unit)
    {
    }

    std::vector<std::string> Check()
    {
        std::size_t cap = PathCapOf(_name);
        ScenePaths paths = ChoicePaths(_playable.Def(), cap);
        if (paths.capped)
            Fail("", "has more than " + std::to_string(cap) + " choice paths; the walk covers the first ones");
        for (const SceneRun& run : paths.runs)
        {
            CheckRun(run);
            CheckStops(run);
        }
        return std::move(_failures);
    }

private:
    void Fail(const std::string& where, const std::string& what) { _failures.push_back(_title + where + ": " + what); }

    void CheckRun(const SceneRun& run)
    {
        std::string where = " " + AnswersText(run.answers);
        if (run.runaway)
            Fail(where, "runs away: still waiting after " + std::to_string(kRunawayWaits) + " waits");
        for (const std::string& call : run.calls)
        {
            if (IsRunawayReport(call))
                Fail(where, "runs away: " + call);
            else if (StartsWith(call, "ReportScriptError") && !IsReported(_name, call))
                Fail(where, call);
        }
        if (run.longestText > kTextUnitsMax)
            Fail(where, "a text of " + std::to_string(run.longestText) + " units");
        for (const std::u16string& path : run.paths)
            if (path.rfind(u"tav/", 0) != 0)
                Fail(where, "resource path " + RecordingDrama::Text(path.c_str()));
    }

    const GTav::Step* StepOf(const Marker& at) const
    {
        return at.table >= 0 ? &_playable.StepAt(at.table, at.step) : nullptr;
    }

    StopSite SiteOf(const SceneRun& run, const WaitInfo& wait) const
    {
        const GTav::Step* step = StepOf(wait.at);
        if (!step)
            return IsSceneEndWait(run.calls, wait.call) ? StopSite::SceneEnd : StopSite::Plain;
        if (wait.at.table > 0 || step->op == GTav::Op::Call)
            return StopSite::SubScene;
        return step->op == GTav::Op::End ? StopSite::SceneEnd : StopSite::Plain;
    }

    // Stops that play the same way share a key. A wait of a marked step:
    // the step (a page or the like inside a called table: the Call step of
    // the scene's own table, since the called table ends there at once).
    // Any other wait: its surroundings.
    std::string StopKey(const SceneRun& run, const WaitInfo& wait) const
    {
        const GTav::Step* step = StepOf(wait.at);
        if (step && step->op != GTav::Op::Call)
        {
            if (wait.at.table > 0 && EndsAtOnce(step->op))
                return "call " + std::to_string(wait.topStep);
            return "step " + std::to_string(wait.at.table) + " " + std::to_string(wait.at.step);
        }
        return Surroundings(run, wait.call);
    }

    void CheckStops(const SceneRun& full)
    {
        if (full.runaway || GoesOnAfterAStop(_name))
            return;
        std::vector<WaitInfo> waits = Waits(full);
        for (int stop = full.firstOwnWait; stop <= static_cast<int>(waits.size()); ++stop)
        {
            const WaitInfo& wait = waits[static_cast<std::size_t>(stop - 1)];
            const GTav::Step* step = StepOf(wait.at);
            if (step && wait.at.table == 0 && EndsAtOnce(step->op))
                continue;
            if (!_stopped.insert(StopKey(full, wait)).second)
                continue;
            CheckStop(full, stop, static_cast<int>(waits.size()), wait, SiteOf(full, wait));
        }
    }

    // What may follow a stop. Nothing after a plain stop. After a scene end
    // or inside a called scene, each table runs on up to its next step that
    // acts on its continue check, and no other scene starts; a scene
    // function runs on up to its next wait that is not a scene end's.
    void CheckStop(const SceneRun& full, int stop, int waitCount, const WaitInfo& wait, StopSite site)
    {
        SceneRun run = PlayScene(_playable.Def(), full.answers, stop);
        const SceneException* sceneRow = FindSceneException(_name, _unit);
        if (sceneRow && sceneRow->toItsEnd)
            return;
        bool sceneAllows = sceneRow != nullptr;
        bool frameAllows = FindFrameException(site) != nullptr || sceneAllows;
        std::set<int> ended; // tables that acted on a check after the stop
        const GTav::Step* stopStep = StepOf(wait.at);
        if (stopStep && ActsOnItsCheck(stopStep->op))
            ended.insert(wait.at.table);
        bool functionEnded = !frameAllows;
        bool marked = stopStep != nullptr;
        std::string after;
        std::string why;
        int extra = 0;
        for (std::size_t i = run.stopCall; i < run.calls.size(); ++i)
        {
            Marker marker = MarkerOf(run.calls[i]);
            if (marker.table >= 0)
            {
                const GTav::Step& step = _playable.StepAt(marker.table, marker.step);
                marked = true;
                if (!frameAllows || ended.count(marker.table))
                    why = "runs on after its check";
                else if (step.op == GTav::Op::Call && !sceneAllows)
                    why = "starts another scene after the stop (a Check() after the scene before it is missing)";
                if (ActsOnItsCheck(step.op))
                    ended.insert(marker.table);
                if (!why.empty())
                    break;
                continue;
            }
            if (marked)
            {
                if (!frameAllows && ++extra <= 6)
                    after += " " + run.calls[i];
                continue;
            }
            if (functionEnded)
            {
                if (++extra <= 6)
                    after += " " + run.calls[i];
            }
            else if (IsWaitCall(run.calls[i]) && !IsSceneEndWait(run.calls, i))
                functionEnded = true;
        }
        if (extra == 0 && why.empty())
            return;
        if (why.empty())
            why = std::to_string(extra) + " calls follow:" + after + (extra > 6 ? " ..." : "");
        Fail(" " + AnswersText(full.answers) + " stopped at wait " + std::to_string(stop) + "/"
                + std::to_string(waitCount) + " (" + full.calls[wait.call] + ")",
            why);
    }

    PlayableScene _playable;
    std::string _title;
    std::u16string_view _name;
    int _unit;
    std::set<std::string> _stopped;
    std::vector<std::string> _failures;
};

class SceneProperties : public ::testing::TestWithParam<SceneSlice>
{
};

// A scene's failures: the first few in full, then their count.
constexpr std::size_t kFailuresShown = 3;

TEST_P(SceneProperties, HoldOnEveryPathAndStop)
{
    std::span<const GTav::SceneDef* const> scenes = GTav::AllScenes();
    std::size_t failing = 0;
    std::string report;
    for (std::size_t i = GetParam().first; i < GetParam().end; ++i)
    {
        std::vector<std::string> failures = SceneChecker(*scenes[i]).Check();
        if (failures.empty())
            continue;
        ++failing;
        for (std::size_t f = 0; f < failures.size() && f < kFailuresShown; ++f)
            report += failures[f] + "\n";
        if (failures.size() > kFailuresShown)
            report += "  ... " + std::to_string(failures.size()) + " failures in " + SceneTitle(*scenes[i]) + "\n";
    }
    EXPECT_EQ(failing, 0u) << "scenes failing:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneProperties,
    ::testing::ValuesIn(RegistrySlices(GTav::AllScenes().size(), kScenesPerCase)),
    [](const ::testing::TestParamInfo<SceneSlice>& info) { return SliceName(info.param); });

} // namespace
} // namespace GTavTest
