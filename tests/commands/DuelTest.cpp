// The duel operations: the call sequence of a shown duel (announcement with
// the herald's ceremony, exchanges, miracle, result), the duels that are not
// shown, the fights inside the labyrinth, the defender's choice and the
// default; the training duels and the ceremony picture.
#include "script/ScriptIds.h"
#include "script/duel/DuelOperations.h"
#include "script/duel/TrainingDuels.h"
#include "tests/commands/CommandFixture.h"

namespace GTavTest
{
namespace
{

// Fixture for the duel tests. On top of the shared cast it gives four units fixed tactic lists and
// records, through the scene hook, which duelist each herald introduction concerned.
class Duels : public CommandFixture
{
protected:
    // The base SetUp runs first, so the cast and the script exist before the tactics are written
    // into the unit records.
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Knight 21 (the player's) fights with tactics 2, 0; lord 4 with 1.
        SetTactics(21, { 2, 0 });
        SetTactics(4, { 1 });
        SetTactics(23, { 0, 1, 2 });
        SetTactics(22, { 1, 2 });
        // Result() is read at the moment each introduction scene is logged. For Announce(4, 21, 4)
        // this collects {21, 4}: the attacker's introduction, then the defender's.
        services.onPlay = [this](GTav::CGTavScr& s, const std::string& what)
        {
            if (what == "HeraldIntroAttacker" || what == "HeraldIntroDefender")
                introduced.push_back(s.Result());
        };
    }

    // Sets the count to the list size and fills tactics from index 0. Slots past the list keep
    // their old values; only the count limits which ones the duel reads.
    void SetTactics(int unit, std::initializer_list<int> tactics)
    {
        U(unit).tacticCount = static_cast<int>(tactics.size());
        int i = 0;
        for (int t : tactics)
            U(unit).tactics[i++] = t;
    }

    void Announce(int area, int a, int b) { GTav::AnnounceDuel(S(), area, a, b, services); }
    // For each duelist, o, d and k are its outcome, damage and down values. A duel's damage
    // reaction logs them as r=o/d/k/other's d.
    void Round(int area, int a, int oa, int da, int ka, int b, int ob, int db, int kb)
    {
        GTav::PlayDuelRound(S(), area, a, oa, da, ka, b, ob, db, kb, services);
    }
    // A winner of 0 is a draw, which the shown result plays as a double knockout.
    void Result(int area, int a, int b, int winner) { GTav::ReportDuelResult(S(), area, a, b, winner, services); }

