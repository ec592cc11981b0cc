// The event reports: which rules or dispatcher each one runs with which call
// fields, what it shows last and what it answers; the game-over and player
// tests; the state the challenge and territory reports rely on; the unit
// loss counts.
#include "script/reports/Reports.h"

#include "script/ScriptIds.h"
#include "tests/commands/CommandFixture.h"

#include <functional>

namespace GTavTest
{
namespace
{

using GTav::CGTavScr;
using Op = std::function<int(CGTavScr&, const GTav::ScriptServices&)>;

struct ReportRow
{
    const char* name;
    Op op;
    Lines outside; // rules, dispatches and scenes in order
    std::string last; // the last message shown; empty: none
    int result;
};

// Wraps the reports without an answer.
template <class F> Op Void(F f)
{
    return [f](CGTavScr& s, const GTav::ScriptServices& services)
    {
        f(s, services);
        return -1;
    };
}

// The cast of the fixture: 21 serves the princess at area 1; unit 1's
// partner is lord 4; knight 21's partner is lord 4 as well.
const ReportRow kReportRows[] = {
    { "SuppressionPreempted", [](CGTavScr& s, auto& v) { return GTav::ReportSuppressionPreempted(s, 21, v); }, {},
        "騎士ユは\r\n鎮圧を試みようとしましたが、\r\n他の騎士に先を越されました。", 1 },
    { "SuppressionSucceeded", [](CGTavScr& s, auto& v) { return GTav::ReportSuppressionSucceeded(s, 21, v); },
        { "CallEnd(k=18 p=1 s=21 t=0 a=1)" }, "騎士ユは暴動鎮圧に成功しました。", 1 },
    { "SuppressionFailed", [](CGTavScr& s, auto& v) { return GTav::ReportSuppressionFailed(s, 21, v); },
        { "CallEnd(k=18 p=2 s=21 t=0 a=1)", "Play(RiotSuppressionFailed)" }, "", 1 },
    { "FundingRefused", [](CGTavScr& s, auto& v) { return GTav::ReportFundingRefused(s, 1, v); },
        { "CallEnd(k=20 p=3 s=4 t=1 a=0)" }, "君Ａの資金提供は拒絶されました。", 1 },
    { "FundingAccepted", [](CGTavScr& s, auto& v) { return GTav::ReportFundingAccepted(s, 1, v); },
        { "CallEnd(k=20 p=4 s=4 t=1 a=0)" }, "君Ａの資金提供は受諾されました。", 1 },
    { "AidRefused", [](CGTavScr& s, auto& v) { return GTav::ReportAidRefused(s, 1, v); },
        { "CallEnd(k=21 p=3 s=4 t=1 a=255)" }, "君Ａの援助要請は拒絶されました。", 1 },
    { "AidAccepted", [](CGTavScr& s, auto& v) { return GTav::ReportAidAccepted(s, 1, v); },
        { "CallEnd(k=21 p=4 s=4 t=1 a=255)" }, "君Ａの援助要請は\r\n受諾されました。", 1 },
    { "ContractUnreachable", Void([](CGTavScr& s, auto& v) { GTav::ReportContractUnreachable(s, 1, 23, v); }),
        { "CallEnd(k=19 p=2 s=1 t=0 a=255)" }, "騎士ロとの契約ですが、\r\n対象に接触出来ませんでした。", -1 },
    { "ContractTerms", Void([](CGTavScr& s, auto& v) { GTav::ReportContractTerms(s, 1, 23, v); }),
        { "CallEnd(k=19 p=0 s=1 t=0 a=1)" }, "騎士ロの契約条件を設定します。", -1 },
    { "ContractFailed", Void([](CGTavScr& s, auto& v) { GTav::ReportContractFailed(s, 1, 23, v); }),
        { "CallEnd(k=19 p=3 s=23 t=0 a=255)" }, "騎士ロとの契約は失敗しました。", -1 },
    { "ContractCancelled", Void([](CGTavScr& s, auto&) { GTav::ReportContractCancelled(s, 21); }), {},
        "騎士ユとの契約を破棄しました。", -1 },
    { "ChallengeBooked", [](CGTavScr& s, auto&) { return GTav::ReportChallengeBooked(s, 21); }, {},
        "騎士ユの挑戦は\r\n失敗に終わった……。", 1 },
    { "ChallengeNoFunds", [](CGTavScr& s, auto&) { return GTav::ReportChallengeNoFunds(s, 21); }, {},
        "騎士ユは機転を利かせ\r\n挑戦を取りやめた……。", 1 },
    { "ChallengeNoHonour", [](CGTavScr& s, auto&) { return GTav::ReportChallengeNoHonour(s, 21); }, {},
        "騎士ユの挑戦は\r\n失敗に終わった……。", 1 },
    { "ChallengeNotice", Void([](CGTavScr& s, auto& v) { GTav::ReportChallengeNotice(s, 21, v); }),
        { "CallEnd(k=17 p=0 s=21 t=4 a=1)" }, "", -1 },
    { "ChallengeAccepted", [](CGTavScr& s, auto& v) { return GTav::ReportChallengeAccepted(s, 21, v); },
        { "CallEnd(k=17 p=4 s=4 t=21 a=0)" }, "騎士ユの挑戦は受理されました。\r\n（費用　　　０）", 1 },
    { "BankruptcySeat", [](CGTavScr& s, auto& v) { return GTav::ReportBankruptcy(s, 1, v); },
        { "Territory(k=103 a=1)" }, "破産しました。", 1 },
    { "BankruptcyOther", [](CGTavScr& s, auto& v) { return GTav::ReportBankruptcy(s, 4, v); },
        { "Territory(k=103 a=4)" }, "", 1 },
    { "Riot", [](CGTavScr& s, auto& v) { return GTav::ReportRiot(s, 4, v); }, { "Territory(k=102 a=4)" }, "", 1 },
    { "RevolutionSeat", [](CGTavScr& s, auto& v) { return GTav::ReportRevolution(s, 1, v); },
        { "Territory(k=104 a=1)" }, "革命が起きました。", 1 },
    { "Annexed", [](CGTavScr& s, auto& v) { return GTav::ReportAnnexed(s, 4, v); }, { "Territory(k=105 a=4)" }, "", 1 },
    { "SupportSeat", Void([](CGTavScr& s, auto& v) { GTav::ReportSupport(s, 4, 2, v); }), { "Territory(k=100 a=4)" },
        "領Ｄ領主君Ｄは、\r\n君Ｂ派の支持を表明しました。", -1 },
    { "SupportNeutral", Void([](CGTavScr& s, auto& v) { GTav::ReportSupport(s, 4, 0, v); }), { "Territory(k=100 a=4)" },
        "領Ｄ領主君Ｄは、\r\n中立を宣言しました。", -1 },
    { "Overwork", Void([](CGTavScr& s, auto& v) { GTav::ReportOverwork(s, 21, v); }),
        { "Dispatch(k=23 p=0 s=21 t=0 bk=0 act=0)" }, "騎士ユは\r\n過労で倒れてしまった……。", -1 },
};

class ReportTable : public CommandFixture, public ::testing::WithParamInterface<ReportRow>
{
};

TEST_P(ReportTable, RunsItsRulesAndShowsItsMessage)
{
    const ReportRow& row = GetParam();
    U(1).partner = 4;
    U(21).partner = 4;
    int result = row.op(S(), services);
    EXPECT_EQ(Outside(), row.outside);
    Lines messages = Messages();
    if (!row.last.empty())
    {
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), row.last);
    }
    EXPECT_EQ(result, row.result);
    for (const std::u16string& path : rec.paths)
        EXPECT_EQ(path.rfind(u"tav/", 0), 0u) << RecordingDrama::Text(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportTable, ::testing::ValuesIn(kReportRows),
    [](const ::testing::TestParamInfo<ReportRow>& info) { return std::string(info.param.name); });

// Every report and question stops before it shows anything once the game is
// over: the reports answer 1, the questions 0; only the cancelled contract
// does not ask.
TEST_F(CommandFixture, GameOverStopsEveryReport)
{
    rec.variables[GTav::VarGameOver] = 1;
    for (const ReportRow& row : kReportRows)
    {
        SCOPED_TRACE(row.name);
        rec.calls.clear();
        int result = row.op(S(), services);
        if (std::string(row.name) == "ContractCancelled")
            continue;
        EXPECT_TRUE(Log().empty());
        if (row.result != -1)
        {
            EXPECT_EQ(result, 1);
        }
    }
    EXPECT_EQ(GTav::AskFundingOffer(S(), 1, 4, 100, services), 0);
    EXPECT_EQ(GTav::AskAidRequest(S(), 1, 4, 100, services), 0);
    EXPECT_EQ(GTav::ReportUnitLoss(S(), 21, services), 1);
}

// Another side's knight, a knight without a master and another lord show
// nothing and answer 0.
TEST_F(CommandFixture, ReportsAboutAnotherSideShowNothing)
{
    for (int unit : { 22, 23, 4 })
    {
        SCOPED_TRACE(unit);
        rec.calls.clear();
        EXPECT_EQ(GTav::ReportSuppressionSucceeded(S(), unit, services), 0);
        EXPECT_EQ(GTav::ReportFundingAccepted(S(), unit, services), 0);
        EXPECT_EQ(GTav::ReportChallengeBooked(S(), unit), 0);
        GTav::ReportContractMade(S(), unit, 23, services);
        GTav::ReportOverwork(S(), unit, services);
        EXPECT_TRUE(Log().empty());
    }
}

// The riot page comes before the call-end rules, in the area's riot backdrop.
TEST_F(CommandFixture, SuppressionShowsTheRiotPageFirst)
{
    U(21).location = 9;
    GTav::ReportSuppressionSucceeded(S(), 21, services);
    Lines log = Log();
    auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    EXPECT_LT(at("SetSprite(0,tav/spr/bac/ha170000.spr)"), at("CallEnd(k=18 p=1 s=21 t=0 a=9)"));
    EXPECT_LT(at("SetTextLines(1,[怒号とともに、民衆が通りを埋め尽くしている。|騎士ユは人波をかき分けて進み出た。|"
                 "この暴動を、鎮めねばならない……！])"),
        at("CallEnd(k=18 p=1 s=21 t=0 a=9)"));
    EXPECT_TRUE(Has(log, "SetSound(tav/snd/snd068.wav)"));
}

// A knight the crowd turned on: its scene and the death message.
TEST_F(CommandFixture, SuppressionFailedByTheCrowd)
{
    U(21).condition = 4;
    EXPECT_EQ(GTav::ReportSuppressionFailed(S(), 21, services), 1);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=18 p=2 s=21 t=0 a=1)", "Play(RiotCrowdTurnsOnKnight)" }));
    EXPECT_EQ(Messages().back(), "荒れ狂う民衆の手によって、\r\n騎士ユは殺されてしまった……。");
}

