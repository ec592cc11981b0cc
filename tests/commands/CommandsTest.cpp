// The person events, the person start by command and the command handlers:
// which rules or dispatcher run with which call fields, in and outside a
// running game; the training's value changes; the gift and assassination
// choices.
#include "script/commands/Commands.h"

#include "script/ScriptIds.h"
#include "tests/commands/CommandFixture.h"

namespace GTavTest
{
namespace
{

using GTav::CGTavScr;

class Commands : public CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        AddKnight(32, u"騎士ブ", 1, 1);
        AddKnight(38, u"騎士セ", 1, 1);
    }

    int Start(int unit, int command)
    {
        U(unit).command = command;
        return GTav::StartPersonTurn(S(), unit, services);
    }
};

struct StartRow
{
    int unit;
    int command;
    int partner;
    int answer;
    Lines outside;
};

// In a running game. Knight 21 serves the princess at area 1; knight 22
// serves unit 2; lord 4 stands at home.
const StartRow kStartRows[] = {
    { 21, 1, 0, 0, { "CallEnd(k=5 p=0 s=21 t=0 a=1)", "CallEnd(k=7 p=0 s=21 t=0 a=1)" } },
    { 21, 7, 0, 0, { "CallEnd(k=5 p=0 s=21 t=0 a=1)", "CallEnd(k=11 p=2 s=21 t=0 a=1)" } },
    { 21, 6, 0, 0, { "CallEnd(k=5 p=0 s=21 t=0 a=1)", "CallEnd(k=10 p=0 s=21 t=0 a=1)" } },
    { 21, 5, 1, 0,
        { "CallEnd(k=5 p=0 s=21 t=0 a=1)", "CallEnd(k=9 p=0 s=21 t=0 a=1)", "CallEnd(k=9 p=4 s=1 t=0 a=255)" } },
    { 21, 2, 1, 0,
        { "CallEnd(k=5 p=0 s=21 t=0 a=1)", "CallEnd(k=8 p=0 s=21 t=1 a=1)", "CallEnd(k=8 p=4 s=1 t=21 a=255)" } },
    { 21, 4, 0, 0, { "CallEnd(k=5 p=0 s=21 t=0 a=1)" } },
    { 21, 9, 0, 0, { "CallEnd(k=5 p=0 s=21 t=0 a=1)" } },
    { 21, 10, 0, 0, { "CallEnd(k=5 p=0 s=21 t=0 a=1)" } },
    { 1, 1, 0, 0, { "CallEnd(k=5 p=0 s=1 t=0 a=1)", "CallEnd(k=7 p=0 s=1 t=0 a=1)" } },
    { 1, 9, 4, 0,
        {
            "CallEnd(k=5 p=0 s=1 t=0 a=1)",
            "CallEnd(k=12 p=0 s=4 t=0 a=1)",
        } },
    { 1, 10, 0, 1, { "CallEnd(k=5 p=0 s=1 t=0 a=1)", "CallEnd(k=13 p=2 s=1 t=0 a=255)" } },
    { 1, 6, 0, 0, { "CallEnd(k=5 p=0 s=1 t=0 a=1)" } },
    { 1, 7, 0, 0, { "CallEnd(k=5 p=0 s=1 t=0 a=1)" } },
    { 1, 8, 0, 0, { "CallEnd(k=5 p=0 s=1 t=0 a=1)" } },
    { 22, 1, 0, 0, {} }, // another side's knight: no rules, no handler
    { 4, 1, 0, 0, { "CallEnd(k=5 p=0 s=4 t=0 a=4)" } }, // another side's lord: the person start only
    { 4, 10, 0, 0, { "CallEnd(k=5 p=0 s=4 t=0 a=4)" } },
};

TEST_F(Commands, PersonStartByCommand)
{
    for (const StartRow& row : kStartRows)
    {
        SCOPED_TRACE(std::to_string(row.unit) + " command " + std::to_string(row.command));
        rec.calls.clear();
        S().Phase = 0;
        S().Target = 0;
        U(row.unit).partner = row.partner;
        EXPECT_EQ(Start(row.unit, row.command), row.answer);
        EXPECT_EQ(Outside(), row.outside);
    }
}

