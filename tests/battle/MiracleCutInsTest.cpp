// Miracle cut-ins: the lords' prayers at home and the knights' answers;
// the princess's miracle with its flag, the unseen voice and her choice of
// tactic (none in collection mode); the bishop's placeholder choice; the
// miracle operation playing them in order.
#include "script/ScriptIds.h"
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// Lord unit, backdrop, layer 1 figure and line count of the single prayer page.
struct LordRow
{
    int unit;
    const char* backdrop;
    const char* figure;
    int lines;
};

// clang-format off
const LordRow kLords[] = {
    { 2, "ha100000", "ca030031", 3 }, { 3, "hb000100", "ca050031", 3 }, { 4, "ha100000", "cb000231", 3 },
    { 5, "ha100000", "cb010031", 3 }, { 6, "ha100000", "cb020231", 3 }, { 7, "ha100000", "cb030231", 3 },
    { 8, "ha100000", "cb040431", 3 }, { 9, "ha100000", "cb050031", 3 }, { 10, "ha210000", "cb060231", 2 },
    { 11, "ha200000", "cb070031", 3 }, { 12, "ha100000", "cb080031", 3 },
};

// Knight, portrait, lines.
const std::tuple<int, const char*, int> kKnights[] = {
    { 21, "cc000301", 2 }, { 22, "cc010301", 2 }, { 23, "cc020301", 2 }, { 24, "cc030301", 2 }, { 25, "cc040301", 2 },
    { 26, "cc050301", 3 }, { 27, "cc060301", 2 }, { 28, "cd002301", 1 }, { 29, "cd010301", 2 }, { 30, "cd020301", 2 },
    { 31, "cd030301", 3 }, { 32, "cd040301", 2 }, { 33, "cd050301", 3 }, { 34, "cd060301", 3 }, { 35, "cd070301", 3 },
    { 36, "cd080301", 2 }, { 37, "cd090301", 3 }, { 38, "cd100301", 3 }, { 39, "cd110301", 1 }, { 40, "cd120301", 3 },
    { 41, "cd130001", 1 }, { 42, "cd140001", 1 }, { 43, "cd150001", 1 }, { 44, "cd160001", 1 }, { 45, "cd170001", 1 },
};
// clang-format on

class MiracleCutInsTest : public BattleFixture
{
protected:
    // Reads the scene choice the script stores, which is where the tactic picked in a cut-in ends
    // up.
    int Choice() const { return script->SceneChoice(); }
};

TEST_F(MiracleCutInsTest, LordsPrayAtHome)
{
    for (const LordRow& row : kLords)
    {
        Reset();
        PlayMember(u"MiracleCutIn", row.unit);
        // The first five presentation calls put backdrop and figure up with a 10-frame transition
        // and wait before the text sprite. Lord 10 alone uses a two-line page on ha210000.
        Calls shown = drama.Presentation();
        ASSERT_GE(shown.size(), 5u) << row.unit;
        EXPECT_EQ(Calls(shown.begin(), shown.begin() + 5),
            (Calls { Bac(0, row.backdrop), Cha(1, row.figure), "SetTransition(10,null,0)", "WaitFrames(10)",
                "SetSprite(10,tav/spr/txt.spr)" }))
            << row.unit;
        EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << row.unit;
        EXPECT_EQ(shown.back(), "ClearScreen()") << row.unit;
        EXPECT_EQ(VoiceFiles(), Calls {}) << row.unit;
    }
}

TEST_F(MiracleCutInsTest, KnightsAnswerFromTheirPortrait)
{
    for (const auto& [unit, portrait, lines] : kKnights)
    {
        Reset();
        PlayMember(u"MiracleCutIn", unit);
        Calls shown = drama.Presentation();
        // Knights have no backdrop: the portrait on layer 11 comes first, then the text sprite,
        // and they end by clearing layer 11 and the screen.
        EXPECT_EQ(shown.front(), Cha(11, portrait)) << unit;
        EXPECT_EQ(shown[1], "SetSprite(10,tav/spr/txt.spr)") << unit;
        EXPECT_EQ(PageLines(), std::vector<int> { lines }) << unit;
        EXPECT_EQ(Calls(shown.end() - 2, shown.end()), (Calls { "SetSprite(11,null)", "ClearScreen()" })) << unit;
    }
    // Knight 30 serving master 1 still shows its own portrait, cd020301, as in kKnights.
    SetMaster(30, 1);
    Reset();
    PlayMember(u"MiracleCutIn", 30);
    EXPECT_EQ(drama.Presentation().front(), Cha(11, "cd020301"));
}

