#pragma once

#include "CGameTurn.h"
#include "CHexPathFinder.h"
#include "CHexRecord.h"
#include "CMovementStepCosts.h"
#include "CObUnit.h"

#include <optional>

// Layer 17 of the game state: path and range search.
//
// A path runs toward a target for the selected units of a hex or for a
// notional unit of a unit record; it is the greedy walk of CHexPathFinder,
// priced by the one-hex move costs of a working unit (CMovementStepCosts):
// for a selection, a copy of the selected unit with the least movement
// allowance left, moving with the selection's count and stacking. With no
// unit selected the walk is that of a notional foot infantry unit. A notional
// unit belongs to no side, so it never pays for zones of control.
//
// The reachable hexes are those the selection can still reach with the
// working unit's points left, and, for a unit that has not moved and has
// speed, every neighbour it may enter by the one move always allowed.
class CGamePathSearch : public CGameTurn {
public:
    static constexpr int MAX_WALK_STEPS = 500;        // with detours
    static constexpr int MAX_BROKEN_WALK_STEPS = 100; // with detours, a broken unit
    static constexpr int NOTIONAL_INFANTRY_STRENGTH = 1;

    CGamePathSearch();
    ~CGamePathSearch() override;

    // The base layers' load, then the search grids at the new map size.
    bool LoadData() override;

    // Each fills the path (emptied first) with the hexes from the start
    // toward the target, start included, and answers the smallest distance
    // to the target reached: 0 when the path reaches it, -1 (empty path) when
    // the start or the target is off the map. Travel treats the units as in
    // Travel Mode; avoid refuses every known minefield but the target
    // instead of making it dear. No unit selected (count 0) searches for
    // notional foot infantry.
    int FindStackPath(int x, int y, int tx, int ty, const int* positions, int count, CHexList& path,
                      bool travel = false, bool avoid = true);
    int FindStackPathWithDetours(int x, int y, int tx, int ty, const int* positions, int count, CHexList& path,
                                 bool travel = false, bool avoid = true);
    // The notional foot infantry unit's path.
    int FindStackPath(int x, int y, int tx, int ty, CHexList& path);
    // A notional unit of the record's movement class, type and values.
    int FindNotionalUnitPath(int x, int y, int tx, int ty, const CObUnit& record, CHexList& path);
    int FindNotionalUnitPathWithDetours(int x, int y, int tx, int ty, const CObUnit& record, CHexList& path);

    // Fills the list (emptied first) with the hexes the selection can reach
    // from (x, y): {x, y, accumulated cost, position of the parent record},
    // the start first with parent -1. Nothing for an empty selection, a
    // refused selection or a hex off the map.
    void FindReachableHexes(int x, int y, const int* positions, int count, CHexRecordList& reachable);
    // The path (emptied first) from the list's start (from) to the hex (to)
    // through the parent links; empty when the hex is not in the list.
    void GetPathToReachableHex(const CHexRecordList& reachable, CHexList& path, int fromX, int fromY, int toX,
                               int toY) const;

    // The step prices the searches use for the selection of (x, y) toward a
    // target ((-1, -1) for none); false, with nothing made, when the
    // selection names no unit of the stack. No unit selected prices the
    // notional foot infantry unit.
    bool MakeStackStepCosts(int x, int y, const int* positions, int count, int tx, int ty, bool travel, bool avoid,
                            std::optional<CMovementStepCosts>& costs);

private:
    int FindPath(int x, int y, int tx, int ty, const int* positions, int count, CHexList& path, bool travel,
                 bool avoid, bool detours);
    int FindNotionalPath(int x, int y, int tx, int ty, const CObUnit& record, CHexList& path, bool detours);
    int Walk(CMovementStepCosts& costs, int x, int y, int tx, int ty, bool detours, CHexList& path);
    // The selected unit with the least allowance left, first in selection
    // order among equals; null for a refused selection.
    const CPlacedUnit* ChooseWorkingUnit(int x, int y, const int* positions, int count) const;
    // Adds each neighbour of the start not yet reached that the selection
    // may enter by the one move always allowed to an unmoved unit.
    void AddOneMoveHexes(int x, int y, const int* positions, int count, CMovementStepCosts& costs,
                         CHexRecordList& reachable);

    CHexPathFinder m_finder;
    CObUnit m_notionalInfantry;
    CObUnit m_notionalRecord; // the copy a notional-unit path is priced with
};
