// Knight 33's summons and the clumsy gift: the gain of each (none in a
// replay), the doll given unless declined (never in a replay, with its
// sound), reports of unhandled answers, and a stop inside the game of
// playing house leaving the affinity alone.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight33Summons : public CourtFixture
{
protected:
    int& Affinity() { return data.block.units[1].affinity[33]; }
};

TEST_F(Knight33Summons, GainsGiftAndReports)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int stopAt;
        int gain;
        bool doll;
        const char* report;
    };
    const Row rows[] = {
        { u"Scr6551Summon1", { 0 }, false, 0, 500, false, nullptr },
        { u"Scr6551Summon1", { 4 }, false, 0, 500, false, "scr/6551.txt(134)" },
        { u"Scr6551Summon1", { 2 }, true, 0, 0, false, nullptr },
        { u"Scr6551Summon2", { 1 }, false, 0, 500, false, nullptr },
        { u"Scr6551Summon2", { 3 }, false, 0, 500, false, "scr/6551.txt(232)" },
        { u"Scr6551Summon3", { 0 }, false, 0, 500, false, nullptr },
        { u"Scr6551Summon3", { 1, 0 }, false, 0, 500, false, nullptr },
        { u"Scr6551Summon3", { 1, 2 }, false, 0, 500, false, "scr/6551.txt(408)" },
        { u"Scr6551Summon3", { 2 }, false, 0, 500, false, "scr/6551.txt(341)" },
        // The 9th wait is a page of the game of playing house.
        { u"Scr6551Summon3", { 1, 0 }, false, 9, 0, false, nullptr },
        { u"Scr6551ClumsyGift", { 0 }, false, 0, 1500, true, nullptr },
        { u"Scr6551ClumsyGift", { 1 }, false, 0, 1500, true, nullptr },
        { u"Scr6551ClumsyGift", { 2 }, false, 0, 0, false, nullptr },
        { u"Scr6551ClumsyGift", { 3 }, false, 0, 1500, true, "scr/6551.txt(572)" },
        { u"Scr6551ClumsyGift", { 0 }, true, 0, 0, false, nullptr },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(
            RecordingDrama::Text(row.scene) + " " + std::to_string(row.choices[0]) + (row.replay ? " replay" : ""));
        Reset();
        Affinity() = 1000;
        fun.items[1210] = 0;
        script->ReplayMode() = row.replay ? 1 : 0;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        drama.stopAtWait = row.stopAt;
        Play(row.scene, row.choices);
        EXPECT_EQ(Affinity(), 1000 + row.gain);
        EXPECT_EQ(fun.items[1210], row.doll ? 1 : 0);
        EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), row.doll);
        EXPECT_EQ(Count(std::string("ReportScriptError(") + (row.report ? row.report : "") + ")"), row.report ? 1 : 0);
    }
}

} // namespace
} // namespace GTavTest
