/*
 * Holds the three constant tables of the ending-partner choice and hands each out as a read-only
 * span over static storage, so callers never own or free a row. The lead-ins are keyed by partner,
 * the crowning pieces end in a catch-all row, and the pair epilogues are read in order with marks
 * and skips linking later rows to earlier ones. Rows reference scenes only by name.
 */
#include "script/ending/EndingTables.h"

#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

// clang-format off
// Columns: partner, kind, scene, variant.
constexpr LeadInRow kLeadIns[] = {
    { 2, LeadInKind::Plain, u"Scr03xxEndingLeadIn", nullptr },
    { 3, LeadInKind::BlackNoble, u"Scr0570EndingLeadIn", nullptr },
    { 4, LeadInKind::Plain, u"Scr2070EndingLeadIn", nullptr },
    { 5, LeadInKind::Plain, u"Scr2170EndingLeadIn", nullptr },
    { 6, LeadInKind::Plain, u"Scr22xxEndingLeadIn", nullptr },
    { 7, LeadInKind::Plain, u"Scr2370EndingLeadIn", nullptr },
    { 8, LeadInKind::Plain, u"Scr24xxEndingLeadIn", nullptr },
    { 9, LeadInKind::Plain, u"Scr2570EndingLeadIn", nullptr },
    { 10, LeadInKind::Plain, u"Scr2670EndingLeadIn", nullptr },
    { 11, LeadInKind::Plain, u"Scr2770EndingLeadIn", nullptr },
    { 12, LeadInKind::Plain, u"Scr28xxEndingLeadIn", nullptr },
    { 13, LeadInKind::Plain, u"Scr0401EndingLeadIn", nullptr },
    { 14, LeadInKind::Plain, u"Scr0170EndingLeadIn", nullptr },
    { 15, LeadInKind::Plain, u"Scr0200EndingLeadIn", nullptr },
    { 21, LeadInKind::Plain, u"Scr4000EndingLeadIn", nullptr },
    { 22, LeadInKind::ByUnit2, u"Scr4170EndingLeadIn", u"Scr4170EndingLeadInVariant" },
    { 23, LeadInKind::Plain, u"Scr4201EndingLeadIn", nullptr },
    { 24, LeadInKind::Plain, u"Scr4370EndingLeadIn", nullptr },
    { 25, LeadInKind::Plain, u"Scr4470Final", nullptr },
    { 26, LeadInKind::Plain, u"Scr4500EndingLeadIn", nullptr },
    { 27, LeadInKind::Plain, u"Scr4670EndingLeadIn", nullptr },
    { 28, LeadInKind::ByCastleBattle, u"Scr6070EndingLeadIn", u"Scr6070EndingLeadInVariant" },
    { 29, LeadInKind::Plain, u"Scr61xxEndingLeadIn", nullptr },
    { 30, LeadInKind::Plain, u"Scr6270EndingLeadIn", nullptr },
    { 31, LeadInKind::Plain, u"Scr6370EndingLeadInBody", nullptr },
    { 32, LeadInKind::Plain, u"Scr6470EndingLeadInBody", nullptr },
    { 33, LeadInKind::Plain, u"Scr6570EndingLeadIn", nullptr },
    { 34, LeadInKind::Plain, u"Scr6610EndingLeadIn", nullptr },
    { 35, LeadInKind::Plain, u"Scr67xxEndingLeadInBody", nullptr },
    { 36, LeadInKind::Plain, u"Scr6870EndingLeadIn", nullptr },
    { 37, LeadInKind::Plain, u"Scr69xxEndingLeadIn", nullptr },
    { 38, LeadInKind::Plain, u"Scr7070EndingLeadIn", nullptr },
    { 39, LeadInKind::Plain, u"Scr71xxEndingLeadIn", nullptr },
    { 40, LeadInKind::Plain, u"Scr72xxEndingLeadIn", nullptr },
};

// Shared by two crowning rows: the second chancellor scene of partner 39 and the chancellor scene
// of the default row.
constexpr const char16_t* kConfinement = u"Scr0071Confinement";
// Used in the black noble column of most crowning rows and as the second black noble scene of
// partner 39.
constexpr const char16_t* kAssociationLeaves = u"Scr02xxAssociationLeaves";

