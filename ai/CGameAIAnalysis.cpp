/*
 * Turns the map into distance and cover grids for the side to move, and keeps the computer's
 * orders and the shared map scan. AnalyzeMap fills the grids in a fixed sequence: enemy distance,
 * then cover from it, then frontier distance from the cover. The step and target pickers walk down
 * the enemy distances, so they need a current analysis. Orders sit in one list per side,
 * subordinates ahead of their superiors, and their rectangles and leaders are rebuilt from the
 * units on the map and the available reinforcements. Whatever replaces the battle also restarts
 * the scan, and a load resizes the grids.
 */
#include "CGameAIAnalysis.h"

#include "CHexQueue.h"
#include "CNearestHexChooser.h"
#include "CObNode.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <climits>

namespace {

// Doubles as the mark of a hex not yet visited in both integer grids. The searches add to the
// distance of queued hexes only, which have a real value, so the sum cannot overflow.
constexpr int kUnreachedDistance = INT_MAX;

// The hex is none or on the map.
bool IsNoneOrOnMap(const CHexPair& hex, const CHexMap& map)
{
    return hex.IsNone() || map.IsOnMap(hex.GetX(), hex.GetY());
}

// Two corners on the map and in the right order put the whole rectangle on the map. An empty
// rectangle passes before its corners are read.
bool IsEmptyOrOnMap(const CHexRect& rect, const CHexMap& map)
{
    if (rect.IsEmpty())
        return true;
    return map.IsOnMap(rect.m_minX, rect.m_minY) && map.IsOnMap(rect.m_maxX, rect.m_maxY)
        && rect.m_minX <= rect.m_maxX && rect.m_minY <= rect.m_maxY;
}

} // namespace

CGameAIAnalysis::CGameAIAnalysis()
{
    AllocateGrids();
    RestartMapScan();
}

CGameAIAnalysis::~CGameAIAnalysis() = default;

// The answer depends on who holds the hex, not on who asks. ComputeEnemyDistance relies on it to
// leave unidentified enemies out of its starting hexes.
bool CGameAIAnalysis::IsHexOccupied(int x, int y) const
{
    if (!CGameCore::IsHexOccupied(x, y))
        return false;
    const int holder = GetHexSide(x, y);
    if (!IsSideHiddenAi(holder))
        return true;
    return m_spotLevels[OtherSide(holder)].At(x, y) == SPOT_IDENTIFIED;
}

bool CGameAIAnalysis::IsSideHiddenAi(int side) const
{
    return IsSide(side) && m_aiFog[side] != 0;
}

bool CGameAIAnalysis::LoadData()
{
    FreeGrids();
    // Orders and leaders point into the order of battle about to be read.
    EmptyOrderLists();
    // The result is kept rather than returned at once, because the grids must match the map's size
    // after a failed load as well.
    const bool loaded = CGameHexListLayer::LoadData();
    AllocateGrids();
    return loaded;
}

bool CGameAIAnalysis::IsAIActionVisible(int x, int y) const
{
    const int side = m_turnRecord.m_side;
    // Without fog the answer is true before the hex is looked at, even for (-1, -1); under fog a
    // hex off the map is not visible.
    if (!IsSideHiddenAi(side))
        return true;
    return m_map.IsOnMap(x, y) && m_spotLevels[OtherSide(side)].At(x, y) == SPOT_IDENTIFIED;
}

bool CGameAIAnalysis::IsSideComputerRun(int side) const
{
    return GetComputerRunFlag(side) != 0;
}

int CGameAIAnalysis::GetComputerRunFlag(int side) const
{
    return IsSide(side) ? m_computerRun[side] : 0;
}

void CGameAIAnalysis::ClearBattle()
{
    CGameTurn::ClearBattle();
    RestartMapScan();
}

bool CGameAIAnalysis::StartScenario(std::istream& in, unsigned int optionalRules, CStr& report)
{
    const bool started = CGameTurn::StartScenario(in, optionalRules, report);
    // Restarted after the lower layer has run, since the scan's corners come from the map's size,
    // and also when the start failed.
    RestartMapScan();
    return started;
}

