// Knight 28's endings: the answer and the connector mark each lead-in
// leaves, the seen marks, the gallery's ending B with its connector, and
// the choices that end a piece on a bad answer.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight28Endings : public CourtFixture
{
protected:
    void Start()
    {
        Reset();
        script->SceneChoice() = -1;
        script->SceneChoice2() = -1;
    }
    bool Shows(const char* line) const { return Has(std::string("SetText(1,") + line + ")"); }
};

TEST_F(Knight28Endings, LeadInsLeaveAnswerAndConnectorMark)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        int answer, mark, seen;
        const char* report;
    };
    const Row rows[] = {
        { u"Scr6070EndingLeadIn", { 0, 0 }, 0, 1, 131, nullptr },
        { u"Scr6070EndingLeadIn", { 1, 2 }, 1, 1, 131, nullptr },
        { u"Scr6070EndingLeadIn", { 2, 1 }, 2, 1, 131, nullptr },
        { u"Scr6070EndingLeadIn", { 6, 0 }, 6, 1, 131, "scr/6070.txt(312)" },
        { u"Scr6070EndingLeadInVariant", { 0 }, 0, -1, 130, nullptr },
        { u"Scr6070EndingLeadInVariant", { 1 }, 1, -1, 130, nullptr },
        { u"Scr6070EndingLeadInVariant", { 4 }, 4, -1, 130, "scr/6070.txt(139)" },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + " " + PathText(row.choices));
        Start();
        Play(row.scene, row.choices);
        EXPECT_EQ(script->SceneChoice(), row.answer);
        EXPECT_EQ(script->SceneChoice2(), row.mark);
        EXPECT_TRUE(Has("MarkSeen(" + std::to_string(row.seen) + ")"));
        EXPECT_EQ(Only("ReportScriptError(").size(), row.report ? 1u : 0u);
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
}

// Gallery: ending A without the connector, ending B always with it.
TEST_F(Knight28Endings, EndingsAndConnector)
{
    const char* prayer = "（祈りなさい。あなたの祈りは、闇に届く光となる）";
    Start();
    Play(u"Scr6071EndingA", { 0, 0 });
    EXPECT_TRUE(Has("MarkSeen(132)"));
    EXPECT_FALSE(Shows(prayer));
    EXPECT_TRUE(Shows("……陛下。一緒に、門まで来てくれるか。"));

    Start();
    Play(u"Scr6071EndingB", { 1, 0, 1 });
    EXPECT_TRUE(Has("MarkSeen(133)"));
    EXPECT_TRUE(Shows(prayer));
    EXPECT_TRUE(Shows("……おやすみ、俺の姫。"));
    EXPECT_TRUE(Only("ReportScriptError(").empty());

    // The princess waiting: a bad answer ends that piece; the connector goes on.
    Start();
    Play(u"Scr6070EndingConnector28", { 9 });
    EXPECT_EQ(Count("ReportScriptError(scr/6070.txt(569))"), 1);
    EXPECT_TRUE(Shows(prayer));
}

TEST_F(Knight28Endings, EpiloguesAndCourtChoices)
{
    Start();
    Play(u"Scr60xxEndingEpilogue");
    EXPECT_EQ(PagesOf("ヴァンサン"), 9);
    EXPECT_EQ(PagesOf("シモン"), 9);
    Start();
    Play(u"Scr60xxEndingEpilogueV2");
    EXPECT_EQ(Pages().size(), 8u);
    Start();
    Play(u"Scr6071EndingA", { 5, 5 });
    EXPECT_EQ(Count("ReportScriptError(scr/6071.txt(105))"), 1);
    EXPECT_EQ(Count("ReportScriptError(scr/6071.txt(447))"), 1);
    Start();
    Play(u"Scr6071EndingBBody", { 5, 5 });
    EXPECT_EQ(Count("ReportScriptError(scr/6071.txt(242))"), 1);
    EXPECT_EQ(drama.variables[GTav::VarGameOver], RecordingDrama::kUnsetValue);
}

} // namespace
} // namespace GTavTest
