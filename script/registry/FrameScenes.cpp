#include "script/registry/FrameScenes.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace GTav
{

namespace
{

std::vector<const char16_t*>& Sites()
{
    static std::vector<const char16_t*> sites;
    return sites;
}

} // namespace

bool FrameScenesDetail::EnterSite(const char16_t* listed)
{
    std::vector<const char16_t*>& sites = Sites();
    // The same name seen from two objects may be two copies of its text.
    const std::u16string_view name(listed);
    if (std::none_of(sites.begin(), sites.end(), [name](const char16_t* site) { return name == site; }))
        sites.push_back(listed);
    return true;
}

std::span<const char16_t* const> FrameSceneSites()
{
    return Sites();
}

} // namespace GTav
