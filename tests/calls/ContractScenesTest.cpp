// Contract scenes: the lords' openings, the knights' answers in the form
// their service calls for, unit 26's uniform, unit 21's own acceptance.
#include "script/ScriptIds.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// One row per lord's ContractOpening. The figure is shown on layer 1 in pose 31 while speaking,
// then switched to pose 30.
struct OpeningRow
{
    int unit;
    // The last two characters are the pose; Pose30 derives the second figure from this one.
    const char* figure; // pose 31; pose 30 follows
    int lines;
};

// clang-format off
const OpeningRow kOpenings[] = {
    { 1, "ca020031", 2 }, { 2, "ca030031", 3 }, { 3, "ca050031", 2 }, { 4, "cb000031", 1 },
    { 5, "cb010031", 3 }, { 6, "cb020031", 2 }, { 7, "cb030031", 3 }, { 8, "cb040031", 3 },
    { 9, "cb050031", 3 }, { 10, "cb060031", 2 }, { 11, "cb070031", 2 }, { 12, "cb080031", 3 },
};

// One row per knight. The serving figure is expected when the knight's master is unit 1, the plain
// one for any other master tested (3).
struct KnightRow
{
    int unit;
    const char* plain; // pose 31
    const char* serving;
    int refuseLines;
    int acceptLines;
};

// Units 21, 26 and 41 to 45 are left out; each has its own test below.
const KnightRow kKnights[] = {
    { 22, "cc010031", "cc011031", 3, 2 }, { 23, "cc020031", "cc021031", 2, 2 },
    { 24, "cc030031", "cc031031", 2, 3 }, { 25, "cc040031", "cc041031", 2, 2 },
    { 27, "cc060031", "cc061031", 3, 2 }, { 28, "cd002031", "cd002031", 2, 2 },
    { 29, "cd010031", "cd011031", 3, 2 }, { 30, "cd020031", "cd021031", 3, 2 },
    { 31, "cd030031", "cd031031", 3, 2 }, { 32, "cd040031", "cd041031", 3, 2 },
    { 33, "cd050031", "cd051031", 2, 2 }, { 34, "cd060031", "cd061031", 2, 2 },
    { 35, "cd070031", "cd072031", 3, 2 }, { 36, "cd080031", "cd080031", 2, 2 },
    { 37, "cd090031", "cd091031", 3, 3 }, { 38, "cd100031", "cd101031", 2, 2 },
    { 39, "cd110031", "cd111031", 3, 2 }, { 40, "cd120031", "cd121031", 3, 3 },
};
// clang-format on

std::string Sprite(int layer, std::string code)
{
    // Unlike Figure in the aid tests, this takes the layer, so layers 1, 2 and 11 can share it.
    return "SetSprite(" + std::to_string(layer) + ",tav/spr/cha/" + code + ".spr)";
}

// Keeps the first six characters and appends "30", for example "cc011031" gives "cc011030"; this
// assumes an eight-character code.
std::string Pose30(std::string code)
{
    return code.substr(0, 6) + "30";
}

class ContractScenesTest : public CallsFixture
{
protected:
    // Clears the calls and wait counters, turns off the stop and sets the host running. The unit
    // data, such as master, is kept between calls.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
    }
};

TEST_F(ContractScenesTest, OpeningsShowTheLordSpeakingThenListening)
{
    for (const OpeningRow& row : kOpenings)
    {
        Reset();
        PlayMember(u"ContractOpening", row.unit);
        EXPECT_EQ(Only("SetSprite(1,"), (Calls { Sprite(1, row.figure), Sprite(1, Pose30(row.figure)) })) << row.unit;
        EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << row.unit;
        // The ha080000 backdrop is expected with the fixture's default state.
        EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha080000.spr)")) << row.unit; // in a running game
    }
    Reset();
    // Unit 13's opening shows no sprite and is spoken by the herald.
    PlayMember(u"ContractOpening", 13);
    EXPECT_EQ(Only("SetSprite"), Calls {});
    EXPECT_EQ(Speakers(), Calls { "紋章官" });
}

