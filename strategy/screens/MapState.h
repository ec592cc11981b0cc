// What the strategy map shows and where its input stands: the mode, the
// tab, the selected area with its unit list, page and row, the grades of
// the marks, and the open command menu or destination choice. The screen's
// parts share one state; it holds no resources.
#pragma once

#include "strategy/screens/MapIds.h"

#include <cstddef>
#include <vector>

namespace GTav
{

struct MapState
{
    int homeId = 0; // the area whose view the map shows
    int mode = MapIds::kModeView;
    int tab = 0; // 0 the members of the area, 1 its visitors
    int area = 0;
    int page = 0;
    int row = -1;
    std::vector<int> units;
    int root = 0; // the information root of the home area
    int areaGrade = 0;
    int unitGrade = 0;

    bool menuOpen = false;
    int menuUnit = 0;
    int menuRow = -1;
    int choosing = 0; // the command whose partner is being chosen

    // The unit shown in a row of the current page; 0 for none.
    int UnitOfRow(int r) const
    {
        if (r < 0 || r >= MapIds::kRows)
            return 0;
        const std::size_t index = static_cast<std::size_t>(page) * MapIds::kRows + static_cast<std::size_t>(r);
        return index < units.size() ? units[index] : 0;
    }
    int PageCount() const { return static_cast<int>((units.size() + MapIds::kRows - 1) / MapIds::kRows); }
    // The menu or choice closed, with no row under the cursor.
    void CloseMenu()
    {
        row = -1;
        menuOpen = false;
        menuUnit = 0;
        menuRow = -1;
        choosing = 0;
    }
};

} // namespace GTav
