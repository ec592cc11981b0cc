// Knight 24's painting materials and summons: the maid's proposal with the
// answer kept for the caller, the gift's pages, the summons' answers and
// reports, and the affinities: the first two summons read the replay switch
// as they find it, the last one sets it first; a stop before the close
// gives nothing.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

class Knight24Gift : public Knight24Fixture
{
};

TEST_F(Knight24Gift, MaidsProposalKeepsTheAnswer)
{
    const struct
    {
        int answer;
        int maidPages;
        int princessPages;
        bool given; // the narration of the gift, closed by two fades that keep the music
    } cases[] = {
        { 0, 6, 1, true },
        { 1, 7, 1, false },
        { 4, 6, 0, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Reset();
        Answer() = -1;
        Play(u"Scr4353AutoStoryPiece1", { c.answer });
        EXPECT_EQ(Answer(), c.answer);
        EXPECT_EQ(PagesOf("侍女"), c.maidPages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        EXPECT_EQ(PagesOf("\u3000\u3000"), c.given ? 1 : 0);
        EXPECT_EQ(Count("SetSound(tav/snd/snd068.wav)"), c.given ? 1 : 0);
        EXPECT_EQ(Count("SetMusic(20,null)"), c.given ? 0 : 1);
        EXPECT_TRUE(Only("ReportScriptError(").empty());
        EXPECT_EQ(Only("SetVoice(tav/").size(), 0u);
    }
}

struct SummonCase
{
    const char16_t* scene;
    int answer;
    int marcelPages;
    const char* report; // null: none
};

TEST_F(Knight24Gift, PagesOfEachAnswer)
{
    const SummonCase cases[] = {
        { u"Scr4353GiftArtSupplies", 0, 9, nullptr },
        { u"Scr4353GiftPaintingTools1", 0, 8, nullptr },
        { u"Scr4351Summon1", 0, 7, nullptr },
        { u"Scr4351Summon1", 2, 7, nullptr },
        { u"Scr4351Summon1", 3, 6, "ReportScriptError(scr/4351.txt(4132))" },
        { u"Scr4351Summon2", 0, 5, nullptr },
        { u"Scr4351Summon2", 1, 4, nullptr },
        { u"Scr4351Summon2", 2, 6, nullptr },
        { u"Scr4351Summon2", 3, 2, "ReportScriptError(scr/4351.txt(4273))" },
        { u"Scr4351StillPainting", 0, 5, nullptr },
        { u"Scr4351StillPainting", 2, 6, nullptr },
        { u"Scr4351StillPainting", 3, 3, "ReportScriptError(scr/4351.txt(4407))" },
    };
    for (const SummonCase& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + std::to_string(c.answer));
        Reset();
        Play(c.scene, { c.answer });
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_EQ(VoicedPages("mar/mar_435"), c.marcelPages);
        EXPECT_EQ(Only("ReportScriptError(").size(), c.report ? 1u : 0u);
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1);
        }
        EXPECT_EQ(Count("SetMusic(20,null)"), 1);
    }
}

struct RewardCase
{
    const char16_t* scene;
    bool funMode; // the game in collection mode
    int replaySwitch; // CGTavScr::ReplayMode as the caller left it
    int toKnight;
    int toPrincess;
};

TEST_F(Knight24Gift, SummonAffinities)
{
    const RewardCase cases[] = {
        { u"Scr4351Summon1", false, 0, 500, 0 },
        { u"Scr4351Summon1", false, 1, 0, 0 },
        { u"Scr4351Summon1", true, 0, 500, 0 }, // the switch is read, not set
        { u"Scr4351Summon2", false, 0, 500, 0 },
        { u"Scr4351Summon2", true, 1, 0, 0 },
        { u"Scr4351StillPainting", false, 1, 700, 700 }, // set first
        { u"Scr4351StillPainting", true, 0, 0, 0 },
        { u"Scr4353GiftArtSupplies", false, 0, 0, 0 },
    };
    for (const RewardCase& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene) + (c.funMode ? " fun" : " game"));
        Reset();
        SetAffinities(2000);
        script->ReplayMode() = c.replaySwitch;
        PlayAs(c.funMode, c.scene, { 0 });
        EXPECT_EQ(Affinity(1, kMarcel), 2000 + c.toKnight);
        EXPECT_EQ(Affinity(kMarcel, 1), 2000 + c.toPrincess);
    }
}

TEST_F(Knight24Gift, StopBeforeTheCloseGivesNothing)
{
    for (const char16_t* scene : { u"Scr4351Summon1", u"Scr4351Summon2", u"Scr4351StillPainting" })
    {
        SCOPED_TRACE(RecordingDrama::Text(scene));
        Reset();
        script->ReplayMode() = 0;
        Play(scene, { 0 });
        const int waits = drama.waits;
        Reset();
        SetAffinities(2000);
        script->ReplayMode() = 0;
        drama.stopAtWait = waits - 1;
        Play(scene, { 0 });
        EXPECT_EQ(Affinity(1, kMarcel), 2000);
        EXPECT_EQ(Affinity(kMarcel, 1), 2000);
    }
}

} // namespace
} // namespace GTavTest
