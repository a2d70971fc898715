// The deployment line of an order: hexes across the objective along its
// axis, spread out where the axis is long for the units, on good ground.

#include "CGameAIMove.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <algorithm>

// Spreads an order's front-line units over a chain of hexes through the objective and feeds them
// onto it. BuildDeploymentLine counts the units and walks from the objective toward both axis
// ends, with NextLineHex and StepToward weighing the ground by GetLineHexValue. It leaves the
// list, its cursor and the quota per hex in members, which DeployOnLine reads and advances call by
// call, so the line has to be built first. Once the cursor is null the line is used up, and units
// that reach that point hold where they stand.
int CGameAIMove::CountOrderFrontLineUnits(bool countCarried, std::vector<int>& classes) const
{
    const CHexRect& rect = CurrentOrder().m_rect;
    if (rect.IsEmpty())
        return 0;
    int n = 0;
    for (int x = rect.m_minX; x <= rect.m_maxX; ++x) {
        for (int y = rect.m_minY; y <= rect.m_maxY; ++y) {
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                if (!IsOrderUnit(unit) || !unit.m_unit->IsFrontLineType() || unit.HasStatus(BROKEN | RAIL_MODE))
                    continue;
                // A combined unit carrying two others counts as 3 when countCarried is set,
                // otherwise as 1.
                n += countCarried && unit.HasStatus(COMBINED) ? 1 + unit.m_carried.GetCount() : 1;
                const int movementClass = unit.m_unit->m_movementClass;
                if (std::find(classes.begin(), classes.end(), movementClass) == classes.end())
                    classes.push_back(movementClass);
            }
        }
    }
    return n;
}

int CGameAIMove::CountFrontLineUnitsAt(int x, int y) const
{
    int n = 0;
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (IsOrderUnit(unit) && unit.m_unit->IsFrontLineType())
            ++n;
    }
    return n;
}

// Works outward from the objective, with half of the units meant for the start side and the rest
// for the end side. An order without front-line units gets the objective alone and a quota of 1.
void CGameAIMove::BuildDeploymentLine()
{
    const CAIOrder& order = CurrentOrder();
    m_deploymentLine.Clear();
    m_deploymentCursor = nullptr;
    m_lineCountsCarriedUnits = false;
    CHexPair start = order.m_axisStart;
    CHexPair end = order.m_axisEnd;
    if (!IsNotBeforeInScan(start, end, order.m_scanOrder))
        std::swap(start, end);
    std::vector<int> classes;
    int n = CountOrderFrontLineUnits(false, classes);
    // Units on every second hex reach over 2n - 1 hexes. With 4 units that is 7, so an axis of
    // distance 8 leads to the recount, while one of 7 does not.
    if (2 * n - 1 < HexDistance(start.GetX(), start.GetY(), end.GetX(), end.GetY())) {
        // Too few units for the axis: the combined ones will be broken down.
        n = CountOrderFrontLineUnits(true, classes);
        m_lineCountsCarriedUnits = true;
    }
    const CHexPair objective = order.m_objective;
    // An axis end on the objective itself (company orders, an enemy-held
    // objective) leaves that side of the line empty.
    const int towardStart = n / 2;
    CHexPair hex = objective;
    int placed = 0;
    while (placed < towardStart && !(hex == start)) {
        hex = NextLineHex(hex, start, towardStart - placed, classes);
        if (hex.IsNone())
            break;
        m_deploymentLine.Prepend(hex);
        ++placed;
    }
    m_deploymentLine.Append(objective);
    // Units that found no place toward the start go to the other side: with 7 units and only 1 hex
    // placed instead of 3, the end side gets 5.
    const int towardEnd = n - placed - 1;
    hex = objective;
    for (int i = 0; i < towardEnd && !(hex == end); ++i) {
        hex = NextLineHex(hex, end, towardEnd - i, classes);
        if (hex.IsNone())
            break;
        m_deploymentLine.Append(hex);
    }
    m_deploymentCursor = m_deploymentLine.GetHead();
    // Integer division: 7 units on 3 hexes give 2. The lower bound matters when n is 0, since a
    // quota of 0 would make DeployOnLine take each hex as full.
    m_unitsPerLineHex = std::max(1, n / m_deploymentLine.GetCount());
    const CHexPair first = m_deploymentCursor->value;
    m_unitsAtLineHex = CountFrontLineUnitsAt(first.GetX(), first.GetY());
}

