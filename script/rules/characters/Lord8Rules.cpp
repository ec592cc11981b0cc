// The call-end rules of lord 8 (アルノー): the impossible request at his
// person start, the upright fish he is given, and his story with the
// princess through her gifts.
#include "script/rules/RuleKit.h"

namespace GTav::CourtRules
{

namespace
{

// Noblesse oblige: any answer but the right three closes his route; only the
// right ones record the chapter.
void AfterNoblesseOblige(CGTavScr& s)
{
    if (s.SceneChoice() == 1 || s.SceneChoice2() == 2 || s.SceneChoice3() != 1)
        WriteVar(s.Drama, VarRoute8, kRouteClosed);
    else
        WriteVar(s.Drama, VarNoblesseOblige, 1);
}

// clang-format off

constexpr Cond kP1If[] = { Is(AreaStat(1, 5), Test::Ge, 1600), ValueFrom(3600), Alive(10) };
constexpr SceneRef kP1Plays[] = { Root(u"Scr24xxImpossibleRequest") };
constexpr RuleBlock kPersonStart[] = {
    { .title = u"無理な頼み", .guard = false, .progressVar = VarEventImpossibleRequest, .conditions = kP1If, .scenes = kP1Plays },
};

constexpr Cond kG1If[] = { GiftIs(1266) };
constexpr Cond kG2If[] = { TurnFrom(40), VarIs(VarFishGiven, 1), ValueFrom(6400) };
constexpr Cond kG3If[] = { VarIs(VarNoblesseOblige, 1), ValueFrom(3600) };
constexpr Cond kG4If[] = { ValueFrom(3600) };
constexpr SceneRef kG1Plays[] = { Root(u"Scr24xxGiftUprightFish") };
constexpr SceneRef kG3Plays[] = { Root(u"Scr2453ChildsPlayV2") };
constexpr SceneRef kG4Plays[] = { Root(u"Scr2453NoblesseObligeV2") };
constexpr Effect kG1Then[] = { SetVar(VarFishGiven, 1) };
constexpr Effect kG3Then[] = { SetVar(VarFishGiven, 1).When(ChoiceIs(1)) };
constexpr Effect kG4Then[] = { RunEffect(&AfterNoblesseOblige) };
constexpr RuleBlock kGift[] = {
    { .title = u"直立する魚", .guard = false, .progressVar = VarEventGiftUprightFish, .conditions = kG1If, .scenes = kG1Plays,
      .after = kG1Then },
    { .title = u"アルノーの決意", .progressVar = VarValleyOfDeathReady, .conditions = kG2If, .caption = false },
    { .title = u"子供の遊び", .progressVar = VarChildsPlay, .conditions = kG3If, .scenes = kG3Plays, .after = kG3Then },
    { .title = u"高貴なる者の務め", .progressVar = VarNoblesseOblige, .setsProgress = false,
      .conditions = kG4If, .scenes = kG4Plays, .after = kG4Then },
};

constexpr CallEndSections kSections = SectionsByCallKind({
    .personStart = kPersonStart,
    .gift = kGift,
});

// clang-format on

constexpr RuleSet kRules {
    .name = u"RunEventRules8",
    .owner = 8,
    .sections = kSections.Sections(),
    .closingTitle = u"アルノー個別イベント終了",
};

} // namespace

const RuleSet& Lord8Rules()
{
    return kRules;
}

} // namespace GTav::CourtRules
