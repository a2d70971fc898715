#pragma once

#include "CHexGrid.h"
#include "CHexPair.h"
#include "CHexRecord.h"
#include "CRandom.h"

#include <vector>

class CHexMap;
class CPathStepCosts;

// The two searches over one-step movement costs.
//
// The path search is a greedy walk, not a shortest-path search. From the
// hex walked last it steps to the cheapest neighbour not yet walked whose
// distance to the target is no greater than the best distance reached so far,
// equal prices decided by a uniform draw, and it stops at the target or when
// no step is left. A stuck walk with detours tries again from every hex it has
// walked, now allowing a neighbour one hex farther than the best and taking
// the cheapest by accumulated cost; a try that finds none raises the best by
// one. A search makes at most DETOUR_STEPS such tries and, with detours, at
// most a given number of steps. The path is the chain of parents from the hex
// walked last back to the start, so a dead end left by a detour is not in it.
//
// The range search finds every hex whose cheapest cost from the start is
// within an allowance, each with a parent on a cheapest way there; among
// equally cheap parents one is drawn uniformly.
//
// The work grids are the finder's own and follow the map's size (Resize); a
// stamp per search saves clearing them.
class CHexPathFinder {
public:
    static constexpr int DETOUR_STEPS = 50;

    void Resize(int width, int height);

    // Fills the path (emptied first) with the hexes walked, start first, and
    // answers the smallest distance to the target reached: 0 when the walk
    // reached it. maxSteps bounds a walk with detours only.
    int FindGreedyPath(const CHexMap& map, CPathStepCosts& costs, int x, int y, int tx, int ty, bool withDetours,
                       int maxSteps, CHexList& path);

    // Fills the list (emptied first) with every hex within the allowance in
    // the order they were reached: the start {x, y, 0, -1} first, then
    // {x, y, cost, position of the parent record}.
    void FindReachableHexes(const CHexMap& map, CPathStepCosts& costs, int x, int y, int allowance,
                            CHexRecordList& reachable);
    // Whether the last range search put the hex in its list.
    bool WasReached(int x, int y) const;

    // The path (emptied first) from the list's start to the hex through the
    // parent links, start first; empty when the list does not start at
    // (fromX, fromY) or does not hold (toX, toY).
    static void GetPathToReachableHex(const CHexRecordList& reachable, int fromX, int fromY, int toX, int toY,
                                      CHexList& path);

private:
    struct CCell {
        unsigned int stamp = 0; // the search that last touched the cell
        bool done = false;      // walked, or settled by the range search
        int cost = 0;
        int parentX = -1;
        int parentY = -1;
        int position = -1;      // in the reachable list
        CRandomChooser ties;    // among equally cheap parents
    };
    // A walked hex and its parent record (-1 for the start).
    struct CWalked {
        int x;
        int y;
        int cost;
        int parent;
        int firstCandidate; // its neighbours not walked when it was reached
        int candidateCount;
    };
    struct CCandidate {
        int x;
        int y;
        int distance; // to the target
        int step;     // price, asked once when first needed; -1 not yet
    };
    struct CQueued {
        int cost;
        int x;
        int y;
        bool operator>(const CQueued& other) const { return cost > other.cost; }
    };

    void BeginSearch();
    bool IsTouched(int x, int y) const { return m_cells.At(x, y).stamp == m_stamp; }
    CCell& Touch(int x, int y);
    void Walk(const CHexMap& map, int x, int y, int cost, int parent, int tx, int ty);
    // The cheapest neighbour, by accumulated cost, of the walked hexes first
    // .. last - 1 that is not walked and lies within limit hexes of the
    // target; ties drawn uniformly. -1 when there is none, else the walked
    // hex it leaves from, with the candidate.
    int ChooseStep(CPathStepCosts& costs, int first, int last, int limit, const CCandidate*& chosen);

    CHexGrid<CCell> m_cells;
    unsigned int m_stamp = 0;
    std::vector<CWalked> m_walked;
    std::vector<CCandidate> m_candidates;
    std::vector<CQueued> m_queue;
};
