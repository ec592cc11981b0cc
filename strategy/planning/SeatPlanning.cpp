/*
 * Plans where one computer seat's knights go and what some of them do during its area turn.
 * SeatPlanner takes every living retainer that is neither exhausted nor duelling and runs fixed
 * passes in order. The first passes (home, champion, spread, rest, duel help) pick destinations
 * from route tables built once over the map, and each knight they route leaves the to-route set.
 * The knights still without a command are then grouped by destination. The later passes (riots,
 * challenges, lobbying, conversations) each command at most one knight per destination and take it
 * out of that group. Budget and renewal knight are the caller's variables, written through
 * references.
 */
#include "interfaces/IGTavData.h"
#include "strategy/planning/Planning.h"
#include "strategy/route/RouteSearch.h"
#include "strategy/steps/Bookings.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace GTav::Steps
{
namespace
{

using Unit = IGTavData::IUnit;
using Area = IGTavData::IArea;

// Steps from one area to another at or beyond this count mean no route.
constexpr std::int32_t kFar = 20;

// Shortest routes between all areas for the seat's knights: Steps(x, y) is
// the number of steps from y to x, Next(x, y) the area to step to from x
// on the way to y.
class RouteTables
{
public:
    // Runs one search per source y and copies its results into column y. The search leaves its own
    // source at the unreached values, so the diagonal is set here to 0 steps and to y itself. A
    // knight already standing at y therefore keeps y as its next area. Next(x, y) is the node
    // recorded before x on the route found from y.
    void Fill(RouteGraph& graph)
    {
        for (int y = 0; y < kRouteAreaCount; ++y)
        {
            SearchRoutes(graph, static_cast<unsigned>(y));
            for (int x = 0; x < kRouteAreaCount; ++x)
            {
                _steps[x][y] = x == y ? 0 : graph[x].Distance;
                _next[x][y] = x == y ? y : graph[x].Previous;
            }
        }
    }
    // Areas outside the tables are never reached.
    std::int32_t Steps(int x, int y) const { return InTable(x) && InTable(y) ? _steps[x][y] : kRouteUnreached; }
    std::int32_t Next(int x, int y) const { return InTable(x) && InTable(y) ? _next[x][y] : -1; }

private:
    static bool InTable(int id) { return id >= 0 && id < kRouteAreaCount; }

    std::int32_t _steps[kRouteAreaCount][kRouteAreaCount] = {};
    std::int32_t _next[kRouteAreaCount][kRouteAreaCount] = {};
};

// Sort entry: a key and the knight or area id it ranks.
struct Ranked
{
    std::int64_t key;
    int id;
};

// Stable sort, so equal keys keep their insertion order. Lists are filled in ascending id, so ties
// go to the lowest id.
void SortDescending(std::vector<Ranked>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const Ranked& a, const Ranked& b) { return a.key > b.key; });
}

void SortAscending(std::vector<Ranked>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
}

// Destination area -> the knights (ascending id) heading there.
using DestinationLists = std::map<int, std::set<int>>;

// An emptied list is dropped altogether, so ListOf answers null for that destination and later
// passes skip it. An unknown destination or knight is ignored.
void RemoveFromList(DestinationLists& lists, int destination, int knightId)
{
    auto found = lists.find(destination);
    if (found == lists.end())
        return;
    found->second.erase(knightId);
    if (found->second.empty())
        lists.erase(found);
}

// The knight of a list with the highest value; ties go to the lowest id.
template <class Value> int Strongest(const std::set<int>& knights, Value value)
{
    // An empty set would answer 0, but callers only pass lists that RemoveFromList keeps
    // non-empty.
    int chosen = 0;
    std::int64_t best = 0;
    bool first = true;
    for (int id : knights)
    {
        const std::int64_t v = value(id);
        if (first || v > best)
        {
            chosen = id;
            best = v;
            first = false;
        }
    }
    return chosen;
}

