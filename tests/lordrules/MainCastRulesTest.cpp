// The call-end rules of the regent (the princess's calls), the chancellor
// (unit 2) and the black noble (unit 3), and the registration of the
// court's rule sets.
#include "script/rules/RuleRegistry.h"
#include "tests/lordrules/CourtRulesFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;

// Short aliases keep the row tables readable: kLife is a unit field index used with U(unit, field,
// value).
constexpr int kLife = kUnitLife;
// Base index of an area's stats. Rows address individual stats as offsets from it, as in A(1,
// kStat0 + 5, 1600).
constexpr int kStat0 = kAreaStat0;
// Status slot 0 of a unit, set on unit 1 in the regent rows.
constexpr int kConstitution = kUnitStatus0;
// Status slot 4, four past kConstitution. The turn 20 and turn 40 rows set it on unit 1 together
// with kConstitution.
constexpr int kWisdom = kUnitStatus0 + 4;

// clang-format off
const Row kRegent[] = {
    { "several events in one person start", 1, CallPersonStart, { V(VarMonsterRaid, 2), Delegated(4, 0) }, { "Scr00xxMonsterRaidV3", "Scr0100PrincessAndRegent" }, { V(VarMonsterRaid, 3), V(VarEventPrincessAndRegent, 1) } },
    { "regent's feelings, knight 21's story never begun", 1, CallPersonStart, { V(VarEventSummonAfter3, 1) }, { "Scr0110RegentsFeelings" }, { V(VarEventRegentsFeelings, 1), V(VarRegentsFeelingsHeard, 1), V(VarRouteConsul, 3), V(VarEndingSelectable, 1) } },
    { "knight 21's story running: too early", 1, CallPersonStart, { V(VarEventThatIsLove, 1), V(VarStoryActive21, 1), Turn(26), U(21, kUnitMaster, 1), U(21, kLife, 1) }, { "Dispatch" } },
    { "knight 21's story running: turn 27", 1, CallPersonStart, { V(VarEventThatIsLove, 1), V(VarStoryActive21, 1), Turn(27), U(21, kUnitMaster, 1), U(21, kLife, 1) }, { "Scr0110RegentsFeelings" }, { V(VarEventRegentsFeelings, 1) } },
    { "knight 21's story ended", 1, CallPersonStart, { V(VarEventThatIsLove, 1), V(VarStoryActive21, 2), Turn(30) }, { "Dispatch" } },
    { "turn 20 whatever V586 says", 1, CallPersonStart, { Turn(20), V(VarEventPrincessAndRegent3, 1), U(1, kWisdom, 399), U(1, kConstitution, 1000), A(1, kStat0 + 2, 1200), A(1, kStat0 + 3, 1200), A(1, kStat0 + 4, 1200), A(1, kStat0 + 5, 1200), A(1, kStat0 + 6, 1200) }, { "Scr0100PrincessAndRegent3" }, { V(VarEventPrincessAndRegent3, 1) } },
    { "turn 20, the seat too small", 1, CallPersonStart, { Turn(20), U(1, kWisdom, 399), U(1, kConstitution, 1000), A(1, kStat0 + 6, 5999) }, { "Dispatch" } },
    { "turn 36", 1, CallPersonStart, { Turn(36), Delegated(3, 3), V(VarEventPrincessAndRegent, 1), A(1, kStat0 + 2, 4000) }, { "Scr0100PrincessAndRegent2" }, { V(VarEventPrincessAndRegent2Heard, 1) } },
    { "turn 40 once", 1, CallPersonStart, { Turn(40), V(VarEventPrincessAndRegent3, 1), U(1, kWisdom, 100), U(1, kConstitution, 1000) }, { "Dispatch" } },
    { "the regent's trust: nothing shown", 1, CallPersonStart, { Turn(31), V(VarEventAssociationBishop, 1), Likes(13, 1, 6400) }, {}, { V(VarFinal13Ready, 1) } },
    { "bishop of the association in the holy city", 1, CallPersonStart, { V(VarPlagueOutbreak, 1), A(1, kStat0 + 5, 1600), U(5, kLife, 1) }, { "Scr04xxAssociationBishop" }, { V(VarEventAssociationBishop, 1), InArea(13) } },
    { "not once the game is over", 1, CallPersonStart, { V(VarGameOver, 1), V(VarPlagueOutbreak, 1), A(1, kStat0 + 5, 1600), U(5, kLife, 1) }, { "Dispatch" }, { V(VarEventAssociationBishop, 0) } },
    { "sage's advice", 1, CallPersonStart, { V(VarAssociationMystery3, 1), U(5, kLife, 1) }, { "Scr0410SagesAdvice" }, { V(VarAssociationMystery4, 1) } },
    { "suspicious medicine with all four goods", 1, CallPersonStart, { Item(1219), Item(1255), Item(1290), Item(1295) }, { "Scr0010SuspiciousMedicine" }, { V(VarEventSuspiciousMedicine, 1) } },
    { "three of the four", 1, CallPersonStart, { Item(1219), Item(1255), Item(1290) }, { "Dispatch" } },
    { "search party before turn 12", 1, CallPersonStart, { Turn(11), V(VarMainStory40Part1, 1) }, { "Dispatch" } },
    { "search party", 1, CallPersonStart, { Turn(12), V(VarMainStory40Part1, 1), Chooses("Scr7220MainStory2", 1) }, { "Scr7220MainStory2" }, { V(VarMainStory40Part2, 1), V(VarSearchParty40, 2) } },
    { "search party, first answer", 1, CallPersonStart, { Turn(12), V(VarMainStory40Part1, 1), Chooses("Scr7220MainStory2", 0) }, { "Scr7220MainStory2" }, { V(VarSearchParty40, 1) } },
    { "gift 1298 recorded without a scene", 1, CallGift, { Phase(3), Gift(1298) }, {}, { V(VarSuspiciousMedicine2, 1) } },
    { "another gift", 1, CallGift, { Phase(3), Gift(1297) }, { "Dispatch" }, { V(VarSuspiciousMedicine2, 0) } },
    { "overwork: the tome", 1, CallOverwork, {}, { "Scr00xxTomeD" }, { V(VarEventTomeD, 1) } },
    { "the consul's route closed changes nothing", 1, CallOverwork, { V(VarRouteConsul, 2) }, { "Scr00xxTomeD" } },
};

