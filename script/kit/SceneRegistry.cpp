#include "script/kit/SceneRegistry.h"

#include "interfaces/IGTavDrama.h"
#include "script/CGTavScr.h"
#include "script/scene/ScriptText.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace GTav
{

namespace
{

struct Index
{
    std::vector<const SceneDef*> scenes; // group by group, as registered
    std::vector<const SceneDef*> byName; // sorted by (name, unit)
};

struct Registry
{
    std::span<const SceneGroup> groups;
    std::optional<Index> index; // built at the first lookup after the groups were handed over
    // Of every table, checked when first asked for: the game plays its
    // tables without asking, and checking them all at the first lookup cost
    // the first new game's frame more than the rest of it.
    std::optional<std::vector<SceneTableFault>> faults;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

bool Before(const SceneDef* a, std::u16string_view name, int unit)
{
    std::u16string_view own(a->name ? a->name : u"");
    return own < name || (own == name && a->unit < unit);
}

Index BuildIndex(std::span<const SceneGroup> groups)
{
    Index built;
    for (SceneGroup group : groups)
        for (const SceneDef& scene : group())
            built.scenes.push_back(&scene);
    built.byName = built.scenes;
    std::stable_sort(built.byName.begin(), built.byName.end(),
        [](const SceneDef* a, const SceneDef* b) { return Before(a, b->name ? b->name : u"", b->unit); });
    return built;
}

const Index& GetIndex()
{
    Registry& registry = TheRegistry();
    if (!registry.index)
        registry.index = BuildIndex(registry.groups);
    return *registry.index;
}

} // namespace

void UseSceneGroups(std::span<const SceneGroup> groups)
{
    Registry& registry = TheRegistry();
    registry.groups = groups;
    registry.index.reset();
    registry.faults.reset();
}

std::span<const SceneDef* const> AllScenes()
{
    return GetIndex().scenes;
}

const SceneDef* FindMember(std::u16string_view family, int unit)
{
    const std::vector<const SceneDef*>& byName = GetIndex().byName;
    auto it = std::lower_bound(
        byName.begin(), byName.end(), 0, [&](const SceneDef* scene, int) { return Before(scene, family, unit); });
    if (it == byName.end())
        return nullptr;
    const SceneDef* scene = *it;
    return std::u16string_view(scene->name ? scene->name : u"") == family && scene->unit == unit ? scene : nullptr;
}

const SceneDef* FindScene(std::u16string_view name)
{
    const SceneDef* scene = FindMember(name, 0);
    if (!scene)
        if (CGTavScr* playing = PlayingScript())
            ReportUnregisteredScene(*playing, name);
    return scene;
}

void ReportUnregisteredScene(CGTavScr& s, std::u16string_view name)
{
    const std::u16string terminated(name);
    ScriptText text;
    FormatScriptText(text, u"%s: no scene is registered under that name", terminated.c_str());
    s.Drama->ReportScriptError(text);
}

std::span<const SceneTableFault> SceneTableFaults()
{
    Registry& registry = TheRegistry();
    if (!registry.faults)
    {
        std::vector<SceneTableFault> all;
        for (const SceneDef* scene : GetIndex().scenes)
        {
            std::vector<SceneTableFault> faults = CheckSceneTable(*scene);
            all.insert(all.end(), faults.begin(), faults.end());
        }
        registry.faults = std::move(all);
    }
    return *registry.faults;
}

} // namespace GTav
