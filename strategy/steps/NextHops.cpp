/*
 * Builds next-hop tables by running a shortest-route search from each area over the neighbour
 * graph.
 */
#include "strategy/steps/NextHops.h"

#include "strategy/CGTavStrategy.h"
#include "strategy/route/RouteSearch.h"

namespace GTav::Steps
{

void BuildNextHops(StepContext& ctx)
{
    RouteGraph graph {};
    for (int from = kFirstArea; from <= kLastArea; ++from)
    {
        const IGTavData::IArea& area = ctx.Area(from);
        const int count = NeighborCount(area);
        for (int i = 0; i < count; ++i)
        {
            const int to = area.GetNeighbor(i);
            // Edges only enter non-vacant areas, though a vacant area can still be left.
            if (StepContext::IsAreaId(to) && !ctx.Area(to).IsVacant())
                graph[from].Edges[static_cast<std::uint32_t>(to)] = 1;
        }
    }
    for (int source = kFirstArea; source <= kLastArea; ++source)
    {
        // The search fills each node's Previous for this source, which becomes that source's
        // column in every record.
        SearchRoutes(graph, static_cast<unsigned>(source));
        for (int area = kFirstArea; area <= kLastArea; ++area)
        {
            if (AreaTurnRecord* record = ctx.Record(area))
                record->NextHop[source] = graph[area].Previous;
        }
    }
}

} // namespace GTav::Steps
