/*
 * Finds shortest routes from one source by repeatedly closing the open node of least distance and
 * relaxing its edges, writing each node's distance and predecessor into the graph. The source
 * starts closed, so it is never opened, keeps the unreached values, and any edge back to it is
 * ignored.
 */
#include "strategy/route/RouteSearch.h"

#include <set>

namespace GTav
{

int SearchRoutes(RouteGraph& graph, unsigned source)
{
    if (source >= static_cast<unsigned>(kRouteAreaCount))
        return 0;

    std::set<std::uint32_t> open;
    // Closed nodes are final; the source is put here first.
    std::set<std::uint32_t> closed { source };
    for (RouteNode& node : graph)
    {
        // Every node is reset, so a node no route reaches ends at kRouteUnreached and -1 even
        // after an earlier search.
        node.Distance = kRouteUnreached;
        node.Previous = -1;
    }

    // A path length never wraps: a sum past the largest value stays there.
    auto lengthVia = [](std::int32_t distance, std::int32_t cost)
    {
        const std::int64_t sum = static_cast<std::int64_t>(distance) + cost;
        // For example, kRouteUnreached plus 1 stays kRouteUnreached.
        return sum > kRouteUnreached ? kRouteUnreached : static_cast<std::int32_t>(sum);
    };

    // Direct neighbours of the source open with their edge cost as distance.
    for (const auto& [neighbor, cost] : graph[source].Edges)
    {
        if (neighbor >= static_cast<std::uint32_t>(kRouteAreaCount) || closed.count(neighbor))
            continue;
        open.insert(neighbor);
        graph[neighbor].Distance = cost;
        graph[neighbor].Previous = static_cast<std::int32_t>(source);
    }

    while (!open.empty())
    {
        // The open node nearest the source; equal distances go to the
        // lowest id, the first one seen.
        std::uint32_t current = *open.begin();
        // When every open node is still unreached, the lowest id, from open.begin(), is taken.
        std::int32_t best = kRouteUnreached;
        for (std::uint32_t id : open)
        {
            if (graph[id].Distance < best)
            {
                best = graph[id].Distance;
                current = id;
            }
        }

        const std::int32_t distance = graph[current].Distance;
        for (const auto& [neighbor, cost] : graph[current].Edges)
        {
            if (neighbor >= static_cast<std::uint32_t>(kRouteAreaCount) || closed.count(neighbor))
                continue;
            RouteNode& next = graph[neighbor];
            const std::int32_t length = lengthVia(distance, cost);
            if (open.count(neighbor))
            {
                // An equal length keeps the predecessor found first.
                if (length < next.Distance)
                {
                    next.Distance = length;
                    next.Previous = static_cast<std::int32_t>(current);
                }
            }
            else
            {
                // A node seen for the first time takes this length even when it has saturated.
                next.Distance = length;
                next.Previous = static_cast<std::int32_t>(current);
                open.insert(neighbor);
            }
        }
        closed.insert(current);
        open.erase(current);
    }
    return 1;
}

} // namespace GTav
