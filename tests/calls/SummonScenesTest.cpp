// Summon scenes: every knight's bands by affinity (thresholds included),
// their pages, figures and closers; the control variables of units 21 and
// 22 and unit 26's uniform; the lords' placeholders; the greetings and
// farewells outside a running game.
#include "script/ScriptIds.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// How a band ends: T talk, G together, L letter, O its own closing, N none.
struct BandRow
{
    int unit;
    int value; // SubjectValue: the band's threshold, 0 for the lowest
    bool regent; // the regent comes instead of the knight
    std::vector<int> pages; // the band's own pages
    char closer;
};

// clang-format off
const BandRow kBands[] = {
    {21, 8100, false, {2}, 'T'}, {21, 6400, false, {2}, 'T'}, {21, 0, false, {3}, 'T'},
    {22, 4900, false, {2}, 'T'}, {22, 0, false, {2}, 'G'},
    {23, 8100, false, {2, 2}, 'T'}, {23, 8099, false, {3}, 'T'}, {23, 6400, false, {3}, 'T'}, {23, 0, false, {3}, 'T'},
    {24, 7000, false, {3}, 'T'}, {24, 4900, false, {3}, 'T'}, {24, 0, false, {2}, 'T'},
    {25, 6400, false, {3}, 'T'}, {25, 0, false, {3}, 'T'},
    {26, 8100, false, {3}, 'T'}, {26, 6400, false, {3}, 'G'}, {26, 3600, false, {1}, 'G'},
    {26, 3599, true, {3, 2, 2}, 'L'},
    {27, 7000, false, {3}, 'O'}, {27, 4900, false, {3}, 'T'}, {27, 0, false, {2}, 'G'},
    {28, 8100, false, {3}, 'T'}, {28, 6400, false, {3}, 'T'}, {28, 4900, false, {3}, 'T'}, {28, 0, false, {1}, 'G'},
    {29, 7000, false, {3}, 'T'}, {29, 4900, false, {3}, 'T'}, {29, 0, false, {3}, 'T'},
    {30, 8100, false, {3}, 'T'}, {30, 6400, false, {3}, 'T'}, {30, 4900, false, {3}, 'T'}, {30, 0, true, {3, 2}, 'L'},
    {31, 7000, false, {3}, 'T'}, {31, 0, false, {3}, 'T'},
    {32, 4900, false, {1}, 'T'}, {32, 0, false, {1}, 'G'},
    {33, 7000, false, {3}, 'T'}, {33, 4900, false, {3}, 'T'}, {33, 0, false, {2}, 'T'},
    {34, 8100, false, {3, 3}, 'T'}, {34, 6400, false, {3, 3}, 'G'}, {34, 4900, false, {3, 3}, 'G'},
    {34, 0, true, {3, 2, 2}, 'L'},
    {35, 8100, false, {3}, 'T'}, {35, 6400, false, {2, 3}, 'T'}, {35, 0, false, {3}, 'T'},
    {36, 8100, false, {1}, 'O'}, {36, 0, true, {3, 3}, 'N'},
    {37, 8100, false, {3}, 'T'}, {37, 6400, false, {2, 3}, 'T'}, {37, 4900, true, {3, 3, 3, 2}, 'L'},
    {37, 0, true, {3, 3, 2}, 'L'},
    {38, 8100, false, {3}, 'T'}, {38, 6400, false, {3}, 'T'}, {38, 4900, false, {2}, 'T'}, {38, 0, true, {3, 2, 2}, 'L'},
    {39, 7000, false, {2}, 'T'}, {39, 4900, false, {2}, 'G'}, {39, 0, true, {3, 3, 2}, 'L'},
    {40, 7000, false, {3}, 'T'}, {40, 0, false, {3}, 'G'},
};
// clang-format on

class SummonScenesTest : public CallsFixture
{
protected:
    // Every drama variable is zeroed before each test, so control flags such as the blocked, guise
    // and uniform variables start clear. Summon itself never resets them, so a flag set earlier in
    // a test stays set for every later Summon in that test.
    void SetUp() override
    {
        CallsFixture::SetUp();
        for (int& v : drama.variables)
            v = 0;
    }