    std::vector<int> introduced; // Result while a herald introduction played
};

// Each exchange's act is the duelist's current tactic. The first exchange shows 2 for knight 21
// (tactics 2, 0) and 1 for lord 4 (tactics 1). Each side's phase 0 reaction follows its own
// introduction, and the first duelist always dispatches with bk=4, the second with bk=3.
TEST_F(Duels, ShownDuelRunsTheCeremonyAndTheFirstExchange)
{
    Announce(4, 21, 4);
    EXPECT_EQ(Outside(),
        (Lines { "Play(HeraldIntroAttacker)", "Dispatch(k=16 p=0 s=21 t=4 bk=4 act=0)", "Play(HeraldPresentDefender)",
            "Play(HeraldIntroDefender)", "Dispatch(k=16 p=0 s=4 t=21 bk=3 act=0)", "Play(HeraldBeginDuel)",
            "Dispatch(k=16 p=4 s=21 t=4 bk=4 act=2)", "Dispatch(k=16 p=4 s=4 t=21 bk=3 act=1)" }));
    EXPECT_EQ(introduced, (std::vector<int> { 21, 4 }));
    // The lord defends in person: no proxy line.
    EXPECT_EQ(Messages().front(), "\r\n　領Ｄで決闘が行われます。");
    Lines log = Log();
    EXPECT_TRUE(Has(log, "SetMusic(30,tav/mus/mus05.mlf)"));
    EXPECT_TRUE(Has(log, "SetSprite(0,tav/spr/bac/ha060000.spr)"));
    EXPECT_TRUE(Has(log, "SetSprite(11,tav/spr/cha/ce140001.spr)"));
    // The announcement leaves the round count at 0. It records the duel's area and marks
    // VarDuelFought21, which the duel of 22 and 23 at area 20 below leaves at 0.
    EXPECT_EQ(S().RoundCount, 0);
    EXPECT_EQ(S().SubjectArea, 4);
    EXPECT_EQ(rec.variables[GTav::VarDuelFought21], 1);
}

TEST_F(Duels, ProxyDefenderIsNamed)
{
    // Defender 23 is not area 4's lord, so the message names lord 4 as the one who appoints the
    // proxy.
    Announce(4, 21, 23);
    EXPECT_EQ(Messages().front(), "領Ｄで決闘が行われます。\r\n君Ｄは代理人に、\r\n騎士ロを立てました。");
}

// Areas 20 and above are always shown, without the notice of a territory.
TEST_F(Duels, DuelAwayFromTheTerritoriesIsAlwaysShown)
{
    // Knights 22 and 23 are both off the player's side, yet all 8 outside calls of a shown
    // announcement appear, unlike the same pair at area 4 in AnotherSidesDuelIsOnlyReported.
    Announce(20, 22, 23);
    EXPECT_EQ(Outside().size(), 8u);
    EXPECT_FALSE(Has(Log(), "SetSound(tav/snd/snd054.wav)"));
    EXPECT_EQ(rec.variables[GTav::VarDuelFought21], 0);
}

TEST_F(Duels, RoundsShowReactionsAndTheNextExchange)
{
    Announce(4, 21, 4);
    rec.calls.clear();
    U(21).stamina = 3;
    U(4).stamina = 1;
    // Worked reaction values: Round(4, 21, 2,0,0, 4, 0,1,0) logs r=2/0/0/1 for 21 (its outcome 2,
    // 4's damage 1) and r=0/1/0/0 for 4. The second exchange shows 21's second tactic, 0; lord 4,
    // with one tactic, shows 1 again.
    Round(4, 21, 2, 0, 0, 4, 0, 1, 0);
    EXPECT_EQ(Outside(),
        (Lines { "Play(ResetDuelArena)", "Dispatch(k=16 p=3 s=21 t=4 bk=4 act=1 r=2/0/0/1)",
            "Dispatch(k=16 p=3 s=4 t=21 bk=3 act=1 r=0/1/0/0)", "Play(HeraldNextRound)",
            "Dispatch(k=16 p=4 s=21 t=4 bk=4 act=0)", "Dispatch(k=16 p=4 s=4 t=21 bk=3 act=1)" }));
    EXPECT_EQ(S().RoundCount, 1);

    rec.calls.clear();
    // With lord 4 at stamina 0 and its down value set, the round ends on the winner's proclamation
    // and no further exchange is dispatched. The round count still advances, to 2.
    U(4).stamina = 0;
    Round(4, 21, 2, 0, 0, 4, 0, 1, 1);
    EXPECT_EQ(Outside(),
        (Lines { "Play(ResetDuelArena)", "Dispatch(k=16 p=3 s=21 t=4 bk=4 act=1 r=2/0/0/1)",
            "Dispatch(k=16 p=3 s=4 t=21 bk=3 act=1 r=0/1/1/0)", "Play(HeraldProclaimWinner)" }));
    EXPECT_EQ(S().RoundCount, 2);
}

// Another side's duel shows nothing until the association reports it.
TEST_F(Duels, AnotherSidesDuelIsOnlyReported)
{
    // For a duel of two other sides, the announcement, the round and the default report add
    // nothing to the log at all, not even drama calls.
    Announce(4, 22, 23);
    Round(4, 22, 2, 0, 0, 23, 0, 1, 0);
    GTav::ReportDuelDefault(S(), 4, 22, 23);
    EXPECT_TRUE(Log().empty());

    // Knight 22's master, unit 2, is the side that lord 4 is said to support in the second
    // message.
    U(22).master = 2;
    Result(4, 22, 23, 22);
    EXPECT_TRUE(Outside().empty());
    EXPECT_TRUE(Has(Log(), "SetSprite(1,tav/spr/cha/ca040031.spr)"));
    EXPECT_TRUE(Has(Log(), "SetMusic(0,tav/mus/mus27.mlf)"));
    EXPECT_EQ(Messages(),
        (Lines { "領Ｄでの決闘は、\r\n騎士シ殿が勝利しました。",
            "約束により君Ｄ殿は、\r\n君Ｂ殿を\r\n支持することになりました。" }));
}

TEST_F(Duels, AnotherSidesDuelOutcomes)
{
    struct Case
    {
        int winner;
        int state;
        int lordDead;
        Lines messages;
    };
    // Outcomes by case. A winning proxy 23 keeps the lord's loyalty, or the lord's sword in state
    // 48. A draw adds a second page only when the lord died. A dead lord's death message replaces
    // the change of support.
    const Case cases[] = {
        { 23, GTav::kStateNormal, 0,
            { "領Ｄでの決闘は、\r\n騎士ロ殿が勝利しました。", "君Ｄ殿は、\r\n己の忠誠を守り抜きました。" } },
        { 23, GTav::kState48, 0,
            { "領Ｄでの決闘は、\r\n騎士ロ殿が勝利しました。", "君Ｄ殿は、\r\n己の剣を守り抜きました。" } },
        { 0, GTav::kStateNormal, 0, { "領Ｄでの決闘は、\r\n相討ちとなりました。" } },
        { 0, GTav::kStateNormal, 1,
            { "領Ｄでの決闘は、\r\n相討ちとなりました。", "君Ｄ殿は、\r\n決闘の結果、死亡しました。" } },
        { 22, GTav::kStateNormal, 1,
            { "領Ｄでの決闘は、\r\n騎士シ殿が勝利しました。", "君Ｄ殿は、\r\n決闘の結果、死亡しました。" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.winner);
        rec.calls.clear();
        data.state = c.state;
        // Life 2 with condition 3 marks the lord as killed in the duel, as in the aftermath test.
        U(4).life = c.lordDead ? 2 : 1;
        U(4).condition = c.lordDead ? 3 : 0;
        Result(4, 22, 23, c.winner);
        Lines messages = Messages();
        // The association's spoken page comes first (a page of lines).
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(Log().back(), "WaitFrames(20)");
    }
}

TEST_F(Duels, ShownResults)
{
    // The first duelist wins: victory words, then the loser's change of
    // support while the area's own lord lives.
    Result(4, 21, 4, 21);
    // Phase 7 is a duelist's victory words and phase 8 the loser's change of support. Both
    // dispatch with kind 0 and no target.
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=0 p=7 s=21 t=0 bk=0 act=0)", "Dispatch(k=0 p=8 s=4 t=0 bk=0 act=0)" }));

    // A proxy's victory: both the proxy and the lord speak.
    rec.calls.clear();
    // When proxy 23 wins, the proxy and lord 4 both give phase 7 words, and no phase 8 follows.
    Result(4, 21, 23, 23);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=0 p=7 s=23 t=0 bk=0 act=0)", "Dispatch(k=0 p=7 s=4 t=0 bk=0 act=0)" }));

