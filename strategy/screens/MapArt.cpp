/*
 * Holds the strategy map's buttons and images for the whole game and refreshes them at each
 * opening. Load reads the button table through LoadTable. On the first successful load it also
 * reads the image names, the value marks, the emblems and the sixteen arrow images. Later openings
 * only put the table's buttons back in their first state, unless their ids could not all be
 * listed, in which case the table is read again. The looks cached in _areaLook and _rowLook let
 * ShowAreaButtons and ShowRow reload images only when a look changes, and LoadTable forgets these
 * looks because a fresh table brings its own images.
 */
#include "strategy/screens/MapArt.h"

#include "core/Services.h"
#include "strategy/screens/MapControls.h"
#include "strategy/screens/MapIds.h"
#include "strategy/screens/ScreenCommon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace GTav
{
namespace
{

constexpr int kFirstState = CGButton::kFirstState;
constexpr int kLastState = CGButton::kFirstState + CGButton::kStateCount - 1;
constexpr int kHighestButtonId = 999; // the map's table uses ids 0 to 339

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

// The state letter of an area button's image for a state 8 to 15.
char16_t AreaStateLetter(int state)
{
    // Checked wins over disabled, and disabled wins over under-the-pointer, so a checked button
    // gets 'c' whatever its other bits are.
    const std::uint32_t bits = static_cast<std::uint32_t>(state);
    if (bits & CGButton::kChecked)
        return u'c';
    if (!(bits & CGButton::kEnabled))
        return u'd';
    return (bits & CGButton::kCurrent) ? u'f' : u'n';
}

// The state letter of a row's image; 0 for the template itself.
char16_t RowStateLetter(int state, bool choosable)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(state);
    if (bits & CGButton::kChecked)
        return u'c';
    if (!(bits & CGButton::kEnabled))
        return u'd';
    if (bits & CGButton::kCurrent)
        return choosable ? u'f' : u'b';
    // Only an enabled, unchecked row that may be chosen and is not under the pointer answers 0,
    // which makes ShowRow load the template's own name. A row that may not be chosen uses 'd'
    // there and 'b' under the pointer.
    return choosable ? 0 : u'd';
}

// What an area is to the home area, as the digit of its button images:
// 0 out of play, 1 the home area or one of its faction, 2 a neutral area,
// 3 any other; -1 for an area not on the map.
int RelationOf(const IGTavData::IArea& area, int areaId, int homeId)
{
    // Out of play is tested before activity, so an inactive area that is out of play gets digit 0
    // rather than being hidden. A seat counts as 1 only when it is the home area itself; the
    // faction tests apply only to areas that are not seats, with faction 0 counting as neutral.
    if (area.IsOutOfPlay())
        return 0;
    if (!area.IsActive())
        return -1;
    if (areaId == homeId || (!area.IsSeat() && area.GetFaction() == homeId))
        return 1;
    if (!area.IsSeat() && area.GetFaction() == 0)
        return 2;
    return 3;
}

void LoadInto(IGSystem::ISprite* sprite, const std::u16string& name)
{
    // A missing sprite or an empty name leaves the sprite as it was, so a mark with no name keeps
    // any image it already had.
    if (sprite && !name.empty())
        sprite->Load(name.c_str());
}

} // namespace

MapArt::MapArt(IGSystem* host)
    : _host(host)
    , _buttons(host)
{
    // Every look starts at -1, so the first ShowAreaButtons and ShowRow calls load images for each
    // button.
    ForgetLooks();
}

MapArt::~MapArt()
{
    // The button set is cleared first. The images swapped out of the leave button sit in
    // _otherLeave, outside the set, and are released here with the other arrays.
    _buttons.Clear();
    for (auto& sprite : _otherLeave)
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
}

int MapArt::ArrowIndex(int dx, int dy)
{
    // The angle is shifted by a little more than a sixteenth of a turn
    // past half a turn, so the truncation rounds to the nearest sixteenth;
    // what falls outside the sixteen steps is straight down.
    const float angle = std::atan2(static_cast<float>(dx), static_cast<float>(-dy));
    // Up (angle 0) gives 8.5 here, truncated to 8 and mapped to 0; right gives 12.5, so 12 and
    // then 4; straight down gives 16.5, whose 16 lies outside 1 to 15, so the answer is 8.
    int i = static_cast<int>((angle + 3.3379424f) * 8.0f / 3.1415927f);
    if (i - 1 < 0 || i - 1 > 14)
        return 8;
    // Adding or subtracting 8 turns the count from straight down into the count from up, so left's
    // 4 becomes 12.
    return i < 8 ? i + 8 : i - 8;
}

IGSystem::ISprite* MapArt::NewSprite()
{
    return _host ? _host->CreateSprite() : nullptr;
}

int MapArt::Load()
{
    // A later opening that has the full list of the table's buttons skips the table read and only
    // resets them.
    if (_loaded && !_tableButtons.empty())
    {
        ResetButtons();
        return 1;
    }
    // A failed read leaves _loaded as it was, so the next call tries the table again and, if the
    // images were never loaded, those too.
    if (!LoadTable())
        return 0;
    // Names, marks, emblems and arrow images are loaded once per object, even when the table is
    // read again at every opening.
    if (!_loaded)
    {
        _names.Read(_host);
        LoadMarks();
        LoadEmblemsAndArrows();
        _loaded = true;
    }
    return 1;
}

