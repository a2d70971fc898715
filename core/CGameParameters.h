#pragma once

#include "CGameCore.h"
#include "CParameterData.h"

class CObOrganization;

// Layer 2 of the game state: the scenario's parameter data and the
// full-knowledge switch.
class CGameParameters : public CGameCore {
public:
    ~CGameParameters() override;

    // The root's load, then the parameter data file named by the header; an
    // empty name keeps the parameters, an unsafe, missing or unreadable file
    // makes the answer false.
    bool LoadData() override;

    // Time of day of the current turn. The dusk turn still counts as
    // daylight; dawn and dusk turns exist only when the scenario has them.
    bool IsDaylight() const;
    bool IsDawnTurn() const;
    bool IsDuskTurn() const;

    int CountUnitsInHex(int x, int y) const;
    // The organisation whose HQ commands the unit: the nearest organisation
    // above it that has an HQ unit (for an HQ its own). With hqFromAbove an HQ
    // unit is commanded from the level above its own organisation. Null when
    // no such organisation exists or the unit has no record.
    const CObOrganization* GetCommandingOrganization(const CPlacedUnit& unit, bool hqFromAbove) const;

    // While on, obstacles and chemicals in a hex count as known to every
    // side; the path search turns it off around its cost queries so that a
    // side knows them only where it has identified the hex.
    bool m_fullKnowledge = true;
    CParameterData m_parameters;

public:
    // Movement points and what shots, actions, mode changes and assaults
    // cost. Every cost is at least 1; divisions truncate.
    // km/h: the "Foot Speed" parameter when the unit moves at foot speed,
    // else its record's speed.
    int GetUnitSpeed(const CPlacedUnit& unit) const;
    bool MovesAtFootSpeed(const CPlacedUnit& unit) const;
    int GetMovementAllowance(const CPlacedUnit& unit) const;
    int GetActionCost(const CPlacedUnit& unit) const;
    int GetModeChangeCost(const CPlacedUnit& unit) const;
    int GetAssaultCost(const CPlacedUnit& unit) const;
    // The allowance that fire costs are a share of; 2 or 3 for a unit that
    // has none.
    int GetAllowanceForFireCost(const CPlacedUnit& unit) const;
    int GetFireCost(const CPlacedUnit& unit) const;
    bool CanAffordFireCost(const CPlacedUnit& unit) const;
    bool CanAffordAssaultCost(const CPlacedUnit& unit) const;
    bool CanAffordModeChange(const CPlacedUnit& unit) const;

    // Combat values of a unit.
    // Percent: the quality's modifier plus the fatigue's.
    int GetCombatModifier(const CPlacedUnit& unit) const;
    // Percent by quality: F -30, E -20, D -10, C and X 0, B +10, A +20.
    static int GetQualityModifier(int quality);
    // "Infantry Defense" when dismounted, else the record's; at least 1.
    int GetBaseDefense(const CPlacedUnit& unit) const;
    // The base defense plus the fortifications the unit can use; at least 1.
    int GetDefenseValue(const CPlacedUnit& unit, int x, int y) const;
    bool CanUseFortifications(const CPlacedUnit& unit) const;
    bool IsArmoredUnit(const CPlacedUnit& unit) const;
    // Armored, or in a bunker or pillbox that it can use.
    bool IsHardTarget(const CPlacedUnit& unit, int x, int y) const;
    // Its record fires indirectly.
    bool IsArtilleryUnit(const CPlacedUnit& unit) const;
    bool IsArtilleryReady(const CPlacedUnit& unit) const;
    // Has the mine-clearing ability and is in neither Travel nor Rail Mode.
    bool CanClearMinesNow(const CPlacedUnit& unit) const;
    // The strength a unit fights with. Infantry-like units below the
    // "Infantry Strength" share of their full strength fight at strength x
    // effectiveness / that share; above it the value rises in a straight
    // line to the full strength.
    int GetCombatStrength(const CPlacedUnit& unit) const;

    // Stacking, in men: the strength, times 10 unless the unit's targets are
    // men.
    int GetStackingStrength(const CPlacedUnit& unit) const;
    int SumSelectionStacking(int x, int y, const int* positions, int count) const;
    // Units maintaining a bridge count only with the flag.
    int GetHexStacking(int x, int y, bool countBridgeUnits) const;
    // Whether count units of the stacking would overfill the hex.
    bool ExceedsStackingLimit(int count, int stacking, int x, int y, bool naval) const;
    bool IsWithinRoadStacking(int x, int y) const;

    // Zones of control. A unit exerts one across the hexside toward d of its
    // hex.
    bool ExertsZocToward(const CPlacedUnit& unit, CHexDirection d) const;
    bool IsInEnemyZoc(int x, int y, int side) const;
    // The same, counting only neighbours the side has identified.
    bool IsInKnownEnemyZoc(int x, int y, int side) const;