    // Clears the recorded calls and the wait count and marks the host running. It then sets
    // SubjectValue and plays the SummonLine member for the unit, so each check inside a loop sees
    // only the calls of the one scene just played.
    void Summon(int unit, int value)
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.host.running = true;
        // The value goes in unchanged. Rows such as unit 23's 8100 and 8099 show the band
        // switching right at the threshold: 8100 plays pages {2,2}, and one below it plays {3}.
        script->SubjectValue = value;
        PlayMember(u"SummonLine", unit);
    }

    // The closer by its narration, or 'N' when the scene ends on a page.
    char Closer() const
    {
        // Only the narration-window text lines count. The closer is decided by the last of them
        // alone, so earlier narration in the band cannot change the result.
        Calls lines = Only("SetTextLines(1,");
        if (lines.empty())
            return 'N';
        const std::string& last = lines.back();
        // The talk narration counts as 'T' only when the snd068 sound was also played. Otherwise
        // '?' is returned, which matches no row in kBands, so the test fails.
        if (last.find("二人はとりとめもなく") != std::string::npos)
            return Has("SetSound(tav/snd/snd068.wav)") ? 'T' : '?';
        if (last.find("二人は穏やかな") != std::string::npos)
            return 'G';
        if (last.find("姫は届けられた手紙") != std::string::npos)
            return 'L';
        // This is reached when no known narration is last. A trs9 transition then marks the unit's
        // own closing ('O', as for unit 36 at 8100); without it the scene ended on a page ('N').
        return Has("SetTransition(30,tav/trs/trs9.dds,1)") ? 'O' : 'N';
    }
};

TEST_F(SummonScenesTest, KnightsPlayTheBandTheirAffinityReaches)
{
    // Each row is summoned independently. A failure message names the unit and value, so one
    // broken band does not hide the others.
    for (const BandRow& row : kBands)
    {
        Summon(row.unit, row.value);
        // Worked example: row {23, 8100, {2,2}, 'T'} expects {2,2,2,2}. Row {36, 0, {3,3}, 'N'}
        // expects only {2,3,3}, because 'N' adds no closing page.
        std::vector<int> expected { 2 }; // the regent's announcement
        expected.insert(expected.end(), row.pages.begin(), row.pages.end());
        if (row.closer != 'N')
            expected.push_back(2);
        EXPECT_EQ(PageLines(), expected) << row.unit << " at " << row.value;
        EXPECT_EQ(Closer(), row.closer) << row.unit << " at " << row.value;
        Calls speakers = Speakers();
        // The assertion stops the test before speakers[1] could index past the end. speakers[1] is
        // the first speaker after the announcement page.
        ASSERT_GE(speakers.size(), 2u);
        EXPECT_EQ(speakers[1] == "摂政", row.regent) << row.unit << " at " << row.value;
        EXPECT_EQ(Has("SetSprite(2,tav/spr/cha/ca020031.spr)"), row.regent) << row.unit;
        EXPECT_EQ(Has("SetMusic(0,tav/mus/mus08.mlf)"), row.regent) << row.unit;
    }
}

TEST_F(SummonScenesTest, FiguresFollowTheBand)
{
    struct Case
    {
        int unit;
        int value;
        // The expected layer-2 sprite calls, in order. The empty list for unit 34 at 8100 means
        // that band never sets a layer-2 figure at all.
        Calls layer2;
    };
    const Case cases[] = {
        { 23, 8100, { "SetSprite(2,tav/spr/cha/cc021131.spr)", "SetSprite(2,tav/spr/cha/cc021031.spr)" } },
        { 30, 8100, { "SetSprite(2,tav/spr/cha/cd021031.spr)", "SetSprite(2,tav/spr/cha/cd021431.spr)" } },
        { 30, 6400, { "SetSprite(2,tav/spr/cha/cd021031.spr)", "SetSprite(2,tav/spr/cha/cd021131.spr)" } },
        { 35, 6400, { "SetSprite(2,tav/spr/cha/cd072131.spr)", "SetSprite(2,tav/spr/cha/cd072031.spr)" } },
        { 36, 8100, { "SetSprite(2,tav/spr/cha/cd080031.spr)" } },
        { 34, 8100, {} },
    };
    for (const Case& c : cases)
    {
        Summon(c.unit, c.value);
        EXPECT_EQ(Only("SetSprite(2,"), c.layer2) << c.unit << " at " << c.value;
    }
    // Unit 34 receives the princess in its study.
    Summon(34, 6400);
    // Layer 1 and the ha280000 backdrop are where this band's figure and ground appear, rather
    // than layer 2.
    EXPECT_TRUE(Has("SetSprite(1,tav/spr/cha/cd061031.spr)"));
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha280000.spr)"));
    // Unit 27's own closing has its own sound; unit 36's has none.
    Summon(27, 7000);
    EXPECT_TRUE(Has("SetSound(tav/snd/snd052.wav)"));
    Summon(36, 8100);
    // An empty result means no sound under tav/ is played at all, both in the 8100 band and in the
    // 0 band that ends on a page.
    EXPECT_EQ(Only("SetSound(tav"), Calls {});
    Summon(36, 0);
    EXPECT_EQ(Only("SetSound(tav"), Calls {});
}

