// Aid request scenes: each member's backdrop, figure and lines; the
// narration opener of the answers; the closing narrations.
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// One row per unit's AidRequest scene. The test expects the backdrop as the very first call, at
// most this one layer-1 figure, a single page of this many lines, and a WaitFrames(30) only when
// fadesIn is set.
struct RequestRow
{
    int unit;
    const char* backdrop;
    // A null figure means the scene must make no SetSprite(1, call at all, as for unit 13.
    const char* figure; // layer 1, null: none
    int lines;
    // True expects exactly one WaitFrames(30), false expects none; only units 1 and 13 fade in.
    bool fadesIn; // a 30-frame transition before the page
};

// clang-format off
const RequestRow kRequests[] = {
    { 1, "ha020000", "ca020031", 2, true },
    { 2, "ha100000", "ca030031", 3, false }, { 3, "ha351100", "ca050031", 3, false },
    { 4, "ha100000", "cb000031", 3, false }, { 5, "ha100000", "cb010031", 2, false },
    { 6, "ha101000", "cb020031", 3, false }, { 7, "ha100000", "cb030031", 3, false },
    { 8, "ha100000", "cb040031", 3, false }, { 9, "ha100000", "cb050031", 3, false },
    { 10, "ha100000", "cb060031", 3, false }, { 11, "ha100000", "cb070031", 3, false },
    { 12, "ha100000", "cb080031", 3, false }, { 13, "ha130000", nullptr, 1, true },
};

// The figure and the line count of the lord's own page, for a refusal and for an acceptance; the
// opener page before it always has 3 lines.
struct AnswerRow
{
    int unit;
    // Null skips the refusal case in the loop; unit 13's refusal has no figure and is checked in
    // TheBishopsRefusalIsAPlaceholder.
    const char* refuseFigure;
    int refuseLines;
    const char* acceptFigure;
    int acceptLines;
};

// Units 2 to 13 only; unit 1's acceptance differs in its page count and waits and is checked after
// the loop.
const AnswerRow kAnswers[] = {
    { 2, "ca030031", 3, "ca030031", 2 }, { 3, "ca050031", 2, "ca050631", 2 },
    { 4, "cb000031", 2, "cb000131", 2 }, { 5, "cb010031", 2, "cb010031", 2 },
    { 6, "cb020031", 3, "cb020031", 3 }, { 7, "cb030031", 2, "cb030031", 2 },
    { 8, "cb040031", 3, "cb040031", 3 }, { 9, "cb050431", 3, "cb050131", 3 },
    { 10, "cb060031", 2, "cb060031", 2 }, { 11, "cb070231", 3, "cb070031", 3 },
    { 12, "cb080131", 2, "cb080031", 3 }, { 13, nullptr, 0, "ca040031", 3 },
};
// clang-format on

std::string Figure(const char* code)
{
    // The code must not be null; callers check row.figure before calling.
    return std::string("SetSprite(1,tav/spr/cha/") + code + ".spr)";
}

class AidScenesTest : public CallsFixture
{
protected:
    // These names let the tests find them in the generated text: unit 3 in the closing narrations
    // (Target 3), and units 7 and 1 in unit 1's acceptance opener.
    void SetUp() override
    {
        CallsFixture::SetUp();
        Name(data.block.units[3].name, u"ラウル");
        Name(data.block.units[7].name, u"ガストン");
        Name(data.block.units[1].name, u"リュシエンヌ");
    }

    // Clears the recorded calls and wait counters, turns off the stop (0) and marks the host
    // running again, so each row starts clean. Script Target and the unit names set in SetUp are
    // kept.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
    }
};

TEST_F(AidScenesTest, RequestsShowTheLordsPlea)
{
    for (const RequestRow& row : kRequests)
    {
        Reset();
        PlayMember(u"AidRequest", row.unit);
        EXPECT_EQ(drama.calls.front(), std::string("SetSprite(0,tav/spr/bac/") + row.backdrop + ".spr)") << row.unit;
        // Only keeps the calls that start with the prefix, so a null figure expects an empty list.
        EXPECT_EQ(Only("SetSprite(1,"), row.figure ? Calls { Figure(row.figure) } : Calls {}) << row.unit;
        EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << row.unit;
        EXPECT_EQ(Count("WaitFrames(30)"), row.fadesIn ? 1 : 0) << row.unit;
    }
    // The regent speaks for the princess's seat; unit 13's page is a caption
    // over the narration plate, which goes once the page was read.
    Reset();
    PlayMember(u"AidRequest", 1);
    EXPECT_EQ(Speakers(), Calls { "摂政" });
    Reset();
    PlayMember(u"AidRequest", 13);
    EXPECT_EQ(Speakers(), Calls { "\u3000\u3000" });
    EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)");
}

