// Knight 35's contract, hire, lead-in and ending: the pages by speaker,
// the plain marks of the contract and the hire, the ending's two answers
// (and a bad one, which goes straight to the close without a report), each
// closing with the coronation epilogue, and nothing else written.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight35Frame = SpeakerFixture;

constexpr const char* k35 = "テオ";
constexpr const char* kMaid = "侍女";
constexpr const char* kRegent = "摂政";
constexpr const char* kKitty = "ミーちゃん";
constexpr const char* kPrincess = "リュシエンヌ";
constexpr const char* kUnseen = "？？？";
// The first page of the coronation epilogue as recorded by SetTextLines, with "|" between the
// lines of the page; finding it means the epilogue played.
constexpr const char* kCoronationFirstLine
    = "SetTextLines(1,[翌日の剣誓の儀において、|諸侯はこぞって王女に剣を捧げた。])";

// Each scene's pages are compared only up to the first page spoken by the two ideographic spaces,
// which the test takes as the start of the coronation narration. The contract and the hire are
// marked by a flag and must not reach the coronation; the lead-in and the three ending rows are
// marked by a seen mark, and only the ending rows reach it.
TEST_F(Knight35Frame, Pages)
{
    const struct
    {
        const char16_t* scene;
        // Left empty for the scenes that ask nothing.
        std::vector<int> answers;
        const char* mark;
        std::vector<SpeakerRun> pages; // up to the coronation epilogue
        bool coronation;
    } cases[] = {
        { u"Scr67xxContract", {}, "SetFlag(170,1)",
            { { kRegent, 1 }, { k35, 2 }, { "猫", 1 }, { kMaid, 1 }, { k35, 1 }, { "猫", 1 }, { k35, 2 }, { kMaid, 1 },
                { k35, 3 }, { kMaid, 1 }, { kRegent, 1 }, { kMaid, 1 }, { kRegent, 1 }, { kMaid, 1 }, { kRegent, 1 },
                { k35, 3 }, { kRegent, 1 }, { k35, 2 }, { kMaid, 1 }, { k35, 3 }, { kRegent, 3 }, { k35, 1 } },
            false },
        { u"Scr67xxHire", {}, "SetFlag(180,1)",
            { { kMaid, 1 }, { k35, 2 }, { kMaid, 2 }, { kUnseen, 1 }, { k35, 1 }, { kMaid, 3 }, { k35, 1 }, { "猫", 1 },
                { k35, 6 }, { kKitty, 1 }, { k35, 2 }, { kMaid, 1 }, { k35, 1 }, { kRegent, 1 } },
            false },
        { u"Scr67xxEndingLeadIn", {}, "MarkSeen(171)", { { k35, 2 }, { kKitty, 1 }, { k35, 2 } }, false },
        { u"Scr67xxEnding", { 0 }, "MarkSeen(181)",
            { { k35, 1 }, { kKitty, 1 }, { k35, 4 }, { kMaid, 1 }, { k35, 2 }, { kMaid, 1 }, { k35, 3 }, { kMaid, 2 },
                { k35, 2 }, { kMaid, 1 }, { k35, 1 }, { kMaid, 2 }, { k35, 1 }, { kMaid, 1 }, { kPrincess, 1 },
                { kMaid, 1 }, { k35, 1 }, { kMaid, 1 }, { k35, 1 }, { kMaid, 3 }, { k35, 2 }, { kMaid, 1 },
                { kKitty, 1 }, { kMaid, 1 }, { k35, 2 }, { kMaid, 1 }, { k35, 1 }, { kKitty, 1 }, { kMaid, 2 } },
            true },
        { u"Scr67xxEndingBody", { 1 }, "MarkSeen(181)",
            { { k35, 1 }, { kKitty, 1 }, { k35, 4 }, { kMaid, 1 }, { k35, 2 }, { kMaid, 1 }, { k35, 3 }, { kMaid, 2 },
                { k35, 2 }, { kMaid, 1 }, { k35, 1 }, { kMaid, 2 }, { k35, 1 }, { kMaid, 1 }, { kPrincess, 1 },
                { kMaid, 1 }, { k35, 2 }, { kMaid, 3 }, { k35, 1 }, { kMaid, 1 }, { k35, 1 }, { kMaid, 1 },
                { kKitty, 1 }, { kMaid, 1 }, { k35, 1 }, { kMaid, 1 }, { k35, 3 }, { kMaid, 3 }, { k35, 1 },
                { kMaid, 1 }, { kUnseen, 2 }, { kKitty, 1 }, { kMaid, 1 }, { k35, 1 }, { kMaid, 1 }, { k35, 5 },
                { kKitty, 1 }, { kMaid, 2 } },
            true },
        { u"Scr67xxEndingBody", { 2 }, "MarkSeen(181)",
            { { k35, 1 }, { kKitty, 1 }, { k35, 4 }, { kMaid, 1 }, { k35, 2 }, { kMaid, 1 }, { k35, 3 }, { kMaid, 2 },
                { k35, 2 }, { kMaid, 1 }, { k35, 1 }, { kMaid, 2 }, { k35, 1 }, { kMaid, 1 } },
            true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " " << Answers(c.answers));
        Reset();
        Play(c.scene, c.answers);
        // A non-negative index means the line was found; -1 means the scene never showed it.
        const int coronation = Find(kCoronationFirstLine);
        EXPECT_EQ(coronation >= 0, c.coronation);
        std::string order;
        for (const PageRecord& page : Pages())
        {
            // Everything from this page on, the epilogue included, is left out of the comparison.
            if (page.speaker == "\u3000\u3000")
                break; // the coronation epilogue's narration
            order += (order.empty() ? "" : " / ") + page.speaker;
        }
        // The ending's answers 0 and 1 share their pages up to the princess's page and part after
        // it. Answer 2 stops after the first fourteen runs and goes straight to the coronation.
        EXPECT_EQ(order, Order(c.pages));
        EXPECT_TRUE(Has(c.mark));
        // No row may write a variable, and none may report, not even the third ending answer,
        // which is not one of the two handled answers.
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_TRUE(Only("ReportScriptError").empty());
    }
}

} // namespace
} // namespace GTavTest
