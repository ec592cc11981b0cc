// Knight 22's hire: the version chosen by the mid-game switch (the first
// one always in replay), nothing written, and a stop in the opening that
// runs no piece.
#include "script/ScriptIds.h"
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

// Each row is one run: midGame goes into VarMidGameHire, replay puts the data in state 4, and
// wandering says which version's voices must play.
struct HireCase
{
    int midGame;
    bool replay;
    bool wandering;
};

// Only the switch at 1 outside a replay picks the wandering version; in a replay the first version
// plays even with the switch set or left unset.
const HireCase kHires[] = {
    { 0, false, false },
    { 1, false, true },
    { 1, true, false },
    { RecordingDrama::kUnsetValue, true, false },
};

class Knight22Hire : public RouteFixture, public ::testing::WithParamInterface<HireCase>
{
};

TEST_P(Knight22Hire, VersionBySwitchAndReplay)
{
    const HireCase& c = GetParam();
    drama.variables[GTav::VarMidGameHire] = c.midGame;
    // Rows without a replay leave the state as the fixture set it.
    if (c.replay)
        data->SetState(4);
    Play(u"Scr4110Hire");
    EXPECT_EQ(Count("SetVoice(tav/vce/sim/sim_41101201.wav)"), c.wandering ? 1 : 0);
    EXPECT_EQ(Count("SetVoice(tav/vce/sim/sim_41101101.wav)"), c.wandering ? 0 : 1);
    // This voice plays in both versions.
    EXPECT_EQ(Count("SetVoice(tav/vce/sim/sim_41101301.wav)"), 1);
    EXPECT_EQ(Count("SetVoice(tav/vce/sim/sim_41101503.wav)"), c.wandering ? 1 : 0);
    EXPECT_EQ(Count("SetVoice(tav/vce/sim/sim_41101403.wav)"), c.wandering ? 0 : 1);
    // rfind(prefix, 0) == 0 is a prefix test, so no recorded call may write a variable, a flag or
    // a seen mark.
    for (const std::string& call : drama.calls)
        EXPECT_TRUE(
            call.rfind("SetVariable(", 0) != 0 && call.rfind("SetFlag(", 0) != 0 && call.rfind("MarkSeen(", 0) != 0)
            << call;
}

INSTANTIATE_TEST_SUITE_P(Versions, Knight22Hire, ::testing::ValuesIn(kHires));

TEST_F(RouteFixture, Knight22HireStoppedInItsOpeningRunsNoPiece)
{
    // Stopping at the first wait ends the scene on the opening's WaitFrames(30), before the text
    // sprite on layer 10 is drawn.
    drama.stopAtWait = 1;
    Play(u"Scr4110Hire");
    EXPECT_EQ(Count("SetSprite(10,tav/spr/txt.spr)"), 0);
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");
}

} // namespace
} // namespace GTavTest