// Stopping the host at the riot page's first wait leaves no later call.
TEST_F(CommandFixture, SuppressionStopsAtItsWaits)
{
    for (int stop = 1; stop <= 4; ++stop)
    {
        SCOPED_TRACE(stop);
        rec.calls.clear();
        rec.host.running = true;
        rec.waits = 0;
        rec.stopAtWait = stop;
        EXPECT_EQ(GTav::ReportSuppressionSucceeded(S(), 21, services), 0);
        Lines log = Log();
        ASSERT_FALSE(log.empty());
        std::string last = log.back();
        EXPECT_TRUE(last.rfind("Wait", 0) == 0) << last;
    }
}

TEST_F(CommandFixture, ContractMadeShowsTheCostOnlyInTheNormalGame)
{
    GTav::ReportContractMade(S(), 1, 23, services);
    EXPECT_EQ(Messages().back(), "騎士ロとの契約が成立しました。\r\n（費用　　　０）");
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=19 p=4 s=23 t=0 a=255)" }));
    rec.calls.clear();
    data.state = GTav::kStateHard;
    GTav::ReportContractMade(S(), 1, 23, services);
    EXPECT_EQ(Messages().back(), "騎士ロとの契約が成立しました。");
}

// The answer to a challenge is about the unit the notice left in Target.
TEST_F(CommandFixture, ChallengeAnswersTakeTheNoticesTarget)
{
    U(21).partner = 5;
    GTav::ReportChallengeNotice(S(), 21, services);
    GTav::ReportChallengeAvoided(S(), 21, services);
    S().Target = 5; // left by the notice once more
    GTav::ReportChallengeRefused(S(), 21, services);
    EXPECT_EQ(Outside(),
        (Lines {
            "CallEnd(k=17 p=0 s=21 t=5 a=1)", "CallEnd(k=17 p=5 s=5 t=21 a=0)", "CallEnd(k=17 p=3 s=5 t=21 a=255)" }));
    EXPECT_EQ(Messages().back(), "騎士ユの挑戦は拒否されました。");
}

