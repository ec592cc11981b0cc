// The backlog of the presentation engine: a ring of the pages shown (every
// text field's lines and the page's voice), shown LogRng rows at a time on a
// screen of its own, where the player scrolls through the pages and replays
// their voices. Built with the engine when "UseLog" is on.
//
// Buttons of its table ("LogBtn"): 0 close; 1 one page newer, 2 a screen
// newer, 3 the newest; 4 one page older, 5 a screen older, 6 the oldest;
// 10 to 10 + LogRng - 1 replay that row's voice.
#pragma once

#include "engine/button/GButton.h"
#include "interfaces/GSystem.h"

#include <memory>
#include <string>
#include <vector>

class CETextFields;
struct IEDrama;

namespace CGDrama
{

class CLog
{
public:
    static constexpr int kFirstRowButton = 10;

    explicit CLog(IGSystem* host);
    ~CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    // Reads the backlog keys; 0 (reported "profile") for inconsistent sizes
    // or when its button table fails to load.
    int Initialize(int fieldCount);
    void Clear();

    // True once built: the waits and choices may open the screen.
    bool CanRun() const { return !_rows.empty() && !_history.empty(); }
    // Records a page: every field's lines and its voice. A page with no
    // text and no voice is not recorded.
    void Add(const CETextFields& fields, const std::u16string& voice);
    // The backlog screen, from the newest page, until the player closes it
    // or the engine stops running.
    void Run(IEDrama& drama);

    int GetMax() const { return _max; }
    int GetRows() const { return static_cast<int>(_rows.size()); }
    int GetPositions() const { return _positions; }
    int GetScroll() const { return _scroll; }
    int GetTail() const { return _tail; }
    int GetHead() const { return _head; }
    // Pages kept in the ring.
    int GetPageCount() const;
    const std::vector<std::vector<std::u16string>>& GetPage(int index) const { return _history[index].lines; }
    const std::u16string& GetPageVoice(int index) const { return _history[index].voice; }
    IGSystem::IText* GetIndicator() const { return _indicator; }
    CGButton& GetButtons() { return _buttons; }

private:
    void Refresh();
    void FillRow(int entry, int row);
    void Draw();
    void Animate();
    void PlayVoice(int row);
    void EnableButton(int id, bool on);
    // Moves the scroll position and refreshes; false when it did not move.
    bool ScrollTo(int position);

    struct Row
    {
        std::vector<IGSystem::IText*> texts;
        IGSystem::ISprite* icon = nullptr;
        std::u16string voice;
    };
    struct Entry
    {
        std::vector<std::vector<std::u16string>> lines;
        std::u16string voice;
    };

    IGSystem* _host;
    CGButton _buttons;
    IGSystem::IPlayer* _voice = nullptr;
    IGSystem::ISprite* _background = nullptr;
    std::u16string _backgroundPath; // until the backlog first opens
    IGSystem::IText* _indicator = nullptr;
    std::u16string _format;
    std::vector<Row> _rows;
    std::vector<Entry> _history;
    int _max = 0;
    int _tail = 0;
    int _head = -1;
    int _positions = 0;
    int _scroll = 0;
};

} // namespace CGDrama
