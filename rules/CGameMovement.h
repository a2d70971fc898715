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
