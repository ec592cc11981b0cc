// Rules every story scene of the court keeps, over every path of its
// choices: it plays without a script error, each speaker's voice files run
// in script order within a path, every voice line of a scene is reached by
// some path, and the paths show the number of pages their scenes call for.
#include "scenario/maincast/CourtStory.h"
#include "script/scene/VoiceCodes.h"
#include "tests/maincast/CourtFixture.h"

#include <map>
#include <set>

namespace GTavTest
{
namespace
{

// clang-format off
// The court's roots, each walked along all its paths.
const char16_t* const kRoots[] = {
    u"Scr0100PrincessAndRegent", u"Scr0100PrincessAndRegent2", u"Scr0100PrincessAndRegent3",
    u"Scr0110RegentsFeelings", u"Scr0170EndingLeadIn", u"Scr01xxEnding", u"Scr01xxAllCandidateKnights",
    u"Scr0200EndingLeadIn", u"Scr0200Ending", u"Scr0270NoPartnerChosen", u"Scr0200CivilWarPart3",
    u"Scr0400BishopFirstVisit", u"Scr0400BishopAndPrincess1", u"Scr0400BishopAndPrincess3V2",
    u"Scr0400BishopAndPrincess3", u"Scr04xxBishopVisitGeneric",
    u"Scr0403AssociationMystery", u"Scr0410SagesAdvice", u"Scr0400PlagueOutbreak", u"Scr04xxAssociationBishop",
    u"Scr0401Final", u"Scr0401EndingLeadIn", u"Scr0470Ending",
    u"Scr0420AssociationKnight1", u"Scr0490BishopWith6", u"Scr04xxBishopWith30", u"Scr0490BishopWith21",
    u"Scr04xxBishopAssassination2", u"Scr04xxBishopAssassination1",
    u"Scr0300ChancellorAndEnchantress", u"Scr0300Showdown", u"Scr0300UncleAndNephews1",
    u"Scr0300PrincessFactionCrisis", u"Scr0300SpreadingRumoursV2", u"Scr0300SpreadingRumours",
    u"Scr03xxEndingLeadIn", u"Scr0310EndingA", u"Scr03xxEndingB", u"Scr0300ShowdownSequel", u"Scr0300ChancellorAgain",
};

// The voice lines of one speaker in one bank and scene: the file name
// without its two-digit line, and the lines the scene uses.
struct VoiceSet
{
    // Root scene the set belongs to; a set is checked only while that root is being walked.
    const char16_t* scene;
    const char* prefix;
    int first;
    // The lines from first to last, inclusive, minus the unused ones, must be exactly the lines
    // reached over all paths of the scene.
    int last;
    std::vector<int> unused = {};
    // False only skips the rising-order check; a line played twice on one path still fails.
    bool ordered = true; // lines rise in play order
};

const VoiceSet kVoiceSets[] = {
    { u"Scr0110RegentsFeelings", "tav/vce/reg/reg_011062", 1, 7 },
    { u"Scr0170EndingLeadIn", "tav/vce/reg/reg_017000", 1, 68 },
    { u"Scr0200EndingLeadIn", "tav/vce/mai/mai_027001", 1, 17 },
    { u"Scr0270NoPartnerChosen", "tav/vce/mai/mai_027000", 1, 3 },
    { u"Scr0200CivilWarPart3", "tav/vce/mai/mai_027500", 1, 18 },
    { u"Scr0400BishopFirstVisit", "tav/vce/reg/reg_040001", 1, 13 },
    { u"Scr0400BishopFirstVisit", "tav/vce/cel/cel_040001", 1, 26 },
    { u"Scr0400BishopFirstVisit", "tav/vce/mai/mai_040001", 1, 25 },
    { u"Scr0400BishopAndPrincess1", "tav/vce/mai/mai_040002", 1, 2 },
    { u"Scr0400BishopAndPrincess1", "tav/vce/cel/cel_040002", 1, 6 },
    { u"Scr0400BishopAndPrincess1", "tav/vce/cel/cel_040003", 1, 29 },
    { u"Scr0400BishopAndPrincess1", "tav/vce/mai/mai_040003", 1, 22 },
    { u"Scr0400BishopAndPrincess3V2", "tav/vce/mai/mai_040009", 1, 8 },
    { u"Scr0400BishopAndPrincess3V2", "tav/vce/reg/reg_040009", 1, 6 },
    { u"Scr0400BishopAndPrincess3", "tav/vce/mai/mai_040010", 1, 1 },
    { u"Scr0400BishopAndPrincess3", "tav/vce/cel/cel_040010", 1, 3 },
    { u"Scr0400BishopAndPrincess3", "tav/vce/cel/cel_040003", 1, 29 },
    { u"Scr0400BishopAndPrincess3", "tav/vce/mai/mai_040003", 1, 22 },
    { u"Scr0400BishopAndPrincess3", "tav/vce/cel/cel_040011", 1, 7 },
    { u"Scr0400BishopAndPrincess3", "tav/vce/mai/mai_040011", 1, 16 },
    { u"Scr0410SagesAdvice", "tav/vce/reg/reg_041021", 1, 7 },
    { u"Scr0410SagesAdvice", "tav/vce/mai/mai_041021", 1, 6 },
    { u"Scr0400PlagueOutbreak", "tav/vce/reg/reg_041031", 1, 25, { 3 }, false }, // 25 when the bishop appears
    { u"Scr0400PlagueOutbreak", "tav/vce/mai/mai_041031", 1, 29, { 3 } },
    { u"Scr0400PlagueOutbreak", "tav/vce/cel/cel_041031", 1, 20 },
    { u"Scr0401Final", "tav/vce/cel/cel_041041", 1, 26, { 4, 6 } },
    { u"Scr0401Final", "tav/vce/cel/cel_041042", 1, 11 },
    { u"Scr0401Final", "tav/vce/cel/cel_041043", 1, 1 },
    { u"Scr0401Final", "tav/vce/cel/cel_041045", 1, 2 },
    { u"Scr0401Final", "tav/vce/cel/cel_041046", 1, 2 },
    { u"Scr0401Final", "tav/vce/cel/cel_041047", 1, 4 },
    { u"Scr0401Final", "tav/vce/cel/cel_041048", 1, 1 },
    { u"Scr0401Final", "tav/vce/cel/cel_047001", 4, 4 },
    { u"Scr0401EndingLeadIn", "tav/vce/mai/mai_047000", 1, 10 },
    { u"Scr0401EndingLeadIn", "tav/vce/reg/reg_047000", 1, 4 },
    { u"Scr0401EndingLeadIn", "tav/vce/cel/cel_047000", 1, 9 },
    { u"Scr0401EndingLeadIn", "tav/vce/cel/cel_047001", 1, 4 },
    { u"Scr0401EndingLeadIn", "tav/vce/cel/cel_047002", 1, 8 },
    { u"Scr0401EndingLeadIn", "tav/vce/cel/cel_047003", 1, 5 },
    { u"Scr0470Ending", "tav/vce/cel/cel_047001", 4, 4 },
    { u"Scr0420AssociationKnight1", "tav/vce/cel/cel_042010", 1, 8 },
    { u"Scr0420AssociationKnight1", "tav/vce/reg/reg_042010", 1, 2 },
    { u"Scr0420AssociationKnight1", "tav/vce/mai/mai_042010", 1, 2 },
    { u"Scr0490BishopWith6", "tav/vce/cel/cel_049002", 1, 3 },
    { u"Scr0490BishopWith21", "tav/vce/hug/hug_049001", 1, 8 },
    { u"Scr0490BishopWith21", "tav/vce/god/god_049001", 1, 13 },
    { u"Scr0490BishopWith21", "tav/vce/cel/cel_049001", 1, 6 },
    { u"Scr0300ChancellorAndEnchantress", "tav/vce/god/god_030010", 1, 9 },
    { u"Scr0300Showdown", "tav/vce/god/god_030040", 1, 14 },
    { u"Scr0300Showdown", "tav/vce/mai/mai_030040", 1, 22 },
    { u"Scr0300Showdown", "tav/vce/reg/reg_030040", 1, 27 },
    { u"Scr0300UncleAndNephews1", "tav/vce/god/god_030020", 1, 13 },
    { u"Scr0300UncleAndNephews1", "tav/vce/hug/hug_030020", 1, 11 },
    { u"Scr0300PrincessFactionCrisis", "tav/vce/mai/mai_030050", 1, 16 },
    { u"Scr0300PrincessFactionCrisis", "tav/vce/reg/reg_030050", 1, 13 },
    { u"Scr0300ShowdownSequel", "tav/vce/god/god_030090", 1, 29 },
    { u"Scr0300ShowdownSequel", "tav/vce/mai/mai_030090", 1, 25 },
    { u"Scr0300ShowdownSequel", "tav/vce/reg/reg_030090", 1, 21 },
    { u"Scr0300ChancellorAgain", "tav/vce/mai/mai_030095", 1, 7 },
    { u"Scr0300ChancellorAgain", "tav/vce/reg/reg_030095", 1, 2 },
    { u"Scr0300ChancellorAgain", "tav/vce/god/god_030095", 1, 5 },
};

// Pages shown on a path, as the scene's own description counts them.
struct PathPages
{
    const char16_t* scene;
    std::vector<int> path;
    // Pages() counts only text set after a name plate, so cleared text adds nothing; sums such as
    // 17 + 3 + 5 are kept as written in the table.
    int pages; // not counting the shared epilogue of a flight
    // When true, the test adds the page count of the disappearance epilogue, measured once at run
    // time, to the expected pages.
    bool flight = false; // the path ends in the disappearance epilogue
};

// Paths name the choice answers in order; a path shorter than the scene's choices leaves the later
// answers to the stage, and {} plays a scene without choices.
const PathPages kPathPages[] = {
    { u"Scr0100PrincessAndRegent", { 0, 0, 0 }, 13 },
    { u"Scr0100PrincessAndRegent", { 1 }, 6 },
    { u"Scr0100PrincessAndRegent", { 2 }, 5 },
    { u"Scr0100PrincessAndRegent2", { 0 }, 5 },
    { u"Scr0100PrincessAndRegent2", { 1, 0 }, 10 },
    { u"Scr0100PrincessAndRegent2", { 2, 2 }, 11 },
    { u"Scr0100PrincessAndRegent3", { 0 }, 21 },
    { u"Scr0100PrincessAndRegent3", { 1 }, 21 },
    { u"Scr0100PrincessAndRegent3", { 2 }, 22 },
    { u"Scr0110RegentsFeelings", {}, 10 },
    { u"Scr0170EndingLeadIn", { 0, 0 }, 17 },
    { u"Scr0170EndingLeadIn", { 1, 1, 0 }, 24, true },
    { u"Scr0170EndingLeadIn", { 0, 1, 1 }, 21 },
    { u"Scr0170EndingLeadIn", { 0, 1, 2 }, 24 },
    { u"Scr0170EndingLeadIn", { 0, 2, 0 }, 27, true },
    { u"Scr0170EndingLeadIn", { 0, 2, 1 }, 25 },
    { u"Scr0170EndingLeadIn", { 0, 2, 2 }, 22 },
    { u"Scr01xxEnding", {}, 6 },
    { u"Scr01xxAllCandidateKnights", {}, 92 },
    { u"Scr0200EndingLeadIn", { 0 }, 10 },
    { u"Scr0200EndingLeadIn", { 1 }, 11 },
    { u"Scr0200EndingLeadIn", { 2 }, 12, true },
    { u"Scr0200Ending", {}, 8 },
    { u"Scr0270NoPartnerChosen", {}, 3 },
    { u"Scr0200CivilWarPart3", { 0 }, 23 },
    { u"Scr0200CivilWarPart3", { 1 }, 23 },
    { u"Scr0200CivilWarPart3", { 2 }, 28 },
    { u"Scr0400BishopFirstVisit", { 0, 0, 0 }, 46 },
    { u"Scr0400BishopFirstVisit", { 2, 1, 0, 2 }, 57 },
    { u"Scr0400BishopAndPrincess1", { 1 }, 5 },
    { u"Scr0400BishopAndPrincess1", { 2 }, 7 },
    { u"Scr0400BishopAndPrincess1", { 0, 2 }, 9 },
    { u"Scr0400BishopAndPrincess3V2", {}, 14 },
    { u"Scr0400BishopAndPrincess3", { 1 }, 4 },
    { u"Scr0400BishopAndPrincess3", { 0, 1, 2 }, 30 },
    { u"Scr0400BishopAndPrincess3", { 2, 0 }, 26 },
    { u"Scr0400BishopAndPrincess3", { 2, 1 }, 27 },
    { u"Scr04xxBishopVisitGeneric", {}, 3 },
    { u"Scr0403AssociationMystery", { 0, 2 }, 24 },
    { u"Scr0403AssociationMystery", { 1, 2 }, 28 },
    { u"Scr0403AssociationMystery", { 0, 0, 0 }, 108 },
    { u"Scr0403AssociationMystery", { 1, 1, 1 }, 114 },
    { u"Scr0410SagesAdvice", {}, 17 },
    { u"Scr0400PlagueOutbreak", { 1, 0 }, 52 },
    { u"Scr0400PlagueOutbreak", { 0, 2 }, 65 },
    { u"Scr04xxAssociationBishop", {}, 28 },
    { u"Scr0401Final", { 2, 0 }, 7 },
    { u"Scr0401Final", { 0, 0, 0, 0 }, 32 },
    { u"Scr0401Final", { 0, 0, 0, 1 }, 28 },
    { u"Scr0401Final", { 0, 0, 1 }, 24 },
    { u"Scr0401Final", { 0, 0, 2, 0, 1 }, 17 + 3 + 5 },
    { u"Scr0401Final", { 0, 0, 2, 2, 1 }, 21 },
    { u"Scr0401Final", { 1, 1, 2, 2, 0 }, 25 },
    { u"Scr0401EndingLeadIn", { 2, 0, 1 }, 14 + 10 },
    { u"Scr0401EndingLeadIn", { 0, 2, 2 }, 19 + 6 },
    { u"Scr0401EndingLeadIn", { 1, 1, 0, 0 }, 17 + 11 },
    { u"Scr0470Ending", {}, 6 },
    { u"Scr0420AssociationKnight1", {}, 13 },
    { u"Scr0490BishopWith6", {}, 13 },
    { u"Scr04xxBishopWith30", {}, 19 },
    { u"Scr0490BishopWith21", {}, 27 },
    { u"Scr04xxBishopAssassination2", {}, 9 },
    { u"Scr04xxBishopAssassination1", {}, 3 },
    { u"Scr0300ChancellorAndEnchantress", {}, 24 },
    { u"Scr0300Showdown", { 0, 0, 0 }, 66 },
    { u"Scr0300Showdown", { 2, 1, 2 }, 63 },
    { u"Scr0300UncleAndNephews1", {}, 40 },
    { u"Scr0300PrincessFactionCrisis", { 0 }, 47 + 25 + 15 },
    { u"Scr0300SpreadingRumoursV2", {}, 15 },
    { u"Scr0300SpreadingRumours", {}, 6 + 8 + 6 + 12 },
    { u"Scr03xxEndingLeadIn", {}, 11 },
    { u"Scr0310EndingA", { 0 }, 14 + 9 + 8 },
    { u"Scr0310EndingA", { 1 }, 14 + 8 + 10 },
    { u"Scr0310EndingA", { 2 }, 14 + 15 + 10 },
    { u"Scr03xxEndingB", {}, 29 },
    { u"Scr0300ShowdownSequel", { 0, 0, 0, 0 }, 7 + 7 + 8 + 3 + 20 + 2 + 2 + 4 + 3 + 3 },
    { u"Scr0300ShowdownSequel", { 1, 1, 1, 1 }, 7 + 3 + 8 + 2 + 20 + 2 + 2 + 4 + 5 + 3 },
    { u"Scr0300ShowdownSequel", { 2, 2, 2, 2 }, 7 + 8 + 8 + 4 + 20 + 2 + 2 + 4 + 6 + 3 },
    { u"Scr0300ChancellorAgain", { 0, 0, 0, 0 }, 5 + 5 + 5 + 2 + 4 + 3 + 3 + 3 + 5 + 6 + 2 },
    { u"Scr0300ChancellorAgain", { 1, 1, 1, 1 }, 5 + 5 + 4 + 2 + 4 + 3 + 3 + 2 + 5 + 13 },
    { u"Scr0300ChancellorAgain", { 0, 2, 2, 2 }, 5 + 5 + 5 + 2 + 4 + 6 + 3 + 4 + 5 + 10 },
};
// A choice answered out of range: the literal of that choice is reported
// once and the scene goes on to its end.
struct BadChoice
{
    const char16_t* scene;
    // Index 7 is out of range for every choice listed; the earlier entries steer the scene to the
    // choice under test.
    std::vector<int> path; // the last entry is the bad index
    // Compared in full inside "ReportScriptError(...)", so the source reference must match exactly
    // and appear once.
    const char* report;
};

const BadChoice kBadChoices[] = {
    { u"Scr0100PrincessAndRegent", { 7 }, "scr/0100.txt(106)" },
    { u"Scr0100PrincessAndRegent", { 0, 7 }, "scr/0100.txt(259)" },
    { u"Scr0100PrincessAndRegent", { 0, 0, 7 }, "scr/0100.txt(363)" },
    { u"Scr0100PrincessAndRegent2", { 7 }, "scr/0100.txt(499)" },
    { u"Scr0100PrincessAndRegent2", { 1, 7 }, "scr/0100.txt(585)" },
    { u"Scr0100PrincessAndRegent3", { 7 }, "scr/0100.txt(905)" },
    { u"Scr0170EndingLeadIn", { 7 }, "scr/0170.txt(245)" },
    { u"Scr0170EndingLeadIn", { 0, 7 }, "scr/0170.txt(893)" },
    { u"Scr0170EndingLeadIn", { 0, 1, 7 }, "scr/0170.txt(884)" },
    { u"Scr0170EndingLeadIn", { 0, 2, 7 }, "scr/0170.txt(884)" },
    { u"Scr0200EndingLeadIn", { 7 }, "scr/0200.txt(238)" },
    { u"Scr0200CivilWarPart3", { 7 }, "scr/0200.txt(705)" },
    { u"Scr0400BishopFirstVisit", { 7 }, "scr/0400.txt(295)" },
    { u"Scr0400BishopFirstVisit", { 0, 7 }, "scr/0400.txt(574)" },
    { u"Scr0400BishopFirstVisit", { 0, 1, 7 }, "scr/0400.txt(509)" },
    { u"Scr0400BishopFirstVisit", { 0, 0, 7 }, "scr/0400.txt(715)" },
    { u"Scr0400BishopAndPrincess1", { 7 }, "scr/0400.txt(878)" },
    { u"Scr0400BishopAndPrincess1", { 0, 7 }, "scr/0400.txt(1418)" },
    { u"Scr0400BishopAndPrincess1", { 0, 1, 7 }, "scr/0400.txt(1387)" },
    { u"Scr0400BishopAndPrincess3", { 7 }, "scr/0400.txt(1676)" },
    { u"Scr0400BishopAndPrincess3", { 2, 7 }, "scr/0400.txt(1916)" },
    { u"Scr0403AssociationMystery", { 7 }, "scr/0403.txt(180)" },
    { u"Scr0403AssociationMystery", { 0, 7 }, "scr/0403.txt(371)" },
    { u"Scr0403AssociationMystery", { 0, 0, 7 }, "scr/0403.txt(512)" },
    { u"Scr0400PlagueOutbreak", { 7 }, "scr/0400.txt(2585)" },
    { u"Scr0400PlagueOutbreak", { 0, 7 }, "scr/0400.txt(2983)" },
    { u"Scr0401Final", { 7 }, "scr/0401.txt(157)" },
    { u"Scr0401Final", { 2, 7 }, "scr/0401.txt(151)" },
    { u"Scr0401Final", { 0, 7 }, "scr/0401.txt(288)" },
    { u"Scr0401Final", { 0, 0, 7 }, "scr/0401.txt(417)" },
    { u"Scr0401Final", { 0, 0, 2, 7 }, "scr/0401.txt(412)" },
    { u"Scr0401Final", { 0, 0, 2, 2, 7 }, "scr/0401.txt(407)" },
    { u"Scr0401Final", { 0, 0, 0, 7 }, "scr/0401.txt(715)" },
    { u"Scr0401EndingLeadIn", { 7 }, "scr/0401.txt(1021)" },
    { u"Scr0401EndingLeadIn", { 0, 7 }, "scr/0401.txt(1135)" },
    { u"Scr0401EndingLeadIn", { 0, 0, 7 }, "scr/0401.txt(1196)" },
    { u"Scr0401EndingLeadIn", { 0, 0, 0, 7 }, "scr/0401.txt(1274)" },
    { u"Scr0300Showdown", { 7 }, "scr/0300.txt(850)" },
    { u"Scr0300Showdown", { 0, 7 }, "scr/0300.txt(989)" },
    { u"Scr0300Showdown", { 0, 0, 7 }, "scr/0300.txt(1235)" },
    { u"Scr0300PrincessFactionCrisis", { 7 }, "scr/0300.txt(1575)" },
    { u"Scr0310EndingA", { 7 }, "scr/0310.txt(1268)" },
    { u"Scr0300ShowdownSequel", { 7 }, "scr/0300.txt(3101)" },
    { u"Scr0300ShowdownSequel", { 0, 7 }, "scr/0300.txt(3258)" },
    { u"Scr0300ShowdownSequel", { 0, 0, 7 }, "scr/0300.txt(3469)" },
    { u"Scr0300ShowdownSequel", { 0, 0, 0, 7 }, "scr/0300.txt(3668)" },
    { u"Scr0300ChancellorAgain", { 7 }, "scr/0300.txt(3910)" },
    { u"Scr0300ChancellorAgain", { 0, 7 }, "scr/0300.txt(4074)" },
    { u"Scr0300ChancellorAgain", { 0, 0, 7 }, "scr/0300.txt(4181)" },
    { u"Scr0300ChancellorAgain", { 0, 0, 0, 7 }, "scr/0300.txt(4527)" },
};
// clang-format on

class CourtScenesTest : public CourtFixture
{
protected:
    // The voice files of the run by prefix (file name less the line and
    // ".wav"), each with its lines in play order.
    std::map<std::string, std::vector<int>> VoiceLines() const
    {
        // Pages with voice "null" are skipped; for the others, four characters (".wav") are cut
        // off, and the last two digits are parsed as the line under the remaining prefix. Lines
        // keep their play order because pages are walked in order.
        std::map<std::string, std::vector<int>> lines;
        for (const PageRecord& page : Pages())
        {
            if (page.voice == "null")
                continue;
            std::string stem = page.voice.substr(0, page.voice.size() - 4); // less ".wav"
            lines[stem.substr(0, stem.size() - 2)].push_back(std::stoi(stem.substr(stem.size() - 2)));
        }
        return lines;
    }
};

TEST_F(CourtScenesTest, EveryPathPlaysWithoutAReportAndInVoiceOrder)
{
    for (const char16_t* root : kRoots)
    {
        // Coverage is gathered separately for each root, so one scene cannot count lines reached
        // by another.
        std::map<std::string, std::set<int>> reached;
        // Prefixes without a row for this root default to ordered; such prefixes fail the listing
        // check further down anyway.
        auto ordered = [&](const std::string& prefix)
        {
            for (const VoiceSet& set : kVoiceSets)
                if (std::u16string_view(set.scene) == root && prefix == set.prefix)
                    return set.ordered;
            return true;
        };
        int paths = 0;
        // The body runs once per full path, or per path cut at the default depth of 8 choices,
        // after that path has been played on a cleared stage.
        ForEachPath(root,
            [&](const std::vector<int>& path)
            {
                ++paths;
                std::string where = RecordingDrama::Text(root) + PathText(path);
                EXPECT_TRUE(Only("ReportScriptError").empty()) << where;
                for (const auto& [prefix, lines] : VoiceLines())
                {
                    if (ordered(prefix))
                    {
                        EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end())) << where << " " << prefix;
                    }
                    // A set smaller than the list means some line played twice on this path; this
                    // is checked even where order is not.
                    EXPECT_EQ(std::set<int>(lines.begin(), lines.end()).size(), lines.size()) << where << " " << prefix;
                    reached[prefix].insert(lines.begin(), lines.end());
                }
            });
        // Guards against a root whose walk ran no path and would pass the coverage checks
        // vacuously.
        EXPECT_GT(paths, 0);
        std::set<std::string> expected;
        for (const VoiceSet& set : kVoiceSets)
        {
            if (std::u16string_view(set.scene) != root)
                continue;
            expected.insert(set.prefix);
            std::set<int> lines;
            for (int line = set.first; line <= set.last; ++line)
                if (std::find(set.unused.begin(), set.unused.end(), line) == set.unused.end())
                    lines.insert(line);
            // Exact equality: a line in range that no path reached fails, and so does a reached
            // line outside the range or listed as unused.
            EXPECT_EQ(reached[set.prefix], lines) << RecordingDrama::Text(root) << " " << set.prefix;
        }
        // Every prefix heard while walking this root must have a row for it, so a new voice bank
        // in a scene needs its own entry.
        for (const auto& [prefix, lines] : reached)
            EXPECT_TRUE(expected.count(prefix)) << RecordingDrama::Text(root) << " voices " << prefix;
    }
}

