// Knight 37's audiences and date: the pages each answer shows, the marks,
// the affinity only a game raises (also on an answer outside the options),
// the one path where he leaves the stage, and the date that raises it again
// every time it plays.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight37Audience = CourtFixture;

TEST_F(Knight37Audience, AnswersMarksAndAffinity)
{
    const struct
    {
        const char16_t* scene;
        int answer; // -1: no choice
        int pages;
        Calls marks;
        int gain;
        bool leaves;
    } cases[] = {
        { u"Scr69xxAudience1", 0, 22, { "MarkSeen(150)", "SetVariable(797,1)" }, 500, false },
        { u"Scr69xxAudience1", 1, 21, { "MarkSeen(150)", "SetVariable(797,1)" }, 500, false },
        { u"Scr69xxAudience1", 2, 23, { "MarkSeen(150)", "SetVariable(797,1)" }, 500, true },
        { u"Scr69xxAudience1", 3, 15, { "MarkSeen(150)", "SetVariable(797,1)" }, 500, false },
        { u"Scr69xxAudience2", 0, 18, { "MarkSeen(151)", "SetVariable(798,1)" }, 500, false },
        { u"Scr69xxAudience2", 1, 28, { "MarkSeen(151)", "SetVariable(798,1)" }, 500, false },
        { u"Scr69xxAudience2", 2, 17, { "MarkSeen(151)", "SetVariable(798,1)" }, 500, false },
        { u"Scr69xxDate", -1, 8, {}, 1500, true },
    };
    for (const auto& c : cases)
        for (int replay : { 0, 1 })
        {
            SCOPED_TRACE(
                testing::Message() << RecordingDrama::Text(c.scene) << " " << c.answer << " replay " << replay);
            Reset();
            script->ReplayMode() = replay;
            data.UnitAt(1).r->affinity[37] = 1000;
            Play(c.scene, c.answer >= 0 ? std::vector<int> { c.answer } : std::vector<int> {});
            EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
            Calls marks = Only("MarkSeen");
            for (const std::string& call : Only("SetVariable"))
                marks.push_back(call);
            EXPECT_EQ(marks, c.marks);
            EXPECT_TRUE(Only("ReportScriptError").empty());
            EXPECT_EQ(Has("SetSound(tav/snd/snd058.wav)"), c.leaves);
            EXPECT_EQ(data.UnitAt(1).r->affinity[37], 1000 + (replay ? 0 : c.gain));
        }
}

TEST_F(Knight37Audience, EveryDateRaisesTheAffinity)
{
    Reset();
    data.UnitAt(1).r->affinity[37] = 1000;
    for (int date = 0; date < 3; ++date)
        Play(u"Scr69xxDate");
    EXPECT_EQ(data.UnitAt(1).r->affinity[37], 5500);
}

} // namespace
} // namespace GTavTest
