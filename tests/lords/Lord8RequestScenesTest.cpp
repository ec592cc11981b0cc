// Lord 8's impossible request and the six lobbying visits: pages, the
// gallery flag, and the affinity gain kept even when the game stops during
// the opening.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord8RequestScenesTest = CourtFixture;

// Each of the six visits is played twice from affinity[1] of 1000. The first run goes to the end
// and checks the page count and the rise to 1300. The second run is cut short at a wait and must
// already show 1300, so the +300 has to be applied before that wait.
TEST_F(Lord8RequestScenesTest, PagesAndTheGainOfEachVisit)
{
    const std::pair<const char16_t*, int> rows[] = {
        { u"Scr24xxLobbyingFor36", 19 },
        { u"Scr24xxLobbyingFor37", 10 },
        { u"Scr24xxLobbyingFor27", 15 },
        { u"Scr24xxLobbyingFor22", 19 },
        { u"Scr24xxLobbyingFor21", 20 },
        { u"Scr24xxLobbyingFor31", 21 },
    };
    for (const auto& [scene, pages] : rows)
    {
        Reset();
        data.block.units[8].affinity[1] = 1000;
        Play(scene);
        EXPECT_EQ(static_cast<int>(Pages().size()), pages) << RecordingDrama::Text(scene);
        EXPECT_EQ(data.block.units[8].affinity[1], 1300) << RecordingDrama::Text(scene);

        Reset();
        data.block.units[8].affinity[1] = 1000;
        // With stopAtWait at 1 the recording drama ends the scene at a wait instead of playing on,
        // which is the early stop this second run checks.
        drama.stopAtWait = 1;
        Play(scene);
        EXPECT_EQ(data.block.units[8].affinity[1], 1300) << RecordingDrama::Text(scene);
    }
}

TEST_F(Lord8RequestScenesTest, TheRequestSetsItsGalleryFlagFirst)
{
    // Both the normal and the replay state must set the flag and give 44 pages, so the gallery
    // flag is not one of the effects kept out of replays.
    for (int replay : { 0, 1 })
    {
        Reset();
        data.state = replay ? 4 : GTav::kStateNormal;
        // The flag is cleared first, so reading 1 afterwards shows the scene itself set it.
        drama.flags[GTav::FlagImpossibleRequest] = 0;
        Play(u"Scr24xxImpossibleRequest");
        EXPECT_EQ(drama.flags[GTav::FlagImpossibleRequest], 1);
        EXPECT_EQ(static_cast<int>(Pages().size()), 44);
        // The first recorded call must be SetFlag(0,1), so the flag is written before any page is
        // shown.
        EXPECT_EQ(drama.calls.front(), "SetFlag(0,1)");
    }
}

} // namespace
} // namespace GTavTest
