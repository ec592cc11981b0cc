// The pictures of things the scenes show: goods in the face slot, the lords'
// swords at the ceremony, the statues of the labyrinth. Nobody wears them
// and they never speak (a statue speaks under its cast row's plate), so they
// stay out of the cast's lists; a row here only gives the picture a name the
// scenes take it by (FigureByCode<Props::kFlute, 1>, CastFace<...>).
// The picture names (tools/placenames) list them among the pictures no cast
// row speaks under.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Props
{

// clang-format off
struct PropRows
{
    // Rows. Columns: unit (always 0), key, plate (none), sex, age, first-person words (none), figure code, voice (none).
    // Goods shown in the face slot.
    static constexpr CastMember kDumbbells { 0, u"prop_dumbbells", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"ce65", nullptr }; // knight 32's gift
    static constexpr CastMember kMushroom { 0, u"prop_mushroom", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"ce66", nullptr }; // the mushroom of knight 33's family scenes
    static constexpr CastMember kEgg { 0, u"prop_egg", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"ce72", nullptr }; // knight 31's egg trick
    static constexpr CastMember kMedicine { 0, u"prop_medicine", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"ce73", nullptr }; // the medicine the princess drinks in secret
    static constexpr CastMember kFlute { 0, u"prop_flute", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"ce75", nullptr }; // knight 28's father's flute
    // The swords the lords and the bishop give at the sword oath.
    static constexpr CastMember kReneSword { 0, u"prop_sword9", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cg09", nullptr };
    static constexpr CastMember kMargueriteSword { 0, u"prop_sword10", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cg10", nullptr };
    static constexpr CastMember kFernandSword { 0, u"prop_sword11", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cg11", nullptr };
    static constexpr CastMember kPierreSword { 0, u"prop_sword12", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cg12", nullptr };
    static constexpr CastMember kBishopSword { 0, u"prop_sword13", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cg13", nullptr };
    // The holy knights' statues of the labyrinth, floor by floor (they speak as 聖騎士の像).
    static constexpr CastMember kStatueFloor2 { 0, u"prop_statue2", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cf09", nullptr };
    static constexpr CastMember kStatueFloor4 { 0, u"prop_statue4", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cf07", nullptr };
    static constexpr CastMember kStatueFloor6 { 0, u"prop_statue6", nullptr, Sex::Unknown, AgeBand::Adult, {}, u"cf08", nullptr }; // the last holy knight, who forgot his own name
};

// The rows by their names.
inline constexpr const CastMember& kDumbbells = PropRows::kDumbbells;
inline constexpr const CastMember& kMushroom = PropRows::kMushroom;
inline constexpr const CastMember& kEgg = PropRows::kEgg;
inline constexpr const CastMember& kMedicine = PropRows::kMedicine;
inline constexpr const CastMember& kFlute = PropRows::kFlute;
inline constexpr const CastMember& kReneSword = PropRows::kReneSword;
inline constexpr const CastMember& kMargueriteSword = PropRows::kMargueriteSword;
inline constexpr const CastMember& kFernandSword = PropRows::kFernandSword;
inline constexpr const CastMember& kPierreSword = PropRows::kPierreSword;
inline constexpr const CastMember& kBishopSword = PropRows::kBishopSword;
inline constexpr const CastMember& kStatueFloor2 = PropRows::kStatueFloor2;
inline constexpr const CastMember& kStatueFloor4 = PropRows::kStatueFloor4;
inline constexpr const CastMember& kStatueFloor6 = PropRows::kStatueFloor6;
// clang-format on

} // namespace GTav::Props
