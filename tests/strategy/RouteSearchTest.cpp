// Shortest routes over a small area graph: distances, predecessors, ties to
// the lowest id, and the unreachable marks.
#include "strategy/route/RouteSearch.h"

#include <gtest/gtest.h>

namespace
{

using GTav::kRouteUnreached;
using GTav::RouteGraph;
using GTav::SearchRoutes;

void Link(RouteGraph& graph, unsigned a, unsigned b)
{
    graph[a].Edges[b] = 1;
    graph[b].Edges[a] = 1;
}

// 1 - 2 - 4
// |       |
// 3 ----- 5 - 6      7 alone, 8 -> 1 one way
RouteGraph Diamond()
{
    RouteGraph graph {};
    Link(graph, 1, 2);
    Link(graph, 1, 3);
    Link(graph, 2, 4);
    Link(graph, 3, 5);
    Link(graph, 4, 5);
    Link(graph, 5, 6);
    graph[8].Edges[1] = 1;
    return graph;
}

TEST(RouteSearch, DistancesAndPredecessorsFromOneSource)
{
    RouteGraph graph = Diamond();
    ASSERT_EQ(SearchRoutes(graph, 1), 1);

    struct Row
    {
        int node, distance, previous;
    };
    const Row rows[] = {
        { 1, kRouteUnreached, -1 }, // the source keeps the unreached marks
        { 2, 1, 1 },
        { 3, 1, 1 },
        { 4, 2, 2 },
        { 5, 2, 3 },
        // Both 4 and 5 are two steps away: 4 is expanded first (lower id),
        // so 6 is first reached through 5 only when 5 is expanded; 4 has no
        // edge to 6.
        { 6, 3, 5 },
        { 7, kRouteUnreached, -1 },
        { 8, kRouteUnreached, -1 }, // its edge leads only out of it
        { 0, kRouteUnreached, -1 },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.node);
        EXPECT_EQ(graph[row.node].Distance, row.distance);
        EXPECT_EQ(graph[row.node].Previous, row.previous);
    }
}

TEST(RouteSearch, EqualRoutesKeepThePredecessorFoundFirst)
{
    // From 6, node 1 is three steps away both through 2-4 and through 3-5.
    // 5 is reached first; 3 is expanded before 4 (2 steps each, lower id),
    // so 1 is reached from 3 and the equal route through 2 does not replace it.
    RouteGraph graph = Diamond();
    SearchRoutes(graph, 6);
    EXPECT_EQ(graph[5].Previous, 6);
    EXPECT_EQ(graph[3].Previous, 5);
    EXPECT_EQ(graph[4].Previous, 5);
    EXPECT_EQ(graph[2].Previous, 4);
    EXPECT_EQ(graph[1].Distance, 3);
    EXPECT_EQ(graph[1].Previous, 3);
}

TEST(RouteSearch, SearchesAgainOverTheSameGraphAndIgnoresForeignEdges)
{
    RouteGraph graph = Diamond();
    graph[2].Edges[25] = 1; // an area outside the graph
    SearchRoutes(graph, 1);
    SearchRoutes(graph, 7);
    for (int node = 0; node < GTav::kRouteAreaCount; ++node)
    {
        EXPECT_EQ(graph[node].Distance, kRouteUnreached) << node;
        EXPECT_EQ(graph[node].Previous, -1) << node;
    }
    EXPECT_EQ(graph[2].Edges.size(), 3u); // edges are left as they were

    SearchRoutes(graph, 2);
    EXPECT_EQ(graph[6].Distance, 3);
    EXPECT_EQ(graph[6].Previous, 5);
    EXPECT_EQ(SearchRoutes(graph, 20), 0);
    EXPECT_EQ(graph[6].Distance, 3); // a refused source changes nothing
}

TEST(RouteSearch, ShorterCostReplacesAnOpenDistance)
{
    RouteGraph graph {};
    graph[1].Edges[2] = 5;
    graph[1].Edges[3] = 1;
    graph[3].Edges[2] = 1;
    SearchRoutes(graph, 1);
    EXPECT_EQ(graph[2].Distance, 2);
    EXPECT_EQ(graph[2].Previous, 3);
}

} // namespace
