// The gift command of a head or lord: a gift to the princess from another
// side, or the player's choice of a present and its receiver.
#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/commands/CommandTexts.h"
#include "script/commands/Commands.h"
#include "script/menu/SelectionLists.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"
#include "script/support/ScriptServices.h"

namespace GTav
{

namespace
{

constexpr int kBishop = 13;
constexpr int kFirstPresent = 1200;
constexpr int kLastPresent = 1299;
constexpr int kPresentGroup = 60;
constexpr int kOwnedView = 0;
// A present the princess uses on herself.
constexpr int kSpecialGift = 1298;
constexpr int kPhaseGiven = 3;
constexpr int kPhaseToPrincess = 4;
constexpr int kAnswerNo = 1;
constexpr const char16_t* kSpecialGiftMusic = u"tav/mus/mus08.mlf";

enum class Step
{
    Again, // back to the choice of the present
    Close, // the giver has acted; the handler answers 1
    Answer0, // the handler answers 0
};

// The name of a present in the goods table, or the empty text.
void GiftName(CGTavScr& s, int gift, ScriptText& name)
{
    name[0] = 0;
    IGTavScript::IGoodsSet* set = s.BuildGoodsSet(kPresentGroup, kOwnedView);
    if (!set)
        return;
    int index = gift - kFirstPresent;
    if (index >= 0 && index < set->GetCount())
        if (IGTavScript::IGoodsSet::IItem* item = set->GetItem(index))
            FormatScriptText(name, u"%s", item->GetName() ? item->GetName() : u"");
    set->Release();
}

bool OwnsAnyPresent(CGTavScr& s)
{
    for (int id = kFirstPresent; id <= kLastPresent; ++id)
        if (s.Fun->GetItemFlag(id))
            return true;
    return false;
}

// With confirmations on, the question; false when the player said no (or
// the choice ended).
bool Confirmed(CGTavScr& s, const char16_t* question)
{
    if (!s.Drama->IsConfirmOn())
        return true;
    return AskAfterList(s, question) == 0;
}

// The gift to the princess's own use.
Step UseSpecialGift(CGTavScr& s, int giver, const ScriptServices& services)
{
    ScriptText name;
    GiftName(s, kSpecialGift, name);
    ScriptText question;
    if (!Confirmed(s, FormatScriptText(question, CommandText::kUseSpecialGift, name)))
        return s.Data->IsEnded() ? Step::Close : Step::Again;
    s.Fun->SetItemFlag(kSpecialGift, 0);
    UnitView(s, giver).SetPartner(kPrincessUnit);
    s.Drama->SetMusic(0, kSpecialGiftMusic);
    s.Subject = kPrincessUnit;
    s.GiftId = kSpecialGift;
    s.CallKind = CallGift;
    s.Phase = kPhaseGiven;
    s.SubjectValue = UnitView(s, kPrincessUnit).GetAffinity(kPrincessUnit);
    s.SubjectArea = UnitArea(s, kPrincessUnit);
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
    return Step::Close;
}

// The receiver: any living unit, unit 13 counted as present while the list
// is built. 0 when none was chosen.
int ChooseReceiver(CGTavScr& s, int giver)
{
    ShowSystemMessage(s, CommandText::kChooseRecipient);
    s.Subject = 0;
    IGTavData::IUnit& bishop = UnitView(s, kBishop);
    int life = bishop.GetLife();
    bishop.SetLife(1);
    int receiver = ChooseOtherLivingUnit(s, s.Data->IsInGame() ? 0 : giver);
    bishop.SetLife(life);
    return receiver;
}

Step GiveInGame(CGTavScr& s, int giver, int gift, int receiver, const ScriptServices& services)
{
    ScriptText name;
    GiftName(s, gift, name);
    ScriptText question;
    if (!Confirmed(s, FormatScriptText(question, CommandText::kSendGift, UnitName(s, receiver), name)))
        return s.Data->IsEnded() ? Step::Close : Step::Again;
    UnitView(s, giver).SetPartner(receiver);
    // The present is used up.
    s.Fun->SetItemFlag(gift, 0);
    s.Subject = receiver;
    s.GiftId = gift;
    s.CallKind = CallGift;
    s.Phase = kPhaseGiven;
    s.SubjectValue = UnitView(s, receiver).GetAffinity(kPrincessUnit);
    s.SubjectArea = UnitArea(s, receiver);
    s.AudienceAnswer = 0;
    services.RunCallEndRules(s);
    s.Drama->SetSound(nullptr);
    return s.AudienceAnswer != 0 ? Step::Close : Step::Answer0;
}

Step GiveOutsideGame(CGTavScr& s, int giver, int receiver)
{
    ScriptText question;
    if (!Confirmed(s, FormatScriptText(question, CommandText::kSendTo, UnitName(s, receiver))))
        return s.Data->IsEnded() ? Step::Close : Step::Again;
    UnitView(s, giver).SetPartner(receiver);
    return Step::Answer0;
}

// One pass of the choice: the present, then its receiver.
Step ChooseOnce(CGTavScr& s, int giver, const ScriptServices& services)
{
    bool inGame = s.Data->IsInGame() != 0;
    int gift = 0;
    if (inGame)
    {
        ShowSystemMessage(s, CommandText::kChooseGift);
        gift = ChooseOwnedGift(s);
        s.GiftId = gift;
        if (s.Data->IsEnded())
            return Step::Close;
        if (gift == 0)
        {
            if (!s.Drama->IsConfirmOn())
                return Step::Close;
            int answer = AskAfterList(s, CommandText::kCancelGift);
            return answer == kAnswerNo && !s.Data->IsEnded() ? Step::Again : Step::Close;
        }
        if (gift == kSpecialGift)
            return UseSpecialGift(s, giver, services);
    }
    int receiver = ChooseReceiver(s, giver);
    if (s.Data->IsEnded())
        return Step::Close;
    if (receiver == 0)
        return Step::Again;
    return inGame ? GiveInGame(s, giver, gift, receiver, services) : GiveOutsideGame(s, giver, receiver);
}

int CloseGift(CGTavScr& s, int giver)
{
    IGTavData::IUnit& unit = UnitView(s, giver);
    unit.SetActed(1);
    unit.SpendStamina(1);
    return 1;
}

} // namespace

int SendGift(CGTavScr& s, int unit, const ScriptServices& services)
{
    if (ReadGameOver(s))
        return 0;
    s.EventResult = kEventNone;
    int giver = unit;
    IGTavData::IUnit& g = UnitView(s, giver);

    // Another side's gift: only one to the princess is told.
    if (!IsPlayerSeatArea(s, g.GetLocation()))
    {
        if (s.Data->IsInGame() && g.GetPartner() == kPrincessUnit)
        {
            s.Subject = giver;
            // A lord's id is the id of its home area.
            s.SubjectArea = giver;
            s.CallKind = CallGift;
            s.Phase = kPhaseToPrincess;
            services.RunCallEndRules(s);
            services.PlayRoot(s, FrameScene<u"GiftArrivalLine">);
        }
        return 0;
    }

    if (g.GetPartner() != 0)
    {
        s.Target = g.GetPartner();
        services.PlayRoot(s, FrameScene<u"AdviseGiftRecipient">);
    }
    if (s.Data->IsInGame() && !OwnsAnyPresent(s))
    {
        services.PlayRoot(s, FrameScene<u"GiftComment">);
        return CloseGift(s, giver);
    }
    while (!s.Data->IsEnded())
    {
        switch (ChooseOnce(s, giver, services))
        {
        case Step::Again:
            continue;
        case Step::Answer0:
            return 0;
        case Step::Close:
            return CloseGift(s, giver);
        }
    }
    return CloseGift(s, giver);
}

} // namespace GTav