    rec.calls.clear();
    Result(4, 21, 4, 4);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=0 p=7 s=4 t=0 bk=0 act=0)" }));

    rec.calls.clear();
    // A draw plays the double knockout scene and ends on a 20-frame wait, with no dispatch.
    Result(4, 21, 4, 0);
    EXPECT_EQ(Outside(), (Lines { "Play(HeraldDoubleKnockout)" }));
    EXPECT_EQ(Log().back(), "WaitFrames(20)");
}

// A knight of unit 3 who killed the area's lord: the aftermath scene, once.
TEST_F(Duels, AftermathOfTheBlackNoblesDuel)
{
    AddKnight(24, u"騎士マ", 3, 4);
    U(4).life = 2;
    U(4).condition = 3;
    Result(4, 24, 21, 24);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=0 p=7 s=24 t=0 bk=0 act=0)", "Play(Scr0500DuelAftermath)" }));

    rec.calls.clear();
    // Once VarBishopVersusBlackNoble is set, the same result no longer plays the aftermath scene.
    // That is how the scene plays only once.
    rec.variables[GTav::VarBishopVersusBlackNoble] = 1;
    Result(4, 24, 21, 24);
    EXPECT_FALSE(Has(Outside(), "Play(Scr0500DuelAftermath)"));
}

