// The strategy map's drawing: the panel, the selected area's picture and
// marks, the selected unit's portrait, emblem and marks, the dotted links
// and names of the areas, the buttons, the riot and duel marks, the cursor
// ring and the twelve texts. The view keeps the texts and sprites of one
// opening and the strings of the configuration; the buttons and marks come
// from the map's art. It draws the state; it never changes it.
#pragma once

#include "strategy/screens/MapArt.h"
#include "strategy/screens/MapIds.h"
#include "strategy/screens/MapState.h"

#include <string>

namespace GTav
{

class MapControls;

class MapView
{
public:
    MapView(Steps::StepContext& ctx, const MapState& state, MapArt& art, MapControls& controls);
    ~MapView();
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    // Reads the titles, hints, labels and music; makes and loads the
    // texts and sprites; fills the legends and the caption.
    void Load();
    void Draw();
    // The animations one frame on (the arrows only while a destination is
    // being chosen).
    void Advance();

    void ShowTitle(int mode);
    void ShowTurn(int turn);
    void ShowHint(int index);
    void ClearHint();
    // The label of a command or a note (StrAct00 to StrAct39); empty for
    // any other index.
    const std::u16string& Label(int index) const;
    const std::u16string& Music() const { return _music; }

    IGSystem::IText* Text(int index) const { return _texts[index]; }
    IGSystem::ISprite* Picture() const { return _picture; }
    IGSystem::ISprite* Chief() const { return _chief; }
    IGSystem::ISprite* Ring() const { return _ring; }
    IGSystem::ISprite* Portrait(int row) const { return row >= 0 && row < MapIds::kRows ? _portraits[row] : nullptr; }

private:
    IGSystem::ISprite* NewSprite();
    std::u16string TavText(const std::u16string& key) const;
    void ReadStrings();
    void MakeObjects();
    void LoadSprites();
    void LoadStyles();
    void FillLegend(int text, int first, int count);
    void FillCaption();

    void DrawSprite(IGSystem::ISprite* sprite);
    void DrawTexts(std::initializer_list<int> texts);
    void DrawArrows();
    void DrawAreaMarks();
    void DrawSelectedUnit();
    void DrawLinks();
    void DrawAreaNames();
    void DrawAlerts();

    Steps::StepContext& _ctx;
    const MapState& _state;
    MapArt& _art;
    MapControls& _controls;
    IGSystem* _host;

    std::u16string _titles[2];
    std::u16string _labels[MapIds::kLabelCount];
    std::u16string _music;

    IGSystem::ISprite* _background = nullptr;
    IGSystem::ISprite* _chief = nullptr;
    IGSystem::ISprite* _ring = nullptr;
    IGSystem::ISprite* _riot = nullptr;
    IGSystem::ISprite* _battle = nullptr;
    IGSystem::ISprite* _picture = nullptr;
    IGSystem::ISprite* _portraits[MapIds::kRows] = {};
    IGSystem::IText* _texts[MapIds::kTextCount] = {};
    // Every area's name, written over its button in turn.
    IGSystem::IText* _areaNames = nullptr;
};

} // namespace GTav
