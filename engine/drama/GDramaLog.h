// The backlog of the presentation engine: a ring of the pages shown (every
// text field's lines and the page's voice), shown LogRng rows at a time on a
// screen of its own. Built with the engine when "UseLog" is on.
//
// This file holds its construction from section "Drama"; recording pages
// (Add) and the backlog screen (Run) are not built yet: CanRun answers false
// and the waits then treat the backlog as absent.
#pragma once

#include "engine/button/GButton.h"
#include "interfaces/GSystem.h"

#include <memory>
#include <string>
#include <vector>

class CETextFields;

namespace CGDrama
{

class CLog
{
public:
    explicit CLog(IGSystem* host);
    ~CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    // Reads the backlog keys; 0 (reported "profile") for inconsistent sizes
    // or when its button table fails to load.
    int Initialize(int fieldCount);
    void Clear();

    bool CanRun() const { return false; }
    void Add(const CETextFields& fields, const std::u16string& voice);
    void Run();

    int GetMax() const { return _max; }
    int GetRows() const { return static_cast<int>(_rows.size()); }

private:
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
