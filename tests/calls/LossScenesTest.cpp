// Loss and overwork notices: per member the falling and standing figures in
// both forms, the pages and voices, the opening backdrop and the scene's end;
// the princess's game-over scenes; stops inside a member.
#include "platform/Utf16.h"
#include "script/ScriptIds.h"
#include "script/scene/VoiceCodes.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// One unit's expectations within one loss family; the four tables below share this layout.
struct LossRow
{
    // Unit id; 1 is absent from every table and covered by its own tests.
    int id;
    const char* plain; // falling figure (a face for units 41 to 45)
    const char* serving; // while serving unit 1 (VarUniform26 at 1)
    // Line count of each page in order; two entries mean two pages.
    std::vector<int> lines;
    const char* voice = nullptr; // voice number of the page
    // Whether the member ends the scene; only kAssassinated 44 and kOverwork 13 clear it.
    bool ends = true;
};

// clang-format off
const LossRow kDisgrace[] = {
    {2, "ca030431", "ca030431", {2}}, {3, "ca050431", "ca050431", {3}, "46904001"},
    {4, "cb000431", "cb000431", {2}, "46904001"},
    {5, "cb010431", "cb010431", {3}}, {6, "cb020431", "cb020431", {3}}, {7, "cb030431", "cb030431", {3}},
    {8, "cb040431", "cb040431", {3}}, {9, "cb050431", "cb050431", {3}}, {10, "cb060431", "cb060431", {3}},
    {11, "cb070431", "cb070431", {3}}, {12, "cb080431", "cb080431", {3}}, {13, "ca040031", "ca040031", {2}},
    {21, "cc000431", "cc001431", {3}, "46904002"}, {22, "cc010431", "cc011431", {2}, "46904001"},
    {23, "cc020431", "cc021431", {3}, "43904002"}, {24, "cc030431", "cc031431", {3}, "43904002"},
    {25, "cc040431", "cc041431", {2}, "46904001"}, {26, "cc050431", "cc050431", {3}, "46904002"},
    {27, "cc060431", "cc061431", {3}, "46904001"}, {28, "cd002031", "cd002031", {1}},
    {29, "cd010431", "cd011431", {3}}, {30, "cd020431", "cd021431", {3}}, {31, "cd030431", "cd031431", {2}},
    {32, "cd040431", "cd041431", {1}}, {33, "cd050431", "cd051431", {2}}, {34, "cd060431", "cd061431", {3}},
    {35, "cd070431", "cd072431", {3}}, {36, "cd080431", "cd080431", {2}}, {37, "cd090431", "cd091431", {3}},
    {38, "cd100431", "cd101431", {2}}, {39, "cd110431", "cd111431", {3}}, {40, "cd120431", "cd121431", {3}},
    {41, "cd130001", "cd130001", {1}}, {42, "cd140001", "cd140001", {1}}, {43, "cd150001", "cd150001", {1}},
    {44, "cd160001", "cd160001", {1}}, {45, "cd170001", "cd170001", {2}},
};

// Same units as kDisgrace, with different page counts and voice numbers.
const LossRow kDeath[] = {
    {2, "ca030431", "ca030431", {1}}, {3, "ca050431", "ca050431", {3}, "46903002"},
    {4, "cb000431", "cb000431", {2}, "46903001"}, {5, "cb010431", "cb010431", {2}},
    {6, "cb020431", "cb020431", {3}}, {7, "cb030431", "cb030431", {2}}, {8, "cb040431", "cb040431", {3}},
    {9, "cb050431", "cb050431", {3}}, {10, "cb060431", "cb060431", {3}}, {11, "cb070431", "cb070431", {3}},
    {12, "cb080431", "cb080431", {3}}, {13, "ca040031", "ca040031", {2}},
    {21, "cc000431", "cc001431", {2}, "46903002"}, {22, "cc010431", "cc011431", {3}, "46903002"},
    {23, "cc020431", "cc021431", {2}, "43903002"}, {24, "cc030431", "cc031431", {2}, "43903002"},
    {25, "cc040431", "cc041431", {2}, "46903002"}, {26, "cc050431", "cc050431", {2}, "46903001"},
    {27, "cc060431", "cc061431", {2}, "46903001"}, {28, "cd002031", "cd002031", {1}},
    {29, "cd010431", "cd011431", {1}}, {30, "cd020431", "cd021431", {1}}, {31, "cd030431", "cd031431", {1}},
    {32, "cd040431", "cd041431", {1}}, {33, "cd050431", "cd051431", {2}}, {34, "cd060431", "cd061431", {3}},
    {35, "cd070431", "cd072431", {1}}, {36, "cd080431", "cd080431", {1}}, {37, "cd090431", "cd091431", {1}},
    {38, "cd100431", "cd101431", {1}}, {39, "cd110431", "cd111431", {2}}, {40, "cd120431", "cd121431", {3}},
    {41, "cd130001", "cd130001", {1}}, {42, "cd140001", "cd140001", {1}}, {43, "cd150001", "cd150001", {1}},
    {44, "cd160001", "cd160001", {1}}, {45, "cd170001", "cd170001", {1}},
};

