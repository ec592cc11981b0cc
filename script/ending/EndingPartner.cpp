/*
 * Runs the end of the trial period. The princess names a partner from a catalog and that partner's
 * lead-in plays; then the swords are counted, the throne is judged, and the epilogues and the
 * partner's own ending follow, before the closing fade and the reward list. The steps pass their
 * results through slots of s.EventTrace, such as the chosen partner, whether a lead-in played and
 * the epilogue stage, so each step relies on earlier ones having written those slots. Scenes play
 * through the given CallServices, and a stopped game ends the selection early.
 */
#include "script/ending/EndingPartner.h"

#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/ending/EndingTables.h"
#include "script/event/EventFrame.h"
#include "script/menu/SelectionLists.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
#include "script/rules/CallEndRules.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"

#include <algorithm>
#include <iterator>

namespace GTav
{

namespace
{

constexpr int kChancellor = 2;
constexpr int kBlackNoble = 3;
constexpr int kRegent = 14;
constexpr int kMaid = 15;
constexpr int kSage = 5;
constexpr int kMirrorDouble = 45; // the knight who steps in when no one else is named
// Unit 36 can be named only when its affinity toward the princess reaches this value.
constexpr int kAffinityForKnight36 = 6400;

constexpr const char16_t* kCatalogTable = u"tav/ctl/uni.ctl";
constexpr int kCatalogMode = 3; // the back button and a right click leave with -1
// Entry 0 stands for the princess herself, that is for naming no one; the
// shared character table names her there, so this list gives the entry its
// own label and keeps the table's other labels.
constexpr const char16_t* kNobodyLabel = u"なし";
constexpr const char16_t* kPartnerTitle = u"伴侶に選ぶ人";
constexpr const char16_t* kNightBackdrop = u"tav/spr/bac/ha161000.spr";
constexpr const char16_t* kClosingBackdrop = u"tav/spr/bac/ib040000.spr";
constexpr const char16_t* kNarrationPlate = u"\u3000\u3000";
constexpr const char16_t* kTraceTitle = u"エンディング判定";

constexpr const char16_t* kCoronationEpilogue = FrameScene<u"Scr00xxCoronationEpilogue">;

// Only a life field of exactly 1 counts as in play.
bool InPlay(CGTavScr& s, int unit)
{
    return GetUnitField(s, unit, kUnitLife) == 1;
}

int Route(CGTavScr& s, int unit)
{
    // The regent reads the consul route variable; a unit with no route variable reads as not
    // begun, which never equals the lead-in route.
    std::optional<VarId> variable = unit == kRegent ? VarRouteConsul : RouteVariable(unit);
    return variable ? ReadVar(s, *variable) : kRouteNotBegun;
}

bool HasLeft(CGTavScr& s, VarId exitVariable)
{
    int value = ReadVar(s, exitVariable);
    // Both values count as departed; CountSwords rewrites the value as 2, so the unit keeps
    // counting as departed afterwards.
    return value == 1 || value == 2;
}

void ClearWork(CGTavScr& s)
{
    std::fill(std::begin(s.Work), std::end(s.Work), 0);
}

void Play(CGTavScr& s, const CallServices& services, const char16_t* scene)
{
    // A null scene plays nothing, so callers can pass table entries that lack one.
    if (scene)
        services.PlayRoot(s, scene);
}

// Whether unit (k + 1) can be named now.
bool CanBeNamed(CGTavScr& s, int unit)
{
    // The checks run in order: the princess and the maid are always allowed, while units 16 to 20
    // and those above 40 never are, so unit 45 is never markable here.
    if (unit == kPrincessUnit || unit == kMaid)
        return true;
    if ((unit >= 16 && unit <= 20) || unit > 40)
        return false;
    // These three need only the lead-in route, not being in play.
    if (unit == 12 || unit == 13 || unit == kRegent)
        return Route(s, unit) == kRouteLeadIn;
    // Unit 30 may still be named after leaving play when the midway-ending variable is 1.
    if (unit == 30)
        return Route(s, unit) == kRouteLeadIn && (InPlay(s, unit) || ReadVar(s.Drama, VarMidwayEnding30) == 1);
    // No route check here, only the affinity and being in play.
    if (unit == 36)
        return GetUnitStat(s, 36, kPrincessUnit) >= kAffinityForKnight36 && InPlay(s, unit);
    if (unit == 4)
        return Route(s, unit) == kRouteLeadIn && InPlay(s, unit) && GetAreaField(s, kAreaFaction, 4) == 1;
    return Route(s, unit) == kRouteLeadIn && InPlay(s, unit);
}

// The catalog's answer as a partner: the unit of a markable entry, or 0
// (no one) for the back button and anything the marks do not allow.
int PartnerOf(int answer, const int (&marks)[kPartnerEntryCount])
{
    // For example, the back button's -1 gives 0, and answer 14 with marks[14] set gives unit 15,
    // the maid.
    if (answer < 0 || answer >= kPartnerEntryCount || marks[answer] == 0)
        return 0;
    return answer + 1;
}

enum class Named
{
    Confirmed,
    Reconsider,
    Stopped,
};

// The confirmation of the name just chosen.
Named Confirm(CGTavScr& s, int partner)
{
    IGTavDrama* drama = s.Drama;
    drama->SetSprite(kLayerBackdrop, kNightBackdrop);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    int answer;
    // Naming no one or the princess needs only her own choice; anyone else is first narrated,
    // followed by a click wait.
    if (partner == 0 || partner == kPrincessUnit)
    {
        drama->SetSprite(kLayerFace, KitRaw::kPrincessFace);
        drama->SetTransition(0, nullptr, 0.0f);
        answer = Choose2(s, u"（特に呼ぶ人は居ないわね）", u"（やっぱり考え直す）");
    }
    else
    {
        drama->SetSprite(kLayerFace, KitRaw::kNarrationFace);
        const IGTavData::IUnit* unit = s.Data->Unit(static_cast<unsigned>(partner));
        ScriptText line;
        // A failed unit lookup shows an empty name rather than stopping.
        FormatScriptText(line, u"%sの名だった……", unit ? unit->GetName() : u"");
        KitRaw::Say2(s, kNarrationPlate, u"そのとき王女の胸に浮かんだのは――", line);
        drama->SetTransition(10, nullptr, 0.0f);
        drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return Named::Stopped;
        KitRaw::Say1(s, nullptr, nullptr);
        drama->SetSprite(kLayerFace, KitRaw::kPrincessFace);
        drama->SetTransition(0, nullptr, 0.0f);
        answer = Choose2(s, u"（その名を告げる）", u"（やっぱり考え直す）");
    }
    // Checked again after the choice, since the game can stop while it waits; the first option
    // confirms and any other answer reconsiders.
    if (!CanContinue(s))
        return Named::Stopped;
    return answer == 0 ? Named::Confirmed : Named::Reconsider;
}

// Step 3: the selection loop. Answers false when the game stopped during it.
bool SelectPartner(CGTavScr& s)
{
    int marks[kPartnerEntryCount] = {};
    const char16_t* labels[kPartnerEntryCount] = { kNobodyLabel };
    while (CanContinue(s))
    {
        // The marks are recomputed on every round before the catalog opens.
        ComputePartnerMarks(s, marks);
        s.Drama->SetText(kListTitleField, kPartnerTitle);
        int answer
            = s.Drama->SelectCatalogFile(kCatalogTable, marks, labels, nullptr, kPartnerEntryCount, kCatalogMode, 0);
        // The answer is stored before the stop check, so the trace holds the last pick even when
        // the game stops.
        s.EventTrace[kTracePartner] = PartnerOf(answer, marks);
        if (!CanContinue(s))
            return false;
        // With confirmation turned off, the pick is final at once.
        if (s.Drama->IsConfirmOn() == 0)
            return true;
        switch (Confirm(s, s.EventTrace[kTracePartner]))
        {
        case Named::Confirmed:
            return true;
        case Named::Stopped:
            return false;
        case Named::Reconsider:
            break;
        }
    }
    return true;
}

// Step 4: the partner's lead-in.
void PlayLeadIn(CGTavScr& s, const CallServices& services)
{
    // Reset first, so the flag reads 1 only when a table row's scene was chosen; both fallbacks
    // below leave it at 0, which total conquest in JudgeThrone requires.
    s.EventTrace[kTraceLeadInPlayed] = 0;
    const int partner = s.EventTrace[kTracePartner];
    std::span<const LeadInRow> rows = LeadInRows();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const LeadInRow& r) { return r.partner == partner; });
    if (row == rows.end())
    {
        // A partner without a lead-in row goes to the mirror double when it is in play; otherwise
        // the partner becomes the princess alone.
        if (InPlay(s, kMirrorDouble))
        {
            Play(s, services, FrameScene<u"Unit45EndingLeadIn">);
            s.EventTrace[kTracePartner] = kMirrorDouble;
        }
        else
        {
            Play(s, services, FrameScene<u"Scr0270NoPartnerChosen">);
            s.EventTrace[kTracePartner] = kPrincessUnit;
        }
        return;
    }
    switch (row->kind)
    {
    case LeadInKind::Plain:
        Play(s, services, row->scene);
        break;
    case LeadInKind::BlackNoble:
        // This kind also opens the epilogue stage, which elsewhere only a princess victory does.
        WriteFlag(s, FlagBlackNobleCleared, 1);
        Play(s, services, row->scene);
        s.EventTrace[kTraceEpilogueStage] = 1;
        break;
    case LeadInKind::ByUnit2:
        // The main scene plays while the chancellor is in play, the variant otherwise.
        Play(s, services, InPlay(s, kChancellor) ? row->scene : row->variant);
        break;
    case LeadInKind::ByCastleBattle:
    {
        // The main scene needs the decisive castle battle not yet fought and the black noble in
        // play and not departed.
        bool before = ReadVar(s.Drama, VarCastleDecisiveBattle) == 0 && InPlay(s, kBlackNoble) && !HasLeft(s, VarExit3);
        Play(s, services, before ? row->scene : row->variant);
        break;
    }
    }
    s.EventTrace[kTraceLeadInPlayed] = 1;
}

