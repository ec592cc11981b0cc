// The gift calls: what a gift from the princess does to its receiver, the
// receivers' reactions, the lords' gifts to the princess and the regent's
// advice on a receiver.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

class SceneScript;

std::span<const SceneDef> GiftScenes();

// Applies the gift in GiftId to unit Subject, then (unless the princess
// used it herself) plays the narration of its arrival.
int ApplyGiftEffect(SceneScript& s);

} // namespace GTav
