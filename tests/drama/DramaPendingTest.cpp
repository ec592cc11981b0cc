/*
 * Tests that sprite and text changes stay pending until SetTransition and an Update apply them.
 * The transition stage#1 either completes at once or dissolves or mask-wipes a capture of the old
 * picture. Also covered are effects turned off, ClearScreen, the draw order, the hidden window,
 * StepFrame, and a report made once per missing sprite name. In these logs layer n is sprite#(n+3)
 * and text field 1 is text#2.
 */
#include "tests/drama/DramaFixture.h"

#include <algorithm>

namespace
{

class PendingTest : public DramaTest
{
protected:
    void SetUp() override
    {
        DramaTest::SetUp();
        SceneConfig();
    }
};

TEST_F(PendingTest, LayersAndTextWaitForATransition)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    std::size_t mark = Mark();
    drama->SetSprite(1, u"tav/spr/cha/a.spr");
    drama->SetText(1, u"はじめまして。");
    EXPECT_EQ(drama->Update(), 1);
    // Without a transition, Update loads no sprite and touches no text.
    EXPECT_FALSE(Has(mark, "sprite#4.Load(tav/spr/cha/a.spr)")); // layer 1 is the fourth sprite made
    EXPECT_TRUE(Since(mark, "text#").empty());

    drama->SetTransition(0, nullptr, 0.0f);
    EXPECT_EQ(drama->Update(), 1);
    EXPECT_EQ(Since(mark, "sprite#"), (std::vector<std::string> { "sprite#4.Load(tav/spr/cha/a.spr)" }));
    EXPECT_EQ(Since(mark, "text#2."), (std::vector<std::string> { "text#2.Clear", "text#2.Append(はじめまして。)" }));
    // A length of 0 completes the stage at once, and no screen capture is taken.
    EXPECT_EQ(Since(mark, "stage#1."),
        (std::vector<std::string> {
            "stage#1.Clear", "stage#1.Clear", "stage#1.SetLength(0)", "stage#1.SetPosition(0)", "stage#1.Complete" }));
    EXPECT_TRUE(Since(mark, "screen.Capture").empty());
}

TEST_F(PendingTest, TextLinesAreJoinedWithNewLines)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    const char16_t* lines[] = { u"一行目", u"二行目", u"三行目" };
    drama->SetTextLines(1, lines, 3);
    drama->SetTransition(0, nullptr, 0.0f);
    std::size_t mark = Mark();
    drama->Update();
    // NewLine goes only between lines, not after the last one.
    EXPECT_EQ(Since(mark, "text#2."),
        (std::vector<std::string> { "text#2.Clear", "text#2.Append(一行目)", "text#2.NewLine", "text#2.Append(二行目)",
            "text#2.NewLine", "text#2.Append(三行目)" }));
}

TEST_F(PendingTest, TransitionDissolvesOrWipesTheOldPicture)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSprite(0, u"tav/spr/bac/a.spr");
    drama->SetTransition(20, nullptr, 0.0f);
    std::size_t mark = Mark();
    drama->Update();
    auto stage = Since(mark, "stage#1.");
    // The old picture is captured and drawn first; the colour ramp then lowers the top byte from
    // FF to 00 while keeping FFFFFF.
    EXPECT_EQ(stage,
        (std::vector<std::string> { "stage#1.Clear", "stage#1.Complete" /* drawing the old picture */,
            "stage#1.SetLength(20)", "stage#1.SetPosition(0)", "stage#1.CreateColourRamp(FFFFFFFF,00FFFFFF)",
            "stage#1.CreateDissolve", "stage#1.Start(Dissolve)" }));
    EXPECT_TRUE(Has(mark, "screen.Capture capture#1"));
    EXPECT_TRUE(Has(mark, "sprite#3.Load(tav/spr/bac/a.spr)"));

    drama->SetSprite(0, u"tav/spr/bac/b.spr");
    drama->SetTransition(30, u"tav/trs/trs9.dds", 1.0f);
    mark = Mark();
    drama->Update();
    // Giving a mask path with softness 1.00 turns the dissolve into a mask wipe that ramps from
    // 1.00 to 0.00.
    EXPECT_EQ(Since(mark, "stage#1.Create"),
        (std::vector<std::string> { "stage#1.CreateMask(tav/trs/trs9.dds)", "stage#1.CreateRamp(1.00,0.00)",
            "stage#1.CreateSoftness(1.00)", "stage#1.CreateMaskWipe" }));
}