// One planner per call. Its passes must run in the order Run gives, since each works only on the
// knights that earlier passes left in _toRoute, _toCommand and the destination lists.
class SeatPlanner
{
public:
    SeatPlanner(StepContext& ctx, int areaId, std::int32_t& budget, std::uint32_t& renewal)
        : _ctx(ctx)
        , _areaId(areaId)
        , _area(ctx.Area(areaId))
        , _budget(budget)
        , _renewal(renewal)
    {
    }

    void Run()
    {
        _lordId = _area.GetLord();
        const Unit& lord = _ctx.Unit(_lordId);
        _turn = _ctx.data->GetTurn();
        _retainers = _area.GetRetainerCount();
        // A seat without retainers, or whose retainers are all dead, exhausted or duelling, plans
        // nothing and leaves budget and renewal untouched.
        if (_retainers == 0)
            return;
        for (int i = 0; i < _retainers; ++i)
        {
            const int id = _area.GetRetainer(i);
            const Unit& knight = _ctx.Unit(id);
            const int command = knight.GetCommand();
            if (knight.IsAlive() && command != CmdExhausted && command != CmdDuel)
            {
                _toRoute.insert(id);
                _toCommand.insert(id);
            }
        }
        if (_toRoute.empty())
            return;

        _lordStrength = DuelStrength(_ctx, _lordId);
        // The levels of abilities 0 and 1 decide whether the champion pass runs and the order of
        // the command passes below.
        _daring = LevelOf(lord.GetAbility(0));
        _cunning = LevelOf(lord.GetAbility(1));

        BuildRoutes();
        SendHome();
        // Only a lord whose ability 0 is at level 3 or more keeps a champion.
        if (_daring >= 3)
            KeepChampion();
        SpreadOut();
        RestTired();
        HelpDuels();
        BuildDestinationLists();
        SuppressRiots();

        // When both levels reach 4, the higher one runs its pass first, and a tie goes to
        // challenges. For example, levels 4 and 5 give lobbying, challenges, conversations, while
        // 5 and 3 give challenges, conversations. Order matters because each pass removes the
        // knights it commands from the destination lists.
        const bool bold = _daring >= 4;
        const bool shrewd = _cunning >= 4;
        if (bold && (_daring >= _cunning || !shrewd))
        {
            Challenges();
            if (shrewd)
                Lobbying();
            Conversations();
        }
        else if (shrewd)
        {
            Lobbying();
            if (bold)
                Challenges();
            Conversations();
        }
        else
            Conversations();
    }

private:
    Unit& Knight(int id) { return _ctx.Unit(id); }

    // Commanding here also takes the knight out of _toCommand, so RestTired and the destination
    // lists no longer see it. The passes that call AssignCommand directly leave it there.
    void Command(int id, int command)
    {
        AssignCommand(_ctx, id, command);
        _toCommand.erase(id);
    }

    // The routes as the first knight still to route may walk them.
    void BuildRoutes()
    {
        RouteGraph graph {};
        // All knights share the map as the lowest-id knight still to route may pass it. _toRoute
        // is known to be non-empty here.
        const int walker = *_toRoute.begin();
        for (int from = kFirstArea; from <= kLastArea; ++from)
        {
            const Area& area = _ctx.Area(from);
            const int count = NeighborCount(area);
            for (int i = 0; i < count; ++i)
            {
                const int to = area.GetNeighbor(i);
                // A directed edge of cost 1 runs from each area to every neighbour the walker may
                // enter from it. Neighbour values that are not area ids are dropped.
                if (StepContext::IsAreaId(to) && CanPass(_ctx, walker, to, from))
                    graph[from].Edges[static_cast<std::uint32_t>(to)] = 1;
            }
        }
        _routes.Fill(graph);
    }

