/*
 * Builds a new game in a fixed order, and returns 0 as soon as any stage finds the game stopped.
 * It gives the starting money, goods and dresses, and plays or skips the opening to get three
 * answers. Pages then set the difficulty, optionally play the rules scenes and offer the
 * delegation. It adjusts the normal world and applies the princess's values, shows the reputation
 * pages and runs the hiring loop, which UndoHires resets when the player declines. Both seats'
 * knights are then settled, the closing and trial pages run, and each first knight's contract
 * scene plays.
 */
#include "script/opening/NewGame.h"

#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/menu/SelectionLists.h"
#include "script/opening/OpeningPages.h"
#include "script/opening/RivalHiring.h"
#include "script/query/Queries.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/turn/NameText.h"
#include "script/turn/TurnServices.h"

#include <algorithm>
#include <array>

namespace GTav
{

namespace
{

// Area ids of the seats this file works on, and the contract grade every first knight is hired at.
constexpr int kPlayerSeat = 1;
constexpr int kChancellorSeat = 2;
constexpr int kBlackNobleSeat = 3;
constexpr int kFirstGrade = 1;
constexpr int kNormalHireTerm = 48; // what a knight costs for the whole trial
constexpr int kNormalSharePerKnight = 24; // the purse per knight: the princess's cost for half the trial
// Added in both directions, knight to lord and lord to knight, by SettleRetainers.
constexpr int kSeatAffinity = 2500;
constexpr int kRivalAffinity = 2000;

constexpr const char16_t* kSkipQuestion = u"『開幕』を省略しますか？";
constexpr const char16_t* kKnightLine = u"%s。";
constexpr const char16_t* kKnightCount = u"以上の%c名。";
constexpr const char16_t* kNoKnights = u"騎士は不要。";
constexpr const char16_t* kAllRight = u"これでよろしいですか？";
constexpr const char16_t* kYes = u"はい";
constexpr const char16_t* kNo = u"いいえ";
constexpr const char16_t* kHireSecondLine = u"資金%s\u3000\u3000\u3000\u3000費用%s";
constexpr const char16_t* kHirePicture = u"tav/spr/sel/uni%02u.spr";
constexpr const char16_t* kHireText = u"tav/txt/sel/uni%02u.txt";
constexpr const char16_t* kPriceStyle = u"tav/tsf/pri.tsf";
constexpr const char16_t* kHireTitle = u"雇う騎士";

constexpr const char16_t* kOpening = FrameScene<u"Scr0000Opening">;
constexpr const char16_t* kRulesScenes[] = { FrameScene<u"Scr8051RulesTopicMenu">, FrameScene<u"NewGameRegentTalk">,
    FrameScene<u"Scr8051RulesExplanation"> };

IGTavData::IUnit* UnitOf(CGTavScr& s, int id)
{
    return s.Data->Unit(static_cast<unsigned>(id));
}

IGTavData::IArea* AreaOf(CGTavScr& s, int id)
{
    return s.Data->Area(static_cast<unsigned>(id));
}

void FillStamina(IGTavData::IUnit* unit)
{
    unit->SetStamina(unit->GetStaminaMax());
}

// The number of turns a purse of `purse` pays a knight for, at `perTurn`
// a turn; a knight whose turn costs nothing cannot be priced and gets 0.
int AffordableTerm(int purse, int perTurn)
{
    // Integer division drops the remainder: a purse of 500 at 120 a turn pays for 4 turns.
    return perTurn > 0 ? purse / perTurn : 0;
}

bool Stopped(CGTavScr& s)
{
    return !CanContinue(s);
}

// The opening's answers, from the opening scene or, when the player skips
// it, from the flags the last full viewing left.
struct OpeningAnswers
{
    // Filled from the first three work registers or their saved flags, then passed in order as
    // ComputePrincessStart's a, b and c.
    int a = 0;
    int b = 0;
    int c = 0;
};

// Asks whether to skip the opening; answers 1 for yes, 0 for no, -1 when
// the game stopped.
int AskSkipOpening(CGTavScr& s)
{
    IGTavDrama* drama = s.Drama;
    drama->CaptureFadeFrom();
    OpenMessageScreen(s);
    if (drama->IsEffectOn())
    {
        drama->Update();
        drama->Draw();
    }
    drama->CaptureFadeTo();
    // The music fades to nothing while the message screen cross-fades in.
    drama->FadeMusic(nullptr);
    drama->RunCrossFade();
    ShowMessage(s, kSkipQuestion);
    if (Stopped(s))
        return -1;
    // The message screen is opened again before the two choices are shown.
    OpenMessageScreen(s);
    const int index = Choose2(s, kYes, kNo);
    if (Stopped(s))
        return -1;
    return index == 0 ? 1 : 0;
}

// Plays or skips the opening; false when the game stopped.
bool RunOpening(CGTavScr& s, const TurnServices& services, OpeningAnswers& answers)
{
    IGTavDrama* drama = s.Drama;
    // The skip question is offered only after a full viewing has set this flag.
    if (ReadFlag(drama, FlagSkipOpening) == 1)
    {
        const int skip = AskSkipOpening(s);
        if (skip < 0)
            return false;
        if (skip == 1)
        {
            answers.a = ReadFlag(drama, FlagOpeningChoiceA);
            answers.b = ReadFlag(drama, FlagOpeningChoiceB);
            answers.c = ReadFlag(drama, FlagOpeningChoiceC);
            return true;
        }
    }
    const bool played = services.PlayScene(s, kOpening) != 0;
    if (Stopped(s))
        return false;
    // The opening scene leaves its answers in the first three work registers; they are read even
    // when it did not play in full.
    answers.a = s.Work[0];
    answers.b = s.Work[1];
    answers.c = s.Work[2];
    // Only an opening that was shown in full can be skipped next time.
    if (played)
    {
        WriteFlag(drama, FlagOpeningChoiceA, answers.a);
        WriteFlag(drama, FlagOpeningChoiceB, answers.b);
        WriteFlag(drama, FlagOpeningChoiceC, answers.c);
        WriteFlag(drama, FlagSkipOpening, 1);
    }
    return true;
}

bool RunPages(CGTavScr& s, std::span<const Step> pages, const char16_t* name)
{
    // Both a failed step run and a stop after the pages count as failure.
    return RunSteps(s, pages, name) != 0 && !Stopped(s);
}

// The hired knights on the message screen and the player's assent; 1 yes,
// 0 no, -1 when the game stopped.
int ConfirmHiredKnights(CGTavScr& s)
{
    KitRaw::Say1(s, nullptr, nullptr);
    OpenMessageScreen(s);
    const IGTavData::IArea* seat = AreaOf(s, kPlayerSeat);
    const int count = seat->GetRetainerCount();
    for (int i = 0; i < count; ++i)
    {
        ScriptText text;
        FormatScriptText(text, kKnightLine, UnitNameText(s, seat->GetRetainer(i)).text);
        ShowMessage(s, text);
        if (Stopped(s))
            return -1;
    }
    if (count > 0)
    {
        ScriptText text;
        // One full-width digit: the list never holds more than nine.
        const char16_t digit = static_cast<char16_t>(u'\uFF10' + std::min(count, 9));
        FormatScriptText(text, kKnightCount, digit);
        ShowMessage(s, text);
    }
    else
        ShowMessage(s, kNoKnights);
    if (Stopped(s))
        return -1;
    ShowMessage(s, kAllRight);
    if (Stopped(s))
        return -1;
    const int index = Choose2(s, kYes, kNo);
    if (Stopped(s))
        return -1;
    return index == 0 ? 1 : 0;
}

// Takes back a declined choice: the seat's funds, and the knights' master,
// term and contract grade with area 1 as they were before the screen.
void UndoHires(CGTavScr& s, const std::vector<int>& hired, const std::array<int, kUnitCount>& grades, int funds)
{
    IGTavData::IArea* seat = AreaOf(s, kPlayerSeat);
    seat->SetFunds(funds);
    for (int id : hired)
    {
        IGTavData::IUnit* knight = UnitOf(s, id);
        knight->SetMaster(0);
        knight->SetContractTerm(0);
        knight->SetContract(kPlayerSeat, grades[static_cast<std::size_t>(id)]);
    }
    // The seat is emptied after every knight is restored, so the next round starts with no
    // retainers.
    seat->ClearRetainers();
}

// The first knights of a seat come to its lord with mutual affinity.
void SettleRetainers(CGTavScr& s, int area, int affinity, bool forLife)
{
    // Each retainer is moved to the area and its affinity with the seat's lord rises by `affinity`
    // on both sides; `forLife` overrides each knight's term.
    IGTavData::IArea* seat = AreaOf(s, area);
    const int lordId = seat->GetLord();
    IGTavData::IUnit* lord = UnitOf(s, lordId);
    const int count = seat->GetRetainerCount();
    for (int i = 0; i < count; ++i)
    {
        const int id = seat->GetRetainer(i);
        IGTavData::IUnit* knight = UnitOf(s, id);
        knight->SetLocation(area);
        knight->SetAffinity(lordId, knight->GetAffinity(lordId) + affinity);
        lord->SetAffinity(id, lord->GetAffinity(id) + affinity);
        if (forLife)
            knight->SetContractTerm(kContractForLife);
    }
}

// Knights without a table row are skipped, so none of their variables are written.
void PlayFirstContracts(CGTavScr& s, const TurnServices& services, bool hard)
{
    const IGTavData::IArea* seat = AreaOf(s, kPlayerSeat);
    const int count = seat->GetRetainerCount();
    for (int i = 0; i < count; ++i)
    {
        const int knight = seat->GetRetainer(i);
        const FirstContract* row = FindFirstContract(knight);
        if (!row)
            continue;
        // A scene stopped by the end of the game still counts as played:
        // the knight's variables are set all the same, but no later scene
        // starts.
        if (CanContinue(s) && !services.PlayScene(s, row->scene) && row->wrapper)
            services.PlayScene(s, row->wrapper);
        WriteVar(s, row->hiredVariable, 1);
        // The hard game sets only the hired variable.
        if (hard)
            continue;
        for (VarId variable : row->normalVariables)
            WriteVar(s, variable, FirstContractValue(knight, variable));
    }
}

} // namespace

// Answer a replaces one value, while b and c mostly add to one. Hard with a=1, b=1, c=1 gives
// prowess 1200 then 2000, and constitution 400+800=1200. Normal with a=2, b=2, c=0 gives wisdom
// 3000+1000=4000 and funds 4000.
PrincessStart ComputePrincessStart(bool hard, int a, int b, int c)
{
    PrincessStart v {};
    if (hard)
    {
        // Field order: funds, constitution, honourCeiling, prowess, wisdom.
        v = { 800, 400, 1200, 400, 1200 };
        if (a == 0)
            v.constitution = 1200;
        if (a == 1)
            v.prowess = 1200;
        if (a == 2)
            v.wisdom = 2000;
        if (b == 0)
            v.honourCeiling = 2000;
        if (b == 1)
            v.prowess += 800;
        if (b == 2)
            v.wisdom += 800;
        if (c == 0)
            v.funds = 2400;
        if (c == 1)
            v.constitution += 800;
        if (c == 2)
            v.honourCeiling += 800;
        return v;
    }
    v = { 2000, 1000, 2000, 1000, 2000 };
    if (a == 0)
        v.constitution = 2000;
    if (a == 1)
        v.prowess = 2000;
    if (a == 2)
        v.wisdom = 3000;
    if (b == 0)
        v.honourCeiling = 3000;
    if (b == 1)
        v.prowess += 1000;
    if (b == 2)
        v.wisdom += 1000;
    if (c == 0)
        v.funds = 4000;
    if (c == 1)
        v.constitution += 1000;
    if (c == 2)
        v.honourCeiling += 1000;
    return v;
}

void ApplyPrincessStart(CGTavScr& s, const PrincessStart& start)
{
    AreaOf(s, kPlayerSeat)->SetFunds(start.funds);
    IGTavData::IUnit* princess = UnitOf(s, kPrincessUnit);
    princess->SetConstitution(start.constitution);
    princess->SetHonorMax(start.honourCeiling);
    princess->SetProwess(start.prowess);
    princess->SetWisdom(start.wisdom);
    princess->RestoreStamina(princess->GetStaminaMax());
}

void AdjustNormalWorld(CGTavScr& s)
{
    constexpr int kSeatStats[] = { 2000, 2000, 2500, 3000, 2500, 3000, 3000 };
    IGTavData::IArea* seat = AreaOf(s, kPlayerSeat);
    for (int i = 0; i < kStatCount; ++i)
        seat->SetStat(i, kSeatStats[i]);
    // Stats from index 2 on set the budget two places lower, from the level of the stat just
    // stored: stat 2 (2500) sets budget 0.
    for (int i = 2; i < kStatCount; ++i)
        seat->SetBudget(i - 2, s.Data->ToLevel(seat->GetStat(i)));

    IGTavData::IArea* chancellor = AreaOf(s, kChancellorSeat);
    chancellor->SetStat(1, 4000);
    chancellor->SetStat(3, 2000);
    chancellor->SetStat(4, 2500);
    chancellor->SetStat(6, 2500);
    // Integer division: odd funds lose one, and 1001 becomes 500.
    chancellor->SetFunds(chancellor->GetFunds() / 2);
    IGTavData::IUnit* chancellorLord = UnitOf(s, chancellor->GetLord());
    chancellorLord->SetHonorMax(2500);
    chancellorLord->SetWisdom(5000);

    IGTavData::IArea* blackNoble = AreaOf(s, kBlackNobleSeat);
    blackNoble->SetStat(2, 5000);
    blackNoble->SetStat(3, 2000);
    blackNoble->SetStat(4, 2000);
    blackNoble->SetStat(6, 2000);
    // Multiplying first keeps more: 10 becomes 30/4=7, not 10/4*3=6.
    blackNoble->SetFunds(blackNoble->GetFunds() * 3 / 4);
    IGTavData::IUnit* blackNobleLord = UnitOf(s, blackNoble->GetLord());
    blackNobleLord->SetConstitution(4000);
    blackNobleLord->SetProwess(5000);
    // Stamina is filled after the stat changes, from the maximum the unit reports once they are
    // made.
    FillStamina(blackNobleLord);

    IGTavData::IUnit* dusk = UnitOf(s, 42);
    dusk->SetProwess(5000);
    dusk->SetWisdom(5000);
    IGTavData::IUnit* iron = UnitOf(s, 43);
    iron->SetConstitution(7000);
    iron->SetProwess(2500);
    FillStamina(iron);
    IGTavData::IUnit* mirror = UnitOf(s, 41);
    for (int i = 0; i < kStatusCount; ++i)
        mirror->SetStatus(i, 6400);
    FillStamina(mirror);
    UnitOf(s, AreaOf(s, 11)->GetLord())->SetWisdom(4000);
}

int ChooseInitialKnight(CGTavScr& s, int area, int budget)
{
    // Candidates are live knights with no master, in id order. Hard: with budget 300, funds 1000
    // and 70 a turn, term 4; the row is kept if the 4-turn cost fits the 1000. Normal: the 48-turn
    // cost must fit the funds.
    const bool hard = s.Data->IsState24() != 0;
    const IGTavData::IArea* seat = AreaOf(s, area);
    const int funds = seat->GetFunds();

    struct Row
    {
        int id;
        NameText name;
        std::array<char16_t, kScriptTextSize> second;
        std::array<char16_t, kScriptTextSize> picture;
        std::array<char16_t, kScriptTextSize> text;
    };
    std::vector<Row> rows;
    for (int id = 0; id < kUnitCount; ++id)
    {
        const IGTavData::IUnit* unit = UnitOf(s, id);
        if (!unit->IsAlive() || !unit->IsKnight() || unit->GetMaster() != 0)
            continue;
        int cost = 0;
        if (hard)
        {
            const int term = AffordableTerm(std::min(budget, funds), seat->GetHireCost(id, kFirstGrade, 1));
            if (term <= 0 || seat->GetHireCost(id, kFirstGrade, term) > funds)
                continue;
        }
        else
        {
            cost = seat->GetHireCost(id, kFirstGrade, kNormalHireTerm);
            if (cost > funds)
                continue;
        }
        Row& row = rows.emplace_back();
        row.id = id;
        row.name = UnitNameText(s, id);
        ScriptText text;
        // Only the normal game shows funds and cost; the hard game passes null for both the second
        // lines and the price style.
        if (!hard)
        {
            char16_t fundsText[5];
            char16_t costText[5];
            FormatFullWidth4(funds, fundsText, 5);
            FormatFullWidth4(cost, costText, 5);
            FormatScriptText(text, kHireSecondLine, fundsText, costText);
            std::copy(std::begin(text), std::end(text), row.second.begin());
        }
        FormatScriptText(text, kHirePicture, static_cast<unsigned>(id));
        std::copy(std::begin(text), std::end(text), row.picture.begin());
        FormatScriptText(text, kHireText, static_cast<unsigned>(id));
        std::copy(std::begin(text), std::end(text), row.text.begin());
    }
    if (rows.empty())
        return 0;

    std::vector<const char16_t*> labels;
    std::vector<const char16_t*> seconds;
    std::vector<const char16_t*> pictures;
    std::vector<const char16_t*> texts;
    for (const Row& row : rows)
    {
        labels.push_back(row.name.text);
        seconds.push_back(row.second.data());
        pictures.push_back(row.picture.data());
        texts.push_back(row.text.data());
    }
    const int count = static_cast<int>(rows.size());
    // The catalog reads the heading from this field as it opens, so it is set just before.
    s.Drama->SetText(kListTitleField, kHireTitle);
    const int chosen = s.Drama->SelectCatalog(nullptr, labels.data(), hard ? nullptr : seconds.data(), pictures.data(),
        texts.data(), count, hard ? nullptr : kPriceStyle, kCatalogStyle, kCatalogChooseOrLeave, 0);
    // A negative or out-of-range result gives 0, as an empty list does.
    return chosen >= 0 && chosen < count ? rows[static_cast<std::size_t>(chosen)].id : 0;
}

std::vector<int> HireInitialKnights(CGTavScr& s)
{
    std::vector<int> hired;
    IGTavData::IArea* seat = AreaOf(s, kPlayerSeat);
    const int lord = seat->GetLord();
    // A lord of level 4 wants up to 3 knights; level 1 or less hires none.
    const int wanted = seat->GetLordLevel() - 1;
    if (wanted <= 0)
        return hired;

    if (s.Data->IsState24())
    {
        const int longest = seat->GetMaxTerm();
        // For example, funds 900, 3 wanted and a lord costing 250 for the longest term give a
        // share of min(300, 250)=250 and a pot of 900+750=1650.
        const int share = std::min(seat->GetFunds() / wanted, seat->GetHireCost(lord, kFirstGrade, longest));
        int pot = seat->GetFunds() + wanted * share;
        while (static_cast<int>(hired.size()) < wanted && !s.Data->IsEnded())
        {
            const int k = ChooseInitialKnight(s, kPlayerSeat, share);
            if (k == 0)
                break;
            // The term is what min(share, pot) pays at one turn's price, cut to the seat's longest
            // term; the cost is taken from the pot, which becomes the seat's funds at the end.
            int term = AffordableTerm(std::min(share, pot), seat->GetHireCost(k, kFirstGrade, 1));
            // A failed pick reopens the list without counting toward `wanted`.
            if (term <= 0)
                continue;
            term = std::min(term, longest);
            const int cost = seat->GetHireCost(k, kFirstGrade, term);
            if (pot < cost || !seat->AddRetainer(k))
                continue;
            pot -= cost;
            IGTavData::IUnit* knight = UnitOf(s, k);
            knight->SetContract(kPlayerSeat, kFirstGrade);
            knight->SetContractTerm(term);
            knight->SetMaster(lord);
            hired.push_back(k);
        }
        seat->SetFunds(pot);
        return hired;
    }

    // The funds grow by one 24-turn lord share per wanted knight, for example 120 × 2 = 240; each
    // hire then pays its 48-turn cost.
    const int share = seat->GetHireCost(lord, kFirstGrade, kNormalSharePerKnight);
    seat->SetFunds(seat->GetFunds() + share * wanted);
    while (static_cast<int>(hired.size()) < wanted && !s.Data->IsEnded())
    {
        const int k = ChooseInitialKnight(s, kPlayerSeat, share);
        if (k == 0)
            break;
        const int cost = seat->GetHireCost(k, kFirstGrade, kNormalHireTerm);
        // A knight the seat does not accept reopens the list and costs nothing.
        if (!seat->AddRetainer(k))
            continue;
        seat->SetFunds(seat->GetFunds() - cost);
        IGTavData::IUnit* knight = UnitOf(s, k);
        knight->SetContract(kPlayerSeat, kFirstGrade);
        knight->SetContractTerm(kContractForLife);
        knight->SetMaster(lord);
        hired.push_back(k);
    }
    return hired;
}

int StartNewGame(CGTavScr& s, const TurnServices& services)
{
    IGTavDrama* drama = s.Drama;
    s.Fun->SetMoney(kStartingMoney);
    // Each starting good is marked in the order StartingGoods gives.
    for (int id : StartingGoods())
        TestAndSetEventFired(s, id, 1);
    s.Fun->SetDress(0, 1401);
    s.Fun->SetDress(1, 1421);

    OpeningAnswers answers;
    if (!RunOpening(s, services, answers))
        return 0;

    if (!RunPages(s, DifficultyQuestionPages(), u"NewGameDifficulty"))
        return 0;
    // The difficulty pages leave their answer in the difficulty work register.
    const bool hard = s.WorkAt(CGTavScr::kDifficulty) == kGameModeHard;
    if (hard)
        s.Data->SetState(kStateHard);
    WriteVar(drama, GAMEMODE, hard ? kGameModeHard : kGameModeNormal);

    if (!RunPages(s, RulesOfferPages(), u"NewGameRulesOffer"))
        return 0;
    // The register is the pages' scratch: it keeps nothing past the answer.
    const bool hearRules = s.WorkAt(kRulesAnswerRegister) == 1;
    s.WorkAt(kRulesAnswerRegister) = 0;
    if (hearRules)
    {
        FadeOutScene(s);
        // The stop is checked before each rules scene and once after the last.
        for (const char16_t* scene : kRulesScenes)
        {
            if (Stopped(s))
                return 0;
            services.PlayScene(s, scene);
        }
        if (Stopped(s))
            return 0;
    }

    if (!RunPages(s, DelegationOfferPages(), u"NewGameDelegation"))
        return 0;

    if (!hard)
        AdjustNormalWorld(s);
    const PrincessStart start = ComputePrincessStart(hard, answers.a, answers.b, answers.c);
    ApplyPrincessStart(s, start);

    // The reputation pages are built from the honour ceiling ApplyPrincessStart just stored.
    const int honourCeiling = UnitOf(s, kPrincessUnit)->GetHonorMax();
    if (!RunPages(s, ReputationPages(hard, honourCeiling), u"NewGameReputation"))
        return 0;

    while (CanContinue(s))
    {
        // The contract grades are taken before each round so a declined round can put them back.
        std::array<int, kUnitCount> grades {};
        for (int id = 0; id < kUnitCount; ++id)
            grades[static_cast<std::size_t>(id)] = UnitOf(s, id)->GetContract(kPlayerSeat);
        const std::vector<int> hired = HireInitialKnights(s);
        if (Stopped(s))
            return 0;
        // With confirmations off, the first round is kept without asking.
        if (!drama->IsConfirmOn())
            break;
        const int assent = ConfirmHiredKnights(s);
        if (assent < 0)
            return 0;
        if (assent == 1)
            break;
        // The round is reset and the loop runs hiring again from the starting funds.
        UndoHires(s, hired, grades, start.funds);
    }
    if (Stopped(s))
        return 0;

    // Seat 1 knights are made for life only in the normal game; the rivals are hired before the
    // chancellor's seat is settled, and its terms are left as they are.
    SettleRetainers(s, kPlayerSeat, kSeatAffinity, !hard);
    HireRivalKnights(s);
    SettleRetainers(s, kChancellorSeat, kRivalAffinity, false);

    if (!RunPages(s, ClosingPages(), u"NewGameClosing"))
        return 0;
    drama->SetMusic(30, nullptr);
    FadeOutScene(s);
    if (Stopped(s))
        return 0;
    drama->SetMusic(0, nullptr);
    if (!RunPages(s, TrialBeginsPages(), u"NewGameTrialBegins"))
        return 0;

    PlayFirstContracts(s, services, hard);
    // Reports 1 only when the game can still go on after the contract scenes.
    return CanContinue(s);
}

} // namespace GTav
