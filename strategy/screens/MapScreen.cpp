// The strategy map: resources, the unit list of the selected area, the
// marks and the drawing. The input loop and the orders are in MapOrders.cpp.
#include "strategy/screens/MapScreen.h"

#include "core/Services.h"
#include "interfaces/IGTavDrama.h"
#include "platform/Format.h"
#include "strategy/screens/ScreenCommon.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>
#include <cmath>

namespace GTav
{
namespace
{

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kOwnColour = 0xFF7F7FFFu;
constexpr std::uint32_t kOtherColour = 0xFFFF7F7Fu;
constexpr std::uint32_t kFreeColour = 0xFF7FFF7Fu;
constexpr int kKnownStat6 = 1600;
constexpr int kMarkGrades = 3;
constexpr int kMarkLevels = 10;
constexpr int kMarkGroupSize = kMarkGrades * kMarkLevels;

// A name of up to 16 units, which need not be terminated.
std::u16string NameOf(const IGTavData::IUnit& unit)
{
    const char16_t* name = unit.GetName();
    if (!name)
        return {};
    std::u16string text;
    for (int i = 0; i < kNameLength && name[i]; ++i)
        text.push_back(name[i]);
    return text;
}

char16_t Digit(int value)
{
    return static_cast<char16_t>(u'0' + (value % 10 + 10) % 10);
}

std::u16string ConfigKey(const char16_t* base, int number, bool twoDigits)
{
    return tav::Format(twoDigits ? u"%s%02u" : u"%s%u", base, static_cast<unsigned>(number));
}

int Level(int value)
{
    return std::clamp(value, 0, kMarkLevels - 1);
}

// The state letter of an area button's image for a state 8 to 15.
char16_t AreaStateLetter(int state)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(state);
    if (bits & CGButton::kChecked)
        return u'c';
    if (!(bits & CGButton::kEnabled))
        return u'd';
    return (bits & CGButton::kCurrent) ? u'f' : u'n';
}

} // namespace

CGTavStrategy::CMapScreen::CMapScreen(Steps::StepContext& ctx, int areaId)
    : _ctx(ctx)
    , _data(ctx.data)
    , _drama(ctx.drama)
    , _host(ctx.drama ? ctx.drama->GetHost() : nullptr)
    , _homeId(Steps::StepContext::IsAreaId(areaId) ? areaId : 0)
    , _buttons(_host)
{
}

CGTavStrategy::CMapScreen::~CMapScreen()
{
    _buttons.Clear();
    for (IGSystem::ISprite** sprite : { &_background, &_chief, &_ring, &_riot, &_battle, &_picture })
        GCore::SafeRelease(*sprite);
    for (auto& sprite : _portraits)
        GCore::SafeRelease(sprite);
    for (auto& sprite : _areaMarks)
        GCore::SafeRelease(sprite);
    for (auto& sprite : _unitMarks)
        GCore::SafeRelease(sprite);
    for (auto& sprite : _emblems)
        GCore::SafeRelease(sprite);
    for (auto& sprite : _arrowImages)
        GCore::SafeRelease(sprite);
    for (auto& area : _arrows)
    {
        for (auto& sprite : area)
            GCore::SafeRelease(sprite);
    }
    for (auto& text : _texts)
        GCore::SafeRelease(text);
    GCore::SafeRelease(_areaNames);
}

// ---------------------------------------------------------------------------
// Small helpers

int CGTavStrategy::CMapScreen::UnitOfRow(int row) const
{
    if (row < 0 || row >= kRows)
        return 0;
    const std::size_t index = static_cast<std::size_t>(_page) * kRows + static_cast<std::size_t>(row);
    return index < _units.size() ? _units[index] : 0;
}

int CGTavStrategy::CMapScreen::GradeOf(int score) const
{
    if (score <= _root)
        return 2;
    if (score <= _root + 20)
        return 1;
    return 0;
}

std::uint32_t CGTavStrategy::CMapScreen::ColourOf(int unitId)
{
    const IGTavData::IUnit& unit = Unit(unitId);
    if (unit.IsKnight())
    {
        const int master = unit.GetMaster();
        if (master == Area(_homeId).GetLord())
            return kOwnColour;
        return master != 0 ? kOtherColour : kFreeColour;
    }
    const int faction = Area(unit.GetLocation()).GetFaction();
    if (faction == _homeId)
        return kOwnColour;
    return faction != 0 ? kOtherColour : kFreeColour;
}

