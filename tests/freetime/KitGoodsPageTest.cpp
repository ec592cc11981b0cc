// The scene kit's goods page and continue check: the notice's three lines
// by goods range, and a check that ends the scene once the game stops.
#include "script/kit/GoodsNotice.h"
#include "script/kit/SceneKit.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav::Kit;

// GoodsCategoryLabel returns null outside its ranges. The cases sit on range edges: 1199, 1300,
// 1540 and 1760 fall just outside, and 1200 and 1299 both give the gift label.
TEST(KitGoodsPage, LabelsByRange)
{
    const std::pair<int, const char*> cases[] = {
        { 1199, nullptr },
        { 1200, "贈物" },
        { 1299, "贈物" },
        { 1300, nullptr },
        { 1400, "衣装：頭部" },
        { 1420, "衣装：ワンピース" },
        { 1459, "衣装：ツーピース上" },
        { 1460, "衣装：ツーピース下" },
        { 1480, "衣装：腕部" },
        { 1500, "衣装：靴" },
        { 1539, "衣装：アクセサリ" },
        { 1540, nullptr },
        { 1600, "家具：内装" },
        { 1620, "家具：椅子" },
        { 1640, "家具：机" },
        { 1660, "家具：チェスト" },
        { 1680, "家具：壁飾り" },
        { 1700, "家具：小物" },
        { 1720, "家具：照明" },
        { 1759, "家具：寝台" },
        { 1760, nullptr },
        { -1, nullptr },
    };
    for (const auto& [id, label] : cases)
    {
        const char16_t* found = GTav::GoodsCategoryLabel(id);
        // Null is mapped to "none" on both sides, so the check compares text rather than pointers.
        EXPECT_EQ(found ? RecordingDrama::Text(found) : std::string("none"), label ? label : "none") << id;
    }
    // GoodsName writes into the caller's buffer and returns its text. An id past the table, 2799
    // here, yields an empty string.
    GTav::GoodsNameText name;
    EXPECT_EQ(RecordingDrama::Text(GTav::GoodsName(1212, name)), "極上のチーズ");
    EXPECT_EQ(RecordingDrama::Text(GTav::GoodsName(1799 + 1000, name)), "");
}

// The trailing sound shows whether the run went past the goods page's click wait.
constexpr GTav::Step kNotice[] = { GoodsPage(1680), Sound(u"tav/snd/snd001.wav") };
// The fade's wait comes first, and Check decides whether the trailing sound is reached.
constexpr GTav::Step kChecked[] = { FadeOutScene(), Check(), Sound(u"tav/snd/snd001.wav") };

TEST(KitGoodsPage, PageThenCheck)
{
    FreeTimeStage stage;
    GTav::RunSteps(*stage.script, kNotice, u"test");
    // The page clears the voice, shows a blank plate, then three lines: the category label, the
    // goods name and a closing line. 1680 falls in the range labelled 家具：壁飾り, matching the table
    // above.
    const Calls expected = {
        "SetVoice(null)",
        "SetText(0,\u3000\u3000)",
        "SetTextLines(1,[家具：壁飾り|『小さな花壇』|を手に入れた！])",
        "SetTransition(0,null,0)",
        "WaitClick(180)",
        "SetSound(tav/snd/snd001.wav)",
    };
    EXPECT_EQ(stage.drama.calls, expected);

    FreeTimeStage stopped;
    stopped.drama.stopAtWait = 1;
    // A stop at the page's only wait makes RunSteps return 0 and leaves the sound unplayed.
    EXPECT_EQ(GTav::RunSteps(*stopped.script, kNotice, u"test"), 0);
    EXPECT_EQ(stopped.drama.calls.back(), "WaitClick(180)");
}

TEST(KitGoodsPage, CheckAfterASceneEnd)
{
    FreeTimeStage stage;
    EXPECT_EQ(GTav::RunSteps(*stage.script, kChecked, u"test"), 1);
    EXPECT_EQ(stage.drama.calls.back(), "SetSound(tav/snd/snd001.wav)");

    FreeTimeStage stopped;
    stopped.drama.stopAtWait = 1;
    // Stopping at the fade's WaitFrames(20) makes Check end the run with 0 before the sound.
    EXPECT_EQ(GTav::RunSteps(*stopped.script, kChecked, u"test"), 0);
    EXPECT_EQ(stopped.drama.calls.back(), "WaitFrames(20)");

    // Effects off: the fade does not wait, the check lets the scene go on.
    FreeTimeStage plain;
    // With effects off, the fade has no wait to stop at, so Check passes and RunSteps returns 1.
    plain.drama.effects = false;
    EXPECT_EQ(GTav::RunSteps(*plain.script, kChecked, u"test"), 1);
    EXPECT_EQ(plain.drama.calls.back(), "SetSound(tav/snd/snd001.wav)");
}

} // namespace
} // namespace GTavTest
