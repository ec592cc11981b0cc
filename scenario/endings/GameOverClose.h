// The closing card of the game-over endings. Each form stores
// IGTavData::IsFunMode in ReplayMode first; in a gallery replay the scene
// ends (with the standard end, or at once for the returning form) and the
// game-over variable is left alone. In a game the card comes up (cleared
// screen, the card picture, a 30-frame transition recorded twice, a click
// wait) and VarGameOver becomes 1: after the card when the game goes on
// (kGameOverClose), or before it (kGameOverCloseVariableFirst and the
// returning form).
#pragma once

#include "script/kit/SceneKit.h"

namespace GTav
{

extern const SceneDef kGameOverClose;
extern const SceneDef kGameOverCloseVariableFirst;
extern const SceneDef kGameOverCloseReturning;

} // namespace GTav
