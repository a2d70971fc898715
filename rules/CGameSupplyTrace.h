#pragma once

#include "CGameReactionFire.h"
#include "CHexGrid.h"
#include "CObUnit.h"

#include <vector>

// Layer 14 of the game state: supply trace.
//
// At the start of each of its player turns the side to move traces its
// supply: every hex gets a value, in hundredths of a supply point, spread
// from the side's traceable supply sources (from its traceable map-edge hexes
// at its supply level when it has no source at all), highest value first.
// Supply runs only through traceable hexes (no hidden mines, and for a hex
// the side does not hold, neither held by the enemy nor in its zone of
// control) and across hexsides it can cross. Under Virtual Supply Trucks a
// source's value falls at each step by twice the cost of a notional truck's
// move. The side's units in hexes that no supply reaches are isolated; only
// the hexes the side holds keep their values.
class CGameSupplyTrace : public CGameReactionFire {
public:
    // A step the notional truck cannot make costs as much as a whole supply
    // point.
    static constexpr int BLOCKED_TRUCK_LOSS = 100;

    CGameSupplyTrace();
    ~CGameSupplyTrace() override;

    // The lower layers' load, then the supply grids at the new map size.
    bool LoadData() override;

    // Traces the side to move's supply, appends the report of its isolated
    // units to the result and answers the result; each hex where a unit's
    // isolation changed joins the list.
    CStr& TraceSupply(CStr& result, CHexList& changed);
    // The hex's supply points: 1 for any part of one; 0 off the map.
    int GetHexSupplyValue(int x, int y) const;

    // Supply passes from the hex into its neighbour: the neighbour is not
    // Water, or a road, a bridge or a pontoon crosses the hexside, which is
    // not damaged, into a Water hex whose bridge is not damaged.
    bool CanSupplyCross(int x, int y, int nx, int ny) const;
    // The notional truck's points for the move to the neighbour; 0 when it
    // cannot make it.
    int GetTruckMoveCost(int x, int y, int nx, int ny) const;
    // The hexes the side's trace starts from now, in column order.
    void ListSupplyStartHexes(int side, CHexList& hexes);

private:
    enum ESpreadState : unsigned char { SPREAD_NONE, SPREAD_FRONTIER };

    void AllocateGrids();
    void FreeGrids();

    void MarkTraceableHexes(int side);
    // The start cells of the side's trace; answers whether they are the map
    // edge's (the side has no supply source).
    bool FindStartCells(int side, std::vector<int>& cells) const;
    bool IsMapEdge(int x, int y) const;
    // A road, a bridge or a pontoon crosses the hexside into the water hex
    // (nx, ny), and neither the hexside nor the hex's bridge is damaged.
    bool HasSupplyCrossing(int x, int y, int nx, int ny) const;
    // Values spread from the start cells, the highest settled first.
    void SpreadSupply(int side, const std::vector<int>& starts, bool fromEdge);
    // What a hex gets of a neighbour's value.
    int GetSupplyShare(int x, int y, int nx, int ny, int value, bool trucks) const;
    // Isolates the side's units that supply does not reach and frees those it
    // does; then forgets the values of the hexes the side does not hold.
    void MarkIsolatedUnits(int side, CStr& report, CHexList& changed);

    CHexGrid<int> m_supplyValues;       // hundredths of a supply point
    CHexGrid<unsigned char> m_traceable; // 1: supply may run through the hex
    // The spread's own grids: the best value a hex could get and whether it
    // is on the frontier.
    CHexGrid<int> m_candidates;
    CHexGrid<unsigned char> m_spreadState;
    std::vector<CHexPair> m_occupied;
    std::vector<int> m_flagged;
    std::vector<int> m_levelCells; // the spread's hexes at the value being settled
    CObUnit m_truckRecord;
    CPlacedUnit m_truck;
};
