// Death scenes: each member's face, voice, pages and the pictures and
// sounds around the closer; the princess's scene; a stop on the first page
// leaves the opener's screen.
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// One expected DeathScene result per unit; the test below checks each field against what the
// recording drama captured for that unit.
struct DeathRow
{
    int unit;
    const char* face; // layer 11 before the last words
    const char* voice; // the last words' voice, null: none
    // Line counts per page in playing order, the last words first and the narration second;
    // compared whole with PageLines(), so {3, 2} means a three-line page and then a two-line page.
    std::vector<int> lines; // last words, narration
    // Matches the loop in the test: every recorded call that starts with SetSound( or SetSprite(9,
    // other than the opener's sound and picture and snd020, in recorded order; an empty list means
    // the scene plays nothing else of that kind.
    Calls extra; // sounds and layer 9 pictures besides the opener's and the closer's
};

// clang-format off
const DeathRow kDeaths[] = {
    { 2, "ca030501", nullptr, {3, 2}, {} },
    { 3, "ca050501", "rao/rao_46903003", {3, 3}, {"SetSound(tav/snd/snd051.wav)", "SetSprite(9,tav/spr/bac/hb000103.spr)"} },
    { 4, "cb000001", "bal/bal_46903003", {1, 3}, {} },
    { 5, "cb010501", nullptr, {3, 3}, {} },
    { 6, "cb020501", nullptr, {3, 3}, {"SetSound(tav/snd/snd051.wav)", "SetSprite(9,tav/spr/bac/hb000103.spr)"} },
    { 7, "cb030501", nullptr, {3, 3}, {} }, { 8, "cb040501", nullptr, {2, 2}, {} },
    { 9, "cb050501", nullptr, {3, 2}, {} }, { 10, "cb060501", nullptr, {3, 2}, {} },
    { 11, "cb070501", nullptr, {3, 2}, {} }, { 12, "cb080501", nullptr, {2, 3}, {} },
    { 21, "cc000501", "hug/hug_46903003", {2, 1}, {} }, { 22, "cc010501", "sim/sim_46903003", {1, 2}, {} },
    { 23, "cc020501", "rol/rol_43903003", {2, 3}, {} }, { 24, "cc030501", "mar/mar_43903003", {2, 3}, {} },
    { 25, "cc040501", "ric/ric_46903003", {2, 2}, {} }, { 26, "cc050501", "noe/noe_46903003", {1, 2}, {} },
    { 27, "cc060501", "thi/thi_46903003", {2, 2}, {} },
    { 28, "cd002301", nullptr, {2, 2}, {"SetSound(tav/snd/snd070.wav)"} },
    { 29, "cd010501", nullptr, {2, 3}, {} }, { 30, "cd020501", nullptr, {3, 2}, {} },
    { 31, "cd030501", nullptr, {2, 3}, {} }, { 32, "cd040501", nullptr, {1, 3}, {} },
    { 33, "cd050501", nullptr, {3, 3}, {} },
    { 34, "cd060501", nullptr, {3, 3}, {"SetSound(tav/snd/snd025.wav)"} },
    { 35, "cd070501", nullptr, {3, 2}, {} }, { 36, "cd080001", nullptr, {1, 2}, {} },
    { 37, "cd090501", nullptr, {3, 3}, {} }, { 38, "cd100501", nullptr, {3, 2}, {} },
    { 39, "cd110501", nullptr, {3, 2}, {} }, { 40, "cd120501", nullptr, {3, 3}, {} },
    { 41, "cd130001", nullptr, {1, 2}, {"SetSound(tav/snd/snd028.wav)"} },
    { 42, "cd140001", nullptr, {1, 3}, {} }, { 43, "cd150001", nullptr, {1, 3}, {} },
    { 44, "cd160001", nullptr, {1, 3}, {} },
    { 45, "cd170001", nullptr, {1, 2}, {"SetSound(tav/snd/snd064.wav)", "SetSprite(9,tav/spr/bac/hb000003.spr)"} },
};
// clang-format on

const Calls kOpener = { "SetSound(tav/snd/snd034.wav)", "SetTransition(0,null,0)",
    "SetSprite(9,tav/spr/bac/hb000201.spr)", "SetSprite(10,tav/spr/txt.spr)" };

class DeathScenesTest : public BattleFixture
{
};