struct Counts
{
    int lords = 0; // T
    int gone = 0; // G
};

// Step 7: the knights at the princess's side, the sword oath, the lords
// still in play and the swords sworn to each faction.
Counts CountSwords(CGTavScr& s, const CallServices& services)
{
    ClearWork(s);

    int knights = 0;
    // Knights 21 to 27 count when their master is the princess; having all seven adds a scene
    // before the oath, which always plays.
    for (int unit = 21; unit <= 27; ++unit)
        if (GetUnitField(s, unit, kUnitMaster) == kPrincessUnit)
            ++knights;
    s.EventTrace[kTraceCandidateKnights] = knights;
    if (knights == 7)
        Play(s, services, FrameScene<u"Scr01xxAllCandidateKnights">);
    Play(s, services, FrameScene<u"Scr0000SwordOathBody">);

    bool inPlay[13] = {};
    for (int unit = 2; unit <= 12; ++unit)
        inPlay[unit] = InPlay(s, unit);
    const bool blackNobleLeft = HasLeft(s, VarExit3);
    // A departed black noble or sage has its exit variable set to 2 and is dropped from both the
    // lord count and the swords.
    if (blackNobleLeft)
    {
        WriteVar(s.Drama, VarExit3, 2);
        inPlay[kBlackNoble] = false;
    }
    const bool sageLeft = HasLeft(s, VarExit5);
    if (sageLeft)
    {
        WriteVar(s.Drama, VarExit5, 2);
        inPlay[kSage] = false;
    }

    Counts counts;
    // Two is added to the in-play units among 2 to 12; for example, nine in play with area 3
    // occupied gives 11 lords and 13 - 11 = 2 gone, or 12 - 11 = 1 when area 3 is vacant.
    counts.lords = 2 + static_cast<int>(std::count(std::begin(inPlay) + 2, std::end(inPlay), true));
    s.EventTrace[kTraceLordTotal] = counts.lords;
    const IGTavData::IArea* area3 = s.Data->Area(3);
    counts.gone = (area3 && area3->IsVacant() ? 12 : 13) - counts.lords;

    int swords[4] = {};
    // This loop covers units 0 to 13, a wider range than the lord count, and counts only factions
    // 1 to 3.
    for (int k = 0; k <= 13; ++k)
    {
        if (!InPlay(s, k))
            continue;
        if ((k == kBlackNoble && blackNobleLeft) || (k == kSage && sageLeft))
            continue;
        int faction = GetAreaField(s, kAreaFaction, k);
        if (faction >= 1 && faction <= 3)
            ++swords[faction];
    }
    int oath = s.EventTrace[kTraceSwordOath];
    // The sword oath adds one more sword to its own faction.
    if (oath >= 1 && oath <= 3)
        ++swords[oath];
    for (int faction = 1; faction <= 3; ++faction)
        s.EventTrace[kTraceFaction1 + faction - 1] = swords[faction];
    return counts;
}

