// The accounts of those who met knight 36: each scene's pages, its mark,
// the knight never under his own plate, and nothing written.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight36Accounts = SpeakerFixture;

TEST_F(Knight36Accounts, PagesAndMarks)
{
    const struct
    {
        const char16_t* scene;
        const char* seen;
        int pages;
        int strangerPages;
    } cases[] = {
        { u"Scr68xxEyewitness1", "MarkSeen(290)", 26, 3 },
        { u"Scr68xxEyewitness2", "MarkSeen(291)", 16, 5 },
        { u"Scr68xxEyewitness3", "MarkSeen(292)", 13, 2 },
        { u"Scr68xxEyewitness4", "MarkSeen(293)", 7, 1 },
        { u"Scr68xxEyewitness5", "MarkSeen(294)", 17, 9 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(PagesOf("謎の男"), c.strangerPages);
        EXPECT_EQ(PagesOf("ギヨーム"), 0);
        EXPECT_TRUE(Has(c.seen));
        EXPECT_TRUE(Only("SetVariable").empty());
    }
}

TEST_F(Knight36Accounts, TheFlashbackMusicOfTheThirdAccount)
{
    Reset();
    Play(u"Scr68xxEyewitness3");
    // The last one is the closing fade.
    EXPECT_EQ(Only("SetMusic"),
        (Calls { "SetMusic(0,tav/mus/mus10.mlf)", "SetMusic(30,null)", "SetMusic(0,tav/mus/mus06.mlf)",
            "SetMusic(0,tav/mus/mus03.mlf)", "SetMusic(20,null)" }));
}

} // namespace
} // namespace GTavTest
