// The knights' side events: the common form (title card on the plain
// backdrop with one narration page, the scene page's music and backdrop,
// the standing figures of the table, the scene end), unit 26 dressed by
// VarUniform26, the tavern talk with no standing figure, and the closing
// cut of the industrial society.
#include "tests/freetime/FreeTimeFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

struct FormRow
{
    const char16_t* scene;
    const char* backdrop; // the scene page's, under tav/spr/bac/
    const char* music; // under tav/mus/
    std::vector<const char*> figures; // layer:code of each standing figure shown (costume and placement digits)
};

// The figures a play showed on layers 1 and 2, as "layer:first six characters of the code".
std::vector<std::string> FiguresShown(const Calls& calls)
{
    std::vector<std::string> shown;
    for (const std::string& call : calls)
    {
        for (const char* layer : { "1", "2" })
        {
            const std::string prefix = std::string("SetSprite(") + layer + ",tav/spr/cha/";
            if (call.rfind(prefix, 0) != 0)
                continue;
            // code (4) + costume (1) + expression (1, skipped) + placement (1)
            const std::string code = call.substr(prefix.size(), 5) + call.substr(prefix.size() + 6, 1);
            const std::string entry = std::string(layer) + ":" + code;
            if (std::find(shown.begin(), shown.end(), entry) == shown.end())
                shown.push_back(entry);
        }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

TEST(SideEvents, FollowTheCommonForm)
{
    // The knights serve the princess (the rules start an event only then), so they wear costume 1.
    const FormRow rows[] = {
        { u"SideEventHorseOrigin40", "ha110000", "mus03", { "1:cb0804", "2:cd1212" } },
        { u"SideEventHorseOrigin34", "ha040000", "mus03", { "1:cb0204", "2:cd0612" } },
        { u"SideEventHorseOrigin30", "ha320000", "mus03", { "1:cb0404", "2:cd0212" } },
        { u"SideEventHorseOrigin12", "ha100000", "mus03", { "1:cc0614", "2:cb0802" } },
        { u"SideEventHorseOrigin11V2", "ha100000", "mus03", { "1:cd0214", "2:cb0702" } },
        { u"SideEventHorseOrigin10", "ha100000", "mus03", { "1:cd0914", "2:cb0602" } },
        { u"SideEventHorseOrigin9", "ha260000", "mus03", { "1:cc0503" } },
        { u"SideEventHorseOrigin8", "ha100000", "mus03", { "1:cc0014", "2:cb0402" } },
        { u"SideEventHorseOrigin7", "ha040000", "mus03", { "1:cc0114", "2:cb0302" } },
        { u"SideEventHorseOrigin6", "ha100000", "mus03", { "1:cc0014", "2:cb0202" } },
        { u"SideEventHorseOrigin5", "ha100000", "mus03", { "1:cd0514", "2:cb0102" } },
        { u"SideEventHorseOrigin4", "ha320000", "mus03", { "1:cc0214", "2:cb0002" } },
        { u"SideEventChaoticCity", "ha031000", "mus10", { "1:cc0113" } },
        { u"SideEventChaoticCityV2", "ha010000", "mus13", { "1:cd0613" } },
        { u"SideEventChaoticCityV3", "ha031000", "mus13", {} },
        { u"SideEventChaoticCityV4", "ha031000", "mus13", { "1:cd1013" } },
        { u"SideEventWildCountryside", "ha040000", "mus03", { "1:cd0113" } },
        { u"SideEventSailors1", "ha030000", "mus03", { "1:cc0413" } },
        { u"SideEventSailors3", "ha120000", "mus03", { "1:cc0413" } },
        { u"SideEventSurvivalArt3", "ha100000", "mus03", { "1:cd0612", "2:cb0704" } },
        { u"SideEventCathedral3", "ha040000", "mus03", { "1:cd0314", "2:cb0302" } },
        { u"SideEventFirstBattle3", "ha101000", "mus03", { "1:cd1014", "2:cb0002" } },
        { u"SideEventTraditionalCulture3", "ha100000", "mus03", { "1:cd0614", "2:cb0502" } },
        { u"SideEventPeacefulCountryside2", "ha040000", "mus03", { "1:cc0503" } },
        { u"SideEventIndustrialSociety1", "ha220000", "mus03", { "1:cc0313" } },
        { u"SideEventIndustrialSociety2", "ha030000", "mus03", { "1:cb0303", "1:cc0313" } },
        { u"SideEventMusicFestival3", "ha100000", "mus03", { "1:cb0102", "2:cd0314" } },
        { u"SideEventKnightsStrength", "ha040000", "mus03", { "1:cd1214", "2:cc0612" } },
        { u"SideEventOwnHorse", "ha040000", "mus03", { "1:cd0724", "2:cb0702" } },
        { u"SideEventWorldExposition", "ha240000", "mus03", {} },
        { u"SideEventDoingHisBest", "ha080000", "mus03", { "1:ca0204", "2:ca0102" } },
        { u"SideEventStreetStruggle", "ha030000", "mus03", { "1:cd0023" } },
        { u"SideEventOops", "ha100000", "mus03", { "1:cc0012", "2:ca0304" } },
        { u"SideEventComplicatedGrowth", "ha100000", "mus03", { "1:cc0204", "2:cc0012" } },
        { u"SideEventGreatEasternPower", "ha031000", "mus03", { "1:cc0213" } },
        { u"SideEventEducationPolicy3", "ha100000", "mus03", { "1:cb0602", "2:cd0514" } },
        { u"SideEventPrepareForDarkRaid1", "ha040000", "mus03", { "1:cd0024", "2:cc0112" } },
        { u"SideEventPrepareForDarkRaid2", "ha120000", "mus03", { "1:cd1014", "2:cc0112" } },
        { u"SideEventNothingAmiss", "ha170000", "mus03", { "1:cd0803" } },
    };
    for (const FormRow& row : rows)
    {
        FreeTimeStage stage;
        for (int knight = 21; knight <= 40; ++knight)
            stage.data.block.units[knight].master = 1;
        ASSERT_TRUE(stage.Play(row.scene)) << Utf8(row.scene);
        const Calls& calls = stage.drama.calls;
        const std::string title = Utf8(row.scene);
        // The title card: the plain backdrop, then the narration plate over the first page.
        const auto plain = std::find(calls.begin(), calls.end(), "SetSprite(0,tav/spr/bac/hb000100.spr)");
        const auto narration = std::find(calls.begin(), calls.end(), "SetText(0,\u3000\u3000)");
        const auto firstPage = std::find(calls.begin(), calls.end(), "WaitClick(180)");
        ASSERT_TRUE(plain < narration && narration < firstPage) << title;
        // The scene page: its music at once, then its backdrop.
        const auto music = std::find(firstPage, calls.end(), std::string("SetMusic(0,tav/mus/") + row.music + ".mlf)");
        const auto backdrop
            = std::find(firstPage, calls.end(), std::string("SetSprite(0,tav/spr/bac/") + row.backdrop + ".spr)");
        EXPECT_TRUE(music < backdrop && backdrop != calls.end()) << title;
        // The figures of the table, and the scene end last.
        std::vector<std::string> expected(row.figures.begin(), row.figures.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(FiguresShown(calls), expected) << title;
        const Calls tail(calls.end() - 3, calls.end());
        EXPECT_EQ(tail, (Calls { "SetSound(null)", "SetTransition(20,null,0)", "WaitFrames(20)" })) << title;
        EXPECT_TRUE(stage.Only("ReportScriptError").empty()) << title;
    }
}

// Unit 26 wears the uniform (costume 1) only while VarUniform26 is 1, in
// every figure of the scene; the value read is kept in UniformCopy.
TEST(SideEvents, Unit26DressesByTheUniformVariable)
{
    for (const char16_t* scene : { u"SideEventHorseOrigin9", u"SideEventPeacefulCountryside1" })
    {
        for (int uniform : { 0, 1 })
        {
            FreeTimeStage stage(GameState(1, { { GTav::VarUniform26, uniform } }));
            stage.data.block.units[26].master = 1;
            ASSERT_TRUE(stage.Play(scene));
            const std::string worn = uniform ? "tav/spr/cha/cc051" : "tav/spr/cha/cc050";
            const std::string other = uniform ? "tav/spr/cha/cc050" : "tav/spr/cha/cc051";
            int wornCount = 0;
            for (const std::string& call : stage.drama.calls)
            {
                wornCount += call.find(worn) != std::string::npos;
                EXPECT_EQ(call.find(other), std::string::npos) << Utf8(scene) << ": " << call;
            }
            EXPECT_GT(wornCount, 1) << Utf8(scene);
            EXPECT_EQ(stage.script->Uniform26Copy(), uniform) << Utf8(scene);
        }
    }
}

// The steps of their own in the second table. Each case names a run of
// calls that must appear in this order, one right after another.
struct OwnSteps
{
    const char16_t* scene;
    const char* what;
    std::vector<const char*> run;
};

TEST(SideEvents, StepsOfTheirOwn)
{
    const std::string space9 = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";
    const std::string one = "SetText(1," + space9 + "王)";
    const std::string two = "SetTextLines(1,[" + space9 + "王|" + space9 + "女])";
    const std::string three = "SetTextLines(1,[" + space9 + "王|" + space9 + "女|" + space9 + "派])";
    const OwnSteps cases[] = {
        { u"SideEventNothingAmiss", "the faction's name carved, a character at a time",
            { "SetSprite(1,null)", "SetSound(tav/snd/snd049.wav)", "SetVoice(null)", "SetText(0,\u3000\u3000)",
                one.c_str(), "SetTransition(0,null,0)", "WaitFrames(20)", "SetSound(tav/snd/snd049.wav)",
                "SetVoice(null)", "SetText(0,\u3000\u3000)", two.c_str(), "SetTransition(0,null,0)", "WaitFrames(20)",
                "SetSound(tav/snd/snd057.wav)", "SetVoice(null)", "SetText(0,\u3000\u3000)", three.c_str(),
                "SetTransition(0,null,0)", "WaitClick(180)" } },
        { u"SideEventNothingAmiss", "the sound with the scene page",
            { "SetMusic(0,tav/mus/mus03.mlf)", "SetSound(tav/snd/snd023.wav)",
                "SetSprite(0,tav/spr/bac/ha170000.spr)" } },
        { u"SideEventHeroArrives", "the hero through the mask",
            { "SetSound(tav/snd/snd026.wav)", "SetSprite(1,tav/spr/cha/cb030031.spr)",
                "SetTransition(20,tav/trs/trs8.dds,1)", "WaitFrames(30)" } },
        { u"SideEventHeroArrives", "the two flashes on layer 9",
            { "SetSprite(9,tav/spr/bac/hb020002.spr)", "SetSound(tav/snd/snd006.wav)", "SetTransition(0,null,0)",
                "WaitFrames(10)", "SetSprite(9,tav/spr/bac/hb020001.spr)", "SetSound(tav/snd/snd006.wav)",
                "SetTransition(0,null,0)", "WaitFrames(10)", "SetSound(tav/snd/snd057.wav)", "WaitFrames(30)" } },
        { u"SideEventHeroArrives", "the hero gone, the knight alone",
            { "SetSound(tav/snd/snd026.wav)", "SetSprite(1,null)", "SetTransition(20,tav/trs/trs2.dds,1)",
                "WaitFrames(30)", "SetSprite(10,tav/spr/txt.spr)", "SetSprite(1,tav/spr/cha/cc031431.spr)" } },
        { u"SideEventWhoIsThisGuy", "knight 39 storms off",
            { "SetSprite(1,null)", "SetSound(tav/snd/snd058.wav)", "SetTransition(30,null,0)", "WaitFrames(30)",
                "WaitFrames(20)", "SetSprite(2,tav/spr/cha/cc041021.spr)" } },
        { u"SideEventTwistAndTurn", "knight 26 storms off",
            { "SetSprite(2,null)", "SetSound(tav/snd/snd009.wav)", "SetTransition(30,null,0)", "WaitFrames(30)",
                "WaitFrames(30)", "SetSprite(1,tav/spr/cha/cd061041.spr)" } },
        { u"SideEventSpecialLobbyingFor10", "the black cut between the second and third scene pages",
            { "SetSprite(0,tav/spr/bac/hb000100.spr)", "SetTransition(30,null,0)", "WaitFrames(30)",
                "ClearScreen()" } },
        { u"SideEventEducationPolicy2", "the figure leaves before the last page",
            { "SetSprite(1,null)", "SetTransition(30,null,0)", "WaitFrames(30)" } },
    };
    for (const OwnSteps& c : cases)
    {
        FreeTimeStage stage;
        for (int knight = 21; knight <= 40; ++knight)
            stage.data.block.units[knight].master = 1;
        ASSERT_TRUE(stage.Play(c.scene));
        const Calls& calls = stage.drama.calls;
        const Calls run(c.run.begin(), c.run.end());
        EXPECT_NE(std::search(calls.begin(), calls.end(), run.begin(), run.end()), calls.end())
            << Utf8(c.scene) << ": " << c.what;
    }
    // Knight 26 in costume 1 whatever VarUniform26 says; the music set again on each scene page.
    FreeTimeStage support;
    support.data.block.units[25].master = 1;
    ASSERT_TRUE(support.Play(u"SideEventWantToSupport"));
    EXPECT_EQ(FiguresShown(support.drama.calls), (std::vector<std::string> { "1:cc0414", "2:cc0512" }));
    FreeTimeStage flatterer;
    ASSERT_TRUE(flatterer.Play(u"SideEventSpecialLobbyingFor10"));
    EXPECT_EQ(flatterer.Count("SetMusic(0,tav/mus/mus03.mlf)"), 3);
    // The rules' name for the law of the town plays the same table.
    EXPECT_EQ(
        GTav::FindScene(u"SideEventCityLaw3")->steps.Storage(), GTav::FindScene(u"SideEventCityLaw")->steps.Storage());
}

// The closing cut of the industrial society: lord 7 alone on the plain
// backdrop after 30 and 20 frames, one page, the scene end; the music plays on.
TEST(SideEvents, IndustrialSocietyClosingCut)
{
    FreeTimeStage stage;
    ASSERT_TRUE(stage.Play(u"SideEventIndustrialSociety2"));
    const Calls& calls = stage.drama.calls;
    const auto lord = std::find(calls.begin(), calls.end(), "SetSprite(1,tav/spr/cha/cb030031.spr)");
    ASSERT_NE(lord, calls.end());
    EXPECT_EQ(*(lord - 1), "SetSprite(0,tav/spr/bac/hb000100.spr)");
    const Calls after(lord + 1, lord + 5);
    EXPECT_EQ(after,
        (Calls { "SetTransition(30,null,0)", "WaitFrames(30)", "WaitFrames(20)", "SetSprite(10,tav/spr/txt.spr)" }));
    EXPECT_EQ(std::count(lord, calls.end(), "WaitClick(180)"), 1);
    EXPECT_EQ(std::count_if(calls.begin(), lord, [](const std::string& c) { return c.rfind("SetMusic", 0) == 0; }), 1);
}

} // namespace
} // namespace GTavTest
