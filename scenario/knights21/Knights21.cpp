// The table of every scene of knights 21 to 23.
#include "scenario/knights21/Knights21.h"

#include <vector>

namespace GTav
{

// Joins the scene tables of knights 21 to 23 into one table, built on the first call and kept for
// every later call.
std::span<const SceneDef> KnightStory21Scenes()
{
    using Group = std::span<const SceneDef> (*)();
    static constexpr Group kGroups[] = {
        &Knight21ContractScenes,
        &Knight21EverydayScenes,
        &Knight21ChapterScenes,
        &Knight21LoveChapterScenes,
        &Knight21ResolveScenes,
        &Knight21EndingScenes,
        &Knight22HireScenes,
        &Knight22SummonScenes,
        &Knight22EndingScenes,
        &Knight23HireScenes,
        &Knight23PastScenes,
        &Knight23PairScenes,
        &Knight23EndingScenes,
    };
    // A function-local static is initialized once, on the first call, and C++11 makes that
    // thread-safe. Every call then returns a span over this same vector, so the span stays valid
    // to the program's end.
    static const std::vector<SceneDef> scenes = []
    {
        std::vector<SceneDef> all;
        // Scenes keep the order of kGroups, each group's own order intact. With two groups of 2
        // and 3 scenes, the result is the first group's 2, then the other's 3.
        for (Group group : kGroups)
            for (const SceneDef& scene : group())
                all.push_back(scene);
        return all;
    }();
    return scenes;
}

} // namespace GTav
