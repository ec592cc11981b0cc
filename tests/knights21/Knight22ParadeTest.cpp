// Knight 22 after the night attack: the holy sword changes nothing; the
// hero's parade shows the chancellor's plot always in a replay and in the
// game only while he lives; the parade and the thirst raise both
// affinities outside a replay.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct ParadeCase
{
    const char16_t* scene;
    int chancellorLife; // 1 alive, 2 dead
    bool replay;
    bool plot;
    int gain; // each way
};

// clang-format off
// columns: scene, the chancellor's life, replay, his plot shown, gain
const ParadeCase kParades[] = {
    { u"Scr4120WayOfSorrows",       1, false, false, 0   },
    { u"Scr4120WayOfSorrows",       1, true,  false, 0   },
    { u"Scr4120HeroStatue",         1, false, true,  700 },
    { u"Scr4120HeroStatue",         2, false, false, 700 },
    { u"Scr4120HeroStatue",         2, true,  true,  0   },
    { u"Scr4120LoveAndOtherDemons", 1, false, false, 700 },
    { u"Scr4120LoveAndOtherDemons", 1, true,  false, 0   },
};
// clang-format on

TEST_F(RouteFixture, Knight22ParadePlotAndRaises)
{
    for (const ParadeCase& c : kParades)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        U(2).life = c.chancellorLife;
        U(1).affinity[22] = 1000;
        U(22).affinity[1] = 1000;
        Play(c.scene);
        const std::string name
            = RecordingDrama::Text(c.scene) + " life " + std::to_string(c.chancellorLife) + (c.replay ? " replay" : "");
        EXPECT_EQ(Count("SetVoice(tav/vce/god/god_41209201.wav)"), c.plot ? 1 : 0) << name;
        EXPECT_EQ(static_cast<int>(U(1).affinity[22]), 1000 + c.gain) << name;
        EXPECT_EQ(static_cast<int>(U(22).affinity[1]), 1000 + c.gain) << name;
        for (const std::string& call : drama.calls)
            EXPECT_TRUE(call.rfind("SetVariable(", 0) != 0 && call.rfind("SetFlag(", 0) != 0) << name << " " << call;
    }
}

} // namespace
} // namespace GTavTest
