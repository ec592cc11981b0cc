// The call-end rules of the black noble (unit 3, ラウル): his story in turns
// 27 to 32 at his person start (V47 is his chapter, V559 the outcome the
// princess chose in turn 28, V74 the steps of its aftermath) and his dates
// through the gift of goods 1292. Only the wish to be friends is guarded.
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

constexpr int kDateGift = 1292;

constexpr SceneRef kAftermath = Root(u"Scr0520DistortionAftermath");
constexpr SceneRef kAftermathV2 = Root(u"Scr0520DistortionAftermathV2");
constexpr SceneRef kAftermathV3 = Root(u"Scr0520DistortionAftermathV3");

// The aftermath of turn 28: the outcome's scene (none for outcome 0), and at
// the step that finds V74 at 1 the decisive scene, whose second answer either
// completes the aftermath or closes his route.
void FireAftermath(CGTavScr& s, const CallServices& services)
{
    IGTavDrama* drama = s.Drama;
    int outcome = ReadVar(drama, VarDistortionOutcome);
    if (outcome == 1)
        PlayScene(s, kAftermath, services);
    else if (outcome == 2)
        PlayScene(s, kAftermathV3, services);
    s.EventResult = kEventFired;
    if (ReadVar(drama, VarAftermath) != 1)
    {
        WriteVar(drama, VarAftermath, ReadVar(drama, VarAftermath) + 1);
        return;
    }
    PlayScene(s, kAftermathV2, services);
    if (s.SceneChoice2() != 0)
    {
        WriteVar(drama, VarBecomeFriends, 1);
        WriteVar(drama, VarAftermathDone, 1);
        WriteVar(drama, VarAftermath, 5);
        WriteVar(drama, VarDistortionOutcome, 0);
        WriteVar(drama, VarProgress3, 4);
    }
    else
    {
        WriteVar(drama, VarRoute3, kRouteClosed);
        WriteVar(drama, VarAftermath, 2);
    }
}

constexpr SceneRef kDate = Root(u"Scr05xxDate");
constexpr SceneRef kWantToBeFiancee = Root(u"Scr0553WantToBeFiancee");
constexpr SceneRef kFirstDate = Root(u"Scr05xxDateV5");
constexpr SceneRef kDateV2 = Root(u"Scr05xxDateV2");
constexpr SceneRef kDateV3 = Root(u"Scr05xxDateV3");
constexpr SceneRef kDateV4 = Root(u"Scr05xxDateV4");
constexpr SceneRef kDateEnd = Root(u"Scr0553Date");

// A date: the gift is used up, then either the proposal (chapter 7) or a
// date by how far they have come, closed by the date's end.
void FireDate(CGTavScr& s, const CallServices& services)
{
    IGTavDrama* drama = s.Drama;
    ShowAreaCaption(s);
    PlayScene(s, kDate, services);
    s.EventResult = kEventFired;
    TestAndSetEventFired(s, kDateGift, 1);
    int chapter = ReadVar(drama, VarProgress3);
    if (chapter == 7)
    {
        PlayScene(s, kWantToBeFiancee, services);
        // The scene reports its choice plus 10: 10 is the first option.
        if (s.SceneChoice2() == 10)
            WriteVar(drama, VarRoute3, kRouteClosed);
        else
        {
            WriteVar(drama, VarProgress3, 8);
            WriteVar(drama, VarRoute3, kRouteLeadIn);
            WriteVar(drama, VarEndingSelectable, 1);
        }
        return;
    }
    if (ReadVar(drama, VarDateCount) == 0)
    {
        PlayScene(s, kFirstDate, services);
        WriteVar(drama, VarDateCount, ReadVar(drama, VarDateCount) + 1);
    }
    else if (chapter == 9)
        PlayScene(s, kDateV2, services);
    else if (GetUnitStat(s, 3, 1) < 3600)
        PlayScene(s, kDateV4, services);
    else
        PlayScene(s, kDateV3, services);
    PlayScene(s, kDateEnd, services);
    if (s.SceneChoice() == 1 && ReadVar(drama, VarProgress3) == 5)
        WriteVar(drama, VarProgress3, 6);
}

// clang-format off

constexpr Effect kInSeat[] = { SetArea(1) };

