// Knights 34 to 45 (the dark knights and the princess's double among them).
// Who they are and how they speak: knights34.md.
#pragma once

#include "script/kit/CastMember.h"

namespace GTav::Cast
{

// clang-format off
inline constexpr const char16_t* kMathiasSelf[] = { u"私" };

//                                   unit key           plate          sex        age             self          figure  voice
inline constexpr CastMember kMathias { 34, u"unit34", u"マティアス", Sex::Male, AgeBand::Adult, kMathiasSelf, u"cd06", nullptr };
// clang-format on

inline constexpr const CastMember* kKnights34Cast[] = { &kMathias };

} // namespace GTav::Cast
