// The price report, the contract and challenge questions and the status
// text of the save index.
#include "script/turn/Questions.h"

#include "script/ScriptIds.h"
#include "tests/turn/TurnFixture.h"

#include <cstring>

namespace GTavTest
{
namespace
{

using namespace GTav;

class QuestionsTest : public TurnFixture
{
protected:
    // Area 1 is set up as an active kind-1 area with unit 1 as its lord, and knight 22 gets unit 2
    // as master, so the challenge text can name the challenger's faction through unit 2.
    void SetUp() override
    {
        TurnFixture::SetUp();
        AreaRec(1).kind = 1;
        AreaRec(1).status = 1;
        AreaRec(1).lord = 1;
        Name(UnitRec(1).name, u"リュシエンヌ");
        Name(UnitRec(2).name, u"ゴドフロワ");
        Name(UnitRec(22).name, u"シモン");
        UnitRec(22).master = 2;
    }

    // FormatStatusText is told the given capacity, though the buffer always has 128 cells, so a
    // small capacity tests the no-fit path without overrunning anything.
    std::string Status(int capacity = 128, int* answer = nullptr)
    {
        char16_t buffer[128];
        // The non-zero fill means a cell the formatter did not write cannot pass for a terminator.
        std::memset(buffer, 0xAB, sizeof buffer);
        const int n = FormatStatusText(*script, buffer, capacity, 1);
        if (answer)
            *answer = n;
        // An answer not below the capacity means the text did not fit, so the buffer is never read
        // then.
        return n < capacity ? RecordingDrama::Text(buffer) : "";
    }
};

TEST_F(QuestionsTest, PriceReportNamesTheDirectionOfPrices)
{
    struct Row
    {
        float factor;
        int sharp;
        const char* message;
    };
    // Only a factor above 1 picks the first message of each pair: 1.0 reports the same direction
    // as 0.8 and 0.9, with and without the sharp flag.
    const Row rows[] = {
        { 1.2f, 1, "領内で物価が暴落しています。" },
        { 0.8f, 1, "領内で物価が暴騰しています。" },
        { 1.0f, 1, "領内で物価が暴騰しています。" },
        { 1.01f, 0, "領内で物価が下降しています。" },
        { 0.9f, 0, "領内で物価が上昇しています。" },
        { 1.0f, 0, "領内で物価が上昇しています。" },
    };
    for (const Row& row : rows)
    {
        // Cleared per row so the presentation holds only this row's report.
        drama.calls.clear();
        ReportPriceChange(*script, 1, row.factor, row.sharp);
        // Each report is a full screen: voice and both text slots reset, background and text-frame
        // sprites, the message in slot 1, then a wait of 90.
        EXPECT_EQ(drama.inner.Presentation(),
            (Calls { "SetVoice(null)", "SetText(0,null)", "SetText(1,null)", "ClearScreen()",
                "SetSprite(0,tav/spr/bac/hb010000.spr)", "SetSprite(10,tav/spr/txt.spr)", "SetTransition(0,null,0)",
                std::string("SetText(1,") + row.message + ")", "SetTransition(0,null,0)", "WaitClick(90)" }));
    }

    // Another area, or a game already over, shows nothing.
    AreaRec(4).kind = 0;
    drama.calls.clear();
    ReportPriceChange(*script, 4, 2.0f, 1);
    ReportPriceChange(*script, 99, 2.0f, 1);
    // With the game-over variable set even area 1, which reported above, stays silent, so all
    // three calls together must leave nothing.
    Var(VarGameOver) = 1;
    ReportPriceChange(*script, 1, 2.0f, 1);
    EXPECT_TRUE(drama.inner.Presentation().empty());
}

TEST_F(QuestionsTest, ContractCancelAsksWithTheKnightsName)
{
    Var(VarGameOver) = 1; // not looked at
    // Choices are consumed one per question: the first answers choice 0, which returns 1; the
    // second answers choice 1, which returns 0.
    drama.inner.choices = { 0, 1 };
    EXPECT_EQ(AskContractCancel(*script, 22), 1);
    EXPECT_TRUE(Logged("SetText(1,シモンとの契約を破棄しますか？)"));
    EXPECT_EQ(Lines("SelectChoice"), (Calls { "SelectChoice([はい|いいえ])" }));
    EXPECT_EQ(AskContractCancel(*script, 22), 0);

    // A name that fills its whole field is shown without running past it.
    for (char16_t& ch : UnitRec(22).name)
        ch = u'騎';
    // Every cell of the name field now holds a character and no terminator; the expected line
    // carries exactly one field's worth of them.
    drama.calls.clear();
    AskContractCancel(*script, 22);
    EXPECT_TRUE(Logged("SetText(1,騎騎騎騎騎騎騎騎騎騎騎騎騎騎騎騎との契約を破棄しますか？)"));
}

TEST_F(QuestionsTest, ChallengeQuestionInAndOutsideTheGame)
{
    // Inside a running game no challenge notice is shown, and choice 0 accepts with 1.
    drama.inner.choices = { 0 };
    EXPECT_EQ(AskChallengeAccept(*script, 1, 22, services), 1);
    EXPECT_TRUE(Logged("SetText(1,リュシエンヌはゴドフロワ派の\r\nシモンから挑戦されました。\r\n挑戦を受けますか？)"));
    EXPECT_FALSE(Logged("ChallengeNotice(22,1)"));

    // In kStateFun the notice runs first and reads Subject and SubjectArea, which the call sets to
    // the challenger and the area; hence "ChallengeNotice(22,1)" before the question.
    data.fake.state = kStateFun;
    drama.calls.clear();
    drama.inner.choices = { 1 };
    EXPECT_EQ(AskChallengeAccept(*script, 1, 22, services), 0);
    EXPECT_EQ(script->Subject, 22);
    EXPECT_EQ(script->SubjectArea, 1);
    EXPECT_LT(IndexOf("ChallengeNotice(22,1)"), IndexOf("SelectChoice([はい|いいえ])"));

    // A challenge reaching a game that is over is declined unasked.
    Var(VarGameOver) = 1;
    // The game-over variable makes the call return 0 without any SelectChoice.
    drama.calls.clear();
    EXPECT_EQ(AskChallengeAccept(*script, 1, 22, services), 0);
    EXPECT_TRUE(Lines("SelectChoice").empty());
}

TEST_F(QuestionsTest, StatusTextByTurn)
{
    struct Row
    {
        int turn;
        const char* first;
    };
    // Turns run four weeks to a month and twelve months to a cycle: turn 6 is (6-1)/4 = month II
    // and (6-1)%4 = its second week, and turn 49 wraps back to turn 1's line.
    const Row rows[] = {
        { 1, "　Ⅰ・水仙の月　地の週" },
        { 6, "　Ⅱ・雛菊の月　水の週" },
        { 40, "　Ⅹ・野菊の月　風の週" },
        { 41, "ⅩⅠ・さざんかの月　地の週" },
        { 48, "ⅩⅡ・枯野の月　風の週" },
        { 49, "　Ⅰ・水仙の月　地の週" },
    };
    for (const Row& row : rows)
    {
        Block().turn = row.turn;
        const std::string text = Status();
        // Only the first line, up to the first CR, is compared.
        EXPECT_EQ(text.substr(0, text.find('\r')), row.first) << row.turn;
    }
}

TEST_F(QuestionsTest, StatusTextCountsSupportersAndFollowers)
{
    Block().turn = 1;
    // Counts are padded to two full-width cells; support starts at 1 with only area 1 active.
    EXPECT_EQ(Status(), "　Ⅰ・水仙の月　地の週\r\n党首：リュシエンヌ\r\n支持：　１人\r\n配下：　０人");

    // Active territories (not seats) of faction 1 count; seats, areas out of
    // play and other factions do not.
    for (int id = 4; id <= 15; ++id)
    {
        AreaRec(id).status = 1;
        AreaRec(id).faction = 1;
    }
    AreaRec(2).status = 1;
    AreaRec(2).kind = 2;
    AreaRec(2).faction = 1;
    AreaRec(16).status = 2;
    AreaRec(16).faction = 1;
    AreaRec(17).status = 1;
    AreaRec(17).faction = 2;
    // Followers come from area 1's retainerCount; support grows from 1 by the twelve areas 4 to 15
    // to 13.
    AreaRec(1).retainerCount = 3;
    EXPECT_EQ(Status(), "　Ⅰ・水仙の月　地の週\r\n党首：リュシエンヌ\r\n支持：１３人\r\n配下：　３人");
}

TEST_F(QuestionsTest, StatusTextThatDoesNotFitIsNotCopied)
{
    Block().turn = 1;
    int length = 0;
    // First measure the full text with room to spare.
    Status(128, &length);
    ASSERT_GT(length, 0);

    int answer = 0;
    // A capacity equal to the text length leaves no cell for the terminator, so nothing is copied
    // and the answer is length + 1, the cells needed.
    EXPECT_EQ(Status(length, &answer), "");
    EXPECT_EQ(answer, length + 1);

    char16_t buffer[128];
    // A marker cell shows that a text which does not fit leaves the buffer untouched.
    buffer[0] = u'x';
    EXPECT_EQ(FormatStatusText(*script, buffer, length, 1), length + 1);
    EXPECT_EQ(buffer[0], u'x');
    // One more cell is an exact fit: the answer is the length and the terminator lands at
    // buffer[length].
    EXPECT_EQ(FormatStatusText(*script, buffer, length + 1, 1), length);
    EXPECT_EQ(buffer[length], 0);
    // A null buffer with capacity 0 works as a size query.
    EXPECT_EQ(FormatStatusText(*script, nullptr, 0, 1), length + 1);
}

} // namespace
} // namespace GTavTest
