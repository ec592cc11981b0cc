// Call-end rules of knight 26 (RunEventRules26): the glass soul, the bonds
// with his homeland and the lost royal found at the capital, the training
// pairs (those with knight 25 shared through V558, V554 and V608), lobbying
// side events, and the first hire.
#include "script/rules/RuleKit.h"

namespace GTav::Knights21To33
{

namespace
{

// L6: late in the trial with his story running, or after the lost royal
// before the last part of it.
int WishesToSupport(CGTavScr& s, const std::int32_t*)
{
    // A turn from 41 to 43 inclusive counts only while knight 26's story is active (V == 1); for
    // example, turn 42 with the story active gives late = true, while turn 44 never does.
    bool late = s.Turn >= 41 && s.Turn <= 43 && ReadVar(s.Drama, VarStoryActive26) == 1;
    // This is true in the gap between the second and third lost-royal parts. Lost royal 3 is set
    // by the area-1 exploration rule below, which closes this window.
    bool royal = ReadVar(s.Drama, VarEventLostRoyal2) == 1 && ReadVar(s.Drama, VarEventLostRoyal3) == 0;
    // The || is evaluated before ?:, so either case yields 1. kL6If tests this result for equality
    // with 1.
    return late || royal ? 1 : 0;
}

// clang-format off

// Person start.
constexpr Cond kP1If[] = { VarIs(VarEventLostRoyal1, 1) };
// The second part needs the first. Its effect raises VarProgress26 to 11, one above the first
// part's 10.
constexpr SceneRef kP1Plays[] = { Root(u"Scr4552LostRoyal2") };
constexpr Effect kP1Sets[] = { SetVar(VarProgress26, 11) };

// Lost royal 1 opens once conspiracy part 5 is set.
constexpr Cond kP2If[] = { VarIs(VarConspiracy26Part5, 1) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr4500LostRoyal1") };
constexpr Effect kP2Sets[] = { SetVar(VarProgress26, 10) };

// Home bonds 2 needs part 1 done and a value of at least 3600. That is the same threshold as the
// lowest summon band in knight 25's rules.
constexpr Cond kP3If[] = { VarIs(VarEventHomeBonds1, 1), ValueFrom(3600) };
constexpr SceneRef kP3Plays[] = { Root(u"Scr4510HomeBonds2") };
constexpr Effect kP3Sets[] = { SetVar(VarProgress26, 6) };

constexpr Cond kP4If[] = { VarIs(VarKnight26AndBishop, 1) };
constexpr SceneRef kP4Plays[] = { Root(u"Scr4510HomeBonds1") };
constexpr Effect kP4Sets[] = { SetVar(VarProgress26, 5) };

// The blocks are listed with the latest part first, so a later part is tried before the part that
// unlocks it. Each part's VarProgress26 value (5, 6, 10, 11) records how far the story has come.
constexpr RuleBlock kPersonStart[] = {
    { .title = u"騎士26：失われた王族２", .progressVar = VarEventLostRoyal2, .conditions = kP1If, .scenes = kP1Plays,
      .after = kP1Sets },
    { .title = u"騎士26：失われた王族１", .progressVar = VarEventLostRoyal1, .conditions = kP2If, .scenes = kP2Plays,
      .after = kP2Sets },
    { .title = u"騎士26：故郷の絆２", .progressVar = VarEventHomeBonds2, .conditions = kP3If, .scenes = kP3Plays, .after = kP3Sets },
    { .title = u"騎士26：故郷の絆１", .progressVar = VarEventHomeBonds1, .conditions = kP4If, .scenes = kP4Plays, .after = kP4Sets },
};

// Training.
constexpr Cond kT1If[] = { TargetIs(28) };
constexpr SceneRef kT1Plays[] = { Root(u"Scr60xxTrainingWith26") };

// Knight 36 has a single training event here, unlike the three ordered parts in knight 25's table.
constexpr Cond kT2If[] = { TargetIs(36) };
constexpr SceneRef kT2Plays[] = { Root(u"Scr68xxTrainingWith26") };

// Shell when knight 25 is the weaker of the two, wall otherwise, as in
// knight 25's rules.
constexpr Cond kT3If[] = { TargetIs(25), VarIs(VarEventEyesWithoutDefeat, 1) };
constexpr SceneRef kT3Plays[] = { Root(u"Scr4441ShatteredShell"), Root(u"Scr4441ShatteredWall") };
constexpr Stage kT3Stages[] = { Show(0).Picking(ComputedOf(&FirstWhenBelow, 25, 26, kUnitProwess)) };
// This runs the same stage as knight 25's Shattered over VarPair25And26, the progress variable
// both knights' tables use for this event.
int Shattered(CGTavScr& s, const RuleBlock& b, const CallServices& sv)
{
    return RunStaged(s, b, sv, kT3Stages);
}

// Eyes without defeat needs taste of defeat to be nonzero. Both variables are also the progress
// variables of knight 25's matching training blocks.
constexpr Cond kT4If[] = { TargetIs(25), VarIsNot(VarEventTasteOfDefeat, 0) };
constexpr SceneRef kT4Plays[] = { Root(u"Scr4441EyesWithoutDefeat") };

// This block has no prerequisite, so it starts the chain with knight 25.
constexpr Cond kT5If[] = { TargetIs(25) };
constexpr SceneRef kT5Plays[] = { Root(u"Scr4441TasteOfDefeat") };

constexpr Cond kT6If[] = { TargetIs(23) };
constexpr SceneRef kT6Plays[] = { Root(u"Scr4241PairWith26") };

// The chain runs in reverse order: shattered (needs eyes), then eyes (needs taste), then taste.
// Only the furthest unlocked step is listed first.
constexpr RuleBlock kTraining[] = {
    { .title = u"騎士26：騎士28との訓練", .progressVar = VarEvent60xxTrainingWith26, .conditions = kT1If, .scenes = kT1Plays },
    { .title = u"騎士26：騎士36との訓練", .progressVar = VarEvent68xxTrainingWith26, .conditions = kT2If, .scenes = kT2Plays },
    { .title = u"騎士26：砕けた殻と壁", .progressVar = VarPair25And26, .conditions = kT3If, .scenes = kT3Plays,
      .body = &Shattered },
    { .title = u"騎士26：敗北を知らぬ目", .progressVar = VarEventEyesWithoutDefeat, .conditions = kT4If, .scenes = kT4Plays },
    { .title = u"騎士26：敗北の味", .progressVar = VarEventTasteOfDefeat, .conditions = kT5If, .scenes = kT5Plays },
    { .title = u"騎士26：騎士23との組", .progressVar = VarEventPairWith26, .conditions = kT6If, .scenes = kT6Plays },
};

// Lobbying (only for a knight of the princess).
constexpr Cond kL1If[] = { AreaIs(9) };
constexpr SceneRef kL1Plays[] = { Root(u"SideEventHorseOrigin9") };

// Peaceful countryside is a three-part chain in area 8, each part gated on the one before. The
// unconditioned part 1 sits last.
constexpr Cond kL2If[] = { AreaIs(8), VarIs(VarEventPeacefulCountryside2, 1) };
constexpr SceneRef kL2Plays[] = { Root(u"SideEventPeacefulCountryside3") };

constexpr Cond kL3If[] = { AreaIs(8), VarIs(VarEventPeacefulCountryside1, 1) };
constexpr SceneRef kL3Plays[] = { Root(u"SideEventPeacefulCountryside2") };

constexpr Cond kL4If[] = { AreaIs(8) };
constexpr SceneRef kL4Plays[] = { Root(u"SideEventPeacefulCountryside1") };

constexpr Cond kL5If[] = { AreaIs(10) };
constexpr SceneRef kL5Plays[] = { Root(u"SideEventMartialSpirit") };

// This needs the shattered pair event done and WishesToSupport returning 1. Unlike the other
// lobbying rows, no area is tested.
constexpr Cond kL6If[] = { VarIs(VarPair25And26, 1), Is(Computed(&WishesToSupport), Test::Eq, 1) };
constexpr SceneRef kL6Plays[] = { Root(u"SideEventWantToSupport") };

constexpr RuleBlock kLobbying[] = {
    { .title = u"騎士26：名馬の故郷（９）", .progressVar = VarEventHorseOrigin9, .conditions = kL1If, .scenes = kL1Plays },
    { .title = u"騎士26：のどかな田園３", .progressVar = VarEventPeacefulCountryside3, .conditions = kL2If, .scenes = kL2Plays },
    { .title = u"騎士26：のどかな田園２", .progressVar = VarEventPeacefulCountryside2, .conditions = kL3If, .scenes = kL3Plays },
    { .title = u"騎士26：のどかな田園１", .progressVar = VarEventPeacefulCountryside1, .conditions = kL4If, .scenes = kL4Plays },
    { .title = u"騎士26：尚武の気風", .progressVar = VarEventMartialSpirit, .conditions = kL5If, .scenes = kL5Plays },
    { .title = u"騎士26：支えたい", .progressVar = VarEventWantToSupport, .conditions = kL6If, .scenes = kL6Plays },
};

// Exploration (in area 1 only).
constexpr Cond kX1If[] = { VarIs(VarEventLostRoyal2, 1) };
// The last lost-royal part leads into knight 26's route and makes an ending selectable, like
// knight 25's boy and spirit again.
constexpr SceneRef kX1Plays[] = { Root(u"Scr4542LostRoyal3") };
constexpr Effect kX1Sets[] = { LeadIn(VarRoute26), EndingSelectable() };

constexpr RuleBlock kExploration[] = {
    { .title = u"騎士26：失われた王族３", .progressVar = VarEventLostRoyal3, .conditions = kX1If, .scenes = kX1Plays,
      .after = kX1Sets },
};

// Summons.
constexpr Cond kS1If[] = { VarIs(VarEventForLoveOfHomeland, 1) };

// For love of homeland follows home bonds 3 and sets progress 8.
constexpr Cond kS2If[] = { VarIs(VarEventHomeBonds3, 1) };
constexpr SceneRef kS2Plays[] = { Root(u"Scr4552ForLoveOfHomeland") };
constexpr Effect kS2Sets[] = { SetVar(VarProgress26, 8) };

constexpr Cond kS3If[] = { VarIs(VarEventHomeBonds2, 1) };
constexpr SceneRef kS3Plays[] = { Root(u"Scr4552HomeBonds3") };
constexpr Effect kS3Sets[] = { SetVar(VarProgress26, 7) };

// Glass soul 3 follows part 2. The glass soul block below sets that part.
constexpr Cond kS4If[] = { VarIs(VarEventGlassSoul2, 1) };
constexpr SceneRef kS4Plays[] = { Root(u"Scr4552GlassSoul3") };
constexpr Effect kS4Sets[] = { SetVar(VarProgress26, 3) };

constexpr SceneRef kS5Plays[] = { Root(u"Scr4500GlassSoul1"), Root(u"Scr4552GlassSoul2") };
// The glass soul block has no conditions, so it is tried last as the fallback summon. Its effects
// write VarProgress26 twice, with 1 and 2, and mark glass soul 2, which kS4If tests.
constexpr Effect kS5Sets[] = { SetVar(VarProgress26, 1), SetVar(VarEventGlassSoul2, 1), SetVar(VarProgress26, 2) };

// When for-love-of-homeland is done, the first row readies conspiracy part 5. The lost royal 1
// person-start rule tests that conspiracy part.
constexpr RuleBlock kSummon[] = {
    // No scene: it readies the conspiracy's last part and ends the call
    // without the ordinary summon scene.
    { .title = u"騎士26：陰謀の準備", .progressVar = VarConspiracy26Part5Ready, .conditions = kS1If, .caption = false },
    { .title = u"騎士26：故郷への愛ゆえに", .progressVar = VarEventForLoveOfHomeland, .conditions = kS2If, .scenes = kS2Plays,
      .after = kS2Sets },
    { .title = u"騎士26：故郷の絆３", .progressVar = VarEventHomeBonds3, .conditions = kS3If, .scenes = kS3Plays, .after = kS3Sets },
    { .title = u"騎士26：硝子の魂３", .progressVar = VarGlassSoul3, .conditions = kS4If, .scenes = kS4Plays, .after = kS4Sets },
    { .title = u"騎士26：硝子の魂", .progressVar = VarEventGlassSoul1, .scenes = kS5Plays, .after = kS5Sets },
};

// Contract accepted.
constexpr SceneRef kH1Plays[] = { Root(u"Scr4500FirstHire") };

constexpr RuleBlock kContract[] = {
    { .title = u"騎士26：初めての雇用", .progressVar = VarEvent4500FirstHire, .before = kFirstHireBefore, .scenes = kH1Plays },
};

// This is given as the exploration condition, so exploration rules run only in area 1.
constexpr Cond kInArea1[] = { AreaIs(1) };

// The per-call-kind tables are gathered here. Only exploration carries a section condition.
constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .training = kTraining,
    .lobbying = kLobbying,
    .exploringWhen = kInArea1,
    .exploration = kExploration,
    .summon = kSummon,
    .contract = kContract,
});

// clang-format on

constexpr RuleSet kRules26 = {
    .name = u"RunEventRules26",
    .kind = RuleKind::CallEnd,
    .owner = 26,
    .sections = kSections.Sections(),
    .closingTitle = u"騎士26イベント処理終了",
};

} // namespace

// The returned reference is to a constexpr object in the anonymous namespace, so it stays valid
// for the whole program.
const RuleSet& Knight26Rules()
{
    return kRules26;
}

} // namespace GTav::Knights21To33