// Goes one hex or two toward e, with r the number of hexes still to place. The weight c grows as r
// gets small against the distance b: 5 hexes over a distance of 10 give 1 and favour the skip, 8
// give 0.4, and 10 or more give 0.
CHexPair CGameAIMove::NextLineHex(const CHexPair& h, const CHexPair& e, int r, const std::vector<int>& classes)
{
    const int b = HexDistance(h.GetX(), h.GetY(), e.GetX(), e.GetY());
    if (b == 0)
        return CHexPair();
    const double c = std::clamp(2.0 * (b - r) / b, 0.0, 1.0);
    const CHexPair a = StepToward(h, e, classes);
    if (a.IsNone() || a == e)
        return a;
    const CHexPair skip = StepToward(a, e, classes);
    if (skip.IsNone())
        return a;
    // Skipping a hex spreads the line where the way is long, and finds
    // better ground.
    const double far = GetLineHexValue(skip) * c;
    const double near = GetLineHexValue(a) * (1.0 - c);
    return far > near || (far == near && c > 0.5) ? skip : a;
}

// Tries the directions toward e first and falls back on a path search. That route begins with h
// itself, hence the second node.
CHexPair CGameAIMove::StepToward(const CHexPair& h, const CHexPair& e, const std::vector<int>& classes)
{
    const int hx = h.GetX(), hy = h.GetY();
    if (HexDistance(hx, hy, e.GetX(), e.GetY()) == 1)
        return e;
    CHexDirection first, second;
    DirectionsToward(hx, hy, e.GetX(), e.GetY(), first, second);
    if (first.IsValid()) {
        CHexDirection candidates[3] = {first, CHexDirection::NONE, second};
        // On a straight course the hex ahead gets the middle slot between its two flanks.
        // Otherwise the middle stays at -1 and the two directions compete.
        if (first == second)
            candidates[0] = first.CounterClockwise(), candidates[1] = first, candidates[2] = first.Clockwise();
        CHexPair hexes[3];
        int values[3] = {-1, -1, -1};
        for (int i = 0; i < 3; ++i) {
            int nx, ny;
            if (candidates[i].IsValid() && m_map.GetNeighbour(candidates[i], hx, hy, nx, ny)
                && IsLineStepAllowed(h, CHexPair(nx, ny), classes)) {
                hexes[i] = CHexPair(nx, ny);
                values[i] = GetLineHexValue(hexes[i]);
            }
        }
        // The hex ahead wins ties against its flanks, which keeps the line straight on even
        // ground.
        if (values[1] >= 0 && values[1] >= values[0] && values[1] >= values[2])
            return hexes[1];
        if (values[0] >= 0 || values[2] >= 0) {
            if (values[0] != values[2])
                return values[0] > values[2] ? hexes[0] : hexes[2];
            // A tie falls the same way every time for the hex.
            CRandom tie(hx + hy);
            return tie.Next() < 0.5 ? hexes[0] : hexes[2];
        }
    }
    CHexList route;
    if (FindStackPathWithDetours(hx, hy, e.GetX(), e.GetY(), nullptr, 0, route, true, true) == 0 && route.GetHead()
        && route.GetHead()->next)
        return route.GetHead()->next->value;
    return CHexPair();
}

bool CGameAIMove::IsLineStepAllowed(const CHexPair& from, const CHexPair& to, const std::vector<int>& classes) const
{
    const int tx = to.GetX(), ty = to.GetY();
    if (IsRiverHexside(from.GetX(), from.GetY(), tx, ty) || HasMines(tx, ty))
        return false;
    for (int movementClass : classes) {
        if (!IsTerrainPassable(tx, ty, movementClass))
            return false;
    }
    return true;
}