TEST_F(Commands, PersonStartRecordsTheUnitAndClearsTheWork)
{
    U(21).affinity[1] = 4321;
    S().Work[40] = 7;
    S().EventResult = 2;
    Start(21, 3);
    EXPECT_EQ(S().CallKind, GTav::CallPersonStart);
    EXPECT_EQ(S().Subject, 21);
    EXPECT_EQ(S().SubjectArea, 1);
    EXPECT_EQ(S().SubjectMaster, 1);
    EXPECT_EQ(S().SubjectValue, 4321);
    EXPECT_EQ(S().Work[40], 0);
}

TEST_F(Commands, PersonEventsRunTheRulesAndAnswer0)
{
    EXPECT_EQ(GTav::RunPersonEvents(S(), 22, services), 0);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=6 p=0 s=22 t=0 a=2)" }));
    rec.calls.clear();
    rec.variables[GTav::VarGameOver] = 1;
    EXPECT_EQ(GTav::RunPersonEvents(S(), 22, services), 0);
    EXPECT_EQ(Start(21, 1), 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Commands, SmugglingRingAndDebugTrace)
{
    rec.variables[GTav::VarSmugglingRing] = 3;
    rec.variables[GTav::VarDebugTrace] = 1;
    U(23).location = 10;
    U(23).status[3] = 899;
    Start(23, 0);
    EXPECT_EQ(rec.variables[GTav::VarSmugglingRingKnight], 0);
    U(23).status[3] = 900;
    Start(23, 0);
    EXPECT_EQ(rec.variables[GTav::VarSmugglingRingKnight], 1);
    EXPECT_TRUE(Has(Messages(), "人物冒頭処理ＳＴＡＲＴ：23\r\n"));
}

// Outside the in-game states the person start runs no rules and the
// handlers call the dispatcher directly.
TEST_F(Commands, OutsideAGameTheDispatcherServes)
{
    data.state = GTav::kState48;
    U(21).partner = 1;
    EXPECT_EQ(Start(21, 6), 0);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=10 p=0 s=21 t=0 bk=0 act=0)" }));
    EXPECT_EQ(Messages().back(), "騎士ユは君Ａの為に\r\n各方面に働きかけました。");

    rec.calls.clear();
    EXPECT_EQ(Start(21, 2), 0);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=8 p=0 s=21 t=1 bk=0 act=0)", "Dispatch(k=8 p=4 s=1 t=21 bk=0 act=0)" }));
    EXPECT_EQ(Messages().back(), "騎士ユは君Ａと\r\n特訓しました。");
}

// Outside a game the summon plays the greeting and the farewell itself.
TEST_F(Commands, SummonOutsideAGame)
{
    data.state = GTav::kState48;
    U(4).affinity[1] = 1234;
    U(1).partner = 4;
    EXPECT_EQ(Start(1, 9), 0);
    EXPECT_EQ(Outside(), (Lines { "Play(AnnounceSummonArrival)", "Play(SummonFarewell#4)" }));
    EXPECT_EQ(S().Target, 4);
    EXPECT_EQ(S().SubjectValue, 1234);
    EXPECT_EQ(S().SubjectArea, 1);

    rec.calls.clear();
    U(5).location = 1; // a lord at the player's seat summons
    U(5).partner = 21;
    Start(5, 9);
    EXPECT_EQ(Outside(), (Lines { "Play(SummonGreeting#5)", "Play(SummonFarewell#21)" }));
}

