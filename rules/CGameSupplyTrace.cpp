/*
 * Works out how far supply reaches across the map for the side to move, then sets or clears the
 * isolated status of its units. TraceSupply runs its steps in the order they depend on: marking
 * fills m_traceable and m_occupied, the start cells are picked from the traceable hexes, the
 * spread turns them into m_supplyValues, and the last step reads those values for the hexes kept
 * in m_occupied. Grids are also walked as flat cells numbered x * height + y, so cell / height is
 * the column and cell % height the row.
 */
#include "CGameSupplyTrace.h"

#include "CommandReportText.h"

#include <algorithm>
#include <queue>
#include <tuple>
#include <utility>

namespace {

constexpr int SUPPLY_POINT = 100; // hundredths
constexpr int TRUCK_SPEED = 10;
constexpr unsigned int HIDDEN_MINES = HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3;

} // namespace

CGameSupplyTrace::CGameSupplyTrace() : m_truckRecord(NATIONALITY_NONE, ECHELON_PLATOON, nullptr)
{
    m_truckRecord.m_type = INF;
    m_truckRecord.m_movementClass = MOVEMENT_MOTORIZED;
    m_truckRecord.m_speed = TRUCK_SPEED;
    m_truck = CPlacedUnit::FromUnit(&m_truckRecord);
    m_truck.SetStatus(TRAVEL_MODE);
    AllocateGrids();
}

CGameSupplyTrace::~CGameSupplyTrace() = default;

// The grids are rebuilt whether or not the load succeeds, and only after it, because their size
// comes from m_map. The fresh zeros make every hex read as unsupplied until the next trace.
bool CGameSupplyTrace::LoadData()
{
    FreeGrids();
    const bool loaded = CGameReactionFire::LoadData();
    AllocateGrids();
    return loaded;
}

void CGameSupplyTrace::AllocateGrids()
{
    const int width = m_map.GetWidth();
    const int height = m_map.GetHeight();
    m_supplyValues.Resize(width, height);
    m_traceable.Resize(width, height);
    m_candidates.Resize(width, height);
    m_spreadState.Resize(width, height);
    m_supplyValues.Fill(0);
    m_traceable.Fill(0);
}

void CGameSupplyTrace::FreeGrids()
{
    m_supplyValues.Resize(0, 0);
    m_traceable.Resize(0, 0);
    m_candidates.Resize(0, 0);
    m_spreadState.Resize(0, 0);
}

CStr& CGameSupplyTrace::TraceSupply(CStr& result, CHexList& changed)
{
    const int side = m_turnRecord.m_side;
    MarkTraceableHexes(side);
    std::vector<int> starts;
    const bool fromEdge = FindStartCells(side, starts);
    SpreadSupply(side, starts, fromEdge);
    MarkIsolatedUnits(side, result, changed);
    return result;
}

int CGameSupplyTrace::GetHexSupplyValue(int x, int y) const
{
    if (!m_map.IsOnMap(x, y))
        return 0;
    const int value = m_supplyValues.At(x, y);
    if (value <= 0)
        return 0;
    // Part points are cut off, but a hex that supply reaches never shows 0: 250 hundredths give 2,
    // 40 give 1.
    return std::max(1, value / SUPPLY_POINT);
}

bool CGameSupplyTrace::CanSupplyCross(int x, int y, int nx, int ny) const
{
    return GetTerrain(nx, ny) != KIND_WATER || HasSupplyCrossing(x, y, nx, ny);
}

// The order of the two hexes matters: the damaged bridge flag is read from (nx, ny) alone, so the
// water hex must come second.
bool CGameSupplyTrace::HasSupplyCrossing(int x, int y, int nx, int ny) const
{
    const bool crossing = IsRoadConnected(x, y, nx, ny) || HasHexsideLayer(x, y, nx, ny, HEXSIDE_LT_BRIDGE)
        || HasHexsideLayer(x, y, nx, ny, HEXSIDE_MED_BRIDGE) || HasHexsideLayer(x, y, nx, ny, HEXSIDE_HVY_BRIDGE)
        || HasUnitBridge(x, y, nx, ny);
    return crossing && !IsDamagedHexside(x, y, nx, ny) && !TestHexFlags(nx, ny, HEX_BRIDGE_DAMAGED);
}

int CGameSupplyTrace::GetTruckMoveCost(int x, int y, int nx, int ny) const
{
    return GetMoveCost(m_truck, x, y, nx, ny, 1, 0);
}

