// Damage reactions: the choice of death, beaten, untouched, light, medium or
// heavy; every member's pages by variant (pose, lines, voice); the effect
// pictures; the members' own steps; the black noble's drain; stops.
#include "tests/battle/BattleFixture.h"

#include <sstream>

namespace GTavTest
{
namespace
{

// Kinds follow the order of a row's cells, kEffects and Prepare's stamina and damage tables, so
// one index selects from all four.
enum Kind
{
    None,
    Light,
    Medium,
    Heavy,
    Defeat,
};

// Cells as written in the design: pose letter and line count per variant
// (F face, P portrait, D downcast, X the member's fixed sprite).
struct ReactionRow
{
    int unit;
    const char* code; // picture class
    const char* voice; // voice code, null: not voiced
    // Four-digit bank in the voice file name; 0 where the row is unvoiced.
    int bank;
    const char* fixed; // the fixed sprite, null: none
    // A null cell is skipped by the table test; unit 1's defeat has a test of its own.
    const char* cells[5]; // none, light, medium, heavy, defeat
};

// clang-format off
const ReactionRow kRows[] = {
    { 1, "ca01", "mai", 291, nullptr, {"F3 F1 F2 P2", "D2 F2 F2 D2", "D1 D1 D1 D1", "D2 D1 D3", nullptr} },
    { 2, "ca03", nullptr, 0, "ca030001", {"X1", "X2", "X1", "X2", "X3"} },
    { 3, "ca05", "rao", 4691, "ca050001", {"F1 F1 F1 F2", "F1 P2 F2 F1", "F1 P2 F1 P1", "P2 P2 P2 P1", "X3"} },
    { 4, "cb00", "bal", 4691, "cb000001", {"P1 P1 P1 P3", "P1 P2 P1 P1", "D1 P1 P2 D1", "D2 D1 D2 D1", "X2"} },
    { 5, "cb01", nullptr, 0, "cb010001", {"F1 F2 F2 F3", "F2 F1 F2 F3", "D1 P2 P2 D2", "D1 D1 P2 P2", "X3"} },
    { 6, "cb02", nullptr, 0, "cb020001", {"F1 F1 F2 F1", "F2 F3 F2 F2", "P1 D1 F1 P2", "D2 D2 P3 P2", "X3"} },
    { 7, "cb03", nullptr, 0, "cb030001", {"F2 F2 F2 F2", "P1 P2 F3 F3", "F2 F2 F3 F3", "D2 F3 P3 P3", "X3"} },
    { 8, "cb04", nullptr, 0, "cb040001", {"F1 F1 F1 F2", "D2 D2 F2 D1", "D2 D2 D2 D2", "D1 D3 D3 D2", "X3"} },
    { 9, "cb05", nullptr, 0, "cb050001", {"D2 D2 D2 F3", "D2 F2 F2 F2", "F1 F2 F3 F3", "P1 P3 D3 D3", "X3"} },
    { 10, "cb06", nullptr, 0, "cb060001", {"F1 F2 F1 F3", "F2 F2 F1 F3", "D2 D1 P2 F3", "D1 D1 D2 P2", "X3"} },
    { 11, "cb07", nullptr, 0, "cb070001", {"F1 F2 F3 F3", "D2 F2 F3 F3", "F2 F3 P2 P3", "F2 P2 D3 P3", "X3"} },
    { 12, "cb08", nullptr, 0, "cb080001", {"F2 F3 F2 F2", "D1 D2 P3 D2", "D1 D3 D3 D3", "F3 D2 D3 D3", "X3"} },
    { 21, "cc00", "hug", 4691, nullptr, {"F2 F1 F1 P2", "D2 F2 P2 D2", "D2 D3 D2 P3", "D3 D3 D2", "D2"} },
    { 22, "cc01", "sim", 4691, nullptr, {"F1 F1 F1 P1", "F1 F2 F2 P1", "F1 F1 F1 F1", "D1 D2 D2 P1", "D2"} },
    { 23, "cc02", "rol", 4391, nullptr, {"F2 F3 F2 F3", "F2 F2 F2 F2", "D1 D2 F1 D2", "D2 D1 D3", "D3"} },
    { 24, "cc03", "mar", 4391, nullptr, {"F1 F3 F2 F3", "D2 D2 F3 P3", "D2 D3 D2 D3", "D3 D3 D3", "D3"} },
    { 25, "cc04", "ric", 4691, nullptr, {"F2 F1 F2 F3", "F1 F2 P1 F1", "D1 D1 D1 D2", "D1 P3 D2 D1", "D2"} },
    { 26, "cc05", "noe", 4691, nullptr, {"F1 F1 F3 F2", "F2 D2 F2 D2", "D2 D3 D2 D2", "D2 D1 D2", "D3"} },
    { 27, "cc06", "thi", 4691, nullptr, {"F1 F1 F2 F2", "F2 F2 F2 F3", "D2 D2 F2 F3", "D3 D1 D3", "D3"} },
    { 28, "cd00", nullptr, 0, nullptr, {"F1 P1 F2 F1", "P1 F1 P1 P2", "F1 P1 P1 P2", "D1 D1 P1 P1", "P3"} },
    { 29, "cd01", nullptr, 0, nullptr, {"F1 P1 P1 F1", "F1 F1 F1 F1", "D1 F1 D1 F1", "P1 D1 D1 D1", "D3"} },
    { 30, "cd02", nullptr, 0, nullptr, {"F2 F2 F2 F2", "D3 P3 F3 F2", "D1 F3 F2 P2", "D3 D2 D3 P3", "D3"} },
    { 31, "cd03", nullptr, 0, nullptr, {"F1 F2 F1 F1", "D2 F1 F1 F1", "P3 P1 F1 P1", "D1 D1 D2 D1", "D3"} },
    { 32, "cd04", nullptr, 0, nullptr, {"P1 F1 F1 F1", "F1 F1 F1 F1", "F1 D1 F1 D1", "D1 D1 D1 D1", "D2"} },
    { 33, "cd05", nullptr, 0, nullptr, {"P1 F1 F2 F2", "D2 F1 P1 F1", "D1 D2 P1 D1", "D1 D1 D2 P1", "D2"} },
    { 34, "cd06", nullptr, 0, nullptr, {"F1 F2 F1 F3", "F2 F3 F3 F3", "F1 F3 F3 D3", "D2 D2 D3 D3", "D3"} },
    { 35, "cd07", nullptr, 0, nullptr, {"F3 F3 F3 F3", "D3 F3 F3 F3", "D3 F3 P3 D3", "F3 D3 P3 D3", "D2"} },
    { 36, "cd08", nullptr, 0, nullptr, {"F1 F1 F1 F1", "P2 F1 F1 F1", "F2 F1 F2 F1", "P1 P2 P2 P1", "F1"} },
    { 37, "cd09", nullptr, 0, nullptr, {"F1 P1 P1 F2", "D3 F2 F2 F2", "F3 F1 F2 P3", "D2 P3 P3 P3", "D1"} },
    { 38, "cd10", nullptr, 0, nullptr, {"P1 P1 F2 F1", "F1 F1 F1 P2", "F1 D1 F1 P1", "D1 D2 D2 D1", "D2"} },
    { 39, "cd11", nullptr, 0, nullptr, {"P2 P1 F1 P2", "P2 F2 P2 P2", "P2 F1 D3 P3", "P2 D1 D2 P2", "D3"} },
    { 40, "cd12", nullptr, 0, nullptr, {"F1 F1 F1 F1", "D1 D2 D1 D2", "D1 D1 D1 D2", "D2 D1 D2 D3", "D2"} },
    { 41, "cd13", nullptr, 0, "cd130001", {"X1", "X1", "X1", "X1", "X1"} },
    { 42, "cd14", nullptr, 0, "cd140001", {"X1", "X1", "X1", "X1", "X1"} },
    { 43, "cd15", nullptr, 0, "cd150001", {"X1", "X1", "X1", "X1", "X1"} },
    { 44, "cd16", nullptr, 0, "cd160001", {"X1", "X1", "X1", "X1", "X1"} },
    { 45, "cd17", nullptr, 0, "cd170001", {"X1", "X1", "X1", "X1", "X1"} },
};
// clang-format on

const char* const kEffects[] = { nullptr, "hb070003", "hb060003", "hb080003", "hb000202" };

// Splits a cell at whitespace into one entry per variant, so a cell's word count is the number of
// variants tried.
std::vector<std::string> Cells(const char* cell)
{
    std::vector<std::string> out;
    std::istringstream in(cell);
    for (std::string part; in >> part;)
        out.push_back(part);
    return out;
}

// Plays single reactions of the DispatchDamageReaction member and reads back what they presented.
class DamageReactionsTest : public BattleFixture
{
protected:
    // Stamina and damage that call for the kind.
    void Prepare(int unit, Kind kind, int variant)
    {
        Reset();
        // Stamina and damage by kind: none 5 and 0, light 5 and 1, medium 5 and 2, heavy 5 and 5,
        // defeat 0 and 3.
        const int stamina[] = { 5, 5, 5, 5, 0 };
        const int damage[] = { 0, 1, 2, 5, 3 };
        SetStamina(unit, stamina[kind]);
        // Outcome and drawn damage at 0 keep unit 3's drain out of these runs.
        script->Round[GTav::CGTavScr::kRoundOutcome] = 0;
        script->Round[GTav::CGTavScr::kRoundDamage] = damage[kind];
        script->Round[GTav::CGTavScr::kRoundDown] = 0;
        script->Round[GTav::CGTavScr::kRoundOtherDamage] = 0;
        // With RoundCount 0 the variant is the turn modulo the page count, so Turn = v picks cell
        // v.
        script->Turn = variant;
        script->RoundCount = 0;
        script->CallKind = GTav::CallDuel;
    }