TEST_F(CommandFixture, ChallengeNotMadeShowsItsThreeMessages)
{
    GTav::ReportChallengeNoHonour(S(), 21);
    Lines messages = Messages();
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(Lines(messages.end() - 3, messages.end()),
        (Lines { "騎士ユは決闘を挑もうと、\r\n領主の館の戸を叩いた。",
            "しかし扉は開かなかった。\r\n決闘を挑むに足る名誉を、\r\n持っていないとみなされたらしい……。",
            "騎士ユの挑戦は\r\n失敗に終わった……。" }));
    Lines log = Log();
    EXPECT_TRUE(Has(log, "SetSprite(11,tav/spr/cha/ce000001.spr)"));
    EXPECT_TRUE(Has(log, "SetSound(tav/snd/snd005.wav)"));
    EXPECT_EQ(S().Subject, 21);
    EXPECT_EQ(S().SubjectArea, 1);
}

TEST_F(CommandFixture, FundingOfferAsksThePlayer)
{
    rec.choices = { 0 };
    EXPECT_EQ(GTav::AskFundingOffer(S(), 1, 4, 120, services), 1);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=20 p=0 s=4 t=0 a=255)" }));
    Lines messages = Messages();
    EXPECT_TRUE(Has(messages, "君Ａは君Ｄから\r\n資金提供の申し入れを受けました。\r\n受け取りますか？"));
    EXPECT_EQ(messages.back(), "資金が　１２０増加しました。");
    EXPECT_TRUE(Has(Log(), "SelectChoice([受け取る|断る])"));

    rec.calls.clear();
    rec.choices = { 1 };
    EXPECT_EQ(GTav::AskFundingOffer(S(), 1, 4, 120, services), 0);
    EXPECT_FALSE(Has(Log(), "SetSound(tav/snd/snd068.wav)"));
}

