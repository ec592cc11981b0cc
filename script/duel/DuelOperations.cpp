/*
 * Presents a duel from announcement to report, deciding first through ShowsDuel whether the player
 * sees it at all. The announcement plays the herald's ceremony and the opening exchange. Each
 * round then plays both reactions and, while both duelists keep stamina, the next exchange, and a
 * result or default report closes the duel. The dispatcher is driven through fields of the script
 * object: CallKind, Phase, Subject, Target, BattleKind, Action and the Round values select and
 * feed the CallDuel rows. RoundCount is set to 0 by the announcement and grows by one per round,
 * and it names the tactic slot of each later exchange.
 */
#include "script/duel/DuelOperations.h"

#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/duel/DuelTexts.h"
#include "script/event/EventFrame.h"
#include "script/menu/SelectionLists.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"
#include "script/support/ScriptServices.h"

#include <algorithm>

namespace GTav
{

namespace
{

// Areas from this id on are no territory: their duels are always shown.
constexpr int kFirstOtherGround = 20;
// Unit ids: kBlackNoble is compared with a winner's master, and kKnight21 with either duelist.
constexpr int kBlackNoble = 3;
constexpr int kKnight21 = 21;
constexpr int kConditionKilled = 3;
// Phases matching the CallDuel rows: opening words, damage reaction, cut-in, lord miracle, knight
// miracle, victory and change of support.
constexpr int kPhaseOpening = 0;
constexpr int kPhaseReaction = 3;
constexpr int kPhaseCutIn = 4;
constexpr int kPhaseLordMiracle = 5;
constexpr int kPhaseKnightMiracle = 6;
constexpr int kPhaseVictory = 7;
constexpr int kPhaseSupport = 8;
// BattleKind for the first and second duelist. 4 is what the opening row for the attacking side
// tests.
constexpr int kFirstSide = 4;
constexpr int kSecondSide = 3;
constexpr int kAnswerYes = 0;
constexpr int kCeremonyFrames = 30;
constexpr int kReportFrames = 10;
constexpr const char16_t* kNoticeSound = u"tav/snd/snd054.wav";
constexpr const char16_t* kDuelMusic = u"tav/mus/mus05.mlf";
constexpr const char16_t* kDuelSound = u"tav/snd/snd071.wav";
constexpr const char16_t* kHeraldFace = u"tav/spr/cha/ce140001.spr";
constexpr const char16_t* kMiracleSound = u"tav/snd/snd059.wav";
constexpr const char16_t* kReportMusic = u"tav/mus/mus27.mlf";

// The unit whose id is the area's: the area's own lord.
int OwnUnit(int area)
{
    // Example: area 5 gives unit 5, while area 0 or any area from 20 on gives 0, meaning no own
    // lord.
    return area >= 1 && area < kFirstOtherGround ? area : 0;
}

bool InFightScene(const CGTavScr& s)
{
    return s.CallKind == CallLabyrinth || s.CallKind == CallExploration;
}

// Every dispatch of a duel clears the audience answer first.
void Dispatch(CGTavScr& s, const CallServices& services)
{
    s.AudienceAnswer = 0;
    services.DispatchCharaCall(s);
}

// A scene that takes a duelist: the unit goes in Result.
void PlayForUnit(CGTavScr& s, const char16_t* scene, int unit, const CallServices& services)
{
    s.Result() = unit;
    services.PlayRoot(s, scene);
}

// The cut-ins of one exchange: A's move, then B's.
void PlayExchange(CGTavScr& s, int unitA, int unitB, int round, const CallServices& services)
{
    // round picks the tactic slot each duelist's Action comes from. The first duelist's cut-in is
    // dispatched before the second's.
    s.Phase = kPhaseCutIn;
    s.Subject = unitA;
    s.Target = unitB;
    s.Action = UnitView(s, unitA).GetTactic(round);
    s.BattleKind = kFirstSide;
    Dispatch(s, services);
    s.Subject = unitB;
    s.Target = unitA;
    s.Action = UnitView(s, unitB).GetTactic(round);
    s.BattleKind = kSecondSide;
    Dispatch(s, services);
}

bool KilledInDuel(CGTavScr& s, int unit)
{
    if (unit == 0)
        return false;
    const IGTavData::IUnit& u = UnitView(s, unit);
    return u.IsDead() && u.GetCondition() == kConditionKilled;
}

// The story scene after a knight of unit 3 killed the bishop's side in a
// duel, while it has not played yet.
void PlayAftermath(CGTavScr& s, int winner, int fallen, const CallServices& services)
{
    // The aftermath plays only in a running game and only while VarBishopVersusBlackNoble is still
    // 0.
    if (!s.Data->IsInGame() || ReadVar(s.Drama, VarBishopVersusBlackNoble) != 0)
        return;
    if (UnitView(s, winner).GetMaster() != kBlackNoble || !KilledInDuel(s, fallen))
        return;
    EndScene(s);
    // The scene is ended before the caption, and a false caption result stops before the aftermath
    // plays.
    if (!ShowAreaCaption(s))
        return;
    services.PlayRoot(s, FrameScene<u"Scr0500DuelAftermath">);
}

// The player's duel: victory words, the loser's change of support, or the
// herald's double knockout.
void ShowOwnResult(CGTavScr& s, int area, int unitA, int unitB, int winner, const CallServices& services)
{
    // Example: unitA wins in area 5 while lord 5 is alive. unitA's victory line plays, the layers
    // are cleared, and the support change runs with Subject 5, which the SupporterChange row plays
    // for lords only. Last comes the aftermath check with the lord as the fallen side.
    SetFieldBackdrop(s, area);
    int own = OwnUnit(area);
    if (winner != 0 && winner == unitA)
    {
        s.Phase = kPhaseVictory;
        s.Subject = unitA;
        Dispatch(s, services);
        for (int layer : { kLayerTextWindow, kLayerFace, kLayerEffect12, kLayerEffect13 })
            s.Drama->SetSprite(layer, nullptr);
        ClearText(s);
        SetFieldBackdrop(s, area);
        s.Phase = kPhaseSupport;
        s.Subject = area;
        // The support change is skipped for an area with no own unit or with a dead lord.
        if (own != 0 && UnitView(s, own).IsAlive())
            Dispatch(s, services);
        PlayAftermath(s, unitA, own, services);
    }
    else if (winner != 0 && winner == unitB)
    {
        s.Phase = kPhaseVictory;
        s.Subject = unitB;
        Dispatch(s, services);
        // A proxy's victory: the lord who named him speaks as well.
        if (unitB != own)
        {
            s.Subject = area;
            Dispatch(s, services);
        }
    }
    else
    {
        // Reached when there is no winner or the winner is neither duelist.
        services.PlayRoot(s, FrameScene<u"HeraldDoubleKnockout">);
    }
}

// Another side's duel: the association's report of the outcome.
void ShowOtherResult(CGTavScr& s, int area, int unitA, int unitB, int winner, const CallServices& services)
{
    // Each message step that reports false returns at once, so EndScene at the end runs only when
    // the whole report was shown.
    IGTavDrama* drama = s.Drama;
    drama->SetMusic(0, kReportMusic);
    if (!CanContinue(s))
        return;
    if (!OpenAssociationScreen(s, kReportFrames))
        return;
    const char16_t* areaName = AreaName(s, area);
    if (!SpeakNotice(s, DuelText::kResultNotice, areaName))
        return;
    int own = OwnUnit(area);
    const char16_t* lord = UnitName(s, AreaLord(s, area));
    ScriptText text;
    if (winner != 0 && winner == unitA)
    {
        if (!ShowMessageAndCheck(s, FormatScriptText(text, DuelText::kWonBy, areaName, UnitName(s, unitA))))
            return;
        // A lord killed in the duel gets the death notice. Otherwise the notice names the winner's
        // master.
        if (KilledInDuel(s, own))
            FormatScriptText(text, DuelText::kLordDied, lord);
        else
            FormatScriptText(text, DuelText::kSupportByPromise, lord, UnitName(s, UnitView(s, unitA).GetMaster()));
        if (!ShowMessageAndCheck(s, text))
            return;
        // Here the fallen side passed to the aftermath is unitB, while the player's report passes
        // the area's own unit.
        PlayAftermath(s, unitA, unitB, services);
    }
    else if (winner != 0 && winner == unitB)
    {
        if (!ShowMessageAndCheck(s, FormatScriptText(text, DuelText::kWonBy, areaName, UnitName(s, unitB))))
            return;
        FormatScriptText(text, s.Data->IsInGame() ? DuelText::kKeptLoyalty : DuelText::kKeptSword, lord);
        if (!ShowMessageAndCheck(s, text))
            return;
    }
    else
    {
        if (!ShowMessageAndCheck(s, FormatScriptText(text, DuelText::kBothFell, areaName)))
            return;
        if (KilledInDuel(s, own) && !ShowMessageAndCheck(s, FormatScriptText(text, DuelText::kLordDied, lord)))
            return;
    }
    EndScene(s);
}

} // namespace

// Returns 0 after game over and 1 for any area from kFirstOtherGround on. Otherwise it returns 1
// when the player is concerned with the area's own unit or with either duelist. Example: area 25
// gives 1 without looking at the units.
int ShowsDuel(CGTavScr& s, int area, int unitA, int unitB)
{
    if (ReadGameOver(s))
        return 0;
    if (area >= kFirstOtherGround)
        return 1;
    int own = OwnUnit(area);
    return (own != 0 && ConcernsPlayer(s, own)) || ConcernsPlayer(s, unitA) || ConcernsPlayer(s, unitB) ? 1 : 0;
}

void AnnounceDuel(CGTavScr& s, int area, int unitA, int unitB, const CallServices& services)
{
    if (!ShowsDuel(s, area, unitA, unitB))
        return;
    int lord = area < kFirstOtherGround ? AreaLord(s, area) : 0;
    // RoundCount starts at 0, so the opening exchange uses tactic slot 0 and the first round's
    // exchange uses slot 1.
    s.RoundCount = 0;
    s.SubjectArea = area;
    if (ReadGameOver(s))
        return;
    s.Round[CGTavScr::kRoundDamage] = 0;
    s.Round[CGTavScr::kRoundDown] = 0;
    s.Round[CGTavScr::kRoundOtherDamage] = 0;

    // A fight inside an exploration or the labyrinth has its own
    // presentation.
    if (!(InFightScene(s) && s.Phase == kPhaseOpening))
    {
        IGTavDrama* drama = s.Drama;
        ClearText(s);
        s.CallKind = CallDuel;
        if (area < kFirstOtherGround)
        {
            drama->SetMusic(0, nullptr);
            OpenMessageScreen(s);
            drama->SetSound(kNoticeSound);
            ScriptText text;
            // A lord who defends in person gets the short notice. Otherwise the notice names the
            // lord and his proxy.
            if (lord == unitB)
                FormatScriptText(text, DuelText::kDuelByLord, AreaName(s, area));
            else
                FormatScriptText(
                    text, DuelText::kDuelByProxy, AreaName(s, area), UnitName(s, lord), UnitName(s, unitB));
            if (!ShowMessageAndCheck(s, text))
                return;
        }
        drama->SetMusic(kCeremonyFrames, kDuelMusic);
        drama->SetSound(kDuelSound);
        SetFieldBackdrop(s, area);
        drama->SetTransition(kCeremonyFrames, nullptr, 0.0f);
        drama->WaitFrames(kCeremonyFrames);
        if (!CanContinue(s))
            return;
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        drama->SetSprite(kLayerFace, kHeraldFace);
        KitRaw::Say3(s, DuelText::kHerald, DuelText::kHeraldLine1, DuelText::kHeraldLine2, DuelText::kHeraldLine3);
        drama->SetTransition(0, nullptr, 0.0f);
        drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return;
        if (unitA == kKnight21 || unitB == kKnight21)
            WriteVar(drama, VarDuelFought21, 1);

        // Order of the opening: the herald introduces the attacker with the unit in Result, and
        // the attacker speaks (BattleKind 4 picks DuelOpeningAttack). The defender is then
        // presented and introduced and answers, with BattleKind 3 falling to DuelOpeningDefence.
        PlayForUnit(s, FrameScene<u"HeraldIntroAttacker">, unitA, services);
        s.Target = unitB;
        s.Phase = kPhaseOpening;
        s.Subject = unitA;
        s.BattleKind = kFirstSide;
        Dispatch(s, services);
        services.PlayRoot(s, FrameScene<u"HeraldPresentDefender">);
        PlayForUnit(s, FrameScene<u"HeraldIntroDefender">, unitB, services);
        s.Subject = unitB;
        s.Target = unitA;
        s.BattleKind = kSecondSide;
        Dispatch(s, services);
        services.PlayRoot(s, FrameScene<u"HeraldBeginDuel">);
    }
    PlayExchange(s, unitA, unitB, 0, services);
}

// Each duelist's reaction sees its own outcome, damage and down count, plus the other's damage.
// Example: damageA 120 and damageB 80 give A's dispatch 120 in kRoundDamage and 80 in
// kRoundOtherDamage, and give B's dispatch 80 and 120.
void PlayDuelRound(CGTavScr& s, int area, int unitA, int outcomeA, int damageA, int downA, int unitB, int outcomeB,
    int damageB, int downB, const CallServices& services)
{
    if (!ShowsDuel(s, area, unitA, unitB))
        return;
    s.RoundCount += 1;
    if (s.CallKind != CallLabyrinth)
        services.PlayRoot(s, FrameScene<u"ResetDuelArena">);
    SetFieldBackdrop(s, area);

    s.Round[CGTavScr::kRoundOutcome] = outcomeA;
    s.Round[CGTavScr::kRoundDamage] = damageA;
    s.Round[CGTavScr::kRoundDown] = downA;
    s.Round[CGTavScr::kRoundOtherDamage] = damageB;
    s.Phase = kPhaseReaction;
    s.BattleKind = kFirstSide;
    s.Subject = unitA;
    s.Target = unitB;
    Dispatch(s, services);
    s.Round[CGTavScr::kRoundOutcome] = outcomeB;
    s.Round[CGTavScr::kRoundDamage] = damageB;
    s.Round[CGTavScr::kRoundDown] = downB;
    s.Round[CGTavScr::kRoundOtherDamage] = damageA;
    s.BattleKind = kSecondSide;
    s.Subject = unitB;
    s.Target = unitA;
    Dispatch(s, services);

    // Stamina is read after both reactions. While both stand, the next exchange uses RoundCount as
    // the tactic slot, so after the second round slot 2 plays.
    bool bothStand = UnitView(s, unitA).GetStamina() > 0 && UnitView(s, unitB).GetStamina() > 0;
    if (bothStand)
    {
        // The herald's lines play only when the call is a duel, not inside an exploration or the
        // labyrinth.
        if (s.CallKind == CallDuel)
            services.PlayRoot(s, FrameScene<u"HeraldNextRound">);
        PlayExchange(s, unitA, unitB, s.RoundCount, services);
    }
    else if (s.CallKind == CallDuel)
    {
        services.PlayRoot(s, FrameScene<u"HeraldProclaimWinner">);
    }
}

// SceneChoice is cleared first, and the return is clamped to 0..2: a choice of 5 returns 2 and -1
// returns 0. Outside the labyrinth the princess plays her own scene. For other units the master's
// lord-miracle line comes before the unit's knight-miracle line, unless the master is 0 or the
// unit itself. In the labyrinth only the knight line plays, with no sound or fade.
int PlayDuelMiracle(CGTavScr& s, int unit, const CallServices& services)
{
    if (ReadGameOver(s))
        return 0;
    s.SceneChoice() = 0;
    int master = UnitView(s, unit).GetMaster();
    s.Subject = unit;
    s.Target = master;
    if (s.CallKind != CallLabyrinth)
    {
        if (unit == kPrincessUnit)
        {
            services.PlayRoot(s, FrameScene<u"Scr0050DuelMiracle">);
            return std::clamp(s.SceneChoice(), 0, 2);
        }
        s.Drama->SetSound(kMiracleSound);
        FadeOutSceneAlt(s);
        // The master's bond answers first.
        if (master != 0 && master != unit)
        {
            s.Subject = master;
            s.Phase = kPhaseLordMiracle;
            Dispatch(s, services);
            FadeOutSceneAlt(s);
        }
    }
    s.Subject = unit;
    s.Phase = kPhaseKnightMiracle;
    Dispatch(s, services);
    return std::clamp(s.SceneChoice(), 0, 2);
}

void ReportDuelResult(CGTavScr& s, int area, int unitA, int unitB, int winner, const CallServices& services)
{
    // The scene that fought reports its own fight.
    if (InFightScene(s))
        return;
    s.EventResult = kEventNone;
    s.SubjectArea = area;
    if (ReadGameOver(s))
        return;
    // Shown duels get the player's result and end the scene here. The others get the association
    // report, which ends the scene itself only when it runs through.
    if (ShowsDuel(s, area, unitA, unitB))
    {
        ShowOwnResult(s, area, unitA, unitB, winner, services);
        EndScene(s);
    }
    else
    {
        ShowOtherResult(s, area, unitA, unitB, winner, services);
    }
}

// Loops while the script can continue. A null or empty list gives 0 at once, and with confirmation
// off the first pick stands. A declined confirmation resets pick to 0 and asks again, so stopping
// after a decline returns 0. The pick goes to Result, and the proxy intro plays only for a real
// pick.
int ChooseDuelDefender(CGTavScr& s, int area, const int* candidates, int count, const CallServices& services)
{
    if (ReadGameOver(s))
        return 0;
    int pick = 0;
    while (CanContinue(s))
    {
        ScriptText text;
        ShowSystemMessage(s, FormatScriptText(text, DuelText::kChooseDefender, AreaName(s, area)));
        pick = candidates && count > 0 ? ChooseUnitFromList(s, count, candidates) : 0;
        if (pick == 0 || !s.Drama->IsConfirmOn())
            break;
        if (AskAfterList(s, FormatScriptText(text, DuelText::kDefenderConfirm, UnitName(s, pick))) == kAnswerYes)
            break;
        // Declined: nobody is chosen unless the player picks again.
        pick = 0;
    }
    s.AudienceAnswer = 0;
    s.Result() = pick;
    if (pick != 0)
        services.PlayRoot(s, FrameScene<u"DispatchProxyIntro">);
    return pick;
}

void ReportDuelDefault(CGTavScr& s, int area, int unitA, int unitB)
{
    // The default is reported only for a duel that ShowsDuel would present, and not after game
    // over.
    if (!ShowsDuel(s, area, unitA, unitB) || ReadGameOver(s))
        return;
    ScriptText text;
    ShowSystemMessage(s, FormatScriptText(text, DuelText::kDefault, AreaName(s, area), UnitName(s, unitB)));
}

} // namespace GTav
