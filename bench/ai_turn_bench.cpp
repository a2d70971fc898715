// One whole computer turn of the side to move on the shipped scenario: its
// phase start with the plan, then every step until none acts, seeded alike
// each iteration, as the scenario starts and at turn 6 of a seeded game
// with both sides computer-run. Beside each, the path search with detours
// in Travel Mode from every unit of that side to its order's objective (the
// nearest enemy-held hex without one). The ratios are printed at the end.

#include "CComputerBattle.h"
#include "CRandom.h"
#include "GameStartup.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kSeed = 1985;

// The battle text at the start of a turn of the side to move, before its
// phase start: the scenario as it starts, or a seeded game played on.
class CTurnPosition {
public:
    explicit CTurnPosition(int turn)
    {
        InitialiseGameSettings();
        SetRandomSeed(kSeed);
        CRandomChooser::SetSeed(kSeed);
        CGame game;
        std::ostringstream ignored;
        CComputerBattle battle(game, ignored);
        std::ifstream in("Marrach.scn");
        if (!in || !battle.Start(in, 0))
            return;
        while (game.m_turnRecord.m_turn < turn) {
            battle.RunSteps();
            if (!game.AdvancePhase())
                return;
            if (game.m_turnRecord.m_turn < turn)
                battle.BeginPhase();
        }
        std::ostringstream text;
        if (game.WriteBattle(text))
            m_text = text.str();
    }

    bool IsReady() const { return !m_text.empty(); }
    // A fresh game at the position, seeded as every other.
    std::unique_ptr<CGame> Restore() const
    {
        auto game = std::make_unique<CGame>();
        std::istringstream in(m_text);
        if (!game->ReadBattle(in, true))
            return nullptr;
        SetRandomSeed(kSeed);
        CRandomChooser::SetSeed(kSeed);
        return game;
    }

private:
    std::string m_text;
};

const CTurnPosition& AtStart()
{
    static const CTurnPosition position(1);
    return position;
}

const CTurnPosition& AtTurnSix()
{
    static const CTurnPosition position(6);
    return position;
}

void ComputerTurn(benchmark::State& state, const CTurnPosition& position)
{
    if (!position.IsReady()) {
        state.SkipWithError("the shipped scenario does not play to the position");
        return;
    }
    int actions = 0;
    for (auto _ : state) {
        const auto game = position.Restore();
        if (!game) {
            state.SkipWithError("the position does not read back");
            return;
        }
        std::ostringstream text;
        CComputerBattle battle(*game, text);
        const auto start = std::chrono::steady_clock::now();
        battle.BeginPhase();
        actions = battle.RunSteps();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["actions"] = actions;
}

// A unit of the side to move and where its path search leads.
struct CUnitSearch {
    int x, y, position;
    CHexPair target;
};

// Every unit of the side to move, toward its order's objective, or the
// nearest enemy-held hex without one.
std::vector<CUnitSearch> ListUnitSearches(CGame& game)
{
    game.AnalyzeMap();
    const int side = game.m_turnRecord.m_side;
    std::vector<CUnitSearch> searches;
    for (int x = 0; x < game.m_map.GetWidth(); ++x) {
        for (int y = 0; y < game.m_map.GetHeight(); ++y) {
            if (game.GetHexSide(x, y) != side)
                continue;
            int position = 0;
            for (const CPlacedUnit& unit : game.GetStackAt(x, y)) {
                ++position;
                CHexPair target = game.FindNearestEnemyHex(x, y);
                for (const CAIOrder& order : game.GetOrderList(side)) {
                    if (unit.m_unit && order.m_organization->IsAncestorOf(unit.m_unit) && !order.IsHold()) {
                        target = order.m_objective;
                        break;
                    }
                }
                searches.push_back({x, y, position, target});
            }
        }
    }
    return searches;
}

void UnitPaths(benchmark::State& state, const CTurnPosition& position)
{
    if (!position.IsReady()) {
        state.SkipWithError("the shipped scenario does not play to the position");
        return;
    }
    const auto game = position.Restore();
    if (!game) {
        state.SkipWithError("the position does not read back");
        return;
    }
    const std::vector<CUnitSearch> searches = ListUnitSearches(*game);
    for (auto _ : state) {
        for (const CUnitSearch& search : searches) {
            CHexList path;
            benchmark::DoNotOptimize(game->FindStackPathWithDetours(search.x, search.y, search.target.GetX(),
                                                                    search.target.GetY(), &search.position, 1,
                                                                    path, true, true));
        }
    }
    state.counters["searches"] = static_cast<double>(searches.size());
}

void ComputerTurnAtStart(benchmark::State& state)
{
    ComputerTurn(state, AtStart());
}

void UnitPathsAtStart(benchmark::State& state)
{
    UnitPaths(state, AtStart());
}

void ComputerTurnInContact(benchmark::State& state)
{
    ComputerTurn(state, AtTurnSix());
}

void UnitPathsInContact(benchmark::State& state)
{
    UnitPaths(state, AtTurnSix());
}

void PrintRatios(const CRatioReporter& reporter)
{
    reporter.PrintRatio("ComputerTurnAtStart", "UnitPathsAtStart", "at most 20x");
    reporter.PrintRatio("ComputerTurnInContact", "UnitPathsInContact", "at most 40x");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("ComputerTurnAtStart", ComputerTurnAtStart)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UnitPathsAtStart", UnitPathsAtStart)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ComputerTurnInContact", ComputerTurnInContact)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UnitPathsInContact", UnitPathsInContact)->Unit(benchmark::kMillisecond);
    CRatioReporter reporter;
    return RunBenchmarks(argc, argv, reporter, PrintRatios);
}
