// Riot suppression scenes: per knight the success pages and crowd ending,
// the failure pages and figure; unit 28's roar; the report's crowd scenes;
// placeholders and stops.
#include "script/ScriptIds.h"
#include "tests/calls/CallsFixture.h"

#include <map>

namespace GTavTest
{
namespace
{

// How the crowd answers a successful suppression; each ending has one crowd page shared by every
// knight with that ending.
enum class Ending
{
    Flees,
    YieldsToFame,
    Persuaded,
    Reconsiders,
};

// A knight's suppression expectations: code is the four-character sprite prefix, success lists the
// knight's own pages before the crowd's, and failure lists the failure pages.
struct RiotRow
{
    int id;
    const char* code;
    std::vector<int> success;
    Ending ending;
    std::vector<int> failure;
};

using enum Ending;

// clang-format off
const RiotRow kRiots[] = {
    {21, "cc00", {3, 2}, Reconsiders, {2}}, {22, "cc01", {3, 3}, Persuaded, {2}},
    {23, "cc02", {3, 3}, YieldsToFame, {3}}, {24, "cc03", {2, 2, 3}, Persuaded, {3}},
    {25, "cc04", {2, 3}, YieldsToFame, {3}}, {26, "cc05", {3, 3}, Persuaded, {3}},
    {27, "cc06", {2}, Flees, {2}}, {28, "cd00", {1, 1, 3}, Flees, {1, 2}},
    {29, "cd01", {3, 3, 3}, Persuaded, {2}}, {30, "cd02", {3, 1}, Flees, {3, 2}},
    {31, "cd03", {3, 3}, Reconsiders, {3}}, {32, "cd04", {2}, Flees, {2}},
    {33, "cd05", {3, 3, 3}, Reconsiders, {3}}, {34, "cd06", {3, 3}, Flees, {3, 2}},
    {35, "cd07", {2, 2, 2, 2}, Reconsiders, {3}}, {36, "cd08", {3, 3}, Flees, {3}},
    {37, "cd09", {3, 3}, Flees, {2}}, {38, "cd10", {2, 3}, YieldsToFame, {2}},
    {39, "cd11", {3, 3}, Flees, {3}}, {40, "cd12", {2, 3}, Reconsiders, {2}},
    {41, "cd13", {1}, Flees, {1}}, {42, "cd14", {1}, Flees, {1}}, {43, "cd15", {1}, Flees, {1}},
    {44, "cd16", {1}, Flees, {1}}, {45, "cd17", {2, 3, 3}, Persuaded, {1}},
};
// clang-format on

// The form digit by master; unit 26's uniform is not allowed here.
char Form(int id, int master)
{
    // Unit 28 always takes form 2; units 36 and 26, and any master but 1, take 0; otherwise master
    // 1 gives 1, or 2 for unit 35.
    if (id == 28)
        return '2';
    if (id == 36 || id == 26 || master != 1)
        return '0';
    return id == 35 ? '2' : '1';
}

std::string Knight(const RiotRow& row, int master, const char* poseAndState)
{
    // Row 30 with master 1 and pose 031 gives cd02 + 1 + 031 = cd021031.
    return std::string(row.code) + Form(row.id, master) + poseAndState;
}

class RiotScenesTest : public CallsFixture
{
protected:
    // The closing of a crowd scene: text window and upper layers emptied.
    Calls Emptied() const
    {
        // Seven calls in a fixed order: the text window, voice, both text lines, then layers 11 to
        // 13.
        return { "SetSprite(10,null)", "SetVoice(null)", "SetText(0,null)", "SetText(1,null)", "SetSprite(11,null)",
            "SetSprite(12,null)", "SetSprite(13,null)" };
    }
    Calls Tail(std::size_t n) const
    {
        Calls p = drama.Presentation();
        // With fewer than n calls it returns them all, so the comparison fails cleanly and never
        // slices out of range.
        return p.size() < n ? p : Calls(p.end() - static_cast<std::ptrdiff_t>(n), p.end());
    }
};

TEST_F(RiotScenesTest, SuccessesEndInTheirCrowdsAnswer)
{
    // The first crowd page seen for each ending; later knights with that ending are compared
    // against it.
    std::map<Ending, std::string> crowdPages;
    for (const RiotRow& row : kRiots)
    {
        for (int master : { 0, 1 })
        {
            Reset();
            SetMaster(row.id, master);
            drama.variables[GTav::VarUniform26] = 0;
            PlayMember(u"SuppressionSuccess", row.id);
            std::string where = std::to_string(row.id) + " master " + std::to_string(master);
            std::vector<int> pages = row.success;
            // The crowd page is appended: 3 lines for Persuaded, 2 for the other endings.
            pages.push_back(row.ending == Persuaded ? 3 : 2);
            EXPECT_EQ(PageLines(), pages) << where;
            EXPECT_EQ(Speakers().back(), "群衆") << where;
            EXPECT_EQ(Tail(7), Emptied()) << where;
            // The member leaves the scene open.
            EXPECT_FALSE(Ended()) << where; // the report ends the scene
            if (row.id >= 41)
            {
                std::string face = std::string(row.code) + "0001";
                EXPECT_EQ(Only("SetSprite(11,").front(), SpriteCall(11, face.c_str())) << where;
                // The line of dots appears for ids 41 to 44 but not for 45, which has full pages.
                EXPECT_EQ(Has("SetText(1,……)"), row.id <= 44) << where;
            }
            else if (row.id != 28)
            {
                // The knight speaks in pose 031, settles in pose 030, and its layer is cleared.
                EXPECT_EQ(Only("SetSprite(1,"),
                    (Calls { SpriteCall(1, Knight(row, master, "031").c_str()),
                        SpriteCall(1, Knight(row, master, "030").c_str()), SpriteCall(1, nullptr) }))
                    << where;
            }
            // Members with the same ending share its page; different endings differ.
            Calls lines = Only("SetTextLines(1,");
            // The last two-line text call is the crowd's page.
            std::string crowd = lines.back();
            // emplace keeps the first page stored for an ending, so every later knight must match
            // it.
            auto [it, fresh] = crowdPages.emplace(row.ending, crowd);
            EXPECT_EQ(it->second, crowd) << where;
        }
    }
    // All four endings occur, and their stored pages are compared pair by pair to be different.
    EXPECT_EQ(crowdPages.size(), 4u);
    for (auto a = crowdPages.begin(); a != crowdPages.end(); ++a)
        for (auto b = std::next(a); b != crowdPages.end(); ++b)
            EXPECT_NE(a->second, b->second);
}

TEST_F(RiotScenesTest, Unit28RoarsAndTheCrowdFalters)
{
    PlayMember(u"SuppressionSuccess", 28);
    // The roar sound plays before the first page.
    EXPECT_LT(Find("SetSound(tav/snd/snd070.wav)"), Find("WaitClick(180)"));
    // Unit 28's figure alternates 031 and 030 twice, matching the alternating speakers, then is
    // cleared.
    EXPECT_EQ(Only("SetSprite(1,"),
        (Calls { SpriteCall(1, "cd002031"), SpriteCall(1, "cd002030"), SpriteCall(1, "cd002031"),
            SpriteCall(1, "cd002030"), SpriteCall(1, nullptr) }));
    EXPECT_EQ(Speakers(), (Calls { "ヴァンサン", "群衆", "ヴァンサン", "群衆" }));
}

TEST_F(RiotScenesTest, FailuresShowTheKnightHardPressed)
{
    for (const RiotRow& row : kRiots)
    {
        for (int master : { 0, 1 })
        {
            Reset();
            SetMaster(row.id, master);
            // Here the uniform variable is 1, and unit 26 with master 1 does show its serving
            // form.
            drama.variables[GTav::VarUniform26] = 1;
            PlayMember(u"SuppressionFailure", row.id);
            std::string where = std::to_string(row.id) + " master " + std::to_string(master);
            EXPECT_EQ(PageLines(), row.failure) << where;
            EXPECT_FALSE(Ended()) << where;
            if (row.id >= 41)
            {
                std::string face = std::string(row.code) + "0001";
                EXPECT_EQ(Only("SetSprite(11,"), (Calls { SpriteCall(11, face.c_str()), SpriteCall(11, nullptr) }))
                    << where;
                // Faces are the only figure for these ids, so the layer-2 checks are skipped.
                continue;
            }
            if (row.id == 26)
            {
                const char* figure = master == 1 ? "cc051031" : "cc050031";
                EXPECT_EQ(Only("SetSprite(1,"), (Calls { SpriteCall(1, figure), SpriteCall(1, nullptr) })) << where;
                continue;
            }
            // Failures put the knight on layer 2 in pose 231 (row 24 with master 0 gives
            // cc030231), except unit 28, which keeps cd002031.
            std::string figure = row.id == 28 ? "cd002031" : Knight(row, master, "231");
            EXPECT_EQ(Only("SetSprite(2,"), (Calls { SpriteCall(2, figure.c_str()), SpriteCall(2, nullptr) })) << where;
            EXPECT_FALSE(Has("SetSprite(10,tav/spr/txt.spr)")) << where; // the report's window stays
        }
    }
}

TEST_F(RiotScenesTest, TheReportsCrowdScenes)
{
    Play(u"RiotSuppressionFailed");
    // The report opens with sound 069 before anything else.
    EXPECT_EQ(drama.calls.front(), "SetSound(tav/snd/snd069.wav)");
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 1 }));
    EXPECT_EQ(Speakers(), (Calls { "群衆", "\u3000\u3000" }));
    // The caption goes up before the blank-named speaker's text.
    EXPECT_LT(Find("SetSprite(11,tav/spr/cha/ce000001.spr)"), Find("SetText(0,\u3000\u3000)"));
    EXPECT_EQ(Tail(7), Emptied());
    Reset();
    Play(u"RiotCrowdTurnsOnKnight");
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
    // This scene ends with the caption still up and layer 1 cleared.
    EXPECT_EQ(Tail(2), (Calls { "SetSprite(11,tav/spr/cha/ce000001.spr)", "SetSprite(1,null)" }));
}