    // Units of a hex or of a selection. An empty hex or selection answers
    // true to the "all" queries.
    bool AreAllUnitsBroken(int x, int y) const;
    bool AreSelectedAllBroken(int x, int y, const int* positions, int count) const;
    bool AreAllFlyingHelicopters(int x, int y) const;
    bool AreSelectedAllFlyingHelicopters(int x, int y, const int* positions, int count) const;
    bool HasUnitsCommittedToAssault(int x, int y) const;
    bool HasUnitLowOnAmmoOrFuel(int x, int y) const;
    bool HasActiveMineClearer(int x, int y) const;
    bool HasSupplyUnit(int x, int y) const;
    bool HasUnitOfOrganization(int x, int y, const CObNode* organization) const;
    // An engineer of the side, not a bridge layer, unmoved, neither
    // disrupted nor broken, stands in the hex.
    bool HasIdleEngineer(int x, int y, int side) const;
    // An engineer of the side that is setting up stands in the hex or next
    // to it.
    bool HasSettingUpEngineerNear(int x, int y, int side) const;
    // A hex held by the side lies within the range.
    bool IsSideWithinRange(int x, int y, int range, int side) const;
    // A deception unit of the side is deployed within the side's
    // "Deception Range" of the hex.
    bool IsDeceptionUnitInRange(int x, int y, int side) const;
    // The distance, within 5 hexes, to the nearest hex of the side's enemy
    // that the side has detected or identified; 6 when there is none.
    int DistanceToKnownEnemy(int x, int y, int side) const;

    // Hexsides between adjacent hexes, under the current ground condition: a
    // layer lies on the hexside when the first hex's set has the direction
    // or the second's has the opposite one. Hexes that are not adjacent have
    // no hexside.
    bool HasHexsideLayer(int x, int y, int nx, int ny, int layer) const;
    bool IsDamagedHexside(int x, int y, int nx, int ny) const;
    bool HasAntiTankDitch(int x, int y, int nx, int ny) const;
    bool IsRiverHexside(int x, int y, int nx, int ny) const;
    // A road layer (Trail, Secondary, Primary or Rail) lies on the hexside.
    bool IsRoadConnected(int x, int y, int nx, int ny) const;
    // Some hexside of the hex carries a road layer.
    bool HasRoadConnection(int x, int y) const;
    bool HasRailHexside(int x, int y, int nx, int ny) const;
    // Some hexside of the hex carries a rail line.
    bool HasRailLine(int x, int y) const;
    bool HasIntactBridge(int x, int y, int nx, int ny) const;
    bool HasIntactBridgeAdjacent(int x, int y) const;
    // A unit maintaining a bridge at one end faces the other end.
    bool HasUnitBridge(int x, int y, int nx, int ny) const;
    bool HasUnitBridgeAdjacent(int x, int y) const;
    // A unit of the hex maintaining a bridge faces the direction.
    bool HasUnitBridgeFrom(int x, int y, CHexDirection d) const;
    // A Water hex that a unit maintaining a bridge in a neighbour faces: a
    // pontoon spans it.
    bool HasBridgedWaterAdjacent(int x, int y) const;
    // A pontoon spans the Water hex along the axis of the direction: a unit
    // maintaining a bridge stands in it facing along the axis, or faces it
    // from the neighbour at either end.
    bool IsWaterHexBridged(int x, int y, CHexDirection axis) const;
    bool HasWiredBridgeAdjacent(int x, int y) const;
    bool IsBridgeableHexside(int x, int y, int nx, int ny) const;
    bool HasBridgeableHexside(int x, int y) const;
    // A neighbour lies across a Canal, River, Stream or Gully hexside that no
    // unit bridge spans.
    bool HasUnbridgedCrossingAdjacent(int x, int y) const;
    // A Water hex next to a hex that is not Water.
    bool IsCoastalWaterHex(int x, int y) const;

    // Hexes as the rules know them.
    // Side -1 is the side to move: an exit hex is an objective of negative
    // value owned by a nationality of the side.
    bool IsExitHexOfSide(int x, int y, int side) const;
    bool IsValidExitHex(int x, int y) const;
    // Chemicals and obstacles are known to the side under full knowledge,
    // else where it has identified the hex.
    bool IsKnownChemicalHex(int x, int y, int side) const;
    bool IsKnownObstacleHex(int x, int y, int side) const;
    bool IsMidnightTurn() const;

    // Names in lists and reports.
    // The unit's name; a combined unit that holds every unit of its parent
    // takes the parent's name; combined units end with " +++".
    CStr GetPlacedUnitName(const CPlacedUnit& unit) const;
    // The name for the judging side (the unit's own side with the flag, else
    // its opponent), with its formation while the hex is visible to the
    // player; "Unknown" while that side is hidden by the computer's fog of
    // war.
    CStr GetUnitReportText(const CPlacedUnit& unit, int x, int y, bool ownSide) const;
    // "<own form|opponent's form>" and the hex anchor.
    CStr GetDualViewUnitText(const CPlacedUnit& unit, int x, int y) const;

    // Questions of the hex information window.
    // A corps attachment of the battle made the parent the child's new parent.
    bool IsCorpsAttachedTo(const CObNode* child, const CObNode* parent) const;
    // Another unit of the hex has a record the unit's record could combine with.
    bool HasCombinableTwin(const CPlacedUnit& unit, int x, int y) const;
    // Percent: the improved position's combat modifier.
    int GetImprovedModifier() const { return m_parameters.m_improvedModifier; }

private:
    int GetSideToMoveIfNone(int side) const;
    bool HasUnitWhere(int x, int y, bool (*test)(const CPlacedUnit&)) const;
    bool HasEnemyZocAround(int x, int y, int side, bool identifiedOnly) const;
};

// A unit that fights on foot: its targets are men and it is neither of the
// Foot class nor in Travel or Rail Mode, or it has gone on foot.
bool IsDismounted(const CPlacedUnit& unit);
// Motorized and not dismounted.
bool IsVehicleUnit(const CPlacedUnit& unit);
// 0 below 100 fatigue, 1 below 200, else 2.
int GetFatigueLevel(const CPlacedUnit& unit);
// The quality, less what fatigue, want of ammunition or fuel, disruption and
// isolation take; never below 0.
int GetMoraleValue(const CPlacedUnit& unit);
