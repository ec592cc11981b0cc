// Knight 23's hire: the recruitment marks itself seen and changes nothing
// else; the audience's two answers take their pages (the silent first
// answer goes straight to his pledge, only the third second answer shows
// him leaving, a bad second answer ends the audience), played alone it does
// not clear the screen; and the poison talk's pages in their speaker order.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct AudienceCase
{
    std::vector<int> answers;
    int rolandPages;
    int maidPages;
    int princessPages;
    bool leaves;
    const char* report;
};

// clang-format off
// columns: answers, Roland's pages, the maid's, the princess's, he leaves first, report
const AudienceCase kAudiences[] = {
    { { 0, 0 }, 1 + 2 + 1 + 4, 2 + 2, 2, false, nullptr },
    { { 1, 1 }, 1 + 2 + 1 + 2, 2,     2, false, nullptr },
    { { 2, 2 }, 1 + 1 + 4,     2 + 2, 1, true,  nullptr },
    { { 7, 1 }, 1 + 1 + 2,     2,     1, false, "ReportScriptError(scr/4210.txt(594))" },
    { { 2, 7 }, 1 + 1,         2,     0, false, "ReportScriptError(scr/4210.txt(751))" },
};
// clang-format on

TEST_F(RouteFixture, Knight23AudienceAnswersTakeTheirPages)
{
    for (const AudienceCase& c : kAudiences)
    {
        Play(u"Scr4210FirstHire", c.answers);
        EXPECT_EQ(PagesOf("ロラン"), c.rolandPages) << c.answers[0] << c.answers[1];
        EXPECT_EQ(PagesOf("侍女"), c.maidPages) << c.answers[0] << c.answers[1];
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages) << c.answers[0] << c.answers[1];
        EXPECT_EQ(Count("SetSound(tav/snd/snd012.wav)"), c.leaves ? 1 : 0);
        // Its only clearing is the scene end's, after the last page.
        EXPECT_EQ(Count("ClearScreen()"), 1);
        ASSERT_FALSE(drama.calls.empty());
        EXPECT_NE(drama.calls.front(), "ClearScreen()");
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
    }
}

TEST_F(RouteFixture, Knight23RecruitmentMarksItselfSeenOnly)
{
    data->Area(1)->AddRetainer(23);
    U(23).master = kLord;
    U(23).contractTerm = 12;
    Play(u"Scr4210Contract", { 2, 1 });
    EXPECT_EQ(Count("MarkSeen(221)"), 1);
    EXPECT_EQ(PagesOf("ロラン"), 18 + 1 + 1 + 2);
    EXPECT_EQ(static_cast<int>(U(23).master), kLord);
    EXPECT_EQ(static_cast<int>(U(23).contractTerm), 12);
}

TEST_F(RouteFixture, Knight23PoisonTalkSpeakerOrder)
{
    Play(u"Scr42xxPoisonTalk");
    EXPECT_EQ(PagesOf("ロラン"), 10);
    EXPECT_EQ(PagesOf("侍女"), 9);
    std::vector<std::string> speakers;
    for (const std::string& call : drama.calls)
        if (call.rfind("SetText(0,", 0) == 0 && call != "SetText(0,)")
            speakers.push_back(call.substr(10, call.size() - 11));
    const std::string k = "ロラン", m = "侍女";
    EXPECT_EQ(speakers, (std::vector<std::string> { k, k, m, m, k, m, m, k, k, m, k, m, k, k, m, k, m, k, m }));
    for (int line = 1; line <= 10; ++line)
    {
        const std::string number = (line < 10 ? "0" : "") + std::to_string(line);
        EXPECT_EQ(Count("SetVoice(tav/vce/rol/rol_422053" + number + ".wav)"), 1) << line;
        if (line <= 9)
        {
            EXPECT_EQ(Count("SetVoice(tav/vce/mai/mai_422053" + number + ".wav)"), 1) << line;
        }
    }
}

} // namespace
} // namespace GTavTest
