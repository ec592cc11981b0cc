// The dark dance: the replay caption, the root's own picture, and the pages
// each answer adds.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

struct DanceRow
{
    bool replay;
    std::vector<int> choices;
    int pages; // including the princess's replies, the caption and the dance picture shown alone
    const char* report;
};

TEST(BlackNobleDance, PagesByAnswer)
{
    const DanceRow rows[] = {
        { false, { 0, 0 }, 15 + 1 + 1 + 14 + 1, nullptr },
        { false, { 0, 1 }, 15 + 1 + 1 + 14 + 1, nullptr },
        { false, { 0, 2 }, 15 + 1 + 1 + 15 + 1, nullptr },
        { true, { 0, 2 }, 1 + 15 + 1 + 1 + 15 + 1, nullptr },
        { false, { 0, 5 }, 15 + 1 + 1 + 14, "ReportScriptError(scr/0580.txt(277))" },
        { false, { 1, 0 }, 15 + 1 + 1 + 13 + 1, nullptr },
        { false, { 1, 1 }, 15 + 1 + 1 + 12 + 1, nullptr },
        { false, { 1, 2 }, 15 + 1 + 1 + 12 + 1, nullptr },
        { false, { 1, 3 }, 15 + 1 + 1 + 10, "ReportScriptError(scr/0580.txt(480))" },
        { false, { 2 }, 15, "ReportScriptError(scr/0580.txt(177))" },
    };
    for (const DanceRow& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0580DarkDance");
        const std::string label = std::to_string(row.replay) + " " + std::to_string(row.choices.back());
        EXPECT_EQ(stage.Pages(), row.pages) << label;
        std::vector<std::string> reports;
        if (row.report)
            reports.push_back(row.report);
        EXPECT_EQ(stage.Reports(), reports) << label;
        // The scene never clears the screen before the ball; the caption only in replay.
        const std::vector<std::string>& calls = stage.drama.calls;
        auto ball = std::find(calls.begin(), calls.end(), "SetSprite(0,tav/spr/bac/ha121000.spr)");
        EXPECT_EQ(std::find(calls.begin(), ball, "ClearScreen()"), ball) << label;
        EXPECT_EQ(stage.drama.Presentation().front() == "SetSprite(0,tav/spr/bac/hb000100.spr)", row.replay) << label;
    }
}

} // namespace
} // namespace GTavTest
