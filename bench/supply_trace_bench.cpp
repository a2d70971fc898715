// Both sides' supply trace on the shipped scenario at its start, timed beside
// a plain breadth-first search from the same start hexes; with Virtual
// Supply Trucks beside a binary-heap Dijkstra search over the same truck
// step costs. The ratios are printed at the end.

#include "CGame.h"
#include "GameStartup.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

namespace {

// The shipped scenario as it starts, with the cells each side's trace
// starts from.
class CBenchScenario {
public:
    // The static is built on the first call, so the scenario is loaded once and all benchmarks in
    // the run share the same game object. Whatever one benchmark changes in that game stays for
    // the next unless it is set back.
    static CBenchScenario& Get()
    {
        static CBenchScenario scenario;
        return scenario;
    }

    bool IsReady() const { return m_ready; }
    CGame& GetGame() { return *m_game; }
    const std::vector<int>& GetStartCells(int side) const { return m_starts[side]; }

private:
    // The early return leaves m_ready false, and GetGame then marks the run as failed instead of
    // handing out a half-started game.
    CBenchScenario()
    {
        InitialiseGameSettings();
        m_game = std::make_unique<CGame>();
        // The name is relative, so the program has to run in the folder that holds the scenario. A
        // file that does not open is caught by the test of the stream before StartScenario is
        // called.
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool aiFog[2] = {false, false};
        if (!in || !m_game->StartScenario(in, computerRun, aiFog, 0))
            return;
        const int height = m_game->m_map.GetHeight();
        for (int side = 0; side < 2; ++side) {
            CHexList hexes;
            m_game->ListSupplyStartHexes(side, hexes);
            // A hex becomes one cell number, x * height + y. With a height of 20, hex (3, 5) is
            // cell 65, and the searches get it back as 65 / 20 = 3 and 65 % 20 = 5.
            for (const CHexPair& hex : hexes)
                m_starts[side].push_back(hex.GetX() * height + hex.GetY());
        }
        // Both sides need at least one start hex, since a search without one would end at once and
        // its time would mean nothing.
        m_ready = !m_starts[0].empty() && !m_starts[1].empty();
    }

    std::unique_ptr<CGame> m_game;
    std::vector<int> m_starts[2];
    bool m_ready = false;
};

// The scenario's game with the optional rules, or null with the run marked
// as failed when the scenario does not start.
CGame* GetGame(benchmark::State& state, unsigned int rules)
{
    CBenchScenario& scenario = CBenchScenario::Get();
    if (!scenario.IsReady()) {
        state.SkipWithError("the shipped scenario does not start");
        return nullptr;
    }
    // Set on each call because the game is shared: the truck rule of one benchmark would otherwise
    // still be on in the next.
    scenario.GetGame().SetOptionalRules(rules);
    return &scenario.GetGame();
}

void TraceBothSides(benchmark::State& state, unsigned int rules)
{
    CGame* game = GetGame(state, rules);
    if (!game)
        return;
    // TraceSupply gets no side argument, so the loop selects the side through the turn record. The
    // true side to move is kept here and put back after the last pass.
    const int sideToMove = game->m_turnRecord.m_side;
    CStr report;
    CHexList changed;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            game->m_turnRecord.m_side = side;
            // Report and list are reused across passes, and emptying them gives each trace the
            // same starting point.
            report = "";
            changed.Clear();
            game->TraceSupply(report, changed);
            benchmark::DoNotOptimize(report.GetText());
        }
    }
    game->m_turnRecord.m_side = sideToMove;
}

void SupplyTrace(benchmark::State& state)
{
    TraceBothSides(state, 0);
}

void SupplyTraceWithTrucks(benchmark::State& state)
{
    TraceBothSides(state, RULE_VIRTUAL_SUPPLY_TRUCKS);
}

