/*
 * Runs the player's monthly finance as two button screens in turn. HumanPlanFinance checks the
 * strategy's data and drama and the area id, runs the tax screen, and runs the finance screen only
 * when the tax screen was left with a yes. Both screens use NextFrame for their loop and ClickRule
 * to turn the pointer into clicks and leaving, and both read their pictures, tables and hint files
 * through TavString names. The tax screen writes the area's policy at each click. The finance
 * screen keeps one chosen button per sector in a local array, enables only the levels the funds
 * can pay, and writes the levels to the area only on leaving.
 */
#include "strategy/screens/FinanceScreens.h"

#include "core/Services.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavStrategy.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/screens/ScreenCommon.h"

#include <cstdint>

namespace GTav::Screens
{
namespace
{

constexpr int kPolicyCount = 3;
constexpr int kTaxHintCount = 4;
constexpr int kFinanceHintCount = 6;
constexpr int kFinanceStyleCount = 7;
constexpr int kSectors = kSectorCount;
constexpr int kTopLevel = 9;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The frame step of a button screen: false once the game has ended (or
// the frame could not be run, which ends the screen the same way).
bool NextFrame(IGTavData* data, IGTavDrama* drama)
{
    if (data->IsEnded())
        return false;
    if (!drama->StepFrame())
        return false;
    // Checked again after the frame so that input from the frame in which the game ended is never
    // handled as a click.
    return !data->IsEnded();
}

int LevelOfSelection(int selection, int sector)
{
    // Level buttons are numbered 10 times the sector plus the level, so button 25 is level 5 of
    // sector 2. The result is clamped to 0 to 9, so a selection of 0 gives level 0 for every
    // sector.
    const int level = selection - 10 * sector;
    return level < 0 ? 0 : level > kTopLevel ? kTopLevel : level;
}

// The monthly cost of a sector at a level, as a wide number for sums.
std::int64_t Cost(const IGTavData::IArea& area, int sector, int level)
{
    return area.GetBudgetCost(sector, level);
}

int Narrow(std::int64_t value)
{
    // Clamps a wide sum to the int range before formatting, so a total above INT32_MAX shows as
    // INT32_MAX rather than wrapping.
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

// Shows the cost of each sector's chosen level and the total, and enables
// the higher levels that the funds left over can still pay.
void ShowBudgetCosts(IGTavDrama* drama, const IGTavData::IArea& area, const int (&selection)[kSectors])
{
    std::int64_t costs[kSectors] = {};
    std::int64_t total = 0;
    for (int s = 0; s < kSectors; ++s)
    {
        costs[s] = Cost(area, s, LevelOfSelection(selection[s], s));
        ShowText(drama, kFinanceFirstCostField + s, CGTavStrategy::FormatWideNumber(Narrow(costs[s])));
        total += costs[s];
    }
    ShowText(drama, kFinanceTotalField, CGTavStrategy::FormatWideNumber(Narrow(total)));
    const std::int64_t spare = static_cast<std::int64_t>(area.GetFunds()) - total;
    for (int s = 0; s < kSectors; ++s)
    {
        for (int k = LevelOfSelection(selection[s], s) + 1; k <= kTopLevel; ++k)
            drama->EnableButton(10 * s + k, spare + costs[s] >= Cost(area, s, k) ? 1 : 0);
    }
}

// Answers 1 when the player left with a yes, 0 when the game ended.
int RunTaxScreen(IGTavData* data, IGTavDrama* drama, IGTavData::IArea& area, IGSystem* host)
{
    const char16_t* picture = TavString(host, u"TaxSpr");
    const char16_t* table = TavString(host, u"TaxBtn");
    const char16_t* hintPattern = TavString(host, u"TaxHnt");
    std::u16string hints[kTaxHintCount];
    // Without a hint pattern the four hints stay empty, and hovering shows empty text.
    if (hintPattern)
    {
        for (int i = 0; i < kTaxHintCount; ++i)
        {
            const std::u16string path = FormatPattern(hintPattern, i);
            ReadTextFile(path.empty() ? nullptr : path.c_str(), hints[i]);
        }
    }

    drama->ClearScreen();
    drama->SetSprite(0, picture);
    if (!drama->LoadButtons(table))
        return -1;
    int policy = area.GetTaxPolicy();
    // Only a stored policy of 0 to 2 gets a checked button; any other value leaves all three
    // unchecked.
    if (policy >= 0 && policy < kPolicyCount)
        drama->CheckButton(kTaxFirstPolicy + policy, 1);
    OpenButtonScreen(drama, TavString(host, u"StrMus"));

    ClickRule rule;
    int hovered = -1;
    bool left = false;
    while (NextFrame(data, drama))
    {
        const std::uint32_t released = drama->GetMouseReleased();
        const std::uint32_t pressed = drama->GetMousePressed();
        const std::uint32_t held = drama->GetMouseState();
        const int v = drama->GetCurrentButton();
        if (v != hovered)
        {
            // Hint 0 belongs to the leave button and hints 1 to 3 to policies 0 to 2; hovering
            // over any other button keeps the hint already shown.
            if (v == kFinanceLeave)
                ShowText(drama, kFinanceHintField, hints[0]);
            else if (v >= kTaxFirstPolicy && v < kTaxFirstPolicy + kPolicyCount)
                ShowText(drama, kFinanceHintField, hints[v - kTaxFirstPolicy + 1]);
            drama->SetTransition(0, nullptr, 0.0f);
            // The cursor sound plays only for a button that is not already checked, so hovering
            // over the current policy is silent.
            if (v != -1 && !drama->IsButtonChecked(v))
                drama->PlayCommonSound(kSoundCursor);
            hovered = v;
        }
        if (const ClickRule::Outcome outcome = rule.Frame(drama, { v, pressed, released, held });
            outcome != ClickRule::Outcome::None)
        {
            if (outcome == ClickRule::Outcome::Leave)
            {
                left = true;
                break;
            }
            // A click on the checked policy does nothing. Otherwise the stored policy is read back
            // from the area and its button unchecked, so only the new choice stays checked, and
            // the new policy is written to the area at once, before the player leaves.
            if (outcome == ClickRule::Outcome::Click && v >= kTaxFirstPolicy && v < kTaxFirstPolicy + kPolicyCount
                && !drama->IsButtonChecked(v))
            {
                policy = area.GetTaxPolicy();
                if (policy >= 0 && policy < kPolicyCount)
                    drama->CheckButton(kTaxFirstPolicy + policy, 0);
                drama->CheckButton(v, 1);
                area.SetTaxPolicy(v - kTaxFirstPolicy);
                drama->SetTransition(0, nullptr, 0.0f);
                drama->PlayCommonSound(kSoundChoice);
            }
        }
    }
    drama->UnloadButtons();
    // Answers 1 only when the loop stopped on a Leave outcome and the game is still running.
    return left && !data->IsEnded() ? 1 : 0;
}

int RunFinanceScreen(IGTavData* data, IGTavDrama* drama, IGTavData::IArea& area, IGSystem* host)
{
    const char16_t* picture = TavString(host, u"FinSpr");
    const char16_t* table = TavString(host, u"FinBtn");
    const char16_t* stylePattern = TavString(host, u"FinTsf");
    const char16_t* hintPattern = TavString(host, u"FinHnt");
    drama->ClearScreen();
    drama->SetSprite(0, picture);

    std::u16string hints[kFinanceHintCount];
    for (int i = 0; i < kFinanceHintCount; ++i)
    {
        const std::u16string path = FormatPattern(hintPattern, i);
        ReadTextFile(path.empty() ? nullptr : path.c_str(), hints[i]);
    }
    // Seven text fields from the funds field onward (2 to 8: the funds, the five sector costs and
    // the total) each get their style file, when the pattern yields one, and white text.
    for (int j = 0; j < kFinanceStyleCount; ++j)
    {
        const std::u16string path = FormatPattern(stylePattern, j);
        if (!path.empty())
            drama->LoadTextStyle(kFinanceFundsField + j, path.c_str());
        drama->SetTextColor(kFinanceFundsField + j, kWhite);
    }
    if (!drama->LoadButtons(table))
        return 0;

    const std::int64_t funds = area.GetFunds();
    std::int64_t lowest = 0;
    // Lowest is the cost of the cheapest plan, with every sector at level 1; no choice on the
    // screen costs less.
    for (int s = 0; s < kSectors; ++s)
        lowest += Cost(area, s, 1);
    // When even the cheapest plan exceeds the funds, a warning is reported and the screen closes
    // without writing any budget.
    if (lowest > funds)
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(
            GCore::BuildTag(tag, u"CGTavData::CArea", u"HumanPlanFinance"), u"%s: %s", u"Error", u"capital");
        drama->UnloadButtons();
        return 0;
    }

    // Each sector keeps the highest level, up to its stored one, that still
    // leaves level 1 payable for the sectors after it. A stored level of 0
    // (or one out of range) is shown as level 1, which always fits, so
    // every sector has a chosen button and leaving never writes a level
    // outside 1 to 9.
    int selection[kSectors] = {};
    std::int64_t rest = lowest;
    std::int64_t assigned = 0;
    for (int s = 0; s < kSectors; ++s)
    {
        rest -= Cost(area, s, 1);
        int stored = area.GetBudget(s);
        stored = stored < 1 ? 1 : stored > kTopLevel ? kTopLevel : stored;
        for (int k = stored; k >= 1; --k)
        {
            // Rest holds the level-1 costs of the later sectors, so a level is kept only when the
            // sectors after it can still get level 1. With funds 50, level 1 costing 5 in each
            // sector (lowest 25) and sector 0 stored at a level costing 30: rest is 20 and 0 + 20
            // + 30 is 50, so that level stays. Sector 1, stored at a level costing 10, then finds
            // 30 + 15 + 10 = 55 too much and steps down to level 1, since 30 + 15 + 5 = 50.
            if (assigned + rest + Cost(area, s, k) <= funds)
            {
                selection[s] = 10 * s + k;
                assigned += Cost(area, s, k);
                break;
            }
        }
    }

    ShowText(drama, kFinanceFundsField, CGTavStrategy::FormatWideNumber(Narrow(funds)));
    ShowBudgetCosts(drama, area, selection);
    for (int s = 0; s < kSectors; ++s)
        drama->CheckButton(selection[s], 1);
    OpenButtonScreen(drama, nullptr);

    ClickRule rule;
    int hovered = -1;
    int shownGroup = -1;
    while (NextFrame(data, drama))
    {
        const std::uint32_t released = drama->GetMouseReleased();
        const std::uint32_t pressed = drama->GetMousePressed();
        const std::uint32_t held = drama->GetMouseState();
        const int v = drama->GetCurrentButton();
        if (v != hovered)
        {
            // The hint follows the hovered button: none for -1, hint 0 for leave, and for a level
            // button its sector plus one, so buttons 1 to 9 show hint 1 and 40 to 49 show hint 5.
            // Any other id keeps the hint already shown.
            int group = shownGroup;
            if (v == -1)
                group = -1;
            else if (v == kFinanceLeave)
                group = 0;
            else if (v >= 1 && v < 10 * kSectors)
                group = v / 10 + 1;
            if (group != shownGroup)
            {
                ShowText(drama, kFinanceHintField, group < 0 ? std::u16string() : hints[group]);
                drama->SetTransition(0, nullptr, 0.0f);
                shownGroup = group;
            }
            // Disabled levels and already chosen ones hover silently.
            if (v != -1 && drama->IsButtonEnabled(v) && !drama->IsButtonChecked(v))
                drama->PlayCommonSound(kSoundCursor);
            hovered = v;
        }
        if (const ClickRule::Outcome outcome = rule.Frame(drama, { v, pressed, released, held });
            outcome != ClickRule::Outcome::None)
        {
            if (outcome == ClickRule::Outcome::Leave)
            {
                // Budgets are written only here. When the game ends during the screen, the loop
                // stops with the stored levels unchanged, yet the function still answers 1.
                for (int s = 0; s < kSectors; ++s)
                    area.SetBudget(s, LevelOfSelection(selection[s], s));
                break;
            }
            // A level click moves the sector's check from its old button to the new one and
            // recomputes the costs and the enabled higher levels, so the next choice is checked
            // against the new total.
            if (outcome == ClickRule::Outcome::Click && v >= 1 && v < 10 * kSectors && !drama->IsButtonChecked(v))
            {
                const int s = v / 10;
                drama->CheckButton(selection[s], 0);
                drama->CheckButton(v, 1);
                selection[s] = v;
                ShowBudgetCosts(drama, area, selection);
                drama->SetTransition(0, nullptr, 0.0f);
                drama->PlayCommonSound(kSoundChoice);
            }
        }
    }
    drama->UnloadButtons();
    return 1;
}

} // namespace

int HumanPlanFinance(IGTavStrategy* strategy, int areaId)
{
    IGTavData* data = strategy ? strategy->GetData() : nullptr;
    IGTavDrama* drama = strategy ? strategy->GetDrama() : nullptr;
    // A missing data or drama object, or an id outside 0 to kAreaCount - 1, ends the call before
    // any screen opens.
    if (!data || !drama || areaId < 0 || areaId >= kAreaCount)
        return 0;
    IGTavData::IArea* area = data->Area(static_cast<unsigned>(areaId));
    IGSystem* host = drama->GetHost();
    const int tax = RunTaxScreen(data, drama, *area, host);
    // A tax screen that could not load, or that ended with the game, skips the finance screen.
    if (tax <= 0)
        return 0;
    return RunFinanceScreen(data, drama, *area, host);
}

} // namespace GTav::Screens
