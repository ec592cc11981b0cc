// Shortest routes over the area graph: one node per area id, directed edges
// with whole-number costs. Every tie goes to the lowest area id, so the
// routes come out the same on every run.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>

namespace GTav
{

inline constexpr int kRouteAreaCount = 20;
// The distance of a node that no route reaches.
inline constexpr std::int32_t kRouteUnreached = std::numeric_limits<std::int32_t>::max();

struct RouteNode
{
    std::int32_t Distance = kRouteUnreached; // length of the best route from the source
    std::int32_t Previous = -1; // the area before this one on that route, -1 unreached
    std::map<std::uint32_t, std::int32_t> Edges; // neighbour area id -> cost, ascending ids
};

// Exactly one node per area id 0 to 19; a new graph has no edges.
using RouteGraph = std::array<RouteNode, kRouteAreaCount>;

// Fills Distance and Previous of every node for routes from the source; the
// source itself keeps the unreached values. Edges are left as they are, and
// edges naming an area outside the graph are ignored. Answers 1, or 0 (and
// changes nothing) for a source outside 0 to 19.
int SearchRoutes(RouteGraph& graph, unsigned source);

} // namespace GTav