// The partner's piece after a crowning by the chancellor or the black noble.
void PlayCrowningPiece(CGTavScr& s, const CallServices& services, bool chancellor)
{
    const int partner = s.EventTrace[kTracePartner];
    std::span<const CrowningRow> rows = CrowningRows();
    // The search stops before the last row, so an unmatched partner falls on the last row as the
    // default.
    auto row = std::find_if(rows.begin(), rows.end() - 1, [&](const CrowningRow& r) { return r.partner == partner; });
    if (chancellor)
    {
        // The chancellor piece is skipped entirely when the lead-in outcome equals the row's skip
        // value; otherwise the row's flag, when not negative, is written before the scenes.
        if (row->chancellorSkippedAt >= 0 && s.EventTrace[kTraceLeadInOutcome] == row->chancellorSkippedAt)
            return;
        if (row->chancellorFlag >= 0)
            WriteFlag(s, FlagId(row->chancellorFlag), 1);
    }
    for (const char16_t* scene : chancellor ? row->chancellor : row->blackNoble)
        Play(s, services, scene);
}

enum class Outcome
{
    TotalConquest, // the game closes at once
    Other,
};

// Step 8: the throne.
Outcome JudgeThrone(CGTavScr& s, const CallServices& services, const Counts& counts)
{
    const int* t = s.EventTrace;
    // Integer halving demands a strict majority: with 11 lords half is 5, so a faction needs 6
    // swords.
    const int half = counts.lords / 2;
    const int f1 = t[kTraceFaction1], f2 = t[kTraceFaction1 + 1], f3 = t[kTraceFaction1 + 2];
    // Total conquest needs that no lead-in played and that faction 1 holds every lord's sword; it
    // returns before the other checks, and the caller stops there without closing.
    if (t[kTraceLeadInPlayed] == 0 && f1 == counts.lords)
    {
        Play(s, services, FrameScene<u"Scr0000TotalConquest">);
        return Outcome::TotalConquest;
    }
    // The order decides: the association rule (seven or more gone without oath 1) wins over any
    // majority, and faction 1 is checked before 2 and 3; only the princess victory sets the
    // epilogue stage.
    if (counts.gone >= 7 && t[kTraceSwordOath] != 1)
        Play(s, services, FrameScene<u"Scr0000AssociationRule">);
    else if (f1 > half)
    {
        Play(s, services, FrameScene<u"Scr0000PrincessVictory">);
        s.EventTrace[kTraceEpilogueStage] = 1;
    }
    else if (f2 > half)
    {
        Play(s, services, FrameScene<u"Scr0000ChancellorCrowned">);
        PlayCrowningPiece(s, services, true);
    }
    else if (f3 > half)
    {
        Play(s, services, FrameScene<u"Scr0000BlackNobleCrowned">);
        PlayCrowningPiece(s, services, false);
    }
    else
        Play(s, services, FrameScene<u"Scr0000CivilWar">);
    return Outcome::Other;
}

