// The cast table: one row per person who speaks in any scene, the one place
// that says who looks like what. The scene kit, the unit pictures and the
// scenes take name plates, picture codes, forms and voice folders from these
// rows; the voice check takes each row's first-person words. Read the sheets
// in scenario/cast/ (court.md, lords.md, knights21.md, knights28.md,
// knights34.md, glossary.md) before writing a line for anyone.
#pragma once

#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "cast/Knights28Cast.h"
#include "cast/Knights34Cast.h"
#include "cast/LordsCast.h"
#include "cast/Props.h"

#include <span>
#include <string_view>

namespace GTav::Cast
{

// The row lists in the order of AllCast.
inline constexpr std::span<const CastMember* const> kCastParts[]
    = { kCourtCast, kLordsCast, kKnights21Cast, kKnights28Cast, kKnights34Cast };

// A plate that hides who speaks under it (a mask, a disguise, a name not
// yet given) and the row of the person it hides: no card beside that plate
// may name them.
struct CastMask
{
    const CastMember* mask;
    const CastMember* hides;
};

// clang-format off
inline constexpr CastMask kMasks[] = {
    { &kHoodedChallenger, &kGrom }, // hooded, before he shows himself
    { &kMaskedMan, &kRaoul }, // the black noble masked at the ball
    { &kMaskedGentleman, &kRaoul }, // ... at the dark dance
    { &kStranger, &kRaoul }, // ... as a lord of his homeland
    { &kMaskedHero, &kGaston }, // lord 7 righting wrongs in his own town
    { &kWaitress, &kMireille }, // the chancellor's agent serving at the tavern
    { &kWomanInBlack, &kMireille }, // ... in black
    { &kButterflyWoman, &kViola }, // the apostle disguised, before she unmasks
    { &kStranger36, &kGuillaume }, // knight 36 before he is named
    { &kManInBlack, &kGarm }, // the apostle of ruin in black
    { &kGhostInLife, &kGhost }, // the cursed knight alive, in the tale he tells as another's
};
// clang-format on

// Every row: the court, the lords, then the knights in unit order.
std::span<const CastMember* const> AllCast();

// The row whose name plate is `plate`, or null.
const CastMember* FindByPlate(std::u16string_view plate);

// The row of a unit 1 to 59 (the first row that names it: the person under
// their own name), or null when the unit never speaks.
constexpr const CastMember* FindByUnit(int unit)
{
    if (unit <= 0)
        return nullptr;
    for (std::span<const CastMember* const> part : kCastParts)
        for (const CastMember* row : part)
            if (row->unit == unit)
                return row;
    return nullptr;
}

// The row a unit speaks under: its own, or the narration's for a unit
// that never speaks.
constexpr const CastMember& UnitSpeaker(int unit)
{
    const CastMember* row = FindByUnit(unit);
    return row ? *row : kNarration;
}

// The row whose pictures a unit's face, portrait and downcast face are (the
// unit pictures of script/scene/Pictures.h): the unit's own row, except for
// the princess, whose unit pictures are her maid's; null for a unit without
// pictures.
constexpr const CastMember* UnitPictureRow(int unit)
{
    return unit == 1 ? &kMaid : FindByUnit(unit);
}

// The row of the lord whose figure stands for an area 1 to 13 (the lord of
// the area, or the lord addressed): the area's own lord, except the
// princess's own area, where the regent stands; null for other areas.
constexpr const CastMember* AreaLordRow(int area)
{
    if (area < 1 || area > 13)
        return nullptr;
    return area == 1 ? &kRegent : FindByUnit(area);
}

// The forms of a unit's pictures (one form for a unit without a row).
// (It compares no row's address with null: under the null-pointer
// sanitizer such a comparison is not a constant expression.)
constexpr CastForms UnitForms(int unit)
{
    for (std::span<const CastMember* const> part : kCastParts)
        for (const CastMember* row : part)
            if (unit > 0 && row->unit == unit)
                return row->forms;
    return {};
}

} // namespace GTav::Cast
