// Knight 30's life-search events: the affinities each changes (and which
// the replay mark spares), the wounded flag and the seen marks.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class Knight30LifeSearch : public CourtFixture
{
};

// Each row runs twice, once in normal play and once with the replay mark set, so every expectation
// is checked in both modes.
TEST_F(Knight30LifeSearch, AffinitiesWoundsAndMarks)
{
    struct Row
    {
        const char16_t* scene;
        int seen;
        int princessToKnight, knightToPrincess;
        int lordPairUnit; // the unit whose affinity with knight 30 rises by 500 both ways, or 0
        int wounded; // -1 unchanged
    };
    const Row rows[] = {
        { u"Scr62xxLifeSearch", 373, 2500, 1000, 6, -1 },
        { u"Scr62xxLifeSearchV4", 374, 2500, 1000, 5, -1 },
        { u"Scr62xxLifeSearchV3", 375, 1000, 9999, 0, 1 },
        { u"Scr62xxLifeSearchV2", 376, 1500, 1500, 0, 0 },
    };
    for (const Row& row : rows)
    {
        for (bool replay : { false, true })
        {
            SCOPED_TRACE(RecordingDrama::Text(row.scene) + (replay ? " replay" : ""));
            Reset();
            // Seeds affinity 1000 both ways between knight 30 and units 1, 5, 6 and 9, so every
            // change shows as a departure from 1000; a pair unit ending at 1500 is a gain of 500.
            for (int unit : { 1, 5, 6, 9 })
            {
                data.block.units[unit].affinity[30] = 1000;
                data.block.units[30].affinity[unit] = 1000;
            }
            // Wounded starts at 1 only for a row expecting 0, so clearing it is observable; the
            // other rows start at 0, so V3 setting it to 1 is observable too.
            data.block.units[30].wounded = row.wounded == 0 ? 1 : 0;
            script->ReplayMode() = replay ? 1 : 0;
            Play(row.scene);
            EXPECT_TRUE(Has("MarkSeen(" + std::to_string(row.seen) + ")"));
            // The replay mark spares only unit 1's affinity toward the knight; the knight's
            // affinity toward unit 1 is expected to change in both modes.
            EXPECT_EQ(data.block.units[1].affinity[30], replay ? 1000 : row.princessToKnight);
            EXPECT_EQ(data.block.units[30].affinity[1], row.knightToPrincess);
            for (int unit : { 5, 6, 9 })
            {
                const int expected = unit == row.lordPairUnit ? 1500 : 1000;
                EXPECT_EQ(data.block.units[unit].affinity[30], expected) << unit;
                EXPECT_EQ(data.block.units[30].affinity[unit], expected) << unit;
            }
            if (row.wounded >= 0)
            {
                EXPECT_EQ(data.block.units[30].wounded, row.wounded);
            }
            EXPECT_EQ(drama.calls.back().rfind("WaitFrames", 0), 0u);
        }
    }
}

} // namespace
} // namespace GTavTest
