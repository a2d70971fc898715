/*
 * Checks greedy walks and reachable-hex searches on small maps drawn as rows of text, where a
 * digit is the price of entering a hex and # closes it. The fixture ties a finder to one such map
 * and keeps the last path. Searches are compared with costs from a separate, plain relaxation, so
 * a mistake in the finder is not repeated in the expected values. Where several hexes tie, fixed
 * seeds and many runs show that the choice is random but even.
 */
#include "CHexPathFinder.h"
#include "HexGeometry.h"
#include "PathCostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

// The finder's grids must match the map before any search, so the constructor sizes them from the
// map that costs has just built. One fixture therefore serves one map only.
struct CFinderFixture {
    explicit CFinderFixture(const std::vector<std::string>& rows) : costs(rows)
    {
        finder.Resize(costs.GetMap().GetWidth(), costs.GetMap().GetHeight());
    }

    // Returns 0 when the walk reaches the target and a positive number otherwise; where a test
    // pins that number, it is the distance still left. The path is replaced by the next call, so
    // it must be read before walking again.
    int Walk(int x, int y, int tx, int ty, bool detours = false, int maxSteps = 500)
    {
        return finder.FindGreedyPath(costs.GetMap(), costs, x, y, tx, ty, detours, maxSteps, path);
    }

    CDrawnCosts costs;
    CHexPathFinder finder;
    CHexList path;
};

// Every step of the path goes to a neighbour that can be entered, and no hex
// is walked twice.
void ExpectWalkable(const CHexList& path, CDrawnCosts& costs)
{
    std::map<std::pair<int, int>, int> seen;
    const CHexPair* previous = nullptr;
    for (const CHexPair& hex : path) {
        const std::pair<int, int> key(hex.GetX(), hex.GetY());
        // The counter is raised before the comparison, so the first visit gives 1 and a second
        // visit gives 2 and fails.
        EXPECT_EQ(++seen[key], 1) << "walked twice: " << PathText(path);
        // The start has no step leading to it, so neither the distance nor the cost is checked for
        // it.
        if (previous) {
            EXPECT_EQ(HexDistance(previous->GetX(), previous->GetY(), hex.GetX(), hex.GetY()), 1) << PathText(path);
            EXPECT_GT(costs.GetStepCost(previous->GetX(), previous->GetY(), hex.GetX(), hex.GetY()), 0)
                << PathText(path);
        }
        previous = &hex;
    }
}

// The cheapest cost of every hex from the start, by relaxing every step
// until nothing changes; -1 where no way leads.
CHexGrid<int> CheapestCosts(CDrawnCosts& costs, int x, int y)
{
    // Serves as the reference for the searches and depends on the map and the step costs alone. It
    // sweeps the whole map again as long as one value has dropped. This ends because steps cost
    // more than zero and values only ever fall.
    const CHexMap& map = costs.GetMap();
    CHexGrid<int> cheapest(map.GetWidth(), map.GetHeight());
    cheapest.Fill(-1);
    cheapest.At(x, y) = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int hx = 0; hx < map.GetWidth(); ++hx) {
            for (int hy = 0; hy < map.GetHeight(); ++hy) {
                // A hex not yet reached holds -1, which must not enter a sum as if it were a cost.
                if (cheapest.At(hx, hy) < 0)
                    continue;
                for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                    int nx, ny;
                    if (!map.GetNeighbour(d, hx, hy, nx, ny))
                        continue;
                    const int step = costs.GetStepCost(hx, hy, nx, ny);
                    const int cost = cheapest.At(hx, hy) + step;
                    // A step of zero or less means the neighbour cannot be entered. The sum above
                    // is formed regardless but used only after this test.
                    if (step > 0 && (cheapest.At(nx, ny) < 0 || cost < cheapest.At(nx, ny))) {
                        cheapest.At(nx, ny) = cost;
                        changed = true;
                    }
                }
            }
        }
    }
    return cheapest;
}

// Without detours no hex of the walk lies farther from the target than the
// nearest hex walked before it.
void ExpectNeverFarther(const CHexList& path, int tx, int ty)
{
    int best = -1;
    for (const CHexPair& hex : path) {
        const int distance = HexDistance(hex.GetX(), hex.GetY(), tx, ty);
        if (best >= 0) {
            EXPECT_LE(distance, best) << PathText(path);
        }
        // A failed EXPECT does not leave the loop, so the minimum is kept explicitly; one step
        // away from the target cannot loosen the bound for later hexes.
        best = best < 0 ? distance : std::min(best, distance);
    }
}