    // Sets only stamina, damage and the down flag; a nonzero killed asks for the death scene.
    void React(int unit, int stamina, int damage, int killed = 0)
    {
        Reset();
        SetStamina(unit, stamina);
        script->Round[GTav::CGTavScr::kRoundDamage] = damage;
        script->Round[GTav::CGTavScr::kRoundDown] = killed;
        PlayMember(u"DispatchDamageReaction", unit);
    }

    // The effect picture the reaction put up, "" for none.
    std::string Effect() const
    {
        // Layer 9 carries the effect pictures, and only the first one set counts.
        Calls effects = Only("SetSprite(9,");
        return effects.empty() ? "" : effects.front();
    }
};

TEST_F(DamageReactionsTest, StaminaAndDamageChooseTheReaction)
{
    struct Case
    {
        int stamina;
        int damage;
        int killed;
        const char* effect; // layer 9 first set
    };
    // Being killed outranks everything. Stamina 0 or below gives the beaten page whatever the
    // damage, and damage 0 or below gives no effect even at stamina 1. The other cases split into
    // heavy, medium and light by stamina and damage together.
    const Case cases[] = {
        { 5, 2, 1, "hb000201" }, // killed: the death scene's opener
        { 0, 3, 0, "hb000202" }, { -2, 0, 0, "hb000202" }, { 0, 9, 0, "hb000202" }, // beaten
        { 1, 0, 0, "" }, { 5, -1, 0, "" }, // untouched, even at 1 stamina
        { 9, 4, 0, "hb080003" }, { 1, 1, 0, "hb080003" }, // heavy
        { 3, 2, 0, "hb060003" }, { 5, 3, 0, "hb060003" }, { 2, 1, 0, "hb060003" }, // medium
        { 3, 1, 0, "hb070003" }, { 9, 1, 0, "hb070003" }, // light
    };
    for (const Case& c : cases)
    {
        React(25, c.stamina, c.damage, c.killed);
        EXPECT_EQ(Effect(), c.effect[0] ? Bac(9, c.effect) : "") << c.stamina << " " << c.damage << " " << c.killed;
        // A death adds a second page; every other reaction is one page.
        EXPECT_EQ(Pages(), c.killed ? 2 : 1) << c.stamina << " " << c.damage;
    }
}

TEST_F(DamageReactionsTest, MembersShowTheirPagesByVariant)
{
    for (const ReactionRow& row : kRows)
    {
        for (int kind = None; kind <= Defeat; ++kind)
        {
            if (!row.cells[kind])
                continue;
            std::vector<std::string> cells = Cells(row.cells[kind]);
            for (int v = 0; v < static_cast<int>(cells.size()); ++v)
            {
                Prepare(row.unit, static_cast<Kind>(kind), v);
                PlayMember(u"DispatchDamageReaction", row.unit);
                std::string where
                    = std::to_string(row.unit) + " kind " + std::to_string(kind) + " v " + std::to_string(v);
                // A cell such as D2 means pose D with two lines.
                char pose = cells[v][0];
                int lines = cells[v][1] - '0';
                std::string face;
                // The face is the row's code, then 2 for unit 28 and 0 otherwise, then 0 for F, 3
                // for P or 5 for D, then 01. Unit 4 in pose P gives cb000301; unit 28 in pose F
                // gives cd002001.
                if (pose == 'X')
                    face = row.fixed;
                else
                    face = std::string(row.code) + (row.unit == 28 ? "2" : "0")
                        + (pose == 'F'        ? "0"
                                : pose == 'P' ? "3"
                                              : "5")
                        + "01";
                Calls faces = Only("SetSprite(11,");
                ASSERT_FALSE(faces.empty()) << where;
                EXPECT_EQ(faces.front(), Cha(11, face)) << where;
                EXPECT_EQ(PageLines(), std::vector<int> { lines }) << where;
                EXPECT_EQ(Effect(), kEffects[kind] ? Bac(9, kEffects[kind]) : "") << where;
                Calls voices = VoiceFiles();
                if (row.voice && kind != Defeat)
                {
                    int line = 4 * kind + v + 1;
                    if (row.unit == 1 && kind == None)
                        line = v == 0 ? 4 : v;
                    if (row.unit == 1 && kind == Medium && v < 2)
                        line = v == 0 ? 10 : 9;
                    char file[64];
                    // Bank 291 pads to 0291, so unit 1's light variant 0 plays
                    // mai/mai_02910405.wav.
                    std::snprintf(file, sizeof file, "%s/%s_%04d04%02d.wav", row.voice, row.voice, row.bank, line);
                    EXPECT_EQ(voices, Calls { std::string("SetVoice(tav/vce/") + file + ")" }) << where;
                }
                else if (row.unit == 3 && kind == Defeat)
                {
                    EXPECT_EQ(voices, Calls { "SetVoice(tav/vce/rao/rao_46903002.wav)" }) << where;
                }
                else
                {
                    EXPECT_EQ(voices, Calls {}) << where;
                }
                Calls speakers = Speakers();
                ASSERT_EQ(speakers.size(), 1u) << where;
                // Unit 1's pages are spoken by the maid, not by unit 1.
                EXPECT_TRUE(row.unit != 1 || speakers.front() == "侍女") << where;
                // No page may report a script error.
                EXPECT_FALSE(Reported()) << where;
            }
        }
    }
}

TEST_F(DamageReactionsTest, TheVariantComesFromTurnAndRound)
{
    // Turn 5, first round: 6 mod 4 = 2 for four pages, 6 mod 3 = 0 for three.
    Prepare(25, Light, 5);
    script->RoundCount = 1;
    PlayMember(u"DispatchDamageReaction", 25);
    EXPECT_EQ(VoiceFiles(), Calls { "SetVoice(tav/vce/ric/ric_46910407.wav)" });
    Prepare(21, Heavy, 5);
    script->RoundCount = 1;
    PlayMember(u"DispatchDamageReaction", 21);
    EXPECT_EQ(VoiceFiles(), Calls { "SetVoice(tav/vce/hug/hug_46910413.wav)" });
    // The sum's low bits, however large the turn.
    Prepare(25, Light, -1);
    PlayMember(u"DispatchDamageReaction", 25);
    EXPECT_EQ(VoiceFiles(), Calls { "SetVoice(tav/vce/ric/ric_46910408.wav)" });
}

TEST_F(DamageReactionsTest, ReactionsEndWithTheFaceTakenDown)
{
    Prepare(25, Medium, 0);
    PlayMember(u"DispatchDamageReaction", 25);
    // A plain reaction ends with its page, the click wait and the face taken down, and its effect
    // is up before the text window opens.
    EXPECT_EQ(Calls(drama.calls.end() - 3, drama.calls.end()),
        (Calls { "SetTransition(0,null,0)", "WaitClick(180)", "SetSprite(11,null)" }));
    EXPECT_LT(Index(Bac(9, "hb060003")), Index("SetSprite(10,tav/spr/txt.spr)"));
}

TEST_F(DamageReactionsTest, MembersOwnSteps)
{
    // Units 6 and 12: the light hit's effect only after the page.
    for (int unit : { 6, 12 })
    {
        Prepare(unit, Light, 0);
        PlayMember(u"DispatchDamageReaction", unit);
        EXPECT_EQ(Calls(drama.calls.end() - 2, drama.calls.end()), (Calls { "SetSprite(11,null)", Bac(9, "hb070003") }))
            << unit;
        // The effect is set only once, after the face is gone.
        EXPECT_EQ(Only("SetSprite(9,").size(), 1u) << unit;
    }
    // Unit 8 stays in view after an escaped blow.
    Prepare(8, None, 0);
    PlayMember(u"DispatchDamageReaction", 8);
    // Unit 8's face goes down and is put straight back, followed by the text window.
    EXPECT_EQ(Calls(drama.calls.end() - 3, drama.calls.end()),
        (Calls { "SetSprite(11,null)", Cha(11, "cb040001"), "SetSprite(10,tav/spr/txt.spr)" }));
    // Unit 10 beaten: the dispatcher takes the face down, once.
    Prepare(10, Defeat, 0);
    PlayMember(u"DispatchDamageReaction", 10);
    EXPECT_EQ(Count("SetSprite(11,null)"), 1);
    EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)");
    // Unit 22's dispatcher clears the face after the page and after a death.
    Prepare(22, Light, 0);
    PlayMember(u"DispatchDamageReaction", 22);
    // A light page leaves two face removals for unit 22; after a death the removal is the last
    // call and two pages appear.
    EXPECT_EQ(Count("SetSprite(11,null)"), 2);
    React(22, 3, 3, 1);
    EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)");
    EXPECT_EQ(Pages(), 2);
}

