// Duel openings: every unit's band lines (figure, poses, lines, voice), the
// special pages for particular opponents and the entries that go on to the
// band line, the figure variant by master, the bishop, the dispatcher's
// sides, and stops.
#include "script/ScriptIds.h"
#include "script/dispatch/DispatchCharaCall.h"
#include "tests/battle/BattleFixture.h"

#include <sstream>

namespace GTavTest
{
namespace
{

// Band-line expectations for one unit: a four-character figure code, the voice folder (null:
// unvoiced), the voice bank and the line count for each of bands 1 to 4.
struct LineRow
{
    int unit;
    const char* code;
    const char* voice;
    int bank;
    // Indexed by band - 1.
    int lines[4];
};

// clang-format off
const LineRow kLines[] = {
    { 2, "ca03", nullptr, 0, {3, 2, 3, 3} }, { 3, "ca05", "rao", 4691, {2, 1, 2, 1} },
    { 4, "cb00", "bal", 4691, {2, 1, 2, 2} }, { 5, "cb01", nullptr, 0, {2, 1, 2, 3} },
    { 6, "cb02", nullptr, 0, {3, 2, 3, 3} }, { 7, "cb03", nullptr, 0, {3, 3, 3, 3} },
    { 8, "cb04", nullptr, 0, {2, 3, 3, 2} }, { 9, "cb05", nullptr, 0, {3, 2, 2, 3} },
    { 10, "cb06", nullptr, 0, {2, 2, 1, 3} }, { 11, "cb07", nullptr, 0, {1, 2, 2, 3} },
    { 12, "cb08", nullptr, 0, {1, 2, 2, 3} },
    { 21, "cc00", "hug", 4691, {2, 2, 2, 3} }, { 22, "cc01", "sim", 4691, {1, 2, 2, 2} },
    { 23, "cc02", "rol", 4391, {2, 3, 3, 2} }, { 24, "cc03", "mar", 4391, {1, 1, 1, 2} },
    { 25, "cc04", "ric", 4691, {1, 1, 1, 2} }, { 26, "cc05", "noe", 4691, {2, 1, 2, 2} },
    { 27, "cc06", "thi", 4691, {2, 1, 3, 3} },
    { 28, "cd00", nullptr, 0, {3, 1, 1, 2} }, { 29, "cd01", nullptr, 0, {1, 1, 1, 1} },
    { 30, "cd02", nullptr, 0, {3, 3, 3, 3} }, { 31, "cd03", nullptr, 0, {2, 1, 2, 2} },
    { 32, "cd04", nullptr, 0, {1, 1, 2, 2} }, { 33, "cd05", nullptr, 0, {1, 1, 1, 2} },
    { 34, "cd06", nullptr, 0, {3, 3, 3, 3} }, { 35, "cd07", nullptr, 0, {1, 2, 3, 3} },
    { 36, "cd08", nullptr, 0, {1, 1, 3, 2} }, { 37, "cd09", nullptr, 0, {3, 2, 2, 2} },
    { 38, "cd10", nullptr, 0, {1, 3, 3, 1} }, { 39, "cd11", nullptr, 0, {3, 1, 3, 2} },
    { 40, "cd12", nullptr, 0, {1, 1, 1, 3} },
};

// The selector's figure and its special opponents: "id:lines", then
// "vNN" voiced, "pPPP" the pose for the page, "+" the band line follows.
struct SelectorRow
{
    int unit;
    const char* figure; // code and pose, variant 0
    // Space-separated entries parsed by Specials() in the notation described above.
    const char* specials;
};

const SelectorRow kSelectors[] = {
    { 1, "ca010231", "21:2v06 22:3v07 23:3v08 24:3v09 25:3v10 26:3v11 27:3v12" },
    { 2, "ca030231", "21:2 22:2 23:2 24:3 25:3 26:3 27:3" },
    { 3, "ca050231", "3:2v05 8:2v10 10:3v12 11:2v13 12:2v14 21:3v15 22:2v16 23:2v09 24:1v17 25:3v18 26:3v19 27:2v20 "
        "29:2v06 30:1v08 32:2v11 36:1v21 38:3v22 41:2v07" },
    { 4, "cb000231", "3:3v05 21:2v06 38:3v07" },
    { 5, "cb010231", "3:3 34:2 35:2 36:2 41:2 45:2" },
    { 6, "cb020231", "3:3 21:2 30:2 34:3 36:2 40:3 45:2" },
    { 7, "cb030031", "3:3 21:3 23:3 26:3 27:3 29:3 30:2 32:3 34:3 36:3p231 38:2 42:3 43:3 44:3" },
    { 8, "cb040231", "3:2p431 24:2 25:1 36:1p431 40:2p031" },
    { 9, "cb050031", "3:3 24:1 25:2 28:3 30:3 36:1p431" },
    { 10, "cb060231", "3:3 23:1 25:2 36:3" },
    { 11, "cb070231", "3:3 22:3 32:3 36:3 38:3 42:2 43:3 44:2" },
    { 12, "cb080231", "3:3p431 21:3 28:2p431 36:1p431 42:1p431 43:2p431 44:3p431" },
    { 21, "cc000231", "3:2v05 10:3v09 12:2 23:2v06 26:2v07 38:2v08" },
    { 22, "cc010231", "3:1v05 6:2v10 9:2v11 23:2v07 28:2v06 36:2v08 38:2v09 42:2v06 43:2v06 44:2v06" },
    { 23, "cc020231", "3:3v05 4:1v09 10:2v08 21:2v06 24:2v07" },
    { 24, "cc030231", "3:2v07 8:1v08 9:1v09" },
    { 25, "cc040231", "3:3v05 8:3v08 23:2v09 26:1v06 28:1v07 36:2v10" },
    { 26, "cc050031", "3:3v08 21:2v05 26:2v06 29:2v09 30:2v07" },
    { 27, "cc060231", "3:2v08 11:1v09 23:2v05 34:2v07 36:2v06" },
    { 28, "cd002031", "3:3 8:2 23:1 24:2 25:2 35:1 36:2 40:2" },
    { 29, "cd010231", "3:2 7:2 21:1 23:3 32:2 36:3" },
    { 30, "cd020231", "3:3 7:3 8:3 23:3 24:3 35:3 36:2" },
    { 31, "cd030031", "3:2p231 6:2 21:2 24:2p231 26:2 28:3 30:3 36:3 39:3" },
    { 32, "cd040231", "3:3 10:1 23:1 38:1 40:1 42:1 43:1 44:2" },
    { 33, "cd050231", "3:2 5:2 26:2 34:2 36:1" },
    { 34, "cd060231", "3:3 21:3 25:3 27:3 31:3 35:3 36:2 37:3" },
    { 35, "cd070231", "3:3 28:2 34:3 36:3" },
    { 36, "cd080031", "3:1 4:2 7:1 8:3 21:2+ 22:2 23:3 28:2 32:2 34:3 38:1 40:1 41:2 42:1 43:3 44:1 45:3" },
    { 37, "cd090231", "3:3 24:2 34:2 36:3" },
    { 38, "cd100031", "3:2p231 4:3 8:2 21:2 23:2 28:1 30:3 32:2 36:3p231 42:2p231+ 43:2p231+ 44:3p231+" },
    { 39, "cd110231", "3:2 23:3 26:2 36:3p031" },
    { 40, "cd120231", "3:3 7:2 11:2 23:2 36:1" },
};
// clang-format on

const char* const kVoices[] = { nullptr, "mai", nullptr, "rao", "bal", nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "hug", "sim",
    "rol", "mar", "ric", "noe", "thi" };

// One parsed special entry; voice 0 means unvoiced, an empty pose means the pose is not checked,
// band means a band-line page follows.
struct SpecialCase
{
    int opponent;
    int lines;
    int voice = 0;
    std::string pose;
    bool band = false;
};

std::vector<SpecialCase> Specials(const char* text)
{
    std::vector<SpecialCase> out;
    std::istringstream in(text);
    for (std::string word; in >> word;)
    {
        SpecialCase c;
        std::size_t colon = word.find(':');
        c.opponent = std::stoi(word.substr(0, colon));
        // Reads the line count as a single digit right after the colon.
        c.lines = word[colon + 1] - '0';
        for (std::size_t i = colon + 2; i < word.size(); ++i)
        {
            if (word[i] == 'v')
                c.voice = std::stoi(word.substr(i + 1, 2)), i += 2;
            else if (word[i] == 'p')
                c.pose = word.substr(i + 1, 3), i += 3;
            else if (word[i] == '+')
                c.band = true;
        }
        out.push_back(c);
    }
    return out;
}

class DuelOpeningsTest : public BattleFixture
{
protected:
    // Master and affinity that give the band (masters 0 or 1).
    void SetBand(int unit, int band)
    {
        // Bands 1 to 3 use master 0, band 4 uses master 1; the affinity is 0, 0, 3600, 6400, 6400
        // for bands 0 to 4, which is what Result() must return.
        int master = band == 4 ? 1 : 0;
        SetMaster(unit, master);
        const int affinity[] = { 0, 0, 3600, 6400, 6400 };
        data.block.units[unit].affinity[master] = affinity[band];
    }

