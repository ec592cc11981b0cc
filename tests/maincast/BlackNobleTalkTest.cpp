// The date talks: pages of each topic by answer, the marriage topic ending
// the date, and topic 10 chosen by progress.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

// The expected page count for one topic scene and answer.
struct TopicRow
{
    const char16_t* scene;
    int choice;
    int pages; // the princess's label page included
};

// Each topic scene is played with a single answer, and its pages are counted. A choice of 3 is
// expected to give one report. For the about-him topic it also drops the answer's own pages: 17
// pages in place of 18 to 20.
TEST(BlackNobleTalks, PagesByTopicAndAnswer)
{
    const TopicRow rows[] = {
        { u"Scr0553TopicMarriage", 0, 7 },
        { u"Scr0553TopicAboutHim", 0, 12 + 3 + 5 },
        { u"Scr0553TopicAboutHim", 1, 12 + 3 + 5 },
        { u"Scr0553TopicAboutHim", 2, 12 + 2 + 5 },
        { u"Scr0553TopicAboutHim", 3, 12 + 5 },
        { u"Scr0553TopicTea", 0, 9 },
        { u"Scr0553TopicFamily", 0, 6 },
        { u"Scr0553TopicVampires", 0, 13 },
        { u"Scr0553TopicTwoCenturiesAgo", 0, 13 },
        { u"Scr0553TopicKnightKing", 0, 1 + 6 },
        { u"Scr0553TopicHisViewBride", 0, 1 + 3 },
        { u"Scr0553TopicHisViewBride", 2, 1 + 2 },
        { u"Scr0553TopicHisViewFriend", 0, 2 + 3 },
        { u"Scr0553TopicHisViewFriend", 1, 2 + 2 },
    };
    for (const TopicRow& row : rows)
    {
        Stage stage;
        stage.Choose({ row.choice });
        stage.Play(row.scene);
        const std::string name = RecordingDrama::Text(row.scene) + " " + std::to_string(row.choice);
        EXPECT_EQ(stage.Pages(), row.pages) << name;
        EXPECT_EQ(stage.Reports().size(), row.choice == 3 ? 1u : 0u) << name;
    }
}

// The marriage topic sets Result to 1 and sets bit 0 of the date topics (0 to 1). A run stopped at
// the seventh wait, which is its last page, leaves both at 0. So both are written only after that
// page.
TEST(BlackNobleTalks, MarriageEndsTheDateOnlyAfterItsLastPage)
{
    Stage stage;
    stage.Variable(GTav::VarDateTopics3) = 0;
    stage.Play(u"Scr0553TopicMarriage");
    EXPECT_EQ(stage.script->Result(), 1);
    EXPECT_EQ(stage.Variable(GTav::VarDateTopics3), 1);

    Stage stopped;
    stopped.Variable(GTav::VarDateTopics3) = 0;
    stopped.drama.stopAtWait = 7;
    stopped.Play(u"Scr0553TopicMarriage");
    EXPECT_EQ(stopped.script->Result(), 0);
    EXPECT_EQ(stopped.Variable(GTav::VarDateTopics3), 0);
}

// With bits 10 to 12 clear, progress 8 must lead to the bride's view and progress 9 to the
// friend's view. Answer 0 picks the topic, and answer 2 then gives each view's third answer.
TEST(BlackNobleTalks, TopicTenByProgress)
{
    for (int progress : { 8, 9 })
    {
        Stage stage;
        // 0x3FFF with bits 10, 11 and 12 cleared is 0x23FF.
        stage.Variable(GTav::VarDateTopics3) = 0x3FFF & ~((1 << 10) | (1 << 11) | (1 << 12));
        stage.Variable(GTav::VarProgress3) = progress;
        stage.Choose({ 0, 2 });
        stage.Play(u"Scr0553DateTopicChoice");
        // The bride's third answer and the friend's third answer differ.
        EXPECT_EQ(stage.Has("SetTextLines(1,[わたしはあなたが嫌い|……大嫌いよ。])"), progress == 8);
        EXPECT_EQ(stage.Has("SetText(1,うぬぼれないで)"), progress == 9);
    }
}

// With bits 0, 5 and 6 clear, answer 0 picks the marriage, and the date must end after that single
// menu.
TEST(BlackNobleTalks, FullDateEndsAfterMarriage)
{
    Stage stage;
    stage.Variable(GTav::VarDateTopics3) = 0x3FFF & ~(1 | (1 << 5) | (1 << 6));
    stage.Choose({ 0 }); // the marriage
    stage.Play(u"Scr0553Date");
    EXPECT_EQ(stage.Only("SelectChoice").size(), 1u);
    EXPECT_EQ(stage.fun.items[1292], 1); // the date's end gives the rose back
}

} // namespace
} // namespace GTavTest
