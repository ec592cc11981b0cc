// The turn-start rules: after the knights' automatic stories, the bishop's
// monthly visits, the turn-bound story events, the plague, the demon
// warrior, the blessings and tomes of the princess's values, the item events
// of area 1's values and the chain of eyewitness reports. An event fired
// before the blessings ends the run there, with EventResult left at 1.
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/registry/FrameScenes.h"
#include "script/rules/RuleKit.h"
#include "script/rules/tables/MomentRules.h"

namespace GTav::RuleTables
{

namespace
{

// The title CloseRuleFunction receives at the end of a run that reaches the closing step.
constexpr const char16_t* kClosingTitle = u"ターン頭イベント後処理";
// UnlockNativityGoods sets this shop entry's item flag to 1 after the nativity plays.
constexpr int kNativityGoods = 1269; // the shop entry the nativity unlocks

// 1 while war may still be declared: the normal game, or the child or
// knight 28 on the princess's side.
int WarMayBeDeclared(CGTavScr& s, const std::int32_t*)
{
    // Worked case: when GAMEMODE is 24 and both variables are 0, the result is 0, and the turn-26
    // declaration of war fails its test.
    return ReadVar(s.Drama, GAMEMODE) != 24 || ReadVar(s.Drama, VarLikeAChild) == 1 || ReadVar(s.Drama, VarRoute28) == 1
        ? 1
        : 0;
}

// The demon warrior comes in his second form when neither the princess's
// prowess nor area 1's first stat reaches 2500.
SceneRef ChooseDemonWarrior(CGTavScr& s)
{
    // The princess's status slot 3 and area 1's stat 0 must both be below 2500 for V2. With 2400
    // and 3000 the first form plays.
    int prowess = GetUnitField(s, 1, kUnitStatus0 + 3);
    int stat0 = GetAreaField(s, kAreaStat0, 1);
    return Root(prowess < 2500 && stat0 < 2500 ? FrameScene<u"Scr6820DemonWarriorDescendsV2">
                                               : FrameScene<u"Scr6820DemonWarriorDescends">);
}

// The nativity: its opening, the variant of the story the princess is in,
// its close.
struct NativityVariant
{
    // The first variant in table order whose condition holds is the one that applies.
    Cond when;
    const char16_t* scene; // null: no scene of its own
    // Applied after the variant's scene; an empty span changes nothing.
    std::span<const Effect> effects;
};

// clang-format off
constexpr Effect kLikeAChildNativity[] = { SetVar(VarRoute22, kRouteOpen), SetVar(VarRoute28, kRouteClosed) };
constexpr Effect kDarkDanceNativity[] = {
    SetVar(VarRoute3, kRouteOpen), SetVar(VarDarkDance, 1), SetVar(VarProgress3, 1) };
constexpr Effect kKnight28Nativity[] = { SetVar(VarRoute28, kRouteOpen) };

// Checked top to bottom: the like-a-child path first, then the far-seer, then knight 28 at
// progress 6. The last entry's 1 == 1 holds whenever it is reached, so it catches every other case
// with V3 and no effects.
constexpr NativityVariant kNativityVariants[] = {
    { VarIs(VarLikeAChild, 1), FrameScene<u"Scr0080NativityV3">, kLikeAChildNativity },
    { VarIs(VarFarSeer, 1), FrameScene<u"Scr0580DarkDance">, kDarkDanceNativity },
    { VarIs(VarProgress28, 6), nullptr, kKnight28Nativity },
    { Is(Const(1), Test::Eq, 1), FrameScene<u"Scr0080NativityV3">, {} },
};
// clang-format on

constexpr const char16_t* kScr0080Nativity = FrameScene<u"Scr0080Nativity">;
constexpr const char16_t* kScr0080NativityV2 = FrameScene<u"Scr0080NativityV2">;

// Used as the nativity block's fire function. It plays the caption, the opening, at most one
// variant, and then the close.
void PlayNativity(CGTavScr& s, const CallServices& services)
{
    ShowAreaCaption(s);
    PlayScene(s, Root(kScr0080Nativity), services);
    for (const NativityVariant& variant : kNativityVariants)
    {
        if (!Holds(s, variant.when))
            continue;
        if (variant.scene)
            PlayScene(s, Root(variant.scene), services);
        ApplyEffects(s, variant.effects);
        // Stops after the first match, so a princess on several paths gets only the earliest
        // listed variant.
        break;
    }
    PlayScene(s, Root(kScr0080NativityV2), services);
}

void UnlockNativityGoods(CGTavScr& s)
{
    s.Fun->SetItemFlag(kNativityGoods, 1);
}

// clang-format off

// 2a: the bishop's visits after the first one.
constexpr Cond kMystery3If[] = { VarIs(VarBishopAndPrincess4, 1) };
// Every visit in this section records the player's choice into its own variable.
constexpr SceneRef kMystery3Plays[] = { Root(u"Scr0403AssociationMystery") };
constexpr Effect kMystery3Then[] = { SetVarTo(VarAssociationMystery3Choice, TraceEntry(kChoice)) };
constexpr Cond kBishop3If[] = { VarIs(VarBishopAndPrincess3, 1) };
constexpr SceneRef kBishop3Plays[] = { Root(u"Scr0400BishopAndPrincess3") };
// Only choice 2 writes VarBishopAndPrincess4, which is the condition of the mystery block listed
// above it.
constexpr Effect kBishop3Then[] = { SetVar(VarBishopAndPrincess4, 1).When(ChoiceIs(2)) };
// Leaves .guard at its default, unlike the two blocks before it.
constexpr Cond kBishop1If[] = { Is(AreaStat(1, 5), Test::Lt, 900) };
constexpr SceneRef kBishop1Plays[] = { Root(u"Scr0400BishopAndPrincess1") };

// Runs only in a visit month once VarBishopAndPrincess1 is 1. The first-visit section is run after
// this one, so a first visit cannot be followed by these blocks in the same run.
constexpr RuleBlock kBishopAgain[] = {
    { .title = u"司教来訪：協会の謎３", .guard = false, .progressVar = VarAssociationMystery3,
      .conditions = kMystery3If, .scenes = kMystery3Plays, .after = kMystery3Then },
    { .title = u"司教来訪：司教と姫４", .guard = false, .progressVar = VarBishopAndPrincess4, .setsProgress = false,
      .conditions = kBishop3If, .scenes = kBishop3Plays, .after = kBishop3Then },
    { .title = u"司教来訪：司教と姫２", .progressVar = VarBishopAndPrincess2, .conditions = kBishop1If,
      .scenes = kBishop1Plays },
};

// 2b: the first visit.
constexpr SceneRef kFirstVisitPlays[] = { Root(u"Scr0400BishopFirstVisit") };
// Has no conditions; only its progress variable and the visit-month precondition limit it.
constexpr RuleBlock kBishopFirst[] = {
    { .title = u"司教来訪：初来訪", .guard = false, .progressVar = VarBishopAndPrincess1,
      .scenes = kFirstVisitPlays },
};

// 2c: a visit in which nothing else happened.
constexpr SceneRef kGenericVisitPlays[] = { Root(u"Scr04xxBishopVisitGeneric") };
// Needs VarGlassSoul3 at 1 and unit 26 standing in area 1; the after effect sets VarProgress26 to
// 4.
constexpr Cond kTiesIf[] = { VarIs(VarGlassSoul3, 1), StandsIn(26, 1) };
constexpr SceneRef kTiesPlays[] = { Root(u"Scr4500AssociationTies") };
constexpr Effect kTiesThen[] = { SetVar(VarProgress26, 4) };
// The range is inclusive: affinity values from 1600 to 3599.
constexpr Cond kBishop3V2If[] = { Within(Affinity(13, 1), 1600, 3599) };
constexpr SceneRef kBishop3V2Plays[] = { Root(u"Scr0400BishopAndPrincess3V2") };

// Runs only when nothing has fired yet in this run. The generic visit has no conditions and no
// progress variable, so it plays in any such visit month.
constexpr RuleBlock kBishopOther[] = {
    { .title = u"司教来訪：通常", .guard = false, .scenes = kGenericVisitPlays, .body = &QuietBody },
    { .title = u"司教来訪：協会との縁", .guard = false, .progressVar = VarKnight26AndBishop, .conditions = kTiesIf,
      .scenes = kTiesPlays, .after = kTiesThen },
    { .title = u"司教来訪：司教と姫３", .progressVar = VarBishopAndPrincess3, .conditions = kBishop3V2If,
      .scenes = kBishop3V2Plays },
};

// 3: the uncle and his nephews, while knight 21 serves nobody.
constexpr Cond kUncleIf[] = {
    Is(UnitValue(21, kUnitMaster), Test::Eq, 0), Alive(2), Alive(12), Alive(21), VarIs(VarHired21, 0) };
// Knight 21 serving nobody means a master value of 0.
constexpr Effect kUncleArea[] = { SetArea(2) };
constexpr SceneRef kUnclePlays[] = { Root(u"Scr0300UncleAndNephews1") };
constexpr RuleBlock kUncle[] = {
    { .title = u"叔父と甥たち１", .guard = false, .progressVar = VarUncleAndNephews1, .conditions = kUncleIf,
      .before = kUncleArea, .scenes = kUnclePlays },
};

// 4: events bound to a turn.
constexpr Cond kArrivalIf[] = { Is(UnitStatus(1, 2), Test::Ge, 900) };
// The same progress variable and scene as the turn-9/12 arrival, but at turn 32 it needs the
// princess's status slot 2 at 3600 instead of 900.
constexpr Cond kArrivalLateIf[] = { Is(UnitStatus(1, 2), Test::Ge, 3600) };
constexpr SceneRef kArrivalPlays[] = { Root(u"Scr72xxArrival") };
constexpr RuleBlock kArrival[] = {
    { .title = u"騎士40の到着", .guard = false, .progressVar = VarArrival40, .conditions = kArrivalIf,
      .scenes = kArrivalPlays },
};
constexpr RuleBlock kArrivalLate[] = {
    { .title = u"騎士40の到着（再）", .guard = false, .progressVar = VarArrival40, .conditions = kArrivalLateIf,
      .scenes = kArrivalPlays },
};

constexpr SceneRef kNativityPrepPlays[] = { Root(u"Scr0080UncleAndNephews1") };
constexpr Effect kNativityPrepThen[] = { SetVar(VarNativityPrep, 1) };
// No conditions; its section precondition is turn 21.
constexpr RuleBlock kNativityPrep[] = {
    { .title = u"聖誕祭の準備", .guard = false, .scenes = kNativityPrepPlays, .after = kNativityPrepThen },
};

// Effects run after PlayNativity: the nativity mark, then the shop entry.
constexpr Effect kNativityThen[] = { SetVar(VarNativity, 1), RunEffect(&UnlockNativityGoods) };
constexpr RuleBlock kNativity[] = {
    { .title = u"聖誕祭", .guard = false, .fire = &PlayNativity, .after = kNativityThen },
};

// VarDarkDance is written to 1 by the far-seer nativity variant at turn 24.
constexpr Cond kJoinsIf[] = { VarIs(VarWarDeclared, 0), VarIs(VarDarkDance, 1) };
constexpr SceneRef kJoinsPlays[] = { Root(u"Scr0520BlackNobleJoins") };
constexpr Effect kJoinsThen[] = { SetVar(VarBlackNobleJoins, 1) };
// Listed after the joining: once that block writes VarBlackNobleJoins 1, this test of the variable
// at 0 fails.
constexpr Cond kWarIf[] = { VarIs(VarBlackNobleJoins, 0), Is(Computed(&WarMayBeDeclared), Test::Eq, 1) };
constexpr SceneRef kWarPlays[] = { Root(u"Scr0510DeclarationOfWar") };
constexpr Effect kWarThen[] = { CloseRoute(VarRoute3) };
constexpr Cond kRevivalIf[] = { VarIs(VarBlackNobleJoins, 1), VarIs(VarUnderTheSun, 1), Serves(38) };
constexpr SceneRef kRevivalPlays[] = { Root(u"Scr7020BlackNobleRevival") };
// Choice 0 marks the revival and opens route 38; other choices write nothing.
constexpr Effect kRevivalThen[] = {
    SetVar(VarBlackNobleRevival, 1).When(ChoiceIs(0)), SetVar(VarRoute38, kRouteOpen).When(ChoiceIs(0)) };
constexpr RuleBlock kTurn26[] = {
    { .title = u"黒貴族の参陣", .guard = false, .conditions = kJoinsIf, .scenes = kJoinsPlays, .after = kJoinsThen },
    { .title = u"宣戦布告", .guard = false, .progressVar = VarWarDeclared, .conditions = kWarIf, .scenes = kWarPlays,
      .after = kWarThen },
    { .title = u"黒貴族の復活", .guard = false, .conditions = kRevivalIf, .scenes = kRevivalPlays,
      .after = kRevivalThen },
};

// 5 to 7: the plague, the demon warrior, graceful cruelty.
constexpr Cond kPlagueIf[] = {
    VarIs(VarAssociationMystery4, 1), Alive(2), Is(UnitValue(2, kUnitClass), Test::Eq, 0),
    Is(ComputedOn(&CountBelow, VarAssociationMystery4Count, 4), Test::Ge, 4), Is(Affinity(13, 1), Test::Ge, 4900) };
// Unit 2 must be alive with class 0, the computed count must be at least 4, and unit 13's affinity
// with unit 1 must be 4900 or more.
constexpr SceneRef kPlaguePlays[] = { Root(u"Scr0400PlagueOutbreak") };
constexpr RuleBlock kPlague[] = {
    { .title = u"疫病の流行", .guard = false, .progressVar = VarPlagueOutbreak, .conditions = kPlagueIf,
      .scenes = kPlaguePlays },
};
// Equals 1 once the black noble has joined or war has been declared.
constexpr Cond kDemonIf[] = { Is(ComputedOn(&EitherVarIsOne, VarBlackNobleJoins, VarWarDeclared), Test::Eq, 1) };
constexpr RuleBlock kDemon[] = {
    { .title = u"魔人降臨", .guard = false, .progressVar = VarDemonWarrior, .conditions = kDemonIf,
      .choose = &ChooseDemonWarrior },
};
// Its section runs only from turn 37 on.
constexpr Cond kGracefulIf[] = { VarIs(VarEvent422, 1), Alive(3) };
constexpr SceneRef kGracefulPlays[] = { Root(u"Scr4120GracefulCruelty") };
constexpr RuleBlock kGraceful[] = {
    { .title = u"優雅なる残酷", .guard = false, .progressVar = VarGracefulCruelty, .conditions = kGracefulIf,
      .scenes = kGracefulPlays },
};

// 9: blessings and tomes of the princess's values.
constexpr Cond kBlessingBIf[] = { Is(UnitStatus(1, 2), Test::Ge, 8100) };
// Status slot 2 gates both blessings: B at 8100 or more, A below 400.
constexpr Cond kBlessingAIf[] = { Is(UnitStatus(1, 2), Test::Lt, 400) };
constexpr Cond kTomeAIf[] = { Is(UnitStatus(1, 3), Test::Ge, 8100) };
constexpr Cond kTomeCIf[] = { Is(UnitStatus(1, 0), Test::Ge, 6400) };
// Tome B and the hand mirror both require VarSuspiciousMedicine2 at 0, the variable the turn-end
// medicine block works from.
constexpr Cond kTomeBIf[] = { VarIs(VarSuspiciousMedicine2, 0), Is(UnitStatus(1, 4), Test::Ge, 4900) };
constexpr SceneRef kBlessingBPlays[] = { Root(u"Scr00xxBlessingB") };
constexpr SceneRef kBlessingAPlays[] = { Root(u"Scr00xxBlessingA") };
constexpr SceneRef kTomeAPlays[] = { Root(u"Scr00xxTomeA") };
constexpr SceneRef kTomeCPlays[] = { Root(u"Scr00xxTomeC") };
constexpr SceneRef kTomeBPlays[] = { Root(u"Scr00xxTomeB") };
// RunTurnStart runs these blocks one at a time rather than as a section. All five leave .guard at
// its default.
constexpr RuleBlock kBlessings[] = {
    { .title = u"祝福Ｂ", .progressVar = VarBlessingB, .conditions = kBlessingBIf, .scenes = kBlessingBPlays },
    { .title = u"祝福Ａ", .progressVar = VarBlessingA, .conditions = kBlessingAIf, .scenes = kBlessingAPlays },
    { .title = u"秘伝書Ａ", .progressVar = VarTomeA, .conditions = kTomeAIf, .scenes = kTomeAPlays },
    { .title = u"秘伝書Ｃ", .progressVar = VarTomeC, .conditions = kTomeCIf, .scenes = kTomeCPlays },
    { .title = u"秘伝書Ｂ", .progressVar = VarTomeB, .conditions = kTomeBIf, .scenes = kTomeBPlays },
};

// 10: the item events of area 1's values.
constexpr Cond kCouturierIf[] = { Is(AreaStat(1, 3), Test::Lt, 400) };
constexpr SceneRef kCouturierPlays[] = { Root(u"Scr00xxCouturier") };
// Once this is 1, the couturier section's precondition fails.
constexpr Effect kAssessmentDown[] = { SetVar(VarAssessmentDownItem, 1) };
// Area 1's stat 3 below 400 plays the couturier. The red of the earth tests the same stat at 8100
// or more.
constexpr RuleBlock kCouturier[] = {
    { .title = u"仕立屋", .guard = false, .progressVar = VarCouturier, .conditions = kCouturierIf,
      .scenes = kCouturierPlays, .after = kAssessmentDown },
};

constexpr Cond kWordsIf[] = { Is(AreaStat(1, 1), Test::Ge, 8100) };
constexpr Cond kRedIf[] = { Is(AreaStat(1, 3), Test::Ge, 8100) };
constexpr Cond kFruitIf[] = { Is(AreaStat(1, 4), Test::Ge, 8100) };
constexpr Cond kGoldenIf[] = { Is(AreaStat(1, 5), Test::Lt, 400) };
constexpr Cond kDewIf[] = { Is(AreaStat(1, 2), Test::Ge, 8100) };
constexpr Cond kMirrorIf[] = { VarIs(VarSuspiciousMedicine2, 0), Is(AreaStat(1, 6), Test::Ge, 8100) };
constexpr SceneRef kWordsPlays[] = { Root(u"Scr00xxWordsOfVow") };
constexpr SceneRef kRedPlays[] = { Root(u"Scr00xxRedOfTheEarth") };
constexpr SceneRef kFruitPlays[] = { Root(u"Scr00xxFruitOfBeauty") };
constexpr SceneRef kGoldenPlays[] = { Root(u"Scr00xxGoldenFuture") };
constexpr SceneRef kDewPlays[] = { Root(u"Scr00xxMeadowDew") };
constexpr SceneRef kMirrorPlays[] = { Root(u"Scr00xxDeepHandMirror") };
// Shared by every item below. The first one to write it closes the whole section through its
// precondition.
constexpr Effect kAssessmentUp[] = { SetVar(VarAssessmentUpItem, 1) };
constexpr RuleBlock kAssessmentUpItems[] = {
    { .title = u"誓いの言葉", .progressVar = VarWordsOfVow, .conditions = kWordsIf, .scenes = kWordsPlays,
      .after = kAssessmentUp },
    { .title = u"大地の紅", .progressVar = VarRedOfTheEarth, .conditions = kRedIf, .scenes = kRedPlays,
      .after = kAssessmentUp },
    { .title = u"美の果実", .progressVar = VarFruitOfBeauty, .conditions = kFruitIf, .scenes = kFruitPlays,
      .after = kAssessmentUp },
    { .title = u"黄金の未来", .progressVar = VarGoldenFuture, .conditions = kGoldenIf, .scenes = kGoldenPlays,
      .after = kAssessmentUp },
    { .title = u"草原の露", .progressVar = VarMeadowDew, .conditions = kDewIf, .scenes = kDewPlays,
      .after = kAssessmentUp },
    { .title = u"深き手鏡", .progressVar = VarDeepHandMirror, .conditions = kMirrorIf, .scenes = kMirrorPlays,
      .after = kAssessmentUp },
};

// 11: the eyewitness reports, each only after the one before.
constexpr Cond kWitness1If[] = { TurnWithin(1, 5), Alive(4) };
// Each later report needs the previous report's progress variable at 1, so a missed window breaks
// the chain for every report after it.
constexpr Cond kWitness2If[] = { TurnWithin(6, 10), Alive(12), VarIs(VarEyewitness1, 1) };
constexpr Cond kWitness3If[] = { TurnWithin(11, 15), Alive(7), VarIs(VarEyewitness2, 1) };
constexpr Cond kWitness4If[] = { TurnWithin(16, 20), VarIs(VarEyewitness3, 1) };
constexpr Cond kWitness5If[] = { TurnWithin(21, 25), Alive(30), Serves(30), VarIs(VarEyewitness4, 1) };
constexpr Effect kWitness1Area[] = { SetArea(4) };
constexpr Effect kWitness2Area[] = { SetArea(12) };
constexpr Effect kWitness3Area[] = { SetArea(7) };
constexpr Effect kWitness4Area[] = { SetArea(1) };
// The fifth report stages wherever unit 30 currently is.
constexpr Effect kWitness5Area[] = { SetAreaTo(UnitValue(30, kUnitLocation)) };
constexpr SceneRef kWitness1Plays[] = { Root(u"Scr68xxEyewitness1") };
constexpr SceneRef kWitness2Plays[] = { Root(u"Scr68xxEyewitness2") };
constexpr SceneRef kWitness3Plays[] = { Root(u"Scr68xxEyewitness3") };
constexpr SceneRef kWitness4Plays[] = { Root(u"Scr68xxEyewitness4") };
constexpr SceneRef kWitness5Plays[] = { Root(u"Scr68xxEyewitness5") };
constexpr RuleBlock kEyewitness[] = {
    { .title = u"目撃証言１", .guard = false, .progressVar = VarEyewitness1, .conditions = kWitness1If,
      .before = kWitness1Area, .scenes = kWitness1Plays, .body = &QuietBody },
    { .title = u"目撃証言２", .guard = false, .progressVar = VarEyewitness2, .conditions = kWitness2If,
      .before = kWitness2Area, .scenes = kWitness2Plays, .body = &QuietBody },
    { .title = u"目撃証言３", .guard = false, .progressVar = VarEyewitness3, .conditions = kWitness3If,
      .before = kWitness3Area, .scenes = kWitness3Plays, .body = &QuietBody },
    { .title = u"目撃証言４", .guard = false, .progressVar = VarEyewitness4, .conditions = kWitness4If,
      .before = kWitness4Area, .scenes = kWitness4Plays, .body = &QuietBody },
    { .title = u"目撃証言５", .guard = false, .progressVar = VarEyewitness5, .conditions = kWitness5If,
      .before = kWitness5Area, .scenes = kWitness5Plays, .body = &QuietBody },
};

// Section preconditions.
constexpr Cond kVisitMonthAgain[] = { VarIs(VarBishopVisit, 1), VarIs(VarBishopAndPrincess1, 1) };
constexpr Cond kVisitMonth[] = { VarIs(VarBishopVisit, 1) };
// Unlike the other visit conditions, this one also needs nothing fired so far in the run.
constexpr Cond kVisitMonthQuiet[] = { VarIs(VarBishopVisit, 1), NothingFired() };
constexpr Cond kBeforeTurn25[] = { TurnBelow(25) };
// The computed test equals 1 on turn 9 or turn 12.
constexpr Cond kTurn9Or12[] = { Is(Computed(&TurnOneOf, 9, 12), Test::Eq, 1) };
constexpr Cond kTurn32[] = { TurnIs(32) };
constexpr Cond kTurn21[] = { TurnIs(21) };
constexpr Cond kTurn24[] = { TurnIs(24) };
constexpr Cond kTurn26If[] = { TurnIs(26) };
constexpr Cond kFromTurn37[] = { TurnFrom(37) };
constexpr Cond kNoDownItem[] = { VarIs(VarAssessmentDownItem, 0) };
constexpr Cond kNoUpItem[] = { VarIs(VarAssessmentUpItem, 0) };
// Gates the eyewitness section, so any event fired earlier in the run skips the reports.
constexpr Cond kQuietSoFar[] = { NothingFired() };

// The values index kSections directly, so both lists must keep the same order.
enum Section
{
    kBishopAgainSection,
    kBishopFirstSection,
    kBishopOtherSection,
    kUncleSection,
    kArrivalSection,
    kArrivalLateSection,
    kNativityPrepSection,
    kNativitySection,
    kTurn26Section,
    kPlagueSection,
    kDemonSection,
    kGracefulSection,
    kBlessingSection,
    kCouturierSection,
    kAssessmentUpSection,
    kEyewitnessSection,
};

// The blessings entry is never passed to run. RunTurnStart walks its blocks itself.
constexpr RuleSection kSections[] = {
    { .when = kVisitMonthAgain, .blocks = kBishopAgain },
    { .when = kVisitMonth, .blocks = kBishopFirst },
    { .when = kVisitMonthQuiet, .blocks = kBishopOther },
    { .when = kBeforeTurn25, .blocks = kUncle },
    { .when = kTurn9Or12, .blocks = kArrival },
    { .when = kTurn32, .blocks = kArrivalLate },
    { .when = kTurn21, .blocks = kNativityPrep },
    { .when = kTurn24, .blocks = kNativity },
    { .when = kTurn26If, .blocks = kTurn26 },
    { .blocks = kPlague },
    { .blocks = kDemon },
    { .when = kFromTurn37, .blocks = kGraceful },
    { .blocks = kBlessings },
    { .when = kNoDownItem, .blocks = kCouturier },
    { .when = kNoUpItem, .blocks = kAssessmentUpItems },
    { .when = kQuietSoFar, .blocks = kEyewitness },
};

// clang-format on

bool Fired(const CGTavScr& s)
{
    // Reads the result that earlier blocks in this run left in s.EventResult.
    return s.EventResult == kEventFired;
}

// Runs the sections in a fixed order. Later sections read whether an earlier block fired through
// EventResult, NothingFired or Fired.
void RunTurnStart(CGTavScr& s, const CallServices& services)
{
    auto run = [&](Section section) { RunSection(s, kSections[section], services); };

    // Cleared first, so the fired checks see only what happens in this run.
    s.EventResult = kEventNone;
    RunAutoStory(s, services);
    // Cleared after the automatic story and again before the arrival, so a staging area chosen
    // earlier does not carry over.
    s.SubjectArea = kNoArea;

    run(kBishopAgainSection);
    run(kBishopFirstSection);
    run(kBishopOtherSection);
    run(kUncleSection);

    s.SubjectArea = kNoArea;
    run(kArrivalSection);
    run(kArrivalLateSection);
    // The festival preparation shows no trace of its own.
    RunSectionUntraced(s, kSections[kNativityPrepSection], services);
    run(kNativitySection);
    run(kTurn26Section);
    run(kPlagueSection);
    run(kDemonSection);
    run(kGracefulSection);

    // From here on an event ends the run at once, without the closing step.
    for (const RuleBlock& block : kBlessings)
    {
        // Checked before each blessing, so an event fired anywhere above returns before the first
        // one. Example: the turn-24 nativity fires, the run returns here, EventResult stays fired,
        // and the closing step is skipped.
        if (Fired(s))
            return;
        RunRuleBlock(s, block, services);
    }
    run(kCouturierSection);
    run(kAssessmentUpSection);
    run(kEyewitnessSection);

    // Reached only when no blessing fired; the result is reset before the closing step.
    s.EventResult = kEventNone;
    CloseRuleFunction(s, kClosingTitle);
    s.SubjectArea = kNoArea;
}

// Ties the section table to RunTurnStart for RunRuleSet.
constexpr RuleSet kTurnStartSet {
    .name = u"RunTurnStartRules",
    .kind = RuleKind::TurnStart,
    .sections = kSections,
    .clearsWork = false,
    .fn = &RunTurnStart,
};

} // namespace

const RuleSet& TurnStartRuleSet()
{
    return kTurnStartSet;
}

// Adds the scenes picked in code rather than listed in a scenes entry. A scene shared by two
// nativity variants is pushed once for each variant.
void AddTurnStartScenes(std::vector<SceneRef>& scenes)
{
    scenes.push_back(Root(kScr0080Nativity));
    scenes.push_back(Root(kScr0080NativityV2));
    for (const NativityVariant& variant : kNativityVariants)
        if (variant.scene)
            scenes.push_back(Root(variant.scene));
    scenes.push_back(Root(FrameScene<u"Scr6820DemonWarriorDescends">));
    scenes.push_back(Root(FrameScene<u"Scr6820DemonWarriorDescendsV2">));
}

} // namespace GTav::RuleTables

namespace GTav
{

void RunTurnStartRules(CGTavScr& s)
{
    RunTurnStartRules(s, GameCallServices());
}

// All work goes through RunRuleSet, which reaches RunTurnStart through the set's fn.
void RunTurnStartRules(CGTavScr& s, const CallServices& services)
{
    RunRuleSet(s, RuleTables::TurnStartRuleSet(), services);
}

} // namespace GTav
