// Knight 34's close: the path each pair of answers leaves for the ending
// choice, the death that takes him out of play only outside a replay (and a
// replay that returns without the closing fade), and the reports of bad
// answers.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

class Knight34Ending : public SpeakerFixture
{
protected:
    // Whether the screen was cleared (the closing fade) after the last page.
    bool ClearedAfterLastPage() const
    {
        int lastPage = -1;
        int lastClear = -1;
        for (int i = 0; i < static_cast<int>(drama.calls.size()); ++i)
        {
            const std::string& call = drama.calls[static_cast<std::size_t>(i)];
            if ((call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
                || call.rfind("SetTextLines(1,", 0) == 0)
                lastPage = i;
            else if (call == "ClearScreen()")
                lastClear = i;
        }
        return lastClear > lastPage;
    }
};

constexpr int kConditionGone = 2;

TEST_F(Knight34Ending, AnswersDecideThePathAndTheDeath)
{
    const struct
    {
        std::vector<int> answers;
        bool replay;
        int path;
        bool gone; // condition 2 and VarExit34 set
        bool closed; // the scene's own closing fade ran after the last page
        int pages;
        const char* report;
    } cases[] = {
        { { 0, 1 }, false, 1, false, true, 44, nullptr },
        { { 1, 2 }, false, 1, false, true, 42, nullptr },
        { { 1, 2 }, true, 1, false, true, 42, nullptr },
        { { 0, 0 }, false, 0, true, true, 46, nullptr },
        { { 1, 0 }, true, 0, false, false, 44, nullptr },
        // A bad first answer skips its pages and goes on; a bad second one
        // ends at once with no ending.
        { { 5, 1 }, false, 1, false, true, 37, "ReportScriptError(scr/6610.txt(2451))" },
        { { 0, 3 }, false, 0, false, true, 38, "ReportScriptError(scr/6610.txt(2668))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << Answers(c.answers) << (c.replay ? "replay" : "play"));
        Reset();
        data.state = c.replay ? 4 : GTav::kStateNormal;
        data.UnitAt(34).r->condition = 0;
        script->TraceAt(GTav::CGTavScr::kSceneChoice) = -1;
        Play(u"Scr6610EndingLeadIn", c.answers);
        EXPECT_EQ(script->TraceAt(GTav::CGTavScr::kSceneChoice), c.path);
        EXPECT_EQ(data.UnitAt(34).r->condition, c.gone ? kConditionGone : 0);
        EXPECT_EQ(drama.variables[GTav::VarExit34], c.gone ? 1 : RecordingDrama::kUnsetValue);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Has("MarkSeen(197)"));
        EXPECT_EQ(ClearedAfterLastPage(), c.closed);
    }
}

TEST_F(Knight34Ending, PagesBySpeaker)
{
    Reset();
    Play(u"Scr6610EndingLeadIn", { 0, 0 });
    EXPECT_EQ(SpokenOrder(),
        Order({ { "侍女", 3 }, { "？？？", 1 }, { "侍女", 1 }, { "？？？", 1 }, { "侍女", 2 }, { "リュシエンヌ", 1 },
            { "？？？", 3 }, { "\u3000\u3000", 3 }, { "？？", 1 }, { "マティアス", 3 }, { "侍女", 3 },
            { "マティアス", 3 }, { "侍女", 2 }, { "リュシエンヌ", 1 }, { "マティアス", 6 }, { "侍女", 1 },
            { "マティアス", 3 }, { "リュシエンヌ", 1 }, { "マティアス", 3 }, { "？？？", 1 }, { "マティアス", 1 },
            { "侍女", 1 }, { "\u3000\u3000", 1 } }));
    Reset();
    Play(u"Scr6610Ending");
    EXPECT_EQ(SpokenOrder(), Order({ { "侍女", 12 } }));
    EXPECT_TRUE(Has("MarkSeen(198)"));
}

} // namespace
} // namespace GTavTest
