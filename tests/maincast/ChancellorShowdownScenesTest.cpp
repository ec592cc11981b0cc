// The second showdown and the last visit: the lords turning from the
// chancellor before anything is shown, the last prayer handed back to the
// rule, and the effects each prayer has in the game and not in a replay.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// Fixture for the last two chancellor scenes; SetUp sets area 1's stats[0] to 2000 and stats[1] to
// 3000, and unit 2's affinity[1] to 5000. These are the baselines that the prayer rows compare
// against.
class ChancellorShowdownScenesTest : public CourtFixture
{
protected:
    static constexpr int kChoice = GTav::CGTavScr::kSceneChoice.Index();

    void SetUp() override
    {
        CourtFixture::SetUp();
        data.block.areas[1].stats[0] = 2000;
        data.block.areas[1].stats[1] = 3000;
        data.block.units[2].affinity[1] = 5000;
    }

    // The choice slot is seeded with -1 so a prayer that is never reached leaves it unset; the
    // fourth answer is always the last prayer.
    void PlayAgain(std::vector<int> choices)
    {
        script->EventTrace[kChoice] = -1;
        Play(u"Scr0300ChancellorAgain", std::move(choices));
    }
};

TEST_F(ChancellorShowdownScenesTest, TheLordsTurnFromTheChancellorBeforeAnythingIsShown)
{
    struct Lord
    {
        int id;
        int life;
        int towardPrincess;
        int towardChancellor;
        int princessAfter;
        int chancellorAfter;
    };
    // Rows trace the turn: affinity[1] rises by 300, capped at 9999 (9800→9999); affinity[2] above
    // 1000 drops by 1000 but not below 1000 (2500→1500, 1500→1000, 1999→1000), and 800 stays.
    // Units with life 2 or 0 keep both values.
    const Lord lords[] = {
        { 3, 1, 1000, 2500, 1300, 1500 },
        { 4, 1, 9800, 1500, 9999, 1000 },
        { 5, 1, 0, 800, 300, 800 },
        { 6, 2, 1000, 2500, 1000, 2500 }, // dead: skipped
        { 12, 0, 1000, 2500, 1000, 2500 }, // out of play: skipped
        { 13, 1, 1000, 1999, 1300, 1000 },
    };
    for (const Lord& lord : lords)
    {
        data.block.units[lord.id].life = lord.life;
        data.block.units[lord.id].affinity[1] = lord.towardPrincess;
        data.block.units[lord.id].affinity[2] = lord.towardChancellor;
    }
    // Stopping at the first wait proves that the affinity changes are made before anything is
    // shown.
    drama.stopAtWait = 1;
    Play(u"Scr0300ShowdownSequel");
    for (const Lord& lord : lords)
    {
        EXPECT_EQ(data.block.units[lord.id].affinity[1], lord.princessAfter) << lord.id;
        EXPECT_EQ(data.block.units[lord.id].affinity[2], lord.chancellorAfter) << lord.id;
    }
    // The result holds unit 13's affinity[2] as read (1999), before it was lowered to 1000.
    EXPECT_EQ(script->Result(), 1999); // the last affinity read, unit 13's
    EXPECT_EQ(script->ReplayMode(), 0);

    // A replay changes nobody.
    Reset();
    data.state = GTav::kStateFun;
    data.block.units[3].affinity[2] = 2500;
    Play(u"Scr0300ShowdownSequel");
    EXPECT_EQ(data.block.units[3].affinity[2], 2500);
    EXPECT_NE(script->ReplayMode(), 0);
}

