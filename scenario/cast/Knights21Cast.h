// Knights 21 to 27. Who they are and how they speak: knights21.md.
#pragma once

#include "script/kit/CastMember.h"

namespace GTav::Cast
{

// clang-format off
inline constexpr const char16_t* kHuguesSelf[] = { u"僕" };

//                                  unit key           plate      sex        age             self         figure  voice
inline constexpr CastMember kHugues { 21, u"unit21", u"ユーグ", Sex::Male, AgeBand::Youth, kHuguesSelf, u"cc00", u"hug" };
// clang-format on

inline constexpr const CastMember* kKnights21Cast[] = { &kHugues };

} // namespace GTav::Cast
