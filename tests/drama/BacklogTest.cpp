// The backlog: the ring of pages, which pages are recorded, and its screen
// (scrolling, voice replay, the page indicator, closing).
#include "tests/drama/ScreenFixture.h"

namespace
{

// Close, six scroll buttons down the right side, four rows.
const char* const kLogTable = "#BTNDEF\r\n#DATA\r\n"
                              "0,700,0,800,40\r\n"
                              "1,700,100,800,140\r\n2,700,150,800,190\r\n3,700,200,800,240\r\n"
                              "4,700,250,800,290\r\n5,700,300,800,340\r\n6,700,350,800,390\r\n"
                              "10,0,100,600,200\r\n11,0,200,600,300\r\n12,0,300,600,400\r\n13,0,400,600,500\r\n";

class BacklogTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ChoiceConfig();
        Set("UseLog", u"1");
    }
    // Pages "page 0" ... recorded by apply-only waits; the voices given by page.
    void AddPages(CEDrama* drama, int count, const std::map<int, std::u16string>& voices = {})
    {
        for (int i = 0; i < count; ++i)
        {
            auto voice = voices.find(i);
            drama->SetVoice(voice == voices.end() ? nullptr : voice->second.c_str());
            drama->SetText(0, u"姫");
            drama->SetText(1, tav::FromUtf8("page " + std::to_string(i)).c_str());
            drama->SetTransition(0, nullptr, 0.0f);
            drama->Update();
        }
    }
    static std::string Message(CGDrama::CLog& log, int page)
    {
        const auto& lines = log.GetPage(page);
        return lines.size() > 1 && !lines[1].empty() ? tav::ToUtf8(lines[1][0]) : std::string();
    }
};

struct RingCase
{
    int added;
    int kept;
    int positions;
};

class BacklogRingTest : public BacklogTest, public ::testing::WithParamInterface<RingCase>
{
};

TEST_P(BacklogRingTest, KeepsAtMostLogMaxLessOnePagesAndScrollsThemLogRngAtATime)
{
    const RingCase& c = GetParam();
    Set("LogMax", u"256");
    Set("LogRng", u"4");
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    CGDrama::CLog* log = drama->GetLog();
    ASSERT_NE(log, nullptr);
    AddPages(drama, c.added);
    EXPECT_EQ(log->GetPageCount(), c.kept);
    EXPECT_EQ(log->GetPositions(), c.positions);
    EXPECT_EQ(Message(*log, log->GetHead()), "page " + std::to_string(c.added - 1));
    EXPECT_EQ(Message(*log, log->GetTail()), "page " + std::to_string(c.added - c.kept));
}

// clang-format off
// pages added, pages kept, scroll positions
INSTANTIATE_TEST_SUITE_P(Ring, BacklogRingTest, ::testing::Values(
    RingCase { 1,   1,   1 },
    RingCase { 4,   4,   1 },
    RingCase { 5,   5,   2 },
    RingCase { 255, 255, 252 },
    RingCase { 256, 255, 252 },
    RingCase { 600, 255, 252 }));
// clang-format on

TEST_F(BacklogTest, AnEmptyPageIsNotRecordedButAVoiceWithoutTextIs)
{
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    CGDrama::CLog* log = drama->GetLog();
    ASSERT_NE(log, nullptr);
    drama->SetText(1, u"");
    drama->SetTransition(0, nullptr, 0.0f);
    drama->Update();
    EXPECT_EQ(log->GetPageCount(), 0);

    drama->SetVoice(u"tav/vce/hime/hime_0001.wav");
    drama->Update();
    ASSERT_EQ(log->GetPageCount(), 1);
    EXPECT_EQ(tav::ToUtf8(log->GetPageVoice(log->GetHead())), "tav/vce/hime/hime_0001.wav");

    // Nothing pending, or a button screen: no page.
    drama->Update();
    drama->LoadButtons(screens::WriteFixture("log.btn", kLogTable).c_str());
    drama->SetText(1, u"ボタンの画面");
    drama->Update();
    EXPECT_EQ(log->GetPageCount(), 1);
}