CStr& CGameAIAnalysis::ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                                        CIntList& supplyEvents, CIntList& restored, CIntList& airUnits,
                                        CIntList& withdrawals)
{
    CGameTurn::ReportPhaseStart(result, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
    RestartMapScan();
    return result;
}

bool CGameAIAnalysis::ReadBattle(std::istream& in, bool makeCurrent)
{
    const bool read = CGameTurn::ReadBattle(in, makeCurrent);
    RestartMapScan();
    return read;
}

// The grids are indexed with map coordinates without further checks, so all four must have the
// map's size before any analysis.
void CGameAIAnalysis::AllocateGrids()
{
    const int width = m_map.GetWidth();
    const int height = m_map.GetHeight();
    m_enemyDistance.Resize(width, height);
    m_coverValue.Resize(width, height);
    m_originDistance.Resize(width, height);
    m_frontierDistance.Resize(width, height);
    ClearGrids();
}

void CGameAIAnalysis::FreeGrids()
{
    m_enemyDistance.Resize(0, 0);
    m_coverValue.Resize(0, 0);
    m_originDistance.Resize(0, 0);
    m_frontierDistance.Resize(0, 0);
}

// The order is fixed: cover reads the enemy distances, and the frontier reads the cover. Clearing
// comes first because the searches take the cleared values as "not visited".
void CGameAIAnalysis::AnalyzeMap()
{
    ClearGrids();
    ComputeEnemyDistance();
    ComputeCoverAndFrontier();
}

void CGameAIAnalysis::ClearGrids()
{
    m_enemyDistance.Fill(kUnreachedDistance);
    m_frontierDistance.Fill(kUnreachedDistance);
    m_coverValue.Fill(0.0);
    m_originDistance.Fill(0.0);
}

// A breadth-first search from all enemy hexes at once, so the first distance a hex gets is its
// shortest. It counts plain steps over any terrain, water included.
void CGameAIAnalysis::ComputeEnemyDistance()
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    CHexQueue queue;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (GetHexSide(x, y) == enemy && IsHexOccupied(x, y)) {
                m_enemyDistance.At(x, y) = 0;
                queue.Push(x, y);
            }
        }
    }
    // Scheduled arrivals count as enemy hexes at distance 0, but under the enemy's fog they are
    // left out so that the computer does not plan with them.
    if (!IsSideHiddenAi(enemy)) {
        for (const CScheduledReinforcement& scheduled : m_scheduledReinforcements) {
            const CReinforcementGroup& group = scheduled.m_group;
            if (group.GetSide() == enemy && m_map.IsOnMap(group.m_x, group.m_y)) {
                // A hex may be queued twice, when occupied and also an arrival hex; the second
                // time its neighbours are already filled and nothing changes.
                m_enemyDistance.At(group.m_x, group.m_y) = 0;
                queue.Push(group.m_x, group.m_y);
            }
        }
    }
    while (!queue.IsEmpty()) {
        const CHexPair hex = queue.Pop();
        const int next = m_enemyDistance.At(hex.GetX(), hex.GetY()) + 1;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny) && m_enemyDistance.At(nx, ny) == kUnreachedDistance) {
                m_enemyDistance.At(nx, ny) = next;
                queue.Push(nx, ny);
            }
        }
    }
}