// The princess beaten in a duel speaks through her maid, as in her other
// reactions: the maid's pages, voiced from her lines for the beaten
// princess, open and close it, and the princess answers her in between
// (「もういいの、よく頑張ってくれたわ……！」); each page under its speaker's
// face, the defeat's effect up and the face gone at the end. How many pages
// each says is the scene's own (the play file records them).
TEST_F(DamageReactionsTest, ThePrincessBeatenSpeaksThroughHerMaid)
{
    Prepare(1, Defeat, 0);
    PlayMember(u"DispatchDamageReaction", 1);
    // The page records are read back from the call log; maid, princess and maid need at least
    // three.
    const std::vector<PageRecord> pages = PageRecordsOf(drama.calls);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages.front().speaker, "侍女");
    EXPECT_EQ(pages.back().speaker, "侍女");
    std::string face = "null";
    std::size_t page = 0;
    // Walks the log keeping the latest layer 11 sprite and matches each named SetText(0,...) call
    // to the next page record.
    for (const std::string& call : drama.calls)
    {
        if (call.rfind("SetSprite(11,", 0) == 0)
            face = call;
        if (call.rfind("SetText(0,", 0) != 0 || call == "SetText(0,null)" || page >= pages.size())
            continue;
        const PageRecord& record = pages[page++];
        const bool maid = record.speaker == "侍女";
        EXPECT_TRUE(maid || record.speaker == "リュシエンヌ") << "page " << page << " speaks as " << record.speaker;
        // Maid pages stand under a ca01 face, the princess's pages under a ca00 face.
        EXPECT_TRUE(face.starts_with(std::string("SetSprite(11,tav/spr/cha/") + (maid ? "ca01" : "ca00")))
            << "page " << page << " of " << record.speaker << " under " << face;
        // Every maid page is voiced from the mai_029030 lines.
        EXPECT_TRUE(!maid || record.voice.starts_with("tav/vce/mai/mai_029030"))
            << "page " << page << ": " << record.voice;
    }
    EXPECT_TRUE(Has("SetTextLines(1,[もういいの、よく頑張ってくれたわ……！||])"));
    EXPECT_EQ(Effect(), Bac(9, "hb000202"));
    EXPECT_EQ(Only("SetSprite(11,").back(), "SetSprite(11,null)");
}