TEST_F(SummonScenesTest, ControlVariablesAndTheUniform)
{
    // Unit 21 kept away: never shown, a letter instead.
    drama.variables[GTav::VarSummonBlocked21] = 1;
    // 9000 is above every threshold in kBands, so any difference from unit 21's top band {2}/'T'
    // comes from the blocked flag alone.
    Summon(21, 9000);
    EXPECT_EQ(Only("SetSprite(2,"), Calls {});
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 3, 2 }));
    EXPECT_EQ(Closer(), 'L');
    EXPECT_EQ(script->Result(), 1);

    // Unit 22 in its other guise.
    drama.variables[GTav::VarSummonGuise22] = 1;
    // The blocked flag for unit 21 is still 1 here, since Summon does not reset variables. Unit
    // 22's unguised top band would play {2} and end in talk; with the guise it plays {2,3,2} and
    // ends together.
    Summon(22, 9000);
    EXPECT_EQ(Only("SetSprite(2,"),
        (Calls { "SetSprite(2,tav/spr/cha/cc011031.spr)", "SetSprite(2,tav/spr/cha/cc011431.spr)" }));
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 3, 2 }));
    EXPECT_EQ(Closer(), 'G');
    EXPECT_EQ(script->Result(), 1);

    for (int uniform : { 0, 1 })
    {
        drama.variables[GTav::VarUniform26] = uniform;
        // -5 is neither 0 nor 1. Seeing the copy equal to the uniform afterwards therefore proves
        // the scene wrote it, rather than a leftover value passing.
        script->Uniform26Copy() = -5;
        Summon(26, 9000);
        // front() assumes at least one layer-2 figure was shown. Uniform 1 selects cc051031 and
        // uniform 0 selects cc050031 for the first figure.
        EXPECT_EQ(Only("SetSprite(2,").front(),
            uniform ? "SetSprite(2,tav/spr/cha/cc051031.spr)" : "SetSprite(2,tav/spr/cha/cc050031.spr)");
        EXPECT_EQ(script->Uniform26Copy(), uniform);
    }
}