void PlayPairEpilogues(CGTavScr& s, const CallServices& services)
{
    const int partner = s.EventTrace[kTracePartner];
    std::span<const PairEpilogueRow> rows = PairEpilogueRows();
    // Each played row ORs its sets bits into marks, and a later row plays only when all its needs
    // bits are present.
    unsigned marks = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const PairEpilogueRow& row = rows[i];
        if ((marks & row.needs) != row.needs)
            continue;
        if (ReadVar(s, row.variable) != row.value)
            continue;
        // Zero entries in inPlay are unused slots and always pass.
        if (!std::all_of(std::begin(row.inPlay), std::end(row.inPlay), [&](int u) { return u == 0 || InPlay(s, u); }))
            continue;
        if (std::find(std::begin(row.excluded), std::end(row.excluded), partner) != std::end(row.excluded))
            continue;
        Play(s, services, row.scene);
        marks |= row.sets;
        // After a row plays, its skip count of further rows is jumped on top of the loop's own
        // step.
        i += static_cast<std::size_t>(row.skip);
    }
}

// The endings that are one scene after the partner's route-cleared flag.
struct PlainEnding
{
    int partner;
    int flag; // -1: none
    const char16_t* scene;
};

// clang-format off
constexpr PlainEnding kPlainEndings[] = {
    { 1, -1, FrameScene<u"Scr00xxCoronationAlone"> },
    { 2, 21, FrameScene<u"Scr0310EndingA"> },
    { 3, -1, FrameScene<u"Scr0571Ending"> },
    { 4, 18, FrameScene<u"Scr2070Ending"> },
    { 6, 35, FrameScene<u"Scr22xxEndingA"> },
    { 8, 32, FrameScene<u"Scr24xxEndingA"> },
    { 11, 7, FrameScene<u"Scr2770Ending"> },
    { 12, 24, FrameScene<u"Scr28xxEnding"> },
    { 13, 5, FrameScene<u"Scr0470Ending"> },
    { 14, 39, FrameScene<u"Scr01xxEnding"> },
    { 15, 6, FrameScene<u"Scr0200Ending"> },
    { 21, 1, FrameScene<u"Scr4000Ending"> },
    { 23, 36, FrameScene<u"Scr4271EndingBody"> },
    { 25, 8, FrameScene<u"Scr4471Ending"> },
    { 26, 3, FrameScene<u"Scr4571Ending"> },
    { 27, 38, FrameScene<u"Scr46xxEnding"> },
    { 29, 17, FrameScene<u"Scr6171Ending"> },
    { 32, 23, FrameScene<u"Scr64xxEndingBody"> },
    { 35, 25, FrameScene<u"Scr67xxEndingBody"> },
    { 37, 16, FrameScene<u"Scr69xxEnding"> },
    { 38, 19, FrameScene<u"Scr70xxEnding"> },
    { 39, 31, FrameScene<u"Scr7171EndingA"> },
    { 40, 4, FrameScene<u"Scr7271Ending"> },
    { 45, 61, FrameScene<u"Unit45Ending"> },
};
// clang-format on

