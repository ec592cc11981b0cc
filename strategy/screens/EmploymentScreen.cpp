/*
 * Runs the screen where an area offers a contract to its lord's partner. It loads the screen, hint
 * texts and text styles, shows the funds and the one-turn price of each of the three grades, then
 * loops frame by frame. Choice buttons pick no offer or a grade, and term buttons change the term
 * through ChangeTerm. Every change goes back through ShowHireCost, which redraws the price and
 * enables only affordable steps. Only leaving with a grade chosen stores grade and term on the
 * area; any other end answers 0 and stores nothing.
 */
#include "strategy/screens/EmploymentScreen.h"

#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavStrategy.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/screens/ScreenCommon.h"

#include <algorithm>
#include <cstdint>

namespace GTav::Screens
{
namespace
{

constexpr int kHintCount = 11;
constexpr int kStyleCount = 6;
constexpr int kTermLimit = 99;
constexpr int kGrades = 3;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

class EmploymentScreen
{
public:
    // The lord id is clamped into the unit range before the lookup. The knight being priced is
    // that lord's partner.
    EmploymentScreen(IGTavData* data, IGTavDrama* drama, IGTavData::IArea& area)
        : _data(data)
        , _drama(drama)
        , _area(area)
        , _knight(data->Unit(static_cast<unsigned>(std::clamp(area.GetLord(), 0, kUnitCount - 1)))->GetPartner())
    {
    }

    int Run();

private:
    int Cost(int grade, int term) const { return _area.GetHireCost(_knight, grade, term); }
    int LongestTerm() const { return std::min(_area.GetMaxTerm(), kTermLimit); }
    void ShowHireCost();
    void ShowHint(int v);
    void ChangeTerm(int v);