// The first matching test decides, so their order ranks the ground: a fortification gives 100 even
// behind a river. A modifier of -50 gives 50, while -30 gives 20 on high ground and 10 elsewhere.
// StepToward relies on -1 to tell ruled-out ground from plain ground at 0.
int CGameAIMove::GetLineHexValue(const CHexPair& hex) const
{
    const int x = hex.GetX(), y = hex.GetY();
    if (!m_map.IsOnMap(x, y))
        return -1;
    const int terrain = GetTerrain(x, y);
    if (terrain == KIND_WATER || TestHexFlags(x, y, HEX_IMPASSABLE)
        || GetHexSide(x, y) == OtherSide(m_turnRecord.m_side) || HasMines(x, y))
        return -1;
    if (HasFortification(x, y))
        return 100;
    if (IsRiverFacingEnemy(x, y))
        return 80;
    const int modifier = m_parameters.m_terrainCombatModifier[terrain];
    if (modifier <= -40)
        return -modifier;
    if (IsHighGroundFacingEnemy(x, y))
        return 20;
    return modifier < 0 ? 10 : 0;
}

bool CGameAIMove::IsRiverFacingEnemy(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && IsRiverHexside(x, y, nx, ny)
            && GetEnemyDistance(nx, ny) < GetEnemyDistance(x, y))
            return true;
    }
    return false;
}

bool CGameAIMove::IsHighGroundFacingEnemy(int x, int y) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && m_map.GetElevationIndex(nx, ny) < m_map.GetElevationIndex(x, y)
            && GetEnemyDistance(nx, ny) < GetEnemyDistance(x, y))
            return true;
    }
    return false;
}

// At most one front-line unit can claim an objective this way. At contact distance or beyond, a
// second unit of any other type in the hex rules it out too.
bool CGameAIMove::IsHoldingObjective(int x, int y) const
{
    if (CountFrontLineUnitsAt(x, y) > 1 || m_objectives.At(x, y).m_value < 1)
        return false;
    const int distance = GetEnemyDistance(x, y);
    if (distance >= m_aiParameters.m_contactDistance && CountUnitsInHex(x, y) > 1)
        return false;
    return distance < m_aiParameters.m_nearEnemyDistance;
}

// Hexes before the cursor are already dealt with, so a unit there is in place. The hex under the
// cursor does not count yet; with a null cursor the whole line does.
bool CGameAIMove::IsInLinePosition(int x, int y) const
{
    if (IsHoldingObjective(x, y))
        return true;
    for (const CHexList::Node* node = m_deploymentLine.GetHead(); node && node != m_deploymentCursor; node = node->next) {
        if (node->value == CHexPair(x, y))
            return true;
    }
    return false;
}

bool CGameAIMove::DeployOnLine(int* selection, int& count, int x, int y, CHexList& path)
{
    if (OccupyNearObjective(selection, count, x, y, path) || AdvanceOnFoot(selection, count, x, y, path))
        return true;
    if (!m_deploymentCursor)
        return HoldPosition(selection, x, y, path, true);
    // Passes hexes that have their quota, counting afresh at each one. Running off the end leaves
    // the cursor null, so later calls stop at the test above.
    while (m_unitsAtLineHex >= m_unitsPerLineHex) {
        m_deploymentCursor = m_deploymentCursor->next;
        if (!m_deploymentCursor)
            return HoldPosition(selection, x, y, path, true);
        const CHexPair next = m_deploymentCursor->value;
        m_unitsAtLineHex = CountFrontLineUnitsAt(next.GetX(), next.GetY());
    }
    const CHexPair target = m_deploymentCursor->value;
    bool brokenDown = false;
    if (!IsInLinePosition(x, y)) {
        const CPlacedUnit& unit = *UnitAt(x, y, selection[0]);
        if (!IsNearEnemy(unit, x, y) && HasFortification(x, y))
            return HoldPosition(selection, x, y, path, true);
        // The line was sized with carried units counted singly, so a combined unit is split before
        // it goes.
        if (m_lineCountsCarriedUnits && unit.HasStatus(COMBINED))
            brokenDown = TryCombineOrBreakdownUnits(x, y, selection, 1, false);
        ++m_unitsAtLineHex;
        if (MoveUnitsToward(x, y, target.GetX(), target.GetY(), selection, count, path))
            return true;
    }
    if (HoldPosition(selection, x, y, path, true))
        return true;
    // A breakdown has already changed the stack, so it has to be reported as an action even though
    // the unit neither moved nor held.
    if (!brokenDown)
        return false;
    StartMoveText(x, y, selection, 1);
    FinishMoveText(x, y);
    path.Append(CHexPair(x, y));
    return true;
}
