/*
 * Gathers picked-scene sites into one function-static list, filled by EnterSites for scene tables
 * and by EnterName for bare names (unit 0, no scene), and read back by PickedSceneSites as a span.
 */
#include "script/registry/PickedScenes.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace GTav
{

namespace
{

std::vector<PickedSite>& Sites()
{
    static std::vector<PickedSite> sites;
    return sites;
}

void Enter(const char16_t* name, int unit, const SceneDef* scene)
{
    std::vector<PickedSite>& sites = Sites();
    // A null name compares as empty, and a repeated name and unit is dropped.
    const std::u16string_view text(name ? name : u"");
    if (std::none_of(
            sites.begin(), sites.end(), [&](const PickedSite& site) { return site.unit == unit && text == site.name; }))
        sites.push_back({ name, unit, scene });
}

} // namespace

bool PickedScenesDetail::EnterSites(std::span<const SceneDef> scenes)
{
    for (const SceneDef& scene : scenes)
        Enter(scene.name, scene.unit, &scene);
    return true;
}

bool PickedScenesDetail::EnterName(const char16_t* name)
{
    Enter(name, 0, nullptr);
    return true;
}

std::span<const PickedSite> PickedSceneSites()
{
    return Sites();
}

} // namespace GTav