    IGTavData* _data;
    IGTavDrama* _drama;
    IGTavData::IArea& _area;
    int _knight;
    std::u16string _hints[kHintCount];
    int _choice = kEmpNoOffer; // the checked button of 1 to 4
    int _term = 1;
};

// Gives 0 to 2 for the grade buttons; a choice below the first grade button gives a negative
// grade.
int Grade(int choice)
{
    return choice - kEmpFirstGrade;
}

void EmploymentScreen::ShowHint(int v)
{
    // Maps the hover value to a hint. -1 clears it, 0 to 4 show hints 0 to 4, 5 to 12 show hints 0
    // to 7, and 13 to 22 show hints 1 to 10 (e.g. 13 gives hint 1). Other values leave the hint as
    // it is.
    if (v == -1)
        _drama->SetText(kEmpHintField, nullptr);
    else if (v >= 0 && v <= 4)
        ShowText(_drama, kEmpHintField, _hints[v]);
    else if (v >= 5 && v <= 12)
        ShowText(_drama, kEmpHintField, _hints[v - 5]);
    else if (v >= 13 && v <= 22)
        ShowText(_drama, kEmpHintField, _hints[v - 12]);
}

// Shows the term and the price of the offer, and enables only the buttons
// that keep it payable.
void EmploymentScreen::ShowHireCost()
{
    const int longest = LongestTerm();
    const std::int64_t funds = _area.GetFunds();
    const int grade = Grade(_choice);
    int price = 0;
    // With no grade chosen, or a price below 1, both fields are blanked. price then stays below 1,
    // which turns off every term button below.
    if (grade < 0)
    {
        _drama->SetText(kEmpTermField, nullptr);
        _drama->SetText(kEmpOfferField, nullptr);
    }
    else
    {
        price = Cost(grade, _term);
        if (price < 1)
        {
            _drama->SetText(kEmpTermField, nullptr);
            _drama->SetText(kEmpOfferField, nullptr);
        }
        else
        {
            ShowText(_drama, kEmpTermField, LastTwo(CGTavStrategy::FormatWideNumber(_term >= 100 ? 10000 : _term)));
            ShowText(_drama, kEmpOfferField, CGTavStrategy::FormatWideNumber(price));
        }
    }
    // Longer terms are offered only while the next term is payable. price >= 1 is tested first, so
    // Cost is never asked for a negative grade here.
    const bool up = price >= 1 && _term < longest && Cost(grade, _term + 1) <= funds;
    for (int id : { kEmpTermUp, kEmpTermUpTen, kEmpTermLongest })
        _drama->EnableButton(id, up ? 1 : 0);
    const bool down = price >= 1 && _term > 1;
    for (int id : { kEmpTermDown, kEmpTermDownTen, kEmpTermShortest })
        _drama->EnableButton(id, down ? 1 : 0);
    // Each grade button is enabled by its price at the current term, so a longer term can grey out
    // grades.
    for (int g = 0; g < kGrades; ++g)
        _drama->EnableButton(kEmpFirstGrade + g, Cost(g, _term) <= funds ? 1 : 0);
    _drama->SetTransition(0, nullptr, 0.0f);
}

void EmploymentScreen::ChangeTerm(int v)
{
    const int longest = LongestTerm();
    const int grade = Grade(_choice);
    const int funds = _area.GetFunds();
    switch (v)
    {
    case kEmpTermUp:
        ++_term;
        break;
    case kEmpTermUpTen:
        // Ten more, capped at the longest term, then stepped back until payable. For example, term
        // 5, longest 30, funds 1000 and 100 per turn give 15 and then 10.
        _term = std::min(_term + 10, longest);
        while (_term > 1 && Cost(grade, _term) > funds)
            --_term;
        break;
    case kEmpTermLongest:
    {
        // A knight whose one turn costs nothing would divide by zero: the
        // longest term is then payable as it is.
        const int one = Cost(grade, 1);
        // Funds over one turn's price: 1000 and 300 give 3. Funds below one turn's price give 0,
        // which the clamp below raises to 1.
        _term = std::min(one > 0 ? funds / one : longest, longest);
        break;
    }
    case kEmpTermDown:
        --_term;
        break;
    case kEmpTermDownTen:
        _term = std::max(_term - 10, 1);
        break;
    case kEmpTermShortest:
        _term = 1;
        break;
    default:
        break;
    }
    // The term stays a real contract length whatever the tables say.
    _term = std::clamp(_term, 1, std::max(longest, 1));
}

int EmploymentScreen::Run()
{
    IGSystem* host = _drama->GetHost();
    const char16_t* picture = TavString(host, u"EmpSpr");
    const char16_t* table = TavString(host, u"EmpBtn");
    const char16_t* stylePattern = TavString(host, u"EmpTsf");
    const char16_t* hintPattern = TavString(host, u"EmpHnt");
    _drama->ClearScreen();
    _drama->SetSprite(0, picture);
    // A button table that fails to load ends the screen at once, answering 0.
    if (!_drama->LoadButtons(table))
        return 0;
    for (int i = 0; i < kHintCount; ++i)
    {
        const std::u16string path = FormatPattern(hintPattern, i);
        // An empty path is passed as null.
        ReadTextFile(path.empty() ? nullptr : path.c_str(), _hints[i]);
    }
    for (int j = 0; j < kStyleCount; ++j)
    {
        const std::u16string path = FormatPattern(stylePattern, j);
        if (!path.empty())
            _drama->LoadTextStyle(kEmpFundsField + j, path.c_str());
        // Each of the six styled fields from the funds field on is coloured white, even when its
        // style has no path.
        _drama->SetTextColor(kEmpFundsField + j, kWhite);
    }
    const int funds = _area.GetFunds();
    ShowText(_drama, kEmpFundsField, CGTavStrategy::FormatWideNumber(funds));
    for (int g = 0; g < kGrades; ++g)
        ShowText(_drama, kEmpFirstPriceField + g, CGTavStrategy::FormatWideNumber(Cost(g, 1)));

    _term = 1;
    // Grade 1 is preselected when one turn of it is payable, else grade 0, else no offer.
    if (Cost(1, 1) <= funds)
        _choice = kEmpFirstGrade + 1;
    else if (Cost(0, 1) <= funds)
        _choice = kEmpFirstGrade;
    else
        _choice = kEmpNoOffer;
    _drama->CheckButton(_choice, 1);
    ShowHireCost();
    OpenButtonScreen(_drama, TavString(host, u"StrMus"));

    ClickRule rule;
    int hovered = -1;
    bool left = false;
    // The end of the game is checked both before and after stepping a frame.
    while (!_data->IsEnded() && _drama->StepFrame() && !_data->IsEnded())
    {
        const std::uint32_t released = _drama->GetMouseReleased();
        const std::uint32_t pressed = _drama->GetMousePressed();
        const std::uint32_t held = _drama->GetMouseState();
        const int v = _drama->GetCurrentButton();
        if (v != hovered)
        {
            ShowHint(v);
            // The cursor sound plays only over an enabled button that is not checked.
            if (v != -1 && _drama->IsButtonEnabled(v) && !_drama->IsButtonChecked(v))
                _drama->PlayCommonSound(kSoundCursor);
            _drama->SetTransition(0, nullptr, 0.0f);
            hovered = v;
        }
        if (const ClickRule::Outcome outcome = rule.Frame(_drama, { v, pressed, released, held });
            outcome != ClickRule::Outcome::None)
        {
            if (outcome == ClickRule::Outcome::Leave)
            {
                left = true;
                break;
            }
            if (outcome == ClickRule::Outcome::Click)
            {
                // Clicking a choice button that is already checked does nothing. The term buttons
                // all lie between kEmpTermUp and kEmpTermShortest.
                if (v >= kEmpNoOffer && v <= kEmpFirstGrade + kGrades - 1 && !_drama->IsButtonChecked(v))
                {
                    _drama->CheckButton(_choice, 0);
                    _drama->CheckButton(v, 1);
                    _choice = v;
                    ShowHireCost();
                    _drama->PlayCommonSound(kSoundChoice);
                }
                else if (v >= kEmpTermUp && v <= kEmpTermShortest)
                {
                    ChangeTerm(v);
                    ShowHireCost();
                    _drama->PlayCommonSound(kSoundChoice);
                }
            }
        }
    }
    _drama->UnloadButtons();
    _drama->ClearScreen();
    // A game that ended, a loop that stopped without a leave, or no offer chosen answers 0 and
    // stores nothing.
    if (!left || _data->IsEnded() || _choice == kEmpNoOffer)
        return 0;
    _area.SetOfferGrade(Grade(_choice));
    _area.SetOfferTerm(_term);
    return 1;
}

} // namespace

int RunEmploymentScreen(IGTavStrategy* strategy, int areaId)
{
    IGTavData* data = strategy ? strategy->GetData() : nullptr;
    IGTavDrama* drama = strategy ? strategy->GetDrama() : nullptr;
    // A null strategy, missing data or drama, or an area id outside 0 to kAreaCount-1 answers 0
    // with nothing shown.
    if (!data || !drama || areaId < 0 || areaId >= kAreaCount)
        return 0;
    EmploymentScreen screen(data, drama, *data->Area(static_cast<unsigned>(areaId)));
    return screen.Run();
}

} // namespace GTav::Screens