TEST_F(ChancellorShowdownScenesTest, TheLastPrayerGoesBackAndHasItsEffects)
{
    struct Row
    {
        int prayer;
        int state;
        int stat0;
        int stat1;
        int affinity;
        bool falls;
        int ends; // plain screens after the last choice
    };
    // In the normal state, prayer 0 adds 400 to stats[0] and makes area 2 fall (condition 3,
    // variable 122 set, its sprite shown), with two closing screens. Prayer 1 adds 400 to stats[1]
    // and to the affinity; prayer 2 adds 3000 to the affinity. Prayer 7 and every replay row only
    // record the choice.
    const Row rows[] = {
        { 0, GTav::kStateNormal, 2400, 3000, 5000, true, 2 },
        { 0, GTav::kStateFun, 2000, 3000, 5000, false, 0 },
        { 1, GTav::kStateNormal, 2000, 3400, 5400, false, 1 },
        { 1, GTav::kStateFun, 2000, 3000, 5000, false, 1 },
        { 2, GTav::kStateNormal, 2000, 3000, 8000, false, 1 },
        { 2, GTav::kStateFun, 2000, 3000, 5000, false, 1 },
        { 7, GTav::kStateNormal, 2000, 3000, 5000, false, 1 },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.state;
        data.block.areas[1].stats[0] = 2000;
        data.block.areas[1].stats[1] = 3000;
        data.block.areas[2].condition = 0;
        data.block.units[2].affinity[1] = 5000;
        PlayAgain({ 0, 0, 0, row.prayer });
        std::string where = std::to_string(row.prayer) + " " + std::to_string(row.state);
        EXPECT_EQ(script->EventTrace[kChoice], row.prayer) << where;
        EXPECT_EQ(data.block.areas[1].stats[0], row.stat0) << where;
        EXPECT_EQ(data.block.areas[1].stats[1], row.stat1) << where;
        EXPECT_EQ(data.block.units[2].affinity[1], row.affinity) << where;
        EXPECT_EQ(data.block.areas[2].condition, row.falls ? 3 : 0) << where;
        EXPECT_EQ(Has("SetVariable(122,1)"), row.falls) << where;
        EXPECT_EQ(Has("SetSprite(1,tav/spr/cha/ca040031.spr)"), row.falls) << where;
        // The last SelectChoice is the prayer, and each "SetMusic(20,null)" after it counts as one
        // closing screen.
        int choice = -1;
        for (std::size_t i = 0; i < drama.calls.size(); ++i)
            if (drama.calls[i].rfind("SelectChoice", 0) == 0)
                choice = static_cast<int>(i);
        int ends = 0;
        for (std::size_t i = static_cast<std::size_t>(choice); i < drama.calls.size(); ++i)
            ends += drama.calls[i] == "SetMusic(20,null)" ? 1 : 0;
        EXPECT_EQ(ends, row.ends) << where;
    }
}

TEST_F(ChancellorShowdownScenesTest, CutShortBeforeTheLastPrayerTheEntryStaysUnset)
{
    PlayAgain({ 0, 0, 0, 1 });
    // The first play counts waits up to and including the fourth choice; stopping one wait earlier
    // means the prayer is never offered, while stopping at that count halts on the prayer itself.
    // Neither case may write the choice slot or the affinity.
    int waits = 0;
    int choices = 0;
    for (const std::string& call : drama.calls)
    {
        bool choice = call.rfind("SelectChoice", 0) == 0;
        if (choice || call.rfind("WaitFrames", 0) == 0 || call.rfind("WaitClick", 0) == 0)
            ++waits;
        if (choice && ++choices == 4)
            break;
    }
    Reset();
    data.block.units[2].affinity[1] = 5000;
    drama.stopAtWait = waits - 1;
    PlayAgain({ 0, 0, 0, 1 });
    EXPECT_EQ(script->EventTrace[kChoice], -1);
    EXPECT_EQ(data.block.units[2].affinity[1], 5000);

    // Stopped at the prayer itself: nothing written either.
    Reset();
    drama.stopAtWait = waits;
    PlayAgain({ 0, 0, 0, 1 });
    EXPECT_EQ(script->EventTrace[kChoice], -1);
}

} // namespace
} // namespace GTavTest
