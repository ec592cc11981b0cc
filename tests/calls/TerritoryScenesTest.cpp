// Territory reports: the support pages by the faction backed, the riots with
// their speakers, the revolutions and bankruptcies, area 13's caption, stops,
// and a report played through the territory-report rules.
#include "script/ScriptIds.h"
#include "script/rules/tables/MomentRules.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

struct SupportRow
{
    int area;
    const char* backdrop;
    // Area 1 always uses this figure, even at faction 0.
    const char* figure; // backing a faction / standing apart
    // Used when the area's faction is 0 and the area is not 1. Area 2, for example, switches from
    // ca030031 to ca030231.
    const char* neutralFigure;
    // Line count of the single page when the faction is backed. neutralLines applies when it is
    // not: area 7 has 1 backed and 3 neutral.
    int lines;
    int neutralLines;
};

// clang-format off
const SupportRow kSupports[] = {
    {1, "ha020000", "ca020031", "ca020031", 3, 3}, {2, "ha130000", "ca030031", "ca030231", 3, 2},
    {3, "ha351000", "ca050031", "ca050631", 3, 3}, {4, "ha100000", "cb000031", "cb000031", 3, 3},
    {5, "ha100000", "cb010031", "cb010031", 2, 3}, {6, "ha101000", "cb020031", "cb020031", 3, 3},
    {7, "ha030000", "cb030031", "cb030031", 1, 3}, {8, "ha180000", "cb040031", "cb040031", 3, 3},
    {9, "ha030000", "cb050031", "cb050031", 3, 3}, {10, "ha210000", "cb060031", "cb060031", 2, 3},
    {11, "ha200000", "cb070031", "cb070031", 3, 3}, {12, "ha100000", "cb080031", "cb080031", 2, 3},
};

struct RiotRow
{
    int area;
    // Line counts of the agitator's pages. Each is spoken by the agitator, or by the dark agitator
    // in area 3.
    std::vector<int> agitator;
    // Line counts of the closing narration pages. Each has the blank speaker of two ideographic
    // spaces.
    std::vector<int> narration;
};

const RiotRow kRiots[] = {
    {1, {3, 3}, {2}}, {2, {3, 2}, {2}}, {3, {3, 3}, {3, 3}}, {4, {3, 2}, {2}}, {5, {3, 2}, {2}},
    {6, {2, 2}, {2}}, {7, {3, 3}, {2}}, {8, {3}, {2}}, {9, {3, 3}, {2}}, {10, {3, 2, 3}, {2}},
    {11, {2, 2}, {2}}, {12, {3, 2}, {2}}, {13, {3, 2}, {2}},
};
// clang-format on

const char* kLordFigures[] = { nullptr, nullptr, "ca030031", "ca050031", "cb000031", "cb010031", "cb020031", "cb030031",
    "cb040031", "cb050031", "cb060031", "cb070031", "cb080031" };