bool CGTavStrategy::CMapScreen::IsKnown(int unitId)
{
    const IGTavData::IUnit& unit = Unit(unitId);
    const int master = unit.GetMaster();
    const int home = Area(_homeId).GetStat(6);
    const bool close = unit.ScoreTarget(_homeId) <= _root + 20;
    if (master == Area(_homeId).GetLord())
        return true;
    if (master != 0)
        return home >= Area(Unit(master).GetLocation()).GetStat(6) && close;
    return home >= kKnownStat6 && close;
}

bool CGTavStrategy::CMapScreen::IsActiveSeat(int areaId)
{
    const IGTavData::IArea& area = Area(areaId);
    return area.IsActive() && area.IsSeat();
}

const std::u16string& CGTavStrategy::CMapScreen::Label(int index) const
{
    static const std::u16string kNone;
    return index >= 0 && index < kLabelCount ? _labels[index] : kNone;
}

void CGTavStrategy::CMapScreen::ShowHint(int index)
{
    if (IGSystem::IText* text = _texts[kHint])
    {
        text->Clear();
        if (index >= 0 && index < kHintCount && !_hints[index].empty())
            text->Append(_hints[index].c_str());
    }
}

void CGTavStrategy::CMapScreen::ClearHint()
{
    if (IGSystem::IText* text = _texts[kHint])
        text->Clear();
}

void CGTavStrategy::CMapScreen::PlaySound(int index)
{
    _drama->PlayCommonSound(index);
}

void CGTavStrategy::CMapScreen::Check(int id, bool on)
{
    if (CGButton::CButton* button = Button(id))
    {
        if (on)
            button->state |= CGButton::kChecked;
        else
            button->state &= ~CGButton::kChecked;
    }
}

void CGTavStrategy::CMapScreen::Enable(int id, bool on)
{
    if (CGButton::CButton* button = Button(id))
    {
        if (on)
            button->state |= CGButton::kEnabled;
        else
            button->state &= ~(CGButton::kEnabled | CGButton::kCurrent);
    }
}

void CGTavStrategy::CMapScreen::Hide(int id)
{
    if (CGButton::CButton* button = Button(id))
        button->state &= ~(CGButton::kVisible | CGButton::kCurrent);
}

void CGTavStrategy::CMapScreen::Show(int id)
{
    if (CGButton::CButton* button = Button(id))
        button->state |= CGButton::kVisible;
}

bool CGTavStrategy::CMapScreen::CentreOf(int id, int& x, int& y)
{
    CGButton::CButton* button = Button(id);
    if (!button)
        return false;
    x = (button->rect.left + button->rect.right) / 2;
    y = (button->rect.top + button->rect.bottom) / 2;
    return true;
}

void CGTavStrategy::CMapScreen::EnableAreaButtons(bool on)
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
        Enable(kFirstArea + k, on);
}

void CGTavStrategy::CMapScreen::DisableNonSeatAreas()
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        if (!IsActiveSeat(k))
            Enable(kFirstArea + k, false);
    }
}

// ---------------------------------------------------------------------------
// Resources

IGSystem::ISprite* CGTavStrategy::CMapScreen::NewSprite()
{
    return _host ? _host->CreateSprite() : nullptr;
}

// The template's characters at the given positions, counted from its end
// (1 the last character), replaced; 0 leaves a position alone. A template
// too short for its replacements gives the empty name.
std::u16string CGTavStrategy::CMapScreen::FromTemplate(int which, int pos7, int pos6, int pos5) const
{
    std::u16string name = _templates[which];
    const std::size_t need = pos7 ? 7 : pos6 ? 6 : 5;
    if (name.size() < need)
        return {};
    const std::size_t end = name.size();
    if (pos7)
        name[end - 7] = static_cast<char16_t>(pos7);
    if (pos6)
        name[end - 6] = static_cast<char16_t>(pos6);
    if (pos5)
        name[end - 5] = static_cast<char16_t>(pos5);
    return name;
}

