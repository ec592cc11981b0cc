// The assassination command of a head or lord: on the player's side the
// choice of a target the seat can pay for; the bishop's case is settled
// here, every other attempt by the strategy phase.
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/commands/CommandTexts.h"
#include "script/commands/Commands.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"
#include "script/support/ScriptServices.h"

#include <string>
#include <vector>

namespace GTav
{

namespace
{

// The unit whose assassination OrderAssassination settles itself; any other target goes to the
// call-end rules.
constexpr int kBishop = 13;
// The action kind passed to GetActionCost to price each target for the orderer.
constexpr int kAssassinationCostKind = 5;
// The event flag checked by TestAndSetEventFired: an answer above 0 plays the first bishop scene
// and costs the orderer kBishopHonourLoss honour, and any other answer plays the second scene.
constexpr int kBishopEvent = 1617;
constexpr int kBishopHonourLoss = 1000;
constexpr int kCatalogMode = 3;
// The answers AskAfterList gives; Confirm turns every other answer into -1.
constexpr int kAnswerYes = 0;
constexpr int kAnswerNo = 1;
constexpr const char16_t* kMusic = u"tav/mus/mus14.mlf";
constexpr const char16_t* kLabelStyle = u"tav/tsf/pri.tsf";
constexpr const char16_t* kHintStyle = u"tav/tsf/cat.tsf";

// One catalog entry. The strings are owned here because ChooseTarget passes their c_str pointers
// to SelectCatalog, so the vector must outlive the choice.
struct Target
{
    int id;
    int cost;
    std::u16string name;
    std::u16string label;
    std::u16string picture;
    std::u16string text;
};

// Copies the formatted ScriptText into an owned string so the Target keeps it after the local
// ScriptText is gone.
std::u16string Formatted(const ScriptText& text)
{
    return std::u16string(text);
}

// Every living unit other than the orderer whose cost the funds cover; the
// bishop counts as a living head while the list is built.
std::vector<Target> BuildTargets(CGTavScr& s, int orderer, int funds)
{
    // The bishop's life and class are saved, set to 1 and 0 while the list is built, and restored
    // before returning; a return added before the restore would leave them changed.
    IGTavData::IUnit& bishop = UnitView(s, kBishop);
    int life = bishop.GetLife();
    int unitClass = bishop.GetClass();
    bishop.SetLife(1);
    bishop.SetClass(0);

    std::vector<Target> targets;
    const IGTavData::IUnit& o = UnitView(s, orderer);
    // Five characters hold four full-width digits and the terminator.
    char16_t fundsText[5];
    FormatFullWidth4(funds, fundsText, 5);
    int count = s.Data->GetUnitCount();
    for (int id = 0; id < count; ++id)
    {
        // The orderer and dead units never appear in the list.
        if (id == orderer || !UnitView(s, id).IsAlive())
            continue;
        int cost = o.GetActionCost(kAssassinationCostKind, id);
        // A target is listed when its cost does not exceed the funds: with funds 300, a cost of
        // 300 is listed and a cost of 301 is not.
        if (cost > funds)
            continue;
        char16_t costText[5];
        FormatFullWidth4(cost, costText, 5);
        ScriptText label;
        ScriptText picture;
        ScriptText text;
        FormatScriptText(label, CommandText::kCostLabel, fundsText, costText);
        // The picture and text paths carry the id in two digits, so id 7 gives uni07.
        FormatScriptText(picture, u"tav/spr/sel/uni%02u.spr", id);
        FormatScriptText(text, u"tav/txt/sel/uni%02u.txt", id);
        targets.push_back({ id, cost, UnitName(s, id), Formatted(label), Formatted(picture), Formatted(text) });
    }

    bishop.SetLife(life);
    bishop.SetClass(unitClass);
    return targets;
}

// With confirmations on, the question: 0 yes, 1 no, -1 the choice ended.
// Without them, yes.
int Confirm(CGTavScr& s, const char16_t* question)
{
    if (!s.Drama->IsConfirmOn())
        return kAnswerYes;
    int answer = AskAfterList(s, question);
    // Any answer other than yes or no becomes -1, which ChooseTarget treats as the end of the
    // choice.
    return answer == kAnswerYes || answer == kAnswerNo ? answer : -1;
}

int Close(CGTavScr& s, int orderer)
{
    // Marking the orderer as acted and answering 1 tells the strategy phase to skip its own
    // handler.
    UnitView(s, orderer).SetActed(1);
    return 1;
}

// The player's choice; answers the chosen entry, -1 for a confirmed cancel,
// -2 when the game ended meanwhile.
int ChooseTarget(CGTavScr& s, const std::vector<Target>& targets)
{
    // Parallel pointer arrays for SelectCatalog. They point into the strings of targets.
    std::vector<const char16_t*> names;
    std::vector<const char16_t*> labels;
    std::vector<const char16_t*> pictures;
    std::vector<const char16_t*> texts;
    for (const Target& t : targets)
    {
        names.push_back(t.name.c_str());
        labels.push_back(t.label.c_str());
        pictures.push_back(t.picture.c_str());
        texts.push_back(t.text.c_str());
    }
    int count = static_cast<int>(targets.size());
    // Remembers the last entry picked, so after a no the catalog reopens on that entry.
    int pick = 0;
    while (CanContinue(s))
    {
        int chosen = s.Drama->SelectCatalog(nullptr, names.data(), labels.data(), pictures.data(), texts.data(), count,
            kLabelStyle, kHintStyle, kCatalogMode, pick);
        if (s.Data->IsEnded())
            return -2;
        int answer;
        if (chosen >= 0 && chosen < count)
        {
            pick = chosen;
            ScriptText question;
            answer = Confirm(s, FormatScriptText(question, CommandText::kOrderAssassination, names[chosen]));
        }
        else
        {
            // Any selection outside the list counts as a cancel. A yes to the cancel question
            // returns -1, and a no reopens the catalog.
            chosen = -1;
            answer = Confirm(s, CommandText::kCancelAssassination);
        }
        // Ending the game or ending the question both give -2.
        if (s.Data->IsEnded() || answer < 0)
            return -2;
        if (answer == kAnswerYes)
            return chosen;
    }
    return -2;
}

} // namespace

int OrderAssassination(CGTavScr& s, int unit, const ScriptServices& services)
{
    // Once the game is over nothing is set and the strategy phase handles the command.
    if (ReadGameOver(s))
        return 0;
    int orderer = unit;
    IGTavData::IUnit& o = UnitView(s, orderer);
    s.EventResult = kEventNone;
    s.CallKind = CallAssassination;
    s.Subject = orderer;
    IGTavData::IArea& seat = AreaView(s, o.GetLocation());

    if (seat.IsPlayerSeat())
    {
        std::vector<Target> targets = BuildTargets(s, orderer, seat.GetFunds());
        if (targets.empty())
        {
            ShowSystemMessage(s, CommandText::kNoTarget);
            return Close(s, orderer);
        }
        s.Drama->SetMusic(0, kMusic);
        ShowSystemMessage(s, CommandText::kChooseTarget);
        if (s.Data->IsInGame() && o.GetPartner() != 0)
        {
            // The advice scene reads the current partner from Target.
            s.Target = o.GetPartner();
            services.PlayRoot(s, FrameScene<u"AdviseAssassinationTarget">);
        }
        int chosen = ChooseTarget(s, targets);
        // On -2 the handler answers 1 without marking the orderer as acted.
        if (chosen == -2)
            return 1;
        if (chosen == -1)
            return Close(s, orderer);
        const Target& target = targets[static_cast<std::size_t>(chosen)];
        if (target.id == kBishop)
        {
            // The bishop's case answers 1 without running the call-end rules.
            seat.SetFunds(seat.GetFunds() - target.cost);
            o.SetActed(1);
            if (s.Data->IsInGame() && TestAndSetEventFired(s, kBishopEvent, 0) > 0)
            {
                services.PlayRoot(s, FrameScene<u"Scr04xxBishopAssassination1">);
                o.LoseHonor(kBishopHonourLoss);
            }
            else
            {
                services.PlayRoot(s, FrameScene<u"Scr04xxBishopAssassination2">);
            }
            return 1;
        }
        // Any other target is stored as Target and as the orderer's partner. The handler then
        // answers 0, so the strategy phase settles the attempt.
        s.Target = target.id;
        o.SetPartner(target.id);
        s.SubjectArea = kNoArea;
    }
    else
    {
        s.SubjectArea = kNoArea;
        // Another side's seat: its target is the partner that side already set.
        s.Target = o.GetPartner();
    }
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
    return 0;
}

} // namespace GTav