TEST_F(MiracleCutInsTest, ThePrincessChoosesTheTactic)
{
    for (int option : { 0, 1, 2 })
    {
        Reset();
        // The flag and choice are zeroed before each run so that the test sees the cut-in set
        // them.
        drama.flags[GTav::FlagMaidensPrayer] = 0;
        script->SceneChoice() = 0;
        drama.choices = { option };
        PlayMember(u"MiracleCutIn", 1);
        EXPECT_EQ(drama.flags[GTav::FlagMaidensPrayer], 1);
        EXPECT_EQ(Choice(), option);
        // Five pages: the princess, the maid, then three from the unseen "？？" speaker, with 1, 1,
        // 2, 3 and 3 lines.
        EXPECT_EQ(Speakers(), (Calls { "リュシエンヌ", "侍女", "？？", "？？", "？？" }));
        EXPECT_EQ(PageLines(), (std::vector<int> { 1, 1, 2, 3, 3 }));
        // Flag 42 is set before the first 10-frame wait, which is why a stop at any wait still
        // leaves it set in the stop test.
        EXPECT_LT(Index("SetFlag(42,1)"), Index("WaitFrames(10)"));
        EXPECT_TRUE(Has(Bac(0, "ia420000")));
        EXPECT_TRUE(Has("SetSound(tav/snd/snd064.wav)"));
        EXPECT_EQ(Only("SelectChoice(").size(), 1u);
        EXPECT_EQ(drama.calls.back(), "ClearScreen()");
    }
}

TEST_F(MiracleCutInsTest, InCollectionModeThereIsNoChoice)
{
    // State 4 is the collection mode: the queued choice 2 is not used, the choice stays 0,
    // ReplayMode reads 1, and the scene-end backdrop is shown.
    data.state = 4;
    drama.flags[GTav::FlagMaidensPrayer] = 0;
    drama.choices = { 2 };
    PlayMember(u"MiracleCutIn", 1);
    EXPECT_EQ(drama.flags[GTav::FlagMaidensPrayer], 1);
    EXPECT_EQ(Only("SelectChoice("), Calls {});
    EXPECT_EQ(Choice(), 0);
    EXPECT_EQ(script->ReplayMode(), 1);
    EXPECT_TRUE(Has(Bac(0, "hb000100"))); // the scene end
}

TEST_F(MiracleCutInsTest, AStopKeepsTheFlagAndNoTactic)
{
    // At waits 1, 4 and 7 the flag, set early, survives. No tactic is stored and the closing
    // ClearScreen is never reached.
    for (int stop : { 1, 4, 7 })
    {
        Reset();
        drama.flags[GTav::FlagMaidensPrayer] = 0;
        script->SceneChoice() = 0;
        drama.stopAtWait = stop;
        drama.choices = { 2 };
        PlayMember(u"MiracleCutIn", 1);
        EXPECT_EQ(drama.flags[GTav::FlagMaidensPrayer], 1) << stop;
        EXPECT_EQ(Choice(), 0) << stop;
        EXPECT_FALSE(Has("ClearScreen()")) << stop;
    }
}

TEST_F(MiracleCutInsTest, TheBishopsPlaceholderAlsoChooses)
{
    drama.choices = { 1 };
    // Unit 13, the bishop, plays over ha140000 with a single speaker and stores the queued choice
    // 1.
    PlayMember(u"MiracleCutIn", 13);
    EXPECT_EQ(drama.Presentation().front(), Bac(0, "ha140000"));
    EXPECT_EQ(Speakers(), Calls { "セレスタン" });
    EXPECT_EQ(Choice(), 1);
    EXPECT_EQ(Calls(drama.calls.end() - 2, drama.calls.end()), (Calls { "SetSprite(11,null)", "ClearScreen()" }));
}

TEST_F(MiracleCutInsTest, TheMiracleOperationPlaysLordThenKnight)
{
    // A knight of lord 10: the prayer, then the knight; the tactic is 0.
    script->CallKind = GTav::CallDuel;
    // Knight 25 of lord 10: lord 10's two-line prayer (kLords) then the knight's two-line answer
    // (kKnights) give {2, 2}, and no tactic is chosen.
    SetMaster(25, 10);
    EXPECT_EQ(script->PlayDuelMiracle(25), 0);
    EXPECT_TRUE(Has(Bac(0, "ha210000")));
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 2 }));
    // A knight of the princess: her miracle and its choice, then the knight.
    Reset();
    SetMaster(25, 1);
    drama.choices = { 2 };
    // With master 1 the princess's miracle takes the queued choice 2, which is returned; the
    // knight still speaks last.
    EXPECT_EQ(script->PlayDuelMiracle(25), 2);
    EXPECT_EQ(Speakers().back(), "リシャール");
    // A free knight: only its own answer.
    Reset();
    // Master 0 plays only the knight's own two-line page and returns 0.
    SetMaster(25, 0);
    EXPECT_EQ(script->PlayDuelMiracle(25), 0);
    EXPECT_EQ(PageLines(), std::vector<int> { 2 });
}

} // namespace
} // namespace GTavTest
