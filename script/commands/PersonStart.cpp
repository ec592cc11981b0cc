// The person events, the person start and the plain command handlers:
// standby, exploration, lobbying, summon, labyrinth and talk.
#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/commands/CommandTexts.h"
#include "script/commands/Commands.h"
#include "script/event/EventFrame.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"
#include "script/support/ScriptServices.h"

#include <algorithm>
#include <iterator>

namespace GTav
{

namespace
{

// Ids up to kLastLord, and ids from kFirstKnight upward, can get the start rules in
// StartPersonTurn; ids 14 to 20 never do.
constexpr int kLastLord = 13;
constexpr int kFirstKnight = 21;
// The smuggling ring: a strong knight standing in its area while the ring's
// story is at this stage becomes its knight.
constexpr int kSmugglingRingStage = 3;
// The smuggling ring's area and the minimum prowess; a knight meeting both while the ring is at
// kSmugglingRingStage sets VarSmugglingRingKnight.
constexpr int kSmugglingRingArea = 10;
constexpr int kSmugglingRingProwess = 900;
// Values written to Phase. The speaker and listener phases are the two calls of a conversation;
// the search phase is used by exploration and labyrinth.
constexpr int kPhaseSpeaker = 0;
constexpr int kPhaseListener = 4;
constexpr int kPhaseSearch = 2;
// The SubjectArea of the in-game summon call, whatever the partner's actual area.
constexpr int kSummonArea = 1;
constexpr const char16_t* kTalkMusic = u"tav/mus/mus03.mlf";

// The common test of the handlers: the game goes on and the unit is on the
// player's side.
bool Concerns(CGTavScr& s, int unit)
{
    // ReadGameOver is tested first, so ConcernsPlayer is only asked while the game goes on.
    return !ReadGameOver(s) && ConcernsPlayer(s, unit);
}

bool DebugTraceOn(CGTavScr& s)
{
    return ReadVar(s.Drama, VarDebugTrace) >= 1;
}

// In a game the call-end rules, outside the in-game states the dispatcher.
void RunCall(CGTavScr& s, const ScriptServices& services)
{
    // Only lobbying uses this split.
    if (s.Data->IsInGame())
        services.RunCallEndRules(s);
    else
        services.DispatchCharaCall(s);
}

// Commands a knight can carry out; any other command answers 0 without a call.
int RunKnightCommand(CGTavScr& s, int unit, int command, const ScriptServices& services)
{
    switch (command)
    {
    case CmdStandby:
        return RunStandby(s, unit, services);
    case CmdTraining:
        return RunTraining(s, unit, services);
    case CmdConversation:
        return RunTalk(s, unit, services);
    case CmdLobbying:
        return RunLobbying(s, unit, services);
    case CmdExploration:
        return RunExploration(s, unit, services);
    default:
        return 0;
    }
}

// The lord's commands. Gift, assassination and labyrinth are the ones whose handlers can answer 1.
int RunLordCommand(CGTavScr& s, int unit, int command, const ScriptServices& services)
{
    switch (command)
    {
    case CmdStandby:
        return RunStandby(s, unit, services);
    case CmdTraining:
        return RunTraining(s, unit, services);
    case CmdGift:
        return SendGift(s, unit, services);
    case CmdAssassination:
        return OrderAssassination(s, unit, services);
    case CmdSummon:
        return RunSummon(s, unit, services);
    case CmdLabyrinth:
        return RunLabyrinth(s, unit, services);
    default:
        return 0;
    }
}

// The conversation's pattern by the two masters: 0 both serve the princess,
// 2 both serve another master, 1 the speaker serves unit 3 and the listener
// another, 3 any other pair of masters.
int TalkPattern(int speakerMaster, int listenerMaster)
{
    // For example, speaker master 3 with listener master 5 gives 1, while the reverse gives 3.
    if (speakerMaster == listenerMaster)
        return speakerMaster == kPrincessUnit ? 0 : 2;
    return speakerMaster == 3 ? 1 : 3;
}

} // namespace

// The debug line of a pair call: the subject, the pattern and the phase.
void ShowPairTrace(CGTavScr& s)
{
    if (!DebugTraceOn(s))
        return;
    ScriptText text;
    ShowMessage(s, FormatScriptText(text, CommandText::kPairTrace, UnitName(s, s.Subject), s.BattleKind, s.Phase));
}

int RunPersonEvents(CGTavScr& s, int unit, const ScriptServices& services)
{
    // When the game is over, the handler answers 0 and leaves EventResult as it was.
    if (ReadGameOver(s))
        return 0;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    s.CallKind = CallPersonEvent;
    s.Subject = unit;
    s.SubjectArea = UnitArea(s, unit);
    services.RunCallEndRules(s);
    return 0;
}

int StartPersonTurn(CGTavScr& s, int unit, const ScriptServices& services)
{
    IGTavData::IUnit& person = UnitView(s, unit);
    int command = person.GetCommand();
    // EventResult is reset before the game-over test, so it is cleared even when the handler then
    // answers 0.
    s.EventResult = kEventNone;
    if (ReadGameOver(s))
        return 0;
    s.Subject = unit;
    s.CallKind = CallPersonStart;
    s.SubjectArea = person.GetLocation();
    s.SubjectMaster = person.GetMaster();
    s.SubjectValue = person.GetAffinity(kPrincessUnit);
    s.AudienceAnswer = 0;
    // The ring flag is written before the start rules run below.
    if (ReadVar(s.Drama, VarSmugglingRing) == kSmugglingRingStage && person.GetLocation() == kSmugglingRingArea
        && person.GetProwess() >= kSmugglingRingProwess)
        WriteVar(s.Drama, VarSmugglingRingKnight, 1);

    // Work is cleared on every person start, so no values from the previous unit's start reach
    // this unit's rules.
    std::fill(std::begin(s.Work), std::end(s.Work), 0);
    if (DebugTraceOn(s))
    {
        OpenMessageScreen(s);
        ScriptText text;
        ShowMessage(s, FormatScriptText(text, CommandText::kPersonStartTrace, unit));
    }
    // The start rules run in a game only for lords and for knights serving the princess; for
    // example, unit 25 serving another master gets none.
    if (s.Data->IsInGame() && (unit <= kLastLord || (unit >= kFirstKnight && person.GetMaster() == kPrincessUnit)))
        services.RunCallEndRules(s);

    // The dispatch follows IsKnight rather than the id ranges above.
    if (person.IsKnight())
        return RunKnightCommand(s, unit, command, services);
    return RunLordCommand(s, unit, command, services);
}

int RunStandby(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (!Concerns(s, unit))
        return 0;
    s.CallKind = CallStandby;
    s.Subject = unit;
    s.SubjectValue = UnitView(s, unit).GetAffinity(kPrincessUnit);
    s.SubjectArea = UnitArea(s, unit);
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
    return 0;
}

int RunExploration(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (!Concerns(s, unit))
        return 0;
    IGTavData::IUnit& knight = UnitView(s, unit);
    s.EventResult = kEventNone;
    s.CallKind = CallExploration;
    s.Subject = unit;
    s.SubjectArea = knight.GetLocation();
    s.SubjectMaster = knight.GetMaster();
    s.AudienceAnswer = 0;
    // Quality is cleared both before and after the call, so no search result remains once the
    // handler returns.
    s.Quality = 0;
    s.Phase = kPhaseSearch;
    // The dispatcher runs the exploration rules of the search.
    if (s.SubjectMaster == kPrincessUnit)
        services.RunCallEndRules(s);
    s.Quality = 0;
    return 0;
}

int RunLobbying(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (!Concerns(s, unit))
        return 0;
    IGTavData::IUnit& knight = UnitView(s, unit);
    int master = knight.GetMaster();
    // An absent knight makes no call but still gets the lobbying message.
    if (!knight.IsAbsent())
    {
        s.EventResult = kEventNone;
        s.CallKind = CallLobbying;
        s.Subject = unit;
        s.SubjectMaster = master;
        s.SubjectArea = knight.GetLocation();
        s.AudienceAnswer = 0;
        RunCall(s, services);
    }
    ScriptText text;
    if (!ShowSystemMessage(s, FormatScriptText(text, CommandText::kLobbied, UnitName(s, unit), UnitName(s, master))))
        return 0;
    // The scene is ended only when the message was shown.
    EndScene(s);
    return 0;
}

int RunSummon(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (!ConcernsPlayer(s, unit) || ReadGameOver(s))
        return 0;
    int partner = UnitView(s, unit).GetPartner();
    s.EventResult = kEventNone;
    s.CallKind = CallSummon;
    // In a game, the call concerns the partner in the summon area, with the partner's affinity
    // toward the princess. Outside a game, the scenes use the partner's affinity toward the
    // summoning unit.
    if (s.Data->IsInGame())
    {
        s.SubjectValue = UnitView(s, partner).GetAffinity(kPrincessUnit);
        s.AudienceAnswer = 0;
        s.Subject = partner;
        s.SubjectArea = kSummonArea;
        services.RunCallEndRules(s);
    }
    else
    {
        s.Subject = unit;
        s.Target = partner;
        s.SubjectValue = UnitView(s, partner).GetAffinity(unit);
        s.SubjectArea = UnitArea(s, unit);
        s.AudienceAnswer = 0;
        // Without an area caption, the handler answers 0 and does not end the scene.
        if (!ShowAreaCaption(s))
            return 0;
        if (unit == kPrincessUnit)
            services.PlayRoot(s, u"AnnounceSummonArrival");
        else
            services.PlayMember(s, FrameScene<u"SummonGreeting">, unit);
        // The farewell belongs to the summoned unit.
        s.Subject = partner;
        services.PlayMember(s, FrameScene<u"SummonFarewell">, partner);
    }
    EndScene(s);
    return 0;
}

int RunLabyrinth(CGTavScr& s, int unit, const ScriptServices& services)
{
    // A dead unit never starts the labyrinth.
    if (ReadGameOver(s) || !ConcernsPlayer(s, unit) || !UnitView(s, unit).IsAlive())
        return 0;
    s.EventResult = kEventNone;
    s.AudienceAnswer = 0;
    s.SubjectArea = kNoArea;
    s.CallKind = CallLabyrinth;
    s.Subject = unit;
    s.Phase = kPhaseSearch;
    // The dispatcher runs the labyrinth.
    services.RunCallEndRules(s);
    // Answering 1 makes the strategy phase skip its own labyrinth handler.
    return 1;
}

int RunTalk(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (!Concerns(s, unit))
        return 0;
    IGTavDrama* drama = s.Drama;
    IGTavData::IUnit& speaker = UnitView(s, unit);
    int partner = speaker.GetPartner();
    IGTavData::IUnit& listener = UnitView(s, partner);

    // The music, caption, backdrop and text window are set up before the checks, so a failure
    // message appears in the same scene.
    drama->SetMusic(0, kTalkMusic);
    s.SubjectArea = speaker.GetLocation();
    if (!ShowAreaCaption(s))
        return 0;
    SetDomainBackdrop(s, s.SubjectArea);
    for (int layer : { kLayerTextWindow, kLayerFace, kLayerEffect12, kLayerEffect13 })
        drama->SetSprite(layer, nullptr);
    ClearText(s);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);