// Columns: partner, the chancellor crowned, the black noble crowned, the
// lead-in outcome at which the chancellor's piece plays nothing, the flag
// set before the chancellor's piece.
constexpr CrowningRow kCrownings[] = {
    { 2, { u"Scr03xxEndingB", nullptr }, { kAssociationLeaves, nullptr }, -1, -1 },
    { 6, { u"Scr22xxEndingB", nullptr }, { u"Scr22xxEndingB", nullptr }, -1, -1 },
    { 8, { u"Scr2472EndingB", nullptr }, { kAssociationLeaves, nullptr }, -1, 33 },
    { 22, { u"Scr4172EndingConnector22", nullptr }, { kAssociationLeaves, nullptr }, -1, -1 },
    { 33, { u"Scr65xxEndingB", nullptr }, { kAssociationLeaves, nullptr }, 2, -1 },
    { 39, { u"Scr71xxEndingB", kConfinement }, { u"Scr71xxEndingB", kAssociationLeaves }, -1, -1 },
    { 0, { kConfinement, nullptr }, { kAssociationLeaves, nullptr }, -1, -1 },
};

// Columns: variable and value, units in play, excluded partners, epilogue,
// marks needed, marks set, rows skipped after it.
constexpr PairEpilogueRow kPairEpilogues[] = {
    { VarPair4And14, 3, { 4, 0 }, { 4, 14 }, u"Scr2074EndingEpilogue", 0, 0, 0 },
    { VarPair23And21, 3, { 21, 23 }, { 21, 23 }, u"Scr4274EndingEpilogue", 0, kMarkA, 0 },
    { VarPair25And3Part2, 1, { 3, 0 }, { 0, 0 }, u"Scr4442EndingEpilogue", 0, 0, 1 },
    { VarBride8, 1, { 3, 0 }, { 0, 0 }, u"Scr24xxEndingEpilogue", 0, 0, 0 },
    { VarPair34And39Part3, 1, { 34, 39 }, { 34, 39 }, u"Scr66xxEndingEpilogue", 0, kMarkB, 0 },
    { VarPair25And26, 1, { 25, 26 }, { 25, 26 }, u"Scr4441EndingEpilogue", 0, 0, 2 },
    { VarPair36And25Part3, 1, { 25, 36 }, { 25, 36 }, u"Scr68xxEndingEpilogue", 0, 0, 0 },
    { VarPairEnding26And13, 1, { 26, 0 }, { 13, 26 }, u"Scr4574EndingEpilogue", 0, kMarkC, 0 },
    { VarPair24And13Part3, 1, { 24, 0 }, { 13, 24 }, u"Scr4340EndingEpilogue", kMarkC, 0, 0 },
    { VarPair23And39, 3, { 23, 39 }, { 23, 39 }, u"Scr71xxEndingEpilogue", kMarkA | kMarkB, 0, 0 },
    { VarPair22And28, 1, { 22, 28 }, { 22, 28 }, u"Scr60xxEndingEpilogue", 0, 0, 1 },
    { VarPair28And33, 1, { 28, 33 }, { 28, 33 }, u"Scr60xxEndingEpilogueV2", 0, 0, 0 },
};
// clang-format on

} // namespace

// Rows cover partners 2 to 15 and 21 to 40 in ascending order; 1 and 16 to 20 have no lead-in row.
// Only the ByUnit2 and ByCastleBattle rows carry a variant; every other row leaves it null.
std::span<const LeadInRow> LeadInRows()
{
    return kLeadIns;
}

// The partner-0 row must stay last, since the header names the last row as the default. Partner
// 33's chancellor piece plays nothing when the lead-in left 2, and partner 8 sets flag 33 to 1
// before its chancellor piece. Partners 6 and 39 give both crownings the same first scene.
std::span<const CrowningRow> CrowningRows()
{
    return kCrownings;
}

// Row order matters: a row's needs must be set by earlier rows of the same run. Scr71xx needs
// kMarkA and kMarkB, so it plays only after both the 23-and-21 and the 34-and-39 epilogues. When
// 25-and-26 plays it skips the next two rows, including 26-and-13, so kMarkC stays clear and
// 24-and-13 cannot play either.
std::span<const PairEpilogueRow> PairEpilogueRows()
{
    return kPairEpilogues;
}

} // namespace GTav
