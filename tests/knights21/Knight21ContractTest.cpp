// Knight 21's contract and first hire: the pages of each path through the
// meeting's choices, the seen flag that the gallery sets too, the parts
// still called after the game ended, and the scenes changing nothing else.
#include "tests/retainers34/RouteFixture.h"

#include <cstring>

namespace GTavTest
{
namespace
{

constexpr const char* kHugues = "ユーグ";
constexpr const char* kPrincess = "リュシエンヌ";
constexpr const char* kRegent = "摂政";
constexpr const char* kMaid = "侍女";

class Knight21Contract : public RouteFixture
{
protected:
    bool VariablesUnset() const
    {
        for (int v : drama.variables)
            if (v != RecordingDrama::kUnsetValue)
                return false;
        return true;
    }
};

TEST_F(Knight21Contract, ArrivalPagesOfTheGuardsAndTheKnight)
{
    Play(u"Scr4010GateArrival");
    EXPECT_EQ(PagesOf(kHugues), 13);
    EXPECT_EQ(PagesOf("古参の門番") + PagesOf("若い門番"), 23);
    EXPECT_EQ(Count("SetVoice(tav/vce/hug/hug_40100113.wav)"), 1);
    EXPECT_EQ(Count("MarkSeen(79)"), 1);
}

struct MeetingCase
{
    std::vector<int> answers; // the four choices of the meeting
    int princessPages;
    int huguesPages; // 24, his answer to the thanks (2, 1, 1) and to the uniform (1, 2, 2)
    int regentPages;
    const char* report; // null: none
};

const MeetingCase kMeetings[] = {
    { { 0, 0, 0, 0 }, 4, 27, 10, nullptr },
    { { 1, 1, 1, 1 }, 4, 27, 9, nullptr },
    { { 2, 2, 2, 2 }, 3, 27, 9, nullptr }, // the silent thanks has no echo page
    { { 0, 0, 0, 7 }, 3, 27, 7, "ReportScriptError(scr/4010.txt(1452))" },
    { { 7, 0, 0, 0 }, 3, 27, 10, "ReportScriptError(scr/4010.txt(829))" },
};

class Knight21Meeting : public Knight21Contract, public ::testing::WithParamInterface<MeetingCase>
{
};

TEST_P(Knight21Meeting, PagesOfEachPath)
{
    const MeetingCase& c = GetParam();
    data->SetState(4); // collection mode: replay changes nothing but the seen flag
    Play(u"Scr4010ContractMeeting", c.answers);
    EXPECT_EQ(PagesOf(kPrincess), c.princessPages);
    EXPECT_EQ(PagesOf(kRegent), c.regentPages);
    EXPECT_EQ(PagesOf(kHugues), c.huguesPages);
    EXPECT_GT(PagesOf(kMaid), 0);
    EXPECT_EQ(Count("ReportScriptError(scr/4010.txt(1452))") + Count("ReportScriptError(scr/4010.txt(829))"),
        c.report ? 1 : 0);
    if (c.report)
    {
        EXPECT_EQ(Count(c.report), 1);
    }
    // Every path ends with the scene end on the plain backdrop.
    ASSERT_FALSE(drama.calls.empty());
    EXPECT_EQ(Count("SetSprite(0,tav/spr/bac/hb000100.spr)"), 2);
    EXPECT_TRUE(VariablesUnset());
}

INSTANTIATE_TEST_SUITE_P(Answers, Knight21Meeting, ::testing::ValuesIn(kMeetings));

TEST_F(Knight21Contract, ContractPlaysThreePartsAndOnlyMarksSeen)
{
    data->SetState(4);
    Play(u"Scr4010Contract", { 0, 0, 0, 0, 0, 0 });
    EXPECT_EQ(Count("MarkSeen(79)"), 1);
    EXPECT_TRUE(VariablesUnset());
    EXPECT_EQ(Count("ReportScriptError(scr/4010.txt(506))"), 0);
    EXPECT_EQ(PagesOf(kHugues), 13 + 1 + 24 + 2 + 1);
}

TEST_F(Knight21Contract, LaterPartsStillCalledWhenTheGameEndsInTheArrival)
{
    drama.stopAtWait = 1;
    Play(u"Scr4010Contract");
    EXPECT_EQ(Count("MarkSeen(79)"), 1);
    EXPECT_EQ(Count("SetMusic(30,tav/mus/mus06.mlf)"), 2); // the arrival's and the court's openings
    EXPECT_EQ(Count("SetSound(tav/snd/snd012.wav)"), 1); // the meeting's first step
    EXPECT_EQ(PagesOf(kHugues) + PagesOf(kMaid) + PagesOf(kRegent), 0);
}

TEST_F(Knight21Contract, FirstHireChangesNothing)
{
    Play(u"Scr4010FirstHire");
    EXPECT_EQ(PagesOf(kRegent), 1);
    EXPECT_EQ(PagesOf(kHugues), 2);
    EXPECT_EQ(Count("SetMusic(0,tav/mus/mus03.mlf)"), 1);
    EXPECT_EQ(Count("ClearScreen()"), 1); // only the scene end's
    for (const std::string& call : drama.calls)
        EXPECT_TRUE(call.rfind("MarkSeen(", 0) != 0 && call.rfind("SetFlag(", 0) != 0) << call;
    EXPECT_TRUE(VariablesUnset());
}

} // namespace
} // namespace GTavTest
