// Call-end rules of knight 30 (RunEventRules30): the beauty who dies young
// and the search for a life (each step of it counted in V83), the opposed
// brothers of area 7, the doomed knight and the versatile knight with the
// goods it gives the princess; the training with knight 36, lobbying side
// events, the gifts that lead the life search on, and the first hire, which
// a gift to the princess also leads to.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// clang-format off

constexpr Effect kLifeSearchStep[] = { AddVar(VarLifeSearch30, 1) };

// Person start.
constexpr Cond kP1If[] = {
    AreaIs(1), MasterIs(30, 1), Within(UnitValue(30, kUnitCommand), 0, 1), Is(Affinity(13, 1), Test::Ge, 3600),
};
constexpr SceneRef kP1Plays[] = { Root(u"Scr04xxBishopWith30") };

constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士30：司教との対面", .progressVar = VarEventBishopWith30, .conditions = kP1If, .scenes = kP1Plays },
};

// Person start of a knight of the princess.
constexpr Cond kP2If[] = { TurnFrom(23), VarIs(VarEventDoomedKnight1, 1) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr62xxDoomedKnight3") };

constexpr Cond kP3If[] = { TurnWithin(13, 22) };
constexpr SceneRef kP3Plays[] = { Root(u"Scr62xxDoomedKnight1") };

constexpr RuleBlock kPersonStartInService[] = {
    { .title = u"騎士30：運命の騎士３", .progressVar = VarDoomedKnight2, .conditions = kP2If, .scenes = kP2Plays },
    { .title = u"騎士30：運命の騎士１", .progressVar = VarEventDoomedKnight1, .conditions = kP3If, .scenes = kP3Plays },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(36), VarIs(VarEyewitness5, 1) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr68xxTrainingWith30") };

constexpr RuleBlock kTraining[] = {
    { .title = u"騎士30：騎士36との訓練", .progressVar = VarEventTrainingWith30, .conditions = kT1If, .scenes = kT1Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(8) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin30") };

constexpr Cond kL2If[] = { AreaIs(11) };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventHorseOrigin11V2") };

constexpr Cond kL3If[] = { AreaIs(3) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventCityLaw3") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士30：名馬の故郷（８）", .progressVar = VarEventHorseOrigin30, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士30：名馬の故郷（１１）", .progressVar = VarEventHorseOrigin11V2, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士30：都の法３", .progressVar = VarEventCityLaw3, .conditions = kL3If, .scenes = kL3Plays },
};

// Lobbying in area 7 while his route is not closed: the opposed brothers.
constexpr Cond kL4If[] = { VarIs(VarEventOpposedBrothers2V2, 1) };
constexpr SceneRef kL4Plays[] = { Root(u"Scr62xxOpposedBrothers3V2") };

constexpr Cond kL5If[] = { VarIs(VarEventOpposedBrothers1V2, 1) };
constexpr SceneRef kL5Plays[] = { Root(u"Scr62xxOpposedBrothers2V2") };

constexpr SceneRef kL6Plays[] = { Root(u"Scr62xxOpposedBrothers1V2") };

constexpr RuleBlock kLobbyingInArea7[] = {
    { .title = u"騎士30：相反する兄弟３", .progressVar = VarEventOpposedBrothers3V2, .conditions = kL4If, .scenes = kL4Plays,
      .after = kLifeSearchStep },
    { .title = u"騎士30：相反する兄弟２", .progressVar = VarEventOpposedBrothers2V2, .conditions = kL5If, .scenes = kL5Plays,
      .after = kLifeSearchStep },
    { .title = u"騎士30：相反する兄弟１", .progressVar = VarEventOpposedBrothers1V2, .scenes = kL6Plays, .after = kLifeSearchStep },
};

// Exploration.
constexpr Cond kX1If[] = { AreaIs(5), VarIs(VarEventBeautyDiesYoung1, 1), Alive(5) };
constexpr SceneRef kX1Plays[] = { Root(u"Scr62xxLifeSearchV4") };

constexpr Cond kX2If[] = { AreaIs(9), VarIs(VarEventBeautyDiesYoung1, 1), Alive(9) };
constexpr SceneRef kX2Plays[] = { Root(u"Scr62xxLifeSearch") };

constexpr RuleBlock kExploration[] = {
    { .title = u"騎士30：命の探索（領地５）", .progressVar = VarEventLifeSearchV4, .conditions = kX1If, .scenes = kX1Plays,
      .after = kLifeSearchStep },
    { .title = u"騎士30：命の探索（領地９）", .progressVar = VarEventLifeSearch, .conditions = kX2If, .scenes = kX2Plays,
      .after = kLifeSearchStep },
};

// Summons.
// No scene: it readies the last part of the beauty's story once the life
// search has gone far enough, and ends the call without the summon scene.
constexpr Cond kS1If[] = { VarIs(VarEventBeautyDiesYoung2, 1), VarFrom(VarLifeSearch30, 4) };

constexpr Cond kS2If[] = { VarIs(VarEventBeautyDiesYoung1, 1) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr6240BeautyDiesYoung2") };

constexpr Cond kS3If[] = { ValueFrom(3600) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr6240BeautyDiesYoung1") };

constexpr Cond kS4If[] = { VarIs(VarEventVersatileKnight2, 1), NotHeld(1207), Held(1206), Held(1212) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr6240VersatileKnight3") };
constexpr Effect kS4Sets[] = { AddVar(VarLifeSearch30, 1), MarkEvent(1207) };

constexpr Cond kS5If[] = { VarIs(VarEventVersatileKnight1, 1), Held(1212) };
constexpr SceneRef kS5Plays[] = { Root(u"Scr6240VersatileKnight2") };
constexpr Effect kS5Sets[] = { MarkEvent(1213) };

constexpr Cond kS6If[] = { TurnFrom(13), ValueFrom(1600) };
constexpr SceneRef kS6Plays[] = { Root(u"Scr6240VersatileKnight1") };

constexpr RuleBlock kSummon[] = {
    { .title = u"騎士30：美人薄命３の準備", .progressVar = VarBeautyKnight3Ready, .conditions = kS1If, .caption = false },
    { .title = u"騎士30：美人薄命２", .progressVar = VarEventBeautyDiesYoung2, .conditions = kS2If, .scenes = kS2Plays,
      .after = kLifeSearchStep },
    { .title = u"騎士30：美人薄命１", .progressVar = VarEventBeautyDiesYoung1, .conditions = kS3If, .scenes = kS3Plays },
    { .title = u"騎士30：万能の騎士３", .progressVar = VarEventVersatileKnight3, .conditions = kS4If, .scenes = kS4Plays, .after = kS4Sets },
    { .title = u"騎士30：万能の騎士２", .progressVar = VarEventVersatileKnight2, .conditions = kS5If, .scenes = kS5Plays, .after = kS5Sets },
    { .title = u"騎士30：万能の騎士１", .progressVar = VarEventVersatileKnight1, .conditions = kS6If, .scenes = kS6Plays },
};

// Gifts to the knight that lead the life search on.
constexpr Cond kG1If[] = { PhaseIs(3), GiftIs(1263), MasterIs(30, 1) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr62xxLifeSearchV3") };

constexpr Cond kG2If[] = { PhaseIs(3), GiftIs(1230), MasterIs(30, 1) };
constexpr SceneRef kG2Plays[] = { Root(u"Scr62xxLifeSearchV2") };

constexpr RuleBlock kGift[] = {
    { .title = u"騎士30：命の探索（贈り物１）", .progressVar = VarEventLifeSearchV3, .conditions = kG1If, .scenes = kG1Plays,
      .after = kLifeSearchStep },
    { .title = u"騎士30：命の探索（贈り物２）", .progressVar = VarEventLifeSearchV2, .conditions = kG2If, .scenes = kG2Plays,
      .after = kLifeSearchStep },
};

// Contract accepted (and a gift to the princess); the caption names the
// area of the call.
constexpr SceneRef kH1Plays[] = { Root(u"Scr62xxFirstHire") };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士30：初めての雇用", .progressVar = VarEvent62xxFirstHire, .scenes = kH1Plays },
};

constexpr Cond kBrothersArea[] = { ServesPrincess(), AreaIs(7), VarIsNot(VarRoute30, kRouteClosed) };

constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .blocks = kPersonStart },
    { .callKind = CallPersonStart, .when = kWhenServesPrincess, .blocks = kPersonStartInService },
    { .callKind = CallTraining, .blocks = kTraining },
    { .callKind = CallLobbying, .when = kWhenServesPrincess, .blocks = kLobbying },
    { .callKind = CallLobbying, .when = kBrothersArea, .blocks = kLobbyingInArea7 },
    { .callKind = CallExploration, .blocks = kExploration },
    { .callKind = CallSummon, .blocks = kSummon },
    { .callKind = CallGift, .blocks = kGift },
    // A gift whose phase is not 3 goes on to the contract row.
    { .callKind = CallGift, .when = kWhenAccepted, .blocks = kContract },
    { .callKind = CallContract, .when = kWhenAccepted, .blocks = kContract },
};

// clang-format on

constexpr RuleSet kRules30 = {
    .name = u"RunEventRules30",
    .kind = RuleKind::CallEnd,
    .owner = 30,
    .sections = kSections,
    .closingTitle = u"騎士30イベント処理終了",
};

} // namespace

const RuleSet& Knight30Rules()
{
    return kRules30;
}

} // namespace GTav::Knights21To33
