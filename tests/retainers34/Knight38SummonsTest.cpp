// Knight 38's summons and training: the pages each answer shows, the report
// of an answer outside the options, the affinity the second and third
// summons give on every answer outside a replay (the first never), and the
// trainings' pages by speaker.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight38Summons = CourtFixture;

TEST_F(Knight38Summons, AnswersAndAffinity)
{
    const struct
    {
        const char16_t* scene;
        int answer;
        int pages;
        const char* report;
        int gain;
    } cases[] = {
        { u"Scr7051Summon1", 0, 2 + 1 + 4, nullptr, 0 },
        { u"Scr7051Summon1", 1, 2 + 1 + 3, nullptr, 0 },
        { u"Scr7051Summon1", 2, 2 + 1 + 6, nullptr, 0 },
        { u"Scr7051Summon1", 3, 2, "ReportScriptError(scr/7051.txt(166))", 0 },
        { u"Scr7051Summon2", 0, 4 + 1 + 4, nullptr, 500 },
        { u"Scr7051Summon2", 1, 4 + 1 + 3, nullptr, 500 },
        { u"Scr7051Summon2", 2, 4 + 1 + 3, nullptr, 500 },
        { u"Scr7051Summon2", 4, 4, "ReportScriptError(scr/7051.txt(423))", 500 },
        { u"Scr7051Summon3", 0, 4 + 1 + 4, nullptr, 500 },
        { u"Scr7051Summon3", 1, 4 + 1 + 5, nullptr, 500 },
        { u"Scr7051Summon3", 2, 4 + 1 + 4, nullptr, 500 },
        { u"Scr7051Summon3", 5, 4, "ReportScriptError(scr/7051.txt(595))", 500 },
    };
    for (const auto& c : cases)
        for (int replay : { 0, 1 })
        {
            SCOPED_TRACE(
                testing::Message() << RecordingDrama::Text(c.scene) << " " << c.answer << " replay " << replay);
            Reset();
            script->ReplayMode() = replay;
            data.UnitAt(1).r->affinity[38] = 1000;
            Play(c.scene, { c.answer });
            EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
            EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
            EXPECT_EQ(data.UnitAt(1).r->affinity[38], 1000 + (replay ? 0 : c.gain));
            EXPECT_TRUE(Has("SetMusic(20,null)"));
            EXPECT_TRUE(Only("SetVariable").empty());
        }
}

TEST_F(Knight38Summons, Trainings)
{
    const struct
    {
        const char16_t* scene;
        const char* partner;
        int cedric, other; // texts set, the timed line of the clash included
    } cases[] = {
        { u"Scr70xxTrainingWith39", "オスカー", 5, 4 },
        { u"Scr70xxTrainingWith32", "ブノワ", 5, 6 },
        { u"Scr70xxTrainingWith29", "ダミアン", 9, 8 },
        { u"Scr70xxTrainingWith21", "ユーグ", 9 + 1, 9 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(PagesOf("セドリック"), c.cedric);
        EXPECT_EQ(PagesOf(c.partner), c.other);
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_TRUE(Only("MarkSeen").empty());
    }
}

} // namespace
} // namespace GTavTest
