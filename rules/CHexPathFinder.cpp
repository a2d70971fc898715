/*
 * Finds hex paths in two ways over shared scratch cells: a greedy walk towards one target, and a
 * cheapest-first search of everything within an allowance. Resize has to fit the cells to the map
 * before either runs, and each search begins by raising a stamp that makes the cells of the
 * previous one count as untouched. The reachable search writes records that hold the index of
 * their parent, from which a path can later be rebuilt without the cells. Both searches treat a
 * step cost of 0 or less as closed.
 */
#include "CHexPathFinder.h"

#include "CHexMap.h"
#include "CPathStepCosts.h"
#include "HexGeometry.h"

#include <algorithm>
#include <functional>

void CHexPathFinder::Resize(int width, int height)
{
    m_cells.Resize(width, height);
    m_cells.Fill(CCell());
    m_stamp = 0;
}

void CHexPathFinder::BeginSearch()
{
    // Raising the stamp saves refilling the map for each search. When the counter wraps to 0, old
    // stamps could match again, so the cells are wiped and counting restarts at 1.
    if (++m_stamp == 0) {
        m_cells.Fill(CCell());
        m_stamp = 1;
    }
}

CHexPathFinder::CCell& CHexPathFinder::Touch(int x, int y)
{
    CCell& cell = m_cells.At(x, y);
    cell = CCell();
    cell.stamp = m_stamp;
    return cell;
}

// Settles a hex and stores its untouched neighbours as one unbroken run in m_candidates, which the
// walked entry remembers by start and count. The step of -1 means not priced yet.
void CHexPathFinder::Walk(const CHexMap& map, int x, int y, int cost, int parent, int tx, int ty)
{
    Touch(x, y).done = true;
    const int first = static_cast<int>(m_candidates.size());
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (map.GetNeighbour(d, x, y, nx, ny) && !IsTouched(nx, ny))
            m_candidates.push_back({nx, ny, HexDistance(nx, ny, tx, ty), -1});
    }
    m_walked.push_back({x, y, cost, parent, first, static_cast<int>(m_candidates.size()) - first});
}

// Picks the cheapest total cost among the candidates of the walked hexes from first up to, but not
// including, last. Returns the index of the walked hex to step from, or -1, in which case chosen
// is not set.
int CHexPathFinder::ChooseStep(CPathStepCosts& costs, int first, int last, int limit, const CCandidate*& chosen)
{
    int from = -1;
    int best = 0;
    CRandomChooser ties;
    for (int i = first; i < last; ++i) {
        const CWalked& walked = m_walked[i];
        for (int c = walked.firstCandidate; c < walked.firstCandidate + walked.candidateCount; ++c) {
            CCandidate& candidate = m_candidates[c];
            if (candidate.distance > limit || IsTouched(candidate.x, candidate.y))
                continue;
            // Priced on first need and kept, since detours look at the same candidates repeatedly.
            // A closed step is stored as 0, so it is not asked for again.
            if (candidate.step < 0)
                candidate.step = std::max(0, costs.GetStepCost(walked.x, walked.y, candidate.x, candidate.y));
            if (candidate.step == 0)
                continue;
            // The total counts from the start: a hex reached at cost 4 with a step of 2 competes
            // as 6.
            const int cost = walked.cost + candidate.step;
            if (from < 0 || cost < best) {
                ties = CRandomChooser();
                ties.Offer(); // the first candidate of a new price is always taken
            } else if (cost > best || !ties.Offer()) {
                continue;
            }
            from = i;
            best = cost;
            chosen = &candidate;
        }
    }
    return from;
}

