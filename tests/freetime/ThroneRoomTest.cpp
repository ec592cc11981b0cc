// The throne room: the ghost chain's steps, the labyrinth's discovery with
// its prelude and the stairs scene, and the scenes' pages and reports.
#include "scenario/freetime/StrollFrame.h"
#include "script/ScriptIds.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

constexpr const char16_t* kDriver = u"Scr9102StrollThroneRoom";

struct Case
{
    GameState state;
    std::vector<std::u16string_view> scenes;
    std::vector<std::pair<GTav::VarId, int>> after;
};

TEST(ThroneRoom, Selection)
{
    // clang-format off
    const Case cases[] = {
        // The very first visit is only the introduction, topic or not.
        {{3, {}, {32}}, {u"Scr9102StrollThroneRoomIntro"}, {{GTav::VarThroneRoomEvent, 1}, {GTav::VarLabyrinthOpen, 0}}},
        {{6, {{GTav::VarThroneRoomEvent, 1}}}, {u"Scr9102StrollThroneRoomChatter1", u"Scr9102StrollThroneRoomClose"}, {{GTav::VarThroneRoomEvent, 1}}},
        {{7, {{GTav::VarThroneRoomEvent, 1}}}, {u"Scr9102StrollThroneRoomGhostVoice"}, {{GTav::VarThroneRoomEvent, 2}, {GTav::VarSecretRoom, 0}}},
        {{7, {{GTav::VarThroneRoomEvent, 1}, {GTav::VarSecretRoomFound, 1}}}, {u"Scr9102StrollThroneRoomChatter1", u"Scr9102StrollThroneRoomClose"}, {{GTav::VarThroneRoomEvent, 1}}},
        // The fall follows at any turn, before the labyrinth's prelude.
        {{3, {{GTav::VarThroneRoomEvent, 2}}, {32}}, {u"Scr9102StrollThroneRoomFall"}, {{GTav::VarThroneRoomEvent, 3}, {GTav::VarSecretRoom, 1}, {GTav::VarSecretRoomFound, 1}, {GTav::VarLabyrinthOpen, 0}}},
        {{30, {{GTav::VarThroneRoomEvent, 2}, {GTav::VarSecretRoomFound, 1}}}, {u"Scr9102StrollThroneRoomChatter3", u"Scr9102StrollThroneRoomClose"}, {{GTav::VarThroneRoomEvent, 2}, {GTav::VarSecretRoom, 0}}},
        // A topic flag other than 1 counts as not set; an open labyrinth asks nothing.
        {{20, {{GTav::VarThroneRoomEvent, 3}}, {}}, {u"Scr9102StrollThroneRoomChatter2", u"Scr9102StrollThroneRoomClose"}, {}},
        {{40, {{GTav::VarThroneRoomEvent, 3}, {GTav::VarLabyrinthOpen, 1}}, {32}}, {u"Scr9102StrollThroneRoomChatter4", u"Scr9102StrollThroneRoomClose"}, {{GTav::VarLabyrinthOpen, 1}}},
        {{49, {{GTav::VarThroneRoomEvent, 3}}}, {u"Scr9102StrollThroneRoomClose"}, {}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        std::string label = "turn " + std::to_string(c.state.turn);
        FreeTimeStage stage(c.state);
        stage.Play(kDriver);
        Calls expected = { "SetSound(tav/snd/snd010.wav)" };
        FreeTimeStage alone(c.state);
        for (std::u16string_view scene : c.scenes)
            EXPECT_TRUE(alone.Play(scene)) << Utf8(scene);
        Calls shown = alone.drama.Presentation();
        expected.insert(expected.end(), shown.begin(), shown.end());
        EXPECT_EQ(stage.drama.Presentation(), expected) << label;
        for (const auto& [variable, value] : c.after)
            EXPECT_EQ(stage.drama.variables[variable], value) << label << " variable " << variable.Index();
    }
}

TEST(ThroneRoom, TopicFlagOtherThanOneIsNotSet)
{
    GameState state { 20, { { GTav::VarThroneRoomEvent, 3 } } };
    FreeTimeStage stage(state);
    stage.fun.items[32] = 2;
    stage.Play(kDriver);
    EXPECT_FALSE(stage.Has("SelectChoice([玉座を調べる|戻る|散策を続ける])"));
}

// The prelude: examine opens the labyrinth through the stairs scene and the
// driver restores the stroll music; go back ends the visit; stroll on fades
// to the chatter; any other answer reports and goes to the chatter.
TEST(ThroneRoom, Prelude)
{
    struct Prelude
    {
        int answer;
        int labyrinth;
        bool chatter;
        bool fade;
        const char* report;
    };
    const Prelude cases[] = {
        { 0, 1, false, false, nullptr },
        { 1, 0, false, false, nullptr },
        { 2, 0, true, true, nullptr },
        { 4, 0, true, false, "ReportScriptError(scr/9102.txt(96))" },
    };
    for (const Prelude& c : cases)
    {
        GameState state { 3, { { GTav::VarThroneRoomEvent, 1 } }, { 32 } };
        state.choices = { c.answer };
        FreeTimeStage stage(state);
        stage.Play(kDriver);
        EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthOpen], c.labyrinth) << c.answer;
        EXPECT_EQ(stage.drama.variables[GTav::VarThroneRoomEvent], 1);
        EXPECT_TRUE(stage.Has("SelectChoice([玉座を調べる|戻る|散策を続ける])"));
        Calls tail
            = ScenesCalls(state, nullptr, { u"Scr9102StrollThroneRoomChatter1", u"Scr9102StrollThroneRoomClose" });
        Calls shown = stage.drama.Presentation();
        bool chatter = shown.size() > tail.size() && std::equal(tail.rbegin(), tail.rend(), shown.rbegin());
        EXPECT_EQ(chatter, c.chatter) << c.answer;
        if (c.chatter)
        {
            auto start = shown.end() - static_cast<std::ptrdiff_t>(tail.size());
            bool faded = std::find(shown.begin(), start, "SetSprite(0,tav/spr/bac/hb000100.spr)") != start;
            EXPECT_EQ(faded, c.fade) << c.answer;
        }
        EXPECT_EQ(stage.Has(c.report ? c.report : "ReportScriptError"), c.report != nullptr) << c.answer;
        if (c.answer == 0)
        {
            EXPECT_EQ(shown.back(), "SetMusic(0,tav/mus/mus08.mlf)");
            EXPECT_TRUE(stage.Has("MarkSeen(295)"));
            EXPECT_EQ(stage.Count("SetMusic(0,null)"), 1); // the stairs stop the music
        }
    }
}