TEST_F(CommandFixture, AidRequestAsksOnlyWhenTheSeatCanPay)
{
    A(1).funds = 300;
    rec.choices = { 0 };
    EXPECT_EQ(GTav::AskAidRequest(S(), 1, 4, 120, services), 1);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=21 p=0 s=4 t=0 a=4)", "Play(NarrateAidSent)" }));
    EXPECT_TRUE(Has(Log(), "SelectChoice([はい　（資金　３００　費用　１２０）|いいえ])"));
    EXPECT_EQ(S().Target, 1);

    rec.calls.clear();
    rec.choices = { 1 };
    EXPECT_EQ(GTav::AskAidRequest(S(), 1, 4, 120, services), 0);
    EXPECT_EQ(Outside(), (Lines { "CallEnd(k=21 p=0 s=4 t=1 a=4)", "Play(NarrateAidRefused)" }));

    rec.calls.clear();
    EXPECT_EQ(GTav::AskAidRequest(S(), 1, 4, 301, services), 0);
    EXPECT_TRUE(Only({ "SelectChoice(" }).empty());
    EXPECT_EQ(Messages().back(), "君Ａは君Ｄから\r\n援助を要請されましたが、\r\n資金が不足しているため断りました。");
}

// The seat's own bankruptcy and revolution are told by a message; another
// area's by the association's notice.
TEST_F(CommandFixture, TerritoryNoticesOfOtherAreas)
{
    GTav::ReportRevolution(S(), 4, services);
    Lines log = Log();
    EXPECT_TRUE(Has(log, "SetSprite(1,tav/spr/cha/ca040031.spr)"));
    EXPECT_TRUE(Has(log,
        "SetTextLines(1,[協会より通達いたします。|領Ｄの民は領主の支配を退け、|"
        "自らの手で治めることを選びました。])"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "WaitClick(180)"), 2);

    rec.calls.clear();
    GTav::ReportAnnexed(S(), 5, services);
    EXPECT_EQ(Only({ "SetSound(" }).front(), "SetSound(tav/snd/snd062.wav)");
}

