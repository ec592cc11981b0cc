// Knight 24's story events: the seen and gallery flags each marks (the
// gallery flag first of all, also when the game stops at once), the pages
// and voices of each speaker, and the carrying of the princess: the pages of
// each answer, the reports of a bad one, the root and the caller's name that
// play it, and its affinities only in play and only at its end.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

class Knight24Story : public Knight24Fixture
{
};

TEST_F(Knight24Story, FlagsPagesAndVoices)
{
    const struct
    {
        const char16_t* scene;
        const char* flag; // the first flag call, or null for none
        int marcelPages;
        const char* other;
        int otherPages;
        const char* otherVoices; // the other's voice prefix, or null when unvoiced
    } cases[] = {
        { u"Scr4341FlirtAndBull1", "MarkSeen(409)", 18, "ティボー", 12, "thi/thi_434161" },
        { u"Scr4341FlirtAndBull2", "MarkSeen(409)", 18, "ティボー", 12, "thi/thi_434161" },
        { u"Scr43xxBottomless", "SetFlag(51,1)", 15, "ティボー", 12, nullptr },
        { u"Scr4340PairWithBishop1", "MarkSeen(121)", 12, "セレスタン", 13, "cel/cel_434031" },
        { u"Scr4340PairWithBishop2", "MarkSeen(122)", 12, "セレスタン", 9, "cel/cel_434032" },
        { u"Scr4340PairWithBishop3", "MarkSeen(123)", 9, "セレスタン", 9, "cel/cel_434033" },
        { u"Scr4340WomanInThePortrait", nullptr, 15, "ルネ", 21, nullptr },
        { u"Scr4340Teacher", nullptr, 15, "アルノー", 15, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_EQ(PagesOf(c.other), c.otherPages);
        EXPECT_EQ(VoicedPages("mar/"), c.scene == std::u16string_view(u"Scr43xxBottomless") ? 0 : c.marcelPages);
        if (c.otherVoices)
        {
            EXPECT_EQ(VoicedPages(c.otherVoices), c.otherPages);
        }
        const Calls flags = Only("MarkSeen(");
        const Calls set = Only("SetFlag(");
        EXPECT_EQ(flags.size() + set.size(), c.flag ? 1u : 0u);
        if (c.flag)
        {
            EXPECT_EQ(Count(c.flag), 1);
        }
        EXPECT_EQ(Count("SetMusic(20,null)"), 1);
        EXPECT_TRUE(Only("ReportScriptError(").empty());
    }
}

// The gallery flag of the bottomless evening is set before anything else,
// in a replay too and when the game stops at its first page.
TEST_F(Knight24Story, BottomlessFlagComesFirst)
{
    for (bool replay : { false, true })
    {
        Reset();
        drama.stopAtWait = 1;
        PlayAs(replay, u"Scr43xxBottomless");
        ASSERT_FALSE(drama.calls.empty());
        EXPECT_EQ(drama.calls.front(), "SetFlag(51,1)");
        EXPECT_EQ(PagesOf("マルセル"), 1);
    }
}

TEST_F(Knight24Story, CarryingAnswers)
{
    const struct
    {
        std::vector<int> answers;
        int pages;
        int princessPages;
        int reports;
    } cases[] = {
        { { 0, 0 }, 24, 1, 0 },
        { { 1, 1 }, 27, 2, 0 },
        { { 2, 2 }, 29, 2, 0 },
        { { 3, 3 }, 21, 0, 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(PathText(c.answers));
        Reset();
        Play(u"Scr4320PrincessCarryBody", c.answers);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        EXPECT_EQ(static_cast<int>(Only("ReportScriptError(scr/4320.txt(").size()), c.reports);
        if (c.reports)
        {
            EXPECT_EQ(Count("ReportScriptError(scr/4320.txt(168))"), 1);
            EXPECT_EQ(Count("ReportScriptError(scr/4320.txt(397))"), 1);
        }
    }
}

TEST_F(Knight24Story, CarryingAffinities)
{
    const struct
    {
        const char16_t* scene;
        bool replay;
        int stopBeforeEnd; // 0: played to its end
        int delta;
    } cases[] = {
        { u"Scr4320PrincessCarryBody", false, 0, 700 },
        { u"Scr4320AutoStoryPiece1", false, 0, 700 },
        { u"Scr4320PrincessCarry", false, 0, 700 },
        { u"Scr4320PrincessCarry", true, 0, 0 },
        { u"Scr4320PrincessCarryBody", true, 0, 0 },
        { u"Scr4320PrincessCarryBody", false, 1, 0 },
        { u"Scr4341FlirtAndBull1", false, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(
            RecordingDrama::Text(c.scene) + (c.replay ? " replay " : " play ") + std::to_string(c.stopBeforeEnd));
        Reset();
        Play(c.scene, { 1, 1 });
        const int waits = drama.waits;
        const int pages = static_cast<int>(Pages().size());
        Reset();
        SetAffinities(5000);
        drama.stopAtWait = c.stopBeforeEnd ? waits - c.stopBeforeEnd : 0;
        PlayAs(c.replay, c.scene, { 1, 1 });
        EXPECT_EQ(Affinity(1, kMarcel), 5000 + c.delta);
        EXPECT_EQ(Affinity(kMarcel, 1), 5000 + c.delta);
        if (!c.stopBeforeEnd)
        {
            EXPECT_EQ(static_cast<int>(Pages().size()), pages);
        }
    }
}

} // namespace
} // namespace GTavTest