// Charges steps and not hexes: the start is free, and a path of one hex costs 0. This matches the
// reference grid, where the start holds 0.
int PathCost(const CHexList& path, CDrawnCosts& costs)
{
    int cost = 0;
    const CHexPair* previous = nullptr;
    for (const CHexPair& hex : path) {
        if (previous)
            cost += costs.GetStepCost(previous->GetX(), previous->GetY(), hex.GetX(), hex.GetY());
        previous = &hex;
    }
    return cost;
}

// The path must not be empty, since the tail node is read without a check.
CHexPair LastHex(const CHexList& path)
{
    return CHexList::NodeValue(path.GetTail());
}

// From (3,2) inside the pocket to (3,4) below it every way out leads away
// first.
const std::vector<std::string> kPocket = {
    "1111111",
    "1#111#1",
    "1#111#1",
    "1#####1",
    "1111111",
};

} // namespace

TEST(CHexPathFinder, WalkTakesTheCheapestStepThatComesNoFarther)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y, tx, ty;
        const char* path;
    } cases[] = {
        {"a road straight to the target",
         {"3331333", "3331333", "3331333", "3331333", "3331333"},
         3, 0, 3, 4, "(3,0)(3,1)(3,2)(3,3)(3,4)"},
        // The dear hex on the line is passed on the cheap side, and the walk
        // comes back to the line once that is no farther.
        {"round a dear hex on the cheaper side",
         {"5515555", "5519555", "5551555", "5551555", "5551555"},
         3, 0, 3, 4, "(3,0)(2,0)(2,1)(3,2)(3,3)(3,4)"},
        {"the start is the target", {"111", "111"}, 1, 1, 1, 1, "(1,1)"},
    };
    for (Case& c : cases) {
        // In the second case (3,1) costs 9 and (2,0) costs 1, and (2,0) is 4 hexes from the target
        // just like the start, so the walk goes there. Its five steps cost 1 each, 5 in all,
        // against 9 + 1 + 1 + 1 = 12 straight down.
        CFinderFixture f(c.rows);
        EXPECT_EQ(f.Walk(c.x, c.y, c.tx, c.ty), 0) << c.name;
        EXPECT_EQ(PathText(f.path), c.path) << c.name;
    }
}

TEST(CHexPathFinder, WalkWithoutDetoursStopsWhereEveryStepWouldLeadAway)
{
    CFinderFixture f(kPocket);
    CRandomChooser::SetSeed(7);
    for (int run = 0; run < 20; ++run) {
        // The walk may still shift sideways to (2,2) or (4,2), which are also 2 hexes from (3,4).
        // The last hex thus varies with the draw while the result stays 2.
        EXPECT_EQ(f.Walk(3, 2, 3, 4), 2) << PathText(f.path);
        ExpectWalkable(f.path, f.costs);
        ExpectNeverFarther(f.path, 3, 4);
        EXPECT_EQ(HexDistance(LastHex(f.path).GetX(), LastHex(f.path).GetY(), 3, 4), 2) << PathText(f.path);
    }
}

TEST(CHexPathFinder, DetoursLeadOutOfAPocketAndRoundItsWall)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int maxSteps;
        bool reaches;
        int mustPassX; // a column every path takes; -1 none
    } cases[] = {
        {"either way round", kPocket, 500, true, -1},
        {"only the left way is open", {"1111111", "1#111##", "1#111##", "1######", "1111111"}, 500, true, 0},
        {"too few steps", kPocket, 4, false, -1},
        {"closed below", {"1111111", "1#111#1", "1#111#1", "#######", "1111111"}, 500, false, -1},
    };
    // Seeded once for the whole table, so the 50 runs of a case draw different walks and yet
    // repeat exactly from one test run to the next.
    CRandomChooser::SetSeed(11);
    for (Case& c : cases) {
        CFinderFixture f(c.rows);
        for (int run = 0; run < 50; ++run) {
            const int reached = f.Walk(3, 2, 3, 4, true, c.maxSteps);
            ExpectWalkable(f.path, f.costs);
            EXPECT_EQ(CHexList::NodeValue(f.path.GetHead()), CHexPair(3, 2)) << c.name;
            if (!c.reaches) {
                EXPECT_GT(reached, 0) << c.name << " " << PathText(f.path);
                // The limit counts steps and the path also holds the start, hence one hex more
                // than maxSteps. With 4 steps a walk from the pocket gets no farther than the top
                // of the wall, for example (3,2)(2,1)(2,0)(1,0)(0,0).
                EXPECT_LE(f.path.GetCount(), c.maxSteps + 1) << c.name;
                continue;
            }
            EXPECT_EQ(reached, 0) << c.name << " " << PathText(f.path);
            EXPECT_EQ(LastHex(f.path), CHexPair(3, 4)) << c.name;
            if (c.mustPassX >= 0) {
                // With the right edge walled off, the way down leads through column 0. A path
                // without it would have crossed a closed hex.
                bool passes = false;
                for (const CHexPair& hex : f.path)
                    passes = passes || hex.GetX() == c.mustPassX;
                EXPECT_TRUE(passes) << c.name << " " << PathText(f.path);
            }
        }
    }
}

