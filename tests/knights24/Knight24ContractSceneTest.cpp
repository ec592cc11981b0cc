// Knight 24's contract root: the first meeting, then the screen closed,
// also when the game stopped during the meeting.
#include "tests/knights24/Knight24Fixture.h"

namespace GTavTest
{
namespace
{

class Knight24Contract : public Knight24Fixture
{
};

TEST_F(Knight24Contract, ClosesTheMeetingEvenWhenItStopped)
{
    for (int stop : { 0, 1, 5 })
    {
        SCOPED_TRACE(stop);
        Reset();
        drama.stopAtWait = stop;
        Play(u"Scr4310Contract", { 0 });
        const int closing
            = Find("SetSprite(0,tav/spr/bac/hb000100.spr)", Find("SetSprite(0,tav/spr/bac/ha150000.spr)"));
        EXPECT_GT(closing, 0);
        EXPECT_EQ(PagesOf("マルセル") > 10, stop == 0);
        for (int f : drama.flags)
            EXPECT_EQ(f, RecordingDrama::kUnsetValue);
    }
}

} // namespace
} // namespace GTavTest
