// Knight 32's gift events: the goods each peddler scene grants outside a
// replay (the liquor with its sound), the path mark of the dumbbell scene,
// the gain of every scene whatever the answers, the caller's name of the
// liquor scene, and a stop inside a body or a reply leaving everything.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight32Gifts : public CourtFixture
{
protected:
    int& Affinity() { return data.block.units[1].affinity[32]; }
};

TEST_F(Knight32Gifts, GoodsGainAndPathMark)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay; // played from the gallery
        int stopAt;
        int goods; // the goods granted, or 0
        int gain;
        int pathMark; // starting at -1
        bool liquorSound;
    };
    const Row rows[] = {
        { u"Scr6451GiftCustom", { 0 }, false, 0, 0, 1200, -1, false },
        { u"Scr6451GiftCustom", { 5 }, false, 0, 0, 1200, -1, false },
        { u"Scr6451GiftDumbbells", { 0, 0 }, false, 0, 1284, 1200, 1, false },
        { u"Scr6451GiftDumbbells", { 2, 1 }, false, 0, 1284, 1200, 1, false },
        { u"Scr6451GiftDumbbells", { 1, 4 }, false, 0, 1284, 1200, 1, false },
        { u"Scr6451GiftDumbbells", { 0, 2 }, true, 0, 0, 0, 1, false },
        { u"Scr6451GiftDumbbells", { 0, 1 }, false, 54, 0, 0, -1, false }, // inside reply B
        { u"Scr6451GiftDumbbells", { 0, 1 }, false, 45, 0, 0, -1, false }, // inside the body
        { u"Scr6451GiftLiquor", { 0 }, false, 0, 1202, 1200, -1, true },
        { u"Scr6451GiftTheCudgel", { 2 }, false, 0, 1202, 1200, -1, true },
        { u"Scr6451GiftLiquor", { 1 }, true, 0, 0, 0, -1, false },
        { u"Scr6451GiftLiquor", { 1 }, false, 10, 0, 0, -1, false },
        { u"Scr64xxGiftOfLove", {}, false, 0, 0, 1200, -1, false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(
            RecordingDrama::Text(row.scene) + (row.replay ? " replay" : "") + " stop " + std::to_string(row.stopAt));
        Reset();
        fun.items[1284] = 0;
        fun.items[1202] = 0;
        Affinity() = 1000;
        script->SceneChoice() = -1;
        script->ReplayMode() = row.replay ? 1 : 0;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        drama.stopAtWait = row.stopAt;
        Play(row.scene, row.choices);
        EXPECT_EQ(fun.items[1284], row.goods == 1284 ? 1 : 0);
        EXPECT_EQ(fun.items[1202], row.goods == 1202 ? 1 : 0);
        EXPECT_EQ(Affinity(), 1000 + row.gain);
        EXPECT_EQ(script->SceneChoice(), row.pathMark);
        EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), row.liquorSound);
    }
}

} // namespace
} // namespace GTavTest