TEST(CHexPathFinder, DetourTriesAreLimitedSoAClosedAreaEndsTheWalk)
{
    // The start is walled in: every try finds nothing and only raises the
    // best distance, so the walk stays at the start after its tries.
    CFinderFixture f({"11111", "1###1", "1#1#1", "1###1", "11111"});
    // The step limit of 500 is far from used up here; it is the limit on tries that has to end the
    // walk.
    EXPECT_EQ(f.Walk(2, 2, 0, 0, true, 500), HexDistance(2, 2, 0, 0));
    EXPECT_EQ(PathText(f.path), "(2,2)");
}

TEST(CHexPathFinder, EqualPricesAreDrawnUniformly)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y, tx, ty;
        int choices; // neighbours of the start that tie
    } cases[] = {
        // Straight ahead and the two sides that come no farther.
        {"three ways on open ground", {"1111111", "1111111", "1111111", "1111111"}, 3, 0, 3, 3, 3},
        {"round a wall on either side", {"1111111", "111#111", "1111111"}, 3, 0, 3, 2, 2},
    };
    CRandomChooser::SetSeed(1234);
    for (Case& c : cases) {
        CFinderFixture f(c.rows);
        std::map<std::pair<int, int>, int> second;
        const int runs = 3000;
        for (int i = 0; i < runs; ++i) {
            EXPECT_EQ(f.Walk(c.x, c.y, c.tx, c.ty), 0) << c.name;
            // The first 100 walks are also examined hex by hex; the others only have to arrive and
            // add to the count.
            if (i < 100)
                ExpectNeverFarther(f.path, c.tx, c.ty);
            // Start and target differ in both cases, so a walk that arrives has a second node to
            // read.
            const CHexPair hex = CHexList::NodeValue(f.path.GetHead()->next);
            ++second[{hex.GetX(), hex.GetY()}];
        }
        EXPECT_EQ(static_cast<int>(second.size()), c.choices) << c.name;
        for (const auto& [hex, count] : second) {
            // With three choices 1000 hits are expected, give or take 166; with two, 1500 give or
            // take 250. The spread of a fair draw is below 30, so the bounds leave ample room for
            // chance but catch a choice that leans to one side.
            EXPECT_NEAR(count, runs / c.choices, runs / c.choices / 6)
                << c.name << " (" << hex.first << "," << hex.second << ")";
        }
    }
}

TEST(CHexPathFinder, ReachableHexesAreThoseWithinTheAllowanceAtTheirCheapestCost)
{
    CFinderFixture f({
        "1121111",
        "1119#11",
        "1131211",
        "12#1111",
        "1111311",
    });
    const CHexGrid<int> cheapest = CheapestCosts(f.costs, 3, 1);
    // Allowance 0 must still yield the start itself. The same finder is used throughout, so
    // results left over from a smaller or larger search would show up in WasReached.
    for (int allowance : {0, 1, 2, 3, 5, 8, 30}) {
        CHexRecordList reachable;
        f.finder.FindReachableHexes(f.costs.GetMap(), f.costs, 3, 1, allowance, reachable);
        int expectedCount = 0;
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 5; ++y) {
                const bool within = cheapest.At(x, y) >= 0 && cheapest.At(x, y) <= allowance;
                expectedCount += within ? 1 : 0;
                EXPECT_EQ(f.finder.WasReached(x, y), within) << x << "," << y << " allowance " << allowance;
            }
        }
        // The grid alone would not reveal a hex listed twice; comparing the length of the list
        // does.
        EXPECT_EQ(reachable.GetCount(), expectedCount) << "allowance " << allowance;
        int position = 0;
        for (const CHexRecord& record : reachable) {
            // The value is the cheapest cost, and extra is the parent's position in this same
            // list, -1 for the start. Since parents stand earlier, following extra backwards must
            // end at the start and cannot run in a circle.
            EXPECT_EQ(record.value, cheapest.At(record.x, record.y)) << record.x << "," << record.y;
            if (position == 0)
                EXPECT_EQ(record.extra, -1);
            else
                EXPECT_LT(record.extra, position) << "a parent comes before its child";
            ++position;
        }
    }
}

