// Knight 24 at training: the pages and voices of each pair, the change of
// place with knight 37, and no state written by any of them.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

class Knight24Training : public Knight24Fixture
{
};

// Each case starts from affinities of 1000 between unit 1 and the knight, plays one training scene
// to its end, and checks its speakers, pages and voices and that no seen mark, flag, variable or
// affinity was written.
TEST_F(Knight24Training, PagesVoicesAndNoState)
{
    const struct
    {
        const char16_t* scene;
        const char* partner;
        int marcelPages;
        int partnerPages;
        const char* marcelVoices;
        const char* partnerVoices; // null: unvoiced
        const char* firstSpeaker;
        const char* lastSpeaker;
    } cases[] = {
        { u"Scr4341TrainingWith37", "バスチアン", 6, 5, "mar/mar_434151", nullptr, "バスチアン", "マルセル" },
        { u"Scr4341TrainingWith29Part1", "ダミアン", 5, 5, "mar/mar_434141", nullptr, "マルセル", "マルセル" },
        { u"Scr4341TrainingWith29Part2", "ダミアン", 11, 10, "mar/mar_434142", nullptr, "ダミアン", "マルセル" },
        { u"Scr4341TrainingWith22Part1", "シモン", 3, 4, "mar/mar_434121", "sim/sim_434121", "シモン", "マルセル" },
        { u"Scr4341TrainingWith22Part2", "シモン", 6, 9, "mar/mar_434122", "sim/sim_434122", "マルセル", "シモン" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        SetAffinities(1000);
        Play(c.scene);
        const std::vector<PageRecord> pages = Pages();
        // The assertion stops the case here, so front() and back() below are never read from an
        // empty list.
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.front().speaker, c.firstSpeaker);
        EXPECT_EQ(pages.back().speaker, c.lastSpeaker);
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_EQ(PagesOf(c.partner), c.partnerPages);
        EXPECT_EQ(VoicedPages(c.marcelVoices), c.marcelPages);
        // For an unvoiced partner a prefix that no voice file uses is counted instead, so the
        // expected count becomes zero rather than the partner's pages.
        EXPECT_EQ(VoicedPages(c.partnerVoices ? c.partnerVoices : "none/"), c.partnerVoices ? c.partnerPages : 0);
        // Every page belongs to one of the two speakers, e.g. 6 + 5 = 11 pages for the training
        // with knight 37.
        EXPECT_EQ(static_cast<int>(pages.size()), c.marcelPages + c.partnerPages);
        EXPECT_EQ(Count("SetMusic(20,null)"), 1);
        EXPECT_TRUE(Only("MarkSeen(").empty());
        EXPECT_TRUE(Only("SetFlag(").empty());
        EXPECT_TRUE(Only("SetVariable(").empty());
        EXPECT_EQ(Affinity(1, kMarcel), 1000);
        EXPECT_EQ(Affinity(kMarcel, 1), 1000);
    }

    // The change of place is checked by comparing the positions Find gives: background ha260000,
    // then hb000100, then the music mus03, then background ha261000.
    Reset();
    Play(u"Scr4341TrainingWith37");
    const int plain = Find("SetSprite(0,tav/spr/bac/hb000100.spr)");
    EXPECT_LT(Find("SetSprite(0,tav/spr/bac/ha260000.spr)"), plain);
    EXPECT_LT(plain, Find("SetMusic(0,tav/mus/mus03.mlf)"));
    EXPECT_LT(Find("SetMusic(0,tav/mus/mus03.mlf)"), Find("SetSprite(0,tav/spr/bac/ha261000.spr)"));
}

} // namespace
} // namespace GTavTest
