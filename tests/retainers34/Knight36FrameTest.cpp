// Knight 36's first hire, lead-in, ending and epilogue: the dark path
// offered only from the princess's ability 0 of 3600 (always in a
// replay), the answer kept for the ending choice, the lords' asides only
// for the living and never in a replay, and the reports of bad answers.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight36Frame = SpeakerFixture;

// Speaker name that counts knight 36's pages in every test below.
constexpr const char* k36 = "ギヨーム";
// Menu expected when the third option is offered; kTwoOptions below is the same list without that
// last option.
constexpr const char* kThreeOptions
    = "SelectChoice([今まで、ありがとう|最後に、本当の名前を教えて|わたしが、あなたに戦う理由をあげる])";
constexpr const char* kTwoOptions = "SelectChoice([今まで、ありがとう|最後に、本当の名前を教えて])";

// The rows pin the threshold: ability 3600 shows three options and 3599 shows two, while a replay
// shows three even with ability 0.
TEST_F(Knight36Frame, LeadInOffersTheDarkPathFromTheThreshold)
{
    const struct
    {
        // Written to ability[0] of unit 1 before the play; the offer depends only on this value
        // outside a replay.
        int ability;
        bool replay;
        int answer;
        const char* menu;
        // Only answer 2 from the three-option menu gives 8 pages; the last assertion ties the
        // music fade to that count.
        int pages; // of knight 36
        const char* report;
    } cases[] = {
        { 3600, false, 2, kThreeOptions, 8, nullptr },
        { 3600, false, 0, kThreeOptions, 7, nullptr },
        { 3599, false, 1, kTwoOptions, 7, nullptr },
        { 3599, false, 2, kTwoOptions, 6, "ReportScriptError(scr/6870.txt(126))" },
        { 0, true, 2, kThreeOptions, 8, nullptr },
        { 3600, false, 7, kThreeOptions, 6, "ReportScriptError(scr/6870.txt(126))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ability << " " << c.answer << (c.replay ? " replay" : " play"));
        Reset();
        data.state = c.replay ? 4 : GTav::kStateNormal;
        data.UnitAt(1).r->ability[0] = c.ability;
        // Cleared to -1 first, so any value read back afterwards was written by this play.
        script->TraceAt(GTav::CGTavScr::kSceneChoice) = -1;
        Play(u"Scr6870EndingLeadIn", { c.answer });
        EXPECT_TRUE(Has(c.menu));
        // SceneChoice and Band both keep the raw answer even when it was not on the menu; for
        // example, the 3599 row with answer 2 still reads back 2.
        EXPECT_EQ(script->SceneChoice(), c.answer);
        EXPECT_EQ(script->Band(), c.answer);
        EXPECT_EQ(PagesOf(k36), c.pages);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        // SetMusic(30,null) appears exactly when knight 36 speaks 8 pages, so only on the rows
        // that take the third option.
        EXPECT_EQ(Has("SetMusic(30,null)"), c.pages == 8);
        EXPECT_TRUE(Has("MarkSeen(138)"));
    }
}

TEST_F(Knight36Frame, EndingAsidesOnlyForTheLiving)
{
    const struct
    {
        // The same life value goes to all three lords; only 1 brings their asides, and neither 0
        // nor 2 does.
        int life; // of units 2, 3 and 4
        bool replay;
        int answer;
        // 14 narration pages come before the picture and 3 after it; the extra 1 appears only in
        // the row that also has 6 lord pages, so 14 + 1 + 3 = 18.
        int narration; // pages before the event picture and after it
        int lordPages;
        const char* report;
    } cases[] = {
        { 1, false, 0, 14 + 1 + 3, 6, nullptr },
        { 2, false, 1, 14 + 3, 0, nullptr },
        { 0, false, 2, 14 + 3, 0, nullptr },
        { 1, true, 0, 14 + 3, 0, nullptr },
        { 2, false, 5, 14 + 3, 0, "ReportScriptError(scr/6871.txt(208))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.life << " " << c.answer << (c.replay ? " replay" : " play"));
        Reset();
        data.state = c.replay ? 4 : GTav::kStateNormal;
        // Each of units 2, 3 and 4 gets the same life, so a row tests all lords alive or none.
        for (int lord : { 2, 3, 4 })
            data.UnitAt(lord).r->life = c.life;
        Play(u"Scr6871Ending", { c.answer });
        // Narration is counted under a speaker label made of two full-width spaces.
        EXPECT_EQ(PagesOf("\u3000\u3000"), c.narration);
        EXPECT_EQ(PagesOf("ゴドフロワ") + PagesOf("ラウル") + PagesOf("バルタザール"), c.lordPages);
        // The princess speaks once, except when an answer outside the options was reported.
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.report ? 0 : 1);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Has("MarkSeen(139)"));
    }
}

TEST_F(Knight36Frame, FirstHireAndEpilogue)
{
    Reset();
    Play(u"Scr6852FirstHire", { 1 });
    EXPECT_EQ(SpokenOrder(),
        Order({ { "摂政", 1 }, { k36, 1 }, { "摂政", 1 }, { k36, 1 }, { "摂政", 1 }, { k36, 2 }, { "リュシエンヌ", 1 },
            { k36, 1 }, { "摂政", 1 } }));
    Reset();
    Play(u"Scr6852FirstHire", { 3 });
    EXPECT_EQ(PagesOf("リュシエンヌ"), 0);
    EXPECT_EQ(Only("ReportScriptError"), Calls { "ReportScriptError(scr/6852.txt(113))" });
    Reset();
    Play(u"Scr68xxEndingEpilogue");
    EXPECT_EQ(SpokenOrder(),
        Order({ { "リシャール", 1 }, { k36, 1 }, { "リシャール", 1 }, { k36, 1 }, { "リシャール", 1 }, { k36, 1 },
            { "リシャール", 1 }, { k36, 2 }, { "リシャール", 1 } }));
    // The epilogue's last music call starts mus03 with no fade value.
    EXPECT_EQ(Only("SetMusic").back(), "SetMusic(0,tav/mus/mus03.mlf)");
}

} // namespace
} // namespace GTavTest
