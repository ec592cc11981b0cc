// The call-end rules of lord 4 (バルタザール): the general and the regent
// at his person starts in turns 16, 26 and 36, his story with the princess
// through her gifts (one chapter a gift), the accepted duel remembered, and
// his aid requests.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// clang-format off

// Person start: the general and the regent, chapter by chapter, while the
// princess keeps her affairs in hand.
constexpr Cond kP1If[] = { TurnIs(16), DelegationUpTo(4) };
constexpr Cond kP2If[] = { TurnIs(26), VarIs(VarPair4And14, 1), DelegationUpTo(6) };
constexpr Cond kP3If[] = { TurnIs(36), VarIs(VarPair4And14, 2), DelegationUpTo(8) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr2010GeneralAndRegent1") };
constexpr SceneRef kP2Plays[] = { Root(u"Scr2010GeneralAndRegent2") };
constexpr SceneRef kP3Plays[] = { Root(u"Scr2010GeneralAndRegent3") };
constexpr Effect kP1Then[] = { SetVar(VarPair4And14, 1) };
constexpr Effect kP2Then[] = { SetVar(VarPair4And14, 2) };
constexpr Effect kP3Then[] = { SetVar(VarPair4And14, 3) };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"将軍と摂政１", .guard = false, .conditions = kP1If, .scenes = kP1Plays, .after = kP1Then },
    { .title = u"将軍と摂政２", .conditions = kP2If, .scenes = kP2Plays, .after = kP2Then },
    { .title = u"将軍と摂政３", .conditions = kP3If, .scenes = kP3Plays, .after = kP3Then },
};

// Gifts from the princess: one chapter chosen by V78.
constexpr Cond kG1If[] = { HomeStatsFrom(0, 1, 1600) };
constexpr Cond kG2If[] = { HomeStatsFrom(0, 1, 3600) };
constexpr Cond kG3If[] = { HomeStatsFrom(0, 1, 6400) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr20xxPrincessAndGeneral1") };
constexpr SceneRef kG2Plays[] = { Root(u"Scr2053PrincessAndGeneral2") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr2053PrincessAndGeneral3") };
constexpr Effect kG1Then[] = { SetVar(VarPrincessAndGeneral, 1) };
constexpr Effect kG2Then[] = { SetVar(VarPrincessAndGeneral, 2) };
constexpr Effect kG3Then[] = {
    SetVar(VarPrincessAndGeneral, 3),
    SetVar(VarRoute4, kRouteLeadIn).When(ChoiceIs(1)),
    SetVar(VarEndingSelectable, 1).When(ChoiceIs(1)),
};
constexpr RuleBlock kGift1[] = {
    { .title = u"姫と将軍１", .guard = false, .conditions = kG1If, .scenes = kG1Plays, .after = kG1Then },
};
constexpr RuleBlock kGift2[] = {
    { .title = u"姫と将軍２", .guard = false, .conditions = kG2If, .scenes = kG2Plays, .after = kG2Then },
};
constexpr RuleBlock kGift3[] = {
    { .title = u"姫と将軍３", .guard = false, .conditions = kG3If, .scenes = kG3Plays, .after = kG3Then },
};

// A challenge he accepted (and a gift call of another phase, which is
// handled alike) is remembered; the ordinary scene still follows.
constexpr Cond kC1If[] = { PhaseIs(4) };
constexpr Effect kC1Then[] = { SetVar(VarLord4DuelAccepted, 1) };
constexpr RuleBlock kAccepted[] = {
    { .title = u"決闘受諾", .guard = false, .conditions = kC1If, .caption = false, .after = kC1Then,
      .body = &QuietBody },
};

// Aid requests he granted.
constexpr Cond kA1If[] = { PhaseIs(4) };
constexpr Cond kA2If[] = { PhaseIs(4), VarIsNot(VarEventAidRequest2, 0) };
constexpr SceneRef kA1Plays[] = { Root(u"Scr20xxAidRequest2") };
constexpr SceneRef kA2Plays[] = { Root(u"Scr20xxAidRequest2V2") };
constexpr RuleBlock kAid[] = {
    { .title = u"援軍要請", .guard = false, .progressVar = VarEventAidRequest2, .conditions = kA1If, .scenes = kA1Plays },
    { .title = u"援軍要請（続き）", .guard = false, .progressVar = VarEventAidRequest2V2, .conditions = kA2If, .scenes = kA2Plays },
};

constexpr Cond kFromPrincessAt0[] = { PhaseIs(3), VarIs(VarPrincessAndGeneral, 0) };
constexpr Cond kFromPrincessAt1[] = { PhaseIs(3), VarIs(VarPrincessAndGeneral, 1) };
constexpr Cond kFromPrincessAt2[] = { PhaseIs(3), VarIs(VarPrincessAndGeneral, 2) };
constexpr Cond kNotFromPrincess[] = { PhaseIsNot(3) };

constexpr CourtSection kTable[] = {
    { .section = { .callKind = CallPersonStart, .blocks = kPersonStart } },
    { .section = { .callKind = CallGift, .when = kFromPrincessAt0, .blocks = kGift1 }, .choice = 1 },
    { .section = { .callKind = CallGift, .when = kFromPrincessAt1, .blocks = kGift2 }, .choice = 1 },
    { .section = { .callKind = CallGift, .when = kFromPrincessAt2, .blocks = kGift3 }, .choice = 1 },
    { .section = { .callKind = CallGift, .when = kNotFromPrincess, .blocks = kAccepted } },
    { .section = { .callKind = CallChallenge, .blocks = kAccepted } },
    { .section = { .callKind = CallAidRequest, .blocks = kAid } },
};

// clang-format on

constexpr auto kSections = SectionsOf(kTable);

void Run(CGTavScr& s, const CallServices& services)
{
    RunCourtSections(s, kTable, services);
}

constexpr RuleSet kRules {
    .name = u"RunEventRules4",
    .owner = 4,
    .sections = kSections,
    .closingTitle = u"バルタザール個別イベント終了",
    .fn = &Run,
};

} // namespace

const RuleSet& Lord4Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