void CGameSupplyTrace::ListSupplyStartHexes(int side, CHexList& hexes)
{
    MarkTraceableHexes(side);
    std::vector<int> starts;
    FindStartCells(side, starts);
    // Ascending cell numbers are column order: with a height of 10, cell 23 is x 2, y 3 and comes
    // before cell 30, x 3, y 0.
    std::sort(starts.begin(), starts.end());
    const int height = m_map.GetHeight();
    for (int cell : starts)
        hexes.Append(CHexPair(cell / height, cell % height));
}

// All hexes start as traceable and the steps after that only clear them, so a hex barred by mines
// stays barred whoever holds it.
void CGameSupplyTrace::MarkTraceableHexes(int side)
{
    // Every hex is traceable but those with hidden mines that no unit is
    // clearing, and those the side does not hold that the enemy holds or
    // covers with its zone of control.
    m_traceable.Fill(1);
    m_flagged.clear();
    ListFlaggedHexes(m_flagged);
    const int height = m_map.GetHeight();
    for (int cell : m_flagged) {
        const int x = cell / height;
        const int y = cell % height;
        const unsigned int flags = GetHexFlags(x, y);
        if ((flags & HIDDEN_MINES) && !(flags & HEX_MINES_KNOWN) && !HasActiveMineClearer(x, y))
            m_traceable.At(x, y) = 0;
    }
    const int enemy = OtherSide(side);
    m_occupied.clear();
    ListOccupiedHexes(m_occupied);
    for (const CHexPair& hex : m_occupied) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        if (GetHexSide(x, y) != enemy)
            continue;
        m_traceable.At(x, y) = 0;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            // A hex held by the side itself stays open under enemy zones of control; any other
            // neighbour is closed by the first unit whose zone reaches that way.
            if (!m_map.GetNeighbour(d, x, y, nx, ny) || GetHexSide(nx, ny) == side)
                continue;
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                if (ExertsZocToward(unit, d)) {
                    m_traceable.At(nx, ny) = 0;
                    break;
                }
            }
        }
    }
}

bool CGameSupplyTrace::FindStartCells(int side, std::vector<int>& cells) const
{
    // A source held or covered by the enemy feeds nothing; only a side
    // without any source is supplied from its map edge.
    bool hasSource = false;
    const std::span<const CHexSideValue> sources = m_supplySources.Cells();
    const std::span<const unsigned char> traceable = m_traceable.Cells();
    for (int cell = 0; cell < static_cast<int>(sources.size()); ++cell) {
        if (sources[cell].m_side != side)
            continue;
        // Set before the traceable test, so a side whose sources are all cut off gets no start
        // cells and no map edge in exchange; the spread then reaches nothing.
        hasSource = true;
        if (traceable[cell])
            cells.push_back(cell);
    }
    if (hasSource)
        return false;
    const int height = m_map.GetHeight();
    for (int cell = 0; cell < static_cast<int>(traceable.size()); ++cell)
        if (traceable[cell] && IsMapEdge(cell / height, cell % height))
            cells.push_back(cell);
    return true;
}

bool CGameSupplyTrace::IsMapEdge(int x, int y) const
{
    return x == 0 || y == 0 || x == m_map.GetWidth() - 1 || y == m_map.GetHeight() - 1;
}

