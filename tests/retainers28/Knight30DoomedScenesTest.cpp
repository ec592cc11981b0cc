// Knight 30's doomed-knight chain: the constitution each of the first two
// scenes costs (in a replay too, never below 100), their gallery flags, and
// the death scene taking him out of play only when it plays to its end.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight30Doomed : public CourtFixture
{
};

TEST_F(Knight30Doomed, ConstitutionFlagsAndDeath)
{
    struct Row
    {
        const char16_t* scene;
        int before, after;
        int flag;
        bool replay;
    };
    const Row rows[] = {
        { u"Scr62xxDoomedKnight1", 1000, 700, 29, false },
        { u"Scr62xxDoomedKnight1", 1000, 700, 29, true },
        { u"Scr62xxDoomedKnight3", 350, 100, 30, false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(RecordingDrama::Text(row.scene) + (row.replay ? " replay" : ""));
        Reset();
        data.block.units[30].status[0] = row.before;
        data.state = row.replay ? 4 : GTav::kStateNormal;
        Play(row.scene);
        EXPECT_EQ(data.block.units[30].status[0], row.after);
        EXPECT_TRUE(Has("SetFlag(" + std::to_string(row.flag) + ",1)"));
        EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
    }
    Reset();
    data.state = GTav::kStateNormal;
    data.block.units[30].condition = 0;
    drama.variables[GTav::VarExit30] = 0;
    Play(u"Scr62xxDoomedKnight3V2");
    EXPECT_TRUE(Has("MarkSeen(391)"));
    EXPECT_EQ(data.block.units[30].condition, 2);
    EXPECT_EQ(drama.variables[GTav::VarExit30], 1);
    // Ended during a page: he stays in play.
    Reset();
    data.block.units[30].condition = 0;
    drama.variables[GTav::VarExit30] = 0;
    drama.stopAtWait = 3;
    Play(u"Scr62xxDoomedKnight3V2");
    EXPECT_EQ(data.block.units[30].condition, 0);
    EXPECT_EQ(drama.variables[GTav::VarExit30], 0);
}

} // namespace
} // namespace GTavTest
