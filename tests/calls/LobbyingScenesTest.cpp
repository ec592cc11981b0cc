// Lobbying scenes: the opener's place by area, the knights' figures by
// master, the lords' domain captions, the placeholder and the stops.
#include "script/ScriptIds.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// One unit played through LobbyingLine: ids up to 12 are lords, 21 to 45 are knights.
struct LobbyRow
{
    int id;
    const char* figure; // plain / serving the princess; a face for 41 to 45; a backdrop for lords
    // Form shown when the unit's master is 1; null where the row has no such form.
    const char* serving;
    // Line count of the member's only page.
    int lines;
};

// clang-format off
const LobbyRow kLobbies[] = {
    {1, "ha020000", nullptr, 1}, {2, "ha130000", nullptr, 1}, {3, "ha010000", nullptr, 2},
    {4, "ha170000", nullptr, 2}, {5, "ha130000", nullptr, 1}, {6, "ha030000", nullptr, 1},
    {7, "ha030000", nullptr, 2}, {8, "ha180000", nullptr, 2}, {9, "ha030000", nullptr, 2},
    {10, "ha030000", nullptr, 2}, {11, "ha170000", nullptr, 1}, {12, "ha030000", nullptr, 1},
    {21, "cc000031", "cc001031", 3}, {22, "cc010031", "cc011031", 2}, {23, "cc020031", "cc021031", 3},
    {24, "cc030031", "cc031031", 3}, {25, "cc040031", "cc041031", 2}, {26, "cc050031", "cc051031", 3},
    {27, "cc060031", "cc061031", 2}, {28, "cd002031", "cd002031", 3}, {29, "cd010031", "cd011031", 3},
    {30, "cd020031", "cd021031", 2}, {31, "cd030031", "cd031031", 3}, {32, "cd040031", "cd041031", 2},
    {33, "cd050031", "cd051031", 2}, {34, "cd060031", "cd061031", 1}, {35, "cd070031", "cd072031", 3},
    {36, "cd080031", "cd080031", 3}, {37, "cd090031", "cd091031", 3}, {38, "cd100031", "cd101031", 3},
    {39, "cd110031", "cd111031", 2}, {40, "cd120031", "cd121031", 2},
    {41, "cd130001", nullptr, 1}, {42, "cd140001", nullptr, 1}, {43, "cd150001", nullptr, 1},
    {44, "cd160001", nullptr, 1}, {45, "cd170001", nullptr, 2},
};
// clang-format on

class LobbyingScenesTest : public CallsFixture
{
};

TEST_F(LobbyingScenesTest, KnightsSetOutFromTheirArea)
{
    // With the uniform variable at 1, unit 26 may show its serving form cc051031.
    drama.variables[GTav::VarUniform26] = 1;
    // Area 8 puts ha180000 behind every knight's opener.
    script->SubjectArea = 8;
    for (const LobbyRow& row : kLobbies)
    {
        // Lords (ids up to 13) have their own test; only knights and ids 41 to 45 are checked
        // here.
        if (row.id <= 13)
            continue;
        for (int master : { 0, 1 })
        {
            Reset();
            SetMaster(row.id, master);
            PlayMember(u"LobbyingLine", row.id);
            std::string where = std::to_string(row.id) + " master " + std::to_string(master);
            // The first six calls are the opener, common to every knight: music, clear, area
            // backdrop, a 10-frame fade and its wait, then the text window.
            Calls opening(drama.calls.begin(), drama.calls.begin() + 6);
            EXPECT_EQ(opening,
                (Calls { "SetMusic(0,tav/mus/mus03.mlf)", "ClearScreen()", SpriteCall(0, "ha180000", "bac"),
                    "SetTransition(10,null,0)", "WaitFrames(10)", "SetSprite(10,tav/spr/txt.spr)" }))
                << where;
            EXPECT_TRUE(Has("SetSound(tav/snd/snd008.wav)")) << where;
            // Ids 41 to 45 show a face on layer 11 whatever the master, so their null serving
            // column is never used.
            if (row.id >= 41)
                EXPECT_EQ(Only("SetSprite(11,"), Calls { SpriteCall(11, row.figure) }) << where;
            else
                EXPECT_EQ(Only("SetSprite(2,"), Calls { SpriteCall(2, master == 1 ? row.serving : row.figure) })
                    << where;
            EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << where;
            // A knight's member ends the scene itself, unlike a lord's.
            EXPECT_TRUE(Ended()) << where;
        }
    }
    // Unit 26 serving the princess without the uniform's permission.
    Reset();
    // With the uniform variable at 0, unit 26 falls back to its plain figure and the member
    // records 0 in Uniform26Copy.
    drama.variables[GTav::VarUniform26] = 0;
    PlayMember(u"LobbyingLine", 26);
    EXPECT_EQ(Only("SetSprite(2,"), Calls { SpriteCall(2, "cc050031") });
    EXPECT_EQ(script->Uniform26Copy(), 0);
}

