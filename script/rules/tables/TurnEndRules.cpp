// The turn-end rules: unit 40's arrival and return, the association knight,
// the raids, unit 6's territory, the far-seer, and the closing chapters of
// the characters' routes. No block is guarded: every event whose conditions
// hold plays, and only some of them count as fired. A scene that ends the
// game stops the run before the routes' closing chapters (from unit 12's
// on); the function has no closing step.
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"
#include "script/rules/tables/MomentRules.h"

namespace GTav::RuleTables
{

namespace
{

// Unit 40 enters the princess's service for life in area 1.
void Unit40Joins(CGTavScr& s)
{
    // Reads area 1's lord before the knight changes. The lord is used twice: its contract value
    // for area 1 is copied to the knight, and its id becomes the knight's master.
    IGTavData::IArea* area = s.Data->Area(1);
    int lordId = area->GetLord();
    const IGTavData::IUnit* lord = s.Data->Unit(static_cast<unsigned>(lordId));
    IGTavData::IUnit* knight = s.Data->Unit(40);
    // Adds unit 40 to area 1's retainers first, then sets his life, location, contract, contract
    // term and master.
    area->AddRetainer(40);
    knight->SetLife(kLifeAlive);
    knight->SetLocation(1);
    // The contract is keyed by area 1's own id, and its value is whatever the lord holds for that
    // same area.
    knight->SetContract(area->GetId(), lord->GetContract(area->GetId()));
    knight->SetContractTerm(kContractForLife);
    knight->SetMaster(lordId);
}

// The territories supporting faction 1, recounted by the end of turn.
int Faction1Areas(CGTavScr& s, const std::int32_t*)
{
    // Returns the stored per-faction count as it stands. The pointer argument goes unused; it is
    // there only so the function fits the Computed signature that kFarSeerIf needs.
    return s.FactionAreas[1];
}

// Half of the active areas 1 to 19, rounded up.
int HalfTheActiveAreas(CGTavScr& s, const std::int32_t*)
{
    // Counts only areas 1 through 19, inclusive.
    int active = 0;
    for (unsigned area = 1; area <= 19; ++area)
        if (s.Data->Area(area)->IsActive())
            ++active;
    // Integer rounding up: 7 active areas give (7+1)/2 = 4, and 8 give 9/2 = 4. With none active
    // the result is 0, so the far-seer test becomes Faction1Areas >= 0.
    return (active + 1) / 2;
}

// 1 while knight 28 is alive and his route is open.
int Knight28Stays(CGTavScr& s, const std::int32_t*)
{
    // Requires exactly kRouteOpen, whereas RouteOpen below accepts anything but kRouteClosed. The
    // strangers'-fall condition wants this at 0, so that scene needs knight 28 dead or his route
    // at some other value.
    return ReadVar(s.Drama, VarRoute28) == kRouteOpen && GetUnitField(s, 28, kUnitLife) == 1 ? 1 : 0;
}

// The death match plays only while unit 3 is alive.
SceneRef ChooseDeathmatch(CGTavScr& s)
{
    // An empty SceneRef means the death-match story block has nothing to play. In that case its
    // after effect also finds unit 3 not alive and sets VarStoryActive22 to 2.
    return GetUnitField(s, 3, kUnitLife) == 1 ? Root(u"Scr4153ObsidianCastleDeathmatch") : SceneRef {};
}

// clang-format off

constexpr Effect kInArea1[] = { SetArea(1) };
// The "before" area for the far-seer, key quest, pair-25, castle-battle and subjugation blocks;
// most other blocks here stage in area 1.
constexpr Effect kInArea3[] = { SetArea(3) };

// 1: while area 1 has room for a retainer.
constexpr Cond kHireIf[] = { TurnFrom(12), VarIs(VarArrival40, 1) };
// VarArrival40 is the progress variable of the turn-start arrival blocks, so hiring follows an
// arrival from turn 12 on.
constexpr SceneRef kHirePlays[] = { Root(u"Scr7220Hire") };
// The block only plays its scene: it has no after effects, and Unit40Joins is run only by the
// search-party blocks.
constexpr RuleBlock kHire[] = {
    { .title = u"騎士40の仕官", .guard = false, .progressVar = VarHired40, .conditions = kHireIf,
      .before = kInArea1, .scenes = kHirePlays },
};

// Value 2 leads to the found branch, which later writes 4; value 1 leads to the return branch,
// which later writes 3.
constexpr Cond kFoundIf[] = { VarIs(VarSearchParty40, 2) };
constexpr SceneRef kFoundPlays[] = { Root(u"Scr72xxMainStory4") };
// Joins the knight, then moves the search variable to 4. Neither block's test (2 or 1) matches
// after that.
constexpr Effect kFoundThen[] = { RunEffect(&Unit40Joins), SetVar(VarSearchParty40, 4) };
constexpr Cond kReturnsIf[] = { VarIs(VarSearchParty40, 1) };
constexpr SceneRef kReturnsPlays[] = { Root(u"Scr72xxMainStory3") };
constexpr Effect kReturnsThen[] = { RunEffect(&Unit40Joins), SetVar(VarSearchParty40, 3) };
// Reached only from RunTurnEnd when area 1 has room, VarMainStory40Part2 is 1 and VarMissing40 is
// already 1. Because each branch writes 3 or 4, one search turn end plays at most one of the two.
constexpr RuleBlock kSearchParty[] = {
    { .title = u"騎士40本編４", .guard = false, .progressVar = VarMainStory40Part4, .conditions = kFoundIf,
      .before = kInArea1, .scenes = kFoundPlays, .after = kFoundThen },
    { .title = u"騎士40本編３", .guard = false, .progressVar = VarMainStory40Part3, .conditions = kReturnsIf,
      .before = kInArea1, .scenes = kReturnsPlays, .after = kReturnsThen },
};

// 2 to 4.
constexpr Cond kStory40If[] = { TurnFrom(12), Alive(40), Serves(40), Is(Affinity(40, 1), Test::Ge, 7200) };
constexpr SceneRef kStory40Plays[] = { Root(u"Scr7220MainStory1") };
// Its section has no precondition, so unlike hiring and the association knight it does not need
// room in area 1.
constexpr RuleBlock kStory40[] = {
    { .title = u"騎士40本編１", .guard = false, .progressVar = VarMainStory40Part1, .conditions = kStory40If,
      .before = kInArea1, .scenes = kStory40Plays },
};
// Area 1's stat 5 also gates the monster raid (>= 4900) here, and at turn start the bishop's
// second visit (< 900) and the golden future (< 400).
constexpr Cond kAssociationKnightIf[] = { Is(AreaStat(1, 5), Test::Ge, 8100) };
constexpr SceneRef kAssociationKnightPlays[] = { Root(u"Scr0420AssociationKnight1") };
constexpr RuleBlock kAssociationKnight[] = {
    { .title = u"協会の騎士", .guard = false, .progressVar = VarAssociationKnight,
      .conditions = kAssociationKnightIf, .before = kInArea1, .scenes = kAssociationKnightPlays },
};
// Scene for the medicine block below, which has no conditions of its own.
constexpr SceneRef kMedicinePlays[] = { Root(u"Scr00xxAssociationKnight1") };
// Gated only by its progress fields on VarSuspiciousMedicine2 (at 1, set 2). The turn-start tome B
// and hand-mirror blocks require that variable at 0.
constexpr RuleBlock kMedicine[] = {
    { .title = u"怪しい薬２", .guard = false, .progressVar = VarSuspiciousMedicine2, .progressAt = 1,
      .progressSet = 2, .before = kInArea1, .scenes = kMedicinePlays },
};

// 5: the raids, by turn.
constexpr Cond kWolf1If[] = { Alive(12), TurnIs(11) };
// The fourth wolf raid needs VarFlameWolfRaid below 2. The turn-11 raid writes 1, so 1 < 2 and the
// raid plays at turn 47, then writes 4.
constexpr Cond kWolf4If[] = { Alive(12), TurnIs(47), VarBelow(VarFlameWolfRaid, 2) };
// The bandit pair follows the same pattern at turns 15 and 20: the first writes 1, and the second
// plays only while the value is still below 2.
constexpr Cond kBandit1If[] = { Alive(9), TurnIs(15) };
constexpr Cond kBandit4If[] = { Alive(9), TurnIs(20), VarBelow(VarBanditRaid, 2) };
// VarGreatBarbarianRaid is written to 1 in these tables only by the turn-40 block, so the turn-46
// raid needs that one to have played. It has no after effect.
constexpr Cond kGreat4If[] = { Alive(7), TurnIs(46), VarIs(VarGreatBarbarianRaid, 1) };
// The turn-40 great raid also needs area 7's funds at 2500 or more. With 2400 it is skipped, and
// the turn-46 raid then fails its test too.
constexpr Cond kGreat1If[] = { Alive(7), TurnIs(40), Is(AreaValue(7, kAreaFunds), Test::Ge, 2500) };
constexpr Cond kBarbarian1If[] = { Alive(7), TurnIs(5) };
constexpr Cond kBarbarian4If[] = { Alive(7), TurnIs(10), VarBelow(VarBarbarianRaid, 2) };
// Each raid's staging area has the same number as the unit whose life its conditions require: 12,
// 9 and 7.
constexpr Effect kInArea12[] = { SetArea(12) };
constexpr Effect kInArea9[] = { SetArea(9) };
constexpr Effect kInArea7[] = { SetArea(7) };
constexpr SceneRef kWolf1Plays[] = { Root(u"Scr28xxFlameWolfRaid1") };
constexpr SceneRef kWolf4Plays[] = { Root(u"Scr28xxFlameWolfRaid4") };
constexpr SceneRef kBandit1Plays[] = { Root(u"Scr25xxBanditRaid1") };
constexpr SceneRef kBandit4Plays[] = { Root(u"Scr25xxBanditRaid4") };
constexpr SceneRef kGreat4Plays[] = { Root(u"Scr23xxGreatBarbarianRaid4") };
constexpr SceneRef kGreat1Plays[] = { Root(u"Scr23xxGreatBarbarianRaid1") };
constexpr SceneRef kBarbarian1Plays[] = { Root(u"Scr23xxBarbarianRaid1") };
constexpr SceneRef kBarbarian4Plays[] = { Root(u"Scr23xxBarbarianRaid4") };
constexpr Effect kWolf1Then[] = { SetVar(VarFlameWolfRaid, 1) };
constexpr Effect kWolf4Then[] = { SetVar(VarFlameWolfRaid, 4) };
constexpr Effect kBandit1Then[] = { SetVar(VarBanditRaid, 1) };
constexpr Effect kBandit4Then[] = { SetVar(VarBanditRaid, 4) };
constexpr Effect kGreat1Then[] = { SetVar(VarGreatBarbarianRaid, 1) };
constexpr Effect kBarbarian1Then[] = { SetVar(VarBarbarianRaid, 1) };
constexpr Effect kBarbarian4Then[] = { SetVar(VarBarbarianRaid, 3) };
// None of these blocks has a progress variable, and each tests one exact turn. The listed order of
// the two great-raid entries does not matter, because their turns (46 and 40) never coincide.
constexpr RuleBlock kRaids[] = {
    { .title = u"炎狼の襲撃１", .guard = false, .conditions = kWolf1If, .before = kInArea12, .scenes = kWolf1Plays,
      .after = kWolf1Then },
    { .title = u"炎狼の襲撃４", .guard = false, .conditions = kWolf4If, .before = kInArea12, .scenes = kWolf4Plays,
      .after = kWolf4Then },
    { .title = u"山賊の襲撃１", .guard = false, .conditions = kBandit1If, .before = kInArea9,
      .scenes = kBandit1Plays, .after = kBandit1Then },
    { .title = u"山賊の襲撃４", .guard = false, .conditions = kBandit4If, .before = kInArea9,
      .scenes = kBandit4Plays, .after = kBandit4Then },
    { .title = u"蛮族の大襲撃４", .guard = false, .conditions = kGreat4If, .before = kInArea7,
      .scenes = kGreat4Plays },
    { .title = u"蛮族の大襲撃１", .guard = false, .conditions = kGreat1If, .before = kInArea7,
      .scenes = kGreat1Plays, .after = kGreat1Then },
    { .title = u"蛮族の襲撃１", .guard = false, .conditions = kBarbarian1If, .before = kInArea7,
      .scenes = kBarbarian1Plays, .after = kBarbarian1Then },
    { .title = u"蛮族の襲撃４", .guard = false, .conditions = kBarbarian4If, .before = kInArea7,
      .scenes = kBarbarian4Plays, .after = kBarbarian4Then },
};

// 6: the monster raid on area 1, by VarMonsterRaid.
constexpr Cond kMonsterRaidIf[] = { Is(AreaStat(1, 5), Test::Ge, 4900) };
// Scene for the first raid, block 0, which RunTurnEnd runs directly while VarMonsterRaid is 0.
constexpr SceneRef kMonsterRaidPlays[] = { Root(u"Scr00xxMonsterRaid") };
// The final raid needs the computed count on VarMonsterRaidCount with argument 5 to equal exactly
// 5.
constexpr Cond kMonsterRaidFinalIf[] = { Is(ComputedOn(&CountBelow, VarMonsterRaidCount, 5), Test::Eq, 5) };
constexpr SceneRef kMonsterRaidFinalPlays[] = { Root(u"Scr00xxMonsterRaidV2") };
// Writing VarMonsterRaid 4 sends RunTurnEnd's switch to its default branch, so neither
// monster-raid block runs again.
constexpr Effect kMonsterRaidFinalThen[] = { SetVar(VarMonsterRaidCount, 6), SetVar(VarMonsterRaid, 4) };
// RunTurnEnd never runs this as a section. It picks block 0 or block 1 itself by VarMonsterRaid
// being 0 or 1.
constexpr RuleBlock kMonsterRaid[] = {
    { .title = u"魔物の襲撃", .guard = false, .progressVar = VarMonsterRaid, .conditions = kMonsterRaidIf,
      .before = kInArea1, .scenes = kMonsterRaidPlays },
    { .title = u"魔物の襲撃（終）", .guard = false, .progressVar = VarMonsterRaid, .progressAt = 1,
      .setsProgress = false, .conditions = kMonsterRaidFinalIf, .before = kInArea1,
      .scenes = kMonsterRaidFinalPlays, .after = kMonsterRaidFinalThen },
};

// 7 and 8: unit 6's trade city, the far-seer.
constexpr Cond kTradeCityIf[] = { Alive(6), Is(Affinity(6, 1), Test::Ge, 4900) };
// Scene for the trade-city block, which needs unit 6 alive and his affinity with unit 1 at 4900 or
// more.
constexpr SceneRef kTradeCityPlays[] = { Root(u"Scr2220TradeCityGrowth3") };
// Only choice 1 writes 4 to VarTerritoryEvent6 and closes route 6; any other choice leaves both
// alone.
constexpr Effect kTradeCityThen[] = {
    SetVar(VarTerritoryEvent6, 4).When(ChoiceIs(1)), CloseRoute(VarRoute6).When(ChoiceIs(1)) };
// Works from VarTerritoryEvent6 at 2 and sets it to 3.
constexpr RuleBlock kTradeCity[] = {
    { .title = u"交易都市の発展３", .guard = false, .progressVar = VarTerritoryEvent6, .progressAt = 2,
      .progressSet = 3, .conditions = kTradeCityIf, .before = kInArea1, .scenes = kTradeCityPlays,
      .after = kTradeCityThen },
};
// Worked case: with 13 active areas, half is 7, so 7 territories for faction 1 are enough. The
// section also needs the turn to be below 24.
constexpr Cond kFarSeerIf[] = { Is(Computed(&Faction1Areas), Test::Ge, Computed(&HalfTheActiveAreas)) };
constexpr SceneRef kFarSeerPlays[] = { Root(u"Scr0510FarSeer") };
constexpr RuleBlock kFarSeer[] = {
    { .title = u"千里眼", .guard = false, .progressVar = VarFarSeer, .conditions = kFarSeerIf, .before = kInArea3,
      .scenes = kFarSeerPlays },
};

// 9 to 13: routes' closing chapters before the game-over test.
constexpr Cond kKeyQuestIf[] = { Alive(29), Unit3IsPresent(), VarIs(VarFourthKeyQuestReady, 1), Alive(3) };
// The key quest needs unit 29 and unit 3 alive, unit 3 present, and the readiness variable at 1.
constexpr SceneRef kKeyQuestPlays[] = { Root(u"Scr6142FourthKeyQuest") };
// Only choice 1 closes route 29; any other choice keeps the route open.
constexpr Effect kKeyQuestThen[] = { CloseRoute(VarRoute29).When(ChoiceIs(1)) };
constexpr RuleBlock kKeyQuest[] = {
    { .title = u"第四の鍵", .guard = false, .progressVar = VarFourthKeyQuest, .conditions = kKeyQuestIf,
      .before = kInArea3, .scenes = kKeyQuestPlays, .after = kKeyQuestThen, .body = &QuietBody },
};
// Pair 25 needs unit 25 alive, unit 3 present, and its readiness variable at 1.
constexpr Cond kPair25If[] = { Alive(25), Unit3IsPresent(), VarIs(VarPair25And3Part2Ready, 1) };
constexpr SceneRef kPair25Plays[] = { Root(u"Scr4442PairWith3Part2") };
// Closes route 25 whatever the choice.
constexpr Effect kPair25Then[] = { CloseRoute(VarRoute25) };
constexpr RuleBlock kPair25[] = {
    { .title = u"騎士25と黒貴族２", .guard = false, .progressVar = VarPair25And3Part2, .conditions = kPair25If,
      .before = kInArea3, .scenes = kPair25Plays, .after = kPair25Then, .body = &QuietBody },
};
constexpr Cond kChancellorIf[] = { Alive(2), VarIs(VarChancellorAgainReady, 1) };
constexpr SceneRef kChancellorPlays[] = { Root(u"Scr0300ChancellorAgain") };
// Choice 0 closes route 2. Every other choice marks VarChancellorFinal and leads in route 2
// instead.
constexpr Effect kChancellorThen[] = {
    CloseRoute(VarRoute2).When(ChoiceIs(0)), SetVar(VarChancellorFinal, 1).When(ChoiceIsNot(0)),
    LeadIn(VarRoute2).When(ChoiceIsNot(0)) };
constexpr RuleBlock kChancellor[] = {
    { .title = u"宰相再び", .guard = false, .progressVar = VarChancellorAgain, .conditions = kChancellorIf,
      .before = kInArea1, .scenes = kChancellorPlays, .after = kChancellorThen, .body = &QuietBody },
};
// The valley needs unit 8 alive and its readiness variable at 1.
constexpr Cond kValleyIf[] = { Alive(8), VarIs(VarValleyOfDeathReady, 1) };
constexpr Effect kInArea8[] = { SetArea(8) };
constexpr SceneRef kValleyPlays[] = { Root(u"Scr2453ValleyOfDeath") };
// When both choices are non-zero, route 8 gets its final mark, its lead-in and a selectable
// ending. Otherwise the route closes and VarBride8 is set.
constexpr Effect kValleyThen[] = {
    SetVar(VarFinal8, 1).When(ChoicesBothNonZero()), LeadIn(VarRoute8).When(ChoicesBothNonZero()),
    EndingSelectable().When(ChoicesBothNonZero()),
    CloseRoute(VarRoute8).When(ChoicesBothNonZero(false)), SetVar(VarBride8, 1).When(ChoicesBothNonZero(false)) };
// Stages in area 8 and sets its progress variable to 2.
constexpr RuleBlock kValley[] = {
    { .title = u"死の谷", .guard = false, .progressVar = VarValleyOfDeath, .progressSet = 2,
      .conditions = kValleyIf, .before = kInArea8, .scenes = kValleyPlays, .after = kValleyThen,
      .body = &QuietBody },
};
constexpr Cond kAbductionIf[] = { Alive(9), VarIs(VarPrincessAbductionReady, 1) };
constexpr SceneRef kAbductionPlays[] = { Root(u"Scr2553PrincessAbduction") };
// VarPrincessAbduction, this block's own progress variable, is written here only on choice 0.
// Every other choice closes route 9 instead.
constexpr Effect kAbductionThen[] = {
    SetVar(VarPrincessAbduction, 1).When(ChoiceIs(0)), CloseRoute(VarRoute9).When(ChoiceIsNot(0)) };
constexpr RuleBlock kAbduction[] = {
    { .title = u"姫君誘拐", .guard = false, .progressVar = VarPrincessAbduction, .setsProgress = false,
      .conditions = kAbductionIf, .before = kInArea1, .scenes = kAbductionPlays, .after = kAbductionThen,
      .body = &QuietBody },
};

// 15 to 24: the routes' closing chapters after the game-over test.
constexpr Cond kPrincessAndMeIf[] = { Alive(12) };
// The only condition is unit 12 alive. The route-12 precondition and the progress fields gate the
// rest.
constexpr SceneRef kPrincessAndMePlays[] = { Root(u"Scr2810PrincessAndMe3") };
constexpr Effect kLeadIn12[] = { LeadIn(VarRoute12), EndingSelectable() };
// Works from VarPrincessAndMe at 4 and sets it to 5. Stages in area 12.
constexpr RuleBlock kPrincessAndMe[] = {
    { .title = u"姫と僕３", .guard = false, .progressVar = VarPrincessAndMe, .progressAt = 4, .progressSet = 5,
      .conditions = kPrincessAndMeIf, .before = kInArea12, .scenes = kPrincessAndMePlays, .after = kLeadIn12,
      .body = &QuietBody },
};

// One scene shared by the story and normal forms of knight 21's resolve.
constexpr SceneRef kResolve21Plays[] = { Root(u"Scr4000Resolve") };
// Both choices zero closes route 21. Any other pair sets progress 11, leads in route 21 and makes
// an ending selectable.
constexpr Effect kResolve21Then[] = {
    CloseRoute(VarRoute21).When(ChoicesBothZero()), SetVar(VarProgress21, 11).When(ChoicesBothZero(false)),
    LeadIn(VarRoute21).When(ChoicesBothZero(false)), EndingSelectable().When(ChoicesBothZero(false)) };
// The story form is bound to turn 42 and has no progress variable.
constexpr Cond kResolve21StoryIf[] = { Alive(21), Serves(21), TurnIs(42) };
// The normal form needs the consul variable at 1 and unit 21 standing in area 1.
constexpr Cond kResolve21If[] = { Alive(21), Serves(21), VarIs(VarConsulAndPrincessKnight, 1), StandsIn(21, 1) };
constexpr RuleBlock kResolve21Story[] = {
    { .title = u"騎士21の決意", .guard = false, .conditions = kResolve21StoryIf, .before = kInArea1,
      .scenes = kResolve21Plays, .after = kResolve21Then, .body = &QuietBody },
};
constexpr RuleBlock kResolve21[] = {
    { .title = u"騎士21の決意", .guard = false, .progressVar = VarResolve21, .conditions = kResolve21If,
      .before = kInArea1, .scenes = kResolve21Plays, .after = kResolve21Then, .body = &QuietBody },
};

// The story form is bound to turn 43, has no staging area, and gets its scene from
// ChooseDeathmatch.
constexpr Cond kDeathmatchStoryIf[] = { Alive(22), Unit3IsPresent(), Serves(22), TurnIs(43) };
// Covers the case where ChooseDeathmatch returned nothing: VarStoryActive22 becomes 2, so the
// spy-report choice right after, and later turn ends, take the normal forms.
constexpr Effect kDeathmatchStoryThen[] = { SetVar(VarStoryActive22, 2).When(NotAlive(3)) };
constexpr Cond kDeathmatchIf[] = {
    Alive(22), Unit3IsPresent(), VarIs(VarCastleDeathStruggleReady, 1), Alive(3) };
constexpr SceneRef kDeathmatchPlays[] = { Root(u"Scr4153ObsidianCastleDeathmatch") };
// Choice 1 closes route 22; any other choice sets VarProgress22 to 14.
constexpr Effect kDeathmatchThen[] = {
    CloseRoute(VarRoute22).When(ChoiceIs(1)), SetVar(VarProgress22, 14).When(ChoiceIsNot(1)) };
constexpr RuleBlock kDeathmatchStory[] = {
    { .title = u"黒曜城の死闘", .guard = false, .conditions = kDeathmatchStoryIf, .caption = false,
      .choose = &ChooseDeathmatch, .after = kDeathmatchStoryThen, .body = &QuietBody },
};
constexpr RuleBlock kDeathmatch[] = {
    { .title = u"黒曜城の死闘", .guard = false, .progressVar = VarCastleDeathStruggle, .conditions = kDeathmatchIf,
      .caption = false, .scenes = kDeathmatchPlays, .after = kDeathmatchThen, .body = &QuietBody },
};

// The spy-report story form is bound to turn 19.
constexpr Cond kSpyReportStoryIf[] = { Alive(22), Serves(22), TurnIs(19) };
constexpr Cond kSpyReportIf[] = { Alive(22), VarIs(VarLikeAChild, 1), Serves(22) };
constexpr SceneRef kSpyReportPlays[] = { Root(u"Scr4120SpyReport") };
// Choice 0 sets progress 7. Any other choice ends the story form by setting VarStoryActive22 to 2,
// rather than closing the route.
constexpr Effect kSpyReportStoryThen[] = {
    SetVar(VarProgress22, 7).When(ChoiceIs(0)), SetVar(VarStoryActive22, 2).When(ChoiceIsNot(0)) };
// In the normal form a non-zero choice closes route 22 outright.
constexpr Effect kSpyReportThen[] = {
    SetVar(VarProgress22, 7).When(ChoiceIs(0)), CloseRoute(VarRoute22).When(ChoiceIsNot(0)) };
constexpr RuleBlock kSpyReportStory[] = {
    { .title = u"密偵の報告", .guard = false, .conditions = kSpyReportStoryIf, .before = kInArea1,
      .scenes = kSpyReportPlays, .after = kSpyReportStoryThen, .body = &QuietBody },
};
constexpr RuleBlock kSpyReport[] = {
    { .title = u"密偵の報告", .guard = false, .progressVar = VarSpyReport, .conditions = kSpyReportIf,
      .before = kInArea1, .scenes = kSpyReportPlays, .after = kSpyReportThen, .body = &QuietBody },
};

// The computed count on VarOldFlame4Count with argument 5 must equal exactly 5, alongside
// VarOldFlame4 at 1 and VarOldFlame5 at 0.
constexpr Cond kAssassinationIf[] = {
    Alive(23), Serves(23), VarIs(VarOldFlame4, 1), VarIs(VarOldFlame5, 0),
    Is(ComputedOn(&CountUntil, VarOldFlame4Count, 5), Test::Eq, 5) };
constexpr SceneRef kAssassinationPlays[] = { Root(u"Scr4200Assassination") };
// Closes route 23 whatever the choice.
constexpr Effect kAssassinationThen[] = { CloseRoute(VarRoute23) };
constexpr RuleBlock kAssassination[] = {
    { .title = u"騎士23の暗殺", .guard = false, .progressVar = VarAssassination23, .conditions = kAssassinationIf,
      .before = kInArea1, .scenes = kAssassinationPlays, .after = kAssassinationThen, .body = &QuietBody },
};

// The bond story form is bound to turn 32.
constexpr Cond kBondStoryIf[] = { Alive(26), Serves(26), TurnIs(32) };
constexpr Cond kBondIf[] = { Alive(26), VarIs(VarConspiracy26Part5Ready, 1) };
constexpr SceneRef kBondPlays[] = { Root(u"Scr4500BondWithThisLand") };
// The story form closes route 26 on choice 1 and otherwise writes nothing.
constexpr Effect kBondStoryThen[] = { CloseRoute(VarRoute26).When(ChoiceIs(1)) };
// The normal form also sets VarProgress26 to 9 on any choice but 1.
constexpr Effect kBondThen[] = {
    CloseRoute(VarRoute26).When(ChoiceIs(1)), SetVar(VarProgress26, 9).When(ChoiceIsNot(1)) };
constexpr RuleBlock kBondStory[] = {
    { .title = u"この地との絆", .guard = false, .conditions = kBondStoryIf, .before = kInArea1,
      .scenes = kBondPlays, .after = kBondStoryThen, .body = &QuietBody },
};
constexpr RuleBlock kBond[] = {
    { .title = u"この地との絆", .guard = false, .progressVar = VarConspiracy26Part5, .conditions = kBondIf,
      .before = kInArea1, .scenes = kBondPlays, .after = kBondThen, .body = &QuietBody },
};

// The castle battle also needs VarRoute22 to be anything but 1.
constexpr Cond kCastleBattleIf[] = {
    Alive(28), Unit3IsPresent(), VarIs(VarCastleDecisiveBattleReady, 1), Alive(3), VarIsNot(VarRoute22, 1) };
constexpr SceneRef kCastleBattlePlays[] = { Root(u"Scr60xxObsidianCastleBattle") };
constexpr Effect kCastleBattleThen[] = {
    CloseRoute(VarRoute28).When(ChoiceIs(1)), SetVar(VarProgress28, 11).When(ChoiceIsNot(1)) };
constexpr Cond kArrestBIf[] = {
    Alive(28), Serves(28), VarIs(VarArrest28, 1), VarIs(VarState28, 2), StandsIn(28, 1) };
constexpr SceneRef kArrestBPlays[] = { Root(u"Scr6020ArrestB") };
// Records the player's choice as VarState28 and closes route 28 on choice 0.
constexpr Effect kArrestBThen[] = {
    SetVarTo(VarState28, TraceEntry(kChoice)), CloseRoute(VarRoute28).When(ChoiceIs(0)) };
// Arrest B tests VarState28 at 2, a value that this plain arrest block writes from its choice.
// Arrest B is listed before it in kKnight28.
constexpr Cond kArrestIf[] = { Alive(28), Serves(28), VarIs(VarStrangerArrives, 1), StandsIn(28, 1) };
constexpr SceneRef kArrestPlays[] = { Root(u"Scr6051ArrestV2") };
// Always sets VarProgress28 to 8 along with the recorded choice.
constexpr Effect kArrestThen[] = { SetVarTo(VarState28, TraceEntry(kChoice)), SetVar(VarProgress28, 8) };
constexpr RuleBlock kKnight28[] = {
    { .title = u"黒曜城決戦", .guard = false, .progressVar = VarCastleDecisiveBattle, .conditions = kCastleBattleIf,
      .before = kInArea3, .scenes = kCastleBattlePlays, .after = kCastleBattleThen, .body = &QuietBody },
    { .title = u"騎士28の捕縛Ｂ", .guard = false, .progressVar = VarArrest28B, .conditions = kArrestBIf,
      .before = kInArea1, .scenes = kArrestBPlays, .after = kArrestBThen, .body = &QuietBody },
    { .title = u"騎士28の捕縛", .guard = false, .progressVar = VarArrest28, .conditions = kArrestIf,
      .before = kInArea1, .scenes = kArrestPlays, .after = kArrestThen, .body = &QuietBody },
};

constexpr Cond kBeautyIf[] = { Alive(30), VarIs(VarBeautyKnight3Ready, 1) };
constexpr SceneRef kBeautyPlays[] = { Root(u"Scr6240BeautyDiesYoung3") };
constexpr Effect kLeadIn30[] = { LeadIn(VarRoute30), EndingSelectable() };
// Needs VarBeautyKnight3 at 0, which is the progress variable of the beauty block listed before
// it.
constexpr Cond kDoomedIf[] = {
    TurnIs(36), Alive(30), Serves(30), VarIs(VarDoomedKnight2, 1), VarIs(VarBeautyKnight3, 0) };
// Stages wherever unit 30 currently is, rather than in a fixed area.
constexpr Effect kInArea30[] = { SetAreaTo(UnitValue(30, kUnitLocation)) };
constexpr SceneRef kDoomedPlays[] = { Root(u"Scr62xxDoomedKnight3V2") };
constexpr Effect kDoomedThen[] = { SetVar(VarDoomedKnight3, 1) };
// The doomed block has no progress variable and no QuietBody. Its only turn test is turn 36.
constexpr RuleBlock kKnight30[] = {
    { .title = u"美しき騎士３", .guard = false, .progressVar = VarBeautyKnight3, .conditions = kBeautyIf,
      .before = kInArea1, .scenes = kBeautyPlays, .after = kLeadIn30, .body = &QuietBody },
    { .title = u"運命の騎士３", .guard = false, .conditions = kDoomedIf, .before = kInArea30,
      .scenes = kDoomedPlays, .after = kDoomedThen },
};

// Needs unit 38 standing in area 1 and Knight28Stays to be 0.
constexpr Cond kStrangersFallIf[] = { StandsIn(38, 1), Is(Computed(&Knight28Stays), Test::Eq, 0) };
constexpr SceneRef kStrangersFallPlays[] = { Root(u"Scr70xxStrangersFall") };
constexpr Effect kClose38OnChoice1[] = { CloseRoute(VarRoute38).When(ChoiceIs(1)) };
constexpr RuleBlock kStrangersFall[] = {
    { .title = u"異邦人の堕落", .guard = false, .progressVar = VarStrangersFall, .conditions = kStrangersFallIf,
      .before = kInArea1, .scenes = kStrangersFallPlays, .after = kClose38OnChoice1, .body = &QuietBody },
};
constexpr Cond kEternalReedIf[] = { StandsIn(38, 1) };
constexpr SceneRef kEternalReedPlays[] = { Root(u"Scr70xxEternalReed") };
// Writing 3 to VarAfterQuickening matches neither branch of the quickening counter in RunTurnEnd,
// so the eternal reed does not come round again.
constexpr Effect kEternalReedThen[] = {
    SetVar(VarAfterQuickening, 3), CloseRoute(VarRoute38).When(ChoiceIs(1)) };
constexpr RuleBlock kEternalReed[] = {
    { .title = u"永遠の葦", .guard = false, .progressVar = VarEternalReed, .conditions = kEternalReedIf,
      .before = kInArea1, .scenes = kEternalReedPlays, .after = kEternalReedThen, .body = &QuietBody },
};
// Subjugation needs unit 38 alive, unit 3 present, and its readiness variable at 1.
constexpr Cond kSubjugationIf[] = { Alive(38), Unit3IsPresent(), VarIs(VarSubjugationOrderReady, 1) };
constexpr SceneRef kSubjugationPlays[] = { Root(u"Scr70xxBlackNobleSubjugationOrder") };
// Choice 1 closes route 38. Every other choice leads in the route and makes an ending selectable.
constexpr Effect kSubjugationThen[] = {
    CloseRoute(VarRoute38).When(ChoiceIs(1)), LeadIn(VarRoute38).When(ChoiceIsNot(1)),
    EndingSelectable().When(ChoiceIsNot(1)) };
constexpr RuleBlock kSubjugation[] = {
    { .title = u"黒貴族討伐令", .guard = false, .progressVar = VarSubjugationOrder, .conditions = kSubjugationIf,
      .before = kInArea3, .scenes = kSubjugationPlays, .after = kSubjugationThen, .body = &QuietBody },
};

// Needs the turn to be 28 or later and the readiness variable at 1.
constexpr Cond kResolve39If[] = { TurnFrom(28), VarIs(VarResolve39Ready, 1) };
constexpr SceneRef kResolve39Plays[] = { Root(u"Scr7130Resolve") };
// Choice 1 sets progress 7, leads in route 39 and makes an ending selectable; any other choice
// closes the route.
constexpr Effect kResolve39Then[] = {
    SetVar(VarProgress39, 7).When(ChoiceIs(1)), LeadIn(VarRoute39).When(ChoiceIs(1)),
    EndingSelectable().When(ChoiceIs(1)), CloseRoute(VarRoute39).When(ChoiceIsNot(1)) };
constexpr Cond kDetermination39If[] = { VarIs(VarDetermination39Ready, 1) };
constexpr SceneRef kDetermination39Plays[] = { Root(u"Scr7130Determination") };
// The entries are applied in array order. The first writes 5; when both choices are zero a later
// entry overwrites it with 6, and otherwise the route closes.
constexpr Effect kDetermination39Then[] = {
    SetVar(VarProgress39, 5), SetVar(VarProgress39, 6).When(ChoicesBothZero()),
    CloseRoute(VarRoute39).When(ChoicesBothZero(false)) };
constexpr RuleBlock kKnight39[] = {
    { .title = u"騎士39の決意", .guard = false, .progressVar = VarResolve39, .conditions = kResolve39If,
      .before = kInArea1, .scenes = kResolve39Plays, .after = kResolve39Then, .body = &QuietBody },
    { .title = u"騎士39の覚悟", .guard = false, .progressVar = VarDetermination39,
      .conditions = kDetermination39If, .before = kInArea1, .scenes = kDetermination39Plays,
      .after = kDetermination39Then, .body = &QuietBody },
};

constexpr Cond kFinal13If[] = { VarIs(VarFinal13Ready, 1) };
constexpr SceneRef kFinal13Plays[] = { Root(u"Scr0401Final") };
// Closes route 13 by writing kRouteClosed with SetVar, rather than through CloseRoute.
constexpr Effect kFinal13Then[] = {
    SetVar(VarRoute13, kRouteClosed).When(ChoiceIs(1)), LeadIn(VarRoute13).When(ChoiceIsNot(1)),
    EndingSelectable().When(ChoiceIsNot(1)) };
// No route precondition and no QuietBody; the only gate is VarFinal13Ready at 1.
constexpr RuleBlock kFinal13[] = {
    { .title = u"司教の最終章", .guard = false, .progressVar = VarFinal13, .conditions = kFinal13If,
      .before = kInArea1, .scenes = kFinal13Plays, .after = kFinal13Then },
};

// Section preconditions.
constexpr Cond kRoomInArea1[] = { HasRoomInArea1() };
// Gates the far-seer section.
constexpr Cond kBeforeTurn24[] = { TurnBelow(24) };
constexpr Cond kRoute29Open[] = { RouteNotClosed(VarRoute29) };
constexpr Cond kRoute25Open[] = { RouteNotClosed(VarRoute25) };
constexpr Cond kRoute2Open[] = { RouteNotClosed(VarRoute2) };
constexpr Cond kRoute8Open[] = { RouteNotClosed(VarRoute8) };
constexpr Cond kRoute9Open[] = { RouteNotClosed(VarRoute9) };
constexpr Cond kRoute12Open[] = { RouteNotClosed(VarRoute12) };
constexpr Cond kRoute23Open[] = { RouteNotClosed(VarRoute23) };
constexpr Cond kRoute28Open[] = { RouteNotClosed(VarRoute28) };
constexpr Cond kRoute30Open[] = { RouteNotClosed(VarRoute30) };
// Route 39's section also needs unit 39 alive.
constexpr Cond kRoute39Open[] = { RouteNotClosed(VarRoute39), Alive(39) };
// Not a section precondition. RunTurnEnd tests it by hand before each of the two route-38
// counters.
constexpr Cond kKnight38WithUnit3[] = { Alive(38), Serves(38), Unit3IsPresent() };

// The values index kSections directly, so the two lists must keep the same order, entry for entry.
enum Section
{
    kHireSection,
    kSearchPartySection,
    kStory40Section,
    kAssociationKnightSection,
    kMedicineSection,
    kRaidSection,
    kMonsterRaidSection,
    kTradeCitySection,
    kFarSeerSection,
    kKeyQuestSection,
    kPair25Section,
    kChancellorSection,
    kValleySection,
    kAbductionSection,
    kPrincessAndMeSection,
    kResolve21StorySection,
    kResolve21Section,
    kDeathmatchStorySection,
    kDeathmatchSection,
    kSpyReportStorySection,
    kSpyReportSection,
    kAssassinationSection,
    kBondStorySection,
    kBondSection,
    kKnight28Section,
    kKnight30Section,
    kStrangersFallSection,
    kEternalReedSection,
    kSubjugationSection,
    kKnight39Section,
    kFinal13Section,
};

// Entries without a when clause run whenever RunTurnEnd calls them. The monster-raid entry is
// never passed to run; its blocks are run one by one.
constexpr RuleSection kSections[] = {
    { .when = kRoomInArea1, .blocks = kHire },
    { .blocks = kSearchParty },
    { .blocks = kStory40 },
    { .when = kRoomInArea1, .blocks = kAssociationKnight },
    { .blocks = kMedicine },
    { .blocks = kRaids },
    { .blocks = kMonsterRaid },
    { .blocks = kTradeCity },
    { .when = kBeforeTurn24, .blocks = kFarSeer },
    { .when = kRoute29Open, .blocks = kKeyQuest },
    { .when = kRoute25Open, .blocks = kPair25 },
    { .when = kRoute2Open, .blocks = kChancellor },
    { .when = kRoute8Open, .blocks = kValley },
    { .when = kRoute9Open, .blocks = kAbduction },
    { .when = kRoute12Open, .blocks = kPrincessAndMe },
    { .blocks = kResolve21Story },
    { .blocks = kResolve21 },
    { .blocks = kDeathmatchStory },
    { .blocks = kDeathmatch },
    { .blocks = kSpyReportStory },
    { .blocks = kSpyReport },
    { .when = kRoute23Open, .blocks = kAssassination },
    { .blocks = kBondStory },
    { .blocks = kBond },
    { .when = kRoute28Open, .blocks = kKnight28 },
    { .when = kRoute30Open, .blocks = kKnight30 },
    { .blocks = kStrangersFall },
    { .blocks = kEternalReed },
    { .blocks = kSubjugation },
    { .when = kRoute39Open, .blocks = kKnight39 },
    { .blocks = kFinal13 },
};

// clang-format on

bool RouteOpen(CGTavScr& s, VarId routeVariable)
{
    // Any value other than kRouteClosed counts as open. Knight28Stays, by contrast, accepts only
    // kRouteOpen.
    return ReadVar(s, routeVariable) != kRouteClosed;
}

// Runs the sections in a fixed order with no return value, so variables written by earlier blocks
// feed the tests of later ones within the same turn end.
void RunTurnEnd(CGTavScr& s, const CallServices& services)
{
    auto run = [&](Section section) { RunSection(s, kSections[section], services); };

    // 1: unit 40, while area 1 has room for him.
    if (AllHold(s, kRoomInArea1))
    {
        // The hire section re-checks room in area 1 through its own when clause.
        run(kHireSection);
        // Worked sequence: at the first turn end with Part2 at 1, VarMissing40 goes from 0 to 1
        // and nothing plays. At the next, the search section runs. Any other VarMissing40 value
        // does neither.
        if (ReadVar(s, VarMainStory40Part2) == 1)
        {
            // The first turn end after his disappearance only notes it.
            if (ReadVar(s, VarMissing40) == 0)
                WriteVar(s.Drama, VarMissing40, 1);
            else if (ReadVar(s, VarMissing40) == 1)
                run(kSearchPartySection);
        }
    }
    run(kStory40Section);
    run(kAssociationKnightSection);
    run(kMedicineSection);
    run(kRaidSection);
    // Only 0 and 1 select a block; 4, written by the final raid, and any other value skip both.
    switch (ReadVar(s, VarMonsterRaid))
    {
    case 0:
        RunRuleBlock(s, kMonsterRaid[0], services);
        break;
    case 1:
        RunRuleBlock(s, kMonsterRaid[1], services);
        break;
    default:
        break;
    }
    run(kTradeCitySection);
    run(kFarSeerSection);
    run(kKeyQuestSection);
    run(kPair25Section);
    run(kChancellorSection);
    run(kValleySection);
    run(kAbductionSection);

    // Read after the abduction section, so the value includes anything the blocks above wrote
    // during this run.
    if (ReadVar(s, VarGameOver) == 1)
    {
        s.Data->GameEnd();
        return;
    }

    run(kPrincessAndMeSection);
    // Chooses the story form only when VarStoryActive21 is exactly 1; any other value takes the
    // normal form.
    if (RouteOpen(s, VarRoute21))
        run(ReadVar(s, VarStoryActive21) == 1 ? kResolve21StorySection : kResolve21Section);
    if (RouteOpen(s, VarRoute22))
    {
        run(ReadVar(s, VarStoryActive22) == 1 ? kDeathmatchStorySection : kDeathmatchSection);
        // VarStoryActive22 is read again here, so if the death-match story just set it to 2, the
        // normal spy report runs instead of the story one.
        run(ReadVar(s, VarStoryActive22) == 1 ? kSpyReportStorySection : kSpyReportSection);
    }
    // Unlike routes 21, 22 and 26, this route's check is the section's own when clause.
    run(kAssassinationSection);
    if (RouteOpen(s, VarRoute26))
        run(ReadVar(s, VarStoryActive26) == 1 ? kBondStorySection : kBondSection);
    run(kKnight28Section);
    run(kKnight30Section);
    if (RouteOpen(s, VarRoute38))
    {
        if (AllHold(s, kKnight38WithUnit3))
        {
            // Worked sequence: with VarMysteriousOne at 1, qualifying turn ends raise this from 0
            // to 1, then 2, then 3. The fourth plays the strangers' fall. Turn ends where the
            // knight-38 check fails do not advance it.
            int afterMysteriousOne = ReadVar(s, VarAfterMysteriousOne);
            if (afterMysteriousOne == 3)
                run(kStrangersFallSection);
            else if (afterMysteriousOne < 3 && ReadVar(s, VarMysteriousOne) == 1)
                WriteVar(s.Drama, VarAfterMysteriousOne, afterMysteriousOne + 1);
        }
        // Evaluated a second time, because the strangers'-fall scene may have changed life,
        // service or presence since the first check.
        if (AllHold(s, kKnight38WithUnit3))
        {
            int afterQuickening = ReadVar(s, VarAfterQuickening);
            // The same pattern with a shorter count: 0, then 1, then 2, then the reed. The reed's
            // effect writes 3, which stops the counter.
            if (afterQuickening == 2)
                run(kEternalReedSection);
            else if (afterQuickening < 2 && ReadVar(s, VarQuickening) == 1)
                WriteVar(s.Drama, VarAfterQuickening, afterQuickening + 1);
        }
        // Outside both knight-38 checks; its own conditions require unit 38 alive and unit 3
        // present.
        run(kSubjugationSection);
    }
    run(kKnight39Section);
    run(kFinal13Section);
}

// Ties the section table to RunTurnEnd under the name and kind that RunRuleSet receives.
constexpr RuleSet kTurnEndSet {
    .name = u"RunTurnEndRules",
    .kind = RuleKind::TurnEnd,
    .sections = kSections,
    .clearsWork = false,
    .fn = &RunTurnEnd,
};

} // namespace

// Returns a reference to the file's constexpr set, which lives for the whole program.
const RuleSet& TurnEndRuleSet()
{
    return kTurnEndSet;
}

// Adds the death-match root because ChooseDeathmatch picks it in code rather than from a scenes
// list.
void AddTurnEndScenes(std::vector<SceneRef>& scenes)
{
    scenes.push_back(Root(u"Scr4153ObsidianCastleDeathmatch"));
}

} // namespace GTav::RuleTables

namespace GTav
{

// Uses the game's services; the two-argument overload takes any CallServices.
void RunTurnEndRules(CGTavScr& s)
{
    RunTurnEndRules(s, GameCallServices());
}

// All work goes through RunRuleSet, which reaches RunTurnEnd through the set's fn.
void RunTurnEndRules(CGTavScr& s, const CallServices& services)
{
    RunRuleSet(s, RuleTables::TurnEndRuleSet(), services);
}

} // namespace GTav
