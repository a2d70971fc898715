// The path and reachable-hex searches on the shipped scenario's map, each
// timed beside a textbook Dijkstra search over the same step prices; the
// ratios are printed at the end.

#include "CGame.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "GameStartup.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace {

struct CRoute {
    const char* name;
    int x, y, tx, ty;
};

// Corner to corner, and from the west edge over the river to the east edge.
const CRoute kRoutes[] = {
    {"CornerToCorner", 0, 0, 59, 43},
    {"AcrossTheRiver", 1, 22, 58, 20},
};
// Where the reachable hexes are searched from: west of the river.
const CRoute kReachFrom = {"WestOfTheRiver", 24, 20, -1, -1};

// The shipped scenario with a tank company of side 0 standing alone at each
// start hex.
class CBenchScenario {
public:
    static CBenchScenario& Get()
    {
        static CBenchScenario scenario;
        return scenario;
    }

    bool IsReady() const { return m_ready; }
    CGame& GetGame() { return *m_game; }

    // Puts the tank company alone into the hex, in Travel Mode; its position
    // is 1.
    void StandAt(int x, int y)
    {
        CPlacedUnit tank = CPlacedUnit::FromUnit(m_tank);
        tank.SetStatus(TRAVEL_MODE);
        m_game->GetStackAt(x, y).Clear();
        m_game->GetStackAt(x, y).Append(tank);
    }

private:
    CBenchScenario()
    {
        InitialiseGameSettings();
        m_game = std::make_unique<CGame>();
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool aiFog[2] = {false, false};
        if (!in || !m_game->StartScenario(in, computerRun, aiFog, 0))
            return;
        m_tank = FindUnit(m_game->m_ob.m_nodes);
        m_ready = m_tank != nullptr;
    }

    static const CObUnit* FindUnit(const CObNodeList& nodes)
    {
        for (const CObNode* node : nodes) {
            if (const CObUnit* unit = node->AsUnit()) {
                if (unit->m_movementClass == MOVEMENT_TRACKED && unit->m_speed > 0
                    && GetNationalitySide(unit->m_nationality) == 0)
                    return unit;
            } else if (const CObUnit* found = FindUnit(static_cast<const CObOrganization*>(node)->m_children)) {
                return found;
            }
        }
        return nullptr;
    }

    std::unique_ptr<CGame> m_game;
    const CObUnit* m_tank = nullptr;
    bool m_ready = false;
};

const int kSelection[] = {1};

// The game with the tank company standing alone at (x, y), or null with the
// run marked as failed when the scenario does not start.
CGame* StandTankAt(benchmark::State& state, int x, int y)
{
    CBenchScenario& scenario = CBenchScenario::Get();
    if (!scenario.IsReady()) {
        state.SkipWithError("the shipped scenario does not start");
        return nullptr;
    }
    scenario.StandAt(x, y);
    return &scenario.GetGame();
}

// Dijkstra's search with a binary heap over the same prices: until the
// target is settled, or every hex within the allowance.
int Dijkstra(CGame& game, CPathStepCosts& costs, int x, int y, int tx, int ty, int allowance)
{
    const CHexMap& map = game.m_map;
    std::vector<int> cost(map.GetWidth() * map.GetHeight(), -1);
    std::vector<char> settled(cost.size(), 0);
    using Entry = std::pair<int, int>; // cost, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    const int height = map.GetHeight();
    cost[x * height + y] = 0;
    queue.push({0, x * height + y});
    int count = 0;
    while (!queue.empty()) {
        const auto [g, cell] = queue.top();
        queue.pop();
        if (settled[cell])
            continue;
        settled[cell] = 1;
        ++count;
        const int hx = cell / height;
        const int hy = cell % height;
        if (hx == tx && hy == ty)
            return g;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!map.GetNeighbour(d, hx, hy, nx, ny) || settled[nx * height + ny])
                continue;
            const int step = costs.GetStepCost(hx, hy, nx, ny);
            const int next = g + step;
            if (step <= 0 || next > allowance)
                continue;
            int& known = cost[nx * height + ny];
            if (known < 0 || next < known) {
                known = next;
                queue.push({next, nx * height + ny});
            }
        }
    }
    return tx < 0 ? count : -1;
}

void GreedyPath(benchmark::State& state, const CRoute& route)
{
    CGame* game = StandTankAt(state, route.x, route.y);
    if (!game)
        return;
    CHexList path;
    int reached = 0;
    for (auto _ : state) {
        reached = game->FindStackPathWithDetours(route.x, route.y, route.tx, route.ty, kSelection, 1,
                                                              path, true, true);
        benchmark::DoNotOptimize(reached);
    }
    state.counters["hexes"] = path.GetCount();
    state.counters["short_by"] = reached;
}

void DijkstraPath(benchmark::State& state, const CRoute& route)
{
    CGame* game = StandTankAt(state, route.x, route.y);
    if (!game)
        return;
    std::optional<CMovementStepCosts> costs;
    game->MakeStackStepCosts(route.x, route.y, kSelection, 1, route.tx, route.ty, true, true, costs);
    for (auto _ : state)
        benchmark::DoNotOptimize(Dijkstra(*game, *costs, route.x, route.y, route.tx, route.ty, 1 << 30));
}

int AllowanceLeft(CGame& game, const CRoute& from)
{
    const CPlacedUnit& unit = game.GetStackAt(from.x, from.y).GetHead()->value;
    return game.GetMovementAllowance(unit) - unit.m_movementUsed;
}

void ReachableHexes(benchmark::State& state)
{
    CGame* game = StandTankAt(state, kReachFrom.x, kReachFrom.y);
    if (!game)
        return;
    CHexRecordList reachable;
    for (auto _ : state) {
        game->FindReachableHexes(kReachFrom.x, kReachFrom.y, kSelection, 1, reachable);
        benchmark::DoNotOptimize(reachable.GetHead());
    }
    state.counters["hexes"] = reachable.GetCount();
}

void DijkstraReachable(benchmark::State& state)
{
    CGame* game = StandTankAt(state, kReachFrom.x, kReachFrom.y);
    if (!game)
        return;
    std::optional<CMovementStepCosts> costs;
    game->MakeStackStepCosts(kReachFrom.x, kReachFrom.y, kSelection, 1, -1, -1, false, false, costs);
    const int allowance = AllowanceLeft(*game, kReachFrom);
    int count = 0;
    for (auto _ : state) {
        count = Dijkstra(*game, *costs, kReachFrom.x, kReachFrom.y, -1, -1, allowance);
        benchmark::DoNotOptimize(count);
    }
    state.counters["hexes"] = count;
}

// Each search as a multiple of its reference.
void PrintRatios(const CRatioReporter& reporter)
{
    for (const CRoute& route : kRoutes)
        reporter.PrintRatio(std::string("GreedyPath/") + route.name, std::string("DijkstraPath/") + route.name,
                            "at most 1x");
    reporter.PrintRatio("ReachableHexes", "DijkstraReachable", "at most 1.5x");
}

} // namespace

int main(int argc, char** argv)
{
    for (const CRoute& route : kRoutes) {
        benchmark::RegisterBenchmark((std::string("GreedyPath/") + route.name).c_str(), GreedyPath, route);
        benchmark::RegisterBenchmark((std::string("DijkstraPath/") + route.name).c_str(), DijkstraPath, route);
    }
    benchmark::RegisterBenchmark("ReachableHexes", ReachableHexes);
    benchmark::RegisterBenchmark("DijkstraReachable", DijkstraReachable);
    CRatioReporter reporter;
    return RunBenchmarks(argc, argv, reporter, PrintRatios);
}
