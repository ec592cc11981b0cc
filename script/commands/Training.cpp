// The training command: the special pairs' value changes, the princess
// taking over her partner's tactics, and the two sides of the bout.
#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/commands/CommandTexts.h"
#include "script/commands/Commands.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"
#include "script/support/ScriptServices.h"

#include <algorithm>

namespace GTav
{

namespace
{

// Unit ids that ApplyTrainingEffects compares against trainee and partner to pick its special
// pairs.
constexpr int kMirrorDouble = 45;
constexpr int kKnight38 = 38;
constexpr int kKnight32 = 32;
constexpr int kUnit3 = 3;
constexpr int kKnight22 = 22;
constexpr int kBondThreshold = 2500; // both affinities at least this for a pattern
// Partner prowess from which knight 38 also gains when training with kPrincessUnit or
// kMirrorDouble. It is checked against the partner's value before the partner is raised.
constexpr int kStrongPartner = 2500;
// In the second special case, knight 38 with knight 32 gets the large boost only while its
// constitution is below this.
constexpr int kFrailConstitution = 900;
// The prowess the princess needs, counted after this call's raises, to take over her partner's
// tactics.
constexpr int kTacticCopyProwess = 2500;
constexpr int kBondGain = 200;
// Phase values for the two sides. The CallTraining rows match Phase 0 as the teacher's side and
// take any other phase as the student's.
constexpr int kPhaseTeacher = 0;
constexpr int kPhaseStudent = 4;
constexpr int kPatternPrincess = 0;
constexpr int kPatternOther = 3;
constexpr const char16_t* kTrainingBackdrop = u"tav/spr/bac/ha260000.spr";
constexpr const char16_t* kTrainingMusic = u"tav/mus/mus03.mlf";

enum Pattern
{
    kNoPattern = 0,
    kProwessPattern = 1,
    kWisdomPattern = 2,
    kConstitutionPattern = 3,
};

// Returns kNoPattern unless each unit's affinity toward the other is at least kBondThreshold;
// otherwise the trainee's largest stat picks the pattern. Example: prowess 2000, wisdom 3000 and
// constitution 3000 give kWisdomPattern, because the constitution test is strict against the
// running best.
int TrainingPattern(CGTavScr& s, int trainee, int partner)
{
    IGTavData::IUnit& t = UnitView(s, trainee);
    IGTavData::IUnit& p = UnitView(s, partner);
    if (t.GetAffinity(partner) < kBondThreshold || p.GetAffinity(trainee) < kBondThreshold)
        return kNoPattern;
    // The largest value names the pattern; ties go to the lower number.
    int best = kProwessPattern;
    int value = t.GetProwess();
    if (t.GetWisdom() > value)
    {
        best = kWisdomPattern;
        value = t.GetWisdom();
    }
    if (t.GetConstitution() > value)
        best = kConstitutionPattern;
    return best;
}

void Raise(IGTavData::IUnit& unit, int prowess, int constitution)
{
    unit.SetProwess(unit.GetProwess() + prowess);
    unit.SetConstitution(unit.GetConstitution() + constitution);
}

// The count is set before the entries are copied. Slots of `to` at or above the new count are not
// touched here.
void CopyTactics(IGTavData::IUnit& to, const IGTavData::IUnit& from)
{
    int count = from.GetTacticCount();
    to.SetTacticCount(count);
    for (int i = 0; i < count; ++i)
        to.SetTactic(i, from.GetTactic(i));
}

int Root(CGTavScr& s, int value)
{
    return s.Data->ToRoot(value);
}

// One side's value grows by the root of the other's when it is lower.
void CatchUp(CGTavScr& s, IGTavData::IUnit& lower, int (IGTavData::IUnit::*get)() const,
    void (IGTavData::IUnit::*set)(int), int other)
{
    // Nothing changes when own is already at least other. Otherwise one root step is added, which
    // can land either above or below other.
    int own = (lower.*get)();
    if (own < other)
        (lower.*set)(own + Root(s, other));
}

// A bout that could not take place: its message on the message screen.
int ClosingMessage(CGTavScr& s, const char16_t* format, int trainee)
{
    ScriptText text;
    if (ShowSystemMessage(s, FormatScriptText(text, format, UnitName(s, trainee))))
        EndScene(s);
    return 0;
}

// In a running game the call-end rules handle the side; outside one, the dispatcher plays the row
// directly.
void RunSide(CGTavScr& s, const ScriptServices& services)
{
    if (s.Data->IsInGame())
        services.RunCallEndRules(s);
    else
        services.DispatchCharaCall(s);
}

} // namespace

// The three special-pair branches exclude one another, and the pattern and both roots come from
// the values before any raise. Example: knight 38 with kProwessPattern trains with the princess,
// whose prowess is 2600. The trainee gains 2×prowessRoot prowess and constitutionRoot
// constitution; the partner gains twice each root.
void ApplyTrainingEffects(CGTavScr& s, int trainee, int partner)
{
    IGTavData::IUnit& t = UnitView(s, trainee);
    IGTavData::IUnit& p = UnitView(s, partner);
    int pattern = TrainingPattern(s, trainee, partner);
    int prowessRoot = Root(s, p.GetProwess());
    int constitutionRoot = Root(s, p.GetConstitution());

    if (trainee == kKnight38 && pattern == kProwessPattern)
    {
        if (partner == kPrincessUnit || partner == kMirrorDouble)
        {
            if (p.GetProwess() >= kStrongPartner)
                Raise(t, 2 * prowessRoot, constitutionRoot);
            Raise(p, 2 * prowessRoot, 2 * constitutionRoot);
        }
        else if (partner == kKnight32)
        {
            Raise(t, prowessRoot, 2 * constitutionRoot);
            Raise(p, 2 * prowessRoot, constitutionRoot);
        }
        else
        {
            // Any other partner gains only a quarter of the prowess root, truncated: a root of 7
            // adds 1.
            p.SetProwess(p.GetProwess() + prowessRoot / 4);
        }
    }
    else if (trainee == kKnight38 && partner == kKnight32 && t.GetConstitution() < kFrailConstitution)
    {
        Raise(t, 4 * prowessRoot, 8 * constitutionRoot);
        Raise(p, 4 * prowessRoot, 2 * constitutionRoot);
    }
    else if (trainee == kUnit3 && partner == kKnight22)
    {
        using U = IGTavData::IUnit;
        CatchUp(s, p, &U::GetProwess, &U::SetProwess, t.GetProwess());
        CatchUp(s, p, &U::GetConstitution, &U::SetConstitution, t.GetConstitution());
        CatchUp(s, p, &U::GetWisdom, &U::SetWisdom, t.GetWisdom());
        t.SetAffinity(partner, t.GetAffinity(partner) + kBondGain);
        p.SetAffinity(trainee, p.GetAffinity(trainee) + kBondGain);
    }

    // A strong princess learns her partner's way of fighting.
    if (trainee == kPrincessUnit && t.GetProwess() >= kTacticCopyProwess)
        CopyTactics(t, p);
    else if (partner == kPrincessUnit && p.GetProwess() >= kTacticCopyProwess)
        CopyTactics(p, t);
}

int RunTraining(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return 0;
    int trainee = unit;
    int partner = UnitView(s, trainee).GetPartner();
    // The stat changes happen before the player check and the partner checks below, so they apply
    // even when no bout is shown.
    ApplyTrainingEffects(s, trainee, partner);
    if (!ConcernsPlayer(s, trainee))
        return 0;

    IGTavData::IUnit& t = UnitView(s, trainee);
    IGTavData::IUnit& p = UnitView(s, partner);
    // The checks run in this order, so the dead partner's message wins over absence, and absence
    // wins over the trainee having acted.
    if (!p.IsAlive())
        return ClosingMessage(s, CommandText::kTrainingPartnerGone, trainee);
    if (p.GetLocation() != t.GetLocation())
        return ClosingMessage(s, CommandText::kTrainingPartnerAway, trainee);
    if (t.HasActed())
        return ClosingMessage(s, CommandText::kTrainingOverworked, trainee);

    ClearText(s);
    s.Drama->SetSprite(kLayerBackdrop, kTrainingBackdrop);
    s.Drama->SetMusic(0, kTrainingMusic);
    s.EventResult = kEventNone;
    s.CallKind = CallTraining;
    // If either unit is the princess, BattleKind is 0, so the princess rows serve both sides; 3
    // fails their Is(0) test and falls to the ordinary rows.
    s.BattleKind = trainee == kPrincessUnit || partner == kPrincessUnit ? kPatternPrincess : kPatternOther;
    s.Subject = trainee;
    s.Target = partner;
    s.SubjectArea = t.GetLocation();
    s.Phase = kPhaseTeacher;
    ShowPairTrace(s);
    s.AudienceAnswer = 0;
    RunSide(s, services);
    if (ReadVar(s.Drama, VarDebugTrace) >= 1)
    {
        ScriptText text;
        ShowMessage(s, FormatScriptText(text, CommandText::kEventTrace, s.EventResult));
    }
    // A story event took the place of the bout.
    if (s.EventResult == kEventFired)
        return 0;

    // The second side swaps Subject and Target and sets Phase 4, which the teacher rows' Is(0)
    // test rejects.
    s.Subject = partner;
    s.SubjectArea = kNoArea;
    s.Target = trainee;
    s.Phase = kPhaseStudent;
    ShowPairTrace(s);
    s.AudienceAnswer = 0;
    RunSide(s, services);
    ScriptText text;
    OpenMessageScreen(s);
    ShowMessage(s, FormatScriptText(text, CommandText::kTrained, UnitName(s, trainee), UnitName(s, partner)));
    return 0;
}

} // namespace GTav
