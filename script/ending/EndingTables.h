// The tables of the ending-partner choice: each partner's lead-in, the
// partner's piece after a crowning, and the pair epilogues. The partner's
// own ending (which also sets the partner's route-cleared flag) is decided
// by PlayPartnerEnding in EndingPartner.cpp.
#pragma once

#include "script/ScriptIds.h"

#include <span>

namespace GTav
{

// A partner's lead-in; special rows are decided by the choice itself.
enum class LeadInKind : unsigned char
{
    Plain, // the scene
    BlackNoble, // unit 3: its cleared flag first, the scene, then the epilogue stage
    ByUnit2, // unit 22: the scene while unit 2 is in play, else the variant
    ByCastleBattle, // unit 28: the scene before the castle battle while unit 3 stays, else the variant
};

struct LeadInRow
{
    int partner;
    LeadInKind kind;
    const char16_t* scene;
    const char16_t* variant; // the other scene of a two-way row
};

// The partner's piece after a crowning: the chancellor's and the black
// noble's, each up to two scenes in order.
struct CrowningRow
{
    int partner; // 0: any partner without a row
    const char16_t* chancellor[2];
    const char16_t* blackNoble[2];
    int chancellorSkippedAt; // the chancellor's piece plays nothing when the lead-in left this; -1 never
    int chancellorFlag; // set to 1 before the chancellor's piece; -1 none
};

// A pair epilogue: plays when the variable holds the value, the units named
// are in play and the partner is none of the excluded ones; marks remembered
// for later rows of the same run.
struct PairEpilogueRow
{
    VarId variable;
    int value;
    int inPlay[2]; // 0: none
    int excluded[2]; // 0: none
    const char16_t* scene;
    unsigned needs; // marks that must be set
    unsigned sets; // marks set after the epilogue
    int skip; // rows after this one that are skipped once it played
};

inline constexpr unsigned kMarkA = 1;
inline constexpr unsigned kMarkB = 2;
inline constexpr unsigned kMarkC = 4;

std::span<const LeadInRow> LeadInRows();
std::span<const CrowningRow> CrowningRows(); // the last row is the default (partner 0)
std::span<const PairEpilogueRow> PairEpilogueRows();

} // namespace GTav
