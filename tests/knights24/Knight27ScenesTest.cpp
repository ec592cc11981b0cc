// Knight 27's story: the pages each answer shows, what the scenes write
// (nothing for the hire and the trainings; the summons' and chapters'
// affinities, the horse's flag), and the first hire closing the scene a
// second time whatever the contract scene did.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight27Scenes : public CourtFixture
{
protected:
    void Start(int storyActive, bool replay)
    {
        Reset();
        data.block.units[1].affinity[27] = 1000;
        data.block.units[27].affinity[1] = 1000;
        drama.variables[GTav::VarStoryActive27] = storyActive;
        data.state = replay ? 4 : GTav::kStateNormal;
    }
    void TearDown() override
    {
        data.state = GTav::kStateNormal;
        CourtFixture::TearDown();
    }

    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
    int EndSteps() const { return Count("SetSprite(0,tav/spr/bac/hb000100.spr)"); }
};

// The hire: each answer of both choices its own lines, the reports of the
// answers out of range, nothing written.
TEST_F(Knight27Scenes, HireAnswers)
{
    struct Case
    {
        std::vector<int> answers;
        int thibault, regent, maid, princess;
        std::vector<const char*> reports;
    };
    const Case cases[] = {
        { { 0, 0 }, 7, 5, 4, 2, {} },
        { { 1, 1 }, 7, 5, 5, 2, {} },
        { { 2, 2 }, 7, 6, 4, 2, {} },
        { { 5, 5 }, 6, 4, 3, 0, { "ReportScriptError(scr/4610.txt(153))", "ReportScriptError(scr/4610.txt(291))" } },
    };
    for (const Case& c : cases)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(testing::Message() << c.answers[0] << (replay ? " replay" : ""));
            Start(1, replay);
            Play(u"Scr4610Contract", c.answers);
            EXPECT_EQ(PagesOf("ティボー"), c.thibault);
            EXPECT_EQ(PagesOf("摂政"), c.regent);
            EXPECT_EQ(PagesOf("侍女"), c.maid);
            EXPECT_EQ(PagesOf("リュシエンヌ"), c.princess);
            EXPECT_EQ(Only("ReportScriptError(").size(), c.reports.size());
            for (const char* report : c.reports)
                EXPECT_EQ(Count(report), 1);
            EXPECT_TRUE(Only("SetVariable(").empty());
            EXPECT_TRUE(Only("MarkSeen(").empty());
            EXPECT_EQ(Affinity(1, 27), 1000);
        }
    }
}

// The first hire closes the scene twice after a full run, and still once
// when the game ended during a page of the contract scene.
TEST_F(Knight27Scenes, FirstHireClosesAgain)
{
    Start(1, false);
    Play(u"Scr4610FirstHire", { 0, 0 });
    EXPECT_EQ(EndSteps(), 3); // the change of place and both end steps
    Start(1, false);
    drama.stopAtWait = 2;
    Play(u"Scr4610FirstHire", { 0, 0 });
    EXPECT_EQ(EndSteps(), 1);
    EXPECT_EQ(PagesOf("ティボー"), 1);
}