void CGTavStrategy::CMapScreen::LoadMarks()
{
    for (int g = 0; g < kAreaMarkCount / kMarkGroupSize; ++g)
    {
        for (int grade = 0; grade < kMarkGrades; ++grade)
        {
            for (int level = 0; level < kMarkLevels; ++level)
            {
                const int index = g * kMarkGroupSize + grade * kMarkLevels + level;
                const std::u16string area = FromTemplate(kAreaMarks, Digit(g), Digit(grade), Digit(level));
                if (_areaMarks[index] && !area.empty())
                    _areaMarks[index]->Load(area.c_str());
                if (index < kUnitMarkCount)
                {
                    const std::u16string unit = FromTemplate(kUnitMarks, Digit(g), Digit(grade), Digit(level));
                    if (_unitMarks[index] && !unit.empty())
                        _unitMarks[index]->Load(unit.c_str());
                }
            }
        }
    }
    for (int i = 0; i < kEmblemCount; ++i)
    {
        const std::u16string name = FromTemplate(kEmblems, 0, Digit((i + 1) / 10), Digit(i + 1));
        if (_emblems[i] && !name.empty())
            _emblems[i]->Load(name.c_str());
    }
    for (int i = 0; i < kArrowImageCount; ++i)
    {
        const std::u16string name = FromTemplate(kArrows, 0, Digit(i / 10), Digit(i));
        if (_arrowImages[i] && !name.empty())
            _arrowImages[i]->Load(name.c_str());
    }
}

int CGTavStrategy::CMapScreen::ArrowIndex(int dx, int dy)
{
    // The angle is shifted by a little more than a sixteenth of a turn
    // past half a turn, so the truncation rounds to the nearest sixteenth;
    // what falls outside the sixteen steps is straight down.
    const float angle = std::atan2(static_cast<float>(dx), static_cast<float>(-dy));
    int i = static_cast<int>((angle + 3.3379424f) * 8.0f / 3.1415927f);
    if (i - 1 < 0 || i - 1 > 14)
        return 8;
    return i < 8 ? i + 8 : i - 8;
}

// An arrow for each of the first four neighbours of each area, pointing
// from the area's button toward the neighbour's, in sixteenths of a turn
// clockwise from up.
void CGTavStrategy::CMapScreen::PlaceArrows()
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        int kx = 0;
        int ky = 0;
        if (!CentreOf(kFirstArea + k, kx, ky))
            continue;
        const IGTavData::IArea& area = Area(k);
        const int count = Steps::NeighborCount(area);
        for (int j = 0; j < count; ++j)
        {
            const int n = area.GetNeighbor(j);
            int nx = 0;
            int ny = 0;
            if (n < Steps::kFirstArea || n > Steps::kLastArea || !CentreOf(kFirstArea + n, nx, ny))
                continue;
            IGSystem::ISprite* image = _arrowImages[ArrowIndex(nx - kx, ny - ky)];
            if (!image)
                continue;
            GCore::SafeRelease(_arrows[k][j]);
            _arrows[k][j] = image->Clone();
            if (_arrows[k][j])
                _arrows[k][j]->SetPosition(kx, ky);
        }
    }
    for (auto& image : _arrowImages)
        GCore::SafeRelease(image);
}

void CGTavStrategy::CMapScreen::LoadAreaButtonImages()
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        CGButton::CButton* button = Button(kFirstArea + k);
        if (!button)
            continue;
        const IGTavData::IArea& area = Area(k);
        int relation = 3;
        if (area.IsOutOfPlay())
            relation = 0;
        else if (!area.IsActive())
        {
            // Neither active nor out of play: not on the map.
            Hide(kFirstArea + k);
            continue;
        }
        else if (k == _homeId || (!area.IsSeat() && area.GetFaction() == _homeId))
            relation = 1;
        else if (!area.IsSeat() && area.GetFaction() == 0)
            relation = 2;
        for (int state = CGButton::kFirstState; state < CGButton::kFirstState + CGButton::kStateCount; ++state)
        {
            const std::u16string name = FromTemplate(kAreaButtons, 0, Digit(relation), AreaStateLetter(state));
            if (!name.empty())
                CGButton::LoadStateImage(button, state, name.c_str());
        }
    }
}

