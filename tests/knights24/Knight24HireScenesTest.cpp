// Knight 24's first hire, his ending request and the painting-lesson
// question: the pages of every answer, the reports of a bad answer, and the
// question kept between lessons (also in a replay).
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// The menu with all three questions, offered when no known question is stored (unset, 0 or an
// out-of-range 7) and always in a replay.
constexpr const char* kAll
    = "SelectChoice([どうして絵を描いていなかったの？|どうして絵を描きたいの？|絵を描くのは楽しい？])";

class Knight24Hire : public CourtFixture
{
protected:
    // Counts only pages that both name Marcel as speaker and have a voice path starting with
    // `voicePrefix`, so the caller's prefix must begin with "tav/vce/".
    int MarcelPages(const char* voicePrefix) const
    {
        int n = 0;
        for (const PageRecord& page : Pages())
            if (page.speaker == "マルセル" && page.voice.rfind(voicePrefix, 0) == 0)
                ++n;
        return n;
    }
};

struct QuestionCase
{
    // Holds the number of the question already asked (1 why-not, 2 why, 3 fun); the stored
    // question is left out of the menu.
    int stored; // VarQuestionChoice24 before the lesson (-1: left unset)
    bool replay;
    int answer;
    const char* menu; // the options offered
    // Set to answer + 1 only when the full menu is offered; after a shortened menu the stored
    // value stays as it was.
    int storedAfter;
    const char* voice; // the answer's voice files
    int pages;
};

// Example: stored 2 drops "why", so answer 0 is still why-not, plays mar_435171 for 8 pages and
// leaves 2 stored.
TEST_F(Knight24Hire, PaintingQuestionOffersWhatWasNotAsked)
{
    const char* const skipWhyNot = "SelectChoice([どうして絵を描きたいの？|絵を描くのは楽しい？])";
    const char* const skipWhy = "SelectChoice([どうして絵を描いていなかったの？|絵を描くのは楽しい？])";
    const char* const skipFun = "SelectChoice([どうして絵を描いていなかったの？|どうして絵を描きたいの？])";
    const char* const whyNot = "SetVoice(tav/vce/mar/mar_435171";
    const char* const why = "SetVoice(tav/vce/mar/mar_435172";
    const char* const fun = "SetVoice(tav/vce/mar/mar_435173";
    const QuestionCase cases[] = {
        { 0, false, 0, kAll, 1, whyNot, 8 },
        { 0, false, 1, kAll, 2, why, 7 },
        { 0, false, 2, kAll, 3, fun, 6 },
        { -1, false, 2, kAll, 3, fun, 6 },
        { 7, false, 0, kAll, 1, whyNot, 8 },
        { 1, false, 0, skipWhyNot, 1, why, 7 },
        { 1, false, 1, skipWhyNot, 1, fun, 6 },
        { 2, false, 0, skipWhy, 2, whyNot, 8 },
        { 2, false, 1, skipWhy, 2, fun, 6 },
        { 3, false, 0, skipFun, 3, whyNot, 8 },
        { 3, false, 1, skipFun, 3, why, 7 },
        // A replay always offers all three and still keeps the question.
        { 1, true, 1, kAll, 2, why, 7 },
        { 3, true, 2, kAll, 3, fun, 6 },
    };
    for (const QuestionCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stored << (c.replay ? " replay " : " play ") << c.answer);
        Reset();
        if (c.stored >= 0)
            drama.variables[GTav::VarQuestionChoice24] = c.stored;
        // The state is put back after the play so a replay case cannot leak into the next case.
        data.state = c.replay ? 4 : GTav::kStateNormal;
        Play(u"Scr4351PaintingQuestion", { c.answer });
        data.state = GTav::kStateNormal;
        EXPECT_EQ(Count(c.menu), 1);
        // Exactly one menu is shown, so the count of `c.menu` also proves no other menu appeared.
        EXPECT_EQ(Only("SelectChoice(").size(), 1u);
        EXPECT_EQ(drama.variables[GTav::VarQuestionChoice24], c.storedAfter);
        // Adding 9 skips "SetVoice(" and leaves the path prefix, e.g. "tav/vce/mar/mar_435171",
        // that MarcelPages matches.
        EXPECT_EQ(MarcelPages(c.voice + 9), c.pages);
        EXPECT_EQ(PagesOf("マルセル"), c.pages);
        EXPECT_EQ(PagesOf("リュシエンヌ"), 1);
        EXPECT_EQ(Only("ReportScriptError(").size(), 0u);
        EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
    }
}

