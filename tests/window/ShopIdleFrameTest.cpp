// The shop's furniture buy list in the window host, in real time with the
// shipped pictures: left alone it shows no new picture, as every other
// screen; a change still shows. The shop draws all its pictures from
// surfaces, and each surface draw used to make the frame count as changed:
// every idle frame was drawn and shown anew (about 9 % of a core against
// 2.5 to 3 % elsewhere).
#include "tests/shop/ScreenFakes.h"
#include "tests/window/WindowTestKit.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// The shipped layout: a list row, the second page's button, a place that
// points at nothing.
constexpr GPoint kRow { 560, 60 };
constexpr GPoint kSecondPage { 780, 100 };
constexpr GPoint kNowhere { 200, 250 };

// What the pointer does at a frame of the screen.
enum class Act
{
    Move,
    Click,
    Leave // a right click
};

struct Step
{
    int frame;
    Act act;
    GPoint at;
};

// clang-format off
// frame, act, where
constexpr Step kSteps[] = {
    {   1, Act::Move,  kNowhere },
    {  91, Act::Move,  kRow },
    { 141, Act::Move,  kSecondPage },
    { 161, Act::Click, kSecondPage },
    { 181, Act::Leave, kNowhere },
};
// clang-format on

// Frames from..to in which nothing changes, and the frame after a step by
// which its change must have shown.
struct Quiet
{
    int from;
    int to;
    const char* what;
};
constexpr Quiet kQuiet[] = {
    { 60, 90, "the list with the pointer on nothing" },
    { 105, 140, "a row lit under the pointer, its description shown" },
    { 150, 160, "the page button lit under the pointer" },
    { 170, 180, "the second page" },
};
constexpr int kShowsBy = 8; // frames after a step
constexpr int kLastFrame = 600; // the screen is stopped here if it never ends

TEST(ShopIdleFrames, TheFurnitureListShowsNothingNewWhileNothingChanges)
{
    WindowTest::UseDummyDrivers();
    TempFolder folder;
    WindowTest::HostFolders folders = WindowTest::FoldersIn(folder);
    GHost::WindowHostOptions options;
    options.dataRoot = TAV_SOURCE_DIR "/data";
    options.configPath = folders.config;
    options.saveRoot = folders.save;
    options.logPath = folders.log;
    options.realTime = true;
    options.messageBoxes = false;
    ASSERT_TRUE(GHost::FindJapaneseFont(options.font));
    std::vector<int> shown; // the host's count of shown frames at each frame
    options.onFrame = [&shown](GHost::WindowHost& host)
    {
        const int frame = static_cast<int>(shown.size());
        shown.push_back(host.ShownCount());
        for (const Step& step : kSteps)
        {
            if (step.frame != frame)
                continue;
            WindowTest::PushMouseMove(step.at.x, step.at.y);
            if (step.act == Act::Move)
                continue;
            const std::uint8_t button = step.act == Act::Leave ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
            WindowTest::PushMouseButton(button, true, step.at.x, step.at.y);
            WindowTest::PushMouseButton(button, false, step.at.x, step.at.y);
        }
        if (frame >= kLastFrame)
            host.Stop();
    };
    std::string error;
    std::unique_ptr<GHost::WindowHost> host = GHost::WindowHost::Create(options, error);
    ASSERT_NE(host, nullptr) << error;

    // Two pages of furniture in the first tab.
    ShopTest::FakeScript script;
    std::vector<ShopTest::GoodsRow> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back({ 1600 + i, u"長椅子", 10 });
    script.goods[{ 80, 1 }] = rows;
    ShopTest::ScreenData data(host.get());
    ShopTest::FakeDrama drama;
    auto* fun = new GTav::CGTavFun(&data, &drama);
    fun->Catalogue().Tab = 0;
    fun->BuyCatalogue(&script, 80);
    const int page = fun->Catalogue().Page;
    fun->Release();

    ASSERT_LT(static_cast<int>(shown.size()), kLastFrame) << "the screen did not end";
    EXPECT_EQ(page, 1) << "the page button did not turn the list";
    for (const Quiet& quiet : kQuiet)
    {
        EXPECT_EQ(shown[quiet.to] - shown[quiet.from], 0)
            << quiet.what << ": frames " << quiet.from << " to " << quiet.to;
    }
    for (const Step& step : kSteps)
    {
        if (step.act != Act::Leave && step.frame > 1)
        {
            EXPECT_GT(shown[step.frame + kShowsBy] - shown[step.frame], 0) << "the step at frame " << step.frame;
        }
    }
}

} // namespace
