// The strategy map's modes, button ids, text objects and counts, shared by
// the screen and its parts (view, unit list, input loop and order menu).
#pragma once

namespace GTav
{

struct MapIds
{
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
};

} // namespace GTav
