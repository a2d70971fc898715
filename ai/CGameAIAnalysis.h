#pragma once

#include "CAIOrder.h"
#include "CAIParameters.h"
#include "CGameHexListLayer.h"
#include "CHexGrid.h"
#include "CRandom.h"

#include <iosfwd>

// Layer 19 of the game state: which side the computer plays and with what
// fog of war, the computer's orders, and its view of the map.
//
// Under a side's A/I fog of war its units are hidden from the opponent
// except where the opponent has identified them.
//
// The analysis, always for the side to move, turns the map into numbers:
// - enemy distance: steps from the nearest (visible) enemy hex;
// - cover: spread from each own hex away from the enemy, widening slowly, so
//   that the covered area is the shelter behind the own units;
// - frontier distance: 0 on the edge of that shelter, positive inside it,
//   negative outside.
// Unreached distances are the largest int. Nothing here is saved.
//
// A scan walks a rectangle of hexes in one of eight orders (0..7): 0..3 go
// along the rows from the four corners (min y first for 0 and 1), 4..7 along
// the columns; a finished scan leaves the cursor at (-1, -1).
class CGameAIAnalysis : public CGameHexListLayer {
public:
    CGameAIAnalysis();
    ~CGameAIAnalysis() override;

    // An occupied hex shows its units unless its holder is under A/I fog of
    // war and the opponent has not identified the hex.
    bool IsHexOccupied(int x, int y) const override;
    // The side's A/I fog-of-war switch; false for anything but side 0 or 1.
    bool IsSideHiddenAi(int side) const override;
    // The lower layers' load, then the analysis grids at the new map size.
    bool LoadData() override;

    // Whether a computer action in the hex may be shown to the human: always
    // when the side to move has no A/I fog of war, else only in a hex that
    // its opponent has identified.
    bool IsAIActionVisible(int x, int y) const;
    bool IsSideComputerRun(int side) const;
    // As stored: any nonzero value means the computer plays the side.
    int GetComputerRunFlag(int side) const;