// The row's images: a row that may be chosen shows the template itself
// when enabled; one that may not shows its disabled look.
void CGTavStrategy::CMapScreen::LoadRowImages(int row, bool choosable)
{
    CGButton::CButton* button = Button(kFirstRow + row);
    if (!button)
        return;
    for (int state = CGButton::kFirstState; state < CGButton::kFirstState + CGButton::kStateCount; ++state)
    {
        const std::uint32_t bits = static_cast<std::uint32_t>(state);
        char16_t letter = 0;
        if (bits & CGButton::kChecked)
            letter = u'c';
        else if (!(bits & CGButton::kEnabled))
            letter = u'd';
        else if (bits & CGButton::kCurrent)
            letter = choosable ? u'f' : u'b';
        else
            letter = choosable ? 0 : u'd';
        const std::u16string name = letter ? FromTemplate(kRowButtons, 0, 0, letter) : _templates[kRowButtons];
        if (!name.empty())
            CGButton::LoadStateImage(button, state, name.c_str());
    }
}

void CGTavStrategy::CMapScreen::FillLegend(int index, int first, int count)
{
    IGSystem::IText* text = _texts[index];
    if (!text)
        return;
    IGSystem::IConfig* config = _host->GetConfig();
    bool firstLine = true;
    for (int i = first; i < first + count; ++i)
    {
        const std::u16string key = ConfigKey(u"StrPerStr", i, true);
        const char16_t* line = Screens::TavString(_host, key.c_str());
        if (!line)
            continue;
        const std::u16string colourKey = ConfigKey(u"StrPerCol", i, true);
        const std::uint32_t colour = config ? config->GetHex(u"Tav", colourKey.c_str(), kWhite) : kWhite;
        if (!firstLine)
            text->NewLine();
        text->SetRunColor(colour);
        text->Append(line);
        firstLine = false;
    }
}

int CGTavStrategy::CMapScreen::LoadResources()
{
    if (!_host || !_data || !_drama)
        return 0;
    _drama->ClearScreen();
    _drama->SetMusic(0, nullptr);
    _drama->SetTransition(0, nullptr, 0.0f);
    _units.reserve(kUnitCount);

    _buttons.Clear();
    if (const char16_t* table = Screens::TavString(_host, u"StrBtn"))
    {
        if (!_buttons.Load(table))
            return 0;
    }

    auto text = [this](const std::u16string& key)
    {
        const char16_t* value = Screens::TavString(_host, key.c_str());
        return value ? std::u16string(value) : std::u16string();
    };
    for (int i = 0; i < 2; ++i)
        _titles[i] = text(ConfigKey(u"StrTtl", i, false));
    for (int i = 0; i < kTemplateCount; ++i)
        _templates[i] = text(ConfigKey(u"StrFmt", i, false));
    const char16_t* hintPattern = Screens::TavString(_host, u"StrHnt");
    for (int i = 0; i < kHintCount; ++i)
    {
        const std::u16string path = Screens::FormatPattern(hintPattern, i);
        ReadTextFile(path.empty() ? nullptr : path.c_str(), _hints[i]);
    }
    for (int i = 0; i < kLabelCount; ++i)
        _labels[i] = text(ConfigKey(u"StrAct", i, true));

    for (auto& t : _texts)
    {
        if (!t)
            t = _host->CreateText();
    }
    if (!_areaNames)
        _areaNames = _host->CreateText();
    for (IGSystem::ISprite** sprite : { &_background, &_chief, &_ring, &_riot, &_battle, &_picture })
    {
        if (!*sprite)
            *sprite = NewSprite();
    }
    for (auto& sprite : _portraits)
        sprite = sprite ? sprite : NewSprite();
    for (auto& sprite : _areaMarks)
        sprite = sprite ? sprite : NewSprite();
    for (auto& sprite : _unitMarks)
        sprite = sprite ? sprite : NewSprite();
    for (auto& sprite : _emblems)
        sprite = sprite ? sprite : NewSprite();
    for (auto& sprite : _arrowImages)
        sprite = sprite ? sprite : NewSprite();
    LoadMarks();
    PlaceArrows();
    LoadAreaButtonImages();

    auto load = [this](IGSystem::ISprite* sprite, const char16_t* key)
    {
        if (sprite)
        {
            if (const char16_t* path = Screens::TavString(_host, key))
                sprite->Load(path);
        }
    };
    load(_background, u"StrSpr");
    load(_ring, u"StrRin");
    if (_ring)
        _ring->Show(0);
    load(_riot, u"StrRio");
    load(_battle, u"StrBtl");
    load(_chief, u"StrChi");
    const char16_t* stylePattern = Screens::TavString(_host, u"StrTsf");
    for (int i = 0; i < kTextCount; ++i)
    {
        if (!_texts[i])
            continue;
        const std::u16string path = Screens::FormatPattern(stylePattern, i);
        if (!path.empty())
            _texts[i]->LoadStyle(path.c_str());
        _texts[i]->Clear();
    }
    if (_areaNames)
    {
        // The names' style follows the twelve texts' styles.
        const std::u16string path = Screens::FormatPattern(stylePattern, kTextCount);
        if (!path.empty())
            _areaNames->LoadStyle(path.c_str());
    }
    if (_texts[kAreaLegend])
        _texts[kAreaLegend]->Show(0);
    if (_texts[kUnitLegend])
        _texts[kUnitLegend]->Show(0);
    FillLegend(kAreaLegend, 0, 8);
    FillLegend(kUnitLegend, 10, 5);
    if (IGSystem::IText* caption = _texts[kCaption])
    {
        const std::u16string line0 = text(ConfigKey(u"StrMod", 0, false));
        const std::u16string line1 = text(ConfigKey(u"StrMod", 1, false));
        caption->Append(line0.c_str());
        caption->NewLine();
        caption->Append(line1.c_str());
    }
    _music = text(u"StrMus");

    if (_tab == 0)
    {
        Check(kMembersTab, true);
        DisableNonSeatAreas();
    }
    else
        Check(kVisitorsTab, true);
    for (int id = kLordMenu; id < kLordMenu + 40; ++id)
        Hide(id);
    for (int id = kKnightMenuBottom; id < kKnightMenuBottom + 20; ++id)
        Hide(id);
    return 1;
}

