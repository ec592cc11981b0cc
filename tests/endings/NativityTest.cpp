// The close of the festival night and the blessing: the ritual's pages with
// and without the chancellor, the four-page wish menu and each wish's
// effect on the units.
#include "script/CGTavScr.h"
#include "tests/endings/EndingsFixture.h"

namespace GTavTest
{
namespace
{

class NativityTest : public EndingsFixture
{
protected:
    void SetUp() override
    {
        EndingsFixture::SetUp();
        World();
    }

    void World()
    {
        // The princess holds her seat with two retainers; units 2 and 30
        // are in play elsewhere, unit 5 is dead.
        data.block.areas[1].lord = 1;
        data.block.areas[1].retainerCount = 2;
        data.block.areas[1].retainers[0] = 21;
        data.block.areas[1].retainers[1] = 22;
        for (int unit : { 1, 2, 21, 22, 30 })
        {
            GTav::UnitRecord& u = data.block.units[unit];
            u.life = 1;
            u.status[0] = 1000; // constitution
            u.status[1] = 500; // honour
            u.status[2] = 2000; // honour ceiling
            u.status[3] = 1000; // prowess
            u.status[4] = 100; // wisdom
            for (int other = 0; other < 60; ++other)
                u.affinity[other] = 1000;
        }
        data.block.units[5].life = 2;
        data.block.units[5].status[1] = 500;
    }

    // Answers that reach a wish: turn pages until its page, then pick it.
    static std::vector<int> ToWish(int wish, int roundsFirst = 0)
    {
        std::vector<int> answers(static_cast<std::size_t>(4 * roundsFirst), 2);
        for (int page = 0; page < wish / 2; ++page)
            answers.push_back(2);
        answers.push_back(wish % 2);
        return answers;
    }

    int Status(int unit, int k) const { return data.block.units[unit].status[k]; }
};

TEST_F(NativityTest, TheMaidEndsTheFestivalNight)
{
    Play(u"Scr0080NativityV3");
    EXPECT_EQ(Voices(), Calls { "mai_00806901" });
    EXPECT_TRUE(Has("SetSprite(1,tav/spr/cha/ca000631.spr)"));
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

TEST_F(NativityTest, TheChancellorsPartPlaysOnlyWhileHeIsInPlay)
{
    Reset(ToWish(7));
    Play(u"Scr0080NativityV2");
    EXPECT_EQ(Pages(), 30);
    Calls voices = Voices();
    Calls expected;
    for (int line = 1; line <= 4; ++line)
        expected.push_back(VoiceName("mai", 80, 70, line));
    for (int i = 0; i < 4; ++i)
    {
        expected.push_back(VoiceName("god", 80, 70, i + 1));
        expected.push_back(VoiceName("mai", 80, 70, i + 5));
    }
    for (std::string rest : { "god_00807005", "god_00807006", "god_00807007", "mai_00807009", "mai_00807010",
             "reg_00807001", "cel_00807001", "mai_00807011", "reg_00807002", "mai_00807012", "cel_00807002" })
        expected.push_back(rest);
    EXPECT_EQ(voices, expected);

    data.block.units[2].life = 2;
    Reset(ToWish(7));
    Play(u"Scr0080NativityV2");
    EXPECT_EQ(Pages(), 16);
    EXPECT_EQ(script->Result(), 2);
    for (const std::string& voice : Voices())
        EXPECT_EQ(voice.find("god_"), std::string::npos) << voice;
}

TEST_F(NativityTest, TurningThePagesGrantsExactlyTheWishFinallyPicked)
{
    Reset(ToWish(2, 3));
    Play(u"Scr0080NativityV2");
    EXPECT_EQ(Choices(), 12 + 2);
    EXPECT_EQ(Status(1, 3), 1010);
    EXPECT_EQ(Status(21, 3), 1010);
    EXPECT_EQ(Status(22, 3), 1010);
    EXPECT_EQ(Status(30, 3), 1000);
    EXPECT_EQ(Status(1, 1), 500); // no other wish
    EXPECT_EQ(Texts().back(), "SetText(1,こうして、その年の聖誕祭は幕を閉じた。)");
}

struct WishRow
{
    int wish;
    int unit;
    int status; // -1: the affinity toward unit 30
    int expected;
};

TEST_F(NativityTest, EachWishChangesItsValues)
{
    const WishRow rows[] = {
        { 0, 1, -1, 1200 }, // every unit in play gains 200 toward every other
        { 1, 1, 1, 600 },
        { 1, 30, 1, 600 },
        { 1, 5, 1, 500 }, // the dead gain no honour
        { 2, 1, 3, 1010 },
        { 2, 21, 3, 1010 },
        { 2, 30, 3, 1000 },
        { 3, 1, 4, 101 },
        { 3, 22, 4, 101 },
        { 4, 1, 3, 1100 },
        { 4, 21, 3, 1000 },
        { 5, 1, 4, 110 },
        { 6, 1, 2, 2200 },
        { 6, 1, 1, 700 }, // the ceiling moves the honour with it
        { 7, 1, 0, 1100 },
    };
    for (const WishRow& row : rows)
    {
        World();
        Reset(ToWish(row.wish));
        Play(u"Scr0080NativityV2");
        int value = row.status < 0 ? data.block.units[row.unit].affinity[30] : Status(row.unit, row.status);
        EXPECT_EQ(value, row.expected) << "wish " << row.wish << " unit " << row.unit << " status " << row.status;
        EXPECT_EQ(Has("SetSprite(9,tav/spr/bac/hb000003.spr)"), row.wish != 7) << row.wish;
        EXPECT_EQ(Has("SetSound(tav/snd/snd064.wav)"), row.wish != 7) << row.wish;
    }
    // Love: toward itself too, and nothing toward or from the dead.
    World();
    Reset(ToWish(0));
    Play(u"Scr0080NativityV2");
    EXPECT_EQ(data.block.units[21].affinity[21], 1200);
    EXPECT_EQ(data.block.units[21].affinity[5], 1000);
    EXPECT_EQ(data.block.units[5].affinity[21], 0);
    Calls wishPage = Only("SetText(1,愛を)");
    EXPECT_EQ(wishPage.size(), 1u);
}

TEST_F(NativityTest, AStopInTheMenuOrOnTheWishPageGrantsNothing)
{
    // The waits of a full run: the third choice picks the wish, the click
    // wait after it shows the wish page.
    Reset(ToWish(4));
    Play(u"Scr0080NativityV2");
    int waits = 0;
    int choices = 0;
    int lastChoice = 0;
    int wishPage = 0;
    for (const std::string& call : drama.calls)
    {
        bool wait = call.rfind("Wait", 0) == 0 || call.rfind("SelectChoice", 0) == 0;
        waits += wait ? 1 : 0;
        if (call.rfind("SelectChoice", 0) == 0 && ++choices == 3)
            lastChoice = waits;
        if (lastChoice && !wishPage && call == "WaitClick(180)")
            wishPage = waits;
    }
    ASSERT_GT(wishPage, lastChoice);
    for (int stop : { lastChoice - 1, lastChoice, wishPage })
    {
        World();
        Reset(ToWish(4), stop);
        Play(u"Scr0080NativityV2");
        EXPECT_EQ(Status(1, 3), 1000) << stop;
        EXPECT_FALSE(Has("SetSprite(9,tav/spr/bac/hb000003.spr)")) << stop;
    }
}

} // namespace
} // namespace GTavTest
