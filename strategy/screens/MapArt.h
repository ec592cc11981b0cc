// The strategy map's buttons and marks: the button set read from the
// button table with the area buttons' and rows' images, the marks of the
// area and unit values, the factions' emblems and the arrows between
// neighbouring areas. The strategy object keeps one for the game: the first
// opening loads it; every later one puts the buttons back as the table made
// them and loads only the images whose look changed (an area button whose
// area changed hands, a row that became choosable, the leave button's
// label the first time it ends the orders).
#pragma once

#include "engine/button/GButton.h"
#include "strategy/screens/MapIds.h"
#include "strategy/screens/MapNames.h"
#include "strategy/steps/StepContext.h"

#include <string>
#include <vector>

namespace GTav
{

class MapControls;

class MapArt
{
public:
    static constexpr int kMarkGrades = 3;
    static constexpr int kMarkLevels = 10;
    static constexpr int kMarkGroupSize = kMarkGrades * kMarkLevels;
    static constexpr int kAreaMarkGroups = 8; // the seven area stats and the funds
    static constexpr int kUnitMarkGroups = 5;
    static constexpr int kAreaMarkCount = kAreaMarkGroups * kMarkGroupSize;
    static constexpr int kUnitMarkCount = kUnitMarkGroups * kMarkGroupSize;
    static constexpr int kEmblemCount = 19;
    static constexpr int kArrowImageCount = 16;

    explicit MapArt(IGSystem* host);
    ~MapArt();
    MapArt(const MapArt&) = delete;
    MapArt& operator=(const MapArt&) = delete;

    // The arrow image for a step by (dx, dy) on the screen: sixteenths of
    // a turn clockwise from up, rounded to the nearest (0 up, 4 right, 8
    // down, 12 left).
    static int ArrowIndex(int dx, int dy);

    // For an opening: the first reads the button table and loads the marks,
    // emblems and arrow images; a later one only puts the buttons back in
    // their first state. 0 when the button table cannot be read (the next
    // opening tries again).
    int Load();
    // Each area button's images by what the area is to the home area; an
    // area neither in play nor out of play is hidden.
    void ShowAreaButtons(const Steps::StepContext& ctx, int homeId, MapControls& controls);
    // An arrow for each of the first four neighbours of each area, at the
    // area's button, pointing toward the neighbour's.
    void PlaceArrows(const Steps::StepContext& ctx, MapControls& controls);
    // The leave button's pictures: the table's, or in the orders mode the
    // end of the orders (loaded the first time, then swapped in and out).
    void LabelLeave(bool endOfOrders);
    // A row's images: a row that may be chosen shows the template itself
    // when enabled; one that may not shows its disabled look.
    void ShowRow(int row, bool choosable);

    CGButton& Buttons() { return _buttons; }
    const MapNames& Names() const { return _names; }
    // A mark by group, grade 0 to 2 and level 0 to 9 (clamped).
    IGSystem::ISprite* AreaMark(int group, int grade, int level) const;
    IGSystem::ISprite* UnitMark(int group, int grade, int level) const;
    // The emblem of a faction 1 to 19; null for any other.
    IGSystem::ISprite* Emblem(int faction) const;
    IGSystem::ISprite* Arrow(int areaId, int slot) const;
    // The hint text of a hint id 0 to 47, read at the first call (a hint
    // with no file stays empty); empty for any other id.
    const std::u16string& Hint(int index);

private:
    IGSystem::ISprite* NewSprite();
    int LoadTable();
    // The buttons as a fresh reading of the table leaves them: enabled and
    // shown, at their first frame, none under the pointer.
    void ResetButtons();
    void ForgetLooks();
    void LoadMarks();
    void LoadEmblemsAndArrows();
    void LoadAreaImages(CGButton::CButton* button, int relation);

    IGSystem* _host;
    CGButton _buttons;
    MapNames _names;
    IGSystem::ISprite* _areaMarks[kAreaMarkCount] = {};
    IGSystem::ISprite* _unitMarks[kUnitMarkCount] = {};
    IGSystem::ISprite* _emblems[kEmblemCount] = {};
    IGSystem::ISprite* _arrowImages[kArrowImageCount] = {};
    IGSystem::ISprite* _arrows[kAreaCount][kNeighborMax] = {};

    bool _loaded = false;
    // The table's buttons, for putting them back; empty when the table uses
    // ids beyond the ones looked for, and then every opening reads it again.
    std::vector<CGButton::CButton*> _tableButtons;
    // The leave button's images that are not shown: the end of the orders
    // while the table's show, and the table's while the end shows.
    IGSystem::ISprite* _otherLeave[CGButton::kStateCount] = {};
    bool _leaveEndsOrders = false;
    // The look each area button's and row's images were loaded for; -1 for
    // the table's own.
    int _areaLook[kAreaCount];
    int _rowLook[MapIds::kRows];
    std::u16string _hints[MapIds::kHintCount];
    bool _hintsRead = false;
};

} // namespace GTav