TEST_F(AidScenesTest, AnswersOpenWithTheRequestAndShowTheAskedLord)
{
    // Unit 7 is named ガストン in SetUp; the answer's opener names this asker.
    script->Target = 7;
    for (const AnswerRow& row : kAnswers)
    {
        for (bool accept : { false, true })
        {
            const char* figure = accept ? row.acceptFigure : row.refuseFigure;
            if (!figure)
                continue;
            Reset();
            PlayMember(accept ? u"AidAccept" : u"AidRefuse", row.unit);
            EXPECT_EQ(Only("SetSprite(1,"), Calls { Figure(figure) }) << row.unit;
            // The opener's 3 lines first, then the lord's page chosen by accept.
            EXPECT_EQ(PageLines(), (std::vector<int> { 3, accept ? row.acceptLines : row.refuseLines })) << row.unit;
            EXPECT_EQ(Count("SetMusic(0,tav/mus/mus03.mlf)"), 1) << row.unit;
            // Two 10-frame transitions: one into the opener, one into the lord's page.
            EXPECT_EQ(Count("WaitFrames(10)"), 2) << row.unit;
        }
    }
    // Unit 1's acceptance has a one-line second page and only one 10-frame wait, and shows a face
    // on layer 11.
    Reset();
    PlayMember(u"AidAccept", 1);
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 1 }));
    EXPECT_EQ(Count("WaitFrames(10)"), 1);
    EXPECT_TRUE(Has("SetSprite(11,tav/spr/cha/ca000001.spr)"));
    Calls lines = Only("SetTextLines(1,");
    // rfind with position 0 is a prefix test: the opener line must begin with the asker's name and
    // then unit 1's name.
    EXPECT_EQ(lines.front().rfind("SetTextLines(1,[ガストンはリュシエンヌに、", 0), 0u) << lines.front();
}

TEST_F(AidScenesTest, TheBishopsRefusalIsAPlaceholder)
{
    // The bishop's refusal shows no sprite at all and is a single page spoken by セレスタン.
    PlayMember(u"AidRefuse", 13);
    EXPECT_EQ(Only("SetSprite"), Calls {});
    EXPECT_EQ(Speakers(), Calls { "セレスタン" });
    EXPECT_EQ(Pages(), 1);
}

TEST_F(AidScenesTest, AStopInTheOpenerStillStartsTheMembersTransition)
{
    script->Target = 7;
    // A stop at the first wait cuts the opener short. The last four presented calls must still be
    // unit 9's refusal backdrop, figure, transition and 10-frame wait.
    drama.stopAtWait = 1;
    PlayMember(u"AidRefuse", 9);
    Calls p = drama.Presentation();
    ASSERT_GE(p.size(), 4u);
    EXPECT_EQ(Calls(p.end() - 4, p.end()),
        (Calls { "SetSprite(0,tav/spr/bac/ha100000.spr)", Figure("cb050431"), "SetTransition(10,null,0)",
            "WaitFrames(10)" }));
}

TEST_F(AidScenesTest, ClosingNarrationsEndTheSceneOnlyWhenTheGameGoesOn)
{
    // Unit 3 is named ラウル in SetUp, and both narrations must mention that name.
    script->Target = 3;
    for (const char16_t* name : { u"NarrateAidSent", u"NarrateAidRefused" })
    {
        // Compared as a string view, because comparing the two pointers would compare addresses,
        // not text.
        bool sent = std::u16string_view(name) == u"NarrateAidSent";
        for (int stop : { 0, 1 })
        {
            Reset();
            drama.stopAtWait = stop;
            Play(name);
            EXPECT_EQ(Has("SetSound(tav/snd/snd002.wav)"), sent);
            EXPECT_EQ(PageLines(), std::vector<int> { 3 });
            // The hb000100 backdrop ends the scene and must appear only when no stop cut the
            // narration short.
            EXPECT_EQ(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"), stop == 0) << stop;
            Calls lines = Only("SetTextLines(1,");
            EXPECT_NE(lines.front().find("ラウル"), std::string::npos);
        }
    }
}

} // namespace
} // namespace GTavTest