TEST_F(CommandFixture, AnnexationAfterBankruptcyOrRevolutionShowsNothing)
{
    for (int condition : { 4, 5 })
    {
        rec.calls.clear();
        A(4).condition = condition;
        EXPECT_EQ(GTav::ReportAnnexed(S(), 4, services), 0);
        EXPECT_TRUE(Log().empty());
    }
}

// Area 12's reports stay silent while its lord's departure is pending or
// done.
TEST_F(CommandFixture, Area12IsSilentWhileItsLordDeparts)
{
    for (int exit : { 1, 2 })
    {
        rec.calls.clear();
        rec.variables[GTav::VarExit12] = exit;
        EXPECT_EQ(GTav::ReportBankruptcy(S(), 12, services), 0);
        EXPECT_EQ(GTav::ReportRiot(S(), 12, services), 0);
        EXPECT_EQ(GTav::ReportRevolution(S(), 12, services), 0);
        EXPECT_EQ(GTav::ReportAnnexed(S(), 12, services), 0);
        EXPECT_TRUE(Outside().empty());
    }
    rec.calls.clear();
    rec.variables[GTav::VarExit12] = 0;
    GTav::ReportBankruptcy(S(), 12, services);
    EXPECT_EQ(Outside(), (Lines { "Territory(k=103 a=12)" }));
}

// The bankruptcy's rules may end the game (the seat's bankruptcy ending):
// nothing is shown after them.
TEST_F(CommandFixture, BankruptcyEndingTheGameShowsNothingAfterTheRules)
{
    class EndingRules final : public GTav::ScriptServices
    {
    public:
        explicit EndingRules(RecordingDrama& drama)
            : _drama(drama)
        {
        }
        void RunTerritoryReportRules(GTav::CGTavScr&) const override { _drama.variables[GTav::VarGameOver] = 1; }

    private:
        RecordingDrama& _drama;
    };
    EndingRules ending { rec };
    EXPECT_EQ(GTav::ReportBankruptcy(S(), 1, ending), 1);
    EXPECT_TRUE(Log().empty());
}

// A unit whose departure is pending: the exit is marked done, nothing shown.
TEST_F(CommandFixture, UnitLossOfAPendingDepartureIsSilent)
{
    U(22).life = 2;
    U(22).condition = 3;
    rec.variables[GTav::VarExit22] = 1;
    EXPECT_EQ(GTav::ReportUnitLoss(S(), 22, services), 0);
    EXPECT_EQ(rec.variables[GTav::VarExit22], 2);
    EXPECT_TRUE(Log().empty());

    rec.variables[GTav::VarExit22] = 0;
    GTav::ReportUnitLoss(S(), 22, services);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=26 p=0 s=22 t=0 bk=0 act=0)" }));
    EXPECT_EQ(Messages().back(), "騎士シは\r\n傷が悪化して死亡したようです。");
}