// ---------------------------------------------------------------------------
// Running, the unit list and the marks

int CGTavStrategy::CMapScreen::Run(int mode)
{
    _mode = mode;
    if (_root < 100)
        _root = Steps::RootOf(Area(_homeId).GetStat(6));
    if (_area == 0)
    {
        Check(kFirstArea + _homeId, true);
        SelectArea(_homeId);
        ShowUnitPage(0);
    }
    else
        ShowUnitPage(_page);
    if (IGSystem::IText* title = _texts[kTitle])
    {
        title->Clear();
        const std::u16string& text = _titles[mode == kModeView ? 0 : 1];
        title->Append(text.c_str());
    }
    if (mode == kModeOrders)
        LabelLeaveAsEndOfOrders();
    if (IGSystem::IText* turn = _texts[kTurn])
    {
        turn->Clear();
        const int number = _data->GetTurn();
        turn->Append(Screens::LastTwo(FormatWideNumber(number >= 100 ? 10000 : number)).c_str());
    }
    IGSystem::ITimer* timer = _host->GetTimer();
    if (timer)
        timer->Reset();
    Loop();
    if (timer)
        timer->Wait();
    return 1;
}

void CGTavStrategy::CMapScreen::SelectArea(int areaId)
{
    _area = Steps::StepContext::IsAreaId(areaId) ? areaId : 0;
    _page = 0;
    _row = -1;
    if (_texts[kNames])
        _texts[kNames]->Clear();
    _units.clear();

    const IGTavData::IArea& area = Area(_area);
    const int lord = area.GetLord();
    const bool active = area.IsActive() != 0;
    if (active && lord != 0)
    {
        _units.push_back(lord);
        const std::u16string name = FromTemplate(kAreaPicture, 0, Digit(_area / 10), Digit(_area));
        if (_picture)
            _picture->Load(name.empty() ? nullptr : name.c_str());
        if (_texts[kAreaLegend])
            _texts[kAreaLegend]->Show(1);
    }
    else
    {
        if (_picture)
            _picture->Load(nullptr);
        if (_texts[kAreaLegend])
            _texts[kAreaLegend]->Show(0);
    }
    _areaGrade = active ? GradeOf(Unit(lord).ScoreTarget(_homeId)) : 0;

    const int homeLord = Area(_homeId).GetLord();
    for (int id = Steps::kFirstUnit; id <= Steps::kLastUnit; ++id)
    {
        const IGTavData::IUnit& unit = Unit(id);
        if (!unit.IsKnight() || !unit.IsAlive())
            continue;
        // A lordless area has no members: its lord id 0 would otherwise
        // take in every masterless knight.
        const bool member = _tab == 0 ? lord != 0 && unit.GetMaster() == lord : unit.GetDestination() == _area;
        if (!member)
            continue;
        if (unit.GetMaster() == homeLord || unit.ScoreTarget(_homeId) <= _root + 40)
            _units.push_back(id);
    }

    const int pages = static_cast<int>((_units.size() + kRows - 1) / kRows);
    if (pages >= 2)
    {
        for (int p = 0; p < kRows; ++p)
            Enable(kFirstPage + p, p < pages);
    }
}

