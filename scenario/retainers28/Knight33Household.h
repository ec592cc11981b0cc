// Knight 33's household as his scenes show them: plates from the cast
// sheet, and the faces beside their lines.
#pragma once

#include "scenario/cast/Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav::Knight33Household
{

// clang-format off
inline constexpr const char16_t* kAnnetteFace = Kit::kCha<"ce240001">;
inline constexpr const char16_t* kLucaFace = Kit::kCha<"ce220001">;
inline constexpr const char16_t* kSquireFace = Kit::kCha<"ce260001">;
// clang-format on

} // namespace GTav::Knight33Household
