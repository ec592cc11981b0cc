// The rumour campaign and the faction crisis: the area each turn visits,
// the capture by the first exploring knight of the princess, the lord's
// cooling when nobody catches the agent, and knight 34's part in the plot.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// Fixture for the chancellor's event loop: SetUp puts areas 1 to 12 in play, and Loop sets the
// turn, clears the choice entry and plays the loop, so each test reads back which area was visited
// and whether a capture choice was written.
class ChancellorRumourScenesTest : public CourtFixture
{
protected:
    // Slot in script->EventTrace where the scene records a choice; the tests seed it with -1 so an
    // untouched slot stays distinct from any written choice.
    static constexpr int kChoice = GTav::CGTavScr::kSceneChoice.Index();

    void SetUp() override
    {
        CourtFixture::SetUp();
        // Every area from 1 to 12 gets status 1 and its own id as lord; the ternary gives area 1
        // lord 1, which is also its id. A test takes an area out of play by overriding its status
        // afterwards, as the out-of-play test does with status 2 on area 5.
        for (int id = 1; id <= 12; ++id)
        {
            data.block.areas[id].status = 1;
            data.block.areas[id].lord = id == 1 ? 1 : id;
        }
    }

    void Loop(int turn)
    {
        // The turn picks the area, and the rows of TheTurnPicksTheVisitedArea fit area = turn mod
        // 12 + 1: turn 12 gives 0 + 1 = 1, turn 13 gives 2, turn 2 gives 3 and turn 48 gives 1.
        data.block.turn = turn;
        // Without this reset, a choice left over from an earlier play would be read back, and the
        // -1 checks could no longer prove that the loop wrote nothing.
        script->EventTrace[kChoice] = -1;
        Play(u"Scr0300ChancellorEventLoop");
    }

    // A knight of the princess exploring `area` this turn.
    void Explorer(int id, int area)
    {
        GTav::UnitRecord& unit = data.block.units[id];
        // Life 1, class 2, master 1, the area and command 7 are the conditions that
        // OtherKnightsDoNotCatchHer breaks one at a time; stamina 5 lets the capture test see it
        // drop to 4.
        unit.life = 1;
        unit.unitClass = 2;
        unit.master = 1;
        unit.location = area;
        unit.command = 7;
        unit.stamina = 5;
    }

    // The first backdrop shown after the area caption.
    std::string VisitPicture() const
    {
        // The substr(24, 8) below skips "SetSprite(0," (12 characters) and "tav/spr/bac/" (12
        // more), which leaves the 8-character backdrop name, such as "ha020000".
        int caption = Find("SetSprite(0,tav/spr/bac/hb010000.spr)");
        for (std::size_t i = static_cast<std::size_t>(caption) + 1; i < drama.calls.size(); ++i)
            if (drama.calls[i].rfind("SetSprite(0,", 0) == 0)
                return drama.calls[i].substr(24, 8);
        // An empty result fails the comparison against every row's picture, so a missing backdrop
        // is reported as a mismatch.
        return "";
    }
};

TEST_F(ChancellorRumourScenesTest, TheTurnPicksTheVisitedArea)
{
    struct Row
    {
        int turn;
        int area;
        const char* picture;
        const char* lord; // the lord's figure after the shepherds, or null
    };
    // Rows with a null lord (areas 1 to 3) skip the checks for the lord's sprite and the five
    // shepherd pages; the other rows expect both.
    const Row rows[] = {
        { 12, 1, "ha020000", nullptr },
        { 13, 2, "ha130000", nullptr },
        { 2, 3, "ha120000", nullptr },
        { 3, 4, "ha170000", "cb000031" },
        { 4, 5, "ha130000", "cb010031" },
        { 5, 6, "ha030000", "cb020031" },
        { 6, 7, "ha030000", "cb030431" },
        { 7, 8, "ha180000", "cb040431" },
        { 8, 9, "ha030000", "cb050131" },
        { 9, 10, "ha030000", "cb060231" },
        { 10, 11, "ha170000", "cb070031" },
        { 11, 12, "ha030000", "cb080030" },
        { 24, 1, "ha020000", nullptr },
        { 48, 1, "ha020000", nullptr },
        { 1, 2, "ha130000", nullptr },
    };
    for (const Row& row : rows)
    {
        // The call log and the area accumulate across plays, so each row starts from a cleared
        // stage.
        Reset();
        Loop(row.turn);
        EXPECT_EQ(script->SubjectArea, row.area) << row.turn;
        EXPECT_EQ(VisitPicture(), row.picture) << row.turn;
        if (row.lord)
        {
            EXPECT_TRUE(Has(std::string("SetSprite(1,tav/spr/cha/") + row.lord + ".spr)")) << row.turn;
            EXPECT_EQ(PagesOf("羊飼い"), 5) << row.turn;
        }
        EXPECT_TRUE(Only("ReportScriptError").empty()) << row.turn;
        // No explorer is set up in this test, so no capture choice may be written on any turn.
        EXPECT_EQ(script->EventTrace[kChoice], -1) << row.turn;
    }
}

TEST_F(ChancellorRumourScenesTest, AnAreaOutOfPlayShowsNothingAndChangesNothing)
{
    // Turn 4 visits area 5 (4 mod 12 + 1); with status 2 the loop must stop before any drama call,
    // leave the sentinel area 99 untouched and skip the cooling that would otherwise lower 1600 to
    // 1100.
    data.block.areas[5].status = 2;
    data.block.units[5].affinity[1] = 1600;
    script->SubjectArea = 99;
    Loop(4);
    EXPECT_TRUE(drama.calls.empty());
    EXPECT_EQ(script->SubjectArea, 99);
    EXPECT_EQ(data.block.units[5].affinity[1], 1600);
}

