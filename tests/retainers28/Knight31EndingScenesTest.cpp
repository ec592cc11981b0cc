// Knight 31's lead-in and endings: the PathChoice each path leaves for
// the ending choice (thanks leaves it alone), when during the path it is
// written, and the reports of unhandled answers.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight31Ending : public CourtFixture
{
};

TEST_F(Knight31Ending, PathChoiceOfEachAnswer)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int stopAt;
        int pathChoice; // starting at -1
        const char* report;
        bool endScene;
    };
    // The body's choice is its 18th wait and its echo the 19th; the love
    // branch's choice is the 26th and its echo the 27th.
    const Row rows[] = {
        { u"Scr6370EndingLeadIn", { 0, 0 }, 0, 0, nullptr, true },
        { u"Scr6370EndingLeadIn", { 0, 1 }, 0, 1, nullptr, true },
        { u"Scr6370EndingLeadInBody", { 0, 2 }, 0, 0, nullptr, true },
        { u"Scr6370EndingLeadInBody", { 0, 4 }, 0, -1, "scr/6370.txt(287)", false },
        { u"Scr6370EndingLeadInBody", { 1, 1 }, 0, -1, nullptr, true },
        { u"Scr6370EndingLeadInBody", { 1, 3 }, 0, -1, "scr/6370.txt(449)", true },
        { u"Scr6370EndingLeadInBody", { 2 }, 0, 2, nullptr, true },
        { u"Scr6370EndingLeadInBody", { 3 }, 0, -1, "scr/6370.txt(189)", false },
        { u"Scr6370EndingLeadInBody", { 2 }, 19, -1, nullptr, false }, // written after the echo
        { u"Scr6370EndingLeadInBody", { 0, 1 }, 27, 1, nullptr, false }, // written before the echo
        { u"Scr6371EndingB", { 5 }, 0, -1, "scr/6371.txt(468)", true },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + " " + std::to_string(row.choices[0]) + " stop "
            + std::to_string(row.stopAt));
        Reset();
        script->SceneChoice() = -1;
        drama.stopAtWait = row.stopAt;
        Play(row.scene, row.choices);
        EXPECT_EQ(script->SceneChoice(), row.pathChoice);
        EXPECT_EQ(Count(std::string("ReportScriptError(") + (row.report ? row.report : "") + ")"), row.report ? 1 : 0);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0) == 0, row.endScene);
    }
}

TEST_F(Knight31Ending, EndingCPlaysTheEpilogueBetweenItsParts)
{
    Play(u"Scr63xxEndingC");
    const int spy = Find("SetText(0,密偵)");
    const int grudge = Find("SetText(0,恨みを持つ騎士)");
    ASSERT_GE(spy, 0);
    ASSERT_GT(grudge, spy);
    EXPECT_TRUE(Has("SetSprite(9,tav/spr/bac/hb000203.spr)"));
}

} // namespace
} // namespace GTavTest
