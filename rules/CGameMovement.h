#pragma once

#include "CGameSpotting.h"
#include "RuleMessage.h"

// Layer 8 of the game state: unit commands and movement.
//
// A cost query answers movement points, 0 when the move is refused; the
// reason is then in g_lastRuleMessage. The moving count and stacking are
// those of every unit that moves together; a stacking of 0 ignores zones of
// control, and a unit of no side (a notional unit of the path search) never
// pays them.
class CGameMovement : public CGameSpotting {
public:
    ~CGameMovement() override;

    // The one-hex move of the selected units of (x, y) to the neighbour
    // (nx, ny), or a flying helicopters' hop over an enemy-held neighbour to
    // the hex beyond it. On success the positions become the units' places
    // 1 .. count in the target; a refusal moves nothing.
    CStr MoveSelectedUnits(int x, int y, int nx, int ny, int* positions, int count);
    bool TryMoveSelectedUnits(int x, int y, int nx, int ny, int* positions, int count);
    // The move's checks, in order, without changing anything.
    bool CheckMove(int x, int y, int nx, int ny, const int* positions, int count) const;
    // One unit's share of the checks, moving with count units of the stacking.
    bool CheckUnitMove(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const;
    // Every selected unit pays its cost of the move and takes the move's
    // status; the units stay where they are.
    void ChargeMove(int x, int y, int nx, int ny, const int* positions, int count);
    void ChargeUnitMove(CPlacedUnit& unit, int cost, int nx, int ny);
    // A vehicle may lose a strength point on the way, the likelier the
    // dearer the move.
    void RollBreakdown(CPlacedUnit& unit, int cost) const;
    // Every selected unit is a flying helicopter and (nx, ny), not held by
    // the enemy, lies two hexes away in a straight line beyond the enemy-held
    // neighbour (mx, my).
    bool IsHelicopterOverflight(int x, int y, int nx, int ny, const int* positions, int count, int& mx,
                                int& my) const;
    void ClearOverflightMarks(int x, int y);
    // Deployed enough for the terrain to help it in fire.
    bool IsDeployed(const CPlacedUnit& unit, int x, int y) const;

    // Unit commands on the selected units of (x, y). A wrapper answers the
    // command's result ("" or the refusal); its worker answers false with
    // the refusal in g_lastRuleMessage. A refusal changes nothing but the
    // undo snapshot that some workers take before their checks.
    CStr MoveToTopOfStack(int x, int y, const int* positions, int count);
    CStr MoveToBottomOfStack(int x, int y, const int* positions, int count);
    // New places in the hex from each unit's facing, or from its opposite.
    CStr MoveForwardInStack(int x, int y, const int* positions, int count);
    CStr MoveBackwardInStack(int x, int y, const int* positions, int count);
    bool CheckTurn(int x, int y, const int* positions, int count) const;
    CStr TurnClockwise(int x, int y, const int* positions, int count);
    bool TryTurnClockwise(int x, int y, const int* positions, int count);
    CStr TurnCounterclockwise(int x, int y, const int* positions, int count);
    bool TryTurnCounterclockwise(int x, int y, const int* positions, int count);
    // The share of the allowance not yet spent carries over into the other
    // mode's allowance.
    CStr ChangeTravelMode(int x, int y, const int* positions, int count);
    bool TryChangeTravelMode(int x, int y, const int* positions, int count);
    CStr ChangeRailMode(int x, int y, const int* positions, int count);
    bool TryChangeRailMode(int x, int y, const int* positions, int count);
    // Toggles SAVED_MOVEMENT_COSTS; phased turns leave it alone.
    CStr SaveMovementCosts(int x, int y, const int* positions, int count);
    CStr ToggleDiggingIn(int x, int y, const int* positions, int count);
    bool TryToggleDiggingIn(int x, int y, const int* positions, int count);
    CStr DamageRail(int x, int y, const int* positions, int count);
    bool TryDamageRail(int x, int y, const int* positions, int count);
    // With allUnits every company or platoon of the hex takes in its later
    // twins, whatever is selected.
    CStr CombineOrBreakdownUnits(int x, int y, const int* positions, int count, bool allUnits);
    bool TryCombineOrBreakdownUnits(int x, int y, const int* positions, int count, bool allUnits);
    // Each hex whose spotting changed is appended to the redraw list.
    CStr ReconSpotting(int x, int y, const int* positions, int count, CHexList& changed);
    // The level at which the recon unit at (x, y) sees the enemy hex now.
    int RollReconSpotting(const CPlacedUnit& unit, int x, int y, int tx, int ty) const;
    // How much better than quality C troops of the quality read the ground.
    static double GetReconQualityFactor(int quality);
    CStr GoOnFoot(int x, int y, const int* positions, int count);
    CStr RemoveFromMap(int x, int y, const int* positions, int count);
    bool TryRemoveFromMap(int x, int y, const int* positions, int count);
    // Starts or ends bridge work; a new bridge faces the direction unless it
    // is CHexDirection::NONE.
    CStr BridgeOperations(int x, int y, const int* positions, int count, int direction);
    bool TryBridgeOperations(int x, int y, const int* positions, int count, int direction);
    bool CheckBridgeOperations(const CPlacedUnit& unit, int x, int y) const;
    // The directions offered for a new bridge; empty when none can be built.
    CHexDirection GetBridgeDirections(int x, int y, const int* positions, int count) const;
    CStr ClearMinesOrRubble(int x, int y, const int* positions, int count);
    CStr LayMines(int x, int y, const int* positions, int count);
    bool TryLayMines(int x, int y, const int* positions, int count);

    // The points the unit pays to move from (x, y) to the neighbour
    // (nx, ny), the target's stacking limit included.
    int GetMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const;
    // The same without the stacking limit of the target.
    int GetTerrainMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const;
    // The price of entering the hex's terrain; 0 when the unit cannot.
    int GetTerrainEntryCost(const CPlacedUnit& unit, int x, int y) const;
    // The cost of a step between two hexes in the unit side's known enemy
    // zones of control: multiplied, the whole allowance, or 0 (refused).
    int ApplyZocMovementCost(int cost, int allowance, int side, bool flyingHelicopter, int x, int y, int nx,
                             int ny) const;

    // The unit can move at all in its present mode and activity.
    bool CanUnitMove(const CPlacedUnit& unit) const;
    bool CanMoveByRail(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const;
    // A bridge, ford or unit bridge on the hexside carries the unit.
    bool CanCrossByBridge(const CPlacedUnit& unit, int x, int y, int nx, int ny) const;
    // The unit may cross a river or canal without a bridge, at the cost of
    // its whole allowance.
    bool CanCrossRiverWithoutBridge(const CPlacedUnit& unit, int x, int y, int nx, int ny) const;
    bool CanUseRoadMovement(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const;
    // A foot unit may go into the water hex helped by an engineer setting up.
    bool CanEmbarkIntoWater(const CPlacedUnit& unit, int nx, int ny) const;

    // Placement of an arrived reinforcement group.
    // The most units a selection names.
    static constexpr int MAX_SELECTION = 128;
    // Strikes the arrival area when the group has a strike radius, then
    // lands the group (one unit per call when it scatters); the units leave
    // the group. hex becomes the hex the units landed in and positions (room
    // for MAX_SELECTION) their places in its stack, count how many. Units
    // that land beside an enemy-held hex stand in other hexes, which join
    // the redraw list as every struck hex does.
    CStr PlaceReinforcements(CReinforcementGroup& group, int* positions, int& count, CHexPair& hex,
                             CHexList& changed);
    bool TryPlaceReinforcements(CReinforcementGroup& group, int* positions, int& count, CHexPair& hex,
                                CHexList& changed);

private:
    // The units of the selection; none when it names no unit of the stack or
    // one unit twice (a caller's error, taken as no selection).
    CStackNodes SelectUnits(int x, int y, const int* positions, int count) const;
    // Phased turns hold the command to the Movement Phase.
    bool IsOutsideMovementPhase() const;
    // The hex holds units of the side not moving.
    bool IsHexOfOtherSide(int x, int y) const;

    // The move's cost with the points saved for fire added; 0 when refused.
    int GetChargedMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const;
    bool OverflyEnemyHex(int x, int y, int mx, int my, int nx, int ny, int* positions, int count);
    // The side to move identifies the hex its units entered and, unless
    // they are all broken, makes contact with the enemy around it.
    void FinishMove(int nx, int ny, bool allBroken);

    bool CheckTravelModeChange(const CPlacedUnit& unit, int x, int y) const;
    // Whether changing the unit's Travel Mode costs movement points.
    bool CostsModeChangePoints(const CPlacedUnit& unit) const;
    void FlipTravelMode(CPlacedUnit& unit) const;
    // railUnits counts the side's units in Rail Mode after the change so far.
    bool CheckRailModeChange(const CPlacedUnit& unit, int x, int y, int& railUnits) const;
    // The side's units in Rail Mode, trains apart.
    int CountUnitsInRailMode(int side) const;
    bool CheckStartDiggingIn(const CPlacedUnit& unit) const;
    // The points a bridge takes: the allowance, a third of it for tracks.
    int GetBridgePoints(const CPlacedUnit& unit) const;
    bool HasAntiTankDitchAdjacent(int x, int y) const;
    bool CanClearHere(const CPlacedUnit& unit, int x, int y) const;
    // Every company or platoon of the hex takes in its later twins.
    void CombineAllUnits(int x, int y);

    int GetRailMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny, int count, int stacking) const;
    // A Canal or River hexside that no bridge carries the unit across.
    int GetRiverCrossingCost(const CPlacedUnit& unit, int x, int y, int nx, int ny) const;
    int GetRoadMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny) const;
    int GetCrossCountryMoveCost(const CPlacedUnit& unit, int x, int y, int nx, int ny) const;
    // The cost of each non-road layer on the hexside; 0 when one blocks.
    int AddHexsideCosts(const CPlacedUnit& unit, int x, int y, int nx, int ny, int cost) const;
    // Climbing, mines known to be there and zones of control.
    int AddMoveSurcharges(const CPlacedUnit& unit, int x, int y, int nx, int ny, int stacking, int cost) const;

    // The column of the movement tables: Foot for a dismounted unit.
    int GetMovementColumn(const CPlacedUnit& unit) const;
    // The ground condition's percent for the unit.
    int GetMovementModifier(const CPlacedUnit& unit) const;
    int GetHexsideCost(const CPlacedUnit& unit, int layer) const;
    bool CanEnterWater(const CPlacedUnit& unit) const;
    // A Ford, a Lt, Med or Hvy Bridge or a unit bridge lies on the hexside.
    bool HasCrossingOnHexside(int x, int y, int nx, int ny) const;

    // Deletes the enemy units in the landing hex and breaks those nearer
    // than the strike radius.
    void StrikeArrivalArea(const CReinforcementGroup& group, CHexList& changed);
    // The landing hex after the group's scatter steps, and how far it lies
    // from the hex the group names.
    CHexPair DriftLandingHex(const CReinforcementGroup& group, int& drift) const;
    void LandReinforcementUnits(CReinforcementGroup& group, int* positions, int& count, CHexPair& hex,
                                CHexList& changed);
    // Takes the landing losses of a unit coming down at (x, y), which
    // becomes the hex it lands in; false when it does not survive.
    bool ApplyLandingLosses(CPlacedUnit& unit, unsigned int arrival, int drift, int& x, int& y);
    bool LandBesideEnemy(CPlacedUnit& unit, unsigned int arrival, int& x, int& y);
    void ChargeArrival(CPlacedUnit& unit, unsigned int arrival, int x, int y);
    // Under the artillery set-up rule an artillery unit that is not a ship
    // begins setting up, unless its side sets up at once.
    void MarkArtillerySettingUp(CPlacedUnit& unit) const;
};
