// Charge, feint and counter cut-ins: every member's pages (low stamina and
// pages 0 to 2) with their faces, lines and voices; the side's backdrop and
// figure; one-page members; the bishop's placeholders; the dispatcher's
// routing; a stop leaves the page up.
#include "script/dispatch/DispatchCharaCall.h"
#include "tests/battle/BattleFixture.h"

#include <sstream>

namespace GTavTest
{
namespace
{

// Four-page cells in the order low, 0, 1, 2 (pose letter and lines; "2*"
// has an empty second line); a one-page cell is "=sprite lines".
struct CutInRow
{
    // Member id, also passed to PlayMember.
    int unit;
    // Figure prefix; the side code 3041 or 3021 is appended on layer 1.
    const char* figure;
    const char* face; // picture class of the face services
    // Voice folder and file prefix; null means the member's pages play no voice file.
    const char* voice;
    // First four digits of the voice file number; 0 where there is no voice.
    int bank;
    // One cell string per tactic, indexed like kFamilies.
    const char* cells[3];
};

// clang-format off
const CutInRow kRows[] = {
    { 1, "ca00", "ca01", "mai", 291, {"P3 P1 P1 P1", "P2 F2 P1 P1", "F2 F2 P1 P1"} },
    { 2, "ca03", "ca03", nullptr, 0, {"=ca030001 3", "=ca030001 2", "=ca030001 2"} },
    { 3, "ca05", "ca05", "rao", 4691, {"P2 F2 F1 F2", "P1 F2 F1 F1", "P2 F1 F3 F1"} },
    { 4, "cb00", "cb00", "bal", 4691, {"P2 P1 P1 P1", "P2 P1 P2 P2", "P2 P1 P2 P1"} },
    { 5, "cb01", "cb01", nullptr, 0, {"=cb010301 2", "P2 P1 P2 F2", "P2 P2 P2 P2"} },
    { 6, "cb02", "cb02", nullptr, 0, {"P3 P1 P1 P2", "=cb020001 1", "=cb020001 1"} },
    { 7, "cb03", "cb03", nullptr, 0, {"P3 P2 P1 P2", "P3 F3 F3 P2", "P3 P2 F2 P2"} },
    { 8, "cb04", "cb04", nullptr, 0, {"=cb040001 1", "P3 F1 P2 F3", "=cb040001 1"} },
    { 9, "cb05", "cb05", nullptr, 0, {"P3 P2 P2 F2", "F3 F2 F1 F2", "F1 F2 F3 F2"} },
    { 10, "cb06", "cb06", nullptr, 0, {"P2 P1 P2 F1", "P2 P1 P1 P2", "P2 F1 F2 F1"} },
    { 11, "cb07", "cb07", nullptr, 0, {"=cb070301 1", "=cb070001 1", "D2 F1 F2 F3"} },
    { 12, "cb08", "cb08", nullptr, 0, {"D3 P2 P1 D1", "D3 P3 P2 F2", "D3 P2 D2 F2"} },
    { 21, "cc00", "cc00", "hug", 4691, {"P3 P2 P2 P2", "P2 F3 F2 P2", "P3 P2 P2 P2"} },
    { 22, "cc01", "cc01", "sim", 4691, {"P1 P1 P2 P1", "P2 F2 P2 P1", "P1 F1 P1 P3"} },
    { 23, "cc02", "cc02", "rol", 4391, {"F3 P3 P2 P2", "D2 P2 F2 F2", "P3 P2 F3 P2"} },
    { 24, "cc03", "cc03", "mar", 4391, {"D3 P2 F2 P1", "D2 F1 F2 F1", "D2 F3 F2 P2"} },
    { 25, "cc04", "cc04", "ric", 4691, {"P2 F1 P2 P2", "P1 P3 P1 P2", "P2 P1 P2 P2"} },
    { 26, "cc05", "cc05", "noe", 4691, {"D2 P2 F1 P2", "P2 P2 F2 F1", "P2 F2 F2 P2"} },
    { 27, "cc06", "cc06", "thi", 4691, {"P3 P2 P3 P1", "D2 P2 F2 F1", "F2 P3 P2 P2"} },
    { 28, "cd00", "cd00", nullptr, 0, {"P2 P2 P1 F1", "P2 P2 P2 P1", "P1 P1 P1 P1"} },
    { 29, "cd01", "cd01", nullptr, 0, {"P1 P1 F1 F2", "=cd011001 1", "P2 P1 P1 F1"} },
    { 30, "cd02", "cd02", nullptr, 0, {"P3 P2 P2 P2", "P3 F2 P1 P3", "P3 F2 P2 P1"} },
    { 31, "cd03", "cd03", nullptr, 0, {"P2 F2 F1 F1", "P2 P1 F2 F3", "P2 F1 F2 P2"} },
    { 32, "cd04", "cd04", nullptr, 0, {"P1 P1 P1 P1", "P1 P1 P1 P1", "P1 P2 P1 P1"} },
    { 33, "cd05", "cd05", nullptr, 0, {"P1 P1 P1 P1", "P2 F2 F2 F2", "P1 F1 F1 F1"} },
    { 34, "cd06", "cd06", nullptr, 0, {"=cd061001 1", "=cd061001 1", "P3 F2 F3 F2"} },
    { 35, "cd07", "cd07", nullptr, 0, {"=cd071001 1", "P3 F3 P1 F1", "=cd071001 1"} },
    { 36, "cd08", "cd08", nullptr, 0, {"P2 F1 F2 P1", "P1 F2 F1 F1", "F1 F2 F1 P2*"} },
    { 37, "cd09", "cd09", nullptr, 0, {"P3 P1 P1 P1", "P3 P1 P2 P1", "P3 P1 P1 P1"} },
    { 38, "cd10", "cd10", nullptr, 0, {"P1 F3 P2 F2", "P2 P1 P1 F2", "P2 P1 P1 P3"} },
    { 39, "cd11", "cd11", nullptr, 0, {"P2 P1 P1 P2", "P3 P2 P2 P2", "=cd111001 2"} },
    { 40, "cd12", "cd12", nullptr, 0, {"P3 P1 P2 P2", "=cd121001 1", "=cd121001 1"} },
    { 41, "cd13", "cd13", nullptr, 0, {"=cd130001 1", "=cd130001 1", "=cd130001 1"} },
    { 42, "cd14", "cd14", nullptr, 0, {"=cd140001 1", "=cd140001 1", "=cd140001 1"} },
    { 43, "cd15", "cd15", nullptr, 0, {"=cd150001 1", "=cd150001 1", "=cd150001 1"} },
    { 44, "cd16", "cd16", nullptr, 0, {"=cd160001 1", "=cd160001 1", "=cd160001 1"} },
    { 45, "cd17", "cd17", nullptr, 0, {"=cd170001 1", "=cd170001 1", "=cd170001 1"} },
};
// clang-format on

const char16_t* const kFamilies[] = { u"ChargeCutIn", u"FeintCutIn", u"CounterCutIn" };

// Splits a cell on whitespace: "=ca030001 3" gives two words, the sprite and the line count. "P3
// P1 P1 P1" gives four, one per page.
std::vector<std::string> Words(const char* cell)
{
    std::vector<std::string> out;
    std::istringstream in(cell);
    for (std::string part; in >> part;)
        out.push_back(part);
    return out;
}

class TacticCutInsTest : public BattleFixture
{
protected:
    // Page -1 is the low-stamina page, else the page the turn picks.
    void Play(int tactic, int unit, int page, int side = 4)
    {
        Reset();
        script->CallKind = GTav::CallDuel;
        script->BattleKind = side;
        script->RoundCount = 0;
        if (page < 0)
        {
            SetStamina(unit, 1);
            script->Turn = 0;
        }
        else
        {
            SetStamina(unit, 5);
            script->Turn = page;
        }
        PlayMember(kFamilies[tactic], unit);
    }
};

TEST_F(TacticCutInsTest, MembersShowTheirPages)
{
    for (const CutInRow& row : kRows)
    {
        for (int tactic = 0; tactic < 3; ++tactic)
        {
            std::vector<std::string> words = Words(row.cells[tactic]);
            // A one-page cell is run only at page -1, because the loop bound drops to 0.
            bool onePage = words[0][0] == '=';
            for (int page = -1; page < (onePage ? 0 : 3); ++page)
            {
                // -1 % 2 is -1, so pages -1 and 1 use side 4 and pages 0 and 2 use side 3; both
                // backdrops get exercised.
                int side = page % 2 == 0 ? 3 : 4;
                Play(tactic, row.unit, page, side);
                std::string where
                    = std::to_string(row.unit) + " tactic " + std::to_string(tactic) + " page " + std::to_string(page);
                std::string face;
                int lines;
                if (onePage)
                {
                    face = words[0].substr(1);
                    lines = std::stoi(words[1]);
                }
                else
                {
                    // page + 1 maps the low page to word 0 and pages 0 to 2 to words 1 to 3.
                    const std::string& cell = words[page + 1];
                    char pose = cell[0];
                    // Only the digit is read, so the "*" of "2*" does not change the count.
                    lines = cell[1] - '0';
                    // Face class, then 2 for unit 28 (0 otherwise), then 0 for F, 3 for P and 5
                    // for any other pose, then 01. Unit 28 with "P2" gives cd002301.
                    face = std::string(row.face) + (row.unit == 28 ? "2" : "0")
                        + (pose == 'F'        ? "0"
                                : pose == 'P' ? "3"
                                              : "5")
                        + "01";
                }
                // Side 4 uses figure code 3041 on hd000041; side 3 uses 3021 on hd000021.
                const char* code = side == 4 ? "3041" : "3021";
                Calls stage
                    = { "ClearScreen()", "SetSound(tav/snd/snd067.wav)", Bac(0, side == 4 ? "hd000041" : "hd000021"),
                          Cha(1, std::string(row.figure) + code), "SetTransition(0,null,0)" };
                Calls shown = drama.Presentation();
                ASSERT_GE(shown.size(), 5u) << where;
                EXPECT_EQ(Calls(shown.begin(), shown.begin() + 5), stage) << where;
                // Layer 11 gets exactly two calls: the face, then its clear.
                EXPECT_EQ(Only("SetSprite(11,"), (Calls { Cha(11, face), "SetSprite(11,null)" })) << where;
                EXPECT_EQ(PageLines(), std::vector<int> { lines }) << where;
                Calls voices = VoiceFiles();
                if (row.voice && !onePage)
                {
                    int line = page < 0 ? 4 : page + 1;
                    if (row.unit == 3 && tactic == 1)
                        line = page < 0 ? 2 : page == 0 ? 1 : page + 2;
                    char file[64];
                    // For example, unit 23's counter (tactic 2) on page 1 gives
                    // rol/rol_43910302.wav.
                    std::snprintf(
                        file, sizeof file, "%s/%s_%04d%02d%02d.wav", row.voice, row.voice, row.bank, tactic + 1, line);
                    EXPECT_EQ(voices, Calls { std::string("SetVoice(tav/vce/") + file + ")" }) << where;
                }
                else
                {
                    EXPECT_EQ(voices, Calls {}) << where;
                }
                Calls speakers = Speakers();
                ASSERT_EQ(speakers.size(), 1u) << where;
                // Unit 1 must speak as the maid; other units' speaker names are not checked.
                EXPECT_TRUE(row.unit != 1 || speakers.front() == "侍女") << where;
                EXPECT_EQ(shown.back(), "ClearScreen()") << where;
                // No script error may be reported for any listed member.
                EXPECT_FALSE(Reported()) << where;
            }
        }
    }
}

TEST_F(TacticCutInsTest, PagesFollowTurnRoundAndStamina)
{
    // Turn 6, first exchange: page 0; after round 1 of the same turn: page 1.
    Play(0, 21, 6);
    EXPECT_TRUE(Has("SetVoice(tav/vce/hug/hug_46910101.wav)"));
    Reset();
    script->RoundCount = 1;
    PlayMember(u"ChargeCutIn", 21);
    EXPECT_TRUE(Has("SetVoice(tav/vce/hug/hug_46910102.wav)"));
    // At stamina 1 with a maximum of 1 the turn's page, not the low one.
    Reset();
    SetStamina(21, 1, 1);
    script->Turn = 2;
    script->RoundCount = 0;
    PlayMember(u"ChargeCutIn", 21);
    EXPECT_TRUE(Has("SetVoice(tav/vce/hug/hug_46910103.wav)"));
    // A one-page member reads no stamina: the same page at any turn.
    Play(0, 2, -1);
    Calls low = Only("SetTextLines(1,");
    Play(0, 2, 2);
    EXPECT_EQ(Only("SetTextLines(1,"), low);
}

TEST_F(TacticCutInsTest, TheBishopHasPlaceholders)
{
    // The bishop's charge is an exact list with no backdrop, sound or voice file. drama.calls[4],
    // the text, is compared with itself so its wording is not pinned.
    Play(0, 13, 0);
    EXPECT_EQ(drama.calls,
        (Calls { Cha(11, "ca040001"), "SetSprite(10,tav/spr/txt.spr)", "SetVoice(null)", "SetText(0,セレスタン)",
            drama.calls[4], "SetTransition(0,null,0)", "WaitClick(180)", "SetSprite(11,null)", "ClearScreen()" }));
    Play(1, 13, 0);
    // Feint on side 4 and counter on side 3 each show a figure code of their side, and the counter
    // page has one line.
    EXPECT_TRUE(Has(Cha(1, "cb063041")));
    Play(2, 13, 0, 3);
    EXPECT_TRUE(Has(Cha(1, "cc003021")));
    EXPECT_EQ(PageLines(), std::vector<int> { 1 });
}

TEST_F(TacticCutInsTest, TheDispatcherPicksTheTacticsFamily)
{
    // Call kind, side and action fed to the dispatcher; figure is null when nothing may play.
    struct Case
    {
        int kind;
        int side;
        int action;
        const char* figure; // null: nothing of this family plays
    };
    // Actions 0, 1 and 2 reach charge, feint and counter for unit 38 (cd10 plus the side code),
    // and exploration routes the same way. Action 3 plays no page.
    const Case cases[] = {
        { GTav::CallDuel, 4, 0, "cd103041" },
        { GTav::CallDuel, 3, 1, "cd103021" },
        { GTav::CallDuel, 3, 2, "cd103021" },
        { GTav::CallExploration, 4, 1, "cd103041" },
        { GTav::CallDuel, 4, 3, nullptr },
    };
    for (const Case& c : cases)
    {
        Reset();
        SetStamina(38, 5);
        script->CallKind = c.kind;
        script->Phase = 4;
        script->BattleKind = c.side;
        script->Action = c.action;
        script->Subject = 38;
        GTav::DispatchCharaCall(*script);
        // "none" stands in for a missing figure, so the check still builds a Cha call and expects
        // it absent.
        EXPECT_EQ(Has(Cha(1, c.figure ? c.figure : "none")), c.figure != nullptr) << c.kind << " " << c.action;
        EXPECT_EQ(Pages(), c.figure ? 1 : 0) << c.kind << " " << c.action;
    }
}

TEST_F(TacticCutInsTest, AStopLeavesThePageUp)
{
    for (int unit : { 3, 41 })
    {
        Reset();
        // Unit 3 has four pages, unit 41 one; both stop on the first click with the page still up.
        drama.stopAtWait = 1;
        script->CallKind = GTav::CallDuel;
        SetStamina(unit, 5);
        PlayMember(u"CounterCutIn", unit);
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << unit;
    }
}

} // namespace
} // namespace GTavTest