// Person start.
constexpr Cond kP1If[] = { TurnIs(27), VarIs(VarRoute3, 1), VarIs(VarProgress3, 1) };
constexpr Cond kP2If[] = { TurnIs(28), IsFactionHead(3) };
constexpr Cond kP3If[] = { TurnIs(29), VarIs(VarProgress3, 2) };
constexpr Cond kP4If[] = { TurnWithin(29, 32), VarIs(VarEventKingdomDistortionV2, 1), VarUpTo(VarAftermath, 4) };
constexpr Cond kP5If[] = { VarIs(VarBecomeFriends, 1) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr0520HomelandNoble") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr0520KingdomDistortionV2") };
constexpr SceneRef kP3Plays[] = { Root(u"Scr0520ContextOfFear") };
constexpr SceneRef kP4Plays[] = { kAftermath, kAftermathV3, kAftermathV2 };
constexpr SceneRef kP5Plays[] = { Root(u"Scr0520WantToBeFriends") };
constexpr Effect kP1Then[] = {
    SetVar(VarProgress3, 2).When(ChoiceIs(0)),
    SetVar(VarProgress3, 3).When(ChoiceIs(1)),
};
constexpr Effect kP2Then[] = {
    SetVar(VarRoute3, kRouteClosed).When(ChoiceIs(2)),
    SetVar(VarDistortionOutcome, 0).When(ChoiceIs(2)),
    SetVar(VarDistortionOutcome, 1).When(ChoiceIs(0)),
    SetVar(VarDistortionOutcome, 2).When(ChoiceIs(1)),
};
constexpr Effect kP3Then[] = { SetVar(VarProgress3, 3) };
constexpr Effect kP5Then[] = { SetVar(VarProgress3, 5) };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"故国の貴族", .guard = false, .progressVar = VarEventHomelandNoble, .conditions = kP1If, .before = kInSeat,
      .scenes = kP1Plays, .after = kP1Then },
    // Turn and rank are judged before the progress.
    { .title = u"王国の歪み", .guard = false, .progressVar = VarEventKingdomDistortionV2, .conditions = kP2If, .scenes = kP2Plays,
      .after = kP2Then, .body = &ConditionsBeforeProgress },
    { .title = u"恐怖の文脈", .guard = false, .progressVar = VarEventContextOfFear, .conditions = kP3If, .before = kInSeat,
      .caption = false, .scenes = kP3Plays, .after = kP3Then },
    { .title = u"歪みの余波", .guard = false, .progressVar = VarAftermathDone, .setsProgress = false,
      .conditions = kP4If, .scenes = kP4Plays, .fire = &FireAftermath },
    { .title = u"友達になりたい", .progressVar = VarEventWantToBeFriends, .conditions = kP5If, .before = kInSeat, .scenes = kP5Plays,
      .after = kP5Then },
};

// Gifts of goods 1292 from the princess: while knight 22's route is open it
// is only recorded; otherwise, while his own route is open, a date.
constexpr Cond kG1If[] = { PhaseIs(3), GiftIs(kDateGift), VarIs(VarRoute22, 1), VarFrom(VarProgress22, 6), Alive(22),
                           Serves(22) };
constexpr Cond kG2If[] = { PhaseIs(3), GiftIs(kDateGift), VarIsNot(VarRoute22, 1), VarIs(VarRoute3, 1) };
constexpr SceneRef kG2Plays[] = { kDate, kWantToBeFiancee, kFirstDate, kDateV2, kDateV3, kDateV4, kDateEnd };
constexpr RuleBlock kGift[] = {
    { .title = u"シモンとラウル", .guard = false, .progressVar = VarCastleDeathStruggleReady, .conditions = kG1If, .caption = false },
    { .title = u"ラウルとの逢瀬", .guard = false, .conditions = kG2If, .before = kInSeat, .scenes = kG2Plays,
      .fire = &FireDate },
};

constexpr RuleSection kSections[] = {
    { .callKind = CallPersonStart, .blocks = kPersonStart },
    { .callKind = CallGift, .blocks = kGift },
};

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules3",
    .owner = 3,
    .sections = kSections,
    .closingTitle = u"ラウル個別イベント終了",
};

} // namespace

const RuleSet& BlackNobleRules()
{
    return kRules;
}

} // namespace GTav::CourtRules
