// Challenge scenes: the visit's announcement (hall, narration, the lord's
// figure), each knight's notice in the form of its service, the dark
// knights' faces before the lord of their area, the challenged lords'
// answers and their poses, unit 26's uniform, stops.
#include "script/ScriptIds.h"
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// One challenging knight's expected notice: its figure codes, the line counts of its pages and its
// voice under tav/vce, null when unvoiced.
struct NoticeRow
{
    int unit;
    const char* plain;
    // Used when the knight's master is unit 1. Unit 26's entries are its figures without the
    // uniform, because the table test clears VarUniform26.
    const char* serving;
    // Line count of each knight page after the announcement; unit 36 has two pages.
    std::vector<int> lines;
    const char* voice;
    // The figure left on layer 1 when the scene ends.
    const char* restPlain;
    const char* restServing;
};

// clang-format off
const NoticeRow kNotices[] = {
    { 21, "cc000241", "cc001241", {2}, "hug/hug_46900001", "cc000040", "cc001040" },
    { 22, "cc010041", "cc011041", {3}, "sim/sim_46900001", "cc010040", "cc011040" },
    { 23, "cc020241", "cc021241", {2}, "rol/rol_43900001", "cc020040", "cc021040" },
    { 24, "cc030241", "cc031241", {2}, "mar/mar_43900001", "cc030040", "cc031040" },
    { 25, "cc040241", "cc041241", {2}, "ric/ric_46900001", "cc040040", "cc041040" },
    { 26, "cc050041", "cc050241", {2}, "noe/noe_46900001", "cc050040", "cc050040" },
    { 27, "cc060241", "cc061241", {2}, "thi/thi_46900001", "cc060040", "cc061040" },
    { 28, "cd002041", "cd002041", {1}, nullptr, "cd002040", "cd002040" },
    { 29, "cd010241", "cd011241", {3}, nullptr, "cd010040", "cd011040" },
    { 30, "cd020041", "cd021041", {2}, nullptr, "cd020040", "cd021040" },
    { 31, "cd030141", "cd031141", {3}, nullptr, "cd030040", "cd031040" },
    { 32, "cd040041", "cd041041", {1}, nullptr, "cd040040", "cd041040" },
    { 33, "cd050141", "cd051141", {2}, nullptr, "cd050040", "cd051040" },
    { 34, "cd060141", "cd061141", {3}, nullptr, "cd060040", "cd061040" },
    { 35, "cd070041", "cd072041", {2}, nullptr, "cd070040", "cd072040" },
    { 36, "cd080441", "cd080441", {3, 1}, nullptr, "cd080040", "cd080040" },
    { 37, "cd090241", "cd091241", {3}, nullptr, "cd090040", "cd091040" },
    { 38, "cd100041", "cd101041", {3}, nullptr, "cd100040", "cd101040" },
    { 39, "cd110241", "cd111241", {3}, nullptr, "cd110040", "cd111040" },
    { 40, "cd120441", "cd121441", {3}, nullptr, "cd120040", "cd121040" },
};

// Refuse, avoid, accept lines; the accepting voice.
struct ReplyRow
{
    int unit;
    const char* figure; // without the pose
    int lines[3];
    // Expected only on an accept; null means that answer is silent.
    const char* acceptVoice;
};

const ReplyRow kReplies[] = {
    { 2, "ca030", {3, 3, 3}, nullptr }, { 3, "ca050", {2, 3, 3}, "rao/rao_46900002" },
    { 4, "cb000", {3, 3, 1}, "bal/bal_46900002" }, { 5, "cb010", {3, 3, 3}, nullptr },
    { 6, "cb020", {3, 3, 3}, nullptr }, { 7, "cb030", {3, 3, 3}, nullptr }, { 8, "cb040", {3, 3, 3}, nullptr },
    { 9, "cb050", {3, 3, 2}, nullptr }, { 10, "cb060", {3, 3, 2}, nullptr }, { 11, "cb070", {3, 3, 3}, nullptr },
    { 12, "cb080", {3, 3, 3}, nullptr }, { 13, "ca040", {1, 1, 1}, nullptr },
};
// clang-format on

const char16_t* const kReplyFamilies[] = { u"ChallengeRefuse", u"ChallengeAvoid", u"ChallengeAccept" };

class ChallengeScenesTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The announcement text is built from the master's, the knight's and the challenged lord's
        // names, so these three units are named.
        Name(data.block.units[1].name, u"リュシエンヌ");
        Name(data.block.units[4].name, u"バルタザール");
        Name(data.block.units[23].name, u"ロラン");
        // Unit 4 becomes lord of area 4, the lord most of these notices are addressed to.
        data.block.areas[4].lord = 4;
    }

    // Each notice starts from a clean call log, sets Target to the challenged unit and plays the
    // knight's ChallengeNotice member.
    void Notice(int knight, int lord)
    {
        Reset();
        script->Target = lord;
        PlayMember(u"ChallengeNotice", knight);
    }
};