void CGTavStrategy::CMapScreen::ShowUnitPage(int page)
{
    _row = -1;
    for (int i = 0; i < kRows; ++i)
    {
        Hide(kFirstRow + i);
        Check(kFirstPage + i, false);
    }
    const int pages = static_cast<int>((_units.size() + kRows - 1) / kRows);
    _page = pages == 0 ? 0 : std::clamp(page, 0, pages - 1);
    Check(kFirstPage + _page, true);
    if (_chief)
        _chief->Show(0);
    for (int t : { kNames, kPartners, kTerms, kCommands, kTravel })
    {
        if (_texts[t])
            _texts[t]->Clear();
    }
    for (int i = 0; i < kRows; ++i)
    {
        const int id = UnitOfRow(i);
        if (id == 0)
            break;
        const IGTavData::IUnit& unit = Unit(id);
        if (!unit.IsKnight() && _chief)
            _chief->Show(1);
        if (IGSystem::IText* names = _texts[kNames])
        {
            names->SetRunColor(ColourOf(id));
            names->Append(NameOf(unit).c_str());
            names->NewLine();
        }
        if (_mode == kModeOrders)
        {
            if (IGSystem::IText* partners = _texts[kPartners])
            {
                const int partner = unit.GetPartner();
                if (partner > 0 && partner < kUnitCount)
                {
                    partners->SetRunColor(ColourOf(partner));
                    partners->Append(u"⇒");
                    partners->Append(NameOf(Unit(partner)).c_str());
                }
                partners->NewLine();
            }
        }
        const std::u16string portrait = FromTemplate(kPortrait, 0, Digit(id / 10), Digit(id));
        if (_portraits[i])
            _portraits[i]->Load(portrait.empty() ? nullptr : portrait.c_str());
        Show(kFirstRow + i);
        DrawUnitRow(i);
        for (int t : { kCommands, kTravel, kTerms })
        {
            if (_texts[t])
                _texts[t]->NewLine();
        }
    }
}

void CGTavStrategy::CMapScreen::DrawUnitRow(int row)
{
    if (!Button(kFirstRow + row) || _templates[kRowButtons].size() < 5)
        return;
    const int id = UnitOfRow(row);
    if (id == 0)
        return;
    const IGTavData::IUnit& unit = Unit(id);
    const bool known = IsKnown(id);
    const int term = unit.GetContractTerm();
    if (known && term >= 1 && term <= 99 && _texts[kTerms])
        _texts[kTerms]->Append(Screens::LastTwo(FormatWideNumber(term)).c_str());
    if (unit.GetDestination() != unit.GetLocation() && _texts[kTravel])
        _texts[kTravel]->Append(Label(30).c_str());
    const int command = unit.GetCommand();
    if ((known || command == Steps::CmdExhausted || command == Steps::CmdDuel) && _texts[kCommands])
    {
        const int label = unit.IsKnight() ? (command >= 0 && command <= 8 ? 20 + command : -1)
                                          : (command >= 0 && command <= 10 ? command : -1);
        _texts[kCommands]->Append(Label(label).c_str());
    }

    bool choosable = false;
    if (_menuOpen)
    {
        if (id == _menuUnit)
            Check(kFirstRow + row, true);
        choosable = Steps::IsPartnerCandidate(_ctx, _menuUnit, _choosing, id) != 0;
    }
    else
        choosable = unit.GetMaster() == _homeId && _mode == kModeOrders && Steps::HasAvailableCommand(_ctx, id);
    LoadRowImages(row, choosable);
}

