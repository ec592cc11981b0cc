// What knight 32's summons and gift scenes share: his pictures, the summon
// opening in the princess's room and the farewell through black.
#pragma once

#include "cast/Cast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav::Knight32Frame
{

using namespace RetainerCast;

inline constexpr int kKnight = 32;
inline constexpr int kGain = 1200;

// clang-format off
// Music, the room with him silent, then the text window, the princess's
// face and him speaking.
inline constexpr auto kSummonOpening = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2)
);
inline constexpr SceneDef kSummonOpeningScene = Scene<kSummonOpening>(u"Knight32SummonOpening");

// A cut through black back into the room; his farewell pages follow.
inline constexpr Step kFarewellCut[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
};
inline constexpr SceneDef kFarewellCutScene = Scene<kFarewellCut>(u"Knight32FarewellCut");
// clang-format on

} // namespace GTav::Knight32Frame