int MapArt::LoadTable()
{
    _buttons.Clear();
    _tableButtons.clear();
    // A fresh table brings a fresh leave button with the table's own images, so the saved other
    // images and the looks cached for the old buttons are dropped.
    for (auto& sprite : _otherLeave)
        GCore::SafeRelease(sprite);
    _leaveEndsOrders = false;
    ForgetLooks();
    const char16_t* table = Screens::TavString(_host, u"StrBtn");
    if (table && !_buttons.Load(table))
        return 0;
    // Ids are searched from 0 upward until as many buttons as the set holds are found, stopping at
    // 999. If some buttons lie beyond that, the list is emptied, so Load reads the table at each
    // opening rather than resetting only part of it.
    for (int id = 0; id <= kHighestButtonId && _tableButtons.size() < _buttons.Count(); ++id)
    {
        if (CGButton::CButton* button = _buttons.Find(id))
            _tableButtons.push_back(button);
    }
    if (_tableButtons.size() != _buttons.Count())
        _tableButtons.clear();
    return 1;
}

void MapArt::ResetButtons()
{
    for (CGButton::CButton* button : _tableButtons)
    {
        // This assignment drops every other state bit, including checked and current.
        button->state = CGButton::kEnabled | CGButton::kVisible;
        button->frame = 0;
    }
    _buttons.Select(-1);
}

void MapArt::ForgetLooks()
{
    std::fill(std::begin(_areaLook), std::end(_areaLook), -1);
    std::fill(std::begin(_rowLook), std::end(_rowLook), -1);
}

void MapArt::LoadMarks()
{
    for (int g = 0; g < kAreaMarkGroups; ++g)
    {
        for (int grade = 0; grade < kMarkGrades; ++grade)
        {
            for (int level = 0; level < kMarkLevels; ++level)
            {
                // Marks are laid out group by group, 30 to a group and 10 to a grade: group 2,
                // grade 1, level 4 is index 74.
                const int index = g * kMarkGroupSize + grade * kMarkLevels + level;
                const int digits[] = { MapNames::Digit(g), MapNames::Digit(grade), MapNames::Digit(level) };
                // An existing sprite is reused and only reloaded; a sprite is created only where
                // the slot is empty.
                _areaMarks[index] = _areaMarks[index] ? _areaMarks[index] : NewSprite();
                LoadInto(_areaMarks[index], _names.Name(MapNames::kAreaMarks, digits[0], digits[1], digits[2]));
                // Unit marks exist only for the first five groups and use the same index layout as
                // the area marks.
                if (g >= kUnitMarkGroups)
                    continue;
                _unitMarks[index] = _unitMarks[index] ? _unitMarks[index] : NewSprite();
                LoadInto(_unitMarks[index], _names.Name(MapNames::kUnitMarks, digits[0], digits[1], digits[2]));
            }
        }
    }
}

void MapArt::LoadEmblemsAndArrows()
{
    for (int i = 0; i < kEmblemCount; ++i)
    {
        _emblems[i] = _emblems[i] ? _emblems[i] : NewSprite();
        LoadInto(
            _emblems[i], _names.Name(MapNames::kEmblems, 0, MapNames::Digit((i + 1) / 10), MapNames::Digit(i + 1)));
    }
    for (int i = 0; i < kArrowImageCount; ++i)
    {
        _arrowImages[i] = _arrowImages[i] ? _arrowImages[i] : NewSprite();
        LoadInto(_arrowImages[i], _names.Name(MapNames::kArrows, 0, MapNames::Digit(i / 10), MapNames::Digit(i)));
    }
}

void MapArt::PlaceArrows(const Steps::StepContext& ctx, MapControls& controls)
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        int kx = 0;
        int ky = 0;
        // An area whose button has no centre on the map gets no arrows.
        if (!controls.CentreOf(MapIds::kFirstArea + k, kx, ky))
            continue;
        const IGTavData::IArea& area = ctx.Area(k);
        const int count = Steps::NeighborCount(area);
        for (int j = 0; j < count; ++j)
        {
            const int n = area.GetNeighbor(j);
            int nx = 0;
            int ny = 0;
            // Only the first NeighborCount slots are visited. A neighbour id outside the map's
            // areas, or one with no centre, leaves its slot as it was.
            if (n < Steps::kFirstArea || n > Steps::kLastArea || !controls.CentreOf(MapIds::kFirstArea + n, nx, ny))
                continue;
            // The direction runs from the area's centre to the neighbour's: a neighbour straight
            // to the right uses image 4.
            IGSystem::ISprite* image = _arrowImages[ArrowIndex(nx - kx, ny - ky)];
            if (!image)
                continue;
            // Each placing clones the shared direction image and releases that slot's previous
            // clone, so each slot owns its own positioned copy.
            GCore::SafeRelease(_arrows[k][j]);
            _arrows[k][j] = image->Clone();
            if (_arrows[k][j])
                _arrows[k][j]->SetPosition(kx, ky);
        }
    }
}