    const char16_t* failure = nullptr;
    // The first matching failure wins: a dead partner gives the gone text even if the partner is
    // also elsewhere.
    if (!listener.IsAlive())
        failure = CommandText::kTalkPartnerGone;
    else if (listener.GetLocation() != speaker.GetLocation())
        failure = CommandText::kTalkPartnerAway;
    else if (speaker.HasActed())
        failure = CommandText::kTalkOverworked;
    if (failure)
    {
        ScriptText text;
        // The scene is ended only when ShowMessageAndCheck answers true.
        if (ShowMessageAndCheck(s, FormatScriptText(text, failure, UnitName(s, unit))))
            EndScene(s);
        return 0;
    }

    s.EventResult = kEventNone;
    s.CallKind = CallConversation;
    // BattleKind carries the pattern through both calls and into ShowPairTrace.
    s.BattleKind = TalkPattern(speaker.GetMaster(), listener.GetMaster());
    s.Subject = unit;
    s.Phase = kPhaseSpeaker;
    s.SubjectArea = speaker.GetLocation();
    ShowPairTrace(s);
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);

    // The second call is the listener's, with no area. The trace follows this call, while the
    // speaker's trace comes before the speaker's call.
    s.Subject = partner;
    s.Phase = kPhaseListener;
    s.SubjectArea = kNoArea;
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
    ShowPairTrace(s);
    return 0;
}

} // namespace GTav