TEST_F(ChallengeScenesTest, TheVisitIsAnnounced)
{
    // Unit 23 serving unit 1 makes the announcement name both the master and the knight.
    SetMaster(23, 1);
    Notice(23, 4);
    // The prefix holds the music, the hall on layer 0, the narration page and its teardown, and
    // ends with the lord's figure on layer 1.
    Calls expected = { "SetMusic(0,tav/mus/mus03.mlf)", "ClearScreen()", Bac(0, "ha100000"), "SetTransition(10,null,0)",
        "WaitFrames(10)", "SetSprite(10,tav/spr/txt.spr)", "SetVoice(null)", "SetText(0,null)", "SetText(1,null)",
        "SetText(1,リュシエンヌの騎士ロランは\r\nバルタザールに決闘を申し込みに来た。)", "SetTransition(0,null,0)",
        "WaitClick(90)", "SetSprite(10,null)", "SetVoice(null)", "SetText(0,null)", "SetText(1,null)",
        "SetSprite(11,null)", "SetSprite(12,null)", "SetSprite(13,null)", "SetTransition(0,null,0)",
        Cha(1, "cb000020") };
    Calls shown = drama.Presentation();
    ASSERT_GE(shown.size(), expected.size());
    // Only the leading calls are compared, because the scene goes on after the lord's figure.
    EXPECT_EQ(Calls(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);

    // Presentation index 2 is the hall, chosen by the challenged lord; lords 3 and 6 share one
    // hall, and lords 2, 12 and 4 share another.
    const std::pair<int, const char*> halls[] = { { 1, "ha080000" }, { 3, "ha101000" }, { 6, "ha101000" },
        { 13, "ha140000" }, { 2, "ha100000" }, { 12, "ha100000" } };
    for (const auto& [lord, hall] : halls)
    {
        Notice(23, lord);
        EXPECT_EQ(drama.Presentation()[2], Bac(0, hall)) << lord;
        EXPECT_FALSE(Reported()) << lord;
    }
    // A challenged unit that is no lord: no hall, and the scene goes on.
    Notice(23, 30);
    // The two reports point into scr/9200.txt, and Pages 1 shows that the announcement page still
    // appears.
    EXPECT_EQ(Only("ReportScriptError"),
        (Calls { "ReportScriptError(scr/9200.txt(64))", "ReportScriptError(scr/9200.txt(130))" }));
    EXPECT_EQ(Pages(), 1);
}

TEST_F(ChallengeScenesTest, KnightsChallengeInTheFormOfTheirService)
{
    for (const NoticeRow& row : kNotices)
    {
        // Master 4 brings the plain figures and master 1 the serving ones; VarUniform26 is cleared
        // each time so that unit 26 appears without the uniform.
        for (int master : { 4, 1 })
        {
            SetMaster(row.unit, master);
            drama.variables[GTav::VarUniform26] = 0;
            Notice(row.unit, 4);
            std::string where = std::to_string(row.unit) + " master " + std::to_string(master);
            // Layer 1 carries the lord's figure first, then the knight arriving, and last the
            // knight at rest.
            Calls figures = Only("SetSprite(1,");
            ASSERT_GE(figures.size(), 3u) << where;
            EXPECT_EQ(figures[0], Cha(1, "cb000020")) << where;
            EXPECT_EQ(figures[1], Cha(1, master == 1 ? row.serving : row.plain)) << where;
            EXPECT_EQ(figures.back(), Cha(1, master == 1 ? row.restServing : row.restPlain)) << where;
            std::vector<int> lines = { 1 }; // the announcement's message
            lines.insert(lines.end(), row.lines.begin(), row.lines.end());
            EXPECT_EQ(PageLines(), lines) << where;
            EXPECT_EQ(
                VoiceFiles(), row.voice ? Calls { std::string("SetVoice(tav/vce/") + row.voice + ".wav)" } : Calls {})
                << where;
            // Only knight pages name a speaker, because the announcement is narration.
            EXPECT_EQ(Speakers().size(), row.lines.size()) << where;
        }
    }
    // Unit 36's second page puts up cd080041, a figure other than its arriving one, before the
    // resting figure.
    SetMaster(36, 4);
    Notice(36, 4);
    EXPECT_EQ(Only("SetSprite(1,")[2], Cha(1, "cd080041"));
}

TEST_F(ChallengeScenesTest, UnitTwentySixInTheUniform)
{
    struct Case
    {
        int master;
        int uniform;
        const char* arriving;
        const char* resting;
        int copy; // Uniform26Copy afterwards, -1: untouched
    };
    // Only service to unit 1 with the uniform variable on shows the uniform figures and sets the
    // copy to 1. Service to unit 1 without it sets 0, and service to unit 4 ignores the uniform
    // and leaves the copy alone.
    const Case cases[] = {
        { 1, 1, "cc051241", "cc051040", 1 },
        { 1, 0, "cc050241", "cc050040", 0 },
        { 4, 1, "cc050041", "cc050040", -1 },
    };
    for (const Case& c : cases)
    {
        SetMaster(26, c.master);
        drama.variables[GTav::VarUniform26] = c.uniform;
        // Seeded with -1 so that an untouched copy can be told from one written as 0.
        script->Uniform26Copy() = -1;
        Notice(26, 4);
        Calls figures = Only("SetSprite(1,");
        EXPECT_EQ(figures[1], Cha(1, c.arriving)) << c.master << c.uniform;
        EXPECT_EQ(figures.back(), Cha(1, c.resting)) << c.master << c.uniform;
        EXPECT_EQ(script->Uniform26Copy(), c.copy) << c.master << c.uniform;
    }
}

TEST_F(ChallengeScenesTest, DarkKnightsFaceTheLordOfTheirArea)
{
    for (int unit = 41; unit <= 45; ++unit)
    {
        // Target stays 4, whose figure is cb000020, so the cb030030 figure expected here follows
        // SubjectArea 7 and not Target.
        script->SubjectArea = 7;
        Notice(unit, 4);
        char face[32];
        // Units 41 to 45 map to faces cd13 to cd17: unit 41 gives cd130001.
        std::snprintf(face, sizeof face, "cd%02d0001", unit - 28);
        Calls shown = drama.Presentation();
        int lord = Index(Cha(1, "cb030030"));
        ASSERT_GE(lord, 0) << unit;
        // The lord stands before the last ten-frame wait, and the knight's face on layer 11 comes
        // after the lord.
        EXPECT_LT(lord, LastIndex("WaitFrames(10)")) << unit;
        EXPECT_GT(Index(Cha(11, face)), lord) << unit;
        // One announcement line, then one page of one line.
        EXPECT_EQ(PageLines(), (std::vector<int> { 1, 1 })) << unit;
    }
}

TEST_F(ChallengeScenesTest, LordsAnswer)
{
    for (const ReplyRow& row : kReplies)
    {
        for (int kind = 0; kind < 3; ++kind)
        {
            for (int challenger : { 23, 42 })
            {
                Reset();
                script->Target = challenger;
                PlayMember(kReplyFamilies[kind], row.unit);
                std::string where = std::to_string(row.unit) + " kind " + std::to_string(kind);
                // Dark knights, units 41 and up, are answered with pose 031; the others with pose
                // 021.
                std::string pose = challenger >= 41 ? "031" : "021";
                // Calls 2 to 4 are copied from the log itself, so only their count and the calls
                // framing them are checked.
                EXPECT_EQ(drama.calls,
                    (Calls { "SetSprite(11,null)", Cha(2, row.figure + pose), drama.calls.at(2), drama.calls.at(3),
                        drama.calls.at(4), "SetTransition(0,null,0)", "WaitClick(180)" }))
                    << where;
                EXPECT_EQ(PageLines(), std::vector<int> { row.lines[kind] }) << where;
                // A voice plays only on an accept, and only for lords with an accepting voice.
                EXPECT_EQ(VoiceFiles(),
                    kind == 2 && row.acceptVoice
                        ? Calls { std::string("SetVoice(tav/vce/") + row.acceptVoice + ".wav)" }
                        : Calls {})
                    << where;
            }
        }
    }
}

TEST_F(ChallengeScenesTest, ThePrincessAnswersHerself)
{
    // Refusing opens no text window; avoiding and accepting open it and take two lines.
    const std::tuple<const char16_t*, bool, int> answers[]
        = { { u"ChallengeRefuse", false, 1 }, { u"ChallengeAvoid", true, 2 }, { u"ChallengeAccept", true, 2 } };
    for (const auto& [family, window, lines] : answers)
    {
        Reset();
        PlayMember(family, 1);
        // In all three answers unit 1 speaks for herself under face ca000001.
        EXPECT_EQ(Has("SetSprite(10,tav/spr/txt.spr)"), window);
        EXPECT_TRUE(Has(Cha(11, "ca000001")));
        EXPECT_EQ(Speakers(), Calls { "リュシエンヌ" });
        EXPECT_EQ(PageLines(), std::vector<int> { lines });
    }
}

TEST_F(ChallengeScenesTest, AStopSkipsTheClosingFigure)
{
    SetMaster(23, 4);
    // A stop at any of the first three waits must leave unit 23's resting figure unshown.
    for (int stop : { 1, 2, 3 })
    {
        Reset();
        drama.stopAtWait = stop;
        script->Target = 4;
        PlayMember(u"ChallengeNotice", 23);
        EXPECT_FALSE(Has(Cha(1, "cc020040"))) << stop;
        // The log must not end on a SetSprite call, so nothing is put up after the stop.
        EXPECT_NE(drama.calls.back().rfind("SetSprite", 0), 0u) << stop;
    }
}

} // namespace
} // namespace GTavTest