TEST_F(Commands, TalkAndTrainingThatCannotTakePlace)
{
    struct Case
    {
        int command;
        int partnerLife;
        int partnerArea;
        int acted;
        const char* message;
    };
    const Case cases[] = {
        { 5, 2, 1, 0, "騎士ユは勧誘を行おうとしたが\r\n相手はすでに居なかった。" },
        { 5, 1, 4, 0, "騎士ユは勧誘を行おうとしたが\r\n相手と出会えなかった。" },
        { 5, 1, 1, 1, "騎士ユは勧誘を行おうとしたが\r\n過労がたたり行動できなかった。" },
        { 2, 2, 1, 0, "騎士ユは特訓を行おうとしたが\r\n相手はすでにこの世に居なかった。" },
        { 2, 1, 4, 0, "騎士ユは特訓を行おうとしたが\r\n相手はどこかに行っていた。" },
        { 2, 1, 1, 1, "騎士ユは特訓を行おうとしたが\r\n過労がたたり行動できなかった。" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        rec.calls.clear();
        U(21).partner = 23;
        U(23).life = c.partnerLife;
        U(23).location = c.partnerArea;
        U(21).acted = c.acted;
        EXPECT_EQ(Start(21, c.command), 0);
        EXPECT_EQ(Messages().back(), c.message);
        EXPECT_EQ(Outside(), (Lines { "CallEnd(k=5 p=0 s=21 t=0 a=1)" }));
    }
}

// A story event in the first side's rules takes the place of the bout.
TEST_F(Commands, TrainingStopsWhenAnEventFired)
{
    U(21).partner = 1;
    services.rulesFire = true;
    U(21).command = 2;
    EXPECT_EQ(GTav::RunTraining(S(), 21, services), 0);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=8 p=0 s=21 t=1 a=1)" }));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Commands, TalkPatternsByMasters)
{
    struct Case
    {
        int speakerMaster;
        int listenerMaster;
        int pattern;
    };
    for (Case c : { Case { 1, 1, 0 }, Case { 2, 2, 2 }, Case { 3, 2, 1 }, Case { 2, 3, 3 }, Case { 1, 2, 3 } })
    {
        SCOPED_TRACE(std::to_string(c.speakerMaster) + "/" + std::to_string(c.listenerMaster));
        AddKnight(24, u"騎士マ", c.speakerMaster, 1);
        AddKnight(25, u"騎士リ", c.listenerMaster, 1);
        U(24).partner = 25;
        // The speaker must be on the player's side: its master stands at the seat.
        U(c.speakerMaster).location = 1;
        GTav::RunTalk(S(), 24, services);
        EXPECT_EQ(S().BattleKind, c.pattern);
        U(c.speakerMaster).location = c.speakerMaster;
    }
}

struct TrainingRow
{
    const char* name;
    int trainee;
    int partner;
    int traineeStatus[5]; // constitution, honour, ceiling, prowess, wisdom
    int partnerStatus[5];
    int traineeAfter[2]; // prowess, constitution
    int partnerAfter[2];
};

// Affinities of both toward each other are 2500, so the pattern is the
// trainee's largest value.
const TrainingRow kTrainingRows[] = {
    { "38With32Prowess", 38, 32, { 800, 0, 0, 3500, 100 }, { 1600, 0, 0, 2500, 100 }, { 3550, 880 }, { 2600, 1640 } },
    { "38WithPrincess", 38, 1, { 800, 0, 0, 3500, 100 }, { 1600, 0, 0, 2500, 100 }, { 3600, 840 }, { 2600, 1680 } },
    { "38WithPrincessWeak", 38, 1, { 800, 0, 0, 3500, 100 }, { 1600, 0, 0, 2499, 100 }, { 3500, 800 }, { 2597, 1680 } },
    { "38WithOther", 38, 21, { 800, 0, 0, 3500, 100 }, { 1600, 0, 0, 2500, 100 }, { 3500, 800 }, { 2512, 1600 } },
    { "38With32Wisdom", 38, 32, { 800, 0, 0, 3500, 5000 }, { 1600, 0, 0, 2500, 100 }, { 3700, 1120 }, { 2700, 1680 } },
    { "38With32WisdomStrong", 38, 32, { 900, 0, 0, 3500, 5000 }, { 1600, 0, 0, 2500, 100 }, { 3500, 900 },
        { 2500, 1600 } },
    { "3With22", 3, 22, { 2500, 0, 0, 3600, 100 }, { 1600, 0, 0, 4000, 100 }, { 3600, 2500 }, { 4000, 1650 } },
    // Without the bond the pattern is 0: only the frail knight 38's bout with
    // 32 changes anything, so another partner gains nothing.
    { "NoBond", 38, 21, { 800, 0, 0, 3500, 100 }, { 1600, 0, 0, 2500, 100 }, { 3500, 800 }, { 2500, 1600 } },
};

TEST_F(Commands, TrainingValueChanges)
{
    for (const TrainingRow& row : kTrainingRows)
    {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < 5; ++i)
        {
            U(row.trainee).status[i] = row.traineeStatus[i];
            U(row.partner).status[i] = row.partnerStatus[i];
        }
        int bond = std::string(row.name) == "NoBond" ? 2499 : 2500;
        U(row.trainee).affinity[row.partner] = bond;
        U(row.partner).affinity[row.trainee] = 2500;
        GTav::ApplyTrainingEffects(S(), row.trainee, row.partner);
        EXPECT_EQ(U(row.trainee).status[3], row.traineeAfter[0]);
        EXPECT_EQ(U(row.trainee).status[0], row.traineeAfter[1]);
        EXPECT_EQ(U(row.partner).status[3], row.partnerAfter[0]);
        EXPECT_EQ(U(row.partner).status[0], row.partnerAfter[1]);
    }
    // Unit 3 and knight 22 grow closer.
    EXPECT_EQ(U(3).affinity[22], 2700);
    EXPECT_EQ(U(22).affinity[3], 2700);
}