TEST_F(RiotScenesTest, PlaceholdersAndStops)
{
    // Unit 7 has no row in kRiots, so both families play only the placeholder page for it.
    for (const char16_t* family : { u"SuppressionSuccess", u"SuppressionFailure" })
    {
        Reset();
        PlayMember(family, 7);
        EXPECT_EQ(drama.Presentation(),
            (Calls { "SetVoice(null)", "SetText(0,書物)", "SetText(1,ダミー)", "SetTransition(0,null,0)",
                "WaitClick(180)" }));
    }
    // A stop at a knight's page: no crowd ending.
    Reset();
    // Unit 33 stopped at its second wait has played two of its three pages, and the crowd ending
    // never runs.
    drama.stopAtWait = 2;
    PlayMember(u"SuppressionSuccess", 33);
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 3 }));
    EXPECT_FALSE(Has("SetSprite(1,null)"));
    // A stop at the crowd's page: the text window stays.
    Reset();
    drama.stopAtWait = 2;
    // Unit 27 has one page of its own, so the second wait is the crowd's, and the closing that
    // empties the window never runs.
    PlayMember(u"SuppressionSuccess", 27);
    EXPECT_FALSE(Has("SetSprite(10,null)"));
    // A stop at a failure's page: the figure stays.
    Reset();
    drama.stopAtWait = 1;
    PlayMember(u"SuppressionFailure", 30);
    // Unit 30's failure stopped at its first page keeps its layer-2 figure up.
    EXPECT_FALSE(Has("SetSprite(2,null)"));
}

} // namespace
} // namespace GTavTest