void CGameSupplyTrace::SpreadSupply(int side, const std::vector<int>& starts, bool fromEdge)
{
    // The frontier's hexes are settled highest candidate first; a hex's
    // candidate only rises as its neighbours settle, and what a neighbour
    // passes on is never more than its own value, so each hex settles at
    // the best value any chain of steps brings it. A candidate equal to the
    // value being settled is the highest there can be: it waits on a plain
    // stack rather than in the heap.
    m_supplyValues.Fill(0);
    m_candidates.Fill(0);
    m_spreadState.Fill(SPREAD_NONE);
    // Truck losses apply only to supply from sources; supply from the map edge keeps its full
    // level at any distance.
    const bool trucks = !fromEdge && HasOptionalRule(RULE_VIRTUAL_SUPPLY_TRUCKS);
    const int height = m_map.GetHeight();
    using Entry = std::pair<int, int>; // candidate, cell
    std::priority_queue<Entry> frontier;
    std::vector<int>& level = m_levelCells;
    level.clear();
    int current = 0;
    for (int cell : starts) {
        const int x = cell / height;
        const int y = cell % height;
        const int value = SUPPLY_POINT * (fromEdge ? m_supplyLevel[side] : m_supplySources.At(x, y).m_value);
        m_spreadState.At(x, y) = SPREAD_FRONTIER;
        m_candidates.At(x, y) = value;
        if (value > 0)
            frontier.push({value, cell});
    }
    for (;;) {
        int cell = 0;
        if (!level.empty()) {
            cell = level.back();
            level.pop_back();
        } else if (!frontier.empty()) {
            // The value being settled changes only here, once the stack is empty; cells on the
            // stack carry no value of their own and rely on it.
            std::tie(current, cell) = frontier.top();
            frontier.pop();
        } else {
            break;
        }
        const int x = cell / height;
        const int y = cell % height;
        // A cell is queued again when its candidate rises, and the old entry stays in the heap.
        // One queued at 240 and then at 260 settles at 260; the 240 entry is dropped here.
        if (m_supplyValues.At(x, y) > 0 || m_candidates.At(x, y) != current)
            continue;
        m_supplyValues.At(x, y) = current;
        const bool fromWater = GetTerrain(x, y) == KIND_WATER;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!m_map.GetNeighbour(d, x, y, nx, ny) || m_supplyValues.At(nx, ny) > 0 || !m_traceable.At(nx, ny))
                continue;
            int& candidate = m_candidates.At(nx, ny);
            unsigned char& state = m_spreadState.At(nx, ny);
            bool raised = false;
            if (!fromWater || HasSupplyCrossing(nx, ny, x, y)) {
                const int share = GetSupplyShare(nx, ny, x, y, current, trucks);
                if (share > candidate) {
                    candidate = share;
                    raised = true;
                }
            }
            // A value recorded while the hex was off the frontier was never queued, so joining the
            // frontier queues it even when this step brought nothing better.
            if (state == SPREAD_NONE && (GetTerrain(nx, ny) != KIND_WATER || HasSupplyCrossing(x, y, nx, ny))) {
                state = SPREAD_FRONTIER;
                raised = candidate > 0;
            }
            if (!raised || state != SPREAD_FRONTIER)
                continue;
            if (candidate == current)
                level.push_back(nx * height + ny);
            else
                frontier.push({candidate, nx * height + ny});
        }
    }
}

int CGameSupplyTrace::GetSupplyShare(int x, int y, int nx, int ny, int value, bool trucks) const
{
    if (!trucks)
        return value;
    // The truck's move is priced from the receiving hex towards the neighbour that feeds it,
    // against the flow of supply.
    const int cost = GetTruckMoveCost(x, y, nx, ny);
    const int loss = cost > 0 ? 2 * cost : BLOCKED_TRUCK_LOSS;
    // A value of 300 and a move cost of 12 leave 276; a blocked move leaves 200. The floor of 1
    // means distance alone never isolates a unit, since the isolation test takes any value above 0
    // as supplied.
    return std::max(1, value - loss);
}

void CGameSupplyTrace::MarkIsolatedUnits(int side, CStr& report, CHexList& changed)
{
    CStr lines;
    for (const CHexPair& hex : m_occupied) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        if (GetHexSide(x, y) != side)
            continue;
        const bool supplied = m_supplyValues.At(x, y) > 0;
        bool isolationChanged = false;
        for (CPlacedUnit& unit : GetStackAt(x, y)) {
            // Naval units and aircraft that supply does not reach keep whatever isolated status
            // they had, as neither branch touches them. A placed unit without a record is isolated
            // like a ground unit.
            const bool wasIsolated = unit.HasStatus(ISOLATED);
            if (supplied) {
                unit.ClearStatus(ISOLATED);
            } else if (!unit.m_unit || (unit.m_unit->m_movementClass != MOVEMENT_NAVAL && !unit.m_unit->IsAircraft())) {
                unit.SetStatus(ISOLATED);
                // Units isolated already are reported again at each trace, while the changed list
                // takes only hexes where some unit's status flipped.
                lines += FormatItemLine(GetPlacedUnitName(unit).GetText(), CHexMap::FormatHexLocation(x, y).GetText());
            }
            isolationChanged |= wasIsolated != unit.HasStatus(ISOLATED);
        }
        if (isolationChanged)
            changed.Append(hex);
    }
    const std::span<int> values = m_supplyValues.Cells();
    const int height = m_map.GetHeight();
    // Supply also ran through hexes the side does not hold, whose values served only to carry it
    // on; once cleared, GetHexSupplyValue answers 0 there.
    for (int cell = 0; cell < static_cast<int>(values.size()); ++cell)
        if (values[cell] > 0 && GetHexSide(cell / height, cell % height) != side)
            values[cell] = 0;
    if (!lines.IsEmpty())
        report += FormatBannerLine("The following units are isolated") + lines;
}