    // Reset() runs first, so Subject and Target are set on a fresh script before the attack or
    // defence member plays.
    void Open(int unit, int target, bool attack = true)
    {
        Reset();
        script->Subject = unit;
        script->Target = target;
        PlayMember(attack ? u"DuelOpeningAttack" : u"DuelOpeningDefence", unit);
    }
};

TEST_F(DuelOpeningsTest, BandLinesOfTheFigures)
{
    for (const LineRow& row : kLines)
    {
        for (int band = 1; band <= 4; ++band)
        {
            SetBand(row.unit, band);
            // Even bands play the attack member and odd bands the defence member, so each row
            // covers both.
            Open(row.unit, 0, band % 2 == 0);
            std::string where = std::to_string(row.unit) + " band " + std::to_string(band);
            std::string variant = "0";
            // Unit 28 always uses variant 2, unit 35 only at band 4; other units from 21 up,
            // except 26 and 36, switch to variant 1 at band 4 (master 1).
            if (row.unit == 28 || (row.unit == 35 && band == 4))
                variant = "2";
            else if (band == 4 && row.unit >= 21 && row.unit != 26 && row.unit != 36)
                variant = "1";
            // Unit 35 alone changes pose with the band: 431 at band 1, 131 at band 4; everyone
            // else speaks in 031.
            std::string pose = row.unit == 35 && band == 1 ? "431" : row.unit == 35 && band == 4 ? "131" : "031";
            Calls figures = Only("SetSprite(1,");
            // Three figure calls; the second is the speaking pose and the third the 030 pose after
            // the page.
            ASSERT_EQ(figures.size(), 3u) << where;
            EXPECT_EQ(figures[1], Cha(1, row.code + variant + pose)) << where;
            EXPECT_EQ(figures[2], Cha(1, row.code + variant + "030")) << where;
            EXPECT_EQ(PageLines(), std::vector<int> { row.lines[band - 1] }) << where;
            Calls voices = VoiceFiles();
            if (row.voice)
            {
                char file[64];
                // e.g. unit 3 at band 1 with bank 4691: rao/rao_46910004.wav; the last two digits
                // count down from 04 at band 1 to 01 at band 4.
                std::snprintf(file, sizeof file, "%s/%s_%04d00%02d.wav", row.voice, row.voice, row.bank, 5 - band);
                EXPECT_EQ(voices, Calls { std::string("SetVoice(tav/vce/") + file + ")" }) << where;
            }
            else
            {
                EXPECT_EQ(voices, Calls {}) << where;
            }
            EXPECT_LT(Index("SetSprite(10,tav/spr/txt.spr)"), Index("WaitClick(180)")) << where;
            // Result matches the affinity set by SetBand: 0, 3600, 6400, 6400.
            EXPECT_EQ(script->Result(), band == 1 ? 0 : band == 2 ? 3600 : 6400) << where;
            EXPECT_FALSE(Reported()) << where;
        }
    }
}

TEST_F(DuelOpeningsTest, FaceLinesOfTheDarkKnightsAndTheDouble)
{
    for (int unit = 41; unit <= 45; ++unit)
    {
        Calls first;
        for (int band = 1; band <= 4; ++band)
        {
            SetBand(unit, band);
            Open(unit, 3);
            char face[32];
            // Units 41 to 45 map to cd13 to cd17, e.g. unit 41 gives cd130001.
            std::snprintf(face, sizeof face, "cd%02d0001", unit - 28);
            // These units show only a layer 11 face that is later cleared, never a layer 1 figure.
            EXPECT_EQ(Only("SetSprite(11,"), (Calls { Cha(11, face), "SetSprite(11,null)" })) << unit;
            EXPECT_EQ(Only("SetSprite(1,"), Calls {}) << unit;
            EXPECT_EQ(PageLines(), std::vector<int> { unit == 45 ? 2 : 1 }) << unit;
            // The texts of band 1 are kept and every later band must match them, so these lines do
            // not change with the band.
            if (band == 1)
                first = Only("SetText");
            EXPECT_EQ(Only("SetText"), first) << unit << " band " << band;
        }
    }
}

TEST_F(DuelOpeningsTest, ThePrincessSpeaksThroughHerMaid)
{
    for (int band = 1; band <= 4; ++band)
    {
        SetBand(1, band);
        Open(1, 0);
        // The "SetSprite" prefix catches every layer: the princess's figure in two poses, then the
        // maid's face.
        EXPECT_EQ(Only("SetSprite"), (Calls { Cha(1, "ca010231"), Cha(1, "ca010031"), Cha(11, "ca000001") })) << band;
        EXPECT_EQ(Speakers(), Calls { "侍女" });
        char voice[64];
        // e.g. band 1 gives mai_02910004, band 4 mai_02910001.
        std::snprintf(voice, sizeof voice, "SetVoice(tav/vce/mai/mai_029100%02d.wav)", 5 - band);
        EXPECT_EQ(VoiceFiles(), Calls { voice });
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    }
}

TEST_F(DuelOpeningsTest, SpecialOpponents)
{
    for (const SelectorRow& row : kSelectors)
    {
        for (const SpecialCase& c : Specials(row.specials))
        {
            for (bool attack : { true, false })
            {
                // Every special runs at band 2 (master 0, affinity 3600) in both members.
                SetBand(row.unit, 2);
                Open(row.unit, c.opponent, attack);
                std::string where = std::to_string(row.unit) + " vs " + std::to_string(c.opponent);
                Calls figures = Only("SetSprite(1,");
                ASSERT_FALSE(figures.empty()) << where;
                EXPECT_EQ(figures[0], Cha(1, row.figure)) << where;
                // The first five characters of the figure, e.g. "cd100031" gives "cd100", to which
                // a pose like "231" is appended.
                std::string code(row.figure, 5);
                EXPECT_TRUE(c.pose.empty() || figures.at(1) == Cha(1, code + c.pose)) << where;
                std::vector<int> lines = PageLines();
                // A special marked "+" gives two pages, the special then the band line.
                ASSERT_EQ(lines.size(), c.band ? 2u : 1u) << where;
                EXPECT_EQ(lines[0], c.lines) << where;
                Calls voices = VoiceFiles();
                if (c.voice)
                {
                    const char* code3 = kVoices[row.unit];
                    // Bank 291 for unit 1, 4391 for units 23 and 24, otherwise 4691; e.g. unit 3
                    // with voice 5 gives rao/rao_46910005.wav.
                    int bank = row.unit == 1 ? 291 : (row.unit == 23 || row.unit == 24) ? 4391 : 4691;
                    char file[64];
                    std::snprintf(file, sizeof file, "%s/%s_%04d00%02d.wav", code3, code3, bank, c.voice);
                    ASSERT_FALSE(voices.empty()) << where;
                    EXPECT_EQ(voices[0], std::string("SetVoice(tav/vce/") + file + ")") << where;
                }
                else if (!c.band)
                {
                    EXPECT_EQ(voices, Calls {}) << where;
                }
                // When a band line follows, the last figure call is the 030 pose.
                EXPECT_TRUE(!c.band || figures.back() == Cha(1, code + "030")) << where;
            }
        }
    }
}

TEST_F(DuelOpeningsTest, AnyOtherOpponentGetsTheBandLine)
{
    SetBand(38, 2);
    Open(38, 4);
    // Opponent 4 has no entry for unit 38, so only the band line plays, with kLines' band 2 count
    // of 3.
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    EXPECT_EQ(Only("SetSprite(1,"), (Calls { Cha(1, "cd100031") }));
    Open(38, 42);
    // Opponent 42 is "2p231+": the special page in pose 231, then the band line in 031, ending in
    // 030.
    EXPECT_EQ(Only("SetSprite(1,"),
        (Calls { Cha(1, "cd100031"), Cha(1, "cd100231"), Cha(1, "cd100031"), Cha(1, "cd100030") }));
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 3 }));
    // Unlisted, out-of-range and negative opponents all fall back to the band line.
    for (int opponent : { 0, 13, 17, 99, -4 })
    {
        Open(38, opponent);
        EXPECT_EQ(PageLines(), std::vector<int> { 3 }) << opponent;
    }
    // Units 41 to 45 never speak a special page.
    Open(41, 36);
    // Opponent 36 is special for many units but not for 41.
    EXPECT_EQ(PageLines(), std::vector<int> { 1 });
}

