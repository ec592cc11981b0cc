// The strategy map: the 19 areas, the units of a chosen area and, in the
// player's own turn, the orders to the units of the player's seat. The
// screen draws with the host's sprites and texts and its own button set;
// the drama facade gives it the running state, fades, sounds and the
// confirmation question.
#pragma once

#include "engine/button/GButton.h"
#include "strategy/CGTavStrategy.h"
#include "strategy/steps/StepContext.h"

#include <string>
#include <vector>

namespace GTav
{

class CGTavStrategy::CMapScreen
{
public:
    enum Mode
    {
        kModeView = 0, // viewing only (the castle stroll)
        kModeOrders = 1, // the player's own turn
        kModeMove = 2 // choosing a destination
    };

    // Button ids of the table.
    static constexpr int kLeave = 0;
    static constexpr int kFirstRow = 10;
    static constexpr int kFirstPage = 20;
    static constexpr int kMembersTab = 30;
    static constexpr int kVisitorsTab = 31;
    static constexpr int kFirstArea = 100; // + area id 1 to 19
    static constexpr int kLordMenu = 200; // + command 1 to 10
    static constexpr int kKnightMenuTop = 220; // rows 0 to 4: + 0 move, + command 1 to 8
    static constexpr int kKnightMenuBottom = 320; // rows 5 to 9

    static constexpr int kRows = 10;
    static constexpr int kTextCount = 12;
    static constexpr int kHintCount = 48;
    static constexpr int kLabelCount = 40;
    static constexpr int kTemplateCount = 8;
    static constexpr int kAreaMarkCount = 240; // group 0 to 7 x grade 0 to 2 x level 0 to 9
    static constexpr int kUnitMarkCount = 150; // group 0 to 4 x grade x level
    static constexpr int kEmblemCount = 19;
    static constexpr int kArrowImageCount = 16;

    // Text objects.
    enum Text
    {
        kTitle,
        kTurn,
        kNames,
        kPartners,
        kHint,
        kTerms,
        kCommands,
        kMenu,
        kCaption,
        kAreaLegend,
        kUnitLegend,
        kTravel
    };

    CMapScreen(Steps::StepContext& ctx, int areaId);
    ~CMapScreen();
    CMapScreen(const CMapScreen&) = delete;
    CMapScreen& operator=(const CMapScreen&) = delete;

    // The arrow image for a step by (dx, dy) on the screen: sixteenths of
    // a turn clockwise from up, rounded to the nearest (0 up, 4 right, 8
    // down, 12 left).
    static int ArrowIndex(int dx, int dy);

    int LoadResources();
    int Run(int mode);
    void SelectArea(int areaId);
    void ShowUnitPage(int page);
    void DrawUnitRow(int row);
    void Draw();
    void UpdateCursor();
    // The map's reading aids: a dotted line between neighbouring areas
    // (under the buttons), each area's name over its button (over them).
    void DrawLinks();
    void DrawAreaNames();
    bool IsAreaShown(int areaId);
    // In the orders mode the leave button ends the orders: its pictures
    // say so.
    void LabelLeaveAsEndOfOrders();

    // The input side: the loop and the orders.
    int Loop();
    void OpenCommandMenu(int row);
    void ApplyCommand(int command);
    void BeginMove(int row);
    void EndMove(int areaId);
    int PickPartner();
    int PickArea();

    // What the screen shows, for its callers and tests.
    int GetMode() const { return _mode; }
    int GetTab() const { return _tab; }
    int GetSelectedArea() const { return _area; }
    int GetPage() const { return _page; }
    int GetSelectedRow() const { return _row; }
    const std::vector<int>& GetUnits() const { return _units; }
    int GetAreaGrade() const { return _areaGrade; }
    int GetUnitGrade() const { return _unitGrade; }
    bool IsMenuOpen() const { return _menuOpen; }
    IGSystem::IText* GetText(int index) const { return _texts[index]; }
    CGButton& Buttons() { return _buttons; }

private:
    // Image name templates.
    enum Template
    {
        kAreaMarks,
        kUnitMarks,
        kAreaPicture,
        kPortrait,
        kEmblems,
        kArrows,
        kAreaButtons,
        kRowButtons
    };