TEST_F(PendingTest, EffectsOffShowTheFinalFrameAtOnce)
{
    Set("CfgIfx", u"0");
    host.finalFrames[u"tav/spr/eff/anim.spr"] = 5;
    host.missing.insert(u"tav/spr/eff/gone.spr");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSprite(12, u"tav/spr/eff/anim.spr");
    drama->SetSprite(13, u"tav/spr/eff/gone.spr");
    drama->SetTransition(20, nullptr, 0.0f);
    std::size_t mark = Mark();
    drama->Update();
    // With CfgIfx 0 the stage completes even at length 20. An animated sprite jumps to its final
    // frame, 5, taken from host.finalFrames, and a missing sprite is loaded with a null path after
    // its failed load.
    EXPECT_TRUE(Since(mark, "screen.Capture").empty());
    EXPECT_TRUE(Has(mark, "stage#1.Complete"));
    EXPECT_EQ(Since(mark, "sprite#"),
        (std::vector<std::string> { "sprite#15.Load(tav/spr/eff/anim.spr)", "sprite#15.SetFrame(5)",
            "sprite#16.Load(tav/spr/eff/gone.spr)", "sprite#16.Load((null))" }));
    EXPECT_TRUE(Reported("W CEDrama::SetSprite: NotFound: (tav/spr/eff/gone.spr)"));
}

TEST_F(PendingTest, ClearScreenDropsPendingChangesAndEmptiesTheSprites)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSprite(0, u"tav/spr/bac/a.spr");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->Update();
    drama->SetSprite(1, u"tav/spr/cha/b.spr");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->ClearScreen();
    std::size_t mark = Mark();
    drama->Update();
    // ClearScreen drops the pending layer 1 change, so the Update loads nothing.
    EXPECT_TRUE(Since(mark, "sprite#").empty());
    EXPECT_EQ(drama->GetLayerPath(0), u"tav/spr/bac/a.spr"); // the stored path stays
    std::size_t drawMark = Mark();
    drama->Draw();
    // No sprite is drawn, even though layer 0 still holds its stored path.
    EXPECT_TRUE(Since(drawMark, "draw tav/").empty());
}

TEST_F(PendingTest, DrawOrderPutsTheTextWindowAboveButtonsAndScene)
{
    Set("HakSpr", u"tav/spr/hak.spr");
    Set("TxtMax", u"2");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    for (int layer = 0; layer < 14; ++layer)
        drama->SetSprite(layer, tav::FromUtf8("L" + std::to_string(layer)).c_str());
    drama->SetTransition(0, nullptr, 0.0f);
    drama->Update();
    CGButton::CButton* button = drama->GetButtons().NewButton(1);
    ASSERT_NE(button, nullptr);
    CGButton::LoadStateImage(button, 12, u"B");
    // A click wait shows the indicator; stop the host inside it so it stays.
    drama->SetTransition(10, nullptr, 0.0f);
    // The host stops one frame into WaitClick so the indicator stays shown; running is set back on
    // before Draw.
    host.stopAt = host.frame + 1;
    drama->WaitClick(180);
    host.running = true;

    std::size_t mark = Mark();
    drama->Draw();
    std::vector<std::string> expected;
    for (int layer = 0; layer < 10; ++layer)
        expected.push_back("draw L" + std::to_string(layer) + "@0,0");
    expected.push_back("draw B@0,0");
    expected.push_back("draw L10@0,0");
    expected.push_back("draw text#1");
    expected.push_back("draw text#2");
    for (int layer = 11; layer < 14; ++layer)
        expected.push_back("draw L" + std::to_string(layer) + "@0,0");
    expected.push_back("draw effect stage#1");
    expected.push_back("draw tav/spr/hak.spr@0,0");
    // Expected order: layers 0-9, the button, the text-window layer 10 with its fields, layers
    // 11-13, the effect stage, and last the click indicator.
    EXPECT_EQ(Since(mark, "draw "), expected);
}