    // Chain parts of the layer; each restarts the map scan.
    void ClearBattle();
    bool StartScenario(std::istream& in, unsigned int optionalRules, CStr& report);
    // The phase-start report, built by the layers below.
    CStr& ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                           CIntList& supplyEvents, CIntList& restored, CIntList& airUnits, CIntList& withdrawals);
    bool ReadBattle(std::istream& in, bool makeCurrent);

    // The analysis.
    void AnalyzeMap();
    void ClearGrids();
    void ComputeEnemyDistance();
    void ComputeCoverAndFrontier();
    int GetEnemyDistance(int x, int y) const { return m_enemyDistance.At(x, y); }
    int GetFrontierDistance(int x, int y) const { return m_frontierDistance.At(x, y); }
    double GetCoverValue(int x, int y) const { return m_coverValue.At(x, y); }
    bool IsCovered(int x, int y) const { return m_coverValue.At(x, y) != 0.0; }
    // Covered, not water or impassable, and beside an uncovered hex.
    bool IsFrontierHex(int x, int y) const;
    // A frontier hex far behind the own unit whose cover reaches it.
    bool IsExposedFrontierHex(int x, int y) const;

    // Scans. The map scan is shared by the computer's fire and assault
    // choices; its order is drawn anew at each restart.
    void RestartMapScan();
    void AdvanceMapScan();
    CHexPair GetMapScanCursor() const { return m_mapScanCursor; }
    int GetMapScanOrder() const { return m_mapScanOrder; }
    static void StartScan(CHexPair& cursor, int order, const CHexRect& rect);
    static void AdvanceScan(CHexPair& cursor, int order, const CHexRect& rect);
    // B comes at or after A in the order.
    static bool IsNotBeforeInScan(const CHexPair& a, const CHexPair& b, int order);

    // Hex tests and pickers; none changes the game. Choices among several
    // hexes are uniform.
    bool IsUnusableHex(int x, int y) const;
    bool IsWaterOrImpassable(int x, int y) const;
    bool IsBridgeBeingBuilt(int x, int y) const;
    bool IsBridgeSite(int x, int y) const;
    // A usable neighbour nearer the enemy; (-1, -1) when none.
    CHexPair PickStepTowardEnemy(int x, int y) const;
    // Steps toward the enemy while it can; the nearest usable enemy hex when
    // no step can be made.
    CHexPair FindTargetTowardEnemy(int x, int y) const;
    // The nearest usable hex the enemy holds; the hex itself when none.
    CHexPair FindNearestEnemyHex(int x, int y) const;
    // A neighbour across a unit bridge no further from the enemy.
    CHexPair PickBridgeCrossing(int x, int y) const;
    // A neighbour nearer the enemy across neither a river nor an anti-tank
    // ditch of the hex.
    CHexPair PickDryStepTowardEnemy(int x, int y) const;
    // Across a unit bridge, then on dry steps toward the enemy.
    CHexPair FindTargetAcrossBridge(int x, int y) const;

    // Orders. Side 0 or 1.
    CAIOrderList& GetOrderList(int side) { return m_orders[side]; }
    const CAIOrderList& GetOrderList(int side) const { return m_orders[side]; }
    // Into the list of the side of the order's organisation: over that
    // organisation's order with replace (a hold order stays flagged hold),
    // else before the first order of a superior, else at the end.
    void StoreAIOrder(const CAIOrder& order, bool replace);
    void RemoveAIOrder(const CObNode* organization);
    // An order the battle file may hold for the side: its organisation of
    // that side and without an order yet, its hexes on the map or (-1, -1),
    // its rectangle empty or on the map.
    bool IsAcceptableOrder(const CAIOrder& order, int side) const;

    // Upkeep of the side to move's orders as units move and arrive:
    // rectangles only grow between rebuilds.
    void RebuildOrderExtents();
    void UpdateOrdersFromHex(int x, int y);
    void UpdateOrdersFromUnit(const CPlacedUnit& unit, int x, int y);
    void UpdateOrderFromHex(int x, int y, CAIOrder& order);
    // Each unit of the hex under the organisation (or the organisation
    // itself) extends the rectangle; such an HQ whose parent is the
    // organisation becomes the leader (the last met wins).
    void ExtendFromHex(int x, int y, const CObNode* organization, CHexRect& rect, CPlacedUnit& leader,
                       CHexPair& leaderHex) const;

    // The unit alone, as ExtendFromHex takes each unit of a hex.
    static void ExtendFromUnit(const CPlacedUnit& unit, int x, int y, const CObNode* organization, CHexRect& rect,
                               CPlacedUnit& leader, CHexPair& leaderHex);

    const CAIParameters& GetAIParameters() const { return m_aiParameters; }
    // 1 when the last plan put the side to move on the offensive, else 0.
    int GetOffensivePosture() const { return m_offensivePosture; }

protected:
    // The side of an organisation, by its nationality.
    static int GetOrganizationSide(const CObNode* organization);
    void EmptyOrderLists();
    // Each (usable) neighbour the test accepts is offered to one chooser.
    template <typename Accept>
    CHexPair ChooseNeighbour(int x, int y, Accept accept) const;

    int m_computerRun[2] = {};
    unsigned char m_aiFog[2] = {}; // 0 or 1
    unsigned char m_offensivePosture = 0;
    CAIOrderList m_orders[2];
    CAIParameters m_aiParameters;

private:
    void AllocateGrids();
    void FreeGrids();

    CHexGrid<int> m_enemyDistance;
    CHexGrid<double> m_coverValue;
    CHexGrid<double> m_originDistance;
    CHexGrid<int> m_frontierDistance;
    CHexPair m_mapScanCursor;
    int m_mapScanOrder = 0;
};

template <typename Accept>
CHexPair CGameAIAnalysis::ChooseNeighbour(int x, int y, Accept accept) const
{
    CRandomChooser chooser;
    CHexPair chosen;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && accept(d, nx, ny) && chooser.Offer())
            chosen = CHexPair(nx, ny);
    }
    return chosen;
}
