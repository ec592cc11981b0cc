// The bishop's side scenes: the association's knight joining the seat,
// the pills that work before anything is shown, the scenes that end on the
// plain screen with the music playing, and the present for the first
// attempt on his life.
#include "engine/data/CGTavData.h"
#include "tests/common/RuleStage.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using BishopSideScenesTest = CourtFixture;

// The association's knight against the engine's own data object, whose
// seat has a lord level: lord 4 with an honour ceiling of 2500 (level 5)
// holds contract grade 3 for area 1.
class AssociationKnightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data = GTav::CGTavData::Create(&drama);
        ASSERT_NE(data, nullptr);
        GTav::StateBlock& block = data->Block();
        NumberUnitsAndAreas(block);
        block.areas[1].lord = 4;
        block.units[4].status[2] = 2500;
        block.units[4].contract[1] = 3;
        data->SetState(GTav::kStateNormal);
        script = GTav::CGTavScr::Create(data, &drama, &fun);
        ASSERT_NE(script, nullptr);
    }

    void TearDown() override
    {
        if (script)
            script->Release();
        if (data)
            data->Release();
    }

    void Play()
    {
        const GTav::SceneDef* scene = GTav::FindScene(u"Scr0420AssociationKnight1");
        ASSERT_NE(scene, nullptr);
        GTav::RunScene(*script, *scene);
    }

    RecordingDrama drama;
    FakeFun fun;
    GTav::CGTavData* data = nullptr;
    GTav::CGTavScr* script = nullptr;
};

TEST_F(AssociationKnightTest, TheKnightJoinsTheSeatForLifeUnderItsLord)
{
    Play();
    const GTav::UnitRecord& knight = data->Block().units[41];
    EXPECT_EQ(knight.life, 1);
    EXPECT_EQ(knight.location, 1);
    EXPECT_EQ(knight.contract[1], 3);
    EXPECT_EQ(knight.contractTerm, 9999);
    EXPECT_EQ(knight.master, 4);
    EXPECT_EQ(data->Area(1)->FindRetainer(41), 0);
    EXPECT_EQ(drama.calls.back(), "WaitFrames(20)");
}

TEST_F(AssociationKnightTest, AFullSeatOrAStoppedSceneTakesNoKnight)
{
    GTav::AreaRecord& seat = data->Block().areas[1];
    for (int i = 0; i < 5; ++i)
        data->Area(1)->AddRetainer(21 + i);
    Play();
    EXPECT_EQ(data->Block().units[41].life, 0);
    EXPECT_EQ(seat.retainerCount, 5);

    data->Area(1)->ClearRetainers();
    drama.calls.clear();
    drama.waits = 0;
    drama.stopAtWait = 5; // a page before the knight would join
    Play();
    EXPECT_EQ(data->Block().units[41].life, 0);
    EXPECT_EQ(data->Area(1)->GetRetainerCount(), 0);
}

TEST_F(BishopSideScenesTest, ThePillsWorkBeforeAnythingIsShown)
{
    data.block.units[30].status[0] = 1200;
    data.block.units[30].wounded = 1;
    drama.stopAtWait = 1;
    Play(u"Scr04xxBishopWith30");
    EXPECT_EQ(data.block.units[30].status[0], 1500);
    EXPECT_EQ(data.block.units[30].wounded, 0);
    EXPECT_EQ(drama.calls.front(), "ClearScreen()");
}

TEST_F(BishopSideScenesTest, TwoVisitsEndOnThePlainScreenWithTheMusicPlaying)
{
    for (const char16_t* scene : { u"Scr04xxBishopWith30", u"Scr0490BishopWith21" })
    {
        Reset();
        Play(scene);
        std::size_t n = drama.calls.size();
        ASSERT_GE(n, 4u);
        EXPECT_EQ(drama.calls[n - 4], "ClearScreen()");
        EXPECT_EQ(drama.calls[n - 3], "SetSprite(0,tav/spr/bac/hb000100.spr)");
        EXPECT_EQ(drama.calls[n - 2], "SetTransition(30,null,0)");
        EXPECT_EQ(drama.calls[n - 1], "WaitFrames(30)");
        EXPECT_FALSE(Has("SetMusic(20,null)")) << RecordingDrama::Text(scene);
    }
}

TEST_F(BishopSideScenesTest, OnlyTheFirstAttemptGrantsThePresent)
{
    Play(u"Scr04xxBishopAssassination2");
    EXPECT_EQ(fun.items[1617], 1);
    EXPECT_TRUE(Has("SetSprite(11,tav/spr/cha/ce710001.spr)"));

    // Stopped before the notice: nothing granted, so the next attempt plays it again.
    Reset();
    fun.items[1617] = 0;
    drama.stopAtWait = 4;
    Play(u"Scr04xxBishopAssassination2");
    EXPECT_EQ(fun.items[1617], 0);

    Reset();
    Play(u"Scr04xxBishopAssassination1");
    EXPECT_EQ(Pages().size(), 3u);
    EXPECT_EQ(fun.writes, 1); // only the first scene's grant
}

} // namespace
} // namespace GTavTest
