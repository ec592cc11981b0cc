// The chancellor's first scenes: the dress given only in the game, and the
// regent's branch page that a bad answer skips.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class ChancellorRouteScenesTest : public CourtFixture
{
protected:
    // Item index of the dress in the fake shop.
    static constexpr int kDress = 1422;
};

// The dress is given only for answer 0 in the normal state. Fun state, answer 1 and the bad answer
// 7 leave the item at 0 and show neither the sprite nor the sound.
TEST_F(ChancellorRouteScenesTest, TheDressIsGivenOnlyWhenAcceptedInTheGame)
{
    struct Row
    {
        int answer;
        int state;
        bool given;
    };
    const Row rows[] = {
        { 0, GTav::kStateNormal, true },
        { 0, GTav::kStateFun, false },
        { 1, GTav::kStateNormal, false },
        { 7, GTav::kStateNormal, false },
    };
    for (const Row& row : rows)
    {
        Reset();
        fun.items[kDress] = 0;
        data.state = row.state;
        // The second answer is the one that decides the dress. The first and third answers stay 0.
        Play(u"Scr0300Showdown", { 0, row.answer, 0 });
        EXPECT_EQ(fun.items[kDress], row.given ? 1 : 0) << row.answer << " " << row.state;
        EXPECT_EQ(Has("SetSprite(11,tav/spr/cha/ce710001.spr)"), row.given) << row.answer << " " << row.state;
        EXPECT_EQ(Has("SetSound(tav/snd/snd068.wav)"), row.given) << row.answer << " " << row.state;
    }
}

// Each garden answer 0 to 2 must play only its own regent voice. The bad answer 7 plays none of
// the three.
TEST_F(ChancellorRouteScenesTest, EachGardenAnswerEndsWithItsOwnRegentPage)
{
    const char* own[] = { "reg_03004009", "reg_03004011", "reg_03004015" };
    for (int answer : { 0, 1, 2, 7 })
    {
        Reset();
        Play(u"Scr0300Showdown", { 0, 0, answer });
        for (int option = 0; option < 3; ++option)
        {
            bool played = false;
            for (const PageRecord& page : Pages())
                played = played || page.voice.find(own[option]) != std::string::npos;
            EXPECT_EQ(played, option == answer) << answer << " " << option;
        }
    }
}

} // namespace
} // namespace GTavTest