// Rows for unit 2. The rumour rows set the showdown, enchantress and faction-crisis flags by hand
// so the chain reaches the event loop. With the first answer a count of 3 becomes 4 and
// VarRumoursDone stays 0. A count of 11 becomes 12 and also plays Scr0300SpreadingRumoursV2, sets
// VarRumoursDone to 1 and VarRoute2 to 2, and moves into area 1. The second answer instead
// restarts the count at 1 and leaves VarRoute2 at 0.
const Row kChancellor[] = {
    { "enchantress once the faction holds four", 2, CallPersonStart, { Factions(1, 4) }, { "Scr0300ChancellorAndEnchantress" }, { V(VarEventChancellorAndEnchantress, 1) } },
    { "no intrigue once he heads no faction", 2, CallPersonStart, { Factions(1, 4), U(2, kUnitClass, 1) }, { "Dispatch" } },
    { "showdown in the seat", 2, CallPersonStart, { V(VarEventChancellorAndEnchantress, 1), A(1, kStat0 + 1, 3600) }, { "Scr0300Showdown" }, { V(VarEventShowdown, 1), InArea(1) } },
    { "one step a person start", 2, CallPersonStart, { V(VarEventChancellorAndEnchantress, 1), V(VarEventShowdown, 1), A(1, kStat0 + 1, 4900), U(11, kLife, 1), Factions(1, 5) }, { "Scr0300PrincessFactionCrisis" }, { V(VarEventPrincessFactionCrisis, 1), V(VarRumoursDone, 0) } },
    { "a rumour counted", 2, CallPersonStart, { V(VarEventChancellorAndEnchantress, 1), V(VarEventShowdown, 1), V(VarEventPrincessFactionCrisis, 1), V(VarRumourCount, 3), Chooses("Scr0300ChancellorEventLoop", 0) }, { "Scr0300ChancellorEventLoop" }, { V(VarRumourCount, 4), V(VarRumoursDone, 0) } },
    { "a rumour seen through", 2, CallPersonStart, { V(VarEventChancellorAndEnchantress, 1), V(VarEventShowdown, 1), V(VarEventPrincessFactionCrisis, 1), Chooses("Scr0300ChancellorEventLoop", 1) }, { "Scr0300ChancellorEventLoop" }, { V(VarRumourCount, 1), V(VarRumoursDone, 1), V(VarRoute2, 0) } },
    { "the twelfth rumour closes his route", 2, CallPersonStart, { V(VarEventChancellorAndEnchantress, 1), V(VarEventShowdown, 1), V(VarEventPrincessFactionCrisis, 1), V(VarRumourCount, 11), Chooses("Scr0300ChancellorEventLoop", 0) }, { "Scr0300ChancellorEventLoop", "Scr0300SpreadingRumoursV2" }, { V(VarRumourCount, 12), V(VarRumoursDone, 1), V(VarRoute2, 2), InArea(1) } },
    { "sequel and enchantress in one call", 2, CallPersonStart, { V(VarRumoursDone, 1), Factions(1, 4) }, { "Scr0300ShowdownSequel", "Scr0300ChancellorAndEnchantress" }, { V(VarEventShowdownSequel, 1), V(VarEventChancellorAndEnchantress, 1) } },
    { "last reckoning: nothing shown", 2, CallPersonStart, { V(VarEventShowdownSequel, 1), V(VarRumoursDone, 1), Turn(37), A(1, kStat0 + 1, 6400), Value(6400) }, {}, { V(VarChancellorAgainReady, 1) } },
    { "closed route", 2, CallPersonStart, { V(VarRoute2, 2), Factions(1, 4) }, { "Dispatch" } },
    { "no rows for summons", 2, CallSummon, { Factions(1, 4) }, { "Dispatch" } },
};