// Conditions 1 to 3 call the dispatcher with their own kinds; an assassinated
// lord counts among the assassinated.
TEST_F(CommandFixture, UnitLossByCondition)
{
    struct Case
    {
        int unit;
        int condition;
        int kind;
        int assassinated;
    };
    for (Case c : { Case { 5, 1, 24, 1 }, Case { 21, 1, 24, 0 }, Case { 6, 2, 25, 0 }, Case { 7, 3, 26, 0 } })
    {
        SCOPED_TRACE(c.unit);
        rec.calls.clear();
        rec.variables[GTav::VarLordsAssassinated] = 0;
        U(c.unit).life = 2;
        U(c.unit).condition = c.condition;
        EXPECT_EQ(GTav::ReportUnitLoss(S(), c.unit, services), 1);
        EXPECT_EQ(Outside(),
            (Lines {
                "Dispatch(k=" + std::to_string(c.kind) + " p=0 s=" + std::to_string(c.unit) + " t=0 bk=0 act=0)" }));
        EXPECT_EQ(rec.variables[GTav::VarLordsAssassinated], c.assassinated);
        EXPECT_EQ(S().CallKind, c.kind);
    }
    rec.calls.clear();
    U(8).life = 2;
    U(8).condition = 0;
    GTav::ReportUnitLoss(S(), 8, services);
    EXPECT_TRUE(Outside().empty());
    EXPECT_TRUE(Messages().empty());
}

// The exit count is counted afresh at every loss; the lords are annihilated
// when units 2 and 4 to 12 are dead, and unit 3 as well once the war began.
TEST_F(CommandFixture, UnitLossCountsTheDead)
{
    for (int unit : { 2, 4, 5, 6, 7, 8, 9, 10, 11 })
        U(unit).life = 2;
    U(21).life = 2;
    U(22).life = 2;
    GTav::ReportUnitLoss(S(), 11, services);
    EXPECT_EQ(rec.variables[GTav::VarExitCount], 11);
    EXPECT_EQ(rec.variables[GTav::VarLordsAnnihilated], 0);

    U(12).life = 2;
    GTav::ReportUnitLoss(S(), 12, services);
    EXPECT_EQ(rec.variables[GTav::VarExitCount], 12);
    EXPECT_EQ(rec.variables[GTav::VarLordsAnnihilated], 1);

    rec.variables[GTav::VarLordsAnnihilated] = 0;
    rec.variables[GTav::VarBlackNobleJoins] = 1;
    GTav::ReportUnitLoss(S(), 12, services);
    EXPECT_EQ(rec.variables[GTav::VarLordsAnnihilated], 0);
    U(3).life = 2;
    GTav::ReportUnitLoss(S(), 3, services);
    EXPECT_EQ(rec.variables[GTav::VarLordsAnnihilated], 1);
    EXPECT_EQ(rec.variables[GTav::VarExitCount], 13);

    // A knight's loss never sets it.
    rec.variables[GTav::VarLordsAnnihilated] = 0;
    GTav::ReportUnitLoss(S(), 21, services);
    EXPECT_EQ(rec.variables[GTav::VarLordsAnnihilated], 0);
}

} // namespace
} // namespace GTavTest

namespace GTavTest
{
namespace
{

// Stopping the host at any wait of any report leaves no later call: the
// wait is the last thing the report did.
TEST_P(ReportTable, StopsAtEveryWait)
{
    const ReportRow& row = GetParam();
    U(1).partner = 4;
    U(21).partner = 4;
    row.op(S(), services);
    int waits = rec.waits;
    for (int stop = 1; stop <= waits; ++stop)
    {
        SCOPED_TRACE(stop);
        rec.calls.clear();
        rec.host.running = true;
        rec.waits = 0;
        rec.stopAtWait = stop;
        row.op(S(), services);
        Lines log = Log();
        ASSERT_FALSE(log.empty());
        EXPECT_TRUE(log.back().rfind("Wait", 0) == 0 || log.back().rfind("SelectChoice", 0) == 0) << log.back();
    }
}

} // namespace
} // namespace GTavTest
