// A full spotting recompute of both sides, timed against a reference
// measured in the same run: plain hex-line walks (cube-coordinate
// interpolation, no blocking tests) between the same pairs of hexes that the
// recompute tests for line of sight. Prints the ratio.
//
// The battle is the shipped scenario when it loads from the run folder;
// otherwise a generated map of the scenario's size with both sides' units
// facing each other across its middle. It is timed twice: as it starts, and
// with the clock set to noon, when the whole visibility counts and far more
// pairs of hexes lie within range.

#include "CGame.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "HexGeometry.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MAP_WIDTH = 60;
constexpr int MAP_HEIGHT = 44;
constexpr int UNITS_PER_SIDE = 45;

struct HexPair {
    int x1, y1, x2, y2;
};

struct Battle {
    std::unique_ptr<CGame> game = std::make_unique<CGame>();
    std::string source;
    std::vector<HexPair> pairs;
};

int RandomIndex(CRandom& random, int count)
{
    return static_cast<int>(random.Next() * count);
}

std::string GeneratedOobText()
{
    std::ostringstream out;
    out << "1 " << 2 * UNITS_PER_SIDE + 3 << "\n";
    int id = 1;
    for (const char* nation : {"American", "East-German"}) {
        out << nation << " D " << id++ << " Division\n  Begin\n";
        for (int i = 0; i < UNITS_PER_SIDE; ++i)
            out << "  C. " << id++ << " INF FT 100 3 0 1 0 0 1 0 0 1 0 2 3 20 0 Company " << i << ", Rifle\n";
        out << "  End\n";
    }
    return out.str();
}

// Rolling ground, woods and villages; side 0 west of the middle, side 1
// east of it, a few minefields between. Daylight, visibility 6.
bool GenerateBattle(CGame& game)
{
    std::istringstream oob(GeneratedOobText());
    if (!game.m_ob.Read(oob))
        return false;
    game.m_map = CHexMap(MAP_WIDTH, MAP_HEIGHT);
    if (!game.LoadData())
        return false;
    CRandom random(1985);
    for (int x = 0; x < MAP_WIDTH; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            CMapCell& cell = game.m_map.GetCell(x, y);
            cell.elevationIndex = static_cast<int>(3 + 1.5 * std::sin(x / 7.0) + 1.5 * std::cos(y / 5.0));
            const double roll = random.Next();
            cell.terrain = roll < 0.15 ? KIND_FOREST : roll < 0.25 ? KIND_FIELD : roll < 0.28 ? KIND_VILLAGE : KIND_CLEAR;
            if (random.Next() < 0.01)
                game.SetHexFlags(x, y, HEX_MINES_1);
        }
    }
    game.m_parameters.m_terrainElevation[KIND_FOREST] = 20;
    game.m_parameters.m_terrainElevation[KIND_VILLAGE] = 10;
    int id = 2;
    for (int side = 0; side < 2; ++side, ++id) {
        for (int i = 0; i < UNITS_PER_SIDE; ++i, ++id) {
            const int x = MAP_WIDTH / 2 + (side == 0 ? -1 - RandomIndex(random, 6) : RandomIndex(random, 6));
            const int y = RandomIndex(random, MAP_HEIGHT);
            game.AddUnitToHex(CPlacedUnit::FromUnit(game.m_ob.FindById(id)->AsUnit()), x, y);
        }
    }
    game.m_turnRecord.m_date.m_hour = 12;
    game.m_visibility = 6;
    return true;
}

bool LoadShippedScenario(CGame& game)
{
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool fog[2] = {false, false};
    return in && game.StartScenario(in, computerRun, fog, 0);
}

// The pairs the recompute tests: every enemy hex around a hex of the side to
// move, and every held hex around an empty hex with works.
std::vector<HexPair> CollectTestedPairs(const CGame& game)
{
    std::vector<HexPair> pairs;
    const CHexMap& map = game.m_map;
    const int mover = game.m_turnRecord.m_side;
    const int range = game.GetVisibilityRange();
    const unsigned int works = HEX_FORTIFICATIONS | HEX_MINES_OR_OBSTACLES | HEX_CHEMICALS;
    for (int x = 0; x < map.GetWidth(); ++x) {
        for (int y = 0; y < map.GetHeight(); ++y) {
            const int holder = game.GetHexSide(x, y);
            const bool worksHex = holder == -1 && game.TestHexFlags(x, y, works);
            if (holder != mover && !worksHex)
                continue;
            int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
            map.GetClippedBox(x, y, worksHex ? std::max(range, 1) : range, x0, x1, y0, y1);
            for (int tx = x0; tx <= x1; ++tx)
                for (int ty = y0; ty <= y1; ++ty) {
                    const int side = game.GetHexSide(tx, ty);
                    if (worksHex ? side != -1 : side == OtherSide(mover))
                        pairs.push_back({x, y, tx, ty});
                }
        }
    }
    return pairs;
}