TEST_F(LobbyingScenesTest, ThePlaceFollowsTheArea)
{
    // Indexed by area, so index 0 is a null filler; area 3 gives ha031000 here, not the area
    // table's backdrop.
    const char* places[] = { nullptr, "ha020000", "ha120000", "ha031000", "ha030000", "ha130000", "ha120000",
        "ha030000", "ha180000", "ha120000", "ha030000", "ha170000", "ha030000", "ha130000" };
    for (int area = 0; area <= 14; ++area)
    {
        Reset();
        script->SubjectArea = area;
        PlayMember(u"LobbyingLine", 30);
        // Areas 0 and 14 lie outside 1 to 13 and have no place: they expect the generic hb000100
        // and a script error instead.
        const char* place = area >= 1 && area <= 13 ? places[area] : nullptr;
        EXPECT_EQ(Only("SetSprite(0,").front(), place ? SpriteCall(0, place, "bac") : SpriteCall(0, "hb000100", "bac"))
            << area;
        // The error is reported exactly when the area has no place, and for no valid area.
        EXPECT_EQ(Has("ReportScriptError(scr/9300.txt(4312))"), place == nullptr) << area;
        EXPECT_EQ(PageLines(), std::vector<int> { 2 }) << area; // the member still plays
    }
}

TEST_F(LobbyingScenesTest, LordsShowTheirDomainsCaption)
{
    for (const LobbyRow& row : kLobbies)
    {
        if (row.id > 13)
            continue;
        Reset();
        PlayMember(u"LobbyingLine", row.id);
        Calls p = drama.Presentation();
        // Guards the five-element slice below from reading past a short recording.
        ASSERT_GE(p.size(), 5u) << row.id;
        // A lord opens on its domain backdrop (the row's figure column), a 30-frame transition and
        // its wait, the text window, then the ce000001 caption on layer 11.
        EXPECT_EQ(Calls(p.begin(), p.begin() + 5),
            (Calls { SpriteCall(0, row.figure, "bac"), "SetTransition(30,null,0)", "WaitFrames(30)",
                "SetSprite(10,tav/spr/txt.spr)", SpriteCall(11, "ce000001") }))
            << row.id;
        // The caption's speaker is two ideographic spaces, the same blank name the other scenes
        // use.
        EXPECT_EQ(Speakers(), Calls { "\u3000\u3000" }) << row.id;
        EXPECT_EQ(PageLines(), std::vector<int> { row.lines }) << row.id;
        // The member's last call clears layer 11, taking the caption down.
        EXPECT_EQ(p.back(), SpriteCall(11, nullptr)) << row.id;
        // A lord's member leaves the scene open.
        EXPECT_FALSE(Ended()) << row.id;
    }
    Reset();
    // Id 13 has no row in kLobbies; it plays only the placeholder page, five calls ending in a
    // click wait.
    PlayMember(u"LobbyingLine", 13);
    EXPECT_EQ(drama.Presentation(),
        (Calls {
            "SetVoice(null)", "SetText(0,書物)", "SetText(1,ダミー)", "SetTransition(0,null,0)", "WaitClick(180)" }));
}

TEST_F(LobbyingScenesTest, Stops)
{
    // A stop in the opener's fade skips its text window and sound; the
    // member still puts up its figure and page, and ends there.
    script->SubjectArea = 4;
    // Stopping at the first wait stops at the opener's WaitFrames(10), before the text window and
    // sound.
    drama.stopAtWait = 1;
    PlayMember(u"LobbyingLine", 24);
    EXPECT_FALSE(Has("SetSound(tav/snd/snd008.wav)"));
    // The figure is still put up once and the page still plays its three lines.
    EXPECT_EQ(Only("SetSprite(2,").size(), 1u);
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    EXPECT_FALSE(Ended());
    // A stop at a lord's fade: nothing after it.
    Reset();
    drama.stopAtWait = 1;
    PlayMember(u"LobbyingLine", 5);
    // Unit 5 is a lord whose first wait is its 30-frame fade, so that wait is the last call
    // recorded.
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");
}

} // namespace
} // namespace GTavTest
