// Sub-scenes under their second names: knight 21's contract debate plays
// the court's talk and knight 22's envoy, wandering knight and oath play the
// arrivals and greeting of his hire; and knight 21's dismissal releases him from the princess's
// service (also when he is missing from her retainer list) but not in a
// replay.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct SameSceneCase
{
    const char16_t* name;
    const char16_t* playsAs;
    std::vector<int> answers;
};

const SameSceneCase kSameScenes[] = {
    { u"Scr4010ContractDebate", u"Scr4010ContractCourt", { 0, 1 } },
    { u"Scr4010ContractDebate", u"Scr4010ContractCourt", { 2, 2 } },
    { u"Scr4000ResolveDismissal", u"Scr4000ResolveDisown", {} },
    { u"Scr4110EnvoyArrives", u"Scr4110HireScoutedArrival", {} },
    { u"Scr4110WanderingKnightArrives", u"Scr4110HireWanderingArrival", {} },
    { u"Scr4110Oath", u"Scr4110HireGreeting", {} },
};

TEST_F(RouteFixture, SubScenesPlayUnderTheirSecondNames)
{
    for (const SameSceneCase& c : kSameScenes)
    {
        Play(c.playsAs, c.answers);
        const std::vector<std::string> expected = drama.calls;
        Play(c.name, c.answers);
        EXPECT_EQ(drama.calls, expected) << RecordingDrama::Text(c.name);
        EXPECT_GT(expected.size(), 4u);
    }
}

struct DismissalCase
{
    bool listed; // in area 1's retainer list before
    bool replay;
    bool released;
};

// clang-format off
// columns: listed, replay, released
const DismissalCase kDismissals[] = {
    { true,  false, true  },
    { false, false, true  },
    { true,  true,  false },
};
// clang-format on

TEST_F(RouteFixture, Knight21DismissalReleasesHimOutsideReplay)
{
    for (const DismissalCase& c : kDismissals)
    {
        if (c.listed && data->Area(1)->FindRetainer(21) < 0)
            data->Area(1)->AddRetainer(21);
        U(21).master = kLord;
        U(21).contractTerm = 9999;
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        Play(u"Scr4000ResolveDismissal");
        EXPECT_EQ(static_cast<int>(U(21).master), c.released ? 0 : kLord);
        EXPECT_EQ(static_cast<int>(U(21).contractTerm), c.released ? 0 : 9999);
        EXPECT_EQ(data->Area(1)->FindRetainer(21) >= 0, c.listed && !c.released);
        if (data->Area(1)->FindRetainer(21) >= 0)
            data->Area(1)->RemoveRetainer(21);
    }
}

} // namespace
} // namespace GTavTest
