// Lord 11's events: the inscription's answer word and variable 65, the
// material scenes' seen flag only after an accepted visit, the book given
// even in a replay, and the lead-in's guarded and unguarded values.
#include "script/ScriptIds.h"
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Lord11ScenesTest = CourtFixture;

int Var(const RecordingDrama& drama, GTav::VarId v)
{
    return drama.variables[v] == RecordingDrama::kUnsetValue ? 0 : drama.variables[v];
}

TEST_F(Lord11ScenesTest, ScenesShowTheirPagesAndWriteTheirValues)
{
    struct Row
    {
        const char16_t* scene;
        std::vector<int> choices;
        bool replay;
        int stopAtWait; // 0: no stop
        int pages;
        int word; // answer word 10, -1 untouched
        int clock; // variable 65, 0 untouched
        const char* seen; // a seen mark the scene must make, or null
        const char* notSeen; // one it must not make, or null
    };
    const Row rows[] = {
        { u"Scr2753UnexpectedInscription", { 0 }, false, 0, 12, 0, 1, "MarkSeen(301)", nullptr },
        { u"Scr2753UnexpectedInscription", { 1 }, true, 0, 12, 1, 1, "MarkSeen(301)", nullptr },
        { u"Scr2753UnexpectedInscription", { 2 }, false, 0, 11, 2, 0, "MarkSeen(301)", nullptr },
        { u"Scr2753UnexpectedInscription", { 0 }, false, 5, 3, -1, 0, "MarkSeen(301)", nullptr },
        { u"Scr2753UntilCompletion1", { 1 }, false, 0, 4, -1, 0, nullptr, "MarkSeen(303)" },
        { u"Scr2753UntilCompletion1", { 0, 0 }, false, 0, 15, -1, 0, "MarkSeen(303)", nullptr },
        { u"Scr2753UntilCompletion2", { 1 }, false, 0, 4, -1, 0, nullptr, "MarkSeen(304)" },
        { u"Scr2753UntilCompletion3", { 0, 1 }, false, 0, 12, -1, 0, "MarkSeen(305)", nullptr },
        { u"Scr27xxGrandfatherClock", {}, false, 0, 29, -1, 0, "MarkSeen(305)", nullptr },
        { u"Scr2753PointlessExhibition", { 2 }, false, 0, 22, -1, 0, "MarkSeen(302)", nullptr },
        { u"Scr2753PointlessExhibition", { 0, 0, 1, 1 }, false, 0, 55, -1, 0, "MarkSeen(302)", nullptr },
        { u"Scr2770Ending", { 2 }, false, 0, 27, -1, 0, "MarkSeen(115)", nullptr },
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        drama.stopAtWait = row.stopAtWait;
        script->SceneChoice() = -1;
        Play(row.scene, row.choices);
        std::string label = RecordingDrama::Text(row.scene) + PathText(row.choices) + (row.replay ? " replay" : "")
            + (row.stopAtWait ? " stopped" : "");
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages) << label;
        EXPECT_EQ(script->SceneChoice(), row.word) << label;
        EXPECT_EQ(Var(drama, GTav::VarGrandfatherClock), row.clock) << label;
        if (row.seen)
        {
            EXPECT_TRUE(Has(row.seen)) << label;
        }
        if (row.notSeen)
        {
            EXPECT_FALSE(Has(row.notSeen)) << label;
        }
        EXPECT_TRUE(Only("ReportScriptError(").empty()) << label;
    }
}

TEST_F(Lord11ScenesTest, TheOldMansBookIsGivenEvenInAReplay)
{
    for (bool replay : { false, true })
    {
        Reset();
        data.state = replay ? 4 : GTav::kStateNormal;
        fun.items[1275] = 0;
        Play(u"Scr27xxPrincessAndOldMan3");
        EXPECT_EQ(fun.items[1275], 1) << (replay ? "replay" : "play");
        EXPECT_EQ(static_cast<int>(Pages().size()), 7) << (replay ? "replay" : "play");
    }
}

TEST_F(Lord11ScenesTest, TheLeadInGuardsTheFactionAndTheItemButNotTheClearMark)
{
    struct Row
    {
        bool replay;
        int stopAtWait;
        int faction, clear, item; // area 11's faction (from 2), variables 779 and 768
    };
    const Row rows[] = {
        { false, 0, 1, 1, 11 }, { true, 0, 2, 1, 0 },
        { false, 3, 1, 1, 0 }, // stopped on its first page: the early values stay, the item is not stored
    };
    for (const Row& row : rows)
    {
        Reset();
        data.state = row.replay ? 4 : GTav::kStateNormal;
        data.block.areas[11].faction = 2;
        drama.stopAtWait = row.stopAtWait;
        Play(u"Scr2770EndingLeadIn", { 1 });
        std::string label = std::string(row.replay ? "replay" : "play") + (row.stopAtWait ? " stopped" : "");
        EXPECT_EQ(data.block.areas[11].faction, row.faction) << label;
        EXPECT_EQ(Var(drama, GTav::VarClearLord11), row.clear) << label;
        EXPECT_EQ(Var(drama, GTav::VarEndingItem), row.item) << label;
    }
}

} // namespace
} // namespace GTavTest