void CGTavStrategy::CMapScreen::UpdateCursor()
{
    if (_ring)
        _ring->Show(0);
    if (_texts[kUnitLegend])
        _texts[kUnitLegend]->Show(0);
    const int id = UnitOfRow(_row);
    if (id == 0)
        return;
    const IGTavData::IUnit& unit = Unit(id);
    if (!unit.IsAlive())
    {
        _unitGrade = 0;
        return;
    }
    _unitGrade = GradeOf(unit.ScoreTarget(_homeId));
    int x = 0;
    int y = 0;
    const int destination = unit.GetDestination();
    if (_ring && destination >= Steps::kFirstArea && destination <= Steps::kLastArea
        && CentreOf(kFirstArea + destination, x, y))
    {
        _ring->SetPosition(x, y);
        _ring->SetFrame(0);
        _ring->Show(1);
    }
    if (_texts[kUnitLegend])
        _texts[kUnitLegend]->Show(1);
}

void CGTavStrategy::CMapScreen::Draw()
{
    auto draw = [](IGSystem::ISprite* sprite)
    {
        if (sprite)
            sprite->Draw();
    };
    auto drawText = [this](int index)
    {
        if (_texts[index])
            _texts[index]->Draw();
    };
    draw(_background);
    // The selected area's picture lies on the map under everything else.
    draw(_picture);
    draw(_chief);
    DrawLinks();

    if (_mode == kModeMove && _menuOpen)
    {
        const IGTavData::IUnit& unit = Unit(_menuUnit);
        const int from = unit.GetLocation();
        if (from >= Steps::kFirstArea && from <= Steps::kLastArea)
        {
            const IGTavData::IArea& here = Area(from);
            const int count = Steps::NeighborCount(here);
            for (int j = 0; j < count; ++j)
            {
                const int n = here.GetNeighbor(j);
                const IGTavData::IArea& next = Area(n);
                if ((next.IsActive() || next.IsOutOfPlay()) && Steps::CanPass(_ctx, _menuUnit, n, from))
                    draw(_arrows[from][j]);
            }
        }
    }

    const IGTavData::IArea& area = Area(_area);
    if (area.IsActive())
    {
        for (int j = 0; j < kStatCount; ++j)
            draw(_areaMarks[j * kMarkGroupSize + _areaGrade * kMarkLevels + Level(_data->ToLevel(area.GetStat(j)))]);
        draw(_areaMarks[7 * kMarkGroupSize + _areaGrade * kMarkLevels + Level(_data->ToLevel(area.GetFunds()))]);
    }

    const int id = UnitOfRow(_row);
    if (id != 0 && Unit(id).IsAlive())
    {
        const IGTavData::IUnit& unit = Unit(id);
        draw(_portraits[_row]);
        const int emblem = unit.IsKnight() ? unit.GetMaster() : Area(unit.GetLocation()).GetFaction();
        if (emblem >= 1 && emblem <= kEmblemCount)
            draw(_emblems[emblem - 1]);
        const int base = _unitGrade * kMarkLevels;
        draw(_unitMarks[0 * kMarkGroupSize + base + Level(_data->ToLevel(unit.GetStatus(0)))]);
        draw(_unitMarks[1 * kMarkGroupSize + base + Level(unit.GetStamina())]);
        for (int g = 2; g <= 4; ++g)
            draw(_unitMarks[g * kMarkGroupSize + base + Level(_data->ToLevel(unit.GetStatus(g)))]);
    }

    for (int t : { kNames, kPartners, kTerms, kHint })
        drawText(t);
    _buttons.Draw();
    DrawAreaNames();

    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        const IGTavData::IArea& each = Area(k);
        int x = 0;
        int y = 0;
        if (!each.IsActive() || !CentreOf(kFirstArea + k, x, y))
            continue;
        IGSystem::ISprite* mark = nullptr;
        if (each.GetRiotLevel() > 0)
            mark = _riot;
        else if (Unit(each.GetLord()).GetCommand() == Steps::CmdDuel)
            mark = _battle;
        if (mark)
        {
            mark->SetPosition(x, y);
            mark->Draw();
        }
    }

    draw(_ring);
    for (int t : { kCommands, kTravel, kMenu, kCaption, kAreaLegend, kUnitLegend, kTitle, kTurn })
        drawText(t);
}

