// The choice list of the presentation engine: items, pointer and keys,
// sounds, the hidden window, and skip mode after a choice.
#include "tests/drama/ScreenFixture.h"

namespace
{

using screens::ItemX;
using screens::ItemY;

const char16_t* const kThree[] = { u"城へ戻る", u"森へ行く", u"ここで待つ" };

class ChoiceTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ChoiceConfig();
    }
};

TEST_F(ChoiceTest, FewerThanTwoOptionsAnswerZeroWithoutShowingAnything)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetText(1, u"…");
    drama->SetTransition(10, nullptr, 0.0f);
    std::size_t mark = Mark();
    EXPECT_EQ(drama->SelectChoice(kThree, 1), 0);
    EXPECT_EQ(drama->SelectChoice(nullptr, 3), 0);
    EXPECT_TRUE(Since(mark).empty());
    EXPECT_EQ(host.frame, 0);
}

TEST_F(ChoiceTest, AClickOnAnItemAnswersItsIndexWithTheCursorThenTheDecideSound)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    const char16_t* const two[] = { u"はい", u"いいえ" };
    PointAt(2, ItemX(1), ItemY(1));
    host.Click(4);
    std::size_t mark = Mark();
    EXPECT_EQ(drama->SelectChoice(two, 2), 1);
    EXPECT_EQ(CommonSounds(mark), (std::vector<int> { 2, 0 }));
    EXPECT_EQ(host.frame, 6);
    EXPECT_TRUE(Has(mark, "text#1.Append(はい)"));
    EXPECT_TRUE(Has(mark, "text#2.Append(いいえ)"));
    // The third item holds no option: it is cleared and neither its bar nor
    // its text is drawn, while both offered items get theirs.
    EXPECT_TRUE(Has(mark, "text#3.Clear"));
    EXPECT_FALSE(Since(mark, "draw tav/spr/sel.spr@200,100").empty());
    EXPECT_FALSE(Since(mark, "draw tav/spr/sel.spr@200,160").empty());
    EXPECT_TRUE(Since(mark, "draw tav/spr/sel.spr@200,220").empty());
    EXPECT_TRUE(Since(mark, "draw text#3").empty());
    EXPECT_FALSE(drama->GetChoices().IsShown());
    EXPECT_EQ(host.log.back(), "present");
}

struct KeyCase
{
    int start; // item under the pointer at the start, -1 none
    std::uint32_t key;
    int chosen;
};

class ChoiceKeyTest : public ChoiceTest, public ::testing::WithParamInterface<KeyCase>
{
};

// The previous and next keys move the pointer to an item, wrapping at both
// ends; confirm then chooses it.
TEST_P(ChoiceKeyTest, MovesAndWraps)
{
    const KeyCase& c = GetParam();
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    host.mouseX = c.start >= 0 ? ItemX(c.start) : 0;
    host.mouseY = c.start >= 0 ? ItemY(c.start) : 0;
    host.At(2).keyReleased = c.key;
    host.At(4).keyPressed = IGSystem::kKeyConfirm;
    host.At(5).keyReleased = IGSystem::kKeyConfirm;
    std::size_t mark = Mark();
    EXPECT_EQ(drama->SelectChoice(kThree, 3), c.chosen);
    EXPECT_EQ(host.mouseX, ItemX(c.chosen));
    EXPECT_EQ(host.mouseY, ItemY(c.chosen));
    EXPECT_EQ(CommonSounds(mark).back(), 0);
}

// clang-format off
// item under the pointer, key released, item chosen
INSTANTIATE_TEST_SUITE_P(Keys, ChoiceKeyTest, ::testing::Values(
    KeyCase { -1, IGSystem::kKeyPrevA, 0 },
    KeyCase { -1, IGSystem::kKeyNextA, 2 },
    KeyCase { 0,  IGSystem::kKeyPrevB, 2 },
    KeyCase { 2,  IGSystem::kKeyNextB, 0 },
    KeyCase { 1,  IGSystem::kKeyPrevA, 0 },
    KeyCase { 1,  IGSystem::kKeyNextA, 2 }));
// clang-format on

TEST_F(ChoiceTest, AReleaseOffTheItemsChoosesNothingAndTheHostStopAnswersMinusOne)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    host.Click(2); // the pointer is over no item
    host.At(4).keyReleased = IGSystem::kKeyConfirm; // never pressed
    host.stopAt = 8;
    std::size_t mark = Mark();
    EXPECT_EQ(drama->SelectChoice(kThree, 3), -1);
    EXPECT_EQ(host.frame, 8);
    EXPECT_TRUE(CommonSounds(mark).empty());
    EXPECT_FALSE(drama->GetChoices().IsShown());
}

TEST_F(ChoiceTest, ARightClickHidesTheWindowAndTheNextClickOnlyShowsItAgain)
{
    Set("UseHid", u"1");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    host.mouseX = ItemX(0);
    host.mouseY = ItemY(0);
    host.Click(2, IGSystem::kMouseRight);
    host.Click(5); // shows the window
    host.Click(8); // chooses
    EXPECT_EQ(drama->SelectChoice(kThree, 3), 0);
    EXPECT_EQ(host.frame, 10);
    // Nothing is drawn of the choice list while the window is hidden.
    EXPECT_LT(host.Count("draw text#1") + 2, host.Count("present"));
}

struct SkipCase
{
    bool autoSkip; // "CfgAkf"
    int flag; // the flag's value before MarkSeen
    bool skipAfter;
};

class ChoiceSkipTest : public ChoiceTest, public ::testing::WithParamInterface<SkipCase>
{
};

TEST_P(ChoiceSkipTest, SkipModeEndsUnlessSeenTextSkipsByItself)
{
    const SkipCase& c = GetParam();
    Set("CfgAkf", c.autoSkip ? u"1" : u"0");
    Set("CfgAus", u"0");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetFlag(3, c.flag);
    drama->MarkSeen(3);
    drama->SetSkip(1);
    host.mouseX = ItemX(2);
    host.mouseY = ItemY(2);
    host.Click(1);
    EXPECT_EQ(drama->SelectChoice(kThree, 3), 2);
    EXPECT_EQ(drama->IsSkip(), c.skipAfter ? 1 : 0);
}

// clang-format off
// "CfgAkf", flag before, skip mode after the choice
INSTANTIATE_TEST_SUITE_P(Skip, ChoiceSkipTest, ::testing::Values(
    SkipCase { false, 1, false },
    SkipCase { true,  0, false },
    SkipCase { true,  1, true }));
// clang-format on

} // namespace
