// The end-of-turn checks of the side to move on the shipped scenario in
// turn 2, after its supply trace, timed beside one full spotting recompute
// of the same position: as the scenario stands, and on a midnight turn under
// Explicit Supply with every unit of the side fired and moved, so that every
// unit draws on the supply units in reach. Each run starts again from the
// same position, the checks alone timed. The ratios are printed at the end.

#include "CGame.h"
#include "GameStartup.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// The shipped scenario started with the rules, in turn 2, supply traced,
// with what the checks change kept to start each run from.
class CBenchPosition {
public:
    CBenchPosition(unsigned int rules, bool firedAndMoved)
    {
        InitialiseGameSettings();
        m_game = std::make_unique<CGame>();
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool aiFog[2] = {false, false};
        if (!in || !m_game->StartScenario(in, computerRun, aiFog, rules))
            return;
        m_game->m_turnRecord.m_turn = 2;
        const int side = m_game->m_turnRecord.m_side;
        if (firedAndMoved) {
            // 01:00 falls in the midnight turn.
            m_game->m_turnRecord.m_date.m_hour = 1;
            ForEachUnitOfSide(side, [](CPlacedUnit& unit) { unit.SetStatus(AMMO_USED | FUEL_USED); });
        }
        CStr report;
        CHexList changed;
        m_game->TraceSupply(report, changed);
        // The stacks that lose used-up supply units are kept whole; in the
        // others each unit's status and strength.
        for (int x = 0; x < m_game->m_map.GetWidth(); ++x) {
            for (int y = 0; y < m_game->m_map.GetHeight(); ++y) {
                if (m_game->GetHexSide(x, y) != side)
                    continue;
                if (m_game->HasSupplyUnit(x, y)) {
                    m_stacks.push_back({x, y, m_game->GetStackAt(x, y)});
                    continue;
                }
                for (CPlacedUnit& unit : m_game->GetStackAt(x, y))
                    m_units.push_back({&unit, unit.m_status, unit.m_strength});
            }
        }
        m_ready = true;
    }

    bool IsReady() const { return m_ready; }
    CGame& GetGame() { return *m_game; }

    // Back to the position, without touching anything else of the memory.
    void Restore()
    {
        for (const CKeptUnit& kept : m_units) {
            kept.unit->m_status = kept.status;
            kept.unit->m_strength = kept.strength;
        }
        for (const CKeptStack& kept : m_stacks)
            m_game->GetStackAt(kept.x, kept.y) = kept.stack;
    }

private:
    struct CKeptUnit {
        CPlacedUnit* unit;
        unsigned int status;
        int strength;
    };
    struct CKeptStack {
        int x, y;
        CStackList stack;
    };

    template <typename Change>
    void ForEachUnitOfSide(int side, Change change)
    {
        for (int x = 0; x < m_game->m_map.GetWidth(); ++x)
            for (int y = 0; y < m_game->m_map.GetHeight(); ++y)
                if (m_game->GetHexSide(x, y) == side)
                    for (CPlacedUnit& unit : m_game->GetStackAt(x, y))
                        change(unit);
    }

    std::unique_ptr<CGame> m_game;
    std::vector<CKeptUnit> m_units;
    std::vector<CKeptStack> m_stacks;
    bool m_ready = false;
};

CBenchPosition& Plain()
{
    static CBenchPosition position(0, false);
    return position;
}

CBenchPosition& FiredAndMoved()
{
    static CBenchPosition position(RULE_EXPLICIT_SUPPLY, true);
    return position;
}

void RunChecks(benchmark::State& state, CBenchPosition& position)
{
    if (!position.IsReady()) {
        state.SkipWithError("the shipped scenario does not start");
        return;
    }
    CGame& game = position.GetGame();
    int length = 0;
    // Only the checks are timed, by the clock: pausing the benchmark's own
    // timer around the restoring costs more than the checks.
    for (auto _ : state) {
        position.Restore();
        CStr report;
        CHexList changed;
        const auto start = std::chrono::steady_clock::now();
        game.RunEndTurnChecks(report, changed);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        length = report.GetLength();
        benchmark::DoNotOptimize(length);
    }
    state.counters["report"] = length;
}

void Spotting(benchmark::State& state, CBenchPosition& position)
{
    if (!position.IsReady()) {
        state.SkipWithError("the shipped scenario does not start");
        return;
    }
    position.Restore();
    CGame& game = position.GetGame();
    for (auto _ : state) {
        game.RecomputeSpotting();
        benchmark::DoNotOptimize(game.m_spotLevels[0].Cells().data());
    }
}

void EndTurnChecks(benchmark::State& state)
{
    RunChecks(state, Plain());
}

void SpottingRecompute(benchmark::State& state)
{
    Spotting(state, Plain());
}

void EndTurnChecksFiredAndMoved(benchmark::State& state)
{
    RunChecks(state, FiredAndMoved());
}

void SpottingRecomputeFiredAndMoved(benchmark::State& state)
{
    Spotting(state, FiredAndMoved());
}

void PrintRatios(const CRatioReporter& reporter)
{
    reporter.PrintRatio("EndTurnChecks", "SpottingRecompute", "at most 2x");
    reporter.PrintRatio("EndTurnChecksFiredAndMoved", "SpottingRecomputeFiredAndMoved", "at most 10x");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("EndTurnChecks", EndTurnChecks)->UseManualTime();
    benchmark::RegisterBenchmark("SpottingRecompute", SpottingRecompute);
    benchmark::RegisterBenchmark("EndTurnChecksFiredAndMoved", EndTurnChecksFiredAndMoved)->UseManualTime();
    benchmark::RegisterBenchmark("SpottingRecomputeFiredAndMoved", SpottingRecomputeFiredAndMoved);
    CRatioReporter reporter;
    return RunBenchmarks(argc, argv, reporter, PrintRatios);
}
