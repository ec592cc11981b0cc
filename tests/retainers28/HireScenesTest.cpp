// The six hiring scenes: who speaks how often, the seen marks, the
// princess's echo of each answer and the report of an answer outside the
// options.
#include "tests/maincast/CourtFixture.h"

#include <map>

namespace GTavTest
{
namespace
{

struct HireCase
{
    const char16_t* scene;
    std::map<std::string, int> pages; // speaker -> pages when the first answer is taken
    int seenFlag; // 0: none
    const char* report; // the position text of a bad answer, null without a choice
    int ends; // black backdrops put up by scene ends and fades
};

const HireCase kHires[] = {
    { u"Scr6010Contract", { { "ヴァンサン", 12 }, { "摂政", 4 }, { "リュシエンヌ", 1 }, { "子供", 5 }, { "母親", 6 } },
        129, "scr/6010.txt(114)", 4 },
    { u"Scr6110Hire", { { "ダミアン", 5 }, { "摂政", 1 }, { "リュシエンヌ", 1 } }, 0, "scr/6110.txt(92)", 1 },
    { u"Scr62xxFirstHire", { { "ジュリアン", 3 } }, 182, nullptr, 2 },
    { u"Scr6310Contract", { { "レオン", 10 }, { "摂政", 7 }, { "リュシエンヌ", 1 } }, 0, "scr/6310.txt(153)", 1 },
    { u"Scr6410Contract", { { "ブノワ", 5 }, { "摂政", 3 }, { "リュシエンヌ", 1 } }, 0, "scr/6410.txt(104)", 1 },
    { u"Scr65xxContract", { { "コラン", 4 }, { "侍女", 2 } }, 0, nullptr, 1 },
};

class HireScenes : public CourtFixture
{
};

TEST_F(HireScenes, PagesSeenMarksAndEnds)
{
    for (const HireCase& c : kHires)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene, { 0 });
        std::map<std::string, int> pages;
        for (const PageRecord& page : Pages())
            ++pages[page.speaker];
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(Count("MarkSeen(129)") + Count("MarkSeen(182)"), c.seenFlag ? 1 : 0);
        if (c.seenFlag)
        {
            EXPECT_TRUE(Has("MarkSeen(" + std::to_string(c.seenFlag) + ")"));
        }
        EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), c.ends);
        EXPECT_EQ(ChoiceSizes(), c.report ? std::vector<int> { 3 } : std::vector<int> {});
        EXPECT_FALSE(Has("SetVariable(244,1)"));
    }
}

// Whichever answer is taken, the princess says exactly the option's text;
// an answer outside the options is reported once and she says nothing.
TEST_F(HireScenes, EchoOfEachAnswerAndBadAnswer)
{
    for (const HireCase& c : kHires)
    {
        if (!c.report)
            continue;
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene, { 0 });
        const Calls choices = Only("SelectChoice(");
        ASSERT_EQ(choices.size(), 1u);
        std::string list = choices[0].substr(14, choices[0].size() - 16);
        std::vector<std::string> options;
        for (std::size_t at = 0;;)
        {
            std::size_t bar = list.find('|', at);
            options.push_back(list.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
            if (bar == std::string::npos)
                break;
            at = bar + 1;
        }
        ASSERT_EQ(options.size(), 3u);
        for (int answer = 0; answer < 3; ++answer)
        {
            Reset();
            Play(c.scene, { answer });
            int choice = Find(choices[0]);
            int echo = Find("SetText(1," + options[static_cast<std::size_t>(answer)] + ")", choice);
            ASSERT_GT(echo, choice) << answer;
            EXPECT_EQ(drama.calls[static_cast<std::size_t>(echo) - 1], "SetText(0,リュシエンヌ)");
        }
        Reset();
        Play(c.scene, { 7 });
        EXPECT_EQ(Count(std::string("ReportScriptError(") + c.report + ")"), 1);
        EXPECT_EQ(PagesOf("リュシエンヌ"), 0);
        EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
    }
}

} // namespace
} // namespace GTavTest
