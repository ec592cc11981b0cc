// Assassination scenes: each lord's backdrop, face and lines; the
// princess's order acknowledged by the regent; unit 13's caption; the
// regent's advice naming the target.
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

struct LineRow
{
    int unit;
    const char* backdrop;
    const char* face;
    int lines;
};

// clang-format off
const LineRow kLines[] = {
    { 2, "ha100000", "ca030001", 3 }, { 3, "ha351100", "ca050001", 3 }, { 4, "ha100000", "cb000001", 3 },
    { 5, "ha110000", "cb010001", 2 }, { 6, "ha100000", "cb020001", 3 }, { 7, "ha100000", "cb030001", 3 },
    { 8, "ha110000", "cb040001", 3 }, { 9, "ha100000", "cb050001", 3 }, { 10, "ha210000", "cb060001", 3 },
    { 11, "ha200000", "cb070001", 3 }, { 12, "ha100000", "cb080001", 3 },
};
// clang-format on

class AssassinationScenesTest : public CallsFixture
{
protected:
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
    }
};

TEST_F(AssassinationScenesTest, LordsGiveTheOrderAndLeaveTheirLayersSet)
{
    for (const LineRow& row : kLines)
    {
        Reset();
        PlayMember(u"AssassinationLine", row.unit);
        EXPECT_EQ(drama.calls,
            (Calls { std::string("SetSprite(0,tav/spr/bac/") + row.backdrop + ".spr)", "SetTransition(30,null,0)",
                "WaitFrames(30)", "SetSprite(10,tav/spr/txt.spr)",
                std::string("SetSprite(11,tav/spr/cha/") + row.face + ".spr)", drama.calls[5], drama.calls[6],
                drama.calls[7], "SetTransition(0,null,0)", "WaitClick(180)" }))
            << row.unit;
        EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << row.unit;
    }
}

TEST_F(AssassinationScenesTest, ThePrincessesOrderEndsTheSceneOnlyWhenTheGameGoesOn)
{
    PlayMember(u"AssassinationLine", 1);
    EXPECT_EQ(Speakers(), Calls { "摂政" });
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    EXPECT_TRUE(Has("SetSprite(1,tav/spr/cha/ca020631.spr)"));
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));

    Reset();
    drama.stopAtWait = 2;
    PlayMember(u"AssassinationLine", 1);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(AssassinationScenesTest, TheBishopsSeatShowsOnlyACaption)
{
    PlayMember(u"AssassinationLine", 13);
    EXPECT_EQ(Speakers(), Calls { "\u3000\u3000" });
    EXPECT_EQ(PageLines(), std::vector<int> { 1 });
    EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)");

    Reset();
    drama.stopAtWait = 2;
    PlayMember(u"AssassinationLine", 13);
    EXPECT_FALSE(Has("SetSprite(11,null)"));
}

TEST_F(AssassinationScenesTest, KnightsHavePlaceholdersOnly)
{
    for (int unit : { 21, 33, 45 })
    {
        Reset();
        PlayMember(u"AssassinationLine", unit);
        EXPECT_EQ(Only("SetSprite"), Calls {});
        EXPECT_EQ(Pages(), 1);
    }
}

TEST_F(AssassinationScenesTest, TheAdviceNamesThePendingPartner)
{
    Name(data.block.units[7].name, u"ガストン");
    script->Target = 7;
    Play(u"AdviseAssassinationTarget");
    Calls lines = Only("SetTextLines(1,");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("|ガストン殿でございましょう。|"), std::string::npos) << lines[0];
    EXPECT_EQ(Speakers(), Calls { "摂政" });
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)"); // no scene end, no music change
    EXPECT_EQ(Only("SetMusic"), Calls {});

    Reset();
    drama.stopAtWait = 1;
    Play(u"AdviseAssassinationTarget");
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");
}

} // namespace
} // namespace GTavTest