TEST_F(DeathScenesTest, MembersShowTheLastWordsThenTheNarration)
{
    // Each row starts from Reset() so one unit's calls never count toward the next unit's checks;
    // streaming row.unit names the failing row.
    for (const DeathRow& row : kDeaths)
    {
        Reset();
        PlayMember(u"DeathScene", row.unit);
        // The first four recorded calls must equal kOpener exactly and in order, so any call
        // inserted before the opener's text layer fails here.
        EXPECT_EQ(Calls(drama.calls.begin(), drama.calls.begin() + 4), kOpener) << row.unit;
        EXPECT_EQ(drama.Presentation()[4], Cha(11, row.face)) << row.unit;
        EXPECT_EQ(PageLines(), row.lines) << row.unit;
        Calls speakers = Speakers();
        // Exactly two speakers: a named one for the last words, then the two full-width spaces the
        // narration page uses as its name.
        ASSERT_EQ(speakers.size(), 2u) << row.unit;
        EXPECT_NE(speakers[0], "\u3000\u3000") << row.unit;
        EXPECT_EQ(speakers[1], "\u3000\u3000") << row.unit;
        // A null voice means no SetVoice at all; otherwise exactly one, built as SetVoice(tav/vce/
        // + voice + .wav), e.g. unit 3 gives SetVoice(tav/vce/rao/rao_46903003.wav).
        EXPECT_EQ(VoiceFiles(), row.voice ? Calls { std::string("SetVoice(tav/vce/") + row.voice + ".wav)" } : Calls {})
            << row.unit;
        // The closer between the pages, then the narration plate.
        int close = Index("SetTransition(30,tav/trs/trs8.dds,1)");
        // The closer's transition must come after the first page's click wait, so it sits between
        // the two pages.
        ASSERT_GT(close, Index("WaitClick(180)")) << row.unit;
        // Three calls after the closer, the narration plate ce000001 goes onto layer 11.
        EXPECT_EQ(drama.calls[close + 3], Cha(11, "ce000001")) << row.unit;
        Calls extra;
        // rfind(prefix, 0) == 0 is a starts-with test; snd020 is left out with the opener's calls
        // because the stop test below ties it to the closer.
        for (const std::string& call : drama.calls)
            if ((call.rfind("SetSound(", 0) == 0 || call.rfind("SetSprite(9,", 0) == 0) && call != kOpener[0]
                && call != kOpener[2] && call != "SetSound(tav/snd/snd020.wav)")
                extra.push_back(call);
        EXPECT_EQ(extra, row.extra) << row.unit;
        EXPECT_EQ(Pages(), 2) << row.unit;
        EXPECT_FALSE(Reported()) << row.unit;
    }
    // Unit 13 has no DeathScene member at all.
    EXPECT_EQ(GTav::FindMember(u"DeathScene", 13), nullptr);
}

TEST_F(DeathScenesTest, TheNinthLayerPictureFollowsTheCloser)
{
    // Unit 45's layer 9 picture must come after the 30-frame wait.
    PlayMember(u"DeathScene", 45);
    EXPECT_GT(Index("SetSprite(9,tav/spr/bac/hb000003.spr)"), Index("WaitFrames(30)"));
    Reset();
    // Unit 28's sound plays on the first page, before the first click wait.
    PlayMember(u"DeathScene", 28);
    EXPECT_LT(Index("SetSound(tav/snd/snd070.wav)"), Index("WaitClick(180)"));
}

TEST_F(DeathScenesTest, KnightsShowTheirServiceInTheirDefeatPose)
{
    // With master 1, unit 23's face becomes cc021501 instead of the cc020501 in kDeaths.
    SetMaster(23, 1);
    PlayMember(u"DeathScene", 23);
    EXPECT_EQ(drama.calls[4], Cha(11, "cc021501"));
}

TEST_F(DeathScenesTest, ThePrincessDiesInHerMaidsArms)
{
    // Unit 1 is not in kDeaths: four pages, two by the maid, one by the princess and the
    // narration.
    PlayMember(u"DeathScene", 1);
    EXPECT_EQ(Calls(drama.calls.begin(), drama.calls.begin() + 4), kOpener);
    EXPECT_EQ(drama.calls[4], Cha(11, "ca010501"));
    EXPECT_EQ(Speakers(), (Calls { "侍女", "侍女", "リュシエンヌ", "\u3000\u3000" }));
    EXPECT_EQ(PageLines(), (std::vector<int> { 1, 3, 1, 3 }));
    EXPECT_EQ(
        VoiceFiles(), (Calls { "SetVoice(tav/vce/mai/mai_02903001.wav)", "SetVoice(tav/vce/mai/mai_02903002.wav)" }));
    // The ca000001 face goes up before the princess's name is set, and the closer comes after her
    // page.
    EXPECT_LT(Index(Cha(11, "ca000001")), Index("SetText(0,リュシエンヌ)"));
    EXPECT_GT(Index("SetTransition(30,tav/trs/trs8.dds,1)"), Index("SetText(0,リュシエンヌ)"));
    // The scene ends on the narration's wait, a clear, background ib040000 on layer 0, a plain
    // transition and a last wait.
    Calls tail(drama.calls.end() - 5, drama.calls.end());
    EXPECT_EQ(tail,
        (Calls {
            "WaitClick(180)", "ClearScreen()", Bac(0, "ib040000"), "SetTransition(30,null,0)", "WaitClick(180)" }));
}

TEST_F(DeathScenesTest, AStopOnTheFirstPageSkipsTheCloser)
{
    for (int unit : { 1, 3, 28, 45 })
    {
        Reset();
        // Stops at the first click wait; the last call must be that wait and the closer's snd020
        // must never play, including for the units with extra sounds and pictures.
        drama.stopAtWait = 1;
        PlayMember(u"DeathScene", unit);
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << unit;
        EXPECT_FALSE(Has("SetSound(tav/snd/snd020.wav)")) << unit;
    }
    // A stop inside the closer's wait: the closer puts no plate back and
    // the narration page's own check ends the scene.
    Reset();
    // Stops at the second wait, which belongs to the closer here.
    drama.stopAtWait = 2;
    PlayMember(u"DeathScene", 3);
    EXPECT_FALSE(Has(Cha(11, "ce000001")));
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