// Cover starts on own hexes at their enemy distance and spreads only where the enemy is at least
// as far away as the new value. The origin grid carries the starting distance along, as the size
// of each step depends on it.
void CGameAIAnalysis::ComputeCoverAndFrontier()
{
    const int side = m_turnRecord.m_side;
    CHexQueue queue;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (GetHexSide(x, y) == side) {
                m_coverValue.At(x, y) = m_originDistance.At(x, y) = m_enemyDistance.At(x, y);
                queue.Push(x, y);
            }
        }
    }
    while (!queue.IsEmpty()) {
        const CHexPair hex = queue.Pop();
        const double cover = m_coverValue.At(hex.GetX(), hex.GetY());
        const double origin = m_originDistance.At(hex.GetX(), hex.GetY());
        // An own hex beside an enemy arrival hex has no cover to spread.
        if (cover == 0.0)
            continue;
        // The step is 0.5 at the own hex and nears 1 further out. From an origin of 4 the cover
        // runs 4, 4.5, 5.06, 5.66. The first two steps need enemy distances of 5 and 6, so they
        // lead straight back; the third needs only 6 again and can go sideways, which widens the
        // shelter.
        const double spread = cover + (1.0 - 0.5 * origin / cover);
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            // Zero cover means not yet reached, so a hex keeps the first cover it gets and own
            // hexes keep their starting value.
            if (m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny) && m_coverValue.At(nx, ny) == 0.0
                && m_enemyDistance.At(nx, ny) >= spread) {
                m_coverValue.At(nx, ny) = spread;
                m_originDistance.At(nx, ny) = origin;
                queue.Push(nx, ny);
            }
        }
    }
    // The queue is empty again here and serves the second search, which starts from all frontier
    // hexes. Without a frontier hex the whole grid stays unreached.
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (IsFrontierHex(x, y)) {
                m_frontierDistance.At(x, y) = 0;
                queue.Push(x, y);
            }
        }
    }
    while (!queue.IsEmpty()) {
        const CHexPair hex = queue.Pop();
        const int value = m_frontierDistance.At(hex.GetX(), hex.GetY());
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny) && m_frontierDistance.At(nx, ny) == kUnreachedDistance) {
                // The sign follows the cover of the hex being entered: from a frontier hex at 0, a
                // covered neighbour gets 1 and an uncovered one -1, and the next uncovered one -2.
                m_frontierDistance.At(nx, ny) = IsCovered(nx, ny) ? value + 1 : value - 1;
                queue.Push(nx, ny);
            }
        }
    }
}

// Only neighbours on the map count, so covered hexes along the map's edge are no frontier by that
// alone.
bool CGameAIAnalysis::IsFrontierHex(int x, int y) const
{
    if (!IsCovered(x, y) || IsWaterOrImpassable(x, y))
        return false;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && !IsCovered(nx, ny))
            return true;
    }
    return false;
}

bool CGameAIAnalysis::IsExposedFrontierHex(int x, int y) const
{
    // The frontier test must come first: it ensures the hex is covered, and a covered hex has an
    // origin above 0 to divide by. With an origin of 2 the cover has to exceed 4.
    return IsFrontierHex(x, y) && m_coverValue.At(x, y) / m_originDistance.At(x, y) > 2.0;
}

void CGameAIAnalysis::RestartMapScan()
{
    // From the choosers' generator: a generator seeded on the spot would
    // repeat its first value for a whole second.
    m_mapScanOrder = static_cast<int>(8 * CRandomChooser::Draw());
    CHexRect map;
    // The corners are inclusive, so a map 40 hexes wide runs from 0 to 39.
    map.Set(0, 0, m_map.GetWidth() - 1, m_map.GetHeight() - 1);
    StartScan(m_mapScanCursor, m_mapScanOrder, map);
}

// Keeps the order drawn at the last restart. A scan that has run out stays at (-1, -1) until the
// next restart.
void CGameAIAnalysis::AdvanceMapScan()
{
    CHexRect map;
    map.Set(0, 0, m_map.GetWidth() - 1, m_map.GetHeight() - 1);
    AdvanceScan(m_mapScanCursor, m_mapScanOrder, map);
}

void CGameAIAnalysis::StartScan(CHexPair& cursor, int order, const CHexRect& rect)
{
    // A bad order or an empty rectangle gives a finished scan, which AdvanceScan leaves alone.
    if (rect.IsEmpty() || order < 0 || order > 7) {
        cursor = CHexPair();
        return;
    }
    // Orders 1, 3, 5 and 7 start at the largest x; 2, 3, 6 and 7 at the
    // largest y.
    const bool fromMaxX = order % 2 == 1;
    const bool fromMaxY = order == 2 || order == 3 || order == 6 || order == 7;
    cursor = CHexPair(fromMaxX ? rect.m_maxX : rect.m_minX, fromMaxY ? rect.m_maxY : rect.m_minY);
}