// Answer 3 lies past the last option of every menu here; the report line depends on which menu the
// stored value chose.
TEST_F(Knight24Hire, BadAnswersReportAndEnd)
{
    const struct
    {
        int stored;
        const char16_t* scene;
        const char* report;
    } cases[] = {
        { 0, u"Scr4351PaintingQuestion", "ReportScriptError(scr/4351.txt(3732))" },
        { 1, u"Scr4351PaintingQuestion", "ReportScriptError(scr/4351.txt(3754))" },
        { 2, u"Scr4351PaintingQuestion", "ReportScriptError(scr/4351.txt(3776))" },
        { 3, u"Scr4351PaintingQuestion", "ReportScriptError(scr/4351.txt(3798))" },
        { 0, u"Scr4370RequestToHusband", "ReportScriptError(scr/4370.txt(552))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.report);
        Reset();
        drama.variables[GTav::VarQuestionChoice24] = c.stored;
        // The scene runs with the bad answer and is expected to stop without showing any page.
        Play(c.scene, { 3 });
        EXPECT_EQ(Count(c.report), 1);
        EXPECT_TRUE(Pages().empty());
        // A bad answer must not touch the stored question.
        EXPECT_EQ(drama.variables[GTav::VarQuestionChoice24], c.stored);
    }
}

TEST_F(Knight24Hire, RequestToHusbandAnswers)
{
    // Each answer has two Marcel pages with its own voice pair: answer 0 plays 01 and 02, answer 1
    // plays 03 and 04.
    const int pages[] = { 2, 2 };
    const char* const voices[][2] = {
        { "SetVoice(tav/vce/mar/mar_43702001.wav)", "SetVoice(tav/vce/mar/mar_43702002.wav)" },
        { "SetVoice(tav/vce/mar/mar_43702003.wav)", "SetVoice(tav/vce/mar/mar_43702004.wav)" },
    };
    for (int answer = 0; answer < 2; ++answer)
    {
        Reset();
        Play(u"Scr4370RequestToHusband", { answer });
        EXPECT_EQ(PagesOf("マルセル"), pages[answer]);
        EXPECT_EQ(PagesOf("リュシエンヌ"), 1);
        for (const char* voice : voices[answer])
            EXPECT_EQ(Count(voice), 1) << voice;
        EXPECT_TRUE(Only("ReportScriptError(").empty());
    }
}

// Every answer of the hand kiss goes on to his leave-taking; a bad one is
// reported and goes on too. The scene leaves its last picture standing.
TEST_F(Knight24Hire, FirstHireAnswers)
{
    const struct
    {
        int answer;
        int princessPages;
        const char* voice;
    } cases[] = {
        { 0, 0, "SetVoice(tav/vce/mar/mar_43101014.wav)" },
        { 1, 1, "SetVoice(tav/vce/mar/mar_43101015.wav)" },
        { 2, 1, "SetVoice(tav/vce/mar/mar_43101016.wav)" },
        { 5, 0, nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.answer);
        Reset();
        Play(u"Scr4310FirstHire", { c.answer });
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.princessPages);
        // 14 common pages plus one reply page for a valid answer; the bad answer 5 adds none.
        EXPECT_EQ(PagesOf("マルセル"), 14 + (c.voice ? 1 : 0));
        EXPECT_EQ(PagesOf("女官クロエ") + PagesOf("女官マリー"), 13);
        EXPECT_EQ(PagesOf("摂政"), 5);
        EXPECT_EQ(PagesOf("侍女"), 3);
        if (c.voice)
        {
            EXPECT_EQ(Count(c.voice), 1);
        }
        // Only the bad answer is reported, and the leave-taking voice mar_43101017 plays on every
        // path.
        EXPECT_EQ(Count("ReportScriptError(scr/4310.txt(356))"), c.voice ? 0 : 1);
        EXPECT_EQ(Count("SetVoice(tav/vce/mar/mar_43101017.wav)"), 1);
        EXPECT_EQ(Count("SetSound(tav/snd/snd008.wav)"), 1);
        // The last call is the timed wait, so no clearing call follows it.
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
        // The hire scene leaves every drama flag at its unset value.
        for (int f : drama.flags)
            EXPECT_EQ(f, RecordingDrama::kUnsetValue);
    }
}

// The lessons and the lead-in call the question and her last request by
// other names; those names play the same pieces.
TEST_F(Knight24Hire, OtherNamesPlayTheSamePieces)
{
    const struct
    {
        const char16_t* scene;
        int stored;
        int answer;
        const char* menu;
        int marcelPages;
    } cases[] = {
        { u"Scr43xxQuestionAnswer", 0, 1, kAll, 7 },
        { u"Scr43xxQuestionAnswer", 2, 1, "SelectChoice([どうして絵を描いていなかったの？|絵を描くのは楽しい？])", 6 },
        { u"Scr4370LeadInReply", 0, 1, "SelectChoice([もう少し絵が上手になって|せめて公務は手伝ってね])", 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        // The stored question is set before each play because it decides the menu these other
        // names offer.
        drama.variables[GTav::VarQuestionChoice24] = c.stored;
        Play(c.scene, { c.answer });
        EXPECT_EQ(Count(c.menu), 1);
        // With 2 stored, answer 1 picks the fun question, giving 6 pages; with 0 stored, answer 1
        // is why, giving 7.
        EXPECT_EQ(PagesOf("マルセル"), c.marcelPages);
        EXPECT_TRUE(Has("SetSprite(2,tav/spr/cha/cc031030.spr)"));
    }
}

} // namespace
} // namespace GTavTest
