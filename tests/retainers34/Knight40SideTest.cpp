// Knight 40's audiences and his training with knight 37: pages by speaker,
// the marks and variables they set, the affinity of the audiences (also
// after an answer outside the options).
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight40Side = CourtFixture;

// Both audiences are played with each answer the cases give, each time from the princess's
// affinity toward unit 40 at 1000. Answers outside 0 to 2, such as 9 or -5, still leave the
// scene's mark, its variable, the music stop and the rise to 1500, with fewer of his pages and no
// error report.
TEST_F(Knight40Side, Audiences)
{
    const struct
    {
        const char16_t* scene;
        int answer;
        int michelPages;
        const char* seen;
        const char* variable;
    } cases[] = {
        { u"Scr72xxSummon1", 0, 10, "MarkSeen(107)", "SetVariable(777,1)" },
        { u"Scr72xxSummon1", 1, 9, "MarkSeen(107)", "SetVariable(777,1)" },
        { u"Scr72xxSummon1", 2, 11, "MarkSeen(107)", "SetVariable(777,1)" },
        { u"Scr72xxSummon1", 9, 6, "MarkSeen(107)", "SetVariable(777,1)" },
        { u"Scr72xxSummon2", 0, 11, "MarkSeen(108)", "SetVariable(778,1)" },
        { u"Scr72xxSummon2", 1, 10, "MarkSeen(108)", "SetVariable(778,1)" },
        { u"Scr72xxSummon2", 2, 11, "MarkSeen(108)", "SetVariable(778,1)" },
        { u"Scr72xxSummon2", -5, 5, "MarkSeen(108)", "SetVariable(778,1)" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " answer " << c.answer);
        Reset();
        data.UnitAt(1).r->affinity[40] = 1000;
        Play(c.scene, { c.answer });
        EXPECT_EQ(PagesOf("ミシェル"), c.michelPages);
        // The princess has one page only when the answer is one of the three options; for 9 or -5
        // she has none.
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.answer >= 0 && c.answer <= 2 ? 1 : 0);
        // Every answer, in range or not, adds 500 to the 1000 set above, so the audience's
        // affinity does not hang on the choice.
        EXPECT_EQ(data.UnitAt(1).r->affinity[40], 1500);
        EXPECT_TRUE(Has(c.seen));
        EXPECT_TRUE(Has(c.variable));
        EXPECT_TRUE(Has("SetMusic(20,null)"));
        EXPECT_TRUE(Only("ReportScriptError").empty());
    }
}

// Each of the three training parts plays without answers and is checked for unit 40's pages and
// knight 37's pages counted apart, and for its own mark and variable.
TEST_F(Knight40Side, TrainingWithKnight37)
{
    const struct
    {
        const char16_t* scene;
        int michel, bastien;
        const char* seen;
        const char* variable;
    } cases[] = {
        { u"Scr72xxTrainingWith37Part1", 6, 6, "MarkSeen(93)", "SetVariable(771,1)" },
        { u"Scr72xxTrainingWith37Part2", 10, 13, "MarkSeen(94)", "SetVariable(772,1)" },
        { u"Scr72xxTrainingWith37Part3", 8, 12, "MarkSeen(95)", "SetVariable(773,1)" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(PagesOf("ミシェル"), c.michel);
        EXPECT_EQ(PagesOf("バスチアン"), c.bastien);
        EXPECT_TRUE(Has(c.seen));
        EXPECT_TRUE(Has(c.variable));
        EXPECT_EQ(Count("SetSprite(11,tav/spr/cha/ca000001.spr)"), 0);
    }
}

} // namespace
} // namespace GTavTest