void MapArt::ShowAreaButtons(const Steps::StepContext& ctx, int homeId, MapControls& controls)
{
    for (int k = Steps::kFirstArea; k <= Steps::kLastArea; ++k)
    {
        CGButton::CButton* button = controls.Button(MapIds::kFirstArea + k);
        if (!button)
            continue;
        const int relation = RelationOf(ctx.Area(k), k, homeId);
        // A hidden area keeps its cached look, so its images are reloaded only if it comes back
        // with a different relation.
        if (relation < 0)
            controls.Hide(MapIds::kFirstArea + k);
        else if (relation != _areaLook[k])
        {
            LoadAreaImages(button, relation);
            _areaLook[k] = relation;
        }
    }
}

void MapArt::LoadAreaImages(CGButton::CButton* button, int relation)
{
    for (int state = kFirstState; state <= kLastState; ++state)
    {
        const std::u16string name
            = _names.Name(MapNames::kAreaButtons, 0, MapNames::Digit(relation), AreaStateLetter(state));
        if (!name.empty())
            CGButton::LoadStateImage(button, state, name.c_str());
    }
}

void MapArt::LabelLeave(bool endOfOrders)
{
    CGButton::CButton* leave = _buttons.Find(MapIds::kLeave);
    // Nothing happens when the wanted label already shows, so each call swaps at most once.
    if (!leave || endOfOrders == _leaveEndsOrders)
        return;
    for (const auto& image : kEndOfOrdersImages)
    {
        const int slot = image.state - kFirstState;
        // Swapping keeps both sets: the shown images on the button and the others in _otherLeave.
        // The first switch to the end of the orders finds the slot empty after the swap, so it
        // creates a sprite there and loads the end-of-orders picture; later switches only swap.
        std::swap(leave->images[slot], _otherLeave[slot]);
        if (endOfOrders && !leave->images[slot])
        {
            leave->images[slot] = NewSprite();
            CGButton::LoadStateImage(leave, image.state, image.path);
        }
    }
    _leaveEndsOrders = endOfOrders;
}

void MapArt::ShowRow(int row, bool choosable)
{
    CGButton::CButton* button = _buttons.Find(MapIds::kFirstRow + row);
    // A row's look is 1 when it may be chosen and 0 when not; the starting -1 makes the first call
    // load either one.
    const int look = choosable ? 1 : 0;
    if (!button || _rowLook[row] == look)
        return;
    _rowLook[row] = look;
    for (int state = kFirstState; state <= kLastState; ++state)
    {
        const char16_t letter = RowStateLetter(state, choosable);
        const std::u16string name
            = letter ? _names.Name(MapNames::kRowButtons, 0, 0, letter) : _names.Raw(MapNames::kRowButtons);
        if (!name.empty())
            CGButton::LoadStateImage(button, state, name.c_str());
    }
}

IGSystem::ISprite* MapArt::AreaMark(int group, int grade, int level) const
{
    // Only the level is clamped, so a level of 12 reads level 9. The index check answers null when
    // the group or grade puts the index outside the array, as group 8 does.
    const int index = group * kMarkGroupSize + grade * kMarkLevels + std::clamp(level, 0, kMarkLevels - 1);
    return index >= 0 && index < kAreaMarkCount ? _areaMarks[index] : nullptr;
}

IGSystem::ISprite* MapArt::UnitMark(int group, int grade, int level) const
{
    const int index = group * kMarkGroupSize + grade * kMarkLevels + std::clamp(level, 0, kMarkLevels - 1);
    return index >= 0 && index < kUnitMarkCount ? _unitMarks[index] : nullptr;
}

IGSystem::ISprite* MapArt::Emblem(int faction) const
{
    return faction >= 1 && faction <= kEmblemCount ? _emblems[faction - 1] : nullptr;
}

IGSystem::ISprite* MapArt::Arrow(int areaId, int slot) const
{
    // Null for an area id the step context rejects or a slot at or past kNeighborMax, and also for
    // any slot PlaceArrows never filled.
    if (!Steps::StepContext::IsAreaId(areaId) || slot < 0 || slot >= kNeighborMax)
        return nullptr;
    return _arrows[areaId][slot];
}

const std::u16string& MapArt::Hint(int index)
{
    // A static empty string is answered for ids out of range, so callers can keep the reference.
    static const std::u16string kNone;
    if (index < 0 || index >= MapIds::kHintCount)
        return kNone;
    // The first valid call reads all hint files at once; later calls only index the array.
    if (!_hintsRead)
    {
        const char16_t* pattern = Screens::TavString(_host, u"StrHnt");
        for (int i = 0; i < MapIds::kHintCount; ++i)
        {
            const std::u16string path = Screens::FormatPattern(pattern, i);
            ReadTextFile(path.empty() ? nullptr : path.c_str(), _hints[i]);
        }
        _hintsRead = true;
    }
    return _hints[index];
}

} // namespace GTav