// The partner's ending, its flag set to 1 just before it (the coronation
// epilogue, which some partners get in place of their ending, sets none).
// Answers whether a scene was named.
bool PlayPartnerEnding(CGTavScr& s, const CallServices& services)
{
    const int partner = s.EventTrace[kTracePartner];
    const int outcome = s.EventTrace[kTraceLeadInOutcome];
    auto ending = [&](int flag, const char16_t* scene)
    {
        if (flag >= 0)
            WriteFlag(s, FlagId(flag), 1);
        Play(s, services, scene);
        return true;
    };
    auto coronation = [&] { return ending(-1, kCoronationEpilogue); };

    // The plain table is searched first, so a partner listed there never reaches the switch.
    auto plain = std::find_if(
        std::begin(kPlainEndings), std::end(kPlainEndings), [&](const PlainEnding& e) { return e.partner == partner; });
    if (plain != std::end(kPlainEndings))
        return ending(plain->flag, plain->scene);

    switch (partner)
    {
    case 5:
        // The remaining partners choose by the lead-in outcome, and several fall back to the
        // coronation epilogue, which writes no flag; for example, partner 5 with outcome 2 writes
        // flag 14 and plays its ending, while any other outcome gets the coronation.
        return outcome == 2 ? ending(14, FrameScene<u"Scr2170Ending">) : coronation();
    case 7:
        return outcome != 1 && GetAreaField(s, kAreaFaction, 7) == 1 ? ending(40, FrameScene<u"Scr2370Ending">)
                                                                     : coronation();
    case 9:
        return ending(10, outcome == 0 ? FrameScene<u"Scr2570EndingA"> : FrameScene<u"Scr2570EndingB">);
    case 10:
        return ending(2, outcome == 2 ? FrameScene<u"Scr2671EndingB"> : FrameScene<u"Scr26xxEndingA">);
    case 22:
        return outcome == 1 ? coronation() : ending(22, FrameScene<u"Scr4171Ending">);
    case 24:
        return outcome == 1 ? ending(9, FrameScene<u"Scr4371EndingBody">) : coronation();
    case 28:
        // Partners 28 and 30 write their cleared flag directly and pass -1 to the helper.
        WriteFlag(s, FlagKnight28Cleared, 1);
        if (s.EventTrace[kTraceLeadInOutcome2] == 1)
            Play(s, services, FrameScene<u"Scr6070EndingConnector28">);
        return ending(-1, outcome == 1 ? FrameScene<u"Scr6071EndingA"> : FrameScene<u"Scr6071EndingBBody">);
    case 30:
        WriteFlag(s, FlagKnight30Cleared, 1);
        if (outcome == 0)
            return ending(-1, FrameScene<u"Scr62xxEndingA">);
        if (outcome == 2)
            return ending(-1, FrameScene<u"Scr62xxEndingB">);
        // Outcome 1 names no scene, though the cleared flag has already been written.
        return false;
    case 31:
        return ending(15,
            outcome == 2       ? FrameScene<u"Scr63xxEndingC">
                : outcome == 1 ? FrameScene<u"Scr6371EndingB">
                               : FrameScene<u"Scr63xxEndingA">);
    case 33:
        return outcome == 2 ? coronation() : ending(26, FrameScene<u"Scr6571EndingA">);
    case 34:
        return outcome == 1 ? ending(34, FrameScene<u"Scr6610Ending">) : coronation();
    case 36:
        return outcome == 2 ? ending(12, FrameScene<u"Scr6871Ending">) : coronation();
    default:
        return false;
    }
}