// The trainings: the speakers in the order the scenes give, nothing
// written; the second training with knight 23 keeps the caller's music and
// backdrop.
TEST_F(Knight27Scenes, Trainings)
{
    struct Case
    {
        const char16_t* scene;
        const char* partner;
        int partnerPages, thibaultPages;
        bool opening;
    };
    const Case cases[] = {
        { u"Scr4641TrainingWith22", "シモン", 9, 3, true },
        { u"Scr4641TrainingWith23Part1", "ロラン", 8, 3, true },
        { u"Scr4641TrainingWith23Part2", "ロラン", 9, 3, false },
        { u"Scr4641TrainingWith28", "ヴァンサン", 8, 1, true },
        { u"Scr4641TrainingWith34", "マティアス", 16, 12, true },
        { u"Scr4641TrainingWith37", "バスチアン", 9, 2, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Start(1, false);
        Play(c.scene);
        EXPECT_EQ(PagesOf(c.partner), c.partnerPages);
        EXPECT_EQ(PagesOf("ティボー"), c.thibaultPages);
        EXPECT_EQ(Has("SetMusic(0,tav/mus/mus03.mlf)"), c.opening);
        EXPECT_EQ(Has("SetSprite(0,tav/spr/bac/ha260000.spr)"), c.opening);
        EXPECT_TRUE(Only("SetVariable(").empty());
        EXPECT_EQ(Affinity(1, 27), 1000);
    }
}

// The summons' and the horse's +500 (skipped when the scene finds a replay
// in progress), the chapters' mutual 900 by story state, also after an
// answer out of range; the horse's flag in play, in a replay and after a
// stop at the first wait.
TEST_F(Knight27Scenes, SummonAndChapterEffects)
{
    struct Case
    {
        const char16_t* scene;
        std::vector<int> answers;
        int storyActive;
        bool replay;
        int stop;
        int toKnight, toPrincess, horseFlag;
    };
    constexpr int kUnset = RecordingDrama::kUnsetValue;
    const Case cases[] = {
        { u"Scr4651Summon1", { 2 }, 1, false, 0, 1500, 1000, kUnset },
        { u"Scr4651Summon1", { 0 }, 1, true, 0, 1000, 1000, kUnset },
        { u"Scr4651Summon2", { 7 }, 1, false, 0, 1500, 1000, kUnset },
        { u"Scr4651Summon3", { 1 }, 1, false, 0, 1500, 1000, kUnset },
        { u"Scr4651Date", { 0, 1, 2 }, 1, false, 0, 1900, 1900, kUnset },
        { u"Scr4651Date", { 9, 9, 9 }, 0, false, 0, 1900, 1000, kUnset },
        { u"Scr4651Date", { 1, 1, 1 }, 1, true, 0, 1000, 1000, kUnset },
        { u"Scr4651TroubledOx", {}, 1, false, 0, 1900, 1900, kUnset },
        { u"Scr4651PrinceDisappearance", {}, 2, false, 0, 1900, 1000, kUnset },
        { u"Scr4651MarathonMan", { 2, 9 }, 1, false, 0, 1900, 1900, kUnset },
        { u"Scr4651MarathonMan", { 0, 2 }, 1, true, 0, 1000, 1000, kUnset },
        { u"Scr4651PrincesHorse", { 0, 1 }, 1, false, 0, 1500, 1000, 1 },
        { u"Scr4651PrincesHorse", { 9, 9 }, 1, false, 0, 1500, 1000, 1 },
        { u"Scr4651PrincesHorse", { 2, 2 }, 1, true, 0, 1000, 1000, 1 },
        { u"Scr4651PrincesHorse", { 0, 0 }, 1, false, 1, 1000, 1000, 1 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " " << c.storyActive
                                        << (c.replay ? " replay" : "") << " stop " << c.stop);
        Start(c.storyActive, c.replay);
        script->ReplayMode() = c.replay ? 1 : 0;
        drama.stopAtWait = c.stop;
        Play(c.scene, c.answers);
        EXPECT_EQ(Affinity(1, 27), c.toKnight);
        EXPECT_EQ(Affinity(27, 1), c.toPrincess);
        EXPECT_EQ(drama.flags[GTav::FlagOxStopsHorse], c.horseFlag);
        EXPECT_TRUE(Only("MarkSeen(").empty());
        EXPECT_TRUE(Only("SetVariable(").empty());
    }
}

// Lord 4's chapter: in a replay it stops after his ninth line and leaves
// the picture as it stands; in play his two pages naming knight 28 come
// only while knight 28 is alive, and the end step follows either way.
TEST_F(Knight27Scenes, GeneralAndKnight28)
{
    struct Case
    {
        bool replay;
        int life28;
        int lordPages, endSteps;
    };
    const Case cases[] = {
        { false, 1, 11, 1 },
        { false, 0, 9, 1 },
        { false, 2, 9, 1 },
        { true, 1, 9, 0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.life28 << (c.replay ? " replay" : ""));
        Start(1, c.replay);
        data.block.units[28].life = c.life28;
        Play(u"Scr4642PrinceSearchGeneral");
        EXPECT_EQ(PagesOf("バルタザール"), c.lordPages);
        EXPECT_EQ(PagesOf("ティボー"), 4);
        EXPECT_EQ(EndSteps(), c.endSteps);
    }
}

// The search chapters write nothing; lord 12's chapter answers to both its
// names; the black noble's song goes on without a click.
TEST_F(Knight27Scenes, SearchChapters)
{
    struct Case
    {
        const char16_t* scene;
        const char* asked;
        int askedPages, thibaultPages;
    };
    const Case cases[] = {
        { u"Scr4642PrinceSearchRiddle", "ピエール", 8, 18 },
        { u"Scr4642PrinceSearchUnknown", "ピエール", 8, 18 },
        { u"Scr4642PrinceSearchSecretBook", "\u3000\u3000", 9, 10 },
        { u"Scr4642PrinceSearchChancellor1", "ゴドフロワ", 17, 11 },
        { u"Scr4642PrinceSearchChancellor2", "ゴドフロワ", 9, 7 },
        { u"Scr4642PrinceSearchBlackNoble", "ラウル", 21, 6 },
        { u"Scr4642PrinceSearchBishop", "セレスタン", 18, 16 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Start(1, false);
        Play(c.scene);
        EXPECT_EQ(PagesOf(c.asked), c.askedPages);
        EXPECT_EQ(PagesOf("ティボー"), c.thibaultPages);
        EXPECT_TRUE(Only("SetVariable(").empty());
        EXPECT_TRUE(Only("MarkSeen(").empty());
        EXPECT_EQ(Affinity(1, 27), 1000);
    }
    Start(1, false);
    Play(u"Scr4642PrinceSearchBlackNoble");
    EXPECT_EQ(Count("WaitClick(180)"), 30);
}

// The visits write nothing; the after-search scenes raise both affinities
// by 900 whatever the story state, and nothing in a replay; the bishop's
// second refusal repeats two lines of the first, voices and all.
TEST_F(Knight27Scenes, VisitsAndAfterSearch)
{
    struct Case
    {
        const char16_t* scene;
        bool replay;
        int delta;
        const char* other;
        int otherPages, thibaultPages;
    };
    const Case cases[] = {
        { u"Scr4642SearchWith11", false, 0, "フェルナン", 7, 5 },
        { u"Scr4642SearchWith9Part1", false, 0, "ルネ", 5, 8 },
        { u"Scr4642SearchWith9Part2", false, 0, "ルネ", 13, 14 },
        { u"Scr4642SearchWith7", false, 0, "ガストン", 19, 6 },
        { u"Scr4642SearchWith13Part2", false, 0, "セレスタン", 4, 2 },
        { u"Scr4642SearchWith13Part3", false, 0, "セレスタン", 2, 0 },
        { u"Scr4642AfterSearch1", false, 900, "ティボー", 4, 4 },
        { u"Scr4642AfterSearch1", true, 0, "ティボー", 4, 4 },
        { u"Scr4642AfterSearch2", false, 900, "摂政", 5, 2 },
        { u"Scr4642AfterSearch2", true, 0, "摂政", 5, 2 },
        { u"Scr4642AfterSearch3", false, 900, "歌姫", 8, 16 },
        { u"Scr4642AfterSearch3", true, 0, "歌姫", 8, 16 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << (c.replay ? " replay" : ""));
        Start(0, c.replay);
        Play(c.scene);
        EXPECT_EQ(Affinity(1, 27), 1000 + c.delta);
        EXPECT_EQ(Affinity(27, 1), 1000 + c.delta);
        EXPECT_EQ(PagesOf(c.other), c.otherPages);
        EXPECT_EQ(PagesOf("ティボー"), c.thibaultPages);
        EXPECT_TRUE(Only("SetVariable(").empty());
    }
    Start(1, false);
    Play(u"Scr4642SearchWith13Part3");
    for (const char* voice : { "SetVoice(tav/vce/cel/cel_46423802.wav)", "SetVoice(tav/vce/cel/cel_46423804.wav)" })
        EXPECT_EQ(Count(voice), 1) << voice;
}

// The lead-in: each answer its own closing pages (the second with the
// maid's word), nothing written; the ending marks its item outside a
// replay, also when the game ends in its first end step's wait.
TEST_F(Knight27Scenes, LeadInAndEnding)
{
    struct Case
    {
        int answer;
        int thibault, maid, reports;
    };
    const Case cases[] = { { 0, 28, 3, 0 }, { 1, 26, 4, 0 }, { 2, 28, 3, 0 }, { 6, 25, 3, 1 } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Start(1, false);
        Play(u"Scr4670EndingLeadIn", { c.answer });
        EXPECT_EQ(PagesOf("ティボー"), c.thibault);
        EXPECT_EQ(PagesOf("侍女"), c.maid);
        EXPECT_EQ(PagesOf("？？"), 2);
        EXPECT_EQ(Count("ReportScriptError(scr/4670.txt(568))"), c.reports);
        EXPECT_EQ(Count("MarkSeen(226)"), 1);
        EXPECT_TRUE(Only("SetVariable(").empty());
    }
    Start(1, false);
    Play(u"Scr46xxEnding");
    ASSERT_EQ(drama.variables[GTav::VarEndingItem], 27);
    EXPECT_EQ(PagesOf("\u3000\u3000"), 10);
    // The narration and the fade after it; then the knight's page and the two end steps.
    const int pagesWaits = drama.waits - 3;
    struct Stop
    {
        bool replay;
        int stop;
        int item;
    };
    const Stop stops[] = {
        { true, 0, RecordingDrama::kUnsetValue },
        { false, pagesWaits + 2, 27 },
        { false, pagesWaits, RecordingDrama::kUnsetValue },
    };
    for (const Stop& c : stops)
    {
        SCOPED_TRACE(testing::Message() << c.stop << (c.replay ? " replay" : ""));
        Start(1, c.replay);
        drama.stopAtWait = c.stop;
        Play(u"Scr46xxEnding");
        EXPECT_EQ(drama.variables[GTav::VarEndingItem], c.item);
    }
}

} // namespace
} // namespace GTavTest
