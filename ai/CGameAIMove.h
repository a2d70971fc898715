#pragma once

#include "CGameAIFire.h"

#include <iosfwd>
#include <vector>

// Layer 23 of the game state: computer movement, one action a step, order
// by order through the side to move's list.
//
// An order's units are the placed units in its rectangle that belong to its
// organisation within one command. Its movement comes in three kinds, tried
// in turn each step: approach marches of the units far from both the enemy
// and the axis, pass by pass of unit classes; stage moves of the others
// (attack: each unit toward the objective by its tactic; deployment: the
// front-line units spread along a line across the objective); and special
// actions. A unit acts through the player's own rule operations, named by a
// hex and 1-based stack positions; a move steps hex by hex and stops where a
// reaction becomes due, so that the frame resolves it first.
//
// MARK_AI_2 keeps a unit to one attempt per pass and stage, MARK_AI_4 an
// engineer to one bridge task a turn.
class CGameAIMove : public CGameAIFire {
public:

    CGameAIMove();
    ~CGameAIMove() override;

    // The lower layers' load; the current order pointed into the lists that
    // load empties.
    bool LoadData() override;

    // Chain parts of the layer: after the base, no current order and the
    // step state reset.
    void ClearBattle();
    bool StartScenario(std::istream& in, unsigned int optionalRules, CStr& report);
    // The phase-start report, built by the layers below.
    CStr& ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                           CIntList& supplyEvents, CIntList& restored, CIntList& airUnits, CIntList& withdrawals);
    bool ReadBattle(std::istream& in, bool makeCurrent);

    // Stores the order in its side's list; for the side to move the cycle
    // starts again at the first order.
    void AddAIOrder(const CAIOrder& order, bool replace);
    // Deletes the organisation's order; whatever its side, the side to
    // move's cycle starts again at its first order.
    void DeleteAIOrder(const CObNode* organization);
    // For the side to move: no current order and the step state reset.
    void ResetSideMovement(int side);
    // After a battle is read: in a Movement Phase of a side with orders the
    // cycle starts at its first order.
    void RestartOrderCycle();
    // MARK_AI_2 and MARK_AI_4 off every unit on the map.
    void ClearAIMarks();

    // One action of the side to move, and its status text; "" when no order
    // is left to try. path (given empty) gets the hexes the acting units
    // passed, each once, the hex of the action last; selection (room for
    // MAX_SELECTION) and count their positions in that hex; redraw further
    // changed hexes; group the 1-based place of a placed reinforcement group
    // and direction the hexside of a damage attempt, each written only by
    // its own kind of action.
    CStr MoveStep(CHexList& path, int* selection, int& count, CHexList& redraw, int& group,
                  CHexDirection& direction);
    // One action of the current order; a hold order and one whose objective
    // lies off the map keep their units where they are.
    bool MoveOrderStep(CHexList& path, int* selection, int& count);
    const CStr& GetStatusText() const { return m_statusText; }
    // The reinforcement group a step last reported placed, without its
    // units: a group placed whole has left the list by then.
    const CReinforcementGroup& GetPlacedGroup() const { return m_placedGroup; }

    // Reactions the entry of the selected units into (x, y) makes due. Every
    // check runs, since each prepares its own reaction.
    bool CheckEntryReactions(const int* selection, int count, int x, int y);
    bool CheckMoveReactions(const int* selection, int count, int x, int y);
    // A reaction waits to be resolved before anything else moves.
    bool IsReactionPending(const int* selection, int count, int x, int y) const;
    void MarkHandled(const int* selection, int count, int x, int y);

    // Stack movement. Each answers whether something was done (a move or a
    // mode change); then path holds the hexes from (x, y) to where the units
    // stopped, else it is left empty.
    // The general move; the units are marked handled.
    bool MoveUnitsToward(int x, int y, int tx, int ty, int* selection, int& count, CHexList& path);
    // The approach march, in Travel or Rail Mode, keeping its stand-off from
    // the enemy; target becomes the hex the next unit of the pass aims at.
    bool MarchUnitsToward(int x, int y, CHexPair& target, int* selection, int& count, CHexList& path);
    // No move: out of Rail or Travel Mode, or digging in started or stopped.
    bool HoldPosition(int* selection, int x, int y, CHexList& path, bool mayStartDigging);
    // The whole stack stays in an objective or an unknown fortification
    // within contact distance of the enemy.
    bool MayLeaveHex(int x, int y, bool vehicle, int count) const;
    // The route's first step is refused before anything moves: into an enemy
    // hex, a zone of control the units may not enter, overstacking, or a
    // towed gun limbered up into contact.
    bool IsFirstStepAllowed(int x, int y, const int* selection, int count, const CHexList& route) const;
    // One draw of Random only for a tired vehicle stepping into contact.
    bool MayEnterHex(const int* selection, int count, int x, int y, int nx, int ny, bool supply) const;
    // The step closes in on the enemy from inside a selected unit's stand-off.
    bool IsWithinStandoff(const int* selection, int count, int x, int y, int nx, int ny) const;
    int GetStandoffDistance(const CPlacedUnit& unit) const;
    bool IsRoadCongested(int nx, int ny) const;
    bool PrepareForMove(const int* selection, int count, int x, int y);
    bool PrepareForMarch(const int* selection, int count, int x, int y);
    bool PrepareForStep(const int* selection, int count, int x, int y, int nx, int ny);
    void AdjustModesAfterMove(int x, int y, const int* selection, int count);
    bool RemoveAtExitHex(int x, int y, const int* selection, int& count);
    // Certain from the band's top, never at or below its bottom, in between
    // with chance (top - d) / (top - bottom): one draw of Random.
    bool ShouldStartDiggingIn(int x, int y) const;
    static bool MayLeaveTravelMode(const CPlacedUnit& unit);

    // Order movement.
    bool ApproachStep(CHexList& path, int* selection, int& count);
    bool StageStep(CHexList& path, int* selection, int& count);
    bool AttackStageStep(CHexList& path, int* selection, int& count);
    bool DeploymentStageStep(CHexList& path, int* selection, int& count);
    bool AttackStageUnit(int* selection, int& count, int x, int y, CHexList& path);
    bool DeploymentStageUnit(int* selection, int& count, int x, int y, CHexList& path);
    // 1 attack, 2 deployment.
    int ChooseStage() const;
    // The side holding the occupied hex nearest the objective within the
    // search radius; -1 when there is none.
    int GetNearestHolder() const;
    // The hex and position of the nearest unit of the order that the pass
    // may march; false when there is none.
    bool FindApproachUnit(CHexPair& hex, int& position) const;
    bool IsApproachCandidate(const CPlacedUnit& unit, int x, int y) const;
    bool IsStageCandidate(const CPlacedUnit& unit, int x, int y) const;
    static bool IsUnitOfPass(const CPlacedUnit& unit, int pass);
    bool IsOrderUnit(const CPlacedUnit& unit) const;
    bool IsNearEnemy(const CPlacedUnit& unit, int x, int y) const;
    // Within 5 of the axis taken as an endless line.
    bool IsNearAxis(int x, int y) const;
    // A neighbour of a river objective on the unit's side of the river.
    CHexPair ChooseObjectiveNeighbour(const CPlacedUnit& unit) const;
    void ClearHandledMarks();

    // The deployment line, from the axis start's side through the objective
    // to the end's side.
    void BuildDeploymentLine();
    const CHexList& GetDeploymentLine() const { return m_deploymentLine; }
    int GetUnitsPerLineHex() const { return m_unitsPerLineHex; }
    bool DoesLineCountCarriedUnits() const { return m_lineCountsCarriedUnits; }
    // The order's front-line units neither broken nor in Rail Mode, and
    // their movement classes; carried units counted one each with the flag.
    int CountOrderFrontLineUnits(bool countCarried, std::vector<int>& classes) const;
    int CountFrontLineUnitsAt(int x, int y) const;
    // The next line hex from h toward the end point e with r hexes still to
    // place; none at e itself.
    CHexPair NextLineHex(const CHexPair& h, const CHexPair& e, int r, const std::vector<int>& classes);
    CHexPair StepToward(const CHexPair& h, const CHexPair& e, const std::vector<int>& classes);
    bool IsLineStepAllowed(const CHexPair& from, const CHexPair& to, const std::vector<int>& classes) const;
    // How well the hex holds a line: -1 unusable, then fortifications 100, a
    // river before the enemy 80, strong cover, high ground 20, cover 10.
    int GetLineHexValue(const CHexPair& hex) const;
    bool IsRiverFacingEnemy(int x, int y) const;
    bool IsHighGroundFacingEnemy(int x, int y) const;
    bool IsTerrainPassable(int x, int y, int movementClass) const;
    void CollectMovementClasses(int x, int y, const int* selection, int count, std::vector<int>& classes) const;
    bool DeployOnLine(int* selection, int& count, int x, int y, CHexList& path);
    bool IsInLinePosition(int x, int y) const;
    bool IsHoldingObjective(int x, int y) const;

    // Unit tactics.
    // Back along rising enemy distance, toward the leader where it can,
    // until the distance reaches the limit.
    bool Withdraw(int* selection, int& count, int x, int y, int limit, CHexList& path);
    bool OccupyNearObjective(int* selection, int& count, int x, int y, CHexList& path);
    bool AdvanceOnFoot(int* selection, int& count, int x, int y, CHexList& path);
    bool ArtilleryTactic(int* selection, int& count, int x, int y, CHexList& path);
    bool FrontLineTactic(int* selection, int& count, int x, int y, CHexList& path);
    bool SupportTactic(int* selection, int& count, int x, int y, CHexList& path);
    bool DeploymentSupportTactic(int* selection, int& count, int x, int y, CHexList& path);
    bool ReturnForFuel(int* selection, int& count, int x, int y, CHexList& path);
    // Not held by the enemy, at most half full, passable, and not across a
    // bridgeable hexside from the reference.
    bool IsAttackHex(int x, int y, const CHexPair& reference) const;
    // The objective, or its attack hex nearest the unit.
    CHexPair ChooseAttackHex(int x, int y) const;
    bool ReconTactic(int* selection, int& count, int x, int y, CHexList& path);
    // Only for an HQ its enemy spots: hide, join its units, or withdraw.
    bool HQTactic(int* selection, int& count, int x, int y, CHexList& path);
    bool HideHQ(int* selection, int& count, int x, int y, CHexList& path);
    bool JoinOwnUnits(int* selection, int& count, int x, int y, CHexList& path);
    // Beside enemy armour facing an own hex of the organisation.
    bool AntiTankPosition(int* selection, int& count, int x, int y, CHexList& path);
    bool HuntArmour(int* selection, int& count, int x, int y, CHexList& path);
    bool ClearNearMines(int* selection, int& count, int x, int y, CHexList& path);
    // Only a side without rail capacity against one with it.
    bool DamageRailLine(int* selection, int x, int y, CHexList& path);
    bool LeaveBeach(int* selection, int& count, int x, int y, CHexList& path);
    bool IsOnBeachInTravelMode(const CPlacedUnit& unit, int x, int y) const;

    // Engineers. A scripted action is tried once a phase start, from 10
    // turns before its turn, unless a later one on the same hexside from the
    // other end has come.
    bool EngineerActionStep(CHexList& path, int* selection, int& count);
    bool IsActionSuperseded(const CAIEngineerActionList::Node* node) const;
    bool BuildScriptedBridge(const CAIEngineerAction& action, CHexList& path, int* selection, int& count);
    bool RemoveScriptedBridge(const CAIEngineerAction& action, CHexList& path, int* selection, int& count);
    bool DamageScriptedHexside(const CAIEngineerAction& action, CHexList& path, int* selection, int& count);
    // The nearest engineer of the side to move that is free for a task
    // (within one command of the organisation when one is given), the
    // lowest of its hex; false when none.
    bool FindEngineer(const CObNode* organization, int x, int y, bool needBridgeAbility, CHexPair& hex,
                      int& position) const;
    // A bridge from (x, y) across a random bridgeable hexside with no work
    // near, passable and unmined if it can be.
    bool StartBridge(int* selection, int x, int y, CHexList& path);
    // Bridge work of the side across the hexside a-b or the hexsides beside it.
    bool IsBridgeWorkNear(const CHexPair& a, const CHexPair& b) const;
    bool BridgeOwnObjective(int* selection, int& count, int x, int y, CHexList& path);
    bool BridgeAtOwnHex(int* selection, int& count, int x, int y, CHexList& path);
    bool DamageObjectiveDitch(int* selection, int& count, int x, int y, CHexList& path);
    // Once a step state reset: a bridge at the order's own objective.
    bool ObjectiveBridgeTask(CHexList& path, int* selection, int& count);

    // Reinforcements and deception units.
    // Lands the first waiting group that can land, a unit at a time for a
    // scattering group; once a pass lands none, nothing until the next
    // phase start.
    bool PlaceReinforcementsStep(CHexList& path, int* selection, int& count, CHexList& redraw, int& group);
    bool PlaceReinforcementGroup(CReinforcementGroupList::Node* node, CHexList& path, int* selection, int& count,
                                 CHexList& redraw, int& group);
    // Deploys a deception unit of the side to move, or at midnight moves a
    // deployed one; nothing with a deception Range of 0.
    bool DeceptionStep(CHexList& path, CHexList& redraw);
    bool PlaceDeceptionUnit(CStackNode* node, int x, int y, bool redeployment, CHexList& redraw);
    // A deception hex near the enemy and away from own units (their range
    // divided by the divisor); none when there is none.
    CHexPair ChooseDeceptionHex(const CStackNode* node, int x, int y, bool redeployment, int divisor) const;

    // Special actions, hex by hex over the order's rectangle, then the
    // objective's bridge task. A unit acts in one of them a phase.
    bool SpecialActionStep(CHexList& path, int* selection, int& count);
    bool SpecialActionInHex(CHexList& path, int* selection, int& count, int x, int y);
    bool CombineUnits(CHexList& path, int* selection, int& count, int x, int y);
    bool BringShipsInRange(CHexList& path, int* selection, int& count, int x, int y);
    bool LeaveWaterHex(CHexList& path, int* selection, int& count, int x, int y);
    bool SupplyRun(CHexList& path, int* selection, int& count, int x, int y);
    // The first own hex needing ammunition or fuel to which no other supply
    // hex is nearer than (x, y); none when there is none.
    CHexPair FindNeedyHex(int x, int y) const;
    bool RailMove(CHexList& path, int* selection, int& count, int x, int y);
    // Toward the enemy to three quarters of the trip, away from it when
    // nearer than half; none for no trip.
    CHexPair ChooseRailDestination(const int* selection, int x, int y, int trip);
    bool HelicopterBreakout(CHexList& path, int* selection, int& count, int x, int y);
    bool OccupyNeighbours(CHexList& path, int* selection, int& count, int x, int y);
    bool DropMarchMode(CHexList& path, int* selection, int& count, int x, int y);
    bool LandOnObjective(CHexList& path, int* selection, int& count, int x, int y);
    bool TakeOffNearEnemy(CHexList& path, int* selection, int& count, int x, int y);

    const CAIOrder* GetCurrentOrder() const { return m_currentOrder ? &m_currentOrder->value : nullptr; }
    int GetPass() const { return m_pass; }
    int GetStage() const { return m_stage; }
    CHexPair GetScanCursor() const { return m_scanCursor; }
    CHexPair GetApproachTarget() const { return m_approachTarget; }