namespace
{

constexpr int kLinkDotSpacing = 6; // pixels between the dots of a link
constexpr int kLinkDotSize = 2;
constexpr std::uint32_t kLinkColour = 0xC0C8D0E0;
constexpr int kAreaNameRise = 15; // the name's top above its button's top

// clang-format off
// The leave button's pictures in the orders mode, where leaving ends the
// orders and runs the week. Columns: button state, picture.
constexpr struct
{
    int state;
    const char16_t* path;
} kEndOfOrdersImages[] = {
    { 12, u"tav/btn/str_end_12.spr" },
    { 13, u"tav/btn/str_end_13.spr" },
    { 8,  u"tav/btn/str_end_8.spr" },
};
// clang-format on

} // namespace

bool CGTavStrategy::CMapScreen::IsAreaShown(int areaId)
{
    CGButton::CButton* button = Button(kFirstArea + areaId);
    return button && (button->state & CGButton::kVisible);
}

void CGTavStrategy::CMapScreen::DrawLinks()
{
    IGSystem::IScreen* screen = _host->GetScreen();
    if (!screen)
        return;
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        int kx = 0;
        int ky = 0;
        if (!IsAreaShown(k) || !CentreOf(kFirstArea + k, kx, ky))
            continue;
        const IGTavData::IArea& here = Area(k);
        const int count = here.GetNeighborCount();
        for (int j = 0; j < count; ++j)
        {
            const int n = here.GetNeighbor(j);
            int nx = 0;
            int ny = 0;
            // Each link once, from the lower id.
            if (n <= k || n > Steps::kLastArea || !IsAreaShown(n) || !CentreOf(kFirstArea + n, nx, ny))
                continue;
            const int length = static_cast<int>(std::hypot(nx - kx, ny - ky));
            for (int step = 0; step <= length; step += kLinkDotSpacing)
            {
                const int x = kx + (nx - kx) * step / std::max(length, 1);
                const int y = ky + (ny - ky) * step / std::max(length, 1);
                const GRect dot { x, y, x + kLinkDotSize, y + kLinkDotSize };
                screen->Draw(&dot, nullptr, nullptr, 0, kLinkColour);
            }
        }
    }
}

void CGTavStrategy::CMapScreen::DrawAreaNames()
{
    if (!_areaNames)
        return;
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        CGButton::CButton* button = Button(kFirstArea + k);
        if (!button || !IsAreaShown(k))
            continue;
        const char16_t* name = Area(k).GetName();
        if (!name)
            continue;
        // The record's name is 16 units, NUL-padded (no NUL when full).
        const std::u16string text(name, std::find(name, name + 16, u'\0'));
        _areaNames->Clear();
        _areaNames->Append(text.c_str());
        _areaNames->SetPosition(button->rect.left, button->rect.top - kAreaNameRise);
        _areaNames->Draw();
    }
}

void CGTavStrategy::CMapScreen::LabelLeaveAsEndOfOrders()
{
    CGButton::CButton* leave = Button(kLeave);
    if (!leave)
        return;
    for (const auto& image : kEndOfOrdersImages)
        CGButton::LoadStateImage(leave, image.state, image.path);
}

// ---------------------------------------------------------------------------
// Entry points

namespace Screens
{

int RunPlayerArea(Steps::StepContext& ctx, int areaId)
{
    IGTavData::IUnit& lord = ctx.Unit(ctx.Area(areaId).GetLord());
    const int command = lord.GetCommand();
    const bool keepsTarget = command == Steps::CmdGift || command == Steps::CmdAssassination;
    const int target = lord.GetPartner();
    if (keepsTarget)
        lord.SetPartner(0);
    {
        CGTavStrategy::CMapScreen screen(ctx, areaId);
        if (screen.LoadResources())
            screen.Run(CGTavStrategy::CMapScreen::kModeOrders);
    }
    if (keepsTarget && lord.GetCommand() == command)
        lord.SetPartner(target);
    return 1;
}

int ViewArea(Steps::StepContext& ctx, int areaId)
{
    CGTavStrategy::CMapScreen screen(ctx, areaId);
    if (screen.LoadResources())
        screen.Run(CGTavStrategy::CMapScreen::kModeView);
    return 1;
}

} // namespace Screens
} // namespace GTav
