// Conversation scenes: the speaker's half (opener, speaking and silent
// figure), the listener's half (figure beside it, page, end), the forms of
// the knights by master, the faces of units 41 to 45 and the placeholders.
#include "script/ScriptIds.h"
#include "script/kit/AreaScene.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

// One row per knight unit 21 to 45: its id, the prefix of its sprite names, the line count of the
// single page each conversation half shows, and the pose digits of its figure as the black noble's
// listener.
struct TalkRow
{
    int id;
    const char* code;
    int sameSpeaker, sameListener, otherSpeaker, otherListener, blackListener;
    // Read only by Knight() for BlackNobleTalkListener; it is 0 for units 41 to 45, whose rows
    // check a face on layer 11 instead of a figure.
    int blackPose;
};

// clang-format off
const TalkRow kTalks[] = {
    {21, "cc00", 2, 2, 3, 2, 2, 42}, {22, "cc01", 2, 3, 3, 3, 3, 22}, {23, "cc02", 3, 3, 3, 3, 2, 22},
    {24, "cc03", 3, 3, 3, 3, 3, 2},  {25, "cc04", 2, 3, 3, 3, 2, 42}, {26, "cc05", 3, 3, 3, 3, 3, 22},
    {27, "cc06", 1, 1, 1, 1, 2, 2},  {28, "cd00", 2, 2, 3, 3, 3, 2},  {29, "cd01", 3, 3, 3, 3, 2, 2},
    {30, "cd02", 2, 3, 3, 3, 2, 42}, {31, "cd03", 3, 2, 3, 2, 3, 2},  {32, "cd04", 1, 2, 1, 1, 1, 2},
    {33, "cd05", 2, 2, 3, 3, 1, 42}, {34, "cd06", 2, 3, 3, 3, 3, 2},  {35, "cd07", 3, 3, 3, 3, 1, 42},
    {36, "cd08", 1, 2, 2, 2, 2, 2},  {37, "cd09", 3, 3, 3, 3, 2, 22}, {38, "cd10", 3, 2, 3, 3, 1, 22},
    {39, "cd11", 1, 2, 3, 3, 2, 42}, {40, "cd12", 1, 2, 3, 3, 1, 42},
    {41, "cd13", 1, 1, 1, 1, 1, 0},  {42, "cd14", 1, 1, 1, 1, 1, 0},  {43, "cd15", 1, 1, 1, 1, 1, 0},
    {44, "cd16", 1, 1, 1, 1, 1, 0},  {45, "cd17", 1, 2, 2, 2, 1, 0},
};
// clang-format on

// The form digit of a knight's figure by its master (and VarUniform26).
char Form(int id, int master, int uniform26)
{
    // Units 28 and 36 return before the master test, so their form is the same for every master
    // and uniform value.
    if (id == 28)
        return '2';
    if (id == 36)
        return '0';
    // Any other unit not serving master 1 falls to form '0', so the unit 35 and unit 26 cases
    // below apply only under master 1.
    if (master != 1)
        return '0';
    if (id == 35)
        return '2';
    // Example: Form(26, 1, 1) gives '1' and Form(26, 1, 0) gives '0', while Form(26, 0, 1) already
    // returned '0' above.
    if (id == 26)
        return uniform26 == 1 ? '1' : '0';
    return '1';
}

// Builds the sprite name as code, form digit, two-digit pose and state digit; for row 40 with form
// '1', pose 4 and state 1 this gives "cd121041", the figure AStopLeavesTheFigureSpeaking expects.
std::string Knight(const TalkRow& row, char form, int pose, int state)
{
    // Five characters plus the terminator fit; snprintf truncates instead of overrunning if a pose
    // ever needs more than two digits.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%c%02d%d", form, pose, state);
    return std::string(row.code) + digits;
}

class ConversationScenesTest : public CallsFixture
{
};

// Every row is played as both speaker families, under masters 0 and 1 and uniform values 0 and 1,
// so each Form() branch is reached.
TEST_F(ConversationScenesTest, SpeakersOpenTheSceneAndStayOnIt)
{
    // Area 8 fixes the backdrop, which must be drawn before the first WaitClick(180), that is,
    // before the page waits.
    script->SubjectArea = 8;
    std::string backdrop = "SetSprite(0," + RecordingDrama::Text(GTav::AreaBackdropTable(8)) + ")";
    for (const TalkRow& row : kTalks)
    {
        for (const char16_t* family : { u"SameFactionTalkSpeaker", u"OtherFactionTalkSpeaker" })
        {
            // The family is told apart by its first letter: 'S' for SameFaction and 'O' for
            // OtherFaction.
            bool same = family[0] == u'S';
            for (int master : { 0, 1 })
            {
                for (int uniform : { 0, 1 })
                {
                    Reset();
                    SetMaster(row.id, master);
                    drama.variables[GTav::VarUniform26] = uniform;
                    PlayMember(family, row.id);
                    std::string where = RecordingDrama::Text(family) + std::to_string(row.id);
                    EXPECT_EQ(drama.calls.front(), "ClearScreen()") << where;
                    EXPECT_LT(Find(backdrop), Find("WaitClick(180)")) << where;
                    // Speakers show exactly one page, whose line count comes from the same or the
                    // other column of the row.
                    EXPECT_EQ(PageLines(), std::vector<int> { same ? row.sameSpeaker : row.otherSpeaker }) << where;
                    EXPECT_FALSE(Ended()) << where;
                    // Units 41 to 45 draw their face on layer 11 and then clear it, so the
                    // Knight() figure check below is skipped for them.
                    if (row.id >= 41)
                    {
                        std::string face = std::string(row.code) + "0001";
                        EXPECT_EQ(
                            Only("SetSprite(11,"), (Calls { SpriteCall(11, face.c_str()), SpriteCall(11, nullptr) }))
                            << where;
                        EXPECT_EQ(Has(SpriteCall(9, "hb000203", "bac")), row.id >= 42 && row.id <= 44) << where;
                        EXPECT_EQ(Has("SetText(1,……)"), row.id <= 44) << where; // silence only
                        continue;
                    }
                    char form = Form(row.id, master, uniform);
                    // A knight first shows its speaking figure (state 1) and then its silent one
                    // (state 0) on layer 1, both with pose 4.
                    EXPECT_EQ(Only("SetSprite(1,"),
                        (Calls { SpriteCall(1, Knight(row, form, 4, 1).c_str()),
                            SpriteCall(1, Knight(row, form, 4, 0).c_str()) }))
                        << where << " master " << master << " uniform " << uniform;
                    // The silent figure is the last call, so the speaker leaves the scene open on
                    // it, with no ClearScreen.
                    EXPECT_EQ(drama.calls.back(), SpriteCall(1, Knight(row, form, 4, 0).c_str())) << where;
                }
            }
        }
    }
}

