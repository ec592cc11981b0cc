// The scenario library as the whole-trial test loads it: the shipped entry
// points over the same scenario and script, and one more export that answers
// which registered scenes played since the library was loaded.
#include "interfaces/Export.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneRegistry.h"
#include "tests/wholegame/GameObjects.h"

#include <set>
#include <string>
#include <utility>

namespace
{

// A scene by its name and unit, the registry's own key: a scene that plays
// through its own definition (one scene calling another by the constant it
// also registers) is a copy of the registered entry at another address.
using SceneKey = std::pair<std::u16string, int>;

SceneKey KeyOf(const GTav::SceneDef& scene)
{
    return { scene.name ? scene.name : u"", scene.unit };
}

std::set<SceneKey>& Played()
{
    static std::set<SceneKey> played;
    return played;
}

void Hear(const GTav::SceneDef& scene, void*)
{
    Played().insert(KeyOf(scene));
}

// Listens from the load on: scenes play only after the script is created.
__attribute__((constructor)) void Listen()
{
    GTav::SetSceneListener(&Hear, nullptr);
}

} // namespace

TAV_EXPORT int WholeGameScenes(WholeGame::EachScene each, void* context)
{
    const auto all = GTav::AllScenes();
    for (const GTav::SceneDef* scene : all)
        if (Played().contains(KeyOf(*scene)))
            each(scene->name ? scene->name : u"", scene->unit, context);
    return static_cast<int>(all.size());
}