TEST_F(CourtScenesTest, PathsShowTheirPages)
{
    // Stays 0 when the epilogue scene is not registered, so flight rows then expect only their own
    // pages.
    int epilogue = 0;
    if (GTav::FindScene(u"Scr00xxDisappearanceEpilogue"))
    {
        // The fixture is fresh here, so no Reset is needed; each row below resets before playing.
        Play(u"Scr00xxDisappearanceEpilogue");
        epilogue = static_cast<int>(Pages().size());
    }
    for (const PathPages& row : kPathPages)
    {
        Reset();
        Play(row.scene, row.path);
        EXPECT_EQ(static_cast<int>(Pages().size()), row.pages + (row.flight ? epilogue : 0))
            << RecordingDrama::Text(row.scene) << PathText(row.path);
        EXPECT_TRUE(Only("ReportScriptError").empty()) << RecordingDrama::Text(row.scene) << PathText(row.path);
    }
}

TEST_F(CourtScenesTest, ABadChoiceReportsItsLiteralAndTheSceneEnds)
{
    // Each row must report its literal exactly once and leave the host running, showing that the
    // scene went on instead of halting.
    for (const BadChoice& row : kBadChoices)
    {
        Reset();
        Play(row.scene, row.path);
        std::string where = RecordingDrama::Text(row.scene) + PathText(row.path);
        EXPECT_EQ(Only("ReportScriptError"), Calls { std::string("ReportScriptError(") + row.report + ")" }) << where;
        EXPECT_TRUE(drama.host.running) << where;
    }
}

// The cast rows' voice folders are the engine's shared table of voices.
TEST(CourtVoices, FoldersAreTheSharedTable)
{
    using namespace GTav;
    // The cast's voice folders must match the engine's voice codes as text; the maid and the
    // regent use named codes, the others numeric ones.
    auto text = [](const CastMember& row) { return RecordingDrama::Text(row.voiceFolder); };
    EXPECT_EQ(text(Cast::kMaid), RecordingDrama::Text(VoiceCode(kVoiceMaid)));
    EXPECT_EQ(text(Cast::kRegent), RecordingDrama::Text(VoiceCode(kVoiceRegent)));
    EXPECT_EQ(text(Cast::kGodefroy), RecordingDrama::Text(VoiceCode(2)));
    EXPECT_EQ(text(Cast::kCelestin), RecordingDrama::Text(VoiceCode(13)));
    EXPECT_EQ(text(Cast::kHugues), RecordingDrama::Text(VoiceCode(21)));
}

} // namespace
} // namespace GTavTest