TEST_F(DamageReactionsTest, AKilledUnitGetsItsDeathSceneOnly)
{
    // With killed set, the death scene's opener replaces the ordinary reaction, and the scene
    // shows its two pages.
    React(3, 4, 2, 1);
    EXPECT_EQ(Effect(), Bac(9, "hb000201"));
    EXPECT_FALSE(Has(Bac(9, "hb060003")));
    EXPECT_FALSE(Has(Cha(11, "ca050301"))); // no drain after a death
    EXPECT_EQ(Pages(), 2);
}

TEST_F(DamageReactionsTest, TheBishopShowsHisPlaceholderWhateverHappened)
{
    for (int killed : { 0, 1 })
    {
        React(13, 0, 5, killed);
        // The same eight calls appear whether or not the unit was killed; only the text at index 4
        // is taken from the log.
        EXPECT_EQ(drama.calls,
            (Calls { Cha(11, "ca040001"), "SetSprite(10,tav/spr/txt.spr)", "SetVoice(null)", "SetText(0,セレスタン)",
                drama.calls[4], "SetTransition(0,null,0)", "WaitClick(180)", "SetSprite(11,null)" }));
    }
}

TEST_F(DamageReactionsTest, TheBlackNobleDrinksTheBloodHeDrew)
{
    // The drain page quotes the name of the unit whose blood was drawn, so unit 25 is named.
    Name(data.block.units[25].name, u"リシャール");
    struct Case
    {
        int outcome;
        int drawn;
        int stamina;
        int after; // stamina after the reaction, -1: no drain
    };
    // At outcome 2 the drain is half the drawn damage, truncated: 3 gives 1, 5 gives 2, and 9
    // gives 4 but stops at the ceiling of 9. Drawn 1 gives no drain, and outcomes 0 and 1 never
    // drain.
    const Case cases[] = {
        { 2, 3, 4, 5 },
        { 2, 5, 4, 6 },
        { 2, 9, 7, 9 }, // half the damage drawn, capped at the maximum of 9
        { 2, 1, 4, -1 },
        { 1, 3, 4, -1 },
        { 0, 3, 4, -1 },
    };
    for (const Case& c : cases)
    {
        Reset();
        SetStamina(3, c.stamina);
        // Target 25 is the opponent named on the drain page.
        script->Target = 25;
        script->Round[GTav::CGTavScr::kRoundOutcome] = c.outcome;
        script->Round[GTav::CGTavScr::kRoundDamage] = 1;
        script->Round[GTav::CGTavScr::kRoundDown] = 0;
        script->Round[GTav::CGTavScr::kRoundOtherDamage] = c.drawn;
        PlayMember(u"DispatchDamageReaction", 3);
        if (c.after < 0)
        {
            EXPECT_EQ(data.block.units[3].stamina, c.stamina) << c.outcome << " " << c.drawn;
            EXPECT_EQ(Pages(), 1);
            continue;
        }
        EXPECT_EQ(data.block.units[3].stamina, c.after) << c.drawn;
        // A drain adds two pages by unit 3 and one narration page with a blank speaker.
        EXPECT_EQ(Pages(), 3);
        EXPECT_EQ(Speakers(), (Calls { "ラウル", "ラウル", "\u3000\u3000" }));
        EXPECT_TRUE(Has("SetVoice(tav/vce/rao/rao_46901001.wav)"));
        Calls lines = Only("SetTextLines(1,");
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("リシャールの流した血を吸い、"), std::string::npos) << lines.back();
        // The drain closes on its sound, the effect hb000102 and the click wait.
        EXPECT_EQ(Calls(drama.calls.end() - 4, drama.calls.end()),
            (Calls {
                "SetSound(tav/snd/snd021.wav)", Bac(9, "hb000102"), "SetTransition(0,null,0)", "WaitClick(180)" }));
    }
    // Not after a beaten page.
    Reset();
    // Beaten at stamina 0, unit 3 gets no drain, even with outcome 2 and 4 drawn.
    SetStamina(3, 0);
    script->Round[GTav::CGTavScr::kRoundOutcome] = 2;
    script->Round[GTav::CGTavScr::kRoundOtherDamage] = 4;
    PlayMember(u"DispatchDamageReaction", 3);
    EXPECT_EQ(data.block.units[3].stamina, 0);
    EXPECT_EQ(Pages(), 1);
}

