// The rules tutorial of the new game and of the office: the regent explains
// how the trial is won and how government is carried on, the maid
// interjecting, the princess picking the subjects.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

std::span<const SceneDef> RulesTutorialScenes();

} // namespace GTav