// Rows for unit 3. The two mid-route date rows differ only in Likes(3, 1, ...). At 3599 the row
// expects Scr05xxDateV4, and at 3600 it expects Scr05xxDateV3, so the warm/cool boundary lies
// between those values. Per the row labels, a row whose only expected scene is "Dispatch" is a
// case where none of the set's rules matches.
const Row kBlackNoble[] = {
    { "no rules before his route opens", 3, CallPersonStart, { Turn(27), V(VarProgress3, 1) }, { "Dispatch" } },
    { "homeland noble", 3, CallPersonStart, { V(VarRoute3, 1), Turn(27), V(VarProgress3, 1), Chooses("Scr0520HomelandNoble", 1) }, { "Scr0520HomelandNoble" }, { V(VarEventHomelandNoble, 1), V(VarProgress3, 3), InArea(1) } },
    { "kingdom's distortion refused", 3, CallPersonStart, { V(VarRoute3, 1), Turn(28), Chooses("Scr0520KingdomDistortionV2", 2) }, { "Scr0520KingdomDistortionV2" }, { V(VarEventKingdomDistortionV2, 1), V(VarRoute3, 2), V(VarDistortionOutcome, 0) } },
    { "kingdom's distortion, second answer", 3, CallPersonStart, { V(VarRoute3, 1), Turn(28), Chooses("Scr0520KingdomDistortionV2", 1) }, { "Scr0520KingdomDistortionV2" }, { V(VarDistortionOutcome, 2) } },
    { "distortion needs him at the head", 3, CallPersonStart, { V(VarRoute3, 1), Turn(28), U(3, kUnitClass, 1) }, { "Dispatch" } },
    { "context of fear, then the aftermath", 3, CallPersonStart, { V(VarRoute3, 1), Turn(29), V(VarProgress3, 2), V(VarEventKingdomDistortionV2, 1), V(VarDistortionOutcome, 1) }, { "Scr0520ContextOfFear", "Scr0520DistortionAftermath" }, { V(VarEventContextOfFear, 1), V(VarProgress3, 3), V(VarAftermath, 1) } },
    { "aftermath without an outcome still counts", 3, CallPersonStart, { V(VarRoute3, 1), Turn(30), V(VarEventKingdomDistortionV2, 1), V(VarAftermath, 2), V(VarBecomeFriends, 1) }, {}, { V(VarAftermath, 3), V(VarEventWantToBeFriends, 0) } },
    { "the decisive aftermath", 3, CallPersonStart, { V(VarRoute3, 1), Turn(30), V(VarEventKingdomDistortionV2, 1), V(VarDistortionOutcome, 2), V(VarAftermath, 1), Chooses("Scr0520DistortionAftermathV2", 0, 1) }, { "Scr0520DistortionAftermathV3", "Scr0520DistortionAftermathV2" }, { V(VarBecomeFriends, 1), V(VarAftermathDone, 1), V(VarAftermath, 5), V(VarDistortionOutcome, 0), V(VarProgress3, 4), V(VarEventWantToBeFriends, 0) } },
    { "the decisive aftermath refused", 3, CallPersonStart, { V(VarRoute3, 1), Turn(31), V(VarEventKingdomDistortionV2, 1), V(VarAftermath, 1), Chooses("Scr0520DistortionAftermathV2", 0, 0) }, { "Scr0520DistortionAftermathV2" }, { V(VarRoute3, 2), V(VarAftermath, 2) } },
    { "aftermath over after turn 32", 3, CallPersonStart, { V(VarRoute3, 1), Turn(33), V(VarEventKingdomDistortionV2, 1) }, { "Dispatch" } },
    { "wants to be friends", 3, CallPersonStart, { V(VarRoute3, 3), Turn(33), V(VarBecomeFriends, 1) }, { "Scr0520WantToBeFriends" }, { V(VarEventWantToBeFriends, 1), V(VarProgress3, 5), InArea(1) } },
    { "knight 22's route open: only recorded", 3, CallGift, { V(VarRoute22, 1), Phase(3), Gift(1292), V(VarProgress22, 6), U(22, kLife, 1), U(22, kUnitMaster, 1) }, {}, { V(VarCastleDeathStruggleReady, 1), Item(1292, 0) } },
    { "knight 22's route open, not yet", 3, CallGift, { V(VarRoute22, 1), V(VarRoute3, 1), Phase(3), Gift(1292), V(VarProgress22, 5) }, { "Dispatch" } },
    { "first date", 3, CallGift, { V(VarRoute3, 1), Phase(3), Gift(1292), V(VarProgress3, 5), Chooses("Scr0553Date", 1) }, { "Scr05xxDate", "Scr05xxDateV5", "Scr0553Date" }, { V(VarDateCount, 1), V(VarProgress3, 6), Item(1292), InArea(1) } },
    { "a date in chapter 9", 3, CallGift, { V(VarRoute3, 1), Phase(3), Gift(1292), V(VarDateCount, 1), V(VarProgress3, 9) }, { "Scr05xxDate", "Scr05xxDateV2", "Scr0553Date" }, { V(VarProgress3, 9) } },
    { "a date while he is cool", 3, CallGift, { V(VarRoute3, 1), Phase(3), Gift(1292), V(VarDateCount, 1), V(VarProgress3, 6), Likes(3, 1, 3599) }, { "Scr05xxDate", "Scr05xxDateV4", "Scr0553Date" } },
    { "a date while he is warm", 3, CallGift, { V(VarRoute3, 1), Phase(3), Gift(1292), V(VarDateCount, 1), V(VarProgress3, 6), Likes(3, 1, 3600) }, { "Scr05xxDate", "Scr05xxDateV3", "Scr0553Date" } },
    { "the proposal accepted", 3, CallGift, { V(VarRoute3, 1), Phase(3), Gift(1292), V(VarProgress3, 7), Chooses("Scr0553WantToBeFiancee", -1, 11) }, { "Scr05xxDate", "Scr0553WantToBeFiancee" }, { V(VarProgress3, 8), V(VarRoute3, 3), V(VarEndingSelectable, 1) } },
    { "the proposal's first option", 3, CallGift, { V(VarRoute3, 1), Phase(3), Gift(1292), V(VarProgress3, 7), Chooses("Scr0553WantToBeFiancee", -1, 10) }, { "Scr05xxDate", "Scr0553WantToBeFiancee" }, { V(VarProgress3, 7), V(VarRoute3, 2) } },
    { "a gift to the princess", 3, CallGift, { V(VarRoute3, 1), Phase(4), Gift(1292) }, { "Dispatch" }, { Item(1292, 0) } },
};
// clang-format on