    // Knights whose contract ends before they could come back walk home;
    // the one at home with the shortest term is offered a renewal.
    void SendHome()
    {
        std::vector<Ranked> atHome;
        // Works on a copy, since the loop erases from _toRoute.
        const std::vector<int> knights(_toRoute.begin(), _toRoute.end());
        for (int id : knights)
        {
            Unit& knight = Knight(id);
            const int location = knight.GetLocation();
            const std::int32_t steps = _routes.Steps(location, _areaId);
            const int term = knight.GetContractTerm();
            // A knight goes home when the route back is under kFar steps and its term is no longer
            // than the steps plus the retainer count. For example, 3 steps and 2 retainers send
            // knights with terms up to 5. The unsigned casts make a negative term fail the test.
            if (!(static_cast<std::uint32_t>(steps) < static_cast<std::uint32_t>(kFar)
                    && static_cast<std::uint32_t>(term)
                        <= static_cast<std::uint32_t>(steps) + static_cast<std::uint32_t>(_retainers)))
                continue;
            // A knight already at home gets its own area as its next step.
            knight.SetDestination(_routes.Next(location, _areaId));
            _toRoute.erase(id);
            if (KnightNeedsRest(knight))
                Command(id, CmdStandby);
            if (location == _areaId)
                atHome.push_back({ term, id });
        }
        if (atHome.empty())
            return;
        // Shortest term first, with ties to the lowest id. That knight stands by at home, 1000 is
        // taken from the budget (saturated), and it becomes the renewal knight.
        SortAscending(atHome);
        const int renewed = atHome.front().id;
        Command(renewed, CmdStandby);
        _toRoute.erase(renewed);
        _budget = Saturate(static_cast<std::int64_t>(_budget) - 1000);
        _renewal = static_cast<std::uint32_t>(renewed);
    }

    // A knight stronger than the lord may stay at home as its champion.
    void KeepChampion()
    {
        std::vector<Ranked> strong;
        for (int id : _toRoute)
        {
            const int strength = DuelStrength(_ctx, id);
            if (IsDuelReady(Knight(id)) && strength > _lordStrength)
                strong.push_back({ strength, id });
        }
        // Strongest first. Candidates two or more steps away are sent one step toward home and the
        // search goes on. The first one at home or next to it stays as champion and ends the pass.
        SortDescending(strong);
        for (const Ranked& candidate : strong)
        {
            const int id = candidate.id;
            Unit& knight = Knight(id);
            const int location = knight.GetLocation();
            if (_routes.Steps(location, _areaId) >= kFar)
                continue;
            const int next = _routes.Next(location, _areaId);
            knight.SetDestination(next);
            _toRoute.erase(id);
            // Next equals home both when the knight is at home and when it is one step away.
            if (next != _areaId)
            {
                if (KnightNeedsRest(knight))
                    Command(id, CmdStandby);
                continue;
            }
            // The champion suppresses a riot only with stamina above 1, no challenger at the area
            // and the command available; otherwise it stands by.
            if (_area.GetRiotLevel() > 0 && knight.GetStamina() > 1 && _area.GetChallenger() == 0
                && IsCommandAvailable(_ctx, id, CmdSuppression))
                Command(id, CmdSuppression);
            else
                Command(id, CmdStandby);
            return;
        }
    }

