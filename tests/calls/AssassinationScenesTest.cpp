// Assassination scenes: each lord's backdrop, face and lines; the
// princess's order acknowledged by the regent; unit 13's caption; the
// regent's advice naming the target.
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// The exact call sequence of one lord's AssassinationLine scene: backdrop, fade, text plate, face,
// name plate and page, then a wait for a click.
struct LineRow
{
    int unit;
    const char* backdrop;
    const char* face;
    const char* plate;
    // Joined with "|" exactly as the lines appear inside the SetTextLines brackets, so the whole
    // call can be compared verbatim.
    const char* page; // the order's lines, "|" between them
    int lines;
};

// clang-format off
// columns: unit, backdrop, face, name plate, page, line count
const LineRow kLines[] = {
    { 2, "ha100000", "ca030001", "ゴドフロワ", "目障りな者には、消えてもらうに限る。|手の者を放て。|わしの名が出るようなへまはするでないぞ。", 3 },
    { 3, "ha351100", "ca050001", "ラウル", "邪魔だ。|闇に紛れて始末しろ。|……痕跡は一つも残すな。", 3 },
    { 4, "ha100000", "cb000001", "バルタザール", "武人として恥ずべき手とは承知の上……|だが、領を守るためには是非もない。|頼んだぞ。", 3 },
    { 5, "ha110000", "cb010001", "エルネスト", "言葉で止められる相手なら、そうしたのですが。|……速やかに、静かに済ませてください。", 2 },
    { 6, "ha100000", "cb020001", "ヴィクトル", "あの者は、港の商いの邪魔になる。|損得を突き詰めれば、|これが最も安上がりです。静かに頼みますよ。", 3 },
    { 7, "ha100000", "cb030001", "ガストン", "気に食わねえ野郎がいやがる。|夜のうちに片付けてこい！|しくじったら承知しねえぞ！", 3 },
    { 8, "ha110000", "cb040001", "アルノー", "こ、こんなこと、本当はしたくないんです……|でも、やらなければ、こちらがやられてしまう……|お、お願いします……。", 3 },
    { 9, "ha100000", "cb050001", "ルネ", "心苦しいことですが、|この先の平穏のためには、避けられぬ務めです。|くれぐれも、余計な血は流さぬように。", 3 },
    { 10, "ha210000", "cb060001", "マルグリット", "民に仇なす者を、これ以上のさばらせてはおけません。|刺客をお放ちなさい。|責めは、わたくしが一身に負います。", 3 },
    { 11, "ha200000", "cb070001", "フェルナン", "目障りな奴には、消えてもらうまでじゃ。|手はずは整えてある。|しくじるでないぞ。", 3 },
    { 12, "ha100000", "cb080001", "ピエール", "あいつ、ぼくに意地悪するんだ。|やり方は、じいやが書いてくれたよ。|失敗したら、許さないからね。", 3 },
};
// clang-format on

class AssassinationScenesTest : public CallsFixture
{
protected:
    // Clears the calls and wait counters, turns off the stop and sets the host running, so each
    // row and each rerun starts clean.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
    }
};

// Each lord's scene must be exactly these ten calls. It ends on the click wait with no layer
// cleared, so the backdrop, plate and face stay set after it.
TEST_F(AssassinationScenesTest, LordsGiveTheOrderAndLeaveTheirLayersSet)
{
    for (const LineRow& row : kLines)
    {
        Reset();
        PlayMember(u"AssassinationLine", row.unit);
        EXPECT_EQ(drama.calls,
            (Calls { std::string("SetSprite(0,tav/spr/bac/") + row.backdrop + ".spr)", "SetTransition(30,null,0)",
                "WaitFrames(30)", "SetSprite(10,tav/spr/txt.spr)",
                std::string("SetSprite(11,tav/spr/cha/") + row.face + ".spr)", "SetVoice(null)",
                std::string("SetText(0,") + row.plate + ")", std::string("SetTextLines(1,[") + row.page + "])",
                "SetTransition(0,null,0)", "WaitClick(180)" }))
            << row.unit;
        EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << row.unit;
    }
}

TEST_F(AssassinationScenesTest, ThePrincessesOrderEndsTheSceneOnlyWhenTheGameGoesOn)
{
    // For unit 1 the regent acknowledges the order in a 3-line page with figure ca020631, and the
    // scene ends on the hb000100 backdrop.
    PlayMember(u"AssassinationLine", 1);
    EXPECT_EQ(Speakers(), Calls { "摂政" });
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    EXPECT_TRUE(Has("SetSprite(1,tav/spr/cha/ca020631.spr)"));
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));

    Reset();
    // Stopping at the second wait (the page's click) must end the recording there, so no scene end
    // follows.
    drama.stopAtWait = 2;
    PlayMember(u"AssassinationLine", 1);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(AssassinationScenesTest, TheBishopsSeatShowsOnlyACaption)
{
    // Unit 13's caption sits on the narration plate and is cleared after the page. With a stop at
    // the second wait, that clear must not be reached.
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
    // Sampled knights at both ends of the range and one in the middle: no sprite calls at all, one
    // page only.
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
    // Named here because this fixture's SetUp names no units.
    Name(data.block.units[7].name, u"ガストン");
    script->Target = 7;
    Play(u"AdviseAssassinationTarget");
    Calls lines = Only("SetTextLines(1,");
    ASSERT_EQ(lines.size(), 1u);
    // The name sits between "|" separators, so it must be a line of its own in the page.
    EXPECT_NE(lines[0].find("|ガストン殿でございましょう。|"), std::string::npos) << lines[0];
    EXPECT_EQ(Speakers(), Calls { "摂政" });
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)"); // no scene end, no music change
    EXPECT_EQ(Only("SetMusic"), Calls {});

    Reset();
    // A stop at the first wait must end the recording on the 30-frame fade, before the page is
    // shown.
    drama.stopAtWait = 1;
    Play(u"AdviseAssassinationTarget");
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");
}

} // namespace
} // namespace GTavTest
