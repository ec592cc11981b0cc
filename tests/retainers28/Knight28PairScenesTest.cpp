// Knight 28's scorn scene and training pairs: the path the scorn scene
// leaves and how it ends, the pages of each pair scene, and the arrow of
// the wolf's warmth, given only when its scene plays to the end.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

#include <map>

namespace GTavTest
{
namespace
{

class Knight28Pairs : public CourtFixture
{
protected:
    void Start()
    {
        Reset();
        script->SceneChoice() = -1;
        drama.variables[GTav::VarArrow] = 0;
    }
    bool EndsWithSceneEnd() const
    {
        return Has("SetSprite(0,tav/spr/bac/hb000100.spr)") && drama.calls.back().rfind("WaitFrames", 0) == 0;
    }
};

struct ScornCase
{
    std::vector<int> choices;
    int path;
    bool fullScene; // played through to the regent and the scene end
    int reports;
};

TEST_F(Knight28Pairs, ScornAndScarsPathAndEnd)
{
    const ScornCase cases[] = {
        { { 0, 0, 0, 0 }, 0, true, 0 },
        { { 1, 0, 1, 2 }, 0, true, 0 },
        { { 2, 1 }, 1, false, 0 },
        { { 5, 7, 5, 5 }, 7, true, 4 },
    };
    for (const ScornCase& c : cases)
    {
        SCOPED_TRACE(PathText(c.choices));
        Start();
        Play(u"Scr6051ScornAndScars", c.choices);
        EXPECT_EQ(script->SceneChoice(), c.path);
        EXPECT_EQ(EndsWithSceneEnd(), c.fullScene);
        EXPECT_EQ(PagesOf("摂政") > 0, c.fullScene);
        EXPECT_EQ(static_cast<int>(Only("ReportScriptError(").size()), c.reports);
        EXPECT_EQ(Only("SetVariable(").size(), 0u);
    }
}

TEST_F(Knight28Pairs, PairScenesPagesAndArrow)
{
    struct Row
    {
        const char16_t* scene;
        std::map<std::string, int> pages;
        bool arrow;
    };
    const Row rows[] = {
        { u"Scr60xxHouseholdVacuum", { { "ヴァンサン", 4 }, { "コラン", 4 } }, false },
        { u"Scr60xxMurderersEyes", { { "ヴァンサン", 8 }, { "コラン", 6 }, { "マルト", 5 }, { "リゼット", 4 } },
            false },
        { u"Scr60xxWolfWarmth", { { "ヴァンサン", 9 }, { "コラン", 6 }, { "マルト", 6 }, { "リゼット", 4 } }, false },
        { u"Scr60xxWolfWarmthV2", { { "ヴァンサン", 6 }, { "コラン", 7 } }, true },
        { u"Scr60xxTwoInDarkness", { { "ヴァンサン", 4 }, { "シモン", 3 } }, false },
        { u"Scr60xxSauceOfBlood", { { "ヴァンサン", 4 }, { "シモン", 3 } }, false },
        { u"Scr60xxStreetFightingStyle", { { "ヴァンサン", 8 }, { "シモン", 8 } }, false },
        { u"Scr60xxTrainingWith25", { { "ヴァンサン", 4 }, { "リシャール", 4 } }, false },
        { u"Scr60xxTrainingWith26",
            { { "ヴァンサン", 6 }, { "ノエル", 6 }, { "見物人", 2 }, { "侍女", 2 }, { "寮母", 2 } }, false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene));
        Start();
        Play(row.scene);
        std::map<std::string, int> pages;
        for (const PageRecord& page : Pages())
            ++pages[page.speaker];
        EXPECT_EQ(pages, row.pages);
        EXPECT_EQ(drama.variables[GTav::VarArrow], row.arrow ? 1 : 0);
    }
    // Stopped on its last page, the second part gives no arrow.
    Start();
    Play(u"Scr60xxWolfWarmthV2");
    const int waits = drama.waits;
    Start();
    drama.stopAtWait = waits - 1;
    Play(u"Scr60xxWolfWarmthV2");
    EXPECT_EQ(drama.variables[GTav::VarArrow], 0);
}

} // namespace
} // namespace GTavTest
