// Knight 33's family events: the answers play with the girls leaves in
// PathChoice and PathMark for the rule that may close his route, the
// mushroom that picks the closing sub-scene, the gain of each root (none
// in a replay, none after a stop), and the reports of unhandled answers.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight33Family : public CourtFixture
{
protected:
    int& Affinity() { return data.block.units[1].affinity[33]; }
};

TEST_F(Knight33Family, AnswersGainsAndBranches)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int stopAt;
        int pathChoice, pathMark; // starting at -1
        int gain;
        const char* report;
        const char* line; // a line only this path shows, or null
    };
    const Row rows[] = {
        { u"Scr6551PlayWithTheGirls", { 0, 0, 0 }, false, 0, 0, 0, 1500, nullptr, "やくそくー！" },
        { u"Scr6551PlayWithTheGirls", { 0, 0, 2 }, false, 0, 0, 2, 1500, nullptr, "……失礼いたしました。" },
        { u"Scr6551PlayWithTheGirls", { 1, 1 }, false, 0, 1, -1, 1500, nullptr, "うえーん！" },
        { u"Scr6551PlayWithTheGirls", { 0, 3 }, false, 0, 3, -1, 1500, "scr/6551.txt(879)", nullptr },
        { u"Scr6551PlayWithTheGirls", { 0, 0, 1 }, true, 0, 0, 1, 0, nullptr, "ゆびきりしよう！" },
        { u"Scr6551PlayWithTheGirls", { 0, 1 }, false, 12, -1, -1, 0, nullptr, nullptr },
        { u"Scr6551MushroomHunt", { 0, 0, 0, 0 }, false, 0, -1, -1, 1500, nullptr, "はは、ははははは！" },
        { u"Scr6551MushroomHunt", { 1, 2, 2, 2 }, false, 0, -1, -1, 1500, nullptr, "おかわりをいただいても？" },
        { u"Scr6551MushroomHunt", { 2, 0, 0, 0 }, false, 0, -1, -1, 1500, "scr/6551.txt(1506)", "……分かっている。" },
        { u"Scr6551MushroomHunt", { 0, 3, 3, 3 }, true, 0, -1, -1, 0, "scr/6551.txt(1793)", nullptr },
        { u"Scr6551MushroomHunt", { 0, 0, 0, 0 }, false, 20, -1, -1, 0, nullptr, nullptr },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + " " + CourtFixture::PathText(row.choices)
            + (row.replay ? " replay" : "") + " stop " + std::to_string(row.stopAt));
        Reset();
        Affinity() = 1000;
        script->SceneChoice() = -1;
        script->SceneChoice2() = -1;
        script->ReplayMode() = row.replay ? 1 : 0;
        drama.stopAtWait = row.stopAt;
        Play(row.scene, row.choices);
        EXPECT_EQ(script->SceneChoice(), row.pathChoice);
        EXPECT_EQ(script->SceneChoice2(), row.pathMark);
        EXPECT_EQ(Affinity(), 1000 + row.gain);
        if (row.report)
        {
            EXPECT_EQ(Count(std::string("ReportScriptError(") + row.report + ")"), 1);
        }
        if (row.line)
        {
            EXPECT_TRUE(Has(std::string("SetText(1,") + row.line + ")")) << row.line;
        }
    }
}

} // namespace
} // namespace GTavTest
