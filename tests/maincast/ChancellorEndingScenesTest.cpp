// The chancellor's endings: ending B opens its gallery entry before its
// first page; ending A's bad answer ends it without an epilogue; each of
// its answers closes on its own last page.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using ChancellorEndingScenesTest = CourtFixture;

TEST_F(ChancellorEndingScenesTest, EndingBOpensItsGalleryEntryBeforeItsFirstPage)
{
    drama.stopAtWait = 2; // the first page
    Play(u"Scr03xxEndingB");
    EXPECT_EQ(drama.flags[GTav::FlagChancellorKingEnding], 1);
    EXPECT_EQ(Find("SetFlag(49,1)"), Find("MarkSeen(321)") + 1);
    EXPECT_EQ(Pages().size(), 1u);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(ChancellorEndingScenesTest, EndingAsAnswersEachHaveTheirEpilogue)
{
    const char* last[] = { "その名は、今も国の礎として語り継がれている。",
        "その名は、今も国の礎として語り継がれている。", "後の世の歴史家たちの間では、今も意見が分かれている。" };
    int narration[] = { 8, 10, 10 };
    for (int answer = 0; answer < 3; ++answer)
    {
        Reset();
        Play(u"Scr0310EndingA", { answer });
        EXPECT_EQ(PagesOf("\u3000\u3000"), narration[answer]) << answer;
        EXPECT_EQ(Pages().back().lines, 3) << answer;
        int lastLines = -1;
        for (int i = static_cast<int>(drama.calls.size()) - 1; i >= 0 && lastLines < 0; --i)
            if (drama.calls[static_cast<std::size_t>(i)].rfind("SetTextLines(1,", 0) == 0)
                lastLines = i;
        ASSERT_GE(lastLines, 0);
        EXPECT_NE(drama.calls[static_cast<std::size_t>(lastLines)].find(last[answer]), std::string::npos) << answer;
    }

    // A bad answer: the report, the end, no epilogue.
    Reset();
    Play(u"Scr0310EndingA", { 7 });
    EXPECT_EQ(PagesOf("\u3000\u3000"), 0);
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/hb010000.spr)"));
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

} // namespace
} // namespace GTavTest