    // Deal the remaining knights over the map, one per target and walk,
    // the nearest first; areas of our own faction only from the fourth walk.
    void SpreadOut()
    {
        if (_toRoute.empty())
            return;
        std::vector<Ranked> targets;
        for (int id = kFirstArea; id <= kLastArea; ++id)
        {
            const Area& area = _ctx.Area(id);
            const std::int32_t steps = _routes.Steps(_areaId, id);
            if (!area.IsActive() || steps >= kFar)
                continue;
            const int neighbors = NeighborCount(area);
            // The key orders the targets. Other areas use 4 × steps back minus neighbours, e.g. 2
            // steps and 3 neighbours give 5. Own-faction areas use 80 minus neighbours. Since
            // steps stay under 20, other keys are at most 76 minus neighbours.
            const std::int64_t key
                = area.GetFaction() == _areaId ? 80 - neighbors : 4 * static_cast<std::int64_t>(steps) - neighbors;
            targets.push_back({ key, id });
        }
        SortAscending(targets);

        // Each walk hands at most one knight to each target in order, so a target may gain one
        // knight per walk. Walks 0 to 2 stop at the first own-faction target; from walk 3 on every
        // target is tried. A target that no knight still to route can reach within kFar steps is
        // dropped, so the loop ends once _toRoute is empty.
        for (int walk = 0; !targets.empty(); ++walk)
        {
            for (auto target = targets.begin(); target != targets.end();)
            {
                const int id = target->id;
                if (walk < 3 && _ctx.Area(id).GetFaction() == _areaId)
                    break;
                int chosen = 0;
                // Picks the knight with the fewest steps between it and the target, ties to the
                // lowest id. chosen stays 0 when none is nearer than kFar.
                std::int32_t nearest = kFar;
                for (int knightId : _toRoute)
                {
                    const std::int32_t steps = _routes.Steps(Knight(knightId).GetLocation(), id);
                    if (steps < nearest)
                    {
                        nearest = steps;
                        chosen = knightId;
                    }
                }
                if (chosen == 0)
                {
                    target = targets.erase(target);
                    continue;
                }
                Unit& knight = Knight(chosen);
                // The knight is given its next area toward the target, not the target itself.
                knight.SetDestination(_routes.Next(knight.GetLocation(), id));
                _toRoute.erase(chosen);
                ++target;
            }
        }
    }

    // Tired knights rest where they are safe.
    void RestTired()
    {
        // Runs over _toCommand, so it also reroutes knights the spread pass already gave a
        // destination. Works on a copy, since Command erases.
        const std::vector<int> knights(_toCommand.begin(), _toCommand.end());
        for (int id : knights)
        {
            Unit& knight = Knight(id);
            if (!KnightNeedsRest(knight))
                continue;
            Command(id, CmdStandby);
            _toRoute.erase(id);
            const int location = knight.GetLocation();
            const Area& here = _ctx.Area(location);
            const int faction = here.GetFaction();
            // In an unowned or own-faction area the knight stays put. Elsewhere it takes the first
            // neighbour that is not vacant and is either inactive or own-faction. With no such
            // neighbour, the earlier destination stands.
            if (faction == 0 || faction == _areaId)
            {
                knight.SetDestination(location);
                continue;
            }
            const int count = NeighborCount(here);
            for (int i = 0; i < count; ++i)
            {
                const int neighbor = here.GetNeighbor(i);
                const Area& next = _ctx.Area(neighbor);
                if (!next.IsVacant() && (!next.IsActive() || next.GetFaction() == _areaId))
                {
                    knight.SetDestination(neighbor);
                    break;
                }
            }
        }
    }

    // Knights near a friendly lord facing a stronger challenger go to
    // stand in for it; the area with the fewest helpers is served first.
    void HelpDuels()
    {
        std::map<int, std::vector<Ranked>> helpers; // area -> candidates, strongest first
        for (int id = kFirstArea; id <= kLastArea; ++id)
        {
            if (id == _areaId)
                continue;
            const Area& area = _ctx.Area(id);
            const int faction = area.GetFaction();
            // Only other active areas that are unowned or own-faction count, and only if their
            // lord duels a partner stronger than itself.
            if (!area.IsActive() || (faction != 0 && faction != _areaId))
                continue;
            const int lordId = area.GetLord();
            const Unit& lord = _ctx.Unit(lordId);
            if (lord.GetCommand() != CmdDuel)
                continue;
            const int challenger = DuelStrength(_ctx, lord.GetPartner());
            if (challenger <= DuelStrength(_ctx, lordId))
                continue;
            std::vector<Ranked> list;
            for (int knightId : _toRoute)
            {
                const Unit& knight = Knight(knightId);
                const int strength = DuelStrength(_ctx, knightId);
                // Candidates stand within 1 step of the area, are duel-ready and are at least as
                // strong as the challenger.
                if (_routes.Steps(knight.GetLocation(), id) <= 1 && IsDuelReady(knight) && strength >= challenger)
                    list.push_back({ strength, knightId });
            }
            if (list.empty())
                continue;
            SortDescending(list);
            helpers.emplace(id, std::move(list));
        }

        // Each round picks the area with the shortest candidate list, ties to the lowest area id.
        // Its strongest candidate goes straight there on standby and is struck from every list.
        // Rounds go on until all lists are empty, so every candidate is placed exactly once and an
        // area may gain more than one helper.
        while (!helpers.empty())
        {
            auto fewest = helpers.begin();
            for (auto it = helpers.begin(); it != helpers.end(); ++it)
            {
                if (it->second.size() < fewest->second.size())
                    fewest = it;
            }
            const int areaId = fewest->first;
            const int helper = fewest->second.front().id;
            Command(helper, CmdStandby);
            Knight(helper).SetDestination(areaId);
            _toRoute.erase(helper);
            for (auto it = helpers.begin(); it != helpers.end();)
            {
                auto& list = it->second;
                list.erase(std::remove_if(list.begin(), list.end(), [&](const Ranked& r) { return r.id == helper; }),
                    list.end());
                it = list.empty() ? helpers.erase(it) : std::next(it);
            }
        }
    }