TEST_F(Duels, LabyrinthFightsHaveTheirOwnPresentation)
{
    // The call kind set here is carried by all six dispatches (k=13) instead of the duel's 16.
    // Because of that, the phase 3 reactions print no r= values: the services add them only for
    // the duel kind.
    S().CallKind = GTav::CallLabyrinth;
    S().Phase = 0;
    U(19).tacticCount = 1;
    U(19).stamina = 2;
    U(1).stamina = 2;
    Announce(1, 1, 19);
    Round(1, 1, 1, 1, 0, 19, 1, 1, 0);
    Result(1, 1, 19, 1);
    EXPECT_EQ(Outside(),
        (Lines { "Dispatch(k=13 p=4 s=1 t=19 bk=4 act=0)", "Dispatch(k=13 p=4 s=19 t=1 bk=3 act=0)",
            "Dispatch(k=13 p=3 s=1 t=19 bk=4 act=0)", "Dispatch(k=13 p=3 s=19 t=1 bk=3 act=0)",
            "Dispatch(k=13 p=4 s=1 t=19 bk=4 act=0)", "Dispatch(k=13 p=4 s=19 t=1 bk=3 act=0)" }));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Duels, Miracles)
{
    // The hook stands in for the miracle scene setting its choice. For the princess (unit 1) the
    // scene plays and its choice, 2, is the answer.
    services.onPlay = [](GTav::CGTavScr& s, const std::string& what)
    {
        if (what == "Scr0050DuelMiracle")
            s.SceneChoice() = 2;
    };
    S().CallKind = GTav::CallDuel;
    EXPECT_EQ(GTav::PlayDuelMiracle(S(), 1, services), 2);
    EXPECT_EQ(Outside(), (Lines { "Play(Scr0050DuelMiracle)" }));

    // A knight: its master's bond speaks first, then the knight.
    rec.calls.clear();
    services.onDispatch = [](GTav::CGTavScr& s)
    {
        if (s.Phase == 6)
            s.SceneChoice() = 7; // out of range: clamped
    };
    // Knight 21's master, unit 1, speaks first in phase 5, then the knight in phase 6, both with
    // target 1. Although the phase 6 hook sets 7, the answer is 2.
    EXPECT_EQ(GTav::PlayDuelMiracle(S(), 21, services), 2);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=16 p=5 s=1 t=1 bk=0 act=0)", "Dispatch(k=16 p=6 s=21 t=1 bk=0 act=0)" }));
    EXPECT_TRUE(Has(Log(), "SetSound(tav/snd/snd059.wav)"));

    rec.calls.clear();
    services.onDispatch = nullptr;
    // Knight 23 has no master: there is no phase 5, its phase 6 has target 0, and the answer is 0.
    EXPECT_EQ(GTav::PlayDuelMiracle(S(), 23, services), 0);
    EXPECT_EQ(Outside(), (Lines { "Dispatch(k=16 p=6 s=23 t=0 bk=0 act=0)" }));

    rec.calls.clear();
    rec.variables[GTav::VarGameOver] = 1;
    // With the game over the miracle answers 0 and makes no drama call.
    EXPECT_EQ(GTav::PlayDuelMiracle(S(), 21, services), 0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(Duels, ChoosingTheDefender)
{
    // Trace: the catalog picks index 1 (unit 23) and the answer 1 (いいえ) sends the choice back.
    // Index 0 (lord 4) is then confirmed with 0 (はい), so 4 is returned and stored as Result().
    const int candidates[] = { 4, 23 };
    rec.catalogs = { 1, 0 };
    rec.choices = { 1, 0 };
    EXPECT_EQ(GTav::ChooseDuelDefender(S(), 4, candidates, 2, services), 4);
    EXPECT_EQ(S().Result(), 4);
    EXPECT_EQ(Outside(), (Lines { "Play(DispatchProxyIntro)" }));
    Lines messages = Messages();
    EXPECT_TRUE(Has(messages, "領Ｄで\r\n決闘を受けて立つ騎士を選んでください。"));
    EXPECT_TRUE(Has(messages, "騎士ロが受けて立ちます。\r\nよろしいですか？"));
    EXPECT_TRUE(Has(messages, "君Ｄが受けて立ちます。\r\nよろしいですか？"));
    // Each question stands on the message screen's backdrop and window, not
    // over what the list left on screen.
    const Lines log = Log();
    // Every catalog in the log must be followed by a confirmation question, with the message
    // backdrop and window set between the list and that question.
    for (auto list = log.begin();
         (list = std::find_if(list, log.end(), [](const std::string& c) { return c.starts_with("SelectCatalog("); }))
         != log.end();
         ++list)
    {
        const auto question = std::find_if(
            list, log.end(), [](const std::string& c) { return c.starts_with("SelectChoice([はい|いいえ])"); });
        ASSERT_NE(question, log.end());
        EXPECT_NE(std::find(list, question, "SetSprite(0,tav/spr/bac/hb010000.spr)"), question);
        EXPECT_NE(std::find(list, question, "SetSprite(10,tav/spr/txt.spr)"), question);
    }

    rec.calls.clear();
    // Without confirmations the first pick, index 1, is taken at once and 23 is returned.
    drama.confirmOn = false;
    rec.catalogs = { 1 };
    EXPECT_EQ(GTav::ChooseDuelDefender(S(), 4, candidates, 2, services), 23);
    EXPECT_TRUE(Only({ "SelectChoice(" }).empty());

    // The host stops during the choice: nobody.
    rec.calls.clear();
    // rec.waits has kept counting through this test, so the stop is set two waits after the
    // current count.
    rec.stopAtWait = rec.waits + 2;
    EXPECT_EQ(GTav::ChooseDuelDefender(S(), 4, candidates, 2, services), 0);
    EXPECT_TRUE(Outside().empty());
}

TEST_F(Duels, DefaultWin)
{
    // With duelists 4 and 21, the default win goes to knight 21, the second one.
    GTav::ReportDuelDefault(S(), 4, 4, 21);
    EXPECT_EQ(Messages().back(), "相手不在のため、\r\n領Ｄ領での決闘は、\r\n騎士ユの不戦勝となりました。");
}

// Stopping the host at any wait of a shown duel's announcement leaves no
// drama call after that wait's check.
TEST_F(Duels, AnnouncementStopsAtEachWait)
{
    for (int stop = 1; stop <= 3; ++stop)
    {
        SCOPED_TRACE(stop);
        rec.calls.clear();
        // Each pass restarts the host and the wait count, because the previous pass stopped the
        // host.
        rec.host.running = true;
        rec.waits = 0;
        rec.stopAtWait = stop;
        Announce(4, 21, 4);
        Lines log = Log();
        ASSERT_FALSE(log.empty());
        EXPECT_TRUE(log.back().rfind("Wait", 0) == 0) << log.back();
        // Since no outside call is logged for stops 1 to 3, every herald scene and dispatch comes
        // after the third wait.
        EXPECT_TRUE(Outside().empty());
    }
}

// Expected values for one training tier: the shadow's prowess, constitution, affinity to itself
// and tactics, then the princess's prowess gain on a victory and on a loss or draw.
struct TierRow
{
    int tier;
    int prowess;
    int constitution;
    int affinity;
    std::vector<int> tactics;
    int victoryReward;
    int otherReward;
};

// Each otherReward is four fifths of victoryReward, for example 800 and 640. Tier 9 gives nothing
// either way.
const TierRow kTierRows[] = {
    { 1, 6400, 1600, 9999, { 0, 2, 1 }, 800, 640 },
    { 4, 3600, 900, 2500, { 1, 1, 0 }, 500, 400 },
    { 5, 1600, 6400, 2500, { 2, 2, 2, 0 }, 400, 320 },
    { 6, 1600, 1600, 2500, { 0, 0, 1 }, 300, 240 },
    { 7, 900, 900, 2500, { 0, 2 }, 200, 160 },
    { 8, 400, 2500, 2500, { 1, 2, 2 }, 100, 80 },
    { 9, 400, 400, 2500, { 1 }, 0, 0 },
};

// Each tier dresses unit 19, fights it at area 1 and takes it out of play;
// a victory raises the princess's prowess, a loss or a draw less prowess and
// four times the root of her constitution.
TEST_F(Duels, TrainingDuelTiers)
{
    for (const TierRow& row : kTierRows)
    {
        for (int winner : { 1, 19, 0 })
        {
            SCOPED_TRACE(std::to_string(row.tier) + " won by " + std::to_string(winner));
            // Prowess and constitution are reset every pass. A non-victory then adds 4 × √2500 =
            // 200 constitution, giving 2700, except in tier 9.
            U(1).status[3] = 1000;
            U(1).status[0] = 2500;
            // The fake data answers the duel with this winner: 1 the princess, 19 the shadow, 0 a
            // draw.
            data.duelAnswer = winner;
            GTav::RunTrainingDuel(S(), row.tier);
            EXPECT_EQ(S().CallKind, GTav::CallLabyrinth);
            EXPECT_EQ(S().Result(), winner);
            const GTav::UnitRecord& shadow = U(19);
            EXPECT_EQ(shadow.life, 0);
            EXPECT_EQ(shadow.status[3], row.prowess);
            EXPECT_EQ(shadow.status[0], row.constitution);
            EXPECT_EQ(shadow.status[2], 100);
            EXPECT_EQ(shadow.affinity[19], row.affinity);
            EXPECT_EQ(shadow.master, 19);
            EXPECT_EQ(shadow.location, 19);
            EXPECT_EQ(shadow.contractTerm, -1);
            // Stamina follows constitution: 6400 gives 7, and 900 gives 1.
            EXPECT_EQ(shadow.stamina, row.constitution / 1000 + 1);
            EXPECT_EQ(std::vector<int>(shadow.tactics, shadow.tactics + shadow.tacticCount), row.tactics);
            if (winner == 1)
            {
                EXPECT_EQ(U(1).status[3], 1000 + row.victoryReward);
                EXPECT_EQ(U(1).status[0], 2500);
            }
            else
            {
                EXPECT_EQ(U(1).status[3], 1000 + row.otherReward);
                EXPECT_EQ(U(1).status[0], row.tier == 9 ? 2500 : 2700);
            }
            // Zeroing the shadow's stamina between passes means each check sees only what the next
            // run writes.
            U(19).stamina = 0;
        }
    }
}

// Tiers 2 and 3 copy units 3 and 13 as they are, dead or alive.
TEST_F(Duels, TrainingDuelCopiesItsModel)
{
    // Unit 3 is dead (life 2) yet is still copied: prowess, constitution and the whole six-tactic
    // list. The copy's self-affinity is 2500.
    U(3).life = 2;
    U(3).status[3] = 7000;
    U(3).status[0] = 5000;
    SetTactics(3, { 2, 2, 2, 0, 1, 0 });
    GTav::RunTrainingDuel2(S());
    EXPECT_EQ(U(19).status[3], 7000);
    EXPECT_EQ(U(19).status[0], 5000);
    EXPECT_EQ(U(19).affinity[19], 2500);
    EXPECT_EQ(
        std::vector<int>(U(19).tactics, U(19).tactics + U(19).tacticCount), (std::vector<int> { 2, 2, 2, 0, 1, 0 }));
    SetTactics(13, { 1 });
    U(13).status[3] = 3600;
    // Tier 3 takes unit 13 as its model the same way, count included.
    GTav::RunTrainingDuel3(S());
    EXPECT_EQ(U(19).status[3], 3600);
    EXPECT_EQ(U(19).tacticCount, 1);
}

TEST_F(Duels, CeremonyPicture)
{
    struct Case
    {
        std::vector<int> flags; // registers 22 to 28
        const char* path;
    };
    const Case cases[] = {
        { { 0, 0, 0, 0, 0, 0, 0 }, "tav/spr/bac/ib020000.spr" },
        { { 1, 1, 1, 1, 1, 1, 1 }, "tav/spr/bac/ib121133.spr" },
        { { 2, 1, 0, 0, 0, 0, 0 }, "tav/spr/bac/ib020002.spr" },
        { { 1, 0, 0, 1, 1, 0, 0 }, "tav/spr/bac/ib020121.spr" },
        { { 0, 0, 1, 0, 0, 1, 0 }, "tav/spr/bac/ib021010.spr" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        rec.calls.clear();
        // The seven ceremony flags are written through the script's accessor. The only drama calls
        // the composition makes are three, in order: clearing sprite 3, a sound, then the chosen
        // backdrop.
        for (int i = 0; i < 7; ++i)
            S().CeremonyFlag(i) = c.flags[static_cast<std::size_t>(i)];
        GTav::ComposeCeremonyPicture(S());
        EXPECT_EQ(Log(),
            (Lines {
                "SetSprite(3,null)", "SetSound(tav/snd/snd027.wav)", std::string("SetSprite(0,") + c.path + ")" }));
    }
}

} // namespace
} // namespace GTavTest
