// The black noble's ending: the lead-in's dress, the eve of the wedding's
// pieces by who is alive, and the wedding's ladder of choices with its two
// outcomes.
#include "tests/common/SceneStage.h"

namespace GTavTest
{
namespace
{

// Voice path of one line of scene script 571, through Stage::Voice; the tests below spot each
// piece by the first voice it plays.
std::u16string V(std::u16string_view code, int scene, int line)
{
    return Stage::Voice(code, 571, scene, line);
}

TEST(BlackNobleEnding, LeadInGivesTheDressOnlyInTheGame)
{
    for (bool replay : { false, true })
    {
        Stage stage;
        if (replay)
            stage.Replay();
        stage.Play(u"Scr0570EndingLeadIn");
        // Item 1424 is granted only in the game, where its sprite and one extra page, 24 against
        // 23, also appear.
        EXPECT_EQ(stage.fun.items[1424], replay ? 0 : 1) << replay;
        EXPECT_EQ(stage.Shown(u"tav/spr/cha/ce710001.spr"), !replay);
        EXPECT_EQ(stage.Pages(), replay ? 23 : 24);
        EXPECT_TRUE(stage.Reports().empty());
    }
    // A stop on the last voiced page leaves the dress unawarded.
    Stage stopped;
    // Stopping at the 26th wait, the last voiced page, shows the grant comes after it, so an
    // interrupted lead-in awards nothing.
    stopped.drama.stopAtWait = 26;
    stopped.Play(u"Scr0570EndingLeadIn");
    EXPECT_EQ(stopped.fun.items[1424], 0);
}

struct PreludeRow
{
    const char* name;
    bool replay;
    // Life values written to units 4, 21 and 2; in these rows 1 lets that character's pieces play,
    // while 0 and 2 drop them.
    int lord4, knight21, chancellor;
    int guests[6]; // life of knights 22 to 27
    // Written to variable 664 before playing; 1 drops the woman's page from the chancellor's
    // piece.
    int bygone664;
    // Pieces expected, in order, by one voice each (empty: none of the rest).
    std::vector<std::u16string> pieces;
    // Voices that must not appear at all.
    std::vector<std::u16string> absent;
};

TEST(BlackNobleEnding, EveOfTheWeddingPlaysThePiecesOfTheLiving)
{
    const std::u16string plot = V(u"mai", 11, 1), lord4 = V(u"bal", 12, 1), chancellor = V(u"god", 13, 1),
                         woman = V(u"god", 13, 6), maid = V(u"hug", 27, 1), q1 = V(u"god", 27, 1),
                         q2 = V(u"mai", 27, 7), close = V(u"mai", 27, 8), vow = V(u"mai", 31, 1);
    const std::u16string k22 = V(u"sim", 21, 1), k23 = V(u"rol", 22, 1), k24 = V(u"mar", 23, 1), k25 = V(u"ric", 24, 1),
                         k26 = V(u"noe", 25, 1), k27 = V(u"thi", 26, 1);
    // Rows trace the cases: in a replay only the plot and the vow play; with lord 4 at life 2 the
    // second question q2 replaces q1 and no knights appear; with units 4 and 21 at 0 even the
    // maid's piece goes; with guest lives { 2, 0, 1, 0, 2, 0 } only knight 24, the one at 1,
    // plays.
    const PreludeRow rows[] = {
        { "all alive", false, 1, 1, 1, { 1, 1, 1, 1, 1, 1 }, 0,
            { plot, lord4, chancellor, woman, k22, k23, k24, k25, k26, k27, maid, q1, close, vow }, { q2 } },
        { "replay skips the living", true, 1, 1, 1, { 1, 1, 1, 1, 1, 1 }, 0, { plot, vow },
            { lord4, chancellor, k22, maid } },
        { "lord 4 dead", false, 2, 1, 0, { 0, 0, 0, 0, 0, 0 }, 0, { plot, maid, q2, close, vow },
            { lord4, chancellor, q1, k22, k27 } },
        { "knight 21 gone", false, 0, 0, 1, { 1, 1, 1, 1, 1, 1 }, 0, { plot, vow }, { chancellor, k22, maid } },
        { "past woman seen", false, 1, 1, 1, { 2, 0, 1, 0, 2, 0 }, 1, { plot, lord4, chancellor, k24, maid, q1 },
            { woman, k22, k23, k25, k26, k27 } },
    };
    for (const PreludeRow& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.SetLife(4, row.lord4);
        stage.SetLife(21, row.knight21);
        stage.SetLife(2, row.chancellor);
        for (int i = 0; i < 6; ++i)
            stage.SetLife(22 + i, row.guests[i]);
        stage.Variable(GTav::VarOldFlame7) = row.bygone664;
        stage.drama.stopAtWait = 0;
        // Every row ends on the same reported bad index, so the wedding never writes the game-over
        // variable.
        stage.Choose({ 0, 0, 9 }); // the dressing, the vow, then a bad index ends the wedding
        stage.Play(u"Scr0571Ending");
        // Each piece must come after the one before it; starting below any position lets the first
        // piece sit anywhere.
        int last = -1;
        for (const std::u16string& piece : row.pieces)
        {
            int at = stage.At(piece);
            EXPECT_GT(at, last) << row.name << " " << RecordingDrama::Text(piece.c_str());
            last = at;
        }
        for (const std::u16string& piece : row.absent)
            EXPECT_FALSE(stage.Shown(piece)) << row.name << " " << RecordingDrama::Text(piece.c_str());
        EXPECT_EQ(stage.Reports(), std::vector<std::string> { "ReportScriptError(scr/0571.txt(1639))" }) << row.name;
        EXPECT_EQ(stage.Variable(GTav::VarGameOver), Stage::kUnset) << row.name;
    }
}

TEST(BlackNobleEnding, MaidPieceHasFifteenOrSeventeenPages)
{
    for (int chancellor : { 1, 2 })
    {
        Stage stage;
        stage.SetLife(2, chancellor);
        stage.Play(u"Scr0571EndingWithMaid");
        // The maid's piece runs two pages longer when the chancellor's life is 1 than when it is
        // 2.
        EXPECT_EQ(stage.Pages(), chancellor == 1 ? 17 : 15);
    }
}

struct WeddingRow
{
    const char* name;
    bool replay;
    // Count of secrets; 2 plays the long secrets page and the love line, 1 the short form and
    // silence.
    int secrets; // variable 748
    std::vector<int> choices;
    int gameOver; // variable 105 after
    // Set to 3 only by the strike outcomes in the game; accepting the kiss ends the game without
    // it.
    int endingItem; // variable 768 after
    std::vector<std::u16string> shown;
    std::vector<std::u16string> absent;
    const char* report;
};

TEST(BlackNobleEnding, WeddingLadderLeadsToItsOutcomes)
{
    const int unset = Stage::kUnset;
    const std::u16string embrace = V(u"rao", 34, 1), kiss = V(u"rao", 35, 1), accepted = V(u"rao", 36, 8),
                         strike = V(u"rao", 37, 1), secrets = V(u"rao", 43, 1), shortForm = V(u"rao", 42, 1),
                         goodbye = V(u"rao", 47, 1), name = V(u"rao", 48, 1), silence = V(u"rao", 49, 1),
                         love = V(u"rao", 50, 1), option1 = V(u"rao", 33, 4), option2 = V(u"rao", 33, 7);
    // In the first row choices { 0, 1, 1, 2 } take option 1, then the strike, and with two secrets
    // the long secrets page and love close it, giving game over 1 and item 3. Replay rows write
    // neither variable, and each bad index leaves its own line report, the dressing's one still
    // letting the vow play.
    const WeddingRow rows[] = {
        { "strike at the first chance, both secrets", false, 2, { 0, 1, 1, 2 }, 1, 3,
            { option1, strike, secrets, love }, { embrace, kiss, shortForm }, nullptr },
        { "strike at the embrace, one secret", false, 1, { 1, 2, 0, 1, 2 }, 1, 3,
            { option2, embrace, strike, shortForm, silence }, { kiss, secrets, love }, nullptr },
        { "stab at the kiss, replay", true, 2, { 2, 0, 0, 0, 1, 1 }, unset, unset,
            { embrace, kiss, strike, shortForm, name }, { secrets, accepted }, nullptr },
        { "accept the kiss", false, 2, { 0, 0, 0, 0, 0 }, 1, unset, { kiss, accepted }, { strike }, nullptr },
        { "accept the kiss in replay", true, 0, { 0, 0, 0, 0, 0 }, unset, unset, { accepted }, { strike }, nullptr },
        { "bad farewell index", false, 3, { 0, 0, 1, 7 }, 1, 3, { strike, shortForm }, { goodbye, name, silence },
            "ReportScriptError(scr/0571.txt(2038))" },
        { "bad index at the embrace", false, 2, { 0, 0, 0, 5 }, unset, unset, { embrace }, { kiss, strike },
            "ReportScriptError(scr/0571.txt(1683))" },
        { "bad dressing index still vows", false, 2, { 4, 0, 1, 0 }, 1, 3, { goodbye, V(u"rao", 33, 2) }, {},
            "ReportScriptError(scr/0571.txt(1430))" },
    };
    for (const WeddingRow& row : rows)
    {
        Stage stage;
        if (row.replay)
            stage.Replay();
        stage.Variable(GTav::VarSecrets3) = row.secrets;
        stage.drama.choices.assign(row.choices.begin(), row.choices.end());
        stage.Play(u"Scr0571EndingCeremony");
        EXPECT_EQ(stage.Variable(GTav::VarGameOver), row.gameOver) << row.name;
        EXPECT_EQ(stage.Variable(GTav::VarEndingItem), row.endingItem) << row.name;
        for (const std::u16string& path : row.shown)
            EXPECT_TRUE(stage.Shown(path)) << row.name << " " << RecordingDrama::Text(path.c_str());
        for (const std::u16string& path : row.absent)
            EXPECT_FALSE(stage.Shown(path)) << row.name << " " << RecordingDrama::Text(path.c_str());
        std::vector<std::string> reports;
        if (row.report)
            reports.push_back(row.report);
        EXPECT_EQ(stage.Reports(), reports) << row.name;
        // Replays and early ends close with EndScene; outcomes in the game do not.
        EXPECT_EQ(stage.drama.Presentation().back() == "WaitClick(180)", row.gameOver == 1) << row.name;
    }
}

// A full run that ends the game gives the wait count; replaying with a stop at that very wait
// shows both variables are written only after the epilogue's last page.
TEST(BlackNobleEnding, StopOnTheEpiloguesLastPageWritesNothing)
{
    Stage probe;
    probe.Choose({ 0, 1, 1, 0 });
    probe.Play(u"Scr0571EndingCeremony");
    ASSERT_EQ(probe.Variable(GTav::VarGameOver), 1);
    int waits = probe.drama.waits;

    Stage stage;
    stage.Choose({ 0, 1, 1, 0 });
    stage.drama.stopAtWait = waits;
    stage.Play(u"Scr0571EndingCeremony");
    EXPECT_EQ(stage.Variable(GTav::VarGameOver), Stage::kUnset);
    EXPECT_EQ(stage.Variable(GTav::VarEndingItem), Stage::kUnset);
}

} // namespace
} // namespace GTavTest