// One coordinate runs along a line and the other moves on at its end. Order 5 over x 0..2 and y
// 0..1 goes (2, 0), (2, 1), (1, 0), (1, 1), (0, 0), (0, 1), and then the cursor becomes none.
void CGameAIAnalysis::AdvanceScan(CHexPair& cursor, int order, const CHexRect& rect)
{
    if (cursor.IsNone() || order < 0 || order > 7)
        return;
    const bool rows = order < 4;
    const int along = order < 4 ? (order % 2 == 0 ? 1 : -1) : (order == 4 || order == 5 ? 1 : -1);
    const int across = order < 4 ? (order < 2 ? 1 : -1) : (order == 4 || order == 6 ? 1 : -1);
    // References into the cursor: a is the coordinate that changes at each step, b the one that
    // changes per line. Writing to them moves the cursor itself.
    int& a = rows ? cursor.m_first : cursor.m_second;
    int& b = rows ? cursor.m_second : cursor.m_first;
    const int aMin = rows ? rect.m_minX : rect.m_minY;
    const int aMax = rows ? rect.m_maxX : rect.m_maxY;
    const int bMin = rows ? rect.m_minY : rect.m_minX;
    const int bMax = rows ? rect.m_maxY : rect.m_maxX;
    a += along;
    if (a >= aMin && a <= aMax)
        return;
    // Back to the end of the line where the scan enters it, before b picks the next line.
    a = along > 0 ? aMin : aMax;
    b += across;
    if (b < bMin || b > bMax)
        cursor = CHexPair();
}

// Compares the line first and the place within it second, in the directions AdvanceScan uses; a
// change to one must be made in both. In order 0, (0, 2) comes after (3, 1) although its x is
// smaller. Equal hexes give true, an unknown order false.
bool CGameAIAnalysis::IsNotBeforeInScan(const CHexPair& a, const CHexPair& b, int order)
{
    const int ax = a.GetX(), ay = a.GetY(), bx = b.GetX(), by = b.GetY();
    switch (order) {
    case 0: return by > ay || (by == ay && bx >= ax);
    case 1: return by > ay || (by == ay && bx <= ax);
    case 2: return by < ay || (by == ay && bx >= ax);
    case 3: return by < ay || (by == ay && bx <= ax);
    case 4: return bx > ax || (bx == ax && by >= ay);
    case 5: return bx < ax || (bx == ax && by >= ay);
    case 6: return bx > ax || (bx == ax && by <= ay);
    case 7: return bx < ax || (bx == ax && by <= ay);
    default: return false;
    }
}

// Impassable ground can be marked by a hex flag or by the terrain kind, so both are looked at.
bool CGameAIAnalysis::IsUnusableHex(int x, int y) const
{
    if (TestHexFlags(x, y, HEX_IMPASSABLE))
        return true;
    const int terrain = GetTerrain(x, y);
    return terrain == KIND_WATER || terrain == KIND_MARSH || terrain == KIND_SWAMP || terrain == KIND_IMPASSIBLE;
}

// Narrower than IsUnusableHex: marsh and swamp pass, so the frontier may run through them.
bool CGameAIAnalysis::IsWaterOrImpassable(int x, int y) const
{
    return GetTerrain(x, y) == KIND_WATER || TestHexFlags(x, y, HEX_IMPASSABLE);
}

bool CGameAIAnalysis::IsBridgeBeingBuilt(int x, int y) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y)) {
        if (unit.HasStatus(BUILDING_BRIDGE))
            return true;
    }
    return false;
}

bool CGameAIAnalysis::IsBridgeSite(int x, int y) const
{
    if (!HasBridgeableHexside(x, y) || HasUnitBridgeAdjacent(x, y))
        return false;
    // Work in progress keeps the hex a site, whatever the enemy distances have become since it
    // began.
    if (IsBridgeBeingBuilt(x, y))
        return true;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        // The hexside must lead away from the enemy: with this hex at 3 the neighbour has to be at
        // 4 or more.
        if (m_map.GetNeighbour(d, x, y, nx, ny) && IsBridgeableHexside(x, y, nx, ny)
            && m_enemyDistance.At(nx, ny) > m_enemyDistance.At(x, y))
            return true;
    }
    return false;
}

CHexPair CGameAIAnalysis::PickStepTowardEnemy(int x, int y) const
{
    const int distance = m_enemyDistance.At(x, y);
    return ChooseNeighbour(x, y, [&](CHexDirection, int nx, int ny) {
        return m_enemyDistance.At(nx, ny) < distance && !IsUnusableHex(nx, ny);
    });
}