// A strong princess takes over her partner's tactics, count included,
// whichever side she is on; knight 38 training with 32 copies nothing.
TEST_F(Commands, PrincessTakesOverTactics)
{
    U(21).tacticCount = 3;
    U(21).tactics[0] = 2;
    U(21).tactics[1] = 1;
    U(21).tactics[2] = 2;
    U(1).tacticCount = 1;
    U(1).tactics[0] = 0;
    U(1).status[3] = 2499;
    GTav::ApplyTrainingEffects(S(), 1, 21);
    EXPECT_EQ(U(1).tacticCount, 1);
    U(1).status[3] = 2500;
    GTav::ApplyTrainingEffects(S(), 21, 1);
    EXPECT_EQ(U(1).tacticCount, 3);
    EXPECT_EQ((std::vector<int> { U(1).tactics[0], U(1).tactics[1], U(1).tactics[2] }), (std::vector<int> { 2, 1, 2 }));
    EXPECT_EQ(U(21).tacticCount, 3);

    U(32).tacticCount = 2;
    U(38).tacticCount = 5;
    U(38).status[3] = 3000;
    U(38).affinity[32] = 2500;
    U(32).affinity[38] = 2500;
    GTav::ApplyTrainingEffects(S(), 38, 32);
    EXPECT_EQ(U(38).tacticCount, 5);
    EXPECT_EQ(U(32).tacticCount, 2);
}

// The special changes are made before the presentation: a partner in
// another area still gains.
TEST_F(Commands, TrainingChangesComeBeforeItsFailureMessage)
{
    U(38).status[3] = 3500;
    U(38).status[0] = 800;
    U(32).status[3] = 2500;
    U(32).status[0] = 1600;
    U(38).affinity[32] = 2500;
    U(32).affinity[38] = 2500;
    U(32).location = 4;
    U(38).partner = 32;
    EXPECT_EQ(Start(38, 2), 0);
    EXPECT_EQ(Messages().back(), "騎士セは特訓を行おうとしたが\r\n相手はどこかに行っていた。");
    EXPECT_EQ(U(38).status[3], 3550);
    EXPECT_EQ(U(32).status[3], 2600);
}

TEST_F(Commands, GiftWithNothingToGive)
{
    U(1).stamina = 3;
    EXPECT_EQ(Start(1, 4), 1);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=5 p=0 s=1 t=0 a=1)", "Play(GiftComment)" }));
    EXPECT_EQ(U(1).acted, 1);
    EXPECT_EQ(U(1).stamina, 2);
}

TEST_F(Commands, AnotherSidesGiftToThePrincess)
{
    U(4).partner = 1;
    EXPECT_EQ(GTav::SendGift(S(), 4, services), 0);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=15 p=4 s=4 t=0 a=4)", "Play(GiftArrivalLine)" }));
    EXPECT_EQ(U(4).acted, 0);
    rec.calls.clear();
    U(4).partner = 2;
    EXPECT_EQ(GTav::SendGift(S(), 4, services), 0);
    EXPECT_TRUE(Outside().empty());
}

// A cancelled choice asks whether to stop; "いいえ" chooses again, "はい"
// closes; without confirmations the cancel closes at once.
TEST_F(Commands, GiftCancelled)
{
    fun.items[1205] = 1;
    U(1).partner = 21;
    rec.choices = { 1, 0 };
    EXPECT_EQ(GTav::SendGift(S(), 1, services), 1);
    EXPECT_EQ(Outside(), (Lines { "Play(AdviseGiftRecipient)" }));
    EXPECT_EQ(S().Target, 21);
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "SelectChoice([はい|いいえ])"), 2);
    Lines messages = Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "贈物を選択します。"), 2);
    EXPECT_EQ(U(1).acted, 1);

    rec.calls.clear();
    drama.confirmOn = false;
    EXPECT_EQ(GTav::SendGift(S(), 1, services), 1);
    EXPECT_TRUE(Only({ "SelectChoice(" }).empty());
}