// Returns the smallest distance to the target that was reached, 0 on arrival. The path runs from
// the start to the hex walked last, which after a detour need not be the closest one. If start and
// target are the same, it holds that one hex.
int CHexPathFinder::FindGreedyPath(const CHexMap& map, CPathStepCosts& costs, int x, int y, int tx, int ty,
                                   bool withDetours, int maxSteps, CHexList& path)
{
    path.Clear();
    BeginSearch();
    m_walked.clear();
    m_candidates.clear();
    int best = HexDistance(x, y, tx, ty);
    int closest = best;
    Walk(map, x, y, 0, -1, tx, ty);
    int detourTries = 0;
    while (m_walked.back().x != tx || m_walked.back().y != ty) {
        // Counts all walked hexes but the start, abandoned branches included, not the length of
        // the path.
        const int steps = static_cast<int>(m_walked.size()) - 1;
        if (withDetours && steps >= maxSteps)
            break;
        const CCandidate* next = nullptr;
        const int last = static_cast<int>(m_walked.size());
        // The normal step leaves from the newest hex and may not end farther from the target than
        // best; an equal distance is allowed.
        int from = ChooseStep(costs, last - 1, last, best, next);
        // When stuck, all walked hexes are tried with one more hex of distance, and each failure
        // widens the limit: from best 5 it tries 6, then 7. The tries are counted over the whole
        // search, not per step.
        while (from < 0 && withDetours && detourTries < DETOUR_STEPS) {
            ++detourTries;
            from = ChooseStep(costs, 0, last, best + 1, next);
            if (from < 0)
                ++best;
        }
        if (from < 0)
            break;
        const CCandidate step = *next; // walking adds candidates, which may move them
        Walk(map, step.x, step.y, m_walked[from].cost + step.step, from, tx, ty);
        best = std::min(best, step.distance);
        closest = std::min(closest, step.distance);
    }
    for (int i = static_cast<int>(m_walked.size()) - 1; i >= 0; i = m_walked[i].parent)
        path.Prepend(CHexPair(m_walked[i].x, m_walked[i].y));
    return closest;
}

// Settles hexes in order of cost, so reachable is sorted by it and a parent's record always stands
// before its children's. The allowance is inclusive: with 8, a hex at cost 5 can still take a step
// of 3.
void CHexPathFinder::FindReachableHexes(const CHexMap& map, CPathStepCosts& costs, int x, int y, int allowance,
                                        CHexRecordList& reachable)
{
    reachable.Clear();
    BeginSearch();
    m_queue.clear();
    Touch(x, y);
    m_queue.push_back({0, x, y});
    int position = 0;
    while (!m_queue.empty()) {
        std::pop_heap(m_queue.begin(), m_queue.end(), std::greater<>());
        const CQueued queued = m_queue.back();
        m_queue.pop_back();
        CCell& cell = m_cells.At(queued.x, queued.y);
        // A cheaper way pushes a second entry instead of changing the first, so outdated ones have
        // to be skipped here.
        if (cell.done || queued.cost != cell.cost)
            continue; // settled already, or a dearer entry left behind
        cell.done = true;
        cell.position = position++;
        const int parent = cell.parentX < 0 ? -1 : m_cells.At(cell.parentX, cell.parentY).position;
        reachable.Append({queued.x, queued.y, queued.cost, parent});
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!map.GetNeighbour(d, queued.x, queued.y, nx, ny))
                continue;
            const bool touched = IsTouched(nx, ny);
            if (touched && m_cells.At(nx, ny).done)
                continue;
            const int step = costs.GetStepCost(queued.x, queued.y, nx, ny);
            if (step <= 0 || queued.cost + step > allowance)
                continue;
            const int cost = queued.cost + step;
            CCell& next = touched ? m_cells.At(nx, ny) : Touch(nx, ny);
            if (!touched || cost < next.cost) {
                next.cost = cost;
                next.parentX = queued.x;
                next.parentY = queued.y;
                next.ties = CRandomChooser();
                next.ties.Offer();
                m_queue.push_back({cost, nx, ny});
                std::push_heap(m_queue.begin(), m_queue.end(), std::greater<>());
            } else if (cost == next.cost && next.ties.Offer()) {
                next.parentX = queued.x;
                next.parentY = queued.y;
            }
        }
    }
}

// Answers for the latest search only; the next one makes these results void.
bool CHexPathFinder::WasReached(int x, int y) const
{
    return IsTouched(x, y) && m_cells.At(x, y).done;
}

// Needs nothing but the list. The path stays empty if the list does not begin with the from hex or
// lacks the target.
void CHexPathFinder::GetPathToReachableHex(const CHexRecordList& reachable, int fromX, int fromY, int toX, int toY,
                                           CHexList& path)
{
    path.Clear();
    std::vector<const CHexRecord*> records;
    for (const CHexRecord& record : reachable)
        records.push_back(&record);
    if (records.empty() || records.front()->x != fromX || records.front()->y != fromY)
        return;
    const auto target = std::find_if(records.begin(), records.end(),
                                     [&](const CHexRecord* r) { return r->x == toX && r->y == toY; });
    if (target == records.end())
        return;
    // Parents always stand before their children, so the walk back ends.
    for (int i = static_cast<int>(target - records.begin()); i >= 0;) {
        path.Prepend(CHexPair(records[i]->x, records[i]->y));
        const int parent = records[i]->extra;
        // The start's parent of -1 ends the walk; the comparison also stops it at an index that
        // does not go down.
        i = parent < i ? parent : -1;
    }
}
