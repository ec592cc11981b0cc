// Knights 28 to 33. Who they are and how they speak: knights28.md.
#pragma once

#include "script/kit/CastMember.h"

namespace GTav::Cast
{

// clang-format off
inline constexpr const char16_t* kVincentSelf[] = { u"俺" };

//                                   unit key           plate          sex        age             self          figure  voice
inline constexpr CastMember kVincent { 28, u"unit28", u"ヴァンサン", Sex::Male, AgeBand::Adult, kVincentSelf, u"cd00", nullptr };
// clang-format on

inline constexpr const CastMember* kKnights28Cast[] = { &kVincent };

} // namespace GTav::Cast