TEST_F(SummonScenesTest, AStopInABandPlaysNoCloser)
{
    // Playing stops at the second wait. Unit 24 at 9000 falls in its 7000 talk band, so without
    // the stop snd068 would be expected; with the stop the last call is the click wait.
    drama.stopAtWait = 2;
    script->SubjectValue = 9000;
    PlayMember(u"SummonLine", 24);
    EXPECT_FALSE(Has("SetSound(tav/snd/snd068.wav)"));
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(SummonScenesTest, LordsAndDarkKnights)
{
    // The lord at 5000 shows one figure, the text window and a backdrop, and has a single speaker.
    Summon(5, 5000);
    EXPECT_EQ(Only("SetSprite"),
        (Calls { "SetSprite(1,tav/spr/cha/cb010031.spr)", "SetSprite(10,tav/spr/txt.spr)",
            "SetSprite(0,tav/spr/bac/ha080000.spr)" }));
    EXPECT_EQ(Speakers(), Calls { "エルネスト" });
    Summon(13, 5000);
    // Unit 13 shows no sprite of any layer.
    EXPECT_EQ(Only("SetSprite"), Calls {});

    // Dark knights are summoned at value 0, each with its expected closer.
    const std::pair<int, char> dark[] = { { 41, 'G' }, { 44, 'G' }, { 45, 'T' } };
    for (const auto& [unit, closer] : dark)
    {
        Summon(unit, 0);
        EXPECT_EQ(Closer(), closer) << unit;
        EXPECT_TRUE(Has("SetSprite(2,null)")) << unit;
        // Unit 45's middle page has two lines and the others' one, e.g. {2,2,2} for 45 and {2,1,2}
        // for 41 and 44.
        EXPECT_EQ(PageLines(), (std::vector<int> { 2, unit == 45 ? 2 : 1, 2 })) << unit;
    }
}

TEST_F(SummonScenesTest, TheArrivalAndTheRootClosers)
{
    Play(u"AnnounceSummonArrival");
    // The arrival opens with the ca020031 figure on layer 1, the same file that marks the regent
    // on layer 2 in band scenes. It ends by clearing layer 1.
    EXPECT_EQ(drama.calls.front(), "SetSprite(1,tav/spr/cha/ca020031.spr)");
    EXPECT_TRUE(Has("SetMusic(0,tav/mus/mus12.mlf)"));
    EXPECT_EQ(drama.calls.back(), "SetSprite(1,null)");
    for (const char16_t* closer : { u"CloseSummonTogether", u"CloseSummonByLetter" })
    {
        drama.calls.clear();
        Play(closer);
        // Both root closers share these first five calls. The snd068 sound among them is the one
        // Closer requires before it returns 'T'.
        EXPECT_EQ(Calls(drama.calls.begin(), drama.calls.begin() + 5),
            (Calls { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000100.spr)", "SetTransition(30,tav/trs/trs9.dds,1)",
                "WaitFrames(30)", "SetSound(tav/snd/snd068.wav)" }));
        EXPECT_EQ(PageLines(), std::vector<int> { 2 });
    }
}

TEST_F(SummonScenesTest, GreetingsAndFarewells)
{
    // Each pair is a unit and the line count of its single greeting page.
    const std::pair<int, int> greetings[] = { { 2, 3 }, { 3, 3 }, { 4, 2 }, { 7, 3 }, { 11, 2 }, { 12, 3 } };
    for (const auto& [unit, lines] : greetings)
    {
        drama.calls.clear();
        PlayMember(u"SummonGreeting", unit);
        Calls figures = Only("SetSprite(1,");
        ASSERT_EQ(figures.size(), 2u) << unit;
        // Only substrings are checked: the first layer-1 figure ends in 041 and the second in 040,
        // whatever the code before them.
        EXPECT_NE(figures[0].find("041.spr"), std::string::npos) << unit;
        EXPECT_NE(figures[1].find("040.spr"), std::string::npos) << unit;
        EXPECT_EQ(PageLines(), std::vector<int> { lines }) << unit;
    }
    const std::pair<int, int> farewells[] = { { 21, 3 }, { 26, 2 }, { 32, 1 }, { 35, 3 }, { 38, 2 }, { 40, 3 } };
    for (const auto& [unit, lines] : farewells)
    {
        drama.calls.clear();
        PlayMember(u"SummonFarewell", unit);
        Calls figures = Only("SetSprite(2,");
        ASSERT_EQ(figures.size(), 2u) << unit;
        EXPECT_NE(figures[0].find("020.spr"), std::string::npos) << unit;
        EXPECT_NE(figures[1].find("021.spr"), std::string::npos) << unit;
        // A farewell is a 2-line page followed by the unit's own page, e.g. {2,1} for unit 32.
        EXPECT_EQ(PageLines(), (std::vector<int> { 2, lines })) << unit;
        EXPECT_EQ(Only("SetSprite(11,"), (Calls { "SetSprite(11,tav/spr/cha/ce000001.spr)", "SetSprite(11,null)" }));
    }
    drama.calls.clear();
    PlayMember(u"SummonFarewell", 45);
    // Unit 45 differs: its own face cd170001 surrounds the plate and is shown again after the
    // clear.
    EXPECT_EQ(Only("SetSprite(11,"),
        (Calls { "SetSprite(11,tav/spr/cha/cd170001.spr)", "SetSprite(11,tav/spr/cha/ce000001.spr)",
            "SetSprite(11,null)", "SetSprite(11,tav/spr/cha/cd170001.spr)" }));
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 2 }));
    drama.calls.clear();
    PlayMember(u"SummonFarewell", 1);
    // Unit 1's farewell has only the regent speaking.
    EXPECT_EQ(Speakers(), Calls { "摂政" });
}

} // namespace
} // namespace GTavTest
