// Knight 23's pair events: each marks itself seen and has its speakers'
// pages, in play and in replay alike; the first lesson with knight 21 opens
// its gallery flag on every play (the replay too) and does not clear the
// screen before its stage, and its sparring picture waits for a click with
// no text shown.
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

struct PairCase
{
    const char16_t* scene;
    int seen;
    int rolandPages;
    const char* partner;
    int partnerPages;
};

// clang-format off
// columns: scene, seen flag, Roland's pages, the partner's plate, the partner's pages
const PairCase kPairs[] = {
    { u"Scr4241PairWith27",      216, 10, "ティボー", 12 },
    { u"Scr4241PairWith26",      210, 22, "ノエル",   18 },
    { u"Scr4241PairWith21Part1", 207,  7, "ユーグ",    6 },
    { u"Scr4241PairWith21Part2", 208, 12, "ユーグ",    6 },
    { u"Scr4241PairWith21Part3", 209, 10, "ユーグ",    7 },
};
// clang-format on

TEST_F(RouteFixture, Knight23PairsMarkSeenInPlayAndReplay)
{
    for (bool replay : { false, true })
    {
        data->SetState(replay ? 4 : GTav::kStateNormal);
        for (const PairCase& c : kPairs)
        {
            drama.flags[GTav::FlagLessonWith23] = 0;
            Play(c.scene);
            const std::string scene = RecordingDrama::Text(c.scene);
            EXPECT_EQ(Count("MarkSeen(" + std::to_string(c.seen) + ")"), 1) << scene;
            EXPECT_EQ(PagesOf("ロラン"), c.rolandPages) << scene;
            EXPECT_EQ(PagesOf(c.partner), c.partnerPages) << scene;
            EXPECT_EQ(drama.flags[GTav::FlagLessonWith23], c.seen == 207 ? 1 : 0) << scene << replay;
        }
    }
}

TEST_F(RouteFixture, Knight23FirstLessonKeepsTheStageAndShowsTheSparringAlone)
{
    Play(u"Scr4241PairWith21Part1");
    ASSERT_FALSE(drama.calls.empty());
    EXPECT_NE(drama.calls.front(), "ClearScreen()");
    const auto picture = std::find(drama.calls.begin(), drama.calls.end(), "SetSprite(0,tav/spr/bac/ia520000.spr)");
    ASSERT_NE(picture, drama.calls.end());
    const auto click = std::find_if(
        picture, drama.calls.end(), [](const std::string& call) { return call.rfind("WaitClick", 0) == 0; });
    ASSERT_NE(click, drama.calls.end());
    EXPECT_EQ(
        std::find_if(picture, click, [](const std::string& call) { return call.rfind("SetText", 0) == 0; }), click);
}

} // namespace
} // namespace GTavTest