protected:
    // The scan cursor back to the start of the current order's rectangle and
    // the approach target to its objective; all -1 without an order.
    void ResetScanCursor();
    void AdvanceScanCursor();
    // The scan cursor restarted, every pending flag set and the engineer
    // actions from their first.
    void ResetStepState();
    // Current order = the first of the side to move's list (none when
    // empty), pass and stage 0, step state reset.
    void StartOrderCycle();
    void ForgetCurrentOrder();
    // The next order of the list becomes current, with its own pass, stage,
    // line and scan.
    void AdvanceToNextOrder();
    const CAIOrder& CurrentOrder() const { return m_currentOrder->value; }
    bool IsCurrentOrder(unsigned int flag) const { return m_currentOrder && m_currentOrder->value.HasFlag(flag); }

    using StageUnitHandler = bool (CGameAIMove::*)(int* selection, int& count, int x, int y, CHexList& path);
    bool WalkStage(CHexList& path, int* selection, int& count, StageUnitHandler handler);
    bool WithdrawBrokenUnit(int* selection, int& count, int x, int y, CHexList& path);

    // Tactics' helpers.
    bool MoveUnitToward(int* selection, int& count, int x, int y, const CHexPair& target, CHexList& path);
    bool HoldUnlessOnBeach(int* selection, int x, int y, CHexList& path);
    bool SupportTacticEnd(int* selection, int& count, int x, int y, CHexList& path);
    bool IsObjectiveOfSide(int x, int y, int side) const;
    bool HasUnitOfClass(int x, int y, int movementClass) const;
    // Uniformly among the hexes within the radius that the test accepts,
    // met x then y.
    template <typename Accept>
    CHexPair ChooseHexAround(int x, int y, int radius, Accept accept) const;
    // The nearest within the radius, the first met on a tie.
    template <typename Accept>
    CHexPair FindNearestHexAround(int x, int y, int radius, Accept accept) const;

    // Offers each unit of the order in the hex that has not acted in a
    // special action, from the top, selected alone; true at the first act.
    template <typename Act>
    bool ForEachSpecialUnit(int x, int y, int* selection, int& count, Act act);
    // A helicopter lands or takes off where it stands.
    bool ChangeModeInPlace(int* selection, int x, int y, CHexList& path);

    // Engineers' helpers.
    // Marks the units of the hex at bridge work facing the direction.
    bool MarkBridgeWorkers(int x, int y, CHexDirection facing);
    bool TakeEngineer(const CObNode* organization, int x, int y, bool needBridgeAbility, CHexPair& hex,
                      int* selection, int& count);
    bool MarchEngineerTo(const CHexPair& from, const CHexPair& to, int* selection, int& count, CHexList& path);
    bool PerformBridgeOperations(int x, int y, int* selection, CHexDirection direction, CHexList& path);
    // A damage attempt; across joins the path after (x, y) unless deceived.
    bool AttemptDamage(int x, int y, int* selection, CHexDirection direction, const CHexPair& across,
                       CHexList& path);
    bool HasBridgeWorkAcross(int x, int y, CHexDirection d) const;
    bool IsOrderBridgeWorkUnderWay() const;

    // Status texts. An action that the human may not see reads as a move
    // at unknown locations.
    void SetActionText(const char* title, int x, int y, const int* selection, int count);
    void StartMoveText(int x, int y, const int* selection, int count);
    void FinishMoveText(int x, int y);
    void AppendUnitLines(int x, int y, const int* selection, int count);

    // The end of a move where the units stopped: the status text, the exit
    // hex, and the hexes passed into the path when anything was done.
    bool EndMove(const CHexPair& stop, bool acted, const CHexList& passed, const int* selection, int& count,
                 CHexList& path, bool& removed);
    // The route toward the target (a partial one for a scenario target's
    // order when it ends nearer); false when the move is given up.
    bool ChooseRoute(int x, int y, int tx, int ty, const int* selection, int count, CHexList& route);
    const CPlacedUnit* UnitAt(int x, int y, int position) const;
    CPlacedUnit* UnitAt(int x, int y, int position);
    // The selected units, skipping positions that name none.
    std::vector<CPlacedUnit*> SelectedUnits(int x, int y, const int* selection, int count);
    std::vector<const CPlacedUnit*> SelectedUnits(int x, int y, const int* selection, int count) const;
    // One unit's mode change through the rules.
    bool ChangeUnitTravelMode(int x, int y, int position);
    bool ChangeUnitRailMode(int x, int y, int position);
    bool HasFortification(int x, int y) const;
    bool HasMines(int x, int y) const;

    CAIOrderList::Node* m_currentOrder = nullptr;
    int m_pass = 0;  // 0..5; 5 = every unit-class pass used up
    int m_stage = 0; // 0 = not chosen, 1 = attack, 2 = deployment
    CHexList m_deploymentLine;
    CHexList::Node* m_deploymentCursor = nullptr;
    CHexPair m_scanCursor;
    CHexPair m_approachTarget;
    CStr m_statusText;
    bool m_reinforcementsPending = true;
    bool m_objectiveBridgePending = true;
    bool m_lineCountsCarriedUnits = false;
    int m_unitsPerLineHex = 1;
    int m_unitsAtLineHex = 0;
    CHexDirection m_actionDirection = CHexDirection::UP;
    CAIEngineerActionList::Node* m_engineerAction = nullptr;
    bool m_deceptionPending = true;
    // Compared by identity with each group placed, to report a group once.
    CReinforcementGroupList::Node* m_lastGroupPlaced = nullptr;
    CReinforcementGroup m_placedGroup;
};