TEST_F(PendingTest, HiddenWindowLeavesOnlyTheScene)
{
    Set("UseHid", u"1");
    Set("TxtMax", u"1");
    Set("ImgMax", u"12");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSprite(0, u"bg");
    drama->SetSprite(10, u"window");
    drama->SetSprite(11, u"face");
    drama->SetTransition(0, nullptr, 0.0f);
    // A right click hides the window; the host stops before it shows again.
    host.Click(1, IGSystem::kMouseRight);
    // The stop comes before the next click could show the window again.
    host.stopAt = 3;
    drama->WaitClick(180);
    EXPECT_FALSE(drama->IsWindowVisible());
    host.running = true;
    std::size_t mark = Mark();
    drama->Draw();
    // Hiding the window also hides the text layer 10 and the layer above it, so only layer 0 is
    // drawn.
    EXPECT_EQ(Since(mark, "draw "), (std::vector<std::string> { "draw bg@0,0" }));
}

TEST_F(PendingTest, StepFrameAppliesAllButTheVoice)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    drama->SetSprite(0, u"bg");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->SetSound(u"tav/snd/a.wav");
    drama->SetVoice(u"tav/vce/a.wav");
    drama->SetMusic(0, u"tav/mus/a.mlf");
    std::size_t mark = Mark();
    // A single step presents once and waits once, applying the sprite, sound and music but leaving
    // the voice untouched.
    EXPECT_EQ(drama->StepFrame(), 1);
    EXPECT_TRUE(Has(mark, "sprite#3.Load(bg)"));
    EXPECT_TRUE(Has(mark, "sound3.Open(tav/snd/a.wav)"));
    EXPECT_TRUE(Has(mark, "music1.Open(tav/mus/a.mlf)"));
    EXPECT_TRUE(Since(mark, "voice").empty());
    EXPECT_EQ(Since(mark, "present").size(), 1u);
    EXPECT_EQ(Since(mark, "wait").size(), 1u);
    // Once the host no longer runs, StepFrame answers 0.
    host.running = false;
    EXPECT_EQ(drama->StepFrame(), 0);
}

} // namespace

// The same missing picture is shown again and again by the scenes: each
// load is still tried, but each name is reported once.
TEST_F(PendingTest, EachMissingSpriteIsReportedOnce)
{
    Set("CfgIfx", u"0");
    host.missing.insert(u"tav/spr/eff/gone.spr");
    host.missing.insert(u"tav/spr/eff/lost.spr");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    std::size_t mark = Mark();
    for (int round = 0; round < 3; ++round)
    {
        drama->SetSprite(12, u"tav/spr/eff/gone.spr");
        // In the third round layer 13 switches to a second missing name, which gets a report of
        // its own.
        drama->SetSprite(13, round == 2 ? u"tav/spr/eff/lost.spr" : u"tav/spr/eff/gone.spr");
        drama->SetTransition(20, nullptr, 0.0f);
        drama->Update();
    }
    // Layer 12 gets the same path every round, yet each round still loads it.
    auto loads = Since(mark, "sprite#15.Load(tav/spr/eff/gone.spr)");
    EXPECT_EQ(loads.size(), 3u) << "every load is tried";
    // Counts exact matches, unlike Reported, which looks for text inside a report.
    auto reports
        = [](const std::string& text) { return std::count(fake::Reports().begin(), fake::Reports().end(), text); };
    EXPECT_EQ(reports("W CEDrama::SetSprite: NotFound: (tav/spr/eff/gone.spr)"), 1);
    EXPECT_EQ(reports("W CEDrama::SetSprite: NotFound: (tav/spr/eff/lost.spr)"), 1);
}