TEST(CHexPathFinder, PathToAReachableHexFollowsACheapestWay)
{
    CFinderFixture f({
        "11111",
        "19991",
        "19191",
        "11111",
    });
    const CHexGrid<int> cheapest = CheapestCosts(f.costs, 2, 0);
    CHexRecordList reachable;
    f.finder.FindReachableHexes(f.costs.GetMap(), f.costs, 2, 0, 20, reachable);
    for (const CHexRecord& record : reachable) {
        CHexList path;
        CHexPathFinder::GetPathToReachableHex(reachable, 2, 0, record.x, record.y, path);
        ASSERT_FALSE(path.IsEmpty());
        ExpectWalkable(path, f.costs);
        EXPECT_EQ(CHexList::NodeValue(path.GetHead()), CHexPair(2, 0));
        EXPECT_EQ(LastHex(path), CHexPair(record.x, record.y));
        // Only the cost is compared, since equally cheap routes may differ. The hex (2,2) shows
        // why costs matter here: straight down it costs 9 + 1 = 10, round the edge by
        // (1,0)(0,0)(0,1)(0,2)(1,3) only 6.
        EXPECT_EQ(PathCost(path, f.costs), cheapest.At(record.x, record.y)) << PathText(path);
    }

    struct Case {
        const char* name;
        int allowance, fromX, fromY, toX, toY;
    } refused[] = {
        {"the list starts elsewhere", 20, 1, 0, 2, 3},
        {"beyond the allowance", 2, 2, 0, 2, 3},
        {"off the map", 20, 2, 0, 9, 9},
    };
    for (const Case& c : refused) {
        CHexRecordList list;
        f.finder.FindReachableHexes(f.costs.GetMap(), f.costs, 2, 0, c.allowance, list);
        CHexList path;
        // The path starts out filled, so finding it empty afterwards proves that a refusal clears
        // it and does not merely leave it alone.
        path.Append(CHexPair(0, 0));
        CHexPathFinder::GetPathToReachableHex(list, c.fromX, c.fromY, c.toX, c.toY, path);
        EXPECT_TRUE(path.IsEmpty()) << c.name;
    }
}

TEST(CHexPathFinder, EquallyCheapParentsAreDrawnUniformly)
{
    // (3,2) costs 3 through (2,1) or through (4,1) alike; (3,1) is closed.
    CFinderFixture f({"1111111", "111#111", "1111111"});
    CRandomChooser::SetSeed(99);
    std::map<std::pair<int, int>, int> parents;
    const int runs = 2000;
    for (int i = 0; i < runs; ++i) {
        CHexRecordList reachable;
        // The allowance of 3 is exactly the cost of (3,2). The search is repeated in every run
        // because a record names a single parent, so the tie is already settled in the list.
        f.finder.FindReachableHexes(f.costs.GetMap(), f.costs, 3, 0, 3, reachable);
        CHexList path;
        CHexPathFinder::GetPathToReachableHex(reachable, 3, 0, 3, 2, path);
        // Four hexes are the start, one beside it, the one below that and the target. The
        // assertion also guards the two next pointers followed below.
        ASSERT_EQ(path.GetCount(), 4) << PathText(path);
        const CHexPair third = CHexList::NodeValue(path.GetHead()->next->next);
        ++parents[{third.GetX(), third.GetY()}];
    }
    ASSERT_EQ(parents.size(), 2u);
    // Each parent should come up about 1000 times in 2000 runs, and 200 either way is allowed.
    for (const auto& [hex, count] : parents)
        EXPECT_NEAR(count, runs / 2, runs / 10) << hex.first << "," << hex.second;
}