// Equal steps are drawn at random, so two calls from one hex may end in different places. Blocked
// after at least one step, the walk returns the hex it got to, which may still be short of the
// enemy.
CHexPair CGameAIAnalysis::FindTargetTowardEnemy(int x, int y) const
{
    CHexPair current(x, y);
    bool stepped = false;
    // Each step lowers the enemy distance, so the walk ends.
    while (m_enemyDistance.At(current.GetX(), current.GetY()) > 0) {
        const CHexPair step = PickStepTowardEnemy(current.GetX(), current.GetY());
        if (step.IsNone())
            break;
        current = step;
        stepped = true;
    }
    return stepped ? current : FindNearestEnemyHex(x, y);
}

// Goes by who holds a hex, not by the distance grid, so it also finds enemy hexes that are empty
// or hidden and gives an answer where no downhill step exists.
CHexPair CGameAIAnalysis::FindNearestEnemyHex(int x, int y) const
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    CNearestHexChooser nearest(CHexPair(x, y));
    for (int hx = 0; hx < m_map.GetWidth(); ++hx) {
        for (int hy = 0; hy < m_map.GetHeight(); ++hy) {
            if (GetHexSide(hx, hy) == enemy && !IsUnusableHex(hx, hy))
                nearest.Offer(CHexPair(hx, hy), HexDistance(x, y, hx, hy));
        }
    }
    return nearest.GetNearest();
}

CHexPair CGameAIAnalysis::PickBridgeCrossing(int x, int y) const
{
    const int distance = m_enemyDistance.At(x, y);
    return ChooseNeighbour(x, y, [&](CHexDirection, int nx, int ny) {
        // An equal distance is accepted here, unlike in the step pickers, so a crossing that only
        // leads sideways still counts.
        return HasUnitBridge(x, y, nx, ny) && m_enemyDistance.At(nx, ny) <= distance;
    });
}

CHexPair CGameAIAnalysis::PickDryStepTowardEnemy(int x, int y) const
{
    const int distance = m_enemyDistance.At(x, y);
    // The ditches belong to the hex being left and are stored by direction, which is why the test
    // needs d as well as the neighbour.
    const CHexDirection ditches = m_antiTankDitches.At(x, y);
    return ChooseNeighbour(x, y, [&](CHexDirection d, int nx, int ny) {
        return m_enemyDistance.At(nx, ny) < distance && !IsRiverHexside(x, y, nx, ny)
            && !ditches.Contains(d.GetValue());
    });
}

// Without a crossing the start hex itself comes back, not (-1, -1). Only the crossing may keep the
// distance equal; each later step lowers it, so the walk ends.
CHexPair CGameAIAnalysis::FindTargetAcrossBridge(int x, int y) const
{
    CHexPair current = PickBridgeCrossing(x, y);
    if (current.IsNone())
        return CHexPair(x, y);
    while (m_enemyDistance.At(current.GetX(), current.GetY()) >= 1) {
        const CHexPair step = PickDryStepTowardEnemy(current.GetX(), current.GetY());
        if (step.IsNone())
            break;
        current = step;
    }
    return current;
}

// No organisation gives -1, which IsSide refuses, so storing or removing an order without one does
// nothing.
int CGameAIAnalysis::GetOrganizationSide(const CObNode* organization)
{
    return organization ? GetNationalitySide(organization->m_nationality) : -1;
}

void CGameAIAnalysis::EmptyOrderLists()
{
    m_orders[0].Clear();
    m_orders[1].Clear();
}

// Keeps each organisation to one order and subordinates ahead of superiors. That order is what
// lets a single walk do: an existing order of the organisation is met before any of its superiors,
// so the insertion below cannot create a duplicate.
void CGameAIAnalysis::StoreAIOrder(const CAIOrder& order, bool replace)
{
    const int side = GetOrganizationSide(order.m_organization);
    if (!IsSide(side))
        return;
    CAIOrderList& list = m_orders[side];
    for (CAIOrderList::Node* node = list.GetHead(); node; node = node->next) {
        CAIOrder& old = node->value;
        if (old.m_organization == order.m_organization) {
            if (!replace)
                return;
            // Read before the overwrite, which would lose the flag.
            const bool hold = old.IsHold() && old.HasFlag(AI_ORDER_SCENARIO_HOLD);
            old = order;
            if (hold)
                old.m_flags |= AI_ORDER_SCENARIO_HOLD;
            return;
        }
        // With a battalion and its division in the list, an order for the brigade between them
        // goes in just before the division.
        if (old.m_organization->IsAncestorOf(order.m_organization)) {
            list.InsertBefore(node, order);
            return;
        }
    }
    list.Append(order);
}