TEST(MainCastRules, Regent)
{
    // Each regent row calls unit 1. The pair "knight 21's story running" pins the turn boundary:
    // at turn 26 only "Dispatch" plays, while at turn 27 Scr0110RegentsFeelings plays. The two
    // turn 20 rows show the scene needs more than one area stat. Five stats at 1200 play
    // Scr0100PrincessAndRegent3, but stat 6 alone at 5999 does not.
    PlayRows(kRegent);
}

TEST(MainCastRules, Chancellor)
{
    // Every chancellor row calls unit 2. The last row checks that a summon call reaches no rule of
    // his set.
    PlayRows(kChancellor);
}

TEST(MainCastRules, BlackNoble)
{
    // Every black noble row calls unit 3. These include gift calls, where phase 4 instead of 3
    // falls through to "Dispatch" and the gift item stays at 0.
    PlayRows(kBlackNoble);
}

// Every character of the court has its call-end set under its own name.
TEST(MainCastRules, CourtSetsAreRegistered)
{
    // Pairs an owner number with the name its call-end rule set must carry.
    struct Owner
    {
        int owner;
        const char* name;
    };
    // Owners 1 to 12 and 34 to 40, nineteen entries in all. Owner 13 is deliberately absent and is
    // checked separately below.
    const Owner owners[] = {
        { 1, "RunEventRulesRegent" },
        { 2, "RunEventRules2" },
        { 3, "RunEventRules3" },
        { 4, "RunEventRules4" },
        { 5, "RunEventRules5" },
        { 6, "RunEventRules6" },
        { 7, "RunEventRules7" },
        { 8, "RunEventRules8" },
        { 9, "RunEventRules9" },
        { 10, "RunEventRules10" },
        { 11, "RunEventRules11" },
        { 12, "RunEventRules12" },
        { 34, "RunEventRules34" },
        { 35, "RunEventRules35" },
        { 36, "RunEventRules36" },
        { 37, "RunEventRules37" },
        { 38, "RunEventRules38" },
        { 39, "RunEventRules39" },
        { 40, "RunEventRules40" },
    };
    for (const Owner& o : owners)
    {
        // Looks the set up by rule kind and owner. Only call-end sets are checked here.
        const RuleSet* set = FindRuleSet(RuleKind::CallEnd, o.owner);
        // ASSERT ends the test at the first missing set, so the dereferences below never run on
        // null. The owner number is streamed so the failing entry can be identified.
        ASSERT_NE(set, nullptr) << o.owner;
        // The set's name is passed through RecordingDrama::Text before comparing it with the
        // expected narrow string.
        EXPECT_EQ(RecordingDrama::Text(set->name), o.name);
        // A registered set with no sections would match no call, so each set must carry at least
        // one section.
        EXPECT_FALSE(set->sections.empty()) << o.name;
    }
    // Owner 13 has no call-end set. The lookup must return null rather than some other owner's
    // set.
    EXPECT_EQ(FindRuleSet(RuleKind::CallEnd, 13), nullptr);
}

