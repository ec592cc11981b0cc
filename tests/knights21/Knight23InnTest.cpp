// Knight 23's inn: knights 30, 35 and 21 sit at the table only when they
// are in the capital and alive, in the picture of the princess's service
// when they serve her, and all three as her servants in a replay; the
// three pieces of the town outfit and the gain are given outside a replay
// only. The barmaid's scene draws them closer twice, the first time before
// its first page, and the shepherd's scene once; both play under the names
// the story's rules use too.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct Guest
{
    int unit;
    int location;
    int master;
    int life;
};

struct TableCase
{
    Guest julien;
    Guest theo;
    Guest hugues;
    bool replay;
    int julienPages;
    int theoPages;
    int huguesPages;
    const char* julienFigure; // the first picture of knight 30, or null
    const char* huguesFigure; // of knight 21
    int gain; // both ways
};

// clang-format off
// columns: knight 30, 35, 21 (unit, location, master, life), replay,
// pages of 30, 35, 21, first picture of 30 and of 21, gain
const TableCase kTables[] = {
    { { 30, 1, 1, 1 }, { 35, 1, 1, 1 }, { 21, 1, 1, 1 }, false, 2, 3, 2,
      "SetSprite(1,tav/spr/cha/cd021021.spr)", "SetSprite(1,tav/spr/cha/cc001021.spr)", 700 },
    { { 30, 2, 1, 1 }, { 35, 1, 4, 1 }, { 21, 1, 5, 1 }, false, 0, 3, 2,
      nullptr, "SetSprite(1,tav/spr/cha/cc000021.spr)", 700 },
    { { 30, 1, 4, 2 }, { 35, 1, 1, 0 }, { 21, 3, 1, 1 }, false, 0, 0, 0, nullptr, nullptr, 700 },
    { { 30, 0, 0, 0 }, { 35, 0, 0, 0 }, { 21, 0, 0, 0 }, true,  2, 3, 2,
      "SetSprite(1,tav/spr/cha/cd021021.spr)", "SetSprite(1,tav/spr/cha/cc001021.spr)", 0 },
};
// clang-format on

TEST_F(RouteFixture, Knight23InnTableHasTheKnightsFoundThere)
{
    for (const TableCase& c : kTables)
    {
        for (const Guest& g : { c.julien, c.theo, c.hugues })
        {
            U(g.unit).location = g.location;
            U(g.unit).master = g.master;
            U(g.unit).life = g.life;
        }
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        drama.variables[GTav::VarStoryActive23] = 1;
        fun.items[1414] = fun.items[1451] = fun.items[1471] = 0;
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(u"Scr4200InnComrades1", { 0, 0, 0 });
        EXPECT_EQ(PagesOf("ジュリアン"), c.julienPages) << c.replay;
        EXPECT_EQ(PagesOf("テオ"), c.theoPages) << c.replay;
        EXPECT_EQ(PagesOf("ユーグ"), c.huguesPages) << c.replay;
        if (c.julienFigure)
        {
            EXPECT_EQ(Count(c.julienFigure), 1);
        }
        if (c.huguesFigure)
        {
            EXPECT_EQ(Count(c.huguesFigure), 1);
        }
        EXPECT_EQ(Count("SetVoice(tav/vce/hug/hug_42523002.wav)"), c.huguesPages > 0 ? 1 : 0);
        for (int dress : { 1414, 1451, 1471 })
            EXPECT_EQ(fun.items[dress], c.replay ? 0 : 1) << dress;
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.gain);
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.gain);
    }
}

struct PastWomanCase
{
    const char16_t* scene;
    int answer;
    int story; // VarStoryActive23
    bool replay;
    int toRoland;
    int toPrincess;
    const char* report;
};

// clang-format off
// columns: scene, answer, story state, replay, the princess's gain, Roland's, report
const PastWomanCase kPastWomen[] = {
    { u"Scr4200FormerLover1", 1, 1, false, 700,  700,  nullptr },
    { u"Scr4200PastWoman1",   2, 2, false, 700,  0,    nullptr },
    { u"Scr4200FormerLover1", 6, 1, true,  0,    0,    "ReportScriptError(scr/4200.txt(4212))" },
    { u"Scr4200FormerLover2", 0, 1, false, 1400, 1400, nullptr },
    { u"Scr4200PastWoman2",   2, 2, false, 1400, 0,    nullptr },
    { u"Scr4200FormerLover2", 5, 1, true,  0,    0,    "ReportScriptError(scr/4200.txt(4498))" },
};
// clang-format on

TEST_F(RouteFixture, Knight23PastWomanScenesDrawThemCloser)
{
    for (const PastWomanCase& c : kPastWomen)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        drama.variables[GTav::VarStoryActive23] = c.story;
        U(1).affinity[23] = 1000;
        U(23).affinity[1] = 1000;
        Play(c.scene, { c.answer, c.answer });
        EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1000 + c.toRoland) << c.answer;
        EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1000 + c.toPrincess) << c.answer;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
    }
}

// The barmaid's scene draws them closer before its first page: a stop
// during the opening keeps that first gain and no other.
TEST_F(RouteFixture, Knight23BarmaidGainsOnceWhenStoppedInItsOpening)
{
    drama.variables[GTav::VarStoryActive23] = 1;
    U(1).affinity[23] = 1000;
    U(23).affinity[1] = 1000;
    drama.stopAtWait = 1;
    Play(u"Scr4200FormerLover2", { 0, 0 });
    EXPECT_EQ(Count("MarkSeen(412)"), 1);
    EXPECT_EQ(static_cast<int>(U(1).affinity[23]), 1700);
    EXPECT_EQ(static_cast<int>(U(23).affinity[1]), 1700);
}

} // namespace
} // namespace GTavTest
