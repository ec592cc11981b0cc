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
//   kGoesOnAfterAStop);
// - replayed from the gallery (collection mode) it keeps the same properties
//   of a run, and a root of the gallery changes no flag, variable, unit or
//   area record, game state or goods entry on any path, except gallery
//   unlocks and seen marks and what its part of the game writes in a replay
//   too (kReplayWrites). What a root calls shows in the root's own runs.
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
// The registry is dealt out like cards into kSlices test cases, so that
// neighbours (a family's members, a story's scenes, often alike in cost) go
// to different cases; a scene with a path cap of its own, far dearer than
// any other, is a case alone, its walk split into parts of a case each in
// both walks (SceneWalk.h, DealWalks). A failure names the scene, the
// answers of its path and the wait where the host stopped.
#include "script/kit/SceneRegistry.h"
#include "script/registry/SceneCatalog.h"
#include "tests/script/SceneWalk.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{
namespace
{

// Each walk deals the registry into this many test cases (besides the
// scenes alone); the program's shards take an equal share of them.
constexpr std::size_t kSlices = 60;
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

// What a gallery replay writes because the scene's part of the game says so
// (a replay changes nothing else but gallery unlocks and seen marks).
// Columns: scene, the record written as a change names it, reason.
struct ReplayWrite
{
    std::u16string_view scene;
    std::string_view record;
    const char* reason;
};
constexpr const char* kSwitchAsFound = "the scene tests the replay switch as it finds it and never stores the "
                                      "collection mode in it: a replay straight from the gallery finds it clear and "
                                      "makes the gain";
constexpr const char* kLeavesWithHim = "she leaves with her partner: the disappearance epilogue sets the game-over "
                                       "variable after its last page, with no replay test";
constexpr const char* kLeadInMark = "the lead-in records that it has played, with no replay test";
constexpr ReplayWrite kReplayWrites[] = {
    { u"Scr0170EndingLeadIn", "variable 105", kLeavesWithHim },
    { u"Scr0200EndingLeadIn", "variable 105", kLeavesWithHim },
    { u"Scr4000EndingLeadIn", "variable 105", kLeavesWithHim },
    { u"Scr0401EndingLeadIn", "variable 105", "accepting the price of her wish sets the game-over variable, with no "
                                              "replay test" },
    { u"Scr0401EndingLeadIn", "variable 756", "showing her the world or her own view makes the association's vote "
                                              "hers, with no replay test" },
    { u"Scr0553WantToBeFiancee", "variable 105", "accepting his proposal ends the story with the game-over "
                                                 "variable, with no replay test" },
    { u"Scr6270EndingLeadIn", "variable 105", "no scene of knight 30's ending reads the replay switch: a replay "
                                              "runs as the game does, her flight included" },
    { u"Scr0400PlagueOutbreak", "unit 13 affinity[1]", "the plague does not test the replay switch: its effects "
                                                       "fall on whatever unit data the engine holds" },
    { u"Scr0403AssociationMystery", "goods 1645", "the scene does not test the replay switch: a replay marks the "
                                                  "goods again (nothing changes when they are owned)" },
    { u"Scr2070EndingLeadIn", "variable 799", kLeadInMark },
    { u"Scr2170EndingLeadIn", "variable 787", kLeadInMark },
    { u"Scr2370EndingLeadIn", "variable 816", kLeadInMark },
    { u"Scr2770EndingLeadIn", "variable 779", kLeadInMark },
    { u"Scr28xxEndingLeadIn", "variable 801", kLeadInMark },
    { u"Scr71xxEndingLeadIn", "variable 807", kLeadInMark },
    { u"Scr72xxEndingLeadIn", "variable 774", kLeadInMark },
    { u"Scr2153PrincessAndSage2", "area 1 stats[0]", "her answer of power raises her seat's value, with no replay "
                                                     "test" },
    { u"Scr2153PrincessAndSage2", "area 1 stats[1]", "her answer of words raises her seat's value, with no replay "
                                                     "test" },
    { u"Scr2353PrincessAndHero2", "unit 7 affinity[1]", "the hero's visit raises his affinity with no replay "
                                                        "guard" },
    { u"Scr2753UnexpectedInscription", "variable 65", "the clock chain opens with no replay test" },
    { u"Scr4120HomelandChild", "variable 746", "knight 22's troubled summons mood is set first, in replay too" },
    { u"Scr4351PaintingBreak", "unit 24 wounded", "the break still marks knight 24 wounded in a replay" },
    { u"Scr4351PrincessPaintingLessons1", "variable 781", "the question menu stores the question asked, with no "
                                                          "replay test" },
    { u"Scr4351PrincessPaintingLessons2", "variable 781", "the question menu stores the question asked, with no "
                                                          "replay test" },
    { u"Scr4351PrincessPaintingLessons4", "goods 1693", "lesson 4 still marks the painting in a replay" },
    { u"Scr4351SimulatedTrueFeelings", "variable 742", "the painting resumes as the very first step, also in "
                                                       "replay" },
    { u"Scr4442BoyAndSpiritMeet", "variable 764", "the secret room is found as the very first step, without the "
                                                  "replay guard" },
    { u"Scr4442BoyAndSpiritAgain", "variable 764", "the secret room is found as the very first step, without the "
                                                   "replay guard" },
    { u"Scr4500BondWithThisLand", "unit 26 condition", "distrusting him sends knight 26 away, with no replay "
                                                       "guard" },
    { u"Scr4500BondWithThisLand", "variable 107", "distrusting him closes knight 26's route, with no replay guard" },
    { u"Scr4542LostRoyal3", "variable 741", "the bishop's epilogue is marked even when replayed from the gallery" },
    { u"Scr4552ForLoveOfHomeland", "variable 740", "knight 26 puts on the court uniform at the start, with no "
                                                   "replay guard" },
    { u"Scr4651PrincesHorse", "unit 1 affinity[27]", kSwitchAsFound },
    { u"Scr6051Arrest", "unit 28 contractTerm", "in every mode the arrest lengthens knight 28's contract by one "
                                                "turn" },
    { u"Scr6142FourthKeyQuest", "unit 29 status[3]", "the lady's path lowers knight 29's prowess with no replay "
                                                     "test" },
    { u"Scr6240BeautyDiesYoung2", "unit 1 affinity[30]", kSwitchAsFound },
    { u"Scr6240BeautyDiesYoung3", "unit 1 affinity[30]", kSwitchAsFound },
    { u"Scr6240BeautyDiesYoung3", "unit 30 condition", "giving up the fight ends knight 30's route, with no replay "
                                                       "test" },
    { u"Scr6240BeautyDiesYoung3", "variable 117", "giving up the fight ends knight 30's route, with no replay "
                                                  "test" },
    { u"Scr6240BeautyDiesYoung3", "variable 381", "giving up the fight ends knight 30's route, with no replay "
                                                  "test" },
    { u"Scr62xxDoomedKnight1", "unit 30 status[0]", "in play or replayed, the scene lowers knight 30's "
                                                    "constitution" },
    { u"Scr62xxDoomedKnight3", "unit 30 status[0]", "in play or replayed, the scene lowers knight 30's "
                                                    "constitution" },
    { u"Scr6351Date2", "unit 1 affinity[31]", kSwitchAsFound },
    { u"Scr6351Date3", "unit 1 affinity[31]", kSwitchAsFound },
    { u"Scr6351SummonAfter1", "unit 1 affinity[31]", kSwitchAsFound },
    { u"Scr6351SummonAfter2", "unit 1 affinity[31]", kSwitchAsFound },
    { u"Scr6351SummonAfter3", "unit 1 affinity[31]", kSwitchAsFound },
    { u"Scr6451GiftCustom", "unit 1 affinity[32]", kSwitchAsFound },
    { u"Scr6451Summon1", "unit 1 affinity[32]", kSwitchAsFound },
    { u"Scr6451Summon2", "unit 1 affinity[32]", kSwitchAsFound },
    { u"Scr6451Summon3", "unit 1 affinity[32]", kSwitchAsFound },
    { u"Scr64xxGiftOfLove", "unit 1 affinity[32]", kSwitchAsFound },
    { u"Scr6551MushroomHunt", "unit 1 affinity[33]", kSwitchAsFound },
    { u"Scr6551PlayWithTheGirls", "unit 1 affinity[33]", kSwitchAsFound },
    { u"Scr6610Contract", "area 1 stats[0]", "none of the contract's changes is guarded: a replay makes them too" },
    { u"Scr6610Contract", "area 1 stats[1]", "none of the contract's changes is guarded: a replay makes them too" },
    { u"Scr6610Contract", "unit 34 affinity[1]", "none of the contract's changes is guarded: a replay makes them "
                                                 "too" },
    { u"Scr6610DemonBirdKnight1", "area 1 stats[0]", "the chapter's choice changes are not guarded" },
    { u"Scr6610DemonBirdKnight1", "area 1 stats[1]", "the chapter's choice changes are not guarded" },
    { u"Scr6610DemonBirdKnight1", "unit 34 affinity[1]", "his affinity rises on the second choice with no replay "
                                                         "guard" },
    { u"Scr67xxMainStory5", "variable 345", "naming the river opens the sixth story, also in replay" },
    { u"Scr69xxMainStory1", "unit 1 affinity[37]", kSwitchAsFound },
    { u"Scr69xxMainStory2", "unit 1 affinity[37]", kSwitchAsFound },
    { u"Scr69xxMainStory3", "unit 1 affinity[37]", kSwitchAsFound },
    { u"Scr6951MainStory5", "unit 1 affinity[37]", kSwitchAsFound },
    { u"Scr69xxMainStory1", "variable 792", "each chapter records that it has played, in any case" },
    { u"Scr69xxMainStory2", "variable 793", "each chapter records that it has played, in any case" },
    { u"Scr69xxMainStory3", "variable 794", "each chapter records that it has played, in any case" },
    { u"Scr69xxMainStory4", "variable 795", "each chapter records that it has played, in any case" },
    { u"Scr6951MainStory5", "variable 796", "each chapter records that it has played, in any case" },
    { u"Scr7051InTheSunlight", "unit 1 affinity[38]", kSwitchAsFound },
    { u"Scr7051MysticBeauty", "unit 1 affinity[38]", kSwitchAsFound },
    { u"Scr71xxMaskedLady1", "unit 1 affinity[39]", kSwitchAsFound },
    { u"Scr71xxMaskedLady3", "unit 1 affinity[39]", kSwitchAsFound },
    { u"Scr71xxAncientFeud1", "unit 1 affinity[39]", kSwitchAsFound },
    { u"Scr7130Determination", "unit 1 affinity[39]", kSwitchAsFound },
    { u"Scr7130Determination", "variable 811", "knight 39's story stage is written in every case" },
    { u"Scr7130AncientFeud3", "variable 811", "knight 39's story stage is written in every case" },
    { u"Scr7130Resolve", "variable 811", "knight 39's story stage is written in every case" },
    { u"Scr7171EndingA", "variable 837", "replaying ending A runs the coronation epilogue and sets its variable "
                                         "again" },
    { u"Scr7220MainStory1", "unit 40 life", "knight 40's disappearance takes him out with no replay guard" },
    { u"Scr7220MainStory1", "variable 776", "main story 1 records that it has played, with no replay test" },
    { u"Scr7220MainStory2", "unit 1 status[1]", "the princess's honour falls before anything is shown, with no "
                                                "replay guard" },
    { u"Scr7220MainStory2", "unit 1 status[2]", "the princess's honour falls before anything is shown, with no "
                                                "replay guard" },
    { u"Scr7220MainStory2", "variable 776", "main story 2 records that it has played, with no replay test" },
    { u"Scr72xxMainStory5", "unit 1 affinity[40]", kSwitchAsFound },
    { u"Scr72xxMainStory6", "variable 28", "the flight or the fight is recorded after its last page, replayed "
                                           "or not" },
    { u"Scr72xxMainStory6", "variable 775", "the last story is recorded at its start" },
    { u"Scr72xxMainStory6", "variable 776", "the last story is recorded at its start" },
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

bool ComparedInReplay(std::u16string_view scene, int unit);
bool AllowedInReplay(std::u16string_view scene, const std::string& change);

class SceneChecker
{
public:
    explicit SceneChecker(const GTav::SceneDef& scene, bool marked = true)
        : _playable(scene, marked)
        , _title(SceneTitle(scene))
        , _name(scene.name ? scene.name : u"")
        , _unit(scene.unit)
    {
    }

    // The walk's paths, or a part of them (a dear scene's).
    std::vector<std::string> Check(const WalkPart& part = {})
    {
        std::size_t cap = PathCapOf(_name);
        ScenePaths paths = WalkPartPaths(_playable.Def(), part);
        if (paths.capped)
            Fail("", "has more than " + std::to_string(cap) + " choice paths; the walk covers the first ones");
        for (const SceneRun& run : paths.runs)
        {
            CheckRun(run);
            CheckStops(run);
        }
        return std::move(_failures);
    }

    // Every choice path replayed from the gallery: the same properties of a
    // run, and no lasting change but the frame's and the scene's own.
    std::vector<std::string> CheckReplay(const WalkPart& part = {})
    {
        std::size_t cap = PathCapOf(_name);
        ScenePaths paths = WalkPartPaths(_playable.Def(), part, PlayMode::Replay);
        if (paths.capped)
            Fail(" (replay)", "has more than " + std::to_string(cap) + " choice paths; the walk covers the first ones");
        for (const SceneRun& run : paths.runs)
        {
            CheckRun(run);
            if (!ComparedInReplay(_name, _unit))
                continue;
            for (const std::string& change : run.stateChanges)
                if (!AllowedInReplay(_name, change))
                    Fail(" (replay) " + AnswersText(run.answers), change);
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

class SceneProperties : public ::testing::TestWithParam<WalkDeal>
{
};

// A scene's failures: the first few in full, then their count.
constexpr std::size_t kFailuresShown = 3;

TEST_P(SceneProperties, HoldOnEveryPathAndStop)
{
    std::span<const GTav::SceneDef* const> scenes = GTav::AllScenes();
    SceneReport report(kFailuresShown);
    for (const auto& [i, part] : GetParam().parts)
        report.Add(SceneTitle(*scenes[i]), SceneChecker(*scenes[i]).Check(part));
    EXPECT_EQ(report.Failing(), 0u) << "scenes failing:\n" << report.Text();
}

// The gallery replays only the roots of its categories; what they call in a
// replay shows in their own runs.
bool ComparedInReplay(std::u16string_view scene, int unit)
{
    static const std::set<std::u16string_view> roots = []
    {
        std::set<std::u16string_view> names;
        for (int category = 1; category <= 40; ++category)
            for (const char16_t* root : GTav::GalleryRoots(category))
                names.insert(root);
        return names;
    }();
    return unit == 0 && roots.count(scene) != 0;
}

// Every flag is a gallery unlock (0 to 65) or a seen mark, and both are set
// in a replay as in the game.
bool FrameAllowsInReplay(const std::string& change)
{
    return StartsWith(change, "flag ") && change.ends_with(" -> 1");
}

bool AllowedInReplay(std::u16string_view scene, const std::string& change)
{
    if (FrameAllowsInReplay(change))
        return true;
    for (const ReplayWrite& row : kReplayWrites)
        if (row.scene == scene && StartsWith(change, row.record) && change.size() > row.record.size()
            && change[row.record.size()] == ':')
            return true;
    return false;
}

class SceneReplays : public ::testing::TestWithParam<WalkDeal>
{
};

TEST_P(SceneReplays, ChangeNoGameStateButTheirOwn)
{
    std::span<const GTav::SceneDef* const> scenes = GTav::AllScenes();
    SceneReport report(kFailuresShown);
    for (const auto& [i, part] : GetParam().parts)
        report.Add(SceneTitle(*scenes[i]), SceneChecker(*scenes[i], false).CheckReplay(part));
    EXPECT_EQ(report.Failing(), 0u) << "scenes failing:\n" << report.Text();
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneReplays, ::testing::ValuesIn(DealWalks(kSlices, PlayMode::Replay)),
    [](const ::testing::TestParamInfo<WalkDeal>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Registry, SceneProperties, ::testing::ValuesIn(DealWalks(kSlices)),
    [](const ::testing::TestParamInfo<WalkDeal>& info) { return info.param.name; });

} // namespace
} // namespace GTavTest