// With the debug trace on, a set's blocks and its closing title are shown,
// and the trace is reset after each.
TEST(MainCastRules, TraceShowsTheRowsAndTheClosingTitle)
{
    // A fresh game, so no flag from another test can change which blocks run.
    CourtGame w;
    // Setting this variable to 1 turns the debug trace on, which makes the run show block titles.
    w.drama.variables[VarDebugTrace] = 1;
    // Owner 40 is one of the registered owners above.
    w.script->Subject = 40;
    // Only a summon call is tried, so the blocks expected below are the ones that run for that
    // call kind.
    w.script->CallKind = CallSummon;
    // Runs the call-end rules for the script's subject and call kind, with the game's services.
    RunCallEndRules(*w.script, w.services);
    // Six titles are expected in exactly this order. The set's blocks come first and its closing
    // title comes last.
    EXPECT_EQ(w.TraceTitles(),
        (std::vector<std::string> { "ミシェル本編６", "ミシェル本編５", "ミシェル呼び出し２", "ミシェル呼び出し１",
            "ミシェル個別イベント終了", "キャラ呼び出し終了時処理" }));
    // Of all the blocks traced, exactly one scene is played.
    EXPECT_EQ(w.Played(), std::vector<std::string> { "Scr72xxSummon1" });
    // After the run every trace entry must be back at -1, which shows the trace is reset after
    // each block.
    for (int entry : w.script->EventTrace)
        EXPECT_EQ(entry, -1);
}

} // namespace
} // namespace GTavTest