    void BuildDestinationLists()
    {
        // Groups every knight still without a command by its destination. A destination may be a
        // value that is not an area id; the later passes check for that.
        for (int id : _toCommand)
            _lists[Knight(id).GetDestination()].insert(id);
    }

    // Destination ids as they stand now; blocks change the lists as they go.
    std::vector<int> Destinations() const
    {
        std::vector<int> ids;
        for (const auto& entry : _lists)
            ids.push_back(entry.first);
        return ids;
    }

    // The knights heading for a destination, null when none are left.
    const std::set<int>* ListOf(int destination) const
    {
        auto found = _lists.find(destination);
        return found != _lists.end() ? &found->second : nullptr;
    }

    void SuppressRiots()
    {
        for (int destination : Destinations())
        {
            if (!StepContext::IsAreaId(destination))
                continue;
            const Area& area = _ctx.Area(destination);
            const int riot = area.GetRiotLevel();
            const std::set<int>* list = ListOf(destination);
            if (!list || !area.IsActive() || riot <= 0)
                continue;
            // The knight with the highest honour maximum (ties to the lowest id) suppresses only
            // when that level exceeds the riot level.
            const int id = Strongest(*list, [&](int k) { return Knight(k).GetHonorMax(); });
            if (LevelOf(Knight(id).GetHonorMax()) <= riot)
                continue;
            // The knight leaves the list even when the command is unavailable, so no later pass
            // commands it.
            if (IsCommandAvailable(_ctx, id, CmdSuppression))
                AssignCommand(_ctx, id, CmdSuppression);
            RemoveFromList(_lists, destination, id);
        }
    }

    void Challenges()
    {
        for (int destination : Destinations())
        {
            // A budget under 1000 stops the whole pass, not just this destination.
            if (_budget < 1000)
                return;
            if (destination == _areaId || !StepContext::IsAreaId(destination))
                continue;
            const Area& area = _ctx.Area(destination);
            // Targets are other active areas of another faction, without a riot, whose lord is
            // neither exhausted nor duelling.
            if (!area.IsActive() || area.GetFaction() == _areaId || area.GetRiotLevel() > 0)
                continue;
            const int defenderId = area.GetLord();
            const Unit& defender = _ctx.Unit(defenderId);
            if (defender.GetCommand() == CmdExhausted || defender.GetCommand() == CmdDuel)
                continue;
            const std::set<int>* list = ListOf(destination);
            if (!list)
                continue;
            const int id = Strongest(*list, [&](int k) { return DuelStrength(_ctx, k); });
            const Unit& knight = Knight(id);
            // No challenge a wise lord would see through, that the lord's
            // honour would refuse, or that the knight would lose.
            if (defender.GetWisdom() >= 4900 && RootOf(defender.GetWisdom()) >= RootOf(knight.GetWisdom()) + 30)
                continue;
            if (RootOf(defender.GetHonorMax()) >= RootOf(knight.GetHonorMax()) + 20)
                continue;
            if (!IsDuelReady(knight) || DuelStrength(_ctx, defenderId) >= DuelStrength(_ctx, id))
                continue;
            // The action cost is charged even if the command then proves unavailable. Either way
            // the knight leaves the list.
            _budget = Saturate(static_cast<std::int64_t>(_budget) - knight.GetActionCost(CmdChallenge, defenderId));
            if (IsCommandAvailable(_ctx, id, CmdChallenge))
            {
                AssignCommand(_ctx, id, CmdChallenge);
                Knight(id).SetPartner(defenderId);
            }
            RemoveFromList(_lists, destination, id);
        }
    }