// Outside a game the gift goes straight to the receiver, who becomes the
// giver's partner; the strategy phase then gives it.
TEST_F(Commands, GiftOutsideAGame)
{
    data.state = GTav::kState48;
    // Living units but the giver, in id order: 2 to 13, then 21.
    rec.catalogs = { 12 };
    rec.choices = { 0 };
    EXPECT_EQ(GTav::SendGift(S(), 1, services), 0);
    EXPECT_EQ(U(1).partner, 21);
    EXPECT_TRUE(Has(Log(), "SelectChoice([はい|いいえ])"));
    EXPECT_TRUE(Has(Messages(), "贈物の送り先を選択します。"));
    EXPECT_EQ(U(1).acted, 0);
    // The question stands on the message screen's backdrop and window, not
    // over what the list left on screen.
    const Lines log = Log();
    const auto list
        = std::find_if(log.begin(), log.end(), [](const std::string& c) { return c.starts_with("SelectCatalog("); });
    const auto question = std::find(list, log.end(), "SelectChoice([はい|いいえ])");
    ASSERT_NE(question, log.end());
    EXPECT_NE(std::find(list, question, "SetSprite(0,tav/spr/bac/hb010000.spr)"), question);
    EXPECT_NE(std::find(list, question, "SetSprite(10,tav/spr/txt.spr)"), question);
}

// The assassination list: every living unit but the orderer, unit 13 among
// them although it is not in play; the bishop's case is settled here.
TEST_F(Commands, AssassinationOfTheBishop)
{
    A(1).funds = 100;
    U(13).life = 0;
    U(13).unitClass = 1;
    // Units 2 to 13, then 21 to 23, 32 and 38.
    rec.catalogs = { 11 };
    rec.choices = { 0 };
    EXPECT_EQ(Start(1, 5), 1);
    Lines catalogs = Only({ "SelectCatalog(" });
    ASSERT_EQ(catalogs.size(), 1u);
    EXPECT_EQ(catalogs[0].find("君Ａ"), std::string::npos);
    EXPECT_NE(catalogs[0].find("|君Ｍ|騎士ユ|"), std::string::npos);
    EXPECT_EQ(drama.lastSecondLabels.front(), "資金　１００　　　　費用　　　０");
    EXPECT_EQ(drama.lastStyles, "tav/tsf/pri.tsf|tav/tsf/cat.tsf");
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=5 p=0 s=1 t=0 a=1)", "Play(Scr04xxBishopAssassination2)" }));
    EXPECT_EQ(U(13).life, 0);
    EXPECT_EQ(U(13).unitClass, 1);
    EXPECT_EQ(U(1).acted, 1);

    // Once event 1617 has fired the orderer loses honour.
    rec.calls.clear();
    fun.items[1617] = 1;
    U(1).status[1] = 1500;
    rec.catalogs = { 11 };
    rec.choices = { 0 };
    EXPECT_EQ(GTav::OrderAssassination(S(), 1, services), 1);
    EXPECT_EQ(Outside(), (Lines { "Play(Scr04xxBishopAssassination1)" }));
    EXPECT_EQ(U(1).status[1], 500);
}

TEST_F(Commands, AssassinationOfAnotherTarget)
{
    rec.catalogs = { 12 };
    rec.choices = { 0 };
    EXPECT_EQ(GTav::OrderAssassination(S(), 1, services), 0);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=14 p=0 s=1 t=21 a=255)" }));
    EXPECT_EQ(U(1).partner, 21);
    EXPECT_EQ(U(1).acted, 0);

    // "いいえ" picks again; a confirmed cancel closes.
    rec.calls.clear();
    rec.catalogs = { 12, -1 };
    rec.choices = { 1, 0 };
    EXPECT_EQ(GTav::OrderAssassination(S(), 1, services), 1);
    EXPECT_EQ(Only({ "SelectCatalog(" }).size(), 2u);
    // The partner the first order left is the one advised on.
    EXPECT_EQ(Outside(), (Lines { "Play(AdviseAssassinationTarget)" }));
    EXPECT_EQ(U(1).acted, 1);

    // Another side's order goes to the rules with its partner.
    rec.calls.clear();
    U(4).partner = 22;
    EXPECT_EQ(GTav::OrderAssassination(S(), 4, services), 0);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=14 p=0 s=4 t=22 a=255)" }));
}

} // namespace
} // namespace GTavTest
