// The call-end rules of knight 34 (マティアス): training pairs with knights
// 39, 27 and 31, lobbying side events by area, the demon-bird knight story
// at summons, the first hire. No person-start rows.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

// Training (Target = the partner).
constexpr Cond kT1If[] = { TargetIs(39), VarIs(VarEventImpostorAndCoward2, 1) };
// Each kTnIf pairs with the kTnPlays and the kTraining row of the same number.
constexpr Cond kT2If[] = { TargetIs(39), VarIs(VarEventImpostorAndCoward1, 1) };
// Partner 39 alone starts the impostor-and-coward chain. Part 2 then needs part 1 recorded, and
// part 3 needs part 2.
constexpr Cond kT3If[] = { TargetIs(39) };
constexpr Cond kT4If[] = { TargetIs(27) };
constexpr Cond kT5If[] = { TargetIs(31) };
// Part 3 is recorded under VarPair34And39Part3, not under an ImpostorAndCoward variable.
constexpr SceneRef kT1Plays[] = { Root(u"Scr66xxImpostorAndCoward3") };
constexpr SceneRef kT2Plays[] = { Root(u"Scr66xxImpostorAndCoward2") };
constexpr SceneRef kT3Plays[] = { Root(u"Scr66xxImpostorAndCoward1") };
// The partner is knight 27, and the progress goes to VarEventTrainingWith34.
constexpr SceneRef kT4Plays[] = { Root(u"Scr4641TrainingWith34") };
// This is the same scene and progress variable as knight 31's partner-34 row, so the event is
// shared between the two knights.
constexpr SceneRef kT5Plays[] = { Root(u"Scr66xxMagicianAndBewitched") };

constexpr RuleBlock kTraining[] = {
    { .title = u"偽者と臆病者３", .progressVar = VarPair34And39Part3, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"偽者と臆病者２", .progressVar = VarEventImpostorAndCoward2, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"偽者と臆病者１", .progressVar = VarEventImpostorAndCoward1, .conditions = kT3If, .scenes = kT3Plays },
    { .title = u"ティボーとの特訓", .progressVar = VarEventTrainingWith34, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"魔術師と魅入られた者", .progressVar = VarEventMagicianAndBewitched, .conditions = kT5If, .scenes = kT5Plays },
};

// Lobbying (only for the princess's knight), by the area of the call.
constexpr Cond kL1If[] = { AreaIs(2) };
constexpr Cond kL2If[] = { AreaIs(3), VarIs(VarEventChaoticCityV2, 1) };
constexpr Cond kL3If[] = { AreaIs(3) };
// Area 4 alone is not enough here: UnitIs(4, kUnitCommand, 3) must also hold.
constexpr Cond kL4If[] = { AreaIs(4), UnitIs(4, kUnitCommand, 3) };
constexpr Cond kL5If[] = { AreaIs(6) };
// Traditional culture in area 9 is a three-step chain, listed from step 3 down to step 1.
constexpr Cond kL6If[] = { AreaIs(9), VarIs(VarEventTraditionalCulture2, 1) };
constexpr Cond kL7If[] = { AreaIs(9), VarIs(VarEventTraditionalCulture1, 1) };
constexpr Cond kL8If[] = { AreaIs(9) };
// Survival art in area 11 follows the same three-step pattern.
constexpr Cond kL9If[] = { AreaIs(11), VarIs(VarEventSurvivalArt2, 1) };
constexpr Cond kL10If[] = { AreaIs(11), VarIs(VarEventSurvivalArt1, 1) };
constexpr Cond kL11If[] = { AreaIs(11) };
// This is the only lobbying row without AreaIs. Knight 26 must stand in the call's area, be alive
// and hold a command.
constexpr Cond kL12If[] = { StandsInCallArea(26), Alive(26), HasCommand(26) };
constexpr SceneRef kL1Plays[] = { Root(u"Scr66xxCalledACoward") };
constexpr SceneRef kL2Plays[] = { Root(u"Scr66xxJetBlackWarlord") };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventChaoticCityV2") };
constexpr SceneRef kL4Plays[] = { Root(u"SideEventKingdomFestival") };
constexpr SceneRef kL5Plays[] = { Root(u"SideEventHorseOrigin34") };
constexpr SceneRef kL6Plays[] = { Root(u"SideEventTraditionalCulture3") };
constexpr SceneRef kL7Plays[] = { Root(u"SideEventTraditionalCulture2") };
constexpr SceneRef kL8Plays[] = { Root(u"SideEventTraditionalCulture1") };
constexpr SceneRef kL9Plays[] = { Root(u"SideEventSurvivalArt3") };
constexpr SceneRef kL10Plays[] = { Root(u"SideEventSurvivalArt2") };
constexpr SceneRef kL11Plays[] = { Root(u"SideEventSurvivalArt1") };
constexpr SceneRef kL12Plays[] = { Root(u"SideEventTwistAndTurn") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"臆病者と呼ばれて", .progressVar = VarEventCalledACoward, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"漆黒の武将", .progressVar = VarEventJetBlackWarlord, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"混沌の都（二）", .progressVar = VarEventChaoticCityV2, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"王国の祭り", .progressVar = VarEventKingdomFestival, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"名馬の由来（マティアス）", .progressVar = VarEventHorseOrigin34, .conditions = kL5If, .scenes = kL5Plays },
    { .title = u"伝統の文化３", .progressVar = VarEventTraditionalCulture3, .conditions = kL6If, .scenes = kL6Plays },
    { .title = u"伝統の文化２", .progressVar = VarEventTraditionalCulture2, .conditions = kL7If, .scenes = kL7Plays },
    { .title = u"伝統の文化１", .progressVar = VarEventTraditionalCulture1, .conditions = kL8If, .scenes = kL8Plays },
    { .title = u"生き抜く術３", .progressVar = VarEventSurvivalArt3, .conditions = kL9If, .scenes = kL9Plays },
    { .title = u"生き抜く術２", .progressVar = VarEventSurvivalArt2, .conditions = kL10If, .scenes = kL10Plays },
    { .title = u"生き抜く術１", .progressVar = VarEventSurvivalArt1, .conditions = kL11If, .scenes = kL11Plays },
    { .title = u"紆余曲折", .progressVar = VarEventTwistAndTurn, .conditions = kL12If, .scenes = kL12Plays },
};

