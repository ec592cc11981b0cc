// Funding scenes: each member's figure, pages and lines; the narration
// opener of the answers; placeholders; the stop inside the opener.
#include "script/ScriptIds.h"
#include "script/dispatch/DispatchCharaCall.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// One row per giver: the layer-1 figure it shows and the line count of each page.
struct OfferRow
{
    int unit;
    const char* figure; // layer 1, null: none
    std::vector<int> lines;
};

// clang-format off
const OfferRow kOffers[] = {
    { 1, nullptr, {1} },
    { 2, "tav/spr/cha/ca030031.spr", {3} }, { 3, "tav/spr/cha/ca050631.spr", {3} },
    { 4, "tav/spr/cha/cb000031.spr", {3} }, { 5, "tav/spr/cha/cb010031.spr", {3} },
    { 6, "tav/spr/cha/cb020031.spr", {3} }, { 7, "tav/spr/cha/cb030131.spr", {2} },
    { 8, "tav/spr/cha/cb040031.spr", {3} }, { 9, "tav/spr/cha/cb050031.spr", {3} },
    { 10, "tav/spr/cha/cb060031.spr", {3} }, { 11, "tav/spr/cha/cb070031.spr", {3} },
    { 12, "tav/spr/cha/cb080031.spr", {3} },
};

// Receiver: refusal figure and lines, acceptance figure and lines (the
// opener's three-line narration comes first).
struct AnswerRow
{
    int unit;
    const char* refuseFigure;
    std::vector<int> refuseLines;
    const char* acceptFigure;
    std::vector<int> acceptLines;
};

const AnswerRow kAnswers[] = {
    { 2, "tav/spr/cha/ca030031.spr", {3, 3}, "tav/spr/cha/ca030131.spr", {3, 3} },
    { 3, "tav/spr/cha/ca050731.spr", {3, 3}, "tav/spr/cha/ca050631.spr", {3, 2, 3} },
    { 4, "tav/spr/cha/cb000031.spr", {3, 3}, "tav/spr/cha/cb000131.spr", {3, 2} },
    { 5, "tav/spr/cha/cb010031.spr", {3, 3}, "tav/spr/cha/cb010131.spr", {3, 3} },
    { 6, "tav/spr/cha/cb020031.spr", {3, 3}, "tav/spr/cha/cb020031.spr", {3, 3} },
    { 7, "tav/spr/cha/cb030231.spr", {3, 3}, "tav/spr/cha/cb030131.spr", {3, 3} },
    { 8, "tav/spr/cha/cb040431.spr", {3, 3}, "tav/spr/cha/cb040131.spr", {3, 3} },
    { 9, "tav/spr/cha/cb050431.spr", {3, 3}, "tav/spr/cha/cb050031.spr", {3, 2} },
    { 10, "tav/spr/cha/cb060431.spr", {3, 3}, "tav/spr/cha/cb060031.spr", {3, 2} },
    { 11, "tav/spr/cha/cb070031.spr", {3, 3}, "tav/spr/cha/cb070131.spr", {3, 3} },
    { 12, "tav/spr/cha/cb080231.spr", {3, 3}, "tav/spr/cha/cb080031.spr", {3, 3} },
};
// clang-format on

class FundingScenesTest : public CallsFixture
{
protected:
    // Names units 4 and 10 so that the narration, with Target 4 as giver, can be checked in
    // TheNarrationNamesGiverThenReceiver.
    void SetUp() override
    {
        CallsFixture::SetUp();
        Name(data.block.units[4].name, u"バルタザール");
        Name(data.block.units[10].name, u"マルグリット");
    }

    // This Reset clears only the recording, the wait count and the host's running flag, so script
    // fields such as Target set before a loop stay set for every run.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.host.running = true;
    }
};

TEST_F(FundingScenesTest, OffersShowTheLordAtHome)
{
    for (const OfferRow& row : kOffers)
    {
        Reset();
        PlayMember(u"FundingOffer", row.unit);
        Calls figure = Only("SetSprite(1,");
        // Unit 1 has a null figure, so its offer must draw nothing on layer 1.
        EXPECT_EQ(figure, row.figure ? Calls { std::string("SetSprite(1,") + row.figure + ")" } : Calls {}) << row.unit;
        EXPECT_EQ(PageLines(), row.lines) << row.unit;
        EXPECT_EQ(Count("WaitFrames(10)"), 1) << row.unit;
        // The offer opens by drawing the backdrop on layer 0 before anything else.
        EXPECT_EQ(drama.calls.front().rfind("SetSprite(0,", 0), 0u) << row.unit;
        EXPECT_EQ(Only("SetVoice(tav"), Calls {}) << row.unit;
    }
}

TEST_F(FundingScenesTest, PlaceholdersShowOnePageOverTheScreen)
{
    // Units 13, 21 and 45 offer without a figure; unit 13 also refuses and accepts this way.
    const std::pair<const char16_t*, int> members[] = {
        { u"FundingOffer", 13 },
        { u"FundingOffer", 21 },
        { u"FundingOffer", 45 },
        { u"FundingRefuse", 13 },
        { u"FundingAccept", 13 },
    };
    for (const auto& [family, unit] : members)
    {
        Reset();
        PlayMember(family, unit);
        EXPECT_EQ(Only("SetSprite"), Calls {}) << unit;
        EXPECT_EQ(PageLines(), std::vector<int> { 1 }) << unit;
        // Each placeholder shows one one-line page under the herald, with no sprite on any layer.
        EXPECT_EQ(Speakers(), Calls { "紋章官" }) << unit;
    }
    // FundingRefuse has no member for unit 21, so FindMember returns nullptr there.
    EXPECT_EQ(GTav::FindMember(u"FundingRefuse", 21), nullptr);
}