TEST_F(BacklogTest, TheScreenScrollsReplaysARowsVoiceAndClosesBackIntoTheWait)
{
    Set("LogMax", u"16");
    Set("LogRng", u"4");
    Set("LogFmt", u"%d/%d");
    Set("LogBtn", screens::WriteFixture("log.btn", kLogTable));
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    CGDrama::CLog* log = drama->GetLog();
    ASSERT_NE(log, nullptr);
    AddPages(drama, 6, { { 4, u"tav/vce/p4.wav" } });
    ASSERT_EQ(log->GetPositions(), 3);

    host.At(2).wheel = 1; // opens the backlog on the newest page
    PointAt(3, 750, 270); // button 4: one page older
    host.Click(4);
    PointAt(6, 300, 450); // row 3, now page 4
    host.Click(7);
    host.Click(10, IGSystem::kMouseRight); // closes it
    host.Click(13); // ends the wait
    host.stopAt = 100;
    std::size_t mark = Mark();
    EXPECT_EQ(drama->WaitClick(-1), 1);
    EXPECT_LT(host.frame, 20);
    EXPECT_EQ(log->GetScroll(), 1);
    EXPECT_EQ(CommonSounds(mark), (std::vector<int> { 2, 3, 2, 1 }));
    const auto pages = Since(mark);
    auto find = [&](const std::string& entry) { return std::find(pages.begin(), pages.end(), entry) - pages.begin(); };
    // The indicator in full-width digits: page 3 of 3, then 2 of 3.
    EXPECT_LT(find("text#24.Append(３／３)"), find("text#24.Append(２／３)"));
    EXPECT_LT(find("voice9.Open(tav/vce/p4.wav)"), find("voice9.Play"));
    // Closing stops the replayed voice.
    auto lastStop = std::find(pages.rbegin(), pages.rend(), "voice9.Stop").base() - pages.begin() - 1;
    EXPECT_LT(find("voice9.Play"), lastStop);
    // Each row shows its page's lines, every line followed by a new line.
    EXPECT_TRUE(Has(mark, "text#" + std::to_string(25 + 20 * 3 + 1) + ".Append(page 4)"));
}

// A quick click presses and releases within one frame; closing the backlog
// with it must not also end the wait that opened the backlog.
TEST_F(BacklogTest, AQuickClickOnCloseTurnsNoPage)
{
    Set("LogBtn", screens::WriteFixture("log.btn", kLogTable));
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    AddPages(drama, 2);

    host.At(2).wheel = 1; // opens the backlog
    PointAt(3, 750, 20); // its close button
    host.At(5).mousePressed = host.At(5).mouseReleased = IGSystem::kMouseLeft;
    PointAt(7, 300, 300);
    host.Click(10); // the click that ends the wait
    host.stopAt = 100;
    EXPECT_EQ(drama->WaitClick(-1), 1);
    EXPECT_EQ(host.frame, 12);
}

// The panel is read when the backlog first opens, not when the engine is
// built (most runs never open it), and only then.
TEST_F(BacklogTest, ThePanelIsReadWhenTheBacklogFirstOpens)
{
    Set("LogMax", u"16");
    Set("LogRng", u"4");
    Set("LogBtn", screens::WriteFixture("log.btn", kLogTable));
    Set("LogSpr", u"tav/spr/log_panel.spr");
    const std::size_t start = Mark();
    auto panelLoads = [&]
    {
        std::size_t loads = 0;
        for (const std::string& entry : Since(start))
            loads += entry.ends_with(".Load(tav/spr/log_panel.spr)") ? 1 : 0;
        return loads;
    };
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    AddPages(drama, 2);
    EXPECT_EQ(panelLoads(), 0u);

    host.At(2).wheel = 1; // opens the backlog
    host.Click(5, IGSystem::kMouseRight); // closes it
    host.At(8).wheel = 1; // and again
    host.Click(11, IGSystem::kMouseRight);
    host.Click(14); // ends the wait
    host.stopAt = 100;
    EXPECT_EQ(drama->WaitClick(-1), 1);
    EXPECT_LT(host.frame, 30);
    EXPECT_EQ(panelLoads(), 1u);
}

TEST_F(BacklogTest, ScrollButtonsAreEnabledOnlyWhereTheyCanMove)
{
    Set("LogMax", u"16");
    Set("LogRng", u"4");
    Set("LogBtn", screens::WriteFixture("log.btn", kLogTable));
    CEDrama* drama = Make();
    ASSERT_NE(drama, nullptr);
    CGDrama::CLog* log = drama->GetLog();
    AddPages(drama, 2, { { 1, u"tav/vce/p1.wav" } });
    drama->SetText(1, u"page 2"); // a page that sets no voice at all
    drama->SetTransition(0, nullptr, 0.0f);
    drama->Update();
    host.At(1).wheel = 1;
    host.Click(3, IGSystem::kMouseRight);
    host.Click(6);
    drama->WaitClick(-1);
    // One position: nothing to scroll. Three pages fill rows 0 to 2; only
    // row 1 has a voice, so only its replay button is offered: the voice of
    // page 1 stays set after it played, but page 2 has none of its own.
    auto enabled = [&](int id) { return (log->GetButtons().Find(id)->state & CGButton::kEnabled) != 0; };
    for (int id : { 1, 2, 3, 4, 5, 6, 10, 12, 13 })
        EXPECT_FALSE(enabled(id)) << id;
    for (int id : { 0, 11 })
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_EQ(log->GetPageCount(), 3);
}

TEST_F(BacklogTest, InconsistentSizesFailTheEngine)
{
    Set("LogMax", u"4");
    Set("LogRng", u"8");
    EXPECT_EQ(Make(), nullptr);
    EXPECT_TRUE(Reported("E CGDrama::CLog::Initialize: Error: profile"));
}

} // namespace
