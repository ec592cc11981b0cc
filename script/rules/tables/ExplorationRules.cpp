// The exploration rules: a knight of the princess searching an area meets
// the story events that take place there or finds one of its treasures.
// The blocks of the explored area run in order, story events before
// treasures; after a block the run ends once an event has fired (a block
// marked no stop lets the next block still run). When none fires, the
// dispatcher plays the knight's ordinary search line.
#include "script/event/EventFrame.h"
#include "script/registry/FrameScenes.h"
#include "script/rules/RuleKit.h"

namespace GTav::RuleTables
{

namespace
{

// Exploration rules for areas 1 to 13, written as constant tables of rule blocks with a few
// callbacks where a table entry cannot express the logic. Each treasure is a compile-time Treasure
// value; TestsOf turns it into up to three conditions, and TreasureRow turns it into a block that
// sets the find's grade, plays a ReportTreasure member and may set VarAssessmentDownItem. Story
// events either list their scenes and effects directly or point to a fire or body callback that
// plays scenes and writes drama variables itself. kSections picks one area table per exploration,
// and AddExplorationScenes lists the scenes that the callbacks play, since no area block names
// them in its scenes field.
constexpr const char16_t* kReportTreasure = FrameScene<u"ReportTreasure">;

// The finder of a treasure.
enum class Finder : std::uint8_t
{
    Special, // units 33, 35, 37 and 39 (the trigger's flag form)
    Anyone, // the trigger with selector 0, which every finder passes
    Unmarked, // the event table read directly: only the goods must not be marked yet
    Status, // the finder's status value `index` at least `threshold`
    Area1Stat, // stat `index` of area 1 at least `threshold`, whoever the finder is
};

// A treasure: its goods id, who finds it, the grade of the find, and for
// some an extra requirement.
struct Treasure
{
    std::int32_t goods = 0;
    Finder finder = Finder::Anyone;
    // Its meaning depends on `finder`: a unit status number for Status and an area stat number for
    // Area1Stat; Special, Anyone and Unmarked leave it 0.
    std::int32_t index = 0;
    // The minimum that FinderTest passes to TriggerHolds with `index`; it is 0 for finders that
    // use no value.
    std::int32_t threshold = 0;
    // Passed to SetQuality before the report scene plays.
    std::int32_t quality = 0;
    bool assessment = false; // also needs VarAssessmentDownItem 0, and sets it
    // A negative value means no variable test. TestsOf adds the test only when this is 0 or more.
    std::int32_t whileVar = -1; // also needs this variable at `whileValue`
    std::int32_t whileValue = 0;
};

constexpr Treasure Special(std::int32_t goods, std::int32_t quality)
{
    return { goods, Finder::Special, 0, 0, quality };
}
constexpr Treasure Anyone(std::int32_t goods, std::int32_t quality)
{
    return { goods, Finder::Anyone, 0, 0, quality };
}
constexpr Treasure Unmarked(std::int32_t goods, std::int32_t quality)
{
    return { goods, Finder::Unmarked, 0, 0, quality };
}
// Stores the variable's Index() so that a VarId can live in a constexpr template argument. It is
// rebuilt with VarId(t.whileVar) in TestsOf.
constexpr Treasure UnmarkedWhile(std::int32_t goods, VarId variable, std::int32_t value, std::int32_t quality)
{
    return { goods, Finder::Unmarked, 0, 0, quality, false, variable.Index(), value };
}
constexpr Treasure Status(std::int32_t goods, std::int32_t index, std::int32_t threshold, std::int32_t quality)
{
    return { goods, Finder::Status, index, threshold, quality };
}
constexpr Treasure Area1Stat(std::int32_t goods, std::int32_t index, std::int32_t threshold, std::int32_t quality)
{
    return { goods, Finder::Area1Stat, index, threshold, quality };
}
// Takes a copy and returns it with the flag set, so it wraps any other factory. For example,
// WithAssessment(Status(1219, 0, 4900, 1)) keeps Status's fields and adds the
// VarAssessmentDownItem test and its effect.
constexpr Treasure WithAssessment(Treasure treasure)
{
    treasure.assessment = true;
    return treasure;
}

// Builds the single condition that decides whether this subject finds the goods. Special and
// Anyone differ only in the third TriggerHolds argument (1 or 0). Status passes kUnitStatus0 +
// index with the threshold, and Area1Stat passes kAreaStat0 + index with a last argument of 1. For
// example, Status(1293, 2, 1600, 2) gives TriggerHolds(1293, kRuleSubject, 0, kUnitStatus0 + 2,
// 1600, 0).
constexpr Cond FinderTest(const Treasure& t)
{
    switch (t.finder)
    {
    case Finder::Special:
        return TriggerHolds(t.goods, kRuleSubject, 1, 0, 0, 0);
    case Finder::Anyone:
        return TriggerHolds(t.goods, kRuleSubject, 0, 0, 0, 0);
    case Finder::Unmarked:
        // Holds while the goods' Fired value is 0, with no check of who the finder is.
        return Is(Fired(t.goods), Test::Eq, 0);
    case Finder::Status:
        return TriggerHolds(t.goods, kRuleSubject, 0, kUnitStatus0 + t.index, t.threshold, 0);
    case Finder::Area1Stat:
        return TriggerHolds(t.goods, kRuleSubject, 0, kAreaStat0 + t.index, t.threshold, 1);
    }
    // Reached only for a Finder value outside the enumerators. The condition 0 == 1 can never
    // hold, so such a treasure is never found.
    return Is(Const(0), Test::Eq, 1);
}

// The conditions of a treasure, in the order they are tested.
struct TreasureTests
{
    // Three slots are enough because TestsOf adds at most the assessment test, the while test and
    // the finder test.
    Cond conditions[3] = {};
    std::size_t count = 0;
};

// Variable tests come before FinderTest, and the finder test is always last. A treasure with both
// extras gets three conditions; a plain one gets one, so count is always between 1 and 3.
constexpr TreasureTests TestsOf(const Treasure& t)
{
    TreasureTests tests;
    if (t.assessment)
        tests.conditions[tests.count++] = VarIs(VarAssessmentDownItem, 0);
    if (t.whileVar >= 0)
        tests.conditions[tests.count++] = VarIs(VarId(t.whileVar), t.whileValue);
    tests.conditions[tests.count++] = FinderTest(t);
    return tests;
}

// Shared by assessment treasures and the General's Note block in area 12. Each of these also needs
// the variable at 0, so the first of them to fire blocks all the others.
constexpr Effect kAssessmentDown[] = { SetVar(VarAssessmentDownItem, 1) };

// A treasure as a block: its tests, the grade set before the caption, the
// report of its goods (which marks them found, so each is found once).
template <Treasure T> struct TreasureRow
{
    // These are static members of each instantiation. The spans in `block` point into storage that
    // lasts for the whole program, so copies made by Find stay valid.
    static constexpr TreasureTests tests = TestsOf(T);
    static constexpr Effect quality[] = { SetQuality(T.quality) };
    static constexpr SceneRef report[] = { MemberOf(kReportTreasure, T.goods) };
    // Every treasure block stops the run after it fires. Its after span is empty unless the
    // treasure needs the assessment variable.
    static constexpr RuleBlock block {
        .title = u"探索：宝物発見",
        .guard = false,
        .stops = true,
        .conditions = std::span<const Cond>(tests.conditions, tests.count),
        .before = quality,
        .scenes = report,
        .after = T.assessment ? std::span<const Effect>(kAssessmentDown) : std::span<const Effect>(),
    };
};

// Copies the block of the TreasureRow instantiation for T. Two Find uses with equal Treasure
// values share one instantiation and its arrays.
template <Treasure T> constexpr RuleBlock Find = TreasureRow<T>::block;

// The holy-sword sites of knight 3's search; two steps of VarWeaponSearch3
// bring the sword's follow-up.
struct SwordSite
{
    // Set to 1 by FireSwordSite once the site has been searched.
    VarId progress;
    // Amount added to VarWeaponSearch3 when the site fires.
    std::int32_t step;
    const char16_t* scene;
};

// The index is FireSwordSite's template argument: 0 is site C (area 2), 1 is site A (area 11), 2
// is site B (area 12). Site C's step of 2 reaches the follow-up alone, while A and B need each
// other.
constexpr SwordSite kSwordSites[] = {
    { VarHolySwordSiteC, 2, FrameScene<u"Scr0542HolySwordSearchSiteC"> },
    { VarHolySwordSiteA, 1, FrameScene<u"Scr0542HolySwordSearchSiteA"> },
    { VarHolySwordSiteB, 1, FrameScene<u"Scr0542HolySwordSearchSiteB"> },
};
constexpr const char16_t* kTwinDaggers = FrameScene<u"Scr0542TwinDaggersQuest">;
constexpr const char16_t* kSiteAV2 = FrameScene<u"Scr0542HolySwordSearchSiteAV2">;

// The caption and site scene always play and the progress is always counted. The follow-up plays
// only when VarWeaponSearch3 reaches 2. For example, A first takes the total from 0 to 1 and
// returns; B later takes it from 1 to 2 and goes on. C from 0 goes straight to 2.
template <int Site> void FireSwordSite(CGTavScr& s, const CallServices& services)
{
    const SwordSite& site = kSwordSites[Site];
    ShowAreaCaption(s);
    PlayScene(s, Root(site.scene), services);
    WriteVar(s, site.progress, 1);
    WriteVar(s.Drama, VarWeaponSearch3, ReadVar(s.Drama, VarWeaponSearch3) + site.step);
    // The value is read again after the write, so the test sees the new total.
    if (ReadVar(s.Drama, VarWeaponSearch3) < 2)
        return;
    // When unit 12's life field is 1, the twin-daggers scene plays with no new caption. Any other
    // value shows a caption and plays site A's second scene.
    if (GetUnitField(s, 12, kUnitLife) == 1)
        PlayScene(s, Root(kTwinDaggers), services);
    else
    {
        ShowAreaCaption(s);
        PlayScene(s, Root(kSiteAV2), services);
    }
    // Choice 0 in whichever follow-up scene played sets VarProgress3 to 7. kHolySwordIf needs 6,
    // so no site block fires after that.
    if (s.SceneChoice() == 0)
        WriteVar(s.Drama, VarProgress3, 7);
}

// Area 6: unit 40's spiral chapters come first when he is the explorer;
// otherwise the explorer's prowess decides whether the dispatch is taken up.
constexpr const char16_t* kSpiralChapters[] = { FrameScene<u"Scr2220SpiralWith40Part1">,
    FrameScene<u"Scr2220SpiralWith40Part2">, FrameScene<u"Scr2220SpiralWith40Part3"> };
constexpr const char16_t* kDispatchRefused = FrameScene<u"Scr2220DispatchRefused">;
constexpr const char16_t* kDispatchAccepted = FrameScene<u"Scr2220DispatchAccepted">;

// The args pointer is ignored. It returns 0 only when unit 40's chapters have reached 3 and
// VarDispatch6 is nonzero; kDispatchIf needs 1.
int DispatchStillOpen(CGTavScr& s, const std::int32_t*)
{
    return ReadVar(s.Drama, VarDispatch40) == 3 && ReadVar(s.Drama, VarDispatch6) != 0 ? 0 : 1;
}

// The chapter value doubles as the index into kSpiralChapters. For example, a value of 0 plays
// Part1 and stores 1, so the next exploration by unit 40 plays Part2.
void FireDispatch(CGTavScr& s, const CallServices& services)
{
    IGTavDrama* drama = s.Drama;
    int chapter = ReadVar(drama, VarDispatch40);
    ShowAreaCaption(s);
    // The 0 to 2 range check keeps the array index in bounds. Any other value, or Confidence40
    // equal to 1, falls through to the prowess test.
    if (s.Subject == 40 && ReadVar(drama, VarConfidence40) != 1 && chapter >= 0 && chapter <= 2)
    {
        PlayScene(s, Root(kSpiralChapters[chapter]), services);
        WriteVar(drama, VarDispatch40, chapter + 1);
        // Only the last chapter settles the dispatch. VarDispatch6 becomes 2, the same value a
        // refusal leaves.
        if (chapter == 2)
        {
            WriteVar(drama, VarDispatch6, 2);
            WriteVar(drama, VarDispatchToArea6, 1);
        }
        return;
    }
    // Status 3 of the explorer decides: below 1600 is refused (VarDispatch6 = 2), and 1600 or more
    // is accepted (VarDispatch6 = 1).
    if (GetUnitField(s, s.Subject, kUnitStatus0 + 3) < 1600)
    {
        PlayScene(s, Root(kDispatchRefused), services);
        WriteVar(drama, VarDispatch6, 2);
    }
    else
    {
        PlayScene(s, Root(kDispatchAccepted), services);
        WriteVar(drama, VarDispatch6, 1);
    }
    // Both prowess outcomes mark the dispatch as handled. Spiral chapters 0 and 1 return before
    // this write.
    WriteVar(drama, VarDispatchToArea6, 1);
}

// Area 9: after the second raid, a player who chose to pursue sees the
// third.
constexpr const char16_t* kBanditRaid2 = FrameScene<u"Scr25xxBanditRaidTwoAndThree">;
constexpr const char16_t* kBanditRaid3 = FrameScene<u"Scr2510BanditRaidTwoAndThree">;

// The second raid always plays. If the choice is not 1, VarBanditRaid stays 1, so kBanditRaidIf
// can still hold on a later exploration within turns 16 to 20.
void FireBanditRaid(CGTavScr& s, const CallServices& services)
{
    ShowAreaCaption(s);
    PlayScene(s, Root(kBanditRaid2), services);
    if (s.SceneChoice() != 1)
        return;
    // Set to 2 before the third raid plays and to 3 after it.
    WriteVar(s.Drama, VarBanditRaid, 2);
    PlayScene(s, Root(kBanditRaid3), services);
    WriteVar(s.Drama, VarBanditRaid, 3);
}

// Area 8: a refusal in any of the three answers closes unit 8's route.
void NoblesseAnswered(CGTavScr& s)
{
    // The refusal answer differs per slot: 1 for kChoice, 2 for kChoice2 and 1 for kChoice3.
    // Without any refusal, VarNoblesseOblige becomes 1, which kChildsPlayIf needs.
    const std::int32_t* t = s.EventTrace;
    if (t[kChoice] == 1 || t[kChoice2] == 2 || t[kChoice3] == 1)
        WriteVar(s.Drama, VarRoute8, kRouteClosed);
    else
        WriteVar(s.Drama, VarNoblesseOblige, 1);
}

// Area 10: the smuggling ring, one chapter per exploration by the knight
// who infiltrated it.
int InfiltratorCandidate(CGTavScr& s, const std::int32_t*)
{
    // Only these seven subjects can start the smuggling ring's first chapter. The args pointer is
    // ignored.
    switch (s.Subject)
    {
    case 22:
    case 26:
    case 28:
    case 29:
    case 31:
    case 32:
    case 36:
        return 1;
    default:
        return 0;
    }
}

int AreaCondition(CGTavScr& s, const std::int32_t* args)
{
    // args[0] is the area number bound by Computed(&AreaCondition, 12). The result is that area's
    // GetCondition value, which kGeneralsNoteIf compares with 5.
    return s.Data->Area(static_cast<unsigned>(args[0]))->GetCondition();
}

// clang-format off

constexpr Cond kSameInfiltrator = Is(Var(VarSmugglingRingInfiltrator), Test::Eq, Field(CallField::Subject));
// The first chapter needs the ring gift and a candidate explorer. Later chapters need the same
// subject instead.
constexpr Cond kRing0If[] = { VarIs(VarRingGift, 1), Is(Computed(&InfiltratorCandidate), Test::Eq, 1) };
// Holds only for the subject that kRing0Then stored, so no other knight can continue the ring. The
// investigation chapter reuses this array.
constexpr Cond kRing1If[] = { kSameInfiltrator };
constexpr Cond kRing3If[] = { kSameInfiltrator, VarIs(VarSmugglingRingKnight, 1) };
constexpr SceneRef kRing0Plays[] = { Root(FrameScene<u"Scr26xxSmugglersInfiltration">) };
constexpr SceneRef kRing1Plays[] = { Root(FrameScene<u"Scr26xxSmugglersTest">) };
constexpr SceneRef kRing2Plays[] = { Root(FrameScene<u"Scr26xxSmugglersInvestigation">) };
constexpr SceneRef kRing3Plays[] = { Root(FrameScene<u"Scr2642SmugglersSolved">) };
// Stores the explorer's subject number as the infiltrator, which kSameInfiltrator then compares
// against.
constexpr Effect kRing0Then[] = {
    SetVarTo(VarSmugglingRingInfiltrator, Field(CallField::Subject)), SetVar(VarProgress10, 3) };
constexpr Effect kRing1Then[] = { SetVar(VarProgress10, 4) };
constexpr Effect kRing2Then[] = { SetVar(VarProgress10, 5) };
// Both the ending flag and the lead-in are skipped when VarRoute10 is already kRouteLeadIn.
constexpr Effect kRing3Then[] = {
    SetVar(VarProgress10, 6), EndingSelectable().When(VarIsNot(VarRoute10, kRouteLeadIn)),
    LeadIn(VarRoute10).When(VarIsNot(VarRoute10, kRouteLeadIn)) };
// The entry index must equal VarSmugglingRing, because RingBody indexes by it. Each entry's
// progressAt is its own index and its progressSet is index + 1.
constexpr RuleBlock kRingChapters[] = {
    { .title = u"密輸団：潜入", .progressVar = VarSmugglingRing, .progressAt = 0, .progressSet = 1,
      .conditions = kRing0If, .scenes = kRing0Plays, .after = kRing0Then },
    { .title = u"密輸団：試験", .progressVar = VarSmugglingRing, .progressAt = 1, .progressSet = 2,
      .conditions = kRing1If, .scenes = kRing1Plays, .after = kRing1Then },
    { .title = u"密輸団：調査", .progressVar = VarSmugglingRing, .progressAt = 2, .progressSet = 3,
      .conditions = kRing1If, .scenes = kRing2Plays, .after = kRing2Then },
    { .title = u"密輸団：解決", .progressVar = VarSmugglingRing, .progressAt = 3, .progressSet = 4,
      .conditions = kRing3If, .scenes = kRing3Plays, .after = kRing3Then },
};

// clang-format on

int RingBody(CGTavScr& s, const RuleBlock&, const CallServices& services)
{
    // Picks the chapter entry from the ring's progress variable instead of testing all four
    // blocks.
    int chapter = ReadVar(s.Drama, VarSmugglingRing);
    // Out-of-range values, such as 4 after the solved chapter, store the value in EventProgress
    // and return 0 without running any chapter.
    if (chapter < 0 || chapter >= static_cast<int>(std::size(kRingChapters)))
    {
        s.EventProgress = chapter;
        return 0;
    }
    return RunBlockSteps(s, kRingChapters[chapter], services, true);
}

// clang-format off

constexpr Effect kInArea1[] = { SetArea(1) };
// Shared by all three sword-site blocks. FireSwordSite's move of VarProgress3 to 7 closes all of
// them together.
constexpr Cond kHolySwordIf[] = { VarIs(VarProgress3, 6) };

// Area 1.
constexpr SceneRef kMonsterRaid2Plays[] = { Root(u"Scr00xxMonsterRaid2") };
// Only choice 1 moves the raid to 2; any other answer leaves it at 1.
constexpr Effect kMonsterRaid2Then[] = { SetVar(VarMonsterRaid, 2).When(ChoiceIs(1)) };
constexpr RuleBlock kArea1[] = {
    { .title = u"魔物の襲撃２", .guard = false, .stops = true, .progressVar = VarMonsterRaid, .progressAt = 1,
      .setsProgress = false, .scenes = kMonsterRaid2Plays, .after = kMonsterRaid2Then },
    Find<Special(1716, 2)>, Find<Status(1293, 2, 1600, 2)>, Find<Area1Stat(1613, 1, 2500, 0)>,
    Find<Status(1655, 3, 1600, 3)>, Find<Status(1755, 3, 4900, 3)>,
};

// Area 2.
constexpr RuleBlock kArea2[] = {
    { .title = u"聖剣探索：遺跡Ｃ", .guard = false, .stops = true, .progressVar = VarHolySwordSiteC,
      .setsProgress = false, .conditions = kHolySwordIf, .fire = &FireSwordSite<0> },
    Find<Special(1738, 5)>, Find<Status(1629, 2, 4900, 2)>, Find<Status(1749, 3, 4900, 3)>,
    Find<Area1Stat(1605, 1, 1000, 0)>, Find<Status(1664, 3, 1600, 3)>, Find<Status(1242, 2, 1600, 2)>,
};

// Area 3.
constexpr RuleBlock kArea3[] = {
    Find<Special(1670, 5)>, Find<Area1Stat(1604, 2, 4900, 0)>, Find<Status(1285, 2, 4900, 2)>,
    Find<Status(1625, 2, 1600, 2)>,
};

// Area 4.
constexpr RuleBlock kArea4[] = {
    Find<Special(1288, 5)>, Find<Unmarked(1248, 0)>, Find<Area1Stat(1601, 0, 4900, 0)>,
    Find<Status(1409, 4, 1600, 4)>, Find<Status(1252, 2, 1600, 2)>, Find<Status(1255, 2, 4900, 2)>,
};

// Area 5.
constexpr Cond kSage5If[] = { TurnWithin(11, 39), VarIs(VarSageSearch, 4), Alive(5) };
constexpr SceneRef kSage5Plays[] = { Root(u"Scr21xxSagesSearch5") };
constexpr Effect kSage5Then[] = { SetVar(VarSageSearch, 5) };
// SetArea(1) runs before the scene, as in every sage block. The sage chain runs 1→2 in area 8, 2→3
// in area 9, 3→4 in area 12 and 4→5 here, and each step needs the value left by the one before.
constexpr RuleBlock kArea5[] = {
    { .title = u"賢者探索５", .guard = false, .stops = true, .conditions = kSage5If, .before = kInArea1,
      .scenes = kSage5Plays, .after = kSage5Then },
    Find<Special(1759, 5)>, Find<Status(1745, 3, 1600, 3)>, Find<Status(1218, 0, 1600, 1)>,
    Find<Status(1261, 4, 1600, 4)>, Find<Status(1291, 2, 1600, 2)>, Find<Area1Stat(1603, 5, 2500, 0)>,
};

// Area 6.
constexpr Cond kDispatchIf[] = {
    VarIs(VarTerritoryEvent6, 3), Is(Computed(&DispatchStillOpen), Test::Eq, 1), Alive(6) };
// The dispatch block comes before the treasures, so while kDispatchIf holds and the block fires,
// no treasure is found in area 6 on that exploration.
constexpr RuleBlock kArea6[] = {
    { .title = u"領地６への派遣", .guard = false, .stops = true, .progressVar = VarDispatchToArea6,
      .setsProgress = false, .conditions = kDispatchIf, .fire = &FireDispatch },
    Find<Special(1214, 5)>, Find<Status(1209, 0, 1600, 1)>, Find<Area1Stat(1602, 4, 1000, 0)>,
    Find<Status(1756, 3, 1600, 3)>, Find<Status(1254, 2, 1600, 2)>, Find<Status(1636, 2, 4900, 2)>,
};

// Area 7.
constexpr Cond kGreatRaid2If[] = { TurnWithin(41, 46), VarIs(VarGreatBarbarianRaid, 1), Alive(7) };
constexpr SceneRef kGreatRaid2Plays[] = { Root(u"Scr23xxGreatBarbarianRaid2") };
constexpr Effect kGreatRaid2Then[] = { SetVar(VarGreatBarbarianRaid, 2).When(ChoiceIs(1)) };
constexpr Cond kRaid2If[] = { TurnWithin(6, 10), VarIs(VarBarbarianRaid, 1), Alive(7) };
constexpr SceneRef kRaid2Plays[] = { Root(u"Scr23xxBarbarianRaid2") };
constexpr Effect kRaid2Then[] = { SetVar(VarBarbarianRaid, 2).When(ChoiceIs(1)) };
constexpr RuleBlock kArea7[] = {
    { .title = u"蛮族の大襲撃２", .guard = false, .conditions = kGreatRaid2If, .scenes = kGreatRaid2Plays,
      .after = kGreatRaid2Then },
    { .title = u"蛮族の襲撃２", .guard = false, .stops = true, .conditions = kRaid2If, .scenes = kRaid2Plays,
      .after = kRaid2Then },
    Find<Special(1633, 5)>, Find<Status(1220, 0, 1600, 1)>, Find<Status(1229, 0, 4900, 1)>, Find<Anyone(1418, 3)>,
    Find<Area1Stat(1610, 3, 4900, 0)>, Find<Status(1648, 3, 1600, 3)>,
};

// Area 8.
constexpr Cond kChildsPlayIf[] = { VarIs(VarNoblesseOblige, 1), Is(Affinity(8, 1), Test::Ge, 3600) };
constexpr SceneRef kChildsPlayPlays[] = { Root(u"Scr2453ChildsPlayV2") };
constexpr Cond kNoblesseIf[] = { Is(Affinity(8, 1), Test::Ge, 3600) };
constexpr SceneRef kNoblessePlays[] = { Root(u"Scr2453NoblesseObligeV2") };
constexpr Effect kNoblesseThen[] = { RunEffect(&NoblesseAnswered) };
constexpr Cond kSage2If[] = { TurnWithin(8, 14), VarIs(VarSageSearch, 1), Alive(5) };
constexpr SceneRef kSage2Plays[] = { Root(u"Scr21xxSagesSearch2") };
constexpr Effect kSage2Then[] = { SetVar(VarSageSearch, 2) };
// Child's Play is listed first but needs VarNoblesseOblige 1, which only NoblesseAnswered sets
// after the Noblesse block.
constexpr RuleBlock kArea8[] = {
    { .title = u"子供の遊び", .guard = false, .stops = true, .progressVar = VarChildsPlay,
      .conditions = kChildsPlayIf, .scenes = kChildsPlayPlays },
    { .title = u"高貴なる義務", .guard = false, .stops = true, .progressVar = VarNoblesseOblige,
      .setsProgress = false, .conditions = kNoblesseIf, .scenes = kNoblessePlays, .after = kNoblesseThen },
    { .title = u"賢者探索２", .guard = false, .stops = true, .conditions = kSage2If, .before = kInArea1,
      .scenes = kSage2Plays, .after = kSage2Then },
    Find<Special(1668, 5)>, Find<Status(1215, 0, 1600, 1)>, Find<Status(1217, 0, 4900, 1)>,
    Find<Status(1294, 2, 4900, 2)>, Find<Area1Stat(1607, 4, 2500, 0)>, Find<Status(1631, 2, 1600, 2)>,
    Find<Status(1676, 3, 1600, 3)>,
};

// Area 9.
constexpr Cond kBanditRaidIf[] = { TurnWithin(16, 20), VarIs(VarBanditRaid, 1), Alive(9) };
constexpr Cond kSage3If[] = { TurnWithin(8, 22), VarIs(VarSageSearch, 2), Alive(5) };
constexpr SceneRef kSage3Plays[] = { Root(u"Scr21xxSagesSearch3") };
constexpr Effect kSage3Then[] = { SetVar(VarSageSearch, 3) };
constexpr RuleBlock kArea9[] = {
    { .title = u"山賊の襲撃２・３", .guard = false, .stops = true, .conditions = kBanditRaidIf,
      .fire = &FireBanditRaid },
    { .title = u"賢者探索３", .guard = false, .conditions = kSage3If, .before = kInArea1, .scenes = kSage3Plays,
      .after = kSage3Then },
    Find<Special(1727, 5)>, Find<Status(1221, 0, 1600, 1)>, Find<Status(1222, 0, 4900, 1)>,
    Find<Status(1290, 2, 1600, 2)>, Find<Area1Stat(1609, 2, 2500, 0)>, Find<Status(1657, 3, 1600, 3)>,
};

// Area 10.
constexpr RuleBlock kArea10[] = {
    { .title = u"密輸団", .guard = false, .stops = true, .body = &RingBody },
    Find<Special(1287, 5)>, Find<Status(1205, 0, 4900, 1)>, Find<Status(1208, 0, 1600, 1)>,
    Find<Area1Stat(1612, 0, 2500, 0)>, Find<Status(1637, 2, 1600, 2)>, Find<Status(1646, 3, 1600, 3)>,
};

// Area 11.
constexpr RuleBlock kArea11[] = {
    { .title = u"聖剣探索：遺跡Ａ", .guard = false, .stops = true, .progressVar = VarHolySwordSiteA,
      .setsProgress = false, .conditions = kHolySwordIf, .fire = &FireSwordSite<1> },
    Find<Special(1699, 5)>, Find<Status(1206, 0, 1600, 1)>, Find<WithAssessment(Status(1219, 0, 4900, 1))>,
    Find<Status(1295, 2, 1600, 2)>, Find<Area1Stat(1606, 3, 2500, 0)>, Find<Status(1649, 3, 4900, 3)>,
    Find<Status(1661, 3, 1600, 3)>,
};

// Area 12.
constexpr Cond kWolfRaid2If[] = {
    TurnWithin(11, 46), VarIs(VarFlameWolfRaid, 1), Alive(12), Is(UnitStatus(kRuleSubject, 2), Test::Ge, 1600) };
constexpr SceneRef kWolfRaid2Plays[] = { Root(u"Scr28xxFlameWolfRaid2") };
constexpr Effect kWolfRaid2Then[] = { SetVar(VarFlameWolfRaid, 2).When(ChoiceIs(1)) };
constexpr Cond kSage4If[] = { TurnWithin(8, 31), VarIs(VarSageSearch, 3), Alive(5) };
constexpr SceneRef kSage4Plays[] = { Root(u"Scr21xxSagesSearch4") };
constexpr Effect kSage4Then[] = { SetVar(VarSageSearch, 4) };
// Needs the assessment variable still at 0 and area 12's condition equal to 5. It sets grade 0
// before its scene and ends with kAssessmentDown.
constexpr Cond kGeneralsNoteIf[] = {
    VarIs(VarAssessmentDownItem, 0), Is(Computed(&AreaCondition, 12), Test::Eq, 5) };
constexpr Effect kGeneralsNoteGrade[] = { SetQuality(0) };
constexpr SceneRef kGeneralsNotePlays[] = { Root(u"Scr00xxGeneralsNote") };
// The General's Note comes before the two assessment treasures here. Once any one of the three
// fires, the others' VarAssessmentDownItem test fails, and so does the test of treasure 1219 in
// area 11.
constexpr RuleBlock kArea12[] = {
    { .title = u"炎狼の襲撃２", .guard = false, .stops = true, .conditions = kWolfRaid2If,
      .scenes = kWolfRaid2Plays, .after = kWolfRaid2Then },
    { .title = u"聖剣探索：遺跡Ｂ", .guard = false, .stops = true, .progressVar = VarHolySwordSiteB,
      .setsProgress = false, .conditions = kHolySwordIf, .fire = &FireSwordSite<2> },
    { .title = u"賢者探索４", .guard = false, .stops = true, .conditions = kSage4If, .before = kInArea1,
      .scenes = kSage4Plays, .after = kSage4Then },
    { .title = u"将軍の覚書", .guard = false, .stops = true, .conditions = kGeneralsNoteIf,
      .before = kGeneralsNoteGrade, .scenes = kGeneralsNotePlays, .after = kAssessmentDown },
    Find<Special(1659, 5)>, Find<WithAssessment(Status(1241, 2, 6400, 2))>,
    Find<WithAssessment(Status(1263, 4, 4900, 4))>, Find<UnmarkedWhile(1497, VarFlameWolfRaid, 3, 0)>,
    Find<Area1Stat(1611, 2, 2500, 0)>, Find<Status(1671, 3, 4900, 3)>, Find<Status(1753, 3, 1600, 3)>,
};

// Area 13.
constexpr RuleBlock kArea13[] = {
    Find<Special(1226, 0)>, Find<Status(1245, 2, 1600, 0)>, Find<Status(1260, 4, 1600, 2)>,
    Find<UnmarkedWhile(1516, VarMonsterRaid, 3, 0)>, Find<Area1Stat(1614, 5, 4900, 0)>,
    Find<Status(1628, 2, 4900, 2)>, Find<Status(1644, 3, 1600, 3)>, Find<Status(1729, 4, 4900, 4)>,
};

// Only a knight of the princess finds anything, and only in areas 1 to 13.
template <int Area> constexpr Cond kExploring[] = {
    CallIs(CallField::SubjectMaster, 1), CallIs(CallField::SubjectArea, Area) };

// One section per area. Each section's when array tests the subject's master and the area number,
// so a given call can match only one section.
constexpr RuleSection kSections[] = {
    { .when = kExploring<1>, .blocks = kArea1 },
    { .when = kExploring<2>, .blocks = kArea2 },
    { .when = kExploring<3>, .blocks = kArea3 },
    { .when = kExploring<4>, .blocks = kArea4 },
    { .when = kExploring<5>, .blocks = kArea5 },
    { .when = kExploring<6>, .blocks = kArea6 },
    { .when = kExploring<7>, .blocks = kArea7 },
    { .when = kExploring<8>, .blocks = kArea8 },
    { .when = kExploring<9>, .blocks = kArea9 },
    { .when = kExploring<10>, .blocks = kArea10 },
    { .when = kExploring<11>, .blocks = kArea11 },
    { .when = kExploring<12>, .blocks = kArea12 },
    { .when = kExploring<13>, .blocks = kArea13 },
};

// clang-format on

constexpr RuleSet kExplorationSet {
    .name = u"RunExplorationRules",
    .kind = RuleKind::Exploration,
    .sections = kSections,
    .clearsWork = false,
};

} // namespace

// Returns a reference to a namespace-scope constexpr object, which stays valid for the whole
// program.
const RuleSet& ExplorationRuleSet()
{
    return kExplorationSet;
}

// Appends scenes to the vector without clearing it, so calling it twice adds duplicates. It covers
// the scenes played by the fire callbacks and the ring chapters, which RingBody reaches by index.
void AddExplorationScenes(std::vector<SceneRef>& scenes)
{
    for (const SwordSite& site : kSwordSites)
        scenes.push_back(Root(site.scene));
    scenes.push_back(Root(kTwinDaggers));
    scenes.push_back(Root(kSiteAV2));
    for (const char16_t* chapter : kSpiralChapters)
        scenes.push_back(Root(chapter));
    scenes.push_back(Root(kDispatchRefused));
    scenes.push_back(Root(kDispatchAccepted));
    scenes.push_back(Root(kBanditRaid2));
    scenes.push_back(Root(kBanditRaid3));
    // Inserts each chapter's whole scenes span, in chapter order.
    for (const RuleBlock& chapter : kRingChapters)
        scenes.insert(scenes.end(), chapter.scenes.begin(), chapter.scenes.end());
}

} // namespace GTav::RuleTables
