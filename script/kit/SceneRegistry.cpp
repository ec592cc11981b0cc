/*
 * Keeps one process-wide Registry: the group accessors handed over by UseSceneGroups, plus three
 * caches built on first use from them (the scene index, the table faults and the tables reached by
 * calls). UseSceneGroups drops all three, so the next lookup rebuilds them from the new list.
 * FindMember binary-searches the index sorted by name and unit. FindScene is its unit-0 lookup and
 * reports a miss to the playing script. KnowsOnItsSeenFlag accepts a matching registered scene, or
 * a table reached by walking the Call steps of registered tables.
 */
#include "script/kit/SceneRegistry.h"

#include "interfaces/IGTavDrama.h"
#include "script/CGTavScr.h"
#include "script/scene/ScriptText.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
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

using PartKey = std::tuple<std::u16string_view, int, int>;

// Name (empty when null), unit and seen-flag number; it dereferences scene.seen, so only scenes
// with a flag may be passed.
PartKey KeyOfPart(const SceneDef& scene)
{
    return { scene.name ? scene.name : u"", scene.unit, KitRaw::SeenFlagAccess::Number(*scene.seen) };
}

struct Registry
{
    std::span<const SceneGroup> groups;
    std::optional<Index> index; // built at the first lookup after the groups were handed over
    // Of every table, checked when first asked for: the game plays its
    // tables without asking, and checking them all at the first lookup cost
    // the first new game's frame more than the rest of it.
    std::optional<std::vector<SceneTableFault>> faults;
    // The tables on a seen flag that registered tables call and that are no
    // registered scene themselves, by name, unit and flag; walked when first
    // asked for.
    std::optional<std::set<PartKey>> calledParts;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Orders by name, a null name counting as empty, then by unit: ("a",2) comes before ("a",3) and
// before ("b",0).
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
    // The sort is stable, so rows with equal name and unit keep registration order and lower_bound
    // finds the first one registered.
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
    registry.calledParts.reset();
}

std::span<const SceneDef* const> AllScenes()
{
    return GetIndex().scenes;
}

const SceneDef* FindMember(std::u16string_view family, int unit)
{
    const std::vector<const SceneDef*>& byName = GetIndex().byName;
    // The searched value 0 is ignored by the comparator, which compares each row against (family,
    // unit); the result is the first row not before that key.
    auto it = std::lower_bound(
        byName.begin(), byName.end(), 0, [&](const SceneDef* scene, int) { return Before(scene, family, unit); });
    if (it == byName.end())
        return nullptr;
    const SceneDef* scene = *it;
    // For family "x" and unit 1 with only ("x",2) registered, the iterator lands on ("x",2), whose
    // unit differs, so the result is null.
    return std::u16string_view(scene->name ? scene->name : u"") == family && scene->unit == unit ? scene : nullptr;
}

const SceneDef* FindScene(std::u16string_view name)
{
    // Unit 0 is the unit of a scene that belongs to no unit.
    const SceneDef* scene = FindMember(name, 0);
    if (!scene)
        if (CGTavScr* playing = PlayingScript())
            ReportUnregisteredScene(*playing, name);
    return scene;
}

void ReportUnregisteredScene(CGTavScr& s, std::u16string_view name)
{
    // Copied so that the %s argument ends in a null character, which a string_view need not.
    const std::u16string terminated(name);
    ScriptText text;
    FormatScriptText(text, u"%s: no scene is registered under that name", terminated.c_str());
    s.Drama->ReportScriptError(text);
}

namespace
{

// Depth-first over Call steps; walked holds the step storage of every table already entered, so a
// shared or recursive table is walked only once.
void AddCalledParts(const SceneDef& scene, std::set<const void*>& walked, std::set<PartKey>& parts)
{
    for (std::size_t i = 0; i < scene.steps.size(); ++i)
        if (const Step step = scene.steps[i];
            step.op == Op::Call && step.scene && step.scene->steps && walked.insert(step.scene->steps.Storage()).second)
        {
            if (step.scene->seen)
                parts.insert(KeyOfPart(*step.scene));
            AddCalledParts(*step.scene, walked, parts);
        }
}

const std::set<PartKey>& CalledParts()
{
    Registry& registry = TheRegistry();
    if (!registry.calledParts)
    {
        // Seeding walked with every registered table keeps calls to registered tables out of the
        // set and out of the walk; each of them is walked as a root below.
        std::set<const void*> walked;
        for (const SceneDef* scene : GetIndex().scenes)
            if (scene->steps)
                walked.insert(scene->steps.Storage());
        std::set<PartKey> parts;
        for (const SceneDef* scene : GetIndex().scenes)
            AddCalledParts(*scene, walked, parts);
        registry.calledParts = std::move(parts);
    }
    return *registry.calledParts;
}

} // namespace

bool KnowsOnItsSeenFlag(const SceneDef& scene)
{
    const SceneDef* registered = FindMember(scene.name ? scene.name : u"", scene.unit);
    if (registered && registered->seen == scene.seen && registered->fn == scene.fn
        && static_cast<bool>(registered->steps) == static_cast<bool>(scene.steps))
        return true;
    // Only a table qualifies here, never a scene function.
    return !scene.fn && scene.steps && CalledParts().count(KeyOfPart(scene)) != 0;
}

std::span<const SceneTableFault> SceneTableFaults()
{
    Registry& registry = TheRegistry();
    // Built once per handed-over group list; UseSceneGroups clears it.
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