// Summons: the demon-bird knight by the affinity toward the princess.
constexpr Cond kS1If[] = { ValueFrom(8100), VarIs(VarEventDemonBirdKnight2, 1) };
// Each step of the demon-bird chain raises the ValueFrom threshold: 4900 for part 1, 6400 plus
// part 1 for part 2, and 8100 plus part 2 for part 3.
constexpr Cond kS2If[] = { ValueFrom(6400), VarIs(VarEventDemonBirdKnight1, 1) };
constexpr Cond kS3If[] = { ValueFrom(4900) };
constexpr SceneRef kS1Plays[] = { Root(u"Scr6610DemonBirdKnight3") };
constexpr SceneRef kS2Plays[] = { Root(u"Scr6610DemonBirdKnight2") };
constexpr SceneRef kS3Plays[] = { Root(u"Scr6610DemonBirdKnight1") };
// This writes kRouteLeadIn and VarEndingSelectable directly with SetVar, where knights 31 to 33
// use the LeadIn and EndingSelectable helpers.
constexpr Effect kS1Then[] = { SetVar(VarRoute34, kRouteLeadIn), SetVar(VarEndingSelectable, 1) };

constexpr RuleBlock kSummon[] = {
    { .title = u"魔鳥の騎士３", .progressVar = VarEventDemonBirdKnight3, .conditions = kS1If, .scenes = kS1Plays, .after = kS1Then },
    { .title = u"魔鳥の騎士２", .progressVar = VarEventDemonBirdKnight2, .conditions = kS2If, .scenes = kS2Plays },
    { .title = u"魔鳥の騎士１", .progressVar = VarEventDemonBirdKnight1, .conditions = kS3If, .scenes = kS3Plays },
};

// Contract accepted: the first hire, in the area of the call.
constexpr SceneRef kH1Plays[] = { Root(u"Scr6610FirstHire") };
// The hire row has no .before effects, so nothing is applied ahead of the scene.
constexpr RuleBlock kContract[] = {
    { .title = u"マティアス初雇用", .progressVar = VarEvent6610FirstHire, .scenes = kH1Plays },
};

// There is no personStart section for this knight.
constexpr CallEndSections kSections = SectionsByCallKind({
    .training = kTraining,
    .lobbying = kLobbying,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules34",
    .owner = 34,
    .sections = kSections.Sections(),
    .closingTitle = u"マティアス個別イベント終了",
};

} // namespace

const RuleSet& Knight34Rules()
{
    // kRules gives no .kind, so that member takes RuleSet's default.
    return kRules;
}

} // namespace GTav::CourtRules