// No row carries a voice here; unit 35's serving form cd072031 breaks the 431 pattern, and 44
// leaves the scene open.
const LossRow kAssassinated[] = {
    {2, "ca030431", "ca030431", {3}}, {3, "ca050431", "ca050431", {3}}, {4, "cb000431", "cb000431", {3}},
    {5, "cb010431", "cb010431", {3}}, {6, "cb020431", "cb020431", {3}}, {7, "cb030431", "cb030431", {3}},
    {8, "cb040431", "cb040431", {3}}, {9, "cb050431", "cb050431", {3}}, {10, "cb060431", "cb060431", {3}},
    {11, "cb070431", "cb070431", {3}}, {12, "cb080431", "cb080431", {3}}, {13, "ca040031", "ca040031", {2}},
    {21, "cc000431", "cc001431", {3}}, {22, "cc010431", "cc011431", {3}}, {23, "cc020431", "cc021431", {3}},
    {24, "cc030431", "cc031431", {3}}, {25, "cc040431", "cc041431", {3}}, {26, "cc050431", "cc051431", {3}},
    {27, "cc060431", "cc061431", {2}}, {28, "cd002031", "cd002031", {3}},
    {29, "cd010431", "cd011431", {3}}, {30, "cd020431", "cd021431", {3}}, {31, "cd030431", "cd031431", {3}},
    {32, "cd040431", "cd041431", {2}}, {33, "cd050431", "cd051431", {2}}, {34, "cd060431", "cd061431", {2}},
    {35, "cd070431", "cd072031", {3}}, {36, "cd080431", "cd080431", {3}}, {37, "cd090431", "cd091431", {2}},
    {38, "cd100431", "cd101431", {3}}, {39, "cd110431", "cd111431", {3}}, {40, "cd120431", "cd121431", {3}},
    {41, "cd130001", "cd130001", {1}}, {42, "cd140001", "cd140001", {1}}, {43, "cd150001", "cd150001", {1}},
    {44, "cd160001", "cd160001", {1}, nullptr, false}, {45, "cd170001", "cd170001", {2}},
};

// Unit 9 is left out, because its two-step collapse is checked on its own; units 2 and 8 have two
// pages.
const LossRow kOverwork[] = {
    {2, "ca030431", "ca030431", {3, 2}}, {3, "ca050431", "ca050431", {2}}, {4, "cb000431", "cb000431", {3}},
    {5, "cb010431", "cb010431", {1}}, {6, "cb020431", "cb020431", {3}}, {7, "cb030431", "cb030431", {2}},
    {8, "cb040431", "cb040431", {2, 3}}, {10, "cb060431", "cb060431", {3}}, {11, "cb070431", "cb070431", {2}},
    {12, "cb080431", "cb080431", {2}}, {13, "ca040031", "ca040031", {2}, nullptr, false},
    {21, "cc000431", "cc001431", {2}}, {22, "cc010431", "cc011431", {3}}, {23, "cc020431", "cc021431", {2}},
    {24, "cc030431", "cc031431", {3}}, {25, "cc040431", "cc041431", {2}}, {26, "cc050431", "cc051431", {3}},
    {27, "cc060431", "cc061431", {3}}, {28, "cd002031", "cd002031", {3}},
    {29, "cd010431", "cd011431", {3}}, {30, "cd020431", "cd021431", {3}}, {31, "cd030431", "cd031431", {2}},
    {32, "cd040431", "cd041431", {1}}, {33, "cd050431", "cd051431", {3}}, {34, "cd060431", "cd061431", {2}},
    {35, "cd070431", "cd072431", {3}}, {36, "cd080431", "cd080431", {1}}, {37, "cd090431", "cd091431", {3}},
    {38, "cd100431", "cd101431", {2}}, {39, "cd110431", "cd111431", {2}}, {40, "cd120431", "cd121431", {3}},
    {41, "cd130001", "cd130001", {1}}, {42, "cd140001", "cd140001", {1}}, {43, "cd150001", "cd150001", {1}},
    {44, "cd160001", "cd160001", {1}}, {45, "cd170001", "cd170001", {2}},
};
// clang-format on

