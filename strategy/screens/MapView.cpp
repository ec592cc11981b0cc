/*
 * Draws the strategy map from the shared state without ever changing that state. Load reads the
 * configuration strings and creates the texts and sprites through the drama's host. It must run
 * before the drawing and text calls, which all skip missing objects. Draw paints the layers in a
 * fixed order, so later layers cover earlier ones. Advance steps the animations once per frame.
 * The view owns its texts and sprites and releases them on destruction. The buttons, arrows and
 * marks belong to MapArt.
 */
#include "strategy/screens/MapView.h"

#include "core/Services.h"
#include "interfaces/IGTavDrama.h"
#include "platform/Format.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/screens/MapControls.h"
#include "strategy/screens/ScreenCommon.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>
#include <cmath>

namespace GTav
{
namespace
{

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kLinkDotSpacing = 6; // pixels between the dots of a link
constexpr int kLinkDotSize = 2;
constexpr std::uint32_t kLinkColour = 0xC0C8D0E0;
constexpr int kAreaNameRise = 15; // the name's top above its button's top
constexpr int kFundsMarks = 7; // the area mark group of the funds

// Builds a configuration key from a base and a number. For example, ("StrAct", 7, true) gives
// "StrAct07" and ("StrTtl", 1, false) gives "StrTtl1".
std::u16string ConfigKey(const char16_t* base, int number, bool twoDigits)
{
    return tav::Format(twoDigits ? u"%s%02u" : u"%s%u", base, static_cast<unsigned>(number));
}

} // namespace

MapView::MapView(Steps::StepContext& ctx, const MapState& state, MapArt& art, MapControls& controls)
    : _ctx(ctx)
    , _state(state)
    , _art(art)
    , _controls(controls)
    , _host(ctx.drama ? ctx.drama->GetHost() : nullptr)
{
}

MapView::~MapView()
{
    // Every text and sprite made in MakeObjects is released here, through SafeRelease.
    for (IGSystem::ISprite** sprite : { &_background, &_chief, &_ring, &_riot, &_battle, &_picture })
        GCore::SafeRelease(*sprite);
    for (auto& sprite : _portraits)
        GCore::SafeRelease(sprite);
    for (auto& text : _texts)
        GCore::SafeRelease(text);
    GCore::SafeRelease(_areaNames);
}

// ---------------------------------------------------------------------------
// Loading

IGSystem::ISprite* MapView::NewSprite()
{
    return _host ? _host->CreateSprite() : nullptr;
}

std::u16string MapView::TavText(const std::u16string& key) const
{
    const char16_t* value = Screens::TavString(_host, key.c_str());
    return value ? std::u16string(value) : std::u16string();
}

// The order matters. The objects must exist before the sprites and styles load into them, and
// LoadStyles clears the texts before the legends and caption are written.
void MapView::Load()
{
    ReadStrings();
    MakeObjects();
    LoadSprites();
    LoadStyles();
    // Both legends start hidden. The unit list shows the area legend for an area that has a lord,
    // and shows the unit legend under the cursor.
    if (_texts[MapIds::kAreaLegend])
        _texts[MapIds::kAreaLegend]->Show(0);
    if (_texts[MapIds::kUnitLegend])
        _texts[MapIds::kUnitLegend]->Show(0);
    // The area legend reads StrPerStr00 to StrPerStr07, and the unit legend reads StrPerStr10 to
    // StrPerStr14.
    FillLegend(MapIds::kAreaLegend, 0, 8);
    FillLegend(MapIds::kUnitLegend, 10, 5);
    FillCaption();
    _music = TavText(u"StrMus");
}

void MapView::ReadStrings()
{
    for (int i = 0; i < 2; ++i)
        _titles[i] = TavText(ConfigKey(u"StrTtl", i, false));
    for (int i = 0; i < MapIds::kLabelCount; ++i)
        _labels[i] = TavText(ConfigKey(u"StrAct", i, true));
}

void MapView::MakeObjects()
{
    // Objects that already exist are kept, so a repeated Load does not replace them.
    for (auto& text : _texts)
        text = text ? text : _host->CreateText();
    _areaNames = _areaNames ? _areaNames : _host->CreateText();
    for (IGSystem::ISprite** sprite : { &_background, &_chief, &_ring, &_riot, &_battle, &_picture })
        *sprite = *sprite ? *sprite : NewSprite();
    for (auto& sprite : _portraits)
        sprite = sprite ? sprite : NewSprite();
}

void MapView::LoadSprites()
{
    // A missing or empty configuration path leaves the sprite as it was.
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
}

void MapView::LoadStyles()
{
    const char16_t* stylePattern = Screens::TavString(_host, u"StrTsf");
    for (int i = 0; i < MapIds::kTextCount; ++i)
    {
        if (!_texts[i])
            continue;
        // Each text's style path comes from the StrTsf pattern with the text's index. If the
        // pattern lacks a single integer field, the path is empty and no style is loaded.
        const std::u16string path = Screens::FormatPattern(stylePattern, i);
        if (!path.empty())
            _texts[i]->LoadStyle(path.c_str());
        _texts[i]->Clear();
    }
    if (_areaNames)
    {
        // The names' style follows the twelve texts' styles.
        const std::u16string path = Screens::FormatPattern(stylePattern, MapIds::kTextCount);
        if (!path.empty())
            _areaNames->LoadStyle(path.c_str());
    }
}

void MapView::FillLegend(int index, int first, int count)
{
    IGSystem::IText* text = _texts[index];
    if (!text)
        return;
    IGSystem::IConfig* config = _host->GetConfig();
    bool firstLine = true;
    // Missing lines are skipped without leaving blank lines. The first line found gets no leading
    // new line, and each line without a StrPerCol colour is drawn in white.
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

void MapView::FillCaption()
{
    IGSystem::IText* caption = _texts[MapIds::kCaption];
    if (!caption)
        return;
    const std::u16string line0 = TavText(ConfigKey(u"StrMod", 0, false));
    const std::u16string line1 = TavText(ConfigKey(u"StrMod", 1, false));
    caption->Append(line0.c_str());
    caption->NewLine();
    caption->Append(line1.c_str());
}

// ---------------------------------------------------------------------------
// Texts

void MapView::ShowTitle(int mode)
{
    if (IGSystem::IText* title = _texts[MapIds::kTitle])
    {
        title->Clear();
        // The view mode uses the first title, and every other mode uses the second.
        title->Append(_titles[mode == MapIds::kModeView ? 0 : 1].c_str());
    }
}

void MapView::ShowTurn(int turn)
{
    if (IGSystem::IText* text = _texts[MapIds::kTurn])
    {
        text->Clear();
        // Turns from 100 upward pass 10000, which formats as four unknown marks. Only the last two
        // characters are shown, so turn 42 shows "42".
        text->Append(Screens::LastTwo(CGTavStrategy::FormatWideNumber(turn >= 100 ? 10000 : turn)).c_str());
    }
}

void MapView::ShowHint(int index)
{
    if (IGSystem::IText* text = _texts[MapIds::kHint])
    {
        text->Clear();
        if (const std::u16string& hint = _art.Hint(index); !hint.empty())
            text->Append(hint.c_str());
    }
}

void MapView::ClearHint()
{
    if (IGSystem::IText* text = _texts[MapIds::kHint])
        text->Clear();
}

const std::u16string& MapView::Label(int index) const
{
    // A static empty string lets an out-of-range index, such as CommandLabel's -1, return a
    // reference that stays valid.
    static const std::u16string kNone;
    return index >= 0 && index < MapIds::kLabelCount ? _labels[index] : kNone;
}

// ---------------------------------------------------------------------------
// Drawing

void MapView::Advance()
{
    for (IGSystem::ISprite* sprite : { _background, _picture, _ring, _riot, _battle, _chief })
    {
        if (sprite)
            sprite->Advance(1);
    }
    // The arrows animate only while a destination is being chosen. Every neighbour slot advances,
    // including neighbours that DrawArrows skips.
    if (_state.mode != MapIds::kModeMove || !_state.menuOpen)
        return;
    const int from = _ctx.Unit(_state.menuUnit).GetLocation();
    for (int j = 0; j < kNeighborMax; ++j)
    {
        if (IGSystem::ISprite* arrow = _art.Arrow(from, j))
            arrow->Advance(1);
    }
}

void MapView::Draw()
{
    // Later layers cover earlier ones. The names, partners, terms and hint lie under the buttons.
    // The commands, travel notes, menu, caption, legends, title and turn lie over the buttons and
    // the cursor ring.
    DrawSprite(_background);
    // The selected area's picture lies on the map under everything else.
    DrawSprite(_picture);
    DrawSprite(_chief);
    DrawLinks();
    DrawArrows();
    DrawAreaMarks();
    DrawSelectedUnit();
    DrawTexts({ MapIds::kNames, MapIds::kPartners, MapIds::kTerms, MapIds::kHint });
    _art.Buttons().Draw();
    DrawAreaNames();
    DrawAlerts();
    DrawSprite(_ring);
    DrawTexts({ MapIds::kCommands, MapIds::kTravel, MapIds::kMenu, MapIds::kCaption, MapIds::kAreaLegend,
        MapIds::kUnitLegend, MapIds::kTitle, MapIds::kTurn });
}

void MapView::DrawSprite(IGSystem::ISprite* sprite)
{
    if (sprite)
        sprite->Draw();
}

void MapView::DrawTexts(std::initializer_list<int> texts)
{
    for (int index : texts)
    {
        if (_texts[index])
            _texts[index]->Draw();
    }
}

// While a destination is chosen: the arrows from the moving unit's area to
// the neighbours it may pass to.
void MapView::DrawArrows()
{
    if (_state.mode != MapIds::kModeMove || !_state.menuOpen)
        return;
    const int from = _ctx.Unit(_state.menuUnit).GetLocation();
    // A unit not standing in an area gets no arrows.
    if (from < Steps::kFirstArea || from > Steps::kLastArea)
        return;
    const IGTavData::IArea& here = _ctx.Area(from);
    const int count = Steps::NeighborCount(here);
    for (int j = 0; j < count; ++j)
    {
        const int n = here.GetNeighbor(j);
        const IGTavData::IArea& next = _ctx.Area(n);
        // An arrow is drawn to a neighbour only if that area is in play or out of play and the
        // moving unit may pass there from its area.
        if ((next.IsActive() || next.IsOutOfPlay()) && Steps::CanPass(_ctx, _state.menuUnit, n, from))
            DrawSprite(_art.Arrow(from, j));
    }
}

void MapView::DrawAreaMarks()
{
    const IGTavData::IArea& area = _ctx.Area(_state.area);
    // An inactive area shows no marks.
    if (!area.IsActive())
        return;
    // Each stat group and the funds group shows the mark for the stat's level, taken from the set
    // given by the area's grade.
    for (int j = 0; j < kStatCount; ++j)
        DrawSprite(_art.AreaMark(j, _state.areaGrade, _ctx.data->ToLevel(area.GetStat(j))));
    DrawSprite(_art.AreaMark(kFundsMarks, _state.areaGrade, _ctx.data->ToLevel(area.GetFunds())));
}

void MapView::DrawSelectedUnit()
{
    const int id = _state.UnitOfRow(_state.row);
    if (id == 0 || !_ctx.Unit(id).IsAlive())
        return;
    const IGTavData::IUnit& unit = _ctx.Unit(id);
    DrawSprite(_portraits[_state.row]);
    // A knight shows its master's emblem, and a lord shows the faction of the area it stands in.
    DrawSprite(_art.Emblem(unit.IsKnight() ? unit.GetMaster() : _ctx.Area(unit.GetLocation()).GetFaction()));
    const int grade = _state.unitGrade;
    DrawSprite(_art.UnitMark(0, grade, _ctx.data->ToLevel(unit.GetStatus(0))));
    // Stamina is used directly as the level. The other groups convert their status through
    // ToLevel.
    DrawSprite(_art.UnitMark(1, grade, unit.GetStamina()));
    for (int g = 2; g <= 4; ++g)
        DrawSprite(_art.UnitMark(g, grade, _ctx.data->ToLevel(unit.GetStatus(g))));
}

// A dotted line between neighbouring areas, each link once from the lower id.
void MapView::DrawLinks()
{
    IGSystem::IScreen* screen = _host->GetScreen();
    if (!screen)
        return;
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        int kx = 0;
        int ky = 0;
        if (!_controls.IsAreaShown(k) || !_controls.CentreOf(MapIds::kFirstArea + k, kx, ky))
            continue;
        const IGTavData::IArea& here = _ctx.Area(k);
        const int count = here.GetNeighborCount();
        for (int j = 0; j < count; ++j)
        {
            const int n = here.GetNeighbor(j);
            int nx = 0;
            int ny = 0;
            // Skipping neighbours whose id is not above k draws each link once.
            if (n <= k || n > Steps::kLastArea || !_controls.IsAreaShown(n)
                || !_controls.CentreOf(MapIds::kFirstArea + n, nx, ny))
                continue;
            // Dots fall every six pixels along the line between the centres. A 30-pixel link gets
            // dots at steps 0, 6, 12, 18, 24 and 30. When the centres coincide, the length is 0
            // and max keeps the divisor at 1, which draws one dot.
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

// Each area's name over its button.
void MapView::DrawAreaNames()
{
    if (!_areaNames)
        return;
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        CGButton::CButton* button = _controls.Button(MapIds::kFirstArea + k);
        if (!button || !_controls.IsAreaShown(k))
            continue;
        const char16_t* name = _ctx.Area(k).GetName();
        if (!name)
            continue;
        // The record's name is 16 units, NUL-padded (no NUL when full).
        const std::u16string text(name, std::find(name, name + 16, u'\0'));
        // A single text object is rewritten and drawn for each area in turn, so each name must be
        // drawn before the next name replaces it.
        _areaNames->Clear();
        _areaNames->Append(text.c_str());
        _areaNames->SetPosition(button->rect.left, button->rect.top - kAreaNameRise);
        _areaNames->Draw();
    }
}

// The riot mark, or the duel mark, over each area in play that has one.
void MapView::DrawAlerts()
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        const IGTavData::IArea& each = _ctx.Area(k);
        int x = 0;
        int y = 0;
        if (!each.IsActive() || !_controls.CentreOf(MapIds::kFirstArea + k, x, y))
            continue;
        IGSystem::ISprite* mark = nullptr;
        // The riot mark takes precedence. The duel mark shows only when there is no riot and the
        // area's lord is duelling.
        if (each.GetRiotLevel() > 0)
            mark = _riot;
        else if (_ctx.Unit(each.GetLord()).GetCommand() == Steps::CmdDuel)
            mark = _battle;
        if (mark)
        {
            // The one riot sprite and the one battle sprite are each moved and drawn once for each
            // area that needs them.
            mark->SetPosition(x, y);
            mark->Draw();
        }
    }
}

} // namespace GTav
