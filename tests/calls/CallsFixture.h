// The stage for the tests of the character-call scenes: the shared scene
// stage, with nothing of its own.
#pragma once

#include "tests/common/SceneStage.h"

namespace GTavTest
{

using CallsFixture = SceneStage;

} // namespace GTavTest
