// The call-end rules of the chancellor (unit 2, ゴドフロワ), all at his person
// start and none guarded: his intrigue against the princess. The chain runs
// backwards through the table (the enchantress, the showdown, the faction
// crisis, the rumours, the showdown's sequel, the last reckoning), so one
// person start advances it by at most one step. V64 counts the rumours; the
// twelfth closes his route.
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

constexpr int kLastRumour = 12;

constexpr SceneRef kRumour = Root(u"Scr0300ChancellorEventLoop");
constexpr SceneRef kRumoursSpread = Root(u"Scr0300SpreadingRumoursV2");

// The rumour scene picks and captions its own area. When the princess sees
// through it the rumours stop; otherwise the twelfth spreads them for good.
void FireRumour(CGTavScr& s, const CallServices& services)
{
    IGTavDrama* drama = s.Drama;
    PlayScene(s, kRumour, services);
    WriteVar(drama, VarRumourCount, ReadVar(drama, VarRumourCount) + 1);
    s.EventResult = kEventFired;
    if (s.SceneChoice() == 1)
    {
        WriteVar(drama, VarRumoursDone, 1);
        return;
    }
    if (ReadVar(drama, VarRumourCount) != kLastRumour)
        return;
    s.SubjectArea = 1;
    ShowAreaCaption(s);
    PlayScene(s, kRumoursSpread, services);
    WriteVar(drama, VarRumoursDone, 1);
    WriteVar(drama, VarRoute2, kRouteClosed);
}

// clang-format off

constexpr Effect kInSeat[] = { SetArea(1) };

constexpr Cond kP1If[] = { VarIs(VarEventShowdownSequel, 1), TurnFrom(37), Is(AreaStat(1, 1), Test::Ge, 6400), ValueFrom(6400) };
constexpr Cond kP2If[] = { VarIs(VarRumoursDone, 1) };
constexpr SceneRef kP2Plays[] = { Root(u"Scr0300ShowdownSequel") };
constexpr RuleBlock kReckoning[] = {
    { .title = u"最後の清算", .guard = false, .progressVar = VarChancellorAgainReady, .conditions = kP1If, .caption = false },
    { .title = u"対決の続き", .guard = false, .progressVar = VarEventShowdownSequel, .conditions = kP2If, .before = kInSeat,
      .scenes = kP2Plays },
};

constexpr Cond kP3If[] = { VarIs(VarEventPrincessFactionCrisis, 1) };
constexpr Cond kP4If[] = { VarIs(VarEventShowdown, 1), Is(AreaStat(1, 1), Test::Ge, 4900), Alive(11) };
constexpr Cond kP5If[] = { VarIs(VarEventChancellorAndEnchantress, 1), Is(AreaStat(1, 1), Test::Ge, 3600) };
constexpr Cond kP6If[] = { Is(Computed(&FactionAreaCount, 1), Test::Ge, 4) };
constexpr SceneRef kP3Plays[] = { kRumour, kRumoursSpread };
constexpr SceneRef kP4Plays[] = { Root(u"Scr0300PrincessFactionCrisis") };
constexpr SceneRef kP5Plays[] = { Root(u"Scr0300Showdown") };
constexpr SceneRef kP6Plays[] = { Root(u"Scr0300ChancellorAndEnchantress") };
constexpr RuleBlock kIntrigue[] = {
    { .title = u"宰相の噂", .guard = false, .progressVar = VarRumoursDone, .setsProgress = false,
      .conditions = kP3If, .scenes = kP3Plays, .fire = &FireRumour },
    { .title = u"姫派の危機", .guard = false, .progressVar = VarEventPrincessFactionCrisis, .conditions = kP4If, .scenes = kP4Plays },
    { .title = u"対決", .guard = false, .progressVar = VarEventShowdown, .conditions = kP5If, .before = kInSeat,
      .scenes = kP5Plays },
    { .title = u"宰相と魔女", .guard = false, .progressVar = VarEventChancellorAndEnchantress, .conditions = kP6If, .scenes = kP6Plays },
};

// The intrigue needs him at the head of his faction.
constexpr Cond kHeadsFaction[] = { IsFactionHead(2) };

constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .blocks = kReckoning },
    { .callKind = CallPersonStart, .when = kHeadsFaction, .blocks = kIntrigue },
};

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules2",
    .owner = 2,
    .sections = kSections,
    .closingTitle = u"ゴドフロワ個別イベント終了",
};

} // namespace

const RuleSet& ChancellorRules()
{
    return kRules;
}

} // namespace GTav::CourtRules