TEST_F(DuelOpeningsTest, TheFigureFollowsTheMaster)
{
    struct Case
    {
        int unit;
        int master;
        int uniform;
        const char* figure;
    };
    const Case cases[] = {
        { 26, 1, 0, "cc050031" },
        { 26, 1, 1, "cc051031" },
        { 26, 4, 1, "cc050031" },
        { 35, 1, 0, "cd072231" },
        { 35, 4, 0, "cd070231" },
        { 28, 1, 0, "cd002031" },
        { 28, 0, 0, "cd002031" },
        { 36, 1, 0, "cd080031" },
        { 23, 1, 0, "cc021231" },
        { 23, 2, 0, "cc020231" },
        { 5, 1, 0, "cb010231" },
        { 5, 5, 0, "cb010231" },
    };
    for (const Case& c : cases)
    {
        SetMaster(c.unit, c.master);
        // VarUniform26 is set for every case; only unit 26 with master 1 and uniform 1 gives the
        // cc051 figure.
        drama.variables[GTav::VarUniform26] = c.uniform;
        Open(c.unit, 0);
        EXPECT_EQ(Only("SetSprite(1,").front(), Cha(1, c.figure)) << c.unit << " " << c.master;
    }
    // The band line of unit 26 in the princess's uniform, both poses.
    SetMaster(26, 1);
    // Master 1 at affinity 3600 picks the 02 voice, noe_46910002.
    data.block.units[26].affinity[1] = 3600;
    drama.variables[GTav::VarUniform26] = 1;
    Open(26, 0);
    EXPECT_EQ(Only("SetSprite(1,"), (Calls { Cha(1, "cc051031"), Cha(1, "cc051031"), Cha(1, "cc051030") }));
    EXPECT_EQ(VoiceFiles(), Calls { "SetVoice(tav/vce/noe/noe_46910002.wav)" });
}

