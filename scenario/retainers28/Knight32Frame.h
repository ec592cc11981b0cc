// What knight 32's summons and gift scenes share: his pictures, the summon
// opening in the princess's room and the farewell through black.
#pragma once

#include "scenario/cast/Cast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav::Knight32Frame
{

using namespace RetainerCast;

// clang-format off
inline constexpr int kKnight = 32;
inline constexpr int kGain = 1200;
inline constexpr const char16_t* k32Silent = PathByCode<Cast::kBenoit, 1030>();
inline constexpr const char16_t* kSpeaks = PathByCode<Cast::kBenoit, 1031>();
inline constexpr const char16_t* kPairedSilent = PathByCode<Cast::kBenoit, 1040>();
inline constexpr const char16_t* kPairedSpeaks = PathByCode<Cast::kBenoit, 1041>();
inline constexpr const char16_t* kRoom = kBac<"ha160000">;

// Music, the room with him silent, then the text window, the princess's
// face and him speaking.
inline constexpr Step kSummonOpening[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kRoom), Figure2(k32Silent), Wait(20, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kSpeaks),
};
inline constexpr SceneDef kSummonOpeningScene = Scene<kSummonOpening>(u"Knight32SummonOpening");

// A cut through black back into the room; his farewell pages follow.
inline constexpr Step kFarewellCut[] = {
    ClearScreen(), Transition(0), Backdrop(kPlain), Wait(10, 10),
    Backdrop(kRoom), Face(kPrincessFace), Figure2(kSpeaks), Wait(10, 10),
    TextWindow(),
};
inline constexpr SceneDef kFarewellCutScene = Scene<kFarewellCut>(u"Knight32FarewellCut");
// clang-format on

} // namespace GTav::Knight32Frame
