// Linked into the test programs that play scenes: hands the scenario's scene
// groups to the registry before any test runs, as the library's creation
// entry does in the game.
#include "scenario/SceneGroups.h"

namespace
{

[[maybe_unused]] const bool kScenesInstalled = (GTav::InstallScenarioScenes(), true);

} // namespace