struct Family
{
    // Member name handed to PlayMember.
    const char16_t* name;
    // Views one of the tables above without copying it.
    std::span<const LossRow> rows;
};

const Family kFamilies[] = {
    { u"DisgraceLine", kDisgrace },
    { u"DeathLine", kDeath },
    { u"AssassinatedLine", kAssassinated },
    { u"OverworkCollapse", kOverwork },
};

// The standing figure after the words: the same form and code, pose 03.
std::string Standing(const char* falling)
{
    // Keeps the first five characters and appends 030, so cc001431 becomes cc001030 and cd002031
    // becomes cd002030.
    return std::string(falling).substr(0, 5) + "030";
}

std::string VoicePath(int unit, const char* number)
{
    // The unit's voice code, once converted to UTF-8, names both the folder and the file prefix:
    // code C with number 46904001 gives tav/vce/C/C_46904001.wav.
    std::string code = tav::ToUtf8(GTav::VoiceCode(unit));
    return "tav/vce/" + code + "/" + code + "_" + number + ".wav";
}

class LossScenesTest : public CallsFixture
{
protected:
    // The last backdrop put up before the first page.
    std::string OpeningBackdrop() const
    {
        // Stays empty when no layer-0 sprite comes before the first click wait, which is how cases
        // without a backdrop are told apart.
        std::string last;
        for (const std::string& call : drama.calls)
        {
            // The first click wait marks the first page, and nothing after it counts as the
            // opening.
            if (call == "WaitClick(180)")
                break;
            // rfind at position 0 is a prefix test, so only layer-0 sprite calls are kept, and the
            // last one wins.
            if (call.rfind("SetSprite(0,", 0) == 0)
                last = call;
        }
        return last;
    }
};

TEST_F(LossScenesTest, MembersShowTheFallTheWordsAndTheStandingFigure)
{
    // The uniform variable at 1 lets unit 26's serving column apply wherever that column differs.
    drama.variables[GTav::VarUniform26] = 1;
    for (const Family& family : kFamilies)
    {
        for (const LossRow& row : family.rows)
        {
            for (int master : { 0, 1 })
            {
                Reset();
                SetMaster(row.id, master);
                PlayMember(family.name, row.id);
                std::string where
                    = tav::ToUtf8(family.name) + std::to_string(row.id) + " master " + std::to_string(master);
                // Master 1 selects the serving column; any other master keeps the plain one.
                const char* falling = master == 1 ? row.serving : row.plain;
                // Ids 41 to 45 have faces only: nothing on layer 1, and a face on layer 11 that is
                // cleared again.
                if (row.id >= 41)
                {
                    EXPECT_EQ(Only("SetSprite(1,"), Calls {}) << where;
                    EXPECT_EQ(Only("SetSprite(11,"), (Calls { SpriteCall(11, falling), SpriteCall(11, nullptr) }))
                        << where;
                }
                else
                {
                    // Other units fall, then stand on layer 1 in the same form with pose 030.
                    EXPECT_EQ(Only("SetSprite(1,"),
                        (Calls { SpriteCall(1, falling), SpriteCall(1, Standing(falling).c_str()) }))
                        << where;
                }
                EXPECT_EQ(PageLines(), row.lines) << where;
                // A row without a voice number expects no voice at all.
                EXPECT_EQ(Voices(), row.voice ? Calls { VoicePath(row.id, row.voice) } : Calls {}) << where;
                EXPECT_EQ(Ended(), row.ends) << where;
                // None of these members may set variable 105 to 1.
                EXPECT_FALSE(Has("SetVariable(105,1)")) << where;
                // Every member must play without reporting a script error.
                EXPECT_EQ(Only("ReportScriptError"), Calls {}) << where;
            }
        }
    }
}