TEST_F(DuelOpeningsTest, TheBishopSaysNothing)
{
    for (bool attack : { true, false })
    {
        // Unit 13 produces no presentation calls in either member.
        Open(13, 3, attack);
        EXPECT_EQ(drama.Presentation(), Calls {});
    }
}

TEST_F(DuelOpeningsTest, TheDispatcherPlaysTheSideOfTheDuellist)
{
    for (int side : { 4, 3 })
    {
        Reset();
        SetBand(36, 1);
        // The dispatcher is driven directly: a duel call at phase 0 with BattleKind 4 must play
        // the attack opening and 3 the defence opening, each one page.
        script->CallKind = GTav::CallDuel;
        script->Phase = 0;
        script->BattleKind = side;
        script->Subject = 36;
        script->Target = 0;
        GTav::DispatchCharaCall(*script);
        EXPECT_EQ(Pages(), 1);
        EXPECT_EQ(RecordingDrama::Text(script->CallLabel), side == 4 ? "決闘：前口上：攻撃" : "決闘：前口上：防御");
    }
    // The wording of a few pages differs by side.
    Open(33, 36, true);
    Calls attack = Only("SetText(1,");
    Open(33, 36, false);
    EXPECT_NE(Only("SetText(1,"), attack);
}

TEST_F(DuelOpeningsTest, AStopEndsTheSelector)
{
    // After a special page marked to go on, no band line.
    SetBand(36, 2);
    drama.stopAtWait = 1;
    Reset();
    drama.stopAtWait = 1;
    script->Subject = 36;
    // Opponent 21 is "21:2+" for unit 36; stopping at the first wait ends after the special page,
    // so the band line never plays.
    script->Target = 21;
    PlayMember(u"DuelOpeningAttack", 36);
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    // After a band line the figure stays in its speaking pose.
    Reset();
    drama.stopAtWait = 1;
    // With opponent 0 the band line plays; stopping at its wait leaves the 031 figure and skips
    // the 030 pose.
    script->Target = 0;
    PlayMember(u"DuelOpeningAttack", 36);
    EXPECT_EQ(Only("SetSprite(1,").back(), Cha(1, "cd080031"));
}

} // namespace
} // namespace GTavTest
