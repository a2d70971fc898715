/*
 * Finds routes for selected stacks or notional units, and the hexes a stack can reach, by
 * describing the mover as step costs and handing these to one shared path finder. Route searches
 * pass through FindPath or FindNotionalPath, which empty the path, check both ends and end in
 * Walk; a result of -1 means that no search was made. A selection is represented by its unit with
 * the least movement left, an empty one by a notional infantry unit. The notional members and the
 * finder are shared state that the searches overwrite, so a second search must not start while one
 * is running.
 */
#include "CGamePathSearch.h"

CGamePathSearch::CGamePathSearch()
    : m_notionalInfantry(NATIONALITY_NONE, ECHELON_COMPANY, nullptr),
      m_notionalRecord(NATIONALITY_NONE, ECHELON_COMPANY, nullptr)
{
    m_notionalInfantry.m_type = INF;
    m_notionalInfantry.m_movementClass = MOVEMENT_FOOT;
    m_notionalInfantry.m_quality = QUALITY_C;
    m_notionalInfantry.m_strength = NOTIONAL_INFANTRY_STRENGTH;
    m_finder.Resize(m_map.GetWidth(), m_map.GetHeight());
}

CGamePathSearch::~CGamePathSearch() = default;

bool CGamePathSearch::LoadData()
{
    // The finder is emptied before the map is replaced and sized to the new one afterwards. This
    // happens even when loading fails, so its size always follows the map that is then in place.
    m_finder.Resize(0, 0);
    const bool loaded = CGameTurn::LoadData();
    m_finder.Resize(m_map.GetWidth(), m_map.GetHeight());
    return loaded;
}

int CGamePathSearch::FindStackPath(int x, int y, int tx, int ty, const int* positions, int count, CHexList& path,
                                   bool travel, bool avoid)
{
    return FindPath(x, y, tx, ty, positions, count, path, travel, avoid, false);
}

int CGamePathSearch::FindStackPathWithDetours(int x, int y, int tx, int ty, const int* positions, int count,
                                              CHexList& path, bool travel, bool avoid)
{
    return FindPath(x, y, tx, ty, positions, count, path, travel, avoid, true);
}

// With no selection, the count of 0 makes MakeStackStepCosts use the notional infantry, not in
// travel mode and with avoid set.
int CGamePathSearch::FindStackPath(int x, int y, int tx, int ty, CHexList& path)
{
    return FindPath(x, y, tx, ty, nullptr, 0, path, false, true, false);
}

int CGamePathSearch::FindNotionalUnitPath(int x, int y, int tx, int ty, const CObUnit& record, CHexList& path)
{
    return FindNotionalPath(x, y, tx, ty, record, path, false);
}

int CGamePathSearch::FindNotionalUnitPathWithDetours(int x, int y, int tx, int ty, const CObUnit& record,
                                                     CHexList& path)
{
    return FindNotionalPath(x, y, tx, ty, record, path, true);
}

int CGamePathSearch::FindPath(int x, int y, int tx, int ty, const int* positions, int count, CHexList& path,
                              bool travel, bool avoid, bool detours)
{
    path.Clear();
    // Left empty until the mover is known; MakeStackStepCosts fills it just when it returns true,
    // so it may be dereferenced after that test alone.
    std::optional<CMovementStepCosts> costs;
    if (!m_map.IsOnMap(x, y) || !m_map.IsOnMap(tx, ty)
        || !MakeStackStepCosts(x, y, positions, count, tx, ty, travel, avoid, costs))
        return -1;
    return Walk(*costs, x, y, tx, ty, detours, path);
}

int CGamePathSearch::FindNotionalPath(int x, int y, int tx, int ty, const CObUnit& record, CHexList& path,
                                      bool detours)
{
    path.Clear();
    if (!m_map.IsOnMap(x, y) || !m_map.IsOnMap(tx, ty))
        return -1;
    // Everything of the record but its nationality, so that the notional
    // unit belongs to no side.
    m_notionalRecord.m_echelon = record.m_echelon;
    m_notionalRecord.CopyValuesFrom(record);
    const CPlacedUnit unit = CPlacedUnit::FromUnit(&m_notionalRecord);
    CMovementStepCosts costs(*this, unit, 1, GetStackingStrength(unit), tx, ty, true);
    return Walk(costs, x, y, tx, ty, detours, path);
}

int CGamePathSearch::Walk(CMovementStepCosts& costs, int x, int y, int tx, int ty, bool detours, CHexList& path)
{
    // The step limit depends on the unit in the costs, which for a stack is the one
    // ChooseWorkingUnit picked. If that one is broken, the limit for broken units holds for the
    // whole stack.
    const int maxSteps = costs.GetUnit().HasStatus(BROKEN) ? MAX_BROKEN_WALK_STEPS : MAX_WALK_STEPS;
    return m_finder.FindGreedyPath(m_map, costs, x, y, tx, ty, detours, maxSteps, path);
}