enum Position { AS_STARTED, AT_NOON, POSITION_COUNT };

const char* const POSITION_NAMES[POSITION_COUNT] = {"as it starts", "at noon"};

Battle MakeBattle(Position position)
{
    Battle b;
    if (LoadShippedScenario(*b.game)) {
        b.source = "the shipped scenario";
    } else {
        b.game = std::make_unique<CGame>();
        if (!GenerateBattle(*b.game)) {
            std::fprintf(stderr, "the generated battle did not load\n");
            std::exit(1);
        }
        b.source = "a generated 60 x 44 map (the shipped map is not in the run folder)";
    }
    if (position == AT_NOON)
        b.game->m_turnRecord.m_date.m_hour = 12;
    b.game->RecomputeSpotting(); // clears the detection marks once
    b.pairs = CollectTestedPairs(*b.game);
    return b;
}

Battle& GetBattle(int position)
{
    static Battle battles[POSITION_COUNT] = {MakeBattle(AS_STARTED), MakeBattle(AT_NOON)};
    return battles[position];
}

// Cube coordinates of a hex: even columns sit half a hex lower.
struct Cube {
    double q, r, s;
};

Cube ToCube(int x, int y)
{
    const double q = x;
    const double r = y - (x + (x & 1)) / 2;
    return {q, r, -q - r};
}

std::pair<int, int> RoundToHex(Cube c)
{
    double q = std::round(c.q), r = std::round(c.r), s = std::round(c.s);
    const double dq = std::abs(q - c.q), dr = std::abs(r - c.r), ds = std::abs(s - c.s);
    if (dq > dr && dq > ds)
        q = -r - s;
    else if (dr > ds)
        r = -q - s;
    const int x = static_cast<int>(q);
    return {x, static_cast<int>(r) + (x + (x & 1)) / 2};
}

// Visits every hex of the straight line between two hex centres.
int WalkHexLine(const HexPair& pair)
{
    const int distance = HexDistance(pair.x1, pair.y1, pair.x2, pair.y2);
    // Nudged off the hexsides so that rounding never ties.
    Cube a = ToCube(pair.x1, pair.y1);
    Cube b = ToCube(pair.x2, pair.y2);
    a.q += 1e-6, a.r += 1e-6, a.s -= 2e-6;
    int checksum = 0;
    for (int i = 0; i <= distance; ++i) {
        const double t = distance ? static_cast<double>(i) / distance : 0.0;
        const auto [x, y] = RoundToHex({a.q + (b.q - a.q) * t, a.r + (b.r - a.r) * t, a.s + (b.s - a.s) * t});
        checksum += x * 31 + y;
    }
    return checksum;
}

void BM_SpottingRecompute(benchmark::State& state)
{
    Battle& battle = GetBattle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        battle.game->RecomputeSpotting();
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = static_cast<double>(battle.pairs.size());
}
BENCHMARK(BM_SpottingRecompute)->DenseRange(0, POSITION_COUNT - 1);

void BM_ReferenceHexLineWalks(benchmark::State& state)
{
    const Battle& battle = GetBattle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int checksum = 0;
        for (const HexPair& pair : battle.pairs)
            checksum += WalkHexLine(pair);
        benchmark::DoNotOptimize(checksum);
    }
    state.counters["pairs"] = static_cast<double>(battle.pairs.size());
}
BENCHMARK(BM_ReferenceHexLineWalks)->DenseRange(0, POSITION_COUNT - 1);

// Each position's recompute as a multiple of the hex-line walks of its own pairs.
void PrintRatios(const CRatioReporter& reporter)
{
    for (int position = 0; position < POSITION_COUNT; ++position) {
        const Battle& battle = GetBattle(position);
        const std::string args = "/" + std::to_string(position);
        std::printf("%s %s, %zu line-of-sight pairs\n", battle.source.c_str(), POSITION_NAMES[position],
                    battle.pairs.size());
        reporter.PrintRatio("BM_SpottingRecompute" + args, "BM_ReferenceHexLineWalks" + args, "at most 3x");
    }
}

} // namespace

int main(int argc, char** argv)
{
    InitialiseGameSettings();
    CRatioReporter reporter;
    return RunBenchmarks(argc, argv, reporter, PrintRatios);
}