    IGTavData::IUnit& Unit(int id) const { return _ctx.Unit(id); }
    IGTavData::IArea& Area(int id) const { return _ctx.Area(id); }
    // The unit shown in a row of the current page; 0 for none.
    int UnitOfRow(int row) const;
    int InfoRoot() const { return _root; }
    int GradeOf(int score) const;
    std::uint32_t ColourOf(int unitId);
    bool IsKnown(int unitId);
    bool IsActiveSeat(int areaId);
    const std::u16string& Label(int index) const;
    void ShowHint(int index);
    void ClearHint();
    void PlaySound(int index);

    // Button helpers: the flag bits of the button set.
    CGButton::CButton* Button(int id) { return _buttons.Find(id); }
    bool IsChecked(int id) { return _buttons.IsChecked(id) != 0; }
    void Check(int id, bool on);
    void Enable(int id, bool on);
    void Hide(int id);
    void Show(int id);
    bool CentreOf(int id, int& x, int& y);
    void EnableAreaButtons(bool on);
    void DisableNonSeatAreas();

    // Resources.
    IGSystem::ISprite* NewSprite();
    std::u16string FromTemplate(int which, int pos7, int pos6, int pos5) const;
    void LoadMarks();
    void PlaceArrows();
    void LoadAreaButtonImages();
    void LoadRowImages(int row, bool choosable);
    void FillLegend(int text, int first, int count);

    // Input.
    struct MouseBits
    {
        std::uint32_t held = 0;
        std::uint32_t pressed = 0;
        std::uint32_t released = 0;
    };
    // One frame: drawn and presented when due, the timer waited, the
    // hovered button found, the animations advanced. False when the host
    // stopped.
    bool Frame();
    MouseBits ReadMouse();
    void Hover(int v);
    void Act(int v);
    void SwitchTab(int tab);
    void ChoosePartner(int unitId, int command);
    void ChooseTargetLord(int unitId);
    void Release(int unitId);
    void RestoreControls();

    Steps::StepContext& _ctx;
    IGTavData* _data;
    IGTavDrama* _drama;
    IGSystem* _host;
    int _homeId;
    CGButton _buttons;

    int _mode = kModeView;
    int _tab = 0;
    int _area = 0;
    int _page = 0;
    int _row = -1;
    std::vector<int> _units;
    int _root = 0;
    int _areaGrade = 0;
    int _unitGrade = 0;
    bool _menuOpen = false;
    int _menuUnit = 0;
    int _menuRow = -1;
    int _choosing = 0;
    int _hovered = -1;
    bool _leftLatch = false;
    bool _rightLatch = false;

    std::u16string _titles[2];
    std::u16string _templates[kTemplateCount];
    std::u16string _hints[kHintCount];
    std::u16string _labels[kLabelCount];
    std::u16string _music;

    IGSystem::ISprite* _background = nullptr;
    IGSystem::ISprite* _chief = nullptr;
    IGSystem::ISprite* _ring = nullptr;
    IGSystem::ISprite* _riot = nullptr;
    IGSystem::ISprite* _battle = nullptr;
    IGSystem::ISprite* _picture = nullptr;
    IGSystem::ISprite* _portraits[kRows] = {};
    IGSystem::ISprite* _areaMarks[kAreaMarkCount] = {};
    IGSystem::ISprite* _unitMarks[kUnitMarkCount] = {};
    IGSystem::ISprite* _emblems[kEmblemCount] = {};
    IGSystem::ISprite* _arrowImages[kArrowImageCount] = {};
    IGSystem::ISprite* _arrows[kAreaCount][kNeighborMax] = {};
    IGSystem::IText* _texts[kTextCount] = {};
    // Every area's name, written over its button in turn.
    IGSystem::IText* _areaNames = nullptr;
};

namespace Screens
{

// The player's area turn on the strategy map (orders). A lord that gives a
// gift or orders an assassination keeps its target when the player keeps
// the command. Answers 1.
int RunPlayerArea(Steps::StepContext& ctx, int areaId);
// The strategy map of an area for viewing only; the caller runs the turn
// set-up first. Answers 1.
int ViewArea(Steps::StepContext& ctx, int areaId);

} // namespace Screens
} // namespace GTav