// Every hex reached from the start cells, neighbour by neighbour.
int BreadthFirst(const CHexMap& map, const std::vector<int>& starts)
{
    const int height = map.GetHeight();
    std::vector<char> reached(map.GetWidth() * height, 0);
    std::queue<int> queue;
    for (int cell : starts) {
        reached[cell] = 1;
        queue.push(cell);
    }
    int count = 0;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop();
        ++count;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (map.GetNeighbour(d, cell / height, cell % height, nx, ny) && !reached[nx * height + ny]) {
                // Marked when queued, not when taken out, so a hex that borders several reached
                // hexes is queued by only one of them.
                reached[nx * height + ny] = 1;
                queue.push(nx * height + ny);
            }
        }
    }
    return count;
}

// Dijkstra's search with a binary heap from the start cells over the
// notional truck's step costs, every hex it can reach.
int Dijkstra(const CGame& game, const std::vector<int>& starts)
{
    const CHexMap& map = game.m_map;
    const int height = map.GetHeight();
    // -1 stands for no known cost. Zero cannot, because it is the real cost of a start cell.
    std::vector<int> cost(map.GetWidth() * height, -1);
    std::vector<char> settled(cost.size(), 0);
    using Entry = std::pair<int, int>; // cost, cell
    // std::greater puts the smallest pair on top, ordered by cost and then by cell number.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (int cell : starts) {
        cost[cell] = 0;
        queue.push({0, cell});
    }
    int count = 0;
    while (!queue.empty()) {
        const auto [g, cell] = queue.top();
        queue.pop();
        // A cheaper path adds a second entry instead of changing the first. A cell queued at 7 and
        // later at 5 is settled at 5, and the entry with 7 is skipped here.
        if (settled[cell])
            continue;
        settled[cell] = 1;
        ++count;
        const int x = cell / height;
        const int y = cell % height;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!map.GetNeighbour(d, x, y, nx, ny) || settled[nx * height + ny])
                continue;
            const int step = game.GetTruckMoveCost(x, y, nx, ny);
            // A step of zero or less counts as no passage. This also keeps all steps positive,
            // which the search needs for a settled cost to be final.
            if (step <= 0)
                continue;
            int& known = cost[nx * height + ny];
            // With g = 4 and a step of 3, a neighbour known at 9 drops to 7 and is queued again,
            // while one known at 6 stays as it is.
            if (known < 0 || g + step < known) {
                known = g + step;
                queue.push({known, nx * height + ny});
            }
        }
    }
    return count;
}

// One pass covers both sides, as in TraceBothSides, so the two times can be set against each
// other.
void SearchBothSides(benchmark::State& state, unsigned int rules,
                     const std::function<int(const CGame&, const std::vector<int>&)>& search)
{
    CGame* game = GetGame(state, rules);
    if (!game)
        return;
    const CBenchScenario& scenario = CBenchScenario::Get();
    int hexes = 0;
    for (auto _ : state) {
        hexes = search(*game, scenario.GetStartCells(0)) + search(*game, scenario.GetStartCells(1));
        benchmark::DoNotOptimize(hexes);
    }
    // The count is the sum over both sides, so a hex that both can reach counts twice.
    state.counters["hexes"] = hexes;
}

void BreadthFirstSearch(benchmark::State& state)
{
    SearchBothSides(state, 0,
                    [](const CGame& game, const std::vector<int>& starts) { return BreadthFirst(game.m_map, starts); });
}

void DijkstraTruckSearch(benchmark::State& state)
{
    SearchBothSides(state, RULE_VIRTUAL_SUPPLY_TRUCKS, Dijkstra);
}

void PrintRatios(const CRatioReporter& reporter)
{
    // These names repeat the strings registered in main and have to change together with them.
    reporter.PrintRatio("SupplyTrace", "BreadthFirstSearch", "at most 2x");
    reporter.PrintRatio("SupplyTraceWithTrucks", "DijkstraTruckSearch", "at most 2x");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("SupplyTrace", SupplyTrace);
    benchmark::RegisterBenchmark("BreadthFirstSearch", BreadthFirstSearch);
    benchmark::RegisterBenchmark("SupplyTraceWithTrucks", SupplyTraceWithTrucks);
    benchmark::RegisterBenchmark("DijkstraTruckSearch", DijkstraTruckSearch);
    CRatioReporter reporter;
    return RunBenchmarks(argc, argv, reporter, PrintRatios);
}
