// The call-end rules of lord 10 (マルグリット): her invitation, and the
// dates it leads to. A gift from the princess after the invitation arms a
// date (V154) that her next person start plays and disarms; the ring gift
// deepens the bond (V23).
#include "script/event/EventFrame.h"
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

constexpr SceneRef kDate = Root(u"Scr2620Date");
constexpr SceneRef kDate1 = Root(u"Scr2620Date1");
constexpr SceneRef kDate2 = Root(u"Scr2620Date2");
constexpr SceneRef kDate3 = Root(u"Scr2620Date3");
constexpr SceneRef kDateAgain = Root(u"Scr26xxDate2");

// After the date, when the princess took it well: the next step of their
// story by the affinity, or an ordinary second date.
void DateFollowUp(CGTavScr& s, const CallServices& services)
{
    IGTavDrama* drama = s.Drama;
    int value = s.SubjectValue;
    if (value >= 2500 && ReadVar(drama, VarDate1) == 0)
    {
        PlayScene(s, kDate1, services);
        WriteVar(drama, VarDate1, 1);
    }
    else if (value >= 4900 && ReadVar(drama, VarDate2) == 0)
    {
        PlayScene(s, kDate2, services);
        WriteVar(drama, VarDate2, 1);
    }
    else if (value < 8100 || ReadVar(drama, VarDate3) != 0)
        PlayScene(s, kDateAgain, services);
    else
    {
        PlayScene(s, kDate3, services);
        WriteVar(drama, VarDate3, 1);
        if (ReadVar(drama, VarRoute10) != kRouteLeadIn && ReadVar(drama, VarSmugglingRing) == 4)
        {
            WriteVar(drama, VarRoute10, kRouteLeadIn);
            WriteVar(drama, VarEndingSelectable, 1);
        }
    }
}

// The armed date: played when their bond has begun (its one condition),
// and disarmed in every case, played or not.
int ArmedDate(CGTavScr& s, const RuleBlock& block, const CallServices& services)
{
    s.EventProgress = ReadVar(s.Drama, VarDateArmed);
    if (s.EventProgress != 1)
        return 0;
    int fired = 0;
    int slot = 0;
    if (block.conditions.empty() || TestCondition(s, block.conditions[0], slot))
    {
        ShowAreaCaption(s);
        PlayScene(s, kDate, services);
        s.EventResult = kEventFired;
        fired = 1;
        if (s.SceneChoice() == 0)
            DateFollowUp(s, services);
    }
    WriteVar(s.Drama, VarDateArmed, 0);
    return fired;
}

// clang-format off

constexpr Cond kP1If[] = { VarFrom(VarProgress10, 1) };
constexpr Cond kP2If[] = { VarFrom(VarProgress10, 1), ValueFrom(4900) };
constexpr Cond kP3If[] = { Is(AreaValue(10, kAreaFaction), Test::Eq, 1) };
constexpr SceneRef kP1Plays[] = { kDate, kDate1, kDate2, kDate3, kDateAgain };
constexpr SceneRef kP2Plays[] = { Root(u"Scr2620StabToTheHeart") };
constexpr SceneRef kP3Plays[] = { Root(u"Scr2620Invitation") };
constexpr Effect kP3Then[] = {
    SetVar(VarRoute10, kRouteClosed).When(ChoiceIs(2)),
    SetVar(VarProgress10, 1).When(ChoiceIsNot(2)),
};
constexpr RuleBlock kArmedDate[] = {
    { .title = u"マルグリットとの逢瀬", .guard = false, .conditions = kP1If, .scenes = kP1Plays, .body = &ArmedDate },
};
constexpr RuleBlock kStab[] = {
    { .title = u"胸を刺す言葉", .guard = false, .progressVar = VarEventStabToTheHeart, .conditions = kP2If, .scenes = kP2Plays },
};
constexpr RuleBlock kInvitation[] = {
    { .title = u"招待状", .progressVar = VarInvitation, .conditions = kP3If, .scenes = kP3Plays, .after = kP3Then },
};

constexpr Cond kG1If[] = { VarIs(VarInvitation, 1) };
constexpr Cond kG2If[] = { GiftIs(1220) };
constexpr Cond kG3If[] = { GiftIs(1296), VarIs(VarInvitation, 1) };
constexpr SceneRef kG2Plays[] = { Root(u"Scr2620GiftBeef") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr26xxRing") };
constexpr Effect kG1Then[] = { SetVar(VarDateArmed, 1) };
constexpr Effect kG3Then[] = { SetVar(VarProgress10, 2) };
constexpr RuleBlock kGift[] = {
    // Arms the date without counting as fired: the gift's own scene follows.
    { .title = u"逢瀬の約束", .guard = false, .conditions = kG1If, .caption = false, .after = kG1Then,
      .body = &QuietBody },
    { .title = u"牛肉の贈り物", .guard = false, .progressVar = VarEventGiftBeef, .conditions = kG2If, .scenes = kG2Plays },
    { .title = u"指輪", .progressVar = VarRingGift, .conditions = kG3If, .scenes = kG3Plays, .after = kG3Then },
};

constexpr Cond kDateIsArmed[] = { VarIs(VarDateArmed, 1) };

constexpr CourtSection kTable[] = {
    // The armed date, or else the stab to the heart.
    { .section = { .callKind = CallPersonStart, .when = kDateIsArmed, .blocks = kArmedDate }, .choice = 1 },
    { .section = { .callKind = CallPersonStart, .blocks = kStab }, .choice = 1 },
    { .section = { .callKind = CallPersonStart, .blocks = kInvitation } },
    { .section = { .callKind = CallGift, .when = kWhenFromPrincess, .blocks = kGift } },
};

// clang-format on

constexpr auto kSections = SectionsOf(kTable);

void Run(CGTavScr& s, const CallServices& services)
{
    RunCourtSections(s, kTable, services);
}

constexpr RuleSet kRules {
    .name = u"RunEventRules10",
    .owner = 10,
    .sections = kSections,
    .closingTitle = u"マルグリット個別イベント終了",
    .fn = &Run,
};

} // namespace

const RuleSet& Lord10Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