    void Lobbying()
    {
        for (int destination : Destinations())
        {
            const std::set<int>* list = ListOf(destination);
            // Any active area other than home qualifies, with no budget check. The wisest knight
            // goes only with wisdom of 400 or more.
            if (!list || destination == _areaId || !StepContext::IsAreaId(destination)
                || !_ctx.Area(destination).IsActive())
                continue;
            const int id = Strongest(*list, [&](int k) { return Knight(k).GetWisdom(); });
            if (Knight(id).GetWisdom() < 400)
                continue;
            AssignCommand(_ctx, id, CmdLobbying);
            RemoveFromList(_lists, destination, id);
        }
    }

    void Conversations()
    {
        // Every living knight of any master, by where it is heading.
        std::map<int, std::vector<int>> heading;
        for (int id = kFirstUnit; id <= kLastUnit; ++id)
        {
            const Unit& knight = Knight(id);
            if (knight.IsAlive() && knight.IsKnight())
                heading[knight.GetDestination()].push_back(id);
        }
        for (int destination : Destinations())
        {
            const std::set<int>* list = ListOf(destination);
            if (!list)
                continue;
            const int id = Strongest(*list, [&](int k) { return Knight(k).GetHonorMax(); });
            std::vector<int>& group = heading[destination];
            // A conversation starts only when knight id plus turn is a multiple of 4 (e.g. id 7 on
            // turn 5) and more than one knight is heading to that destination.
            if ((static_cast<std::int64_t>(id) + _turn) % 4 != 0 || group.size() <= 1)
                continue;
            // The knight leaves its own group so it cannot be picked as its own partner.
            group.erase(std::remove(group.begin(), group.end(), id), group.end());
            // The partner is the one who likes the knight least.
            int partner = 0;
            int coolest = 0;
            for (int other : group)
            {
                const int affinity = Knight(other).GetAffinity(id);
                // Ties keep the first in the group, which is the lowest id.
                if (partner == 0 || affinity < coolest)
                {
                    partner = other;
                    coolest = affinity;
                }
            }
            AssignCommand(_ctx, id, CmdConversation);
            Knight(id).SetPartner(partner);
            _toCommand.erase(id);
            RemoveFromList(_lists, destination, id);
        }
    }

    // The area, budget and renewal members are references to the caller's objects, and the passes
    // write through them.
    StepContext& _ctx;
    const int _areaId;
    Area& _area;
    std::int32_t& _budget;
    std::uint32_t& _renewal;

    int _lordId = 0;
    int _turn = 0;
    int _retainers = 0;
    int _lordStrength = 0;
    int _daring = 0; // level of the lord's ability 0
    int _cunning = 0; // level of the lord's ability 1
    // _toRoute holds knights still without a destination this turn; _toCommand holds those still
    // without a command.
    std::set<int> _toRoute;
    std::set<int> _toCommand;
    RouteTables _routes;
    DestinationLists _lists;
};

} // namespace

int PlanSeatKnights(StepContext& ctx, int areaId, std::int32_t& budget, std::uint32_t& renewalKnight)
{
    // A fresh planner runs on each call, and the answer is always 1.
    SeatPlanner(ctx, areaId, budget, renewalKnight).Run();
    return 1;
}

} // namespace GTav::Steps
