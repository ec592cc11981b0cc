// The princess, the maid, the regent, the heralds, the townsfolk, the
// other people without a unit, and the narration.
// Who they are and how they speak: court.md.
#pragma once

#include "script/kit/CastMember.h"

namespace GTav::Cast
{

// clang-format off
// First-person words of each row: its usual word first.
inline constexpr const char16_t* kPrincessSelf[] = { u"わたし" };

//                                   unit key          plate            sex          age             self           figure  voice
inline constexpr CastMember kPrincess { 1, u"unit1", u"リュシエンヌ", Sex::Female, AgeBand::Youth, kPrincessSelf, u"ca00", nullptr };
// clang-format on

inline constexpr const CastMember* kCourtCast[] = { &kPrincess };

} // namespace GTav::Cast