TEST_F(DamageReactionsTest, AStopLeavesTheFaceUp)
{
    Prepare(25, Light, 0);
    // Stopping at the first wait leaves the log on that WaitClick with the face still up.
    drama.stopAtWait = 1;
    PlayMember(u"DispatchDamageReaction", 25);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_FALSE(Has("SetSprite(11,null)"));
    // Units 10 and 22 still take it down.
    for (int unit : { 10, 22 })
    {
        Prepare(unit, Light, 0);
        drama.stopAtWait = 1;
        PlayMember(u"DispatchDamageReaction", unit);
        EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)") << unit;
    }
    // The black noble's drain happens even after a stopped page; its own
    // first page's check ends it.
    Prepare(3, Light, 0);
    SetStamina(3, 4);
    script->Round[GTav::CGTavScr::kRoundOutcome] = 2;
    script->Round[GTav::CGTavScr::kRoundOtherDamage] = 4;
    drama.stopAtWait = 1;
    PlayMember(u"DispatchDamageReaction", 3);
    // Stamina 4 plus half of the 4 drawn is 6, and the stop at the drain's first page leaves two
    // pages.
    EXPECT_EQ(data.block.units[3].stamina, 6);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_EQ(Pages(), 2);
}

} // namespace
} // namespace GTavTest