void CGameAIAnalysis::RemoveAIOrder(const CObNode* organization)
{
    const int side = GetOrganizationSide(organization);
    if (!IsSide(side))
        return;
    if (CAIOrderList::Node* node = FindAIOrder(organization, m_orders[side]))
        m_orders[side].Remove(node);
}

// The side is checked first because it indexes the order lists. A second order for the same
// organisation is refused here, not merged as in StoreAIOrder.
bool CGameAIAnalysis::IsAcceptableOrder(const CAIOrder& order, int side) const
{
    if (!IsSide(side) || GetOrganizationSide(order.m_organization) != side)
        return false;
    if (FindAIOrder(order.m_organization, m_orders[side]))
        return false;
    const CHexPair hexes[] = {order.m_objective, order.m_leaderHex, order.m_axisStart, order.m_axisEnd};
    for (const CHexPair& hex : hexes) {
        if (!IsNoneOrOnMap(hex, m_map))
            return false;
    }
    return IsEmptyOrOnMap(order.m_rect, m_map);
}

void CGameAIAnalysis::RebuildOrderExtents()
{
    const int side = m_turnRecord.m_side;
    if (!IsSide(side))
        return;
    // Cleared first, since the passes below can only widen a rectangle and would keep hexes the
    // units have left.
    for (CAIOrder& order : m_orders[side]) {
        order.m_rect = CHexRect();
        order.m_leader = CPlacedUnit();
        order.m_leaderHex = CHexPair();
    }
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (GetHexSide(x, y) == side)
                UpdateOrdersFromHex(x, y);
        }
    }
    // Groups waiting at a map hex count as if they stood there. They come after the map, so an HQ
    // among them replaces a leader found on the map.
    for (const CReinforcementGroup& group : GetAvailableReinforcements(-1)) {
        if (!m_map.IsOnMap(group.m_x, group.m_y))
            continue;
        for (const CPlacedUnit& unit : group.m_units)
            UpdateOrdersFromUnit(unit, group.m_x, group.m_y);
    }
}

void CGameAIAnalysis::UpdateOrdersFromHex(int x, int y)
{
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        UpdateOrdersFromUnit(unit, x, y);
}

void CGameAIAnalysis::UpdateOrdersFromUnit(const CPlacedUnit& unit, int x, int y)
{
    const int side = m_turnRecord.m_side;
    if (!IsSide(side))
        return;
    // A unit is tried against each order of the side, so it widens its own organisation's
    // rectangle and those of the superiors that have orders.
    for (CAIOrder& order : m_orders[side])
        ExtendFromUnit(unit, x, y, order.m_organization, order.m_rect, order.m_leader, order.m_leaderHex);
}

// Works on copies of the leader and hands them back through SetLeader. With no fitting HQ in the
// hex, the old leader is passed back unchanged.
void CGameAIAnalysis::UpdateOrderFromHex(int x, int y, CAIOrder& order)
{
    CPlacedUnit leader = order.m_leader;
    CHexPair leaderHex = order.m_leaderHex;
    ExtendFromHex(x, y, order.m_organization, order.m_rect, leader, leaderHex);
    order.SetLeader(leader, leaderHex);
}

void CGameAIAnalysis::ExtendFromHex(int x, int y, const CObNode* organization, CHexRect& rect, CPlacedUnit& leader,
                                    CHexPair& leaderHex) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        ExtendFromUnit(unit, x, y, organization, rect, leader, leaderHex);
}

void CGameAIAnalysis::ExtendFromUnit(const CPlacedUnit& unit, int x, int y, const CObNode* organization,
                                     CHexRect& rect, CPlacedUnit& leader, CHexPair& leaderHex)
{
    if (!unit.m_unit || !organization->IsAncestorOf(unit.m_unit))
        return;
    rect.Extend(x, y);
    // Only an HQ directly below the organisation leads it. For a division's order, the HQ of one
    // of its brigades widens the rectangle but does not become the leader.
    if (unit.m_unit->IsHQ() && unit.m_unit->m_parent == organization) {
        leader = unit;
        leaderHex = CHexPair(x, y);
    }
}
