// The replay file and the digest comparison the whole-trial test relies on:
// a mismatch names the turn and the field, the flags can be left out, a
// replay file with a line of no known form is refused with its number.
#include "tests/wholegame/Digest.h"
#include "tests/wholegame/Replay.h"

#include <gtest/gtest.h>

namespace
{

using namespace WholeGame;

// Each row gives the expected line, the actual line, the field-name prefixes to ignore, and the
// message Compare must return.
TEST(WholeGameDigest, ComparisonNamesTheTurnAndTheFirstFieldThatDiffers)
{
    struct Row
    {
        const char* expected;
        const char* actual;
        const char* ignored;
        // An empty message means the two lines are taken to agree.
        const char* message;
    };
    // clang-format off
    const Row rows[] = {
        {"turn 5 money=200 a1=4000/1 v3=1", "turn 5 money=200 a1=4000/1 v3=1", "",  ""},
        {"turn 5 money=200 a1=4000/1",      "turn 5 money=200 a1=3990/1",      "",  "turn 5: field a1 expected 4000/1, got 3990/1"},
        {"turn 5 money=200 v3=1",           "turn 5 money=200",                "",  "turn 5: field v3 expected 1, missing"},
        {"turn 5 money=200",                "turn 5 money=200 f7=1",           "",  "turn 5: field f7 not expected, got 1"},
        {"turn 5 money=200",                "turn 5 money=200 f7=1",           "f", ""},
        {"turn 5 a1=1 a2=2",                "turn 5 a2=2",                     "",  "turn 5: field a1 expected 1, got field a2=2"},
        {"turn 5 money=200",                "turn 6 money=200",                "",  "expected \"turn 5\", got \"turn 6\""},
        {"end state=2",                     "end state=0",                     "",  "end: field state expected 2, got 0"},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(Compare(row.expected, row.actual, row.ignored), row.message) << row.expected << " | " << row.actual;
}

// Parses a replay that mixes every form, then checks the fields, the lookups and a rewrite.
TEST(WholeGameReplay, KeepsAnswersSettingsAndExpectedLines)
{
    Replay replay;
    std::string error;
    // The second line ends in CRLF; the rendered text below shows it without the '\r'.
    ASSERT_TRUE(replay.Parse("# head\n"
                             "answer choice 1 今は必要ないわ\r\n"
                             "answer catalog 3,back 執務室/社交場\n"
                             "visit 3 stroll\n"
                             "order 5 21 0 a4\n"
                             "order 5 21 6\n"
                             "save 44\n"
                             "turn 1 money=200\n"
                             "end state=2\n",
        &error))
        << error;
    EXPECT_EQ(replay.saveTurns, std::vector<int> { 44 });
    // The key is everything after the value, here the whole option text, and the value is "1".
    EXPECT_EQ(replay.Answer("choice", "今は必要ないわ", "0"), "1");
    // A comma list such as "3,back" is stored whole as one value.
    EXPECT_EQ(replay.Answer("catalog", "執務室/社交場", "0"), "3,back");
    // The choice kind has no exact row for this key and no "*" row, so the fallback comes back.
    EXPECT_EQ(replay.Answer("choice", "はい", "0"), "0");
    EXPECT_EQ(replay.visits.count(3), 1u);
    // A turn's orders keep their file order.
    std::vector<std::string> orders;
    for (auto [it, last] = replay.orders.equal_range(5); it != last; ++it)
        orders.push_back(it->second);
    EXPECT_EQ(orders, (std::vector<std::string> { "21 0 a4", "21 6" }));
    EXPECT_EQ(replay.expected, (std::vector<std::string> { "turn 1 money=200", "end state=2" }));
    // Rewriting keeps everything but the expected lines.
    EXPECT_EQ(replay.Render({ "turn 1 money=300" }),
        "# head\nanswer choice 1 今は必要ないわ\nanswer catalog 3,back 執務室/社交場\nvisit 3 stroll\n"
        "order 5 21 0 a4\norder 5 21 6\nsave 44\nturn 1 money=300\n");

    Replay three;
    ASSERT_TRUE(three.Parse("save 20 36 44\ncollection\nsplit\n", &error)) << error;
    EXPECT_EQ(three.saveTurns, (std::vector<int> { 20, 36, 44 }));
    EXPECT_TRUE(three.titleCollection);
    // The first replay has no flag lines, so both flags stay false there.
    EXPECT_FALSE(replay.titleCollection);
    EXPECT_TRUE(three.split);
    EXPECT_FALSE(replay.split);

    // Each line breaks one rule: a missing key, a non-number, no turns, descending turns, an
    // unknown entry, words after a bare flag, an unknown word, an order with nothing after the
    // turn, and a bad turn.
    for (const char* bad : { "answer choice 1\n", "save soon\n", "save\n", "save 36 20\n", "visit 3 cellar\n",
             "collection now\n", "split in two\n", "play 3\n", "order 5\n", "order soon 21 6\n" })
    {
        Replay refused;
        EXPECT_FALSE(refused.Parse(std::string("# ok\n") + bad, &error)) << bad;
        // rfind at position 0 returning 0 checks that the error starts with the prefix.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

} // namespace