// Step 11: the music and the screen fade out; the reward list follows while
// the game goes on.
void CloseTrial(CGTavScr& s, const CallServices& services)
{
    IGTavDrama* drama = s.Drama;
    // Music and sound stop and the closing backdrop shows before the click wait; the reward list
    // plays only when the game can still go on.
    drama->SetMusic(30, nullptr);
    drama->SetSound(nullptr);
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kClosingBackdrop);
    drama->SetTransition(30, nullptr, 0.0f);
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    if (CanContinue(s))
        Play(s, services, FrameScene<u"Scr00xxRewardItems">);
}

} // namespace

void ComputePartnerMarks(CGTavScr& s, int (&marks)[kPartnerEntryCount])
{
    // Entry k stands for unit k + 1, so entry 0 is the princess.
    for (int k = 0; k < kPartnerEntryCount; ++k)
        marks[k] = CanBeNamed(s, k + 1) ? 1 : 0;
}

void ChooseEndingPartner(CGTavScr& s)
{
    ChooseEndingPartner(s, GameCallServices());
}

void ChooseEndingPartner(CGTavScr& s, const CallServices& services)
{
    // When this variable is 2, only the mad king scene plays; the trial scene, the selection and
    // the closing are all skipped.
    if (ReadVar(s.Drama, VarSuspiciousMedicine2) == 2)
    {
        Play(s, services, FrameScene<u"Scr00xxMadKing">);
        return;
    }
    Play(s, services, FrameScene<u"Scr0000TrialPeriodEnds">);
    // A game stopped during the selection returns without the closing.
    if (!SelectPartner(s))
        return;

    PlayLeadIn(s, services);
    // A game over after the lead-in skips the judging and the trace but still reaches the closing.
    if (ReadVar(s.Drama, VarGameOver) != 1)
    {
        // With the black noble as partner, the sword count and the throne are skipped, and so are
        // the pair epilogues below.
        if (s.EventTrace[kTracePartner] != kBlackNoble)
        {
            Counts counts = CountSwords(s, services);
            if (JudgeThrone(s, services, counts) == Outcome::TotalConquest)
                return;
        }
        if (s.EventTrace[kTraceEpilogueStage] == 1)
        {
            if (s.EventTrace[kTracePartner] != kBlackNoble)
                PlayPairEpilogues(s, services);
            // Written as 0 first, so it reads 1 only when PlayPartnerEnding named a scene.
            s.EventTrace[kTraceEndingPlayed] = 0;
            if (PlayPartnerEnding(s, services))
                s.EventTrace[kTraceEndingPlayed] = 1;
        }
        // The trace is shown under its title, and Work is then cleared again.
        s.EventName = kTraceTitle;
        ShowEventTrace(s);
        ClearWork(s);
    }
    CloseTrial(s, services);
}

} // namespace GTav