TEST_F(LossScenesTest, OpeningsByFamily)
{
    struct Case
    {
        const char16_t* family;
        int id;
        // Value placed in SubjectArea before the member plays.
        int area;
        const char* backdrop; // null: none before the page
        bool areaScene = false; // the area opener with its music
    };
    // clang-format off
    const Case cases[] = {
        {u"DisgraceLine", 2, 2, "ha170000"}, {u"DisgraceLine", 30, 4, "ha170000"},
        {u"DisgraceLine", 25, 4, "ha140000"}, {u"DisgraceLine", 22, 4, nullptr},
        {u"DisgraceLine", 13, 13, "ha130000", true}, // the bishop's area
        {u"DeathLine", 1, 1, "ha160000"}, {u"DeathLine", 3, 3, "hb000100"}, {u"DeathLine", 10, 10, "ha210000"},
        {u"DeathLine", 11, 11, "ha200000"}, {u"DeathLine", 13, 13, "ha140000"}, {u"DeathLine", 7, 7, "ha100000"},
        {u"DeathLine", 27, 4, "ha310000", true},
        {u"AssassinatedLine", 12, 12, "ha100000"}, {u"AssassinatedLine", 44, 3, "ha310000", true},
        {u"OverworkCollapse", 2, 2, "ha101000"}, {u"OverworkCollapse", 3, 3, "ha351100"},
        {u"OverworkCollapse", 7, 7, "ha111000"}, {u"OverworkCollapse", 10, 10, "ha211000"},
        {u"OverworkCollapse", 11, 11, "ha201000"}, {u"OverworkCollapse", 12, 12, "ha100000"},
        {u"OverworkCollapse", 30, 11, "ha311000"}, {u"OverworkCollapse", 30, 3, "ha311000"},
        {u"OverworkCollapse", 30, 4, "ha310000"}, {u"OverworkCollapse", 1, 1, "ha310000"},
        {u"OverworkCollapse", 13, 13, "ha310000"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        Reset();
        script->SubjectArea = c.area;
        PlayMember(c.family, c.id);
        std::string where = tav::ToUtf8(c.family) + std::to_string(c.id);
        // A null backdrop expects an empty string, meaning no layer-0 sprite before the first
        // page.
        EXPECT_EQ(OpeningBackdrop(), c.backdrop ? SpriteCall(0, c.backdrop, "bac") : "") << where;
        // The 30-frame mus03 music comes only with the area opener, so it marks the area-scene
        // cases.
        EXPECT_EQ(Has("SetMusic(30,tav/mus/mus03.mlf)"), c.areaScene) << where;
    }
    // The lords' own rooms come up through a 10-frame transition before the
    // page, as does the sick room.
    for (int id : { 4, 21 })
    {
        Reset();
        PlayMember(u"OverworkCollapse", id);
        // The transition's wait must come before the first page's click.
        EXPECT_LT(Find("WaitFrames(10)"), Find("WaitClick(180)")) << id;
    }
}

TEST_F(LossScenesTest, SpecialFiguresAndSounds)
{
    // Unit 26 wears the uniform only when VarUniform26 is 1; in the
    // disgrace and death notices it keeps its plain form.
    SetMaster(26, 1);
    drama.variables[GTav::VarUniform26] = 0;
    PlayMember(u"OverworkCollapse", 26);
    EXPECT_EQ(Only("SetSprite(1,").front(), SpriteCall(1, "cc050431"));
    // Unit 35 assassinated while serving the princess crouches in uniform.
    Reset();
    SetMaster(35, 1);
    // Master 1 selects cd072031, and its standing figure follows as cd072030.
    PlayMember(u"AssassinatedLine", 35);
    EXPECT_EQ(Only("SetSprite(1,"), (Calls { SpriteCall(1, "cd072031"), SpriteCall(1, "cd072030") }));
    // Unit 28 hears the blade: the sound before its page.
    Reset();
    PlayMember(u"AssassinatedLine", 28);
    int sound = Find("SetSound(tav/snd/snd070.wav)");
    // Find gives a negative index when the call is missing, so this guards the ordering check
    // below.
    ASSERT_GE(sound, 0);
    EXPECT_LT(sound, Find("WaitClick(180)"));
    // Unit 9 collapses in two steps: pose 13, then the fall.
    Reset();
    PlayMember(u"OverworkCollapse", 9);
    // Unit 9 shows pose 131 first, then falls, then stands, over two pages.
    EXPECT_EQ(Only("SetSprite(1,"),
        (Calls { SpriteCall(1, "cb050131"), SpriteCall(1, "cb050431"), SpriteCall(1, "cb050030") }));
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 3 }));
    EXPECT_TRUE(Ended());
    // The princess's death and collapse: the maid speaks beside her face.
    for (const char16_t* family : { u"DeathLine", u"OverworkCollapse" })
    {
        Reset();
        PlayMember(family, 1);
        EXPECT_EQ(Only("SetSprite(1,"), (Calls { SpriteCall(1, "ca010431"), SpriteCall(1, "ca010030") }));
        EXPECT_TRUE(Has(SpriteCall(11, "ca000001")));
        EXPECT_EQ(Speakers().front(), "侍女");
        EXPECT_TRUE(Ended());
    }
    // Reset runs at the top of each pass, so this sees only the last pass (OverworkCollapse): two
    // pages of two lines.
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 2 }));
}