class TerritoryScenesTest : public CallsFixture
{
protected:
    Calls Opening(const char* backdrop) const
    {
        // The first three presentation calls every report is expected to begin with: the backdrop,
        // an untextured 30-frame transition, and its wait.
        return { SpriteCall(0, backdrop, "bac"), "SetTransition(30,null,0)", "WaitFrames(30)" };
    }
    Calls Head(std::size_t n) const
    {
        Calls p = drama.Presentation();
        // Returns the first n presentation calls, or all of them when fewer were made. A short
        // scene then fails on content instead of reading past the end.
        return p.size() < n ? p : Calls(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // Area 13's caption: the holy city, the plate and one line.
    void ExpectCaption13(const std::string& where)
    {
        EXPECT_EQ(Head(3), Opening("ha130000")) << where;
        EXPECT_EQ(Only("SetSprite(11,").front(), SpriteCall(11, "ce000001")) << where;
        EXPECT_EQ(Speakers().front(), "\u3000\u3000") << where;
        EXPECT_EQ(PageLines().front(), 1) << where;
    }
};

TEST_F(TerritoryScenesTest, SupportFollowsTheFactionBacked)
{
    for (const SupportRow& row : kSupports)
    {
        for (int faction : { 0, 2 })
        {
            Reset();
            data.block.areas[row.area].faction = faction;
            // -1 is a marker. Area 1 must leave it untouched, while every other area stores the
            // faction it was played with.
            script->EventTrace[0] = -1;
            PlayMember(u"TerritorySupport", row.area);
            std::string where = std::to_string(row.area) + " faction " + std::to_string(faction);
            // Faction 2 counts as backing and faction 0 does not, except in area 1, which counts
            // as backed either way.
            bool backs = faction != 0 || row.area == 1;
            EXPECT_EQ(Head(3), Opening(row.backdrop)) << where;
            EXPECT_EQ(Only("SetSprite(1,"), Calls { SpriteCall(1, backs ? row.figure : row.neutralFigure) }) << where;
            EXPECT_EQ(PageLines(), std::vector<int> { backs ? row.lines : row.neutralLines }) << where;
            EXPECT_EQ(script->EventTrace[0], row.area == 1 ? -1 : faction) << where;
            EXPECT_EQ(Speakers().size(), 1u) << where;
        }
    }
    Reset();
    // After Reset, area 1's report is spoken by the regent.
    PlayMember(u"TerritorySupport", 1);
    EXPECT_EQ(Speakers(), Calls { "摂政" });
}

TEST_F(TerritoryScenesTest, RiotsTellTheAgitatorTheCrowdAndTheNarration)
{
    for (const RiotRow& row : kRiots)
    {
        Reset();
        PlayMember(u"TerritoryRiot", row.area);
        std::string where = std::to_string(row.area);
        std::vector<int> lines = row.agitator;
        // The crowd's one-line page sits between the agitator and the narration. Area 10 expects
        // {3,2,3,1,2}; area 13 gets its caption page in front, giving {1,3,2,1,2}.
        lines.push_back(1);
        lines.insert(lines.end(), row.narration.begin(), row.narration.end());
        std::size_t skip = 0; // area 13's caption page comes first
        if (row.area == 13)
        {
            ExpectCaption13(where);
            lines.insert(lines.begin(), 1);
            skip = 1;
        }
        EXPECT_EQ(PageLines(), lines) << where;
        bool dark = row.area == 3;
        Calls speakers = Speakers();
        // One blank speaker is expected for each caption page before the agitator's pages.
        Calls expected(skip, "\u3000\u3000");
        expected.insert(expected.end(), row.agitator.size(), dark ? "黒衣の扇動者" : "扇動者");
        expected.push_back(dark ? "黒衣の群衆" : "群衆");
        expected.insert(expected.end(), row.narration.size(), "\u3000\u3000");
        EXPECT_EQ(speakers, expected) << where;
        // The snd069 sound plays once in area 3 and twice in every other area.
        EXPECT_EQ(Count("SetSound(tav/snd/snd069.wav)"), dark ? 1 : 2) << where;
        EXPECT_TRUE(Has("SetMusic(30,tav/mus/mus14.mlf)")) << where;
        EXPECT_TRUE(Has(SpriteCall(11, "ce410001"))) << where;
        Calls p = drama.Presentation();
        // The report must end with these seven clearing calls, in exactly this order.
        EXPECT_EQ(Calls(p.end() - 7, p.end()),
            (Calls { "SetSprite(10,null)", "SetVoice(null)", "SetText(0,null)", "SetText(1,null)", "SetSprite(11,null)",
                "SetSprite(12,null)", "SetSprite(13,null)" }))
            << where;
    }
}

TEST_F(TerritoryScenesTest, RevolutionsAndBankruptcies)
{
    for (int area = 2; area <= 12; ++area)
    {
        Reset();
        PlayMember(u"TerritoryRevolution", area);
        std::string where = std::to_string(area);
        EXPECT_EQ(Head(2), (Calls { "SetMusic(0,tav/mus/mus14.mlf)", "SetSound(tav/snd/snd069.wav)" })) << where;
        EXPECT_EQ(PageLines(), (std::vector<int> { 3, 3 })) << where;
        // The ib010000 backdrop comes first, then the lord's hall: ha101000 for area 6 and
        // ha100000 for the rest.
        EXPECT_EQ(Only("SetSprite(0,"),
            (Calls { SpriteCall(0, "ib010000", "bac"), SpriteCall(0, area == 6 ? "ha101000" : "ha100000", "bac") }))
            << where;
        // The loop starts at area 2, so the null entries for areas 0 and 1 are never looked up
        // here.
        EXPECT_EQ(Only("SetSprite(1,"), Calls { SpriteCall(1, kLordFigures[area]) }) << where;

        Reset();
        PlayMember(u"TerritoryBankruptcy", area);
        EXPECT_EQ(Head(4),
            (Calls { "SetMusic(0,tav/mus/mus04.mlf)", SpriteCall(0, "ha100000", "bac"), "SetTransition(30,null,0)",
                "WaitFrames(30)" }))
            << where;
        // Bankruptcy pages have 2 lines in areas 3, 4 and 10 and 3 lines elsewhere.
        EXPECT_EQ(PageLines(), std::vector<int> { area == 3 || area == 4 || area == 10 ? 2 : 3 }) << where;
        EXPECT_EQ(Only("SetSprite(1,"), Calls { SpriteCall(1, kLordFigures[area]) }) << where;
        EXPECT_FALSE(Ended()) << where;
    }
    // The capital's revolution: the rising and a second narration, nothing more.
    Reset();
    PlayMember(u"TerritoryRevolution", 1);
    // The capital shows no lord figure and ends on a click wait.
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 2 }));
    EXPECT_EQ(Only("SetSprite(1,"), Calls {});
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    // Area 13: the caption only.
    for (const char16_t* family : { u"TerritorySupport", u"TerritoryRevolution", u"TerritoryBankruptcy" })
    {
        Reset();
        PlayMember(family, 13);
        ExpectCaption13(RecordingDrama::Text(family));
        EXPECT_EQ(PageLines(), std::vector<int> { 1 });
        // For any family, area 13 ends right after its caption clears the plate.
        EXPECT_EQ(drama.calls.back(), "SetSprite(11,null)");
    }
}

