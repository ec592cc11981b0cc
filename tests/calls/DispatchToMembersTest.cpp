// The character-call dispatcher reaches these scenes: per call kind and
// selectors the member of the subject plays (told apart by the figure it
// shows), after the area caption where the call has one.
#include "script/ScriptIds.h"
#include "script/dispatch/DispatchCharaCall.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

struct DispatchCase
{
    int kind;
    int phase;
    int battleKind;
    const char* shown; // a sprite only that member shows
    bool caption;
};

// clang-format off
const DispatchCase kCases[] = {
    {GTav::CallConversation, 0, 0, "SetSprite(1,tav/spr/cha/cd020041.spr)", false}, // same master, speaker
    {GTav::CallConversation, 4, 2, "SetSprite(2,tav/spr/cha/cd020021.spr)", false}, // same master, listener
    {GTav::CallConversation, 0, 1, "SetSprite(1,tav/spr/cha/cd020041.spr)", false}, // invitation
    {GTav::CallConversation, 4, 1, "SetSprite(2,tav/spr/cha/cd020421.spr)", false}, // reply to the black noble's knight
    {GTav::CallConversation, 4, 3, "SetSprite(2,tav/spr/cha/cd020021.spr)", false}, // reply
    {GTav::CallLobbying, 0, 0, "SetSprite(2,tav/spr/cha/cd020031.spr)", true},
    {GTav::CallSuppression, 1, 0, "SetSprite(1,tav/spr/cha/cd020031.spr)", false},
    {GTav::CallSuppression, 2, 0, "SetSprite(2,tav/spr/cha/cd020231.spr)", false},
    {GTav::CallOverwork, 0, 0, "SetSprite(1,tav/spr/cha/cd020431.spr)", true},
    {GTav::CallAssassinated, 0, 0, "SetSprite(1,tav/spr/cha/cd020431.spr)", false},
    {GTav::CallDisgrace, 0, 0, "SetSprite(0,tav/spr/bac/ha170000.spr)", false},
    {GTav::CallDeath, 0, 0, "SetSprite(1,tav/spr/cha/cd020431.spr)", false},
};
// clang-format on

class DispatchToMembersTest : public CallsFixture
{
};

TEST_F(DispatchToMembersTest, EachCallPlaysItsMember)
{
    Name(data.block.areas[4].name, u"グランディエ");
    for (const DispatchCase& c : kCases)
    {
        Reset();
        script->CallKind = c.kind;
        script->Phase = c.phase;
        script->BattleKind = c.battleKind;
        script->Subject = 30;
        script->SubjectArea = 4;
        script->EventResult = 0;
        GTav::DispatchCharaCall(*script);
        std::string where = std::to_string(c.kind) + "/" + std::to_string(c.phase) + "/" + std::to_string(c.battleKind);
        EXPECT_TRUE(Has(c.shown)) << where;
        EXPECT_EQ(script->EventResult, 2) << where;
        int caption = Find("SetText(0,\u3000)");
        EXPECT_EQ(caption >= 0, c.caption) << where;
        if (c.caption)
        {
            EXPECT_LT(caption, Find(c.shown)) << where;
        }
    }
    // A subject without a member plays nothing and is still handled.
    Reset();
    script->CallKind = GTav::CallDeath;
    script->Subject = 17;
    script->EventResult = 0;
    GTav::DispatchCharaCall(*script);
    EXPECT_EQ(PageLines(), std::vector<int> {});
    EXPECT_EQ(script->EventResult, 2);
}

} // namespace
} // namespace GTavTest