TEST_F(ContractScenesTest, KnightsAppearInTheFormOfTheirService)
{
    for (const KnightRow& row : kKnights)
    {
        for (int master : { 1, 3 })
        {
            // Set before both answers, so refusal and acceptance are each checked under both
            // masters. The value stays on the unit afterwards, which affects no other row.
            data.block.units[row.unit].master = master;
            std::string figure = master == 1 ? row.serving : row.plain;
            for (bool accept : { false, true })
            {
                Reset();
                PlayMember(accept ? u"ContractAccept" : u"ContractRefuse", row.unit);
                EXPECT_EQ(Only("SetSprite(1,"), (Calls { Sprite(1, figure), Sprite(1, Pose30(figure)) }))
                    << row.unit << " master " << master;
                EXPECT_EQ(PageLines(), std::vector<int> { accept ? row.acceptLines : row.refuseLines }) << row.unit;
            }
        }
    }
}

TEST_F(ContractScenesTest, UnitTwentySixWearsTheUniformOnlyWhenAllowed)
{
    struct Case
    {
        int master;
        int uniform;
        const char* figure;
        int copy;
    };
    // The master and VarUniform26 decide the figure and what Uniform26Copy ends up holding. Master
    // 1 with the uniform gives cc051031 and a copy of 1; master 1 without it gives cc050031 and a
    // copy of 0; master 5 gives the plain figure and leaves the copy at -3.
    const Case cases[] = {
        { 1, 1, "cc051031", 1 },
        { 1, 0, "cc050031", 0 },
        { 5, 1, "cc050031", -3 },
    };
    for (const Case& c : cases)
    {
        Reset();
        data.block.units[26].master = c.master;
        drama.variables[GTav::VarUniform26] = c.uniform;
        // Preset to -3 before each play, so a value left unchanged shows the scene did not write
        // the copy.
        script->Uniform26Copy() = -3;
        PlayMember(u"ContractRefuse", 26);
        EXPECT_EQ(Only("SetSprite(1,"), (Calls { Sprite(1, c.figure), Sprite(1, Pose30(c.figure)) })) << c.master;
        EXPECT_EQ(script->Uniform26Copy(), c.copy);
        EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    }
}

// Serving unit 1, unit 21 refuses at the ha260000 backdrop in its serving figure. Without a
// master, its acceptance shows a layer-2 figure and a 2-line page, then ends the scene itself with
// the hb000100 backdrop and ClearScreen. A stop at the first wait ends the recording on the page's
// click.
TEST_F(ContractScenesTest, UnitTwentyOneRefusesAtTheTrainingGroundAndEndsItsOwnAcceptance)
{
    data.block.units[21].master = 1;
    PlayMember(u"ContractRefuse", 21);
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha260000.spr)"));
    EXPECT_EQ(Only("SetSprite(1,"), (Calls { Sprite(1, "cc001031"), Sprite(1, "cc001030") }));

    Reset();
    data.block.units[21].master = 0;
    PlayMember(u"ContractAccept", 21);
    EXPECT_EQ(Only("SetSprite(2,"), Calls { Sprite(2, "cc000031") });
    EXPECT_EQ(PageLines(), std::vector<int> { 2 });
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
    EXPECT_EQ(drama.calls.back(), "ClearScreen()");

    Reset();
    drama.stopAtWait = 1;
    PlayMember(u"ContractAccept", 21);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(ContractScenesTest, DarkKnightsShowTheirFaceAndClearItAfterThePage)
{
    const std::pair<int, const char*> faces[]
        = { { 41, "cd130001" }, { 42, "cd140001" }, { 43, "cd150001" }, { 44, "cd160001" }, { 45, "cd170001" } };
    // Each dark knight's face goes on layer 11 and is cleared after the page. Every page has one
    // line except unit 45's acceptance, which has two.
    for (const auto& [unit, face] : faces)
    {
        for (bool accept : { false, true })
        {
            Reset();
            PlayMember(accept ? u"ContractAccept" : u"ContractRefuse", unit);
            EXPECT_EQ(Only("SetSprite(11,"), (Calls { Sprite(11, face), "SetSprite(11,null)" })) << unit;
            EXPECT_EQ(PageLines(), std::vector<int> { accept && unit == 45 ? 2 : 1 }) << unit;
        }
    }
}

TEST_F(ContractScenesTest, AStopAfterThePageSkipsTheListeningPose)
{
    data.block.units[30].master = 1;
    // Unit 30 serves unit 1, so the serving figure cd021031 is used. A stop at the first wait (the
    // page's click) must leave only pose 31 shown, with no switch to pose 30.
    drama.stopAtWait = 1;
    PlayMember(u"ContractAccept", 30);
    EXPECT_EQ(Only("SetSprite(1,"), Calls { Sprite(1, "cd021031") });
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