TEST_F(TerritoryScenesTest, AStopEndsTheReportWhereItIs)
{
    // Stopping at the first wait ends the report on the opening's 30-frame wait.
    drama.stopAtWait = 1;
    PlayMember(u"TerritorySupport", 7);
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");
    Reset();
    drama.stopAtWait = 1;
    PlayMember(u"TerritoryRiot", 13);
    EXPECT_EQ(drama.calls.back(), "WaitFrames(30)");
    Reset();
    // In riot 5 the third wait is the click on the agitator's first page. The closing clears, such
    // as SetSprite(10,null), therefore never run.
    drama.stopAtWait = 3; // the agitator's first page
    PlayMember(u"TerritoryRiot", 5);
    EXPECT_FALSE(Has("SetSprite(10,null)"));
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

TEST_F(TerritoryScenesTest, TheRulesPlayTheAreasReport)
{
    // The rules are run directly with the call kind and subject set by hand. Area 7 at faction 0
    // must play its neutral row: cb030031 and one 3-line page.
    data.state = GTav::kStateTitle;
    script->CallKind = GTav::CallTerritorySupport;
    script->SubjectArea = 7;
    data.block.areas[7].faction = 0;
    GTav::RunTerritoryReportRules(*script);
    EXPECT_TRUE(Has(SpriteCall(1, "cb030031")));
    EXPECT_EQ(PageLines(), std::vector<int> { 3 });
}

} // namespace
} // namespace GTavTest