TEST_F(ChancellorRumourScenesTest, TheLowestExploringKnightOfThePrincessCatchesTheAgent)
{
    // Both knights qualify in area 6, which turn 5 visits; unit 30 is set up first, yet only unit
    // 25, the lower id, pays one stamina and is marked acted. Lord 6 keeps 1600 because a capture
    // skips the cooling.
    Explorer(30, 6);
    Explorer(25, 6);
    data.block.units[6].affinity[1] = 1600;
    Loop(5);
    EXPECT_EQ(script->EventTrace[kChoice], 1);
    EXPECT_EQ(data.block.units[25].stamina, 4);
    EXPECT_EQ(data.block.units[25].acted, 1);
    EXPECT_EQ(data.block.units[30].stamina, 5);
    EXPECT_EQ(data.block.units[30].acted, 0);
    EXPECT_EQ(data.block.units[6].affinity[1], 1600);
    EXPECT_TRUE(Has("SetMusic(30,tav/mus/mus03.mlf)")); // the capture scene
}

TEST_F(ChancellorRumourScenesTest, OtherKnightsDoNotCatchHer)
{
    // Each explorer misses one condition.
    Explorer(21, 7); // another area
    // Because each knight breaks exactly one condition, a capture by any of them would expose that
    // condition as unchecked; since none catches her, the cooling runs and 1600 drops to 1100.
    Explorer(22, 6);
    data.block.units[22].master = 2; // another master
    Explorer(23, 6);
    data.block.units[23].command = 3; // another command
    Explorer(24, 6);
    data.block.units[24].life = 2; // dead
    Explorer(8, 6);
    data.block.units[8].unitClass = 1; // a lord
    data.block.units[6].affinity[1] = 1600;
    Loop(5);
    EXPECT_EQ(script->EventTrace[kChoice], -1);
    EXPECT_EQ(data.block.units[6].affinity[1], 1100);
    for (int id : { 21, 22, 23, 24, 8 })
        EXPECT_EQ(data.block.units[id].acted, 0) << id;
}

TEST_F(ChancellorRumourScenesTest, WithoutACaptureTheLordCools)
{
    // Turn 8 visits area 9, whose lord is unit 9. Values above 1000 lose 500 but stop at 1000:
    // 1600→1100, 1500→1000, 1499→1000 (999 is raised to 1000), 1200→1000. At 1000 or below nothing
    // changes: 999 and 900 stay.
    const int rows[][2] = { { 1600, 1100 }, { 1500, 1000 }, { 1499, 1000 }, { 1200, 1000 }, { 1000, 1000 },
        { 999, 999 }, { 900, 900 } };
    for (const auto& row : rows)
    {
        Reset();
        data.block.units[9].affinity[1] = row[0];
        Loop(8);
        EXPECT_EQ(data.block.units[9].affinity[1], row[1]) << row[0];
    }
}

TEST_F(ChancellorRumourScenesTest, Knight34DecidesTheRemarkAndTheOfficesEnding)
{
    struct Row
    {
        int state;
        int life;
        int master;
        int result;
        int band;
        int pages; // up to and with the office's ending
        bool traitor;
        int stat6;
    };
    // Knight 34's life and master decide the result, the band, the page total and whether the
    // traitor branch plays, which is the only branch without the mus07 music. Only the
    // normal-state traitor row lowers area 1's stats[6] from 3001 to 1500; a replay takes the
    // branch but keeps 3001.
    const Row rows[] = {
        { GTav::kStateNormal, 2, 0, 2, 0, 49 + 25 + 15, false, 3001 }, // dead: he had vanished
        { GTav::kStateNormal, 1, 1, 1, 1, 50 + 25 + 18, true, 1500 }, // in the princess's service: the traitor
        { GTav::kStateNormal, 1, 11, 1, 11, 47 + 25 + 15, false, 3001 }, // elsewhere: no remark
        { GTav::kStateNormal, 0, 1, 0, 1, 50 + 25 + 15, false, 3001 }, // out of play: the remark, no traitor
        { GTav::kStateFun, 2, 0, 0, 1, 50 + 25 + 18, true, 3001 }, // a replay takes the traitor's branch
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.state;
        data.block.units[34].life = row.life;
        data.block.units[34].master = row.master;
        data.block.areas[1].stats[6] = 3001;
        // The single answer 0 takes the first option of the scene's one choice.
        Play(u"Scr0300PrincessFactionCrisis", { 0 });
        EXPECT_EQ(script->Result(), row.result) << row.life << " " << row.master;
        EXPECT_EQ(script->Band(), row.band) << row.life << " " << row.master;
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << row.life << " " << row.master;
        // The spy speaker shows 7 pages on every row, whatever knight 34's state.
        EXPECT_EQ(PagesOf("密偵"), 7);
        EXPECT_EQ(Has("SetMusic(30,tav/mus/mus07.mlf)"), !row.traitor) << row.life << " " << row.master;
        EXPECT_EQ(data.block.areas[1].stats[6], row.stat6) << row.life << " " << row.master;
    }
}

} // namespace
} // namespace GTavTest