// The stairs open the labyrinth before their first page: a stop on it
// keeps the labyrinth open; a stop in the prelude ends the visit.
TEST(ThroneRoom, StairsOpenBeforeTheFirstPage)
{
    GameState state { 3, { { GTav::VarThroneRoomEvent, 1 } }, { 32 } };
    FreeTimeStage stage(state);
    stage.drama.stopAtWait = 6; // prelude: fade, two pages, silent page, choice; then the stairs' first page
    stage.Play(kDriver);
    EXPECT_EQ(stage.drama.variables[GTav::VarLabyrinthOpen], 1);

    FreeTimeStage early(state);
    early.drama.stopAtWait = 2;
    early.Play(kDriver);
    EXPECT_EQ(early.drama.variables[GTav::VarLabyrinthOpen], 0);
    EXPECT_EQ(early.drama.calls.back(), "WaitClick(180)");
}

// The scenes' pages with every choice at its first option, and the reports
// of an answer outside the options.
TEST(ThroneRoom, ScenesAndReports)
{
    struct Row
    {
        const char16_t* scene;
        int pages;
        std::vector<int> badChoices; // answers that make each choice report
        std::vector<const char*> reports;
    };
    // clang-format off
    const Row rows[] = {
        {u"Scr9102StrollThroneRoomIntro", 6, {}, {}},
        {u"Scr9102StrollThroneRoomChatter1", 3, {}, {}},
        {u"Scr9102StrollThroneRoomChatter2", 5, {}, {}},
        {u"Scr9102StrollThroneRoomChatter3", 6, {}, {}},
        {u"Scr9102StrollThroneRoomChatter4", 4, {}, {}},
        {u"Scr9102StrollThroneRoomClose", 1, {}, {}},
        {u"Scr9102StrollThroneRoomGhostVoice", 32, {3, 3}, {"scr/9102.txt(549)", "scr/9102.txt(865)"}},
        {u"Scr9102StrollThroneRoomFall", 48, {3, 3}, {"scr/9102.txt(1085)", "scr/9102.txt(1358)"}},
        {u"Scr0050StairsUnderThrone", 14, {3}, {"scr/0050.txt(172)"}},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        FreeTimeStage stage;
        stage.Play(row.scene);
        EXPECT_EQ(stage.Pages(), row.pages) << Utf8(row.scene);
        if (row.badChoices.empty())
            continue;
        GameState bad;
        bad.choices = row.badChoices;
        FreeTimeStage reporting(bad);
        reporting.Play(row.scene);
        Calls reports = reporting.Only("ReportScriptError(");
        ASSERT_EQ(reports.size(), row.reports.size()) << Utf8(row.scene);
        for (std::size_t i = 0; i < reports.size(); ++i)
            EXPECT_EQ(reports[i], std::string("ReportScriptError(") + row.reports[i] + ")");
    }
}

TEST(ThroneRoom, StairsEffects)
{
    FreeTimeStage stage;
    stage.Play(u"Scr0050StairsUnderThrone");
    ASSERT_GE(stage.drama.calls.size(), 2u);
    EXPECT_EQ(stage.drama.calls[0], "SetVariable(840,1)");
    EXPECT_EQ(stage.drama.calls[1], "MarkSeen(295)");
    EXPECT_EQ(stage.drama.flags[GTav::FlagStairsSeen], 1);
    EXPECT_TRUE(stage.Has("SetSprite(9,tav/spr/bac/hb000303.spr)"));
    EXPECT_FALSE(stage.Has("SetMusic(0,tav/mus/mus08.mlf)")); // the driver restores it
}

} // namespace
} // namespace GTavTest
