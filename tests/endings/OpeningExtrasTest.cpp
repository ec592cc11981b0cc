// The opening movie's replay, the lords' refusal on its own and the
// maidens' prayer replay.
#include "script/ScriptIds.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

class OpeningExtrasTest : public EndingsFixture
{
};

TEST_F(OpeningExtrasTest, TheScrollStopsMusicAndSoundBeforeTheMovie)
{
    Play(u"Scr0000OpeningScroll");
    EXPECT_EQ(drama.calls,
        (Calls { "SetSprite(0,tav/spr/bac/hb000100.spr)", "SetMusic(0,null)", "SetTransition(0,null,0)",
            "SetSound(null)", "WaitFrames(0)", "PlayMovie(Quendelmoor.mpg)" }));

    Reset({}, 1);
    Play(u"Scr0000OpeningScroll");
    EXPECT_FALSE(Has("PlayMovie(Quendelmoor.mpg)"));
}

TEST_F(OpeningExtrasTest, TheRefusalClosesEveryRouteOnlyWhenItPlaysToItsEnd)
{
    // The route variables run from knight 21's to knight 7's in the catalogue.
    const int first = GTav::VarRoute21.Index();
    const int last = GTav::VarRoute7.Index();
    for (int n = first; n <= last; ++n)
        drama.variables[GTav::VarId(n)] = n % 4;
    Play(u"Scr0000LordsRefuseAllegiance");
    for (int n = first; n <= last; ++n)
        EXPECT_EQ(Variable(GTav::VarId(n)), GTav::kRouteClosed) << n;
    EXPECT_EQ(Only("SetVariable").size(), 33u);
    EXPECT_EQ(Voices(), (Calls { "god_00000321", "bal_00000307" }));
    Calls pages = Only("SetTextLines(1,");

    // The same two pages end prologue chapter 2.
    Reset();
    Play(u"Scr0000Prologue2");
    Calls chapter = Only("SetTextLines(1,");
    ASSERT_GE(chapter.size(), 2u);
    EXPECT_EQ(pages, Calls(chapter.end() - 2, chapter.end()));

    for (int stop : { 1, 2 })
    {
        Reset({}, stop);
        Play(u"Scr0000LordsRefuseAllegiance");
        EXPECT_TRUE(Only("SetVariable").empty()) << stop;
    }
}

TEST_F(OpeningExtrasTest, ThePrayerReplayNeitherMarksTheFlagNorAsksThePrayer)
{
    drama.flags[GTav::FlagMaidensPrayer] = 0;
    Play(u"SceneMaidensPrayer");
    EXPECT_EQ(Flag(GTav::FlagMaidensPrayer), 0);
    EXPECT_EQ(Choices(), 0);
    EXPECT_EQ(Speakers(), (Calls { "リュシエンヌ", "侍女", "？？", "？？", "？？" }));
    EXPECT_EQ(drama.calls.front(), "SetMusic(0,tav/mus/mus05.mlf)");
    int picture = Find("SetSprite(0,tav/spr/bac/ia420000.spr)");
    ASSERT_GE(picture, 0);
    EXPECT_EQ(Calls(drama.calls.begin() + picture + 1, drama.calls.begin() + picture + 3),
        (Calls { "SetTransition(30,null,0)", "WaitClick(180)" }));
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)"); // the standard end
}

// The gallery's prayer is the duel's first miracle cut-in without its flag,
// with its own music, and without the choice of the tactic: in collection
// mode the cut-in ends as the replay does, and in a duel it shows the same
// pages before its choice.
TEST_F(OpeningExtrasTest, ThePrayerReplayShowsTheDuelsPages)
{
    auto without = [](Calls calls, const std::string& call)
    {
        auto at = std::find(calls.begin(), calls.end(), call);
        EXPECT_NE(at, calls.end()) << call;
        if (at != calls.end())
            calls.erase(at);
        return calls;
    };
    Replay();
    Play(u"SceneMaidensPrayer");
    const Calls replay = without(drama.calls, "SetMusic(0,tav/mus/mus05.mlf)");

    Reset();
    PlayMember(u"MiracleCutIn", 1);
    EXPECT_EQ(without(drama.calls, "SetFlag(42,1)"), replay);

    data.state = GTav::kStateNormal;
    Reset({ 1 });
    PlayMember(u"MiracleCutIn", 1);
    const Calls duel = without(drama.calls, "SetFlag(42,1)");
    const auto [ownReplay, ownDuel] = std::mismatch(replay.begin(), replay.end(), duel.begin(), duel.end());
    // Up to the last voice page the two are one; then the replay ends and
    // the duel asks for the prayer.
    const Calls replayEnd(ownReplay, replay.end());
    const Calls duelEnd(ownDuel, duel.end());
    EXPECT_EQ(PageLinesOf(Calls(replay.begin(), ownReplay)), (std::vector<int> { 1, 1, 2, 3, 3 }));
    EXPECT_EQ(CountOf(replayEnd, "WaitClick(180)"), 0) << "the replay shows more than the duel";
    EXPECT_TRUE(PageLinesOf(replayEnd).empty()) << "the replay shows more than the duel";
    EXPECT_EQ(CountOf(duelEnd, "WaitClick(180)"), 0) << "the duel shows more than the replay";
    EXPECT_EQ(CallsStartingWith(duelEnd, "SelectChoice(").size(), 1u);
    EXPECT_EQ(duelEnd.back(), "ClearScreen()");
}

} // namespace
} // namespace GTavTest
