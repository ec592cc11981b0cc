// Knight 28's arrests: the path each answer leaves, the affinities, area
// values, custody and removal in play, nothing of that in a replay (but the
// custody), and the black noble's visit or the jail by unit 3's presence.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight28Arrests : public CourtFixture
{
protected:
    void Start(bool replay)
    {
        Reset();
        drama.variables[GTav::VarExit3] = 0;
        drama.variables[GTav::VarExit28] = 0;
        GTav::UnitRecord& knight = data.block.units[28];
        knight.affinity[1] = 1000;
        knight.command = 3;
        knight.contractTerm = 5;
        knight.condition = 0;
        data.block.units[1].affinity[28] = 1000;
        data.block.units[3].life = 1;
        data.block.areas[1].stats[0] = 1000;
        data.block.areas[1].stats[1] = 1000;
        script->ReplayMode() = 0;
        script->SceneChoice() = -1;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
};

struct ArrestCase
{
    const char16_t* scene;
    std::vector<int> choices;
    bool replay;
    int path;
    int toKnight, toPrincess; // affinity of the princess toward him, and his
    int area0, area1;
    bool custody; // command 0 and one more turn of contract
    bool removed; // condition 2 and VarExit28
    bool secondArrest; // the second arrest's pages shown
};

TEST_F(Knight28Arrests, EffectsByAnswerAndMode)
{
    const ArrestCase cases[] = {
        { u"Scr6051ArrestV2", { 0 }, false, 1, 2500, 2500, 1000, 1000, false, false, false },
        { u"Scr6051Arrest", { 0 }, true, 1, 1000, 1000, 1000, 1000, false, false, false },
        { u"Scr6051ArrestV2", { 1 }, false, 2, 1000, 1000, 1000, 1000, true, false, false },
        { u"Scr6051Arrest", { 1, 0 }, true, 2, 1000, 1000, 1000, 1000, true, false, true },
        { u"Scr6051Arrest", { 1, 1 }, true, 2, 1000, 1000, 1000, 1000, true, false, true },
        { u"Scr6051Arrest", { 1, 2 }, true, 2, 1000, 1000, 1000, 1000, true, false, true },
        { u"Scr6051ArrestV2", { 4 }, false, -1, 1000, 1000, 1000, 1000, false, false, false },
        { u"Scr6020ArrestB", { 0 }, false, 1, 1000, 1500, 1000, 700, false, false, true },
        { u"Scr6020ArrestB", { 1 }, false, 0, 1000, 1000, 1300, 1000, false, true, true },
        { u"Scr6020ArrestB", { 2 }, false, -1, 1000, 1000, 1000, 1300, false, true, true },
        { u"Scr6020ArrestB", { 3 }, false, -1, 1000, 1000, 1000, 1000, false, false, true },
    };
    for (const ArrestCase& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + " " + PathText(c.choices) + (c.replay ? " replay" : ""));
        Start(c.replay);
        Play(c.scene, c.choices);
        EXPECT_EQ(script->SceneChoice(), c.path);
        EXPECT_EQ(Affinity(1, 28), c.toKnight);
        EXPECT_EQ(Affinity(28, 1), c.toPrincess);
        EXPECT_EQ(data.block.areas[1].stats[0], c.area0);
        EXPECT_EQ(data.block.areas[1].stats[1], c.area1);
        EXPECT_EQ(data.block.units[28].command, c.custody ? 0 : 3);
        EXPECT_EQ(data.block.units[28].contractTerm, c.custody ? 6 : 5);
        EXPECT_EQ(data.block.units[28].condition, c.removed ? 2 : 0);
        EXPECT_EQ(drama.variables[GTav::VarExit28], c.removed ? 1 : 0);
        EXPECT_EQ(Has("SetText(1,姫様、ヴァンサン殿が再び捕らえられました。)"), c.secondArrest);
        EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
    }
}

// The first two answers of the second arrest write the path before their
// first page; bad answers are reported.
TEST_F(Knight28Arrests, PathWrittenBeforeEchoAndBadAnswers)
{
    for (int answer : { 0, 1 })
    {
        Start(false);
        drama.stopAtWait = 1 + 5 + 1 + 1; // the opening, five pages, the choice, then the echo page
        Play(u"Scr6020ArrestB", { answer });
        EXPECT_EQ(script->SceneChoice(), answer == 0 ? 1 : 0);
        EXPECT_EQ(data.block.areas[1].stats[1], 1000); // the effects come after the echo
    }
    Start(false);
    Play(u"Scr6020ArrestB", { 3 });
    EXPECT_EQ(Count("ReportScriptError(scr/6020.txt(1211))"), 1);
    Start(false);
    Play(u"Scr6051ArrestV2", { 2 });
    EXPECT_EQ(Count("ReportScriptError(scr/6051.txt(1482))"), 1);
}

// Left in the cell: the black noble comes unless he is dead or has left
// play; in a replay he always comes.
TEST_F(Knight28Arrests, LeftInCellVisitOrJail)
{
    struct Row
    {
        int life, exit3;
        bool replay;
        bool visit;
    };
    const Row rows[] = {
        { 1, 0, false, true },
        { 0, 0, false, true },
        { 2, 0, false, false },
        { 1, 1, false, false },
        { 2, 1, true, true },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.life) + " " + std::to_string(row.exit3) + (row.replay ? " replay" : ""));
        Start(row.replay);
        data.block.units[3].life = row.life;
        drama.variables[GTav::VarExit3] = row.exit3;
        script->ReplayMode() = row.replay ? 1 : 0;
        Play(u"Scr6020ArrestB", { 2 });
        EXPECT_EQ(PagesOf("ラウル"), row.visit ? 12 : 0);
        EXPECT_EQ(PagesOf("\u3000\u3000"), row.visit ? 0 : 2);
        EXPECT_EQ(data.block.units[28].condition, row.replay ? 0 : 2);
    }
}

} // namespace
} // namespace GTavTest

namespace GTavTest
{
namespace
{

// The jet-black killer shows knight 33 beside knight 28 exactly when he
// stands in area 1 serving the princess, and always in a replay; it
// changes nothing and runs all four parts to the final scene end.
TEST_F(Knight28Arrests, JetBlackKillerWithOrWithoutKnight33)
{
    struct Row
    {
        int location, master;
        bool replay;
        bool with33;
    };
    const Row rows[] = {
        { 1, 1, false, true },
        { 2, 1, false, false },
        { 1, 4, false, false },
        { 5, 5, true, true },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.location) + " " + std::to_string(row.master));
        Start(row.replay);
        data.block.units[33].location = row.location;
        data.block.units[33].master = row.master;
        Play(u"Scr6051JetBlackKiller");
        EXPECT_EQ(PagesOf("コラン") > 0, row.with33);
        EXPECT_EQ(PagesOf("マルト"), row.with33 ? 2 : 3);
        EXPECT_EQ(PagesOf("衛兵"), 7 + 4); // at the murder site, and the morning after
        EXPECT_EQ(Affinity(1, 28), 1000);
        EXPECT_EQ(data.block.units[28].command, 3);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
        EXPECT_TRUE(Only("ReportScriptError(").empty());
    }
}

} // namespace
} // namespace GTavTest