TEST_F(FundingScenesTest, AnswersOpenWithTheNarrationAndShowTheReceiver)
{
    // Target is set once before the loop, and this fixture's Reset does not clear it, so every
    // answer has unit 4 as giver.
    script->Target = 4;
    for (const AnswerRow& row : kAnswers)
    {
        for (bool accept : { false, true })
        {
            Reset();
            PlayMember(accept ? u"FundingAccept" : u"FundingRefuse", row.unit);
            const char* figure = accept ? row.acceptFigure : row.refuseFigure;
            EXPECT_EQ(Only("SetSprite(1,"), Calls { std::string("SetSprite(1,") + figure + ")" }) << row.unit;
            // Each vector begins with the narration's page; for example, unit 3 accepting gives
            // {3, 2, 3}: the narration and then two pages of its own.
            EXPECT_EQ(PageLines(), accept ? row.acceptLines : row.refuseLines) << row.unit;
            Calls speakers = Speakers();
            ASSERT_FALSE(speakers.empty());
            // The narration page's speaker is two ideographic spaces.
            EXPECT_EQ(speakers.front(), "\u3000\u3000");
            // The fade of the opener, then the receiver's home under the
            // member's 10-frame transition.
            EXPECT_EQ(Count("WaitFrames(20)"), 1) << row.unit;
            // Exactly one 20-frame fade and one 10-frame transition appear in each answer.
            EXPECT_EQ(Count("WaitFrames(10)"), 1) << row.unit;
        }
    }
}

TEST_F(FundingScenesTest, TheNarrationNamesGiverThenReceiver)
{
    script->Target = 4;
    PlayMember(u"FundingRefuse", 10);
    Calls lines = Only("SetTextLines(1,");
    ASSERT_FALSE(lines.empty());
    // The narration's first line names unit 4, the Target, before unit 10, the receiver, and the
    // call ends with an empty last line.
    EXPECT_EQ(lines.front().rfind("SetTextLines(1,[バルタザールからマルグリットへ、|", 0), 0u) << lines.front();
    EXPECT_TRUE(lines.front().ends_with("|])")) << lines.front();
}

// The princess's answer shows her face on layer 11 and uses transition 0, not the 10-frame
// transition of the other members.
TEST_F(FundingScenesTest, ThePrincessAnswersWithoutATransitionOfHerOwn)
{
    script->Target = 4;
    PlayMember(u"FundingAccept", 1);
    Calls expected = {
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
    };
    Calls presentation = drama.Presentation();
    auto fade = std::find(presentation.begin(), presentation.end(), "WaitFrames(20)");
    ASSERT_NE(fade, presentation.end());
    Calls after(fade + 1, presentation.end());
    // after[5] is taken from the recording itself, so the check fixes the order of calls but not
    // the text of her page.
    EXPECT_EQ(after,
        (Calls { "SetSprite(0,tav/spr/bac/ha160000.spr)", "SetSprite(10,tav/spr/txt.spr)",
            "SetSprite(11,tav/spr/cha/ca000001.spr)", "SetVoice(null)", "SetText(0,リュシエンヌ)", after[5],
            "SetTransition(0,null,0)", "WaitClick(180)" }));
    // Two pages: the narration and hers.
    EXPECT_EQ(Pages(), 2);
}

TEST_F(FundingScenesTest, AStopInTheNarrationStillStartsTheMembersTransition)
{
    // The stop falls in the narration, yet the member still draws its figure and starts its
    // 10-frame transition, and the scene-end backdrop hb000100 is never drawn.
    drama.stopAtWait = 1;
    PlayMember(u"FundingRefuse", 7);
    Calls presentation = drama.Presentation();
    ASSERT_GE(presentation.size(), 3u);
    EXPECT_EQ(Calls(presentation.end() - 3, presentation.end()),
        (Calls { "SetSprite(1,tav/spr/cha/cb030231.spr)", "SetTransition(10,null,0)", "WaitFrames(10)" }));
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));

    Reset();
    drama.stopAtWait = 1;
    PlayMember(u"FundingRefuse", 1);
    EXPECT_EQ(Pages(), 2); // the princess's page still shows, then the member ends
}

TEST_F(FundingScenesTest, AReceiverWithoutAMemberStillCountsAsHandled)
{
    // Phase 3 of a funding call with subject 30 and area 255 finds no member: nothing is shown,
    // but the label is set and EventResult reads 2.
    script->CallKind = GTav::CallFunding;
    script->Phase = 3;
    script->Subject = 30;
    script->SubjectArea = 255;
    GTav::DispatchCharaCall(*script);
    EXPECT_EQ(Pages(), 0);
    EXPECT_EQ(std::u16string(script->CallLabel), u"資金提供：拒否");
    EXPECT_EQ(script->EventResult, 2);
}

} // namespace
} // namespace GTavTest
