// The faction heads, the lords and the bishop: units 2 to 13 (and any other
// lord who speaks). Who they are and how they speak: lords.md.
#pragma once

#include "script/kit/CastMember.h"

namespace GTav::Cast
{

// clang-format off
inline constexpr const char16_t* kGodefroySelf[] = { u"わし" };

//                                    unit key          plate          sex        age             self           figure  voice
inline constexpr CastMember kGodefroy { 2, u"unit2", u"ゴドフロワ", Sex::Male, AgeBand::Elder, kGodefroySelf, u"ca03", nullptr };
// clang-format on

inline constexpr const CastMember* kLordsCast[] = { &kGodefroy };

} // namespace GTav::Cast