TEST_F(LossScenesTest, ThePrincessDisgracedEndsTheGame)
{
    // In the default state the princess's disgrace runs past the maid's page to a game over.
    PlayMember(u"DisgraceLine", 1);
    EXPECT_EQ(Voices(), Calls { "tav/vce/mai/mai_02904002.wav" });
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 2, 2 }));
    EXPECT_EQ(Speakers(), (Calls { "侍女", "\u3000\u3000", "\u3000\u3000" }));
    Calls p = drama.Presentation();
    // The last four calls clear the screen, put up ib040000 through a 30-frame transition, and
    // wait on a click.
    EXPECT_EQ(Calls(p.end() - 4, p.end()),
        (Calls { "ClearScreen()", SpriteCall(0, "ib040000", "bac"), "SetTransition(30,null,0)", "WaitClick(180)" }));
    // The game-over variable is set to 1.
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 1);
    EXPECT_EQ(Count("SetMusic(20,null)"), 0); // the fade of FadeOutScene keeps the music; no end
    // Outside a running game: only the maid's page, then the end.
    Reset();
    drama.variables[GTav::VarGameOver] = 0;
    // In the title state the member stops after the maid's single page and leaves the game-over
    // variable alone.
    data.state = GTav::kStateTitle;
    PlayMember(u"DisgraceLine", 1);
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    EXPECT_TRUE(Ended());
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 0);
}

TEST_F(LossScenesTest, ThePrincessAssassinatedEndsTheGame)
{
    PlayMember(u"AssassinatedLine", 1);
    // The first call already changes to mus02 over 30 frames.
    EXPECT_EQ(drama.calls.front(), "SetMusic(30,tav/mus/mus02.mlf)");
    // Twelve pages in the running game, with the hb010000 backdrop shown exactly once.
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 2, 2, 3, 3, 3, 3, 3, 3, 2, 3, 3 }));
    EXPECT_EQ(Count(SpriteCall(0, "hb010000", "bac")), 1);
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 1);
    // The scene is left open even though the game is over.
    EXPECT_FALSE(Ended());
    Reset();
    drama.variables[GTav::VarGameOver] = 0;
    data.state = GTav::kStateTitle;
    PlayMember(u"AssassinatedLine", 1);
    // In the title state there is no music change, only three pages, then the end, and no game
    // over.
    EXPECT_FALSE(Has("SetMusic(30,tav/mus/mus02.mlf)"));
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 2, 2 }));
    EXPECT_TRUE(Ended());
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 0);
}

TEST_F(LossScenesTest, AStopEndsTheMemberAtOnce)
{
    // Stopped at the princess's last wait: no game over.
    for (const char16_t* family : { u"DisgraceLine", u"AssassinatedLine" })
    {
        Reset();
        drama.variables[GTav::VarGameOver] = 0;
        PlayMember(family, 1);
        // A first full run counts the member's waits; the second run stops at the last of them.
        int waits = drama.waits;
        Reset();
        drama.variables[GTav::VarGameOver] = 0;
        drama.stopAtWait = waits;
        PlayMember(family, 1);
        // A stop at that final wait leaves the game-over variable at 0, so it is set only after
        // the wait completes.
        EXPECT_EQ(drama.variables[GTav::VarGameOver], 0);
    }
    // Stopped at a knight's page: no standing figure and no end.
    Reset();
    // Unit 22 stops at its page's wait: the falling figure is up, the standing one never follows,
    // and the scene does not end.
    drama.stopAtWait = 1;
    PlayMember(u"DeathLine", 22);
    EXPECT_EQ(Only("SetSprite(1,").size(), 1u);
    EXPECT_FALSE(Ended());
    // The sick room's own stop does not end the member: its page follows.
    Reset();
    drama.stopAtWait = 1;
    PlayMember(u"OverworkCollapse", 30);
    // The page's three lines still play after the sick room's stop, yet the member leaves the
    // scene open.
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    EXPECT_FALSE(Ended());
}

} // namespace
} // namespace GTavTest