TEST_F(ConversationScenesTest, ListenersJoinAndEndTheScene)
{
    for (const TalkRow& row : kTalks)
    {
        struct Half
        {
            const char16_t* family;
            int lines;
            int pose;
        };
        // The same and other families use pose 2; the black noble's listener takes the row's own
        // pose.
        const Half halves[] = {
            { u"SameFactionTalkListener", row.sameListener, 2 },
            { u"OtherFactionTalkListener", row.otherListener, 2 },
            { u"BlackNobleTalkListener", row.blackListener, row.blackPose },
        };
        for (const Half& half : halves)
        {
            for (int master : { 0, 1 })
            {
                Reset();
                SetMaster(row.id, master);
                // The uniform variable stays 1 here, so unit 26's form depends on its master
                // alone.
                drama.variables[GTav::VarUniform26] = 1;
                PlayMember(half.family, row.id);
                std::string where = RecordingDrama::Text(half.family) + std::to_string(row.id);
                EXPECT_EQ(PageLines(), std::vector<int> { half.lines }) << where;
                // Unlike a speaker, a listener ends the scene and clears the screen as its last
                // call.
                EXPECT_TRUE(Ended()) << where;
                EXPECT_EQ(drama.calls.back(), "ClearScreen()") << where;
                EXPECT_FALSE(Has("SetMusic(30,tav/mus/mus03.mlf)")) << where; // no opener of its own
                if (row.id >= 41)
                {
                    std::string face = std::string(row.code) + "0001";
                    EXPECT_EQ(Only("SetSprite(11,"), Calls { SpriteCall(11, face.c_str()) }) << where;
                    continue;
                }
                // A knight listener shows a single speaking figure (state 1) on layer 2, not the
                // speaker's layer 1.
                EXPECT_EQ(Only("SetSprite(2,"),
                    Calls { SpriteCall(2, Knight(row, Form(row.id, master, 1), half.pose, 1).c_str()) })
                    << where;
            }
        }
    }
}

// Under master 2 the play leaves the stored copy at 7; under master 1 with the variable at 1 the
// copy becomes 1.
TEST_F(ConversationScenesTest, Unit26KeepsTheUniformItReadWhileServingThePrincess)
{
    script->Uniform26Copy() = 7;
    SetMaster(26, 2);
    PlayMember(u"SameFactionTalkSpeaker", 26);
    EXPECT_EQ(script->Uniform26Copy(), 7);
    SetMaster(26, 1);
    drama.variables[GTav::VarUniform26] = 1;
    PlayMember(u"SameFactionTalkSpeaker", 26);
    EXPECT_EQ(script->Uniform26Copy(), 1);
}

// Units 1 to 13 in all five families show only the same fixed one-page placeholder presentation.
TEST_F(ConversationScenesTest, LordsArePlaceholders)
{
    for (const char16_t* family : { u"SameFactionTalkSpeaker", u"SameFactionTalkListener", u"OtherFactionTalkSpeaker",
             u"OtherFactionTalkListener", u"BlackNobleTalkListener" })
    {
        for (int id = 1; id <= 13; ++id)
        {
            Reset();
            PlayMember(family, id);
            EXPECT_EQ(drama.Presentation(),
                (Calls { "SetVoice(null)", "SetText(0,書物)", "SetText(1,ダミー)", "SetTransition(0,null,0)",
                    "WaitClick(180)" }))
                << RecordingDrama::Text(family) << id;
        }
    }
}

TEST_F(ConversationScenesTest, AStopLeavesTheFigureSpeaking)
{
    SetMaster(40, 1);
    // Stopping at the first wait ends the play before the silent figure is set, so only the
    // state-1 figure remains.
    drama.stopAtWait = 1;
    PlayMember(u"SameFactionTalkSpeaker", 40);
    EXPECT_EQ(Only("SetSprite(1,"), Calls { SpriteCall(1, "cd121041") });
    Reset();
    drama.stopAtWait = 1;
    PlayMember(u"OtherFactionTalkListener", 22);
    // A listener stopped at its page neither ends the scene nor clears the screen.
    EXPECT_FALSE(Ended());
    EXPECT_FALSE(Has("ClearScreen()"));
}

} // namespace
} // namespace GTavTest