bool CGamePathSearch::MakeStackStepCosts(int x, int y, const int* positions, int count, int tx, int ty, bool travel,
                                         bool avoid, std::optional<CMovementStepCosts>& costs)
{
    CPlacedUnit unit;
    int stacking = 0;
    if (count <= 0) {
        // Set on each use, not in the constructor, so that the speed follows the parameters
        // currently in force.
        m_notionalInfantry.m_speed = m_parameters.m_footSpeed;
        unit = CPlacedUnit::FromUnit(&m_notionalInfantry);
        stacking = GetStackingStrength(unit);
        // The notional unit counts as one, so the costs are not built with a count of zero.
        count = 1;
    } else {
        const CPlacedUnit* working = ChooseWorkingUnit(x, y, positions, count);
        if (!working)
            return false;
        unit = *working;
        stacking = SumSelectionStacking(x, y, positions, count);
    }
    // Changes the local copy, so asking for a route in travel mode leaves the placed unit's status
    // alone.
    if (travel)
        unit.SetStatus(TRAVEL_MODE);
    costs.emplace(*this, unit, count, stacking, tx, ty, avoid);
    return true;
}

// The stack can go no farther than its most limited unit, so that one sets the pace. With 6, 4 and
// 4 points left, the second unit is chosen: the strict comparison keeps the earlier one on a tie.
// An invalid or empty selection gives null.
const CPlacedUnit* CGamePathSearch::ChooseWorkingUnit(int x, int y, const int* positions, int count) const
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return nullptr;
    const CPlacedUnit* working = nullptr;
    int leastLeft = 0;
    for (const CStackNode* node : nodes) {
        const int left = GetMovementAllowance(node->value) - node->value.m_movementUsed;
        if (!working || left < leastLeft) {
            working = &node->value;
            leastLeft = left;
        }
    }
    return working;
}

void CGamePathSearch::FindReachableHexes(int x, int y, const int* positions, int count, CHexRecordList& reachable)
{
    reachable.Clear();
    std::optional<CMovementStepCosts> costs;
    // Unlike the route searches, an empty selection yields no hexes here instead of falling back
    // on the notional infantry. There is no destination, hence -1, -1.
    if (count <= 0 || !m_map.IsOnMap(x, y) || !MakeStackStepCosts(x, y, positions, count, -1, -1, false, false, costs))
        return;
    const CPlacedUnit& unit = costs->GetUnit();
    // A unit that has used more than its allowance is treated as having nothing left.
    const int left = std::max(0, GetMovementAllowance(unit) - unit.m_movementUsed);
    m_finder.FindReachableHexes(m_map, *costs, x, y, left, reachable);
    // Covers a stack that has not moved yet: neighbours too dear for the search are tried as a
    // single move. It must follow the search, whose record of reached hexes it reads.
    if (unit.m_movementUsed == 0 && unit.m_unit && unit.m_unit->m_speed > 0)
        AddOneMoveHexes(x, y, positions, count, *costs, reachable);
}

void CGamePathSearch::AddOneMoveHexes(int x, int y, const int* positions, int count, CMovementStepCosts& costs,
                                      CHexRecordList& reachable)
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        // WasReached refers to the latest search of the shared finder. Skipping those hexes keeps
        // the list free of duplicates.
        if (!m_map.GetNeighbour(d, x, y, nx, ny) || m_finder.WasReached(nx, ny))
            continue;
        const int cost = costs.GetStepCost(x, y, nx, ny);
        const bool fullKnowledge = m_fullKnowledge;
        // Full knowledge is switched off while CheckMove decides, so the answer does not rest on
        // what the player could not know. The old value is restored before the next neighbour. A
        // cost of zero or less rules the step out without calling CheckMove.
        m_fullKnowledge = false;
        const bool legal = cost > 0 && CheckMove(x, y, nx, ny, positions, count);
        m_fullKnowledge = fullKnowledge;
        if (legal)
            reachable.Append({nx, ny, cost, 0});
    }
}

void CGamePathSearch::GetPathToReachableHex(const CHexRecordList& reachable, CHexList& path, int fromX, int fromY,
                                            int toX, int toY) const
{
    // Works from the list passed in, so the path can be rebuilt even after the finder has been
    // used for another search.
    CHexPathFinder::GetPathToReachableHex(reachable, fromX, fromY, toX, toY, path);
}
