#pragma once

#include "CAIAction.h"
#include "CAIFormation.h"
#include "CGameAIMove.h"

#include <filesystem>
#include <iosfwd>

// The game state: the top of the layer chain, where every chain operation
// starts.
class CGame : public CGameAIMove {
public:
    ~CGame() override;

    // The turn text, marked when the computer plays the side to move.
    CStr TurnText() const override;

    // Back to an empty battle with both sides manual, without fog of war and
    // without orders.
    void ClearBattle();
    // Starts the scenario with the chosen computer control, A/I fog of war
    // and optional rules of each side; a computer-run side gets its
    // scenario objectives as orders, the side to move its plan at once.
    bool StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules);
    // The same, with the opening report.
    bool StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules,
                       CStr& report);
    // The phase-start report of the side to move, built by the layers below
    // and returned unchanged. At a Movement Phase a side with orders has
    // them brought up to date, and a computer-run side gets its plan.
    CStr& ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                           CIntList& supplyEvents, CIntList& restored, CIntList& airUnits, CIntList& withdrawals);
    // A battle state text followed by the computer's block: one line per
    // side with its computer-run flag and its fog flag, then each side's
    // orders (a count line, then an order a line). An order that does not
    // read, or that the battle could not hold, is dropped alone.
    bool ReadBattle(std::istream& in, bool makeCurrent);
    bool WriteBattle(std::ostream& out) const;
    // Writes the whole battle to the file without ever losing the one that
    // was there: it is replaced only by a complete new text.
    bool SaveBattle(const std::filesystem::path& path) const;

    // Control per side.
    // Manual, without fog and without orders.
    void SetSideManual(int side);
    // Computer-run with the given fog; its scenario objectives become orders,
    // and the side to move gets its plan at once.
    void SetSideAutomatic(int side, bool fog);
    void SetSideAutomaticWithFog(int side) { SetSideAutomatic(side, true); }
    void SetAIFogOfWar(int side, bool fog);

    // Orders.
    // An order over the hexes where the organisation's units stand (and
    // wait to arrive), with an axis through the objective along the line of
    // equal enemy distance; (-1, -1) makes a hold order without an axis. An
    // order for the side not to move is built on an analysis of its own side.
    void CreateAIOrder(const CObNode* organization, int x, int y, bool replace);
    // The side's scenario objectives become orders and leave the list.
    void IssueScenarioAIOrders(int side);
    // The order, flagged as a scenario target or hold, for the organisation
    // and every subordinate organisation with an HQ, recursively.
    void IssueScenarioAIOrder(const CObNode* organization, int x, int y);
    // The axis's half-length in steps for the organisation's echelon.
    static int GetAxisSteps(const CObNode* organization);
    // Both axis directions at the objective; none where the enemy stands.
    void ChooseAxisDirections(const CHexPair& objective, CHexDirection& first, CHexDirection& second) const;
    // A direction along the hex's line of equal enemy distance, away from
    // the excluded one (and its two neighbours, at first), bending away from
    // the enemy where that line meets a river; none when there is none.
    CHexDirection ChooseContourDirection(const CHexPair& hex, CHexDirection excluded) const;
    // Moves the end up to the steps along the contour; the map edge or a
    // direction of none stops it.
    void WalkAxisEnd(CHexPair& end, CHexDirection direction, int steps) const;

    // The computer's steps (AIStepTable.h). The action of the step for the
    // side to move, from a fresh action; its text is "" when the step has
    // none left.
    const CStr& ChooseAIAction(int step, CAIAction& action);
    // The reactions that the move made due, in their order: mines, reaction
    // fire, interdiction, deception; nothing for an empty move.
    void ReactToAIMove(CAIAction& move, CReactionReports& reports);
    // Reaction fire at the hex, reported when it is set up; the overflight
    // marks of the hex are cleared in every case. Answers whether it fired.
    bool CheckReactionFire(int x, int y, bool movement, CReactionReports& reports);

    // Planning: the side to move's plan for its player turn, as orders and
    // the offensive posture. The working records live for one pass.
    void PlanAI();
    // A record for each organisation above a unit of the side to move: on
    // the map (x outer), in its scheduled groups, then in its waiting
    // groups (flagged waiting), each at its arrival hex.
    void BuildFormationRecords(CAIFormationList& list);
    // An HQ unit, a record and a centroid.
    static bool IsFormationPresent(const CObNode* organization, const CAIFormationList& list);
    // Every hex, x outer, whose objective belongs to a side.
    void CollectObjectiveHexes(CHexList& objectives) const;

    // Strategies, the first that applies.
    // Every objective is an exit hex of the side (and there is one).
    bool AreAllOwnExits(int side, const CHexList& objectives) const;
    // At most one division leading on the map and at most one own objective.
    bool IsSmallBattle(const CAIFormationList& list, const CHexList& objectives) const;
    static int CountDivisionsPresent(const CAIFormationList& list);
    void PlanOwnExits(CAIFormationList& list, const CHexList& objectives);
    void PlanEnemyExits(CAIFormationList& list, const CHexList& objectives);
    void PlanCentralObjective(CAIFormationList& list);
    void PlanMainStrategy(CAIFormationList& list, const CHexList& objectives);
    // Missing orders (none, or hold) of present formations aim at the middle
    // of their front-line units.
    void CompleteFormationOrders(CAIFormationList& list);
    void CompleteFormationOrder(const CObNode* organization, CAIFormationList& list, const CHexRect& rect);
    bool ChooseOffensive(const CHexList& objectives);
    // A scheduled group of the side arrives from the sea.
    bool HasAmphibiousGroup(int side) const;
    // Strength by value over every unit on the map, armour and the like
    // ten times over: the side's ahead of the rest.
    bool HasForceAdvantage(int side) const;

    // The simple strategies, per present formation.
    void SendToOwnExit(const CObNode* organization, CAIFormationList& list, const CHexList& objectives);
    void BlockEnemyExit(const CObNode* organization, CAIFormationList& list, const CHexList& objectives);
    void SendToCentralObjective(const CObNode* organization, CAIFormationList& list);
    CHexPair PickOwnExit(const CHexList& objectives) const;
    CHexPair FindNearestEnemyExit(const CHexPair& from, const CHexList& objectives) const;
    CHexPair FindNearestEnemyHexTo(const CHexPair& hex) const;
    CHexPair FindCentralObjective() const;

    // Shared target operations.
    // The target pulled back to where the record's leader can get.
    void AdjustTargetByPath(const CAIFormation& record, CHexPair& target, bool detours);
    void AdjustTargetForFormation(const CObNode* organization, CHexPair& target, const CAIFormationList& list,
                                  bool detours);
    // The strictly nearest record within 39 hexes whose leader reaches the
    // hex; null when none.
    const CAIFormation* FindNearestReachingFormation(const CAIFormationList& list, int x, int y);
    void SendNearestFormation(const CAIFormationList& list, int x, int y);
    // The side's supply sources near the enemy that no order covers.
    void CoverSupplySources(const CAIFormationList& list);
    // On from the hex toward the enemy (across a unit bridge there).
    void AdvanceFormation(const CAIFormation& record, const CHexPair& hex);
    // Some order of the side to move, of another organisation than the one
    // given (any, for null), has the objective.
    bool IsTargetedByOtherOrder(int x, int y, const CObNode* organization) const;

    // The offensive plan.
    void PlanOffensive(CAIFormationList& list, const CHexList& objectives);
    void AssignObjectives(CAIFormationList& list, const CHexList& objectives);
    bool NeedsGarrison(int x, int y) const;
    bool HasOwnObjectiveAhead(int x, int y) const;
    bool IsOpenEnemyObjective(int x, int y) const;
    void AttackObjective(CAIFormationList& list, int x, int y);
    bool KeepsCurrentTarget(const CObNode* organization, const CHexPair& leaderHex, int x, int y) const;
    void RefreshOffensiveOrders(CAIFormationList& list);
    bool IsObjectiveSecured(int x, int y);
    bool HasAmphibiousGroupAt(int x, int y);

    // The defensive plan.
    void PlanDefensive(CAIFormationList& list);
    // Each gap of the exposed frontier gets the nearest axis bent or
    // stretched toward its middle.
    void CloseFrontierGaps(CAIFormationList& list);
    // The middles of the regions of exposed frontier hexes, labelled from 1.
    void FindFrontierGaps(CHexGrid<int>& labels, CHexList& middles) const;
    void LabelGapRegion(CHexGrid<int>& labels, const CHexPair& hex, int label) const;
    // The step from the hex in the direction runs along the frontier: a hex
    // beside it is uncovered.
    bool IsAlongFrontier(const CHexPair& from, CHexDirection direction) const;
    CHexPair FindGapMiddle(const CHexGrid<int>& labels, const CHexPair& hex, int label) const;
    bool StepAlongGap(const CHexGrid<int>& labels, CHexPair& previous, CHexPair& current, int label) const;
    void CloseFrontierGap(const CHexPair& gap, CAIFormationList& list);
    // The axis end strictly nearest the hex: its order, and whether it is the
    // axis start.
    CAIOrder* FindNearestAxisEnd(const CHexPair& hex, bool& isStart);
    // The nearest axis end on the far side of the hex from the end given.
    CAIOrder* FindOpposingAxisEnd(const CHexPair& hex, const CHexPair& end, bool& isStart);
    void ShiftOrderBack(CAIOrder& order, const CHexPair& gap);
    void StretchOrdersToGap(CAIOrder& order, bool isStart, CAIOrder& other, bool otherIsStart, const CHexPair& gap);
    void StretchOrderToGap(CAIOrder& order, bool isStart, const CHexPair& gap);
    bool StepObjectiveBack(CHexPair& hex) const;
    bool StepEndBack(const CHexPair& anchor, CHexPair& hex) const;
    // The nearest usable hex within 20 deeper in the cover than the hex
    // (and, near an anchor, no farther from it); (-1, -1) when none.
    CHexPair FindDeeperHex(const CHexPair& hex) const;
    CHexPair FindDeeperHexNear(const CHexPair& anchor, const CHexPair& hex) const;
    // Chances growing with the turn, from none in turn 1 to certain from
    // turn 4; a formation not in prepared positions is always re-tasked.
    bool MayRetaskOrder(const CAIOrder* order, const CAIFormationList& list) const;
    bool MayRetaskFormation(const CAIOrder* order, const CAIFormation& record) const;
    void DirectWaitingFormations(CAIFormationList& list);
    void DirectWaitingFormation(const CAIFormation& record);
    void AdvanceToContact(CAIFormationList& list);
    void AdvanceFormationToContact(const CAIFormation& record);
    bool HasFrontLineUnitNear(const CObNode* organization, const CAIOrder& order, const CHexPair& objective) const;
    void BringObjectiveForward(const CAIFormation& record, const CAIOrder& order, const CHexPair& objective);
    CHexPair FindForwardHex(const CHexPair& hex, int limit) const;
    CHexPair DescendTowardEnemy(const CHexPair& hex, int limit) const;
    CHexPair FindNearestCloserHex(const CHexPair& hex) const;

private:
    // An order of the simple strategies stays unless its objective is at a
    // unit bridge; detours are allowed when it is replaced.
    bool MayReplaceSimpleOrder(const CObNode* organization, bool& detours) const;
    // Passes toward the gap: half the enemy distance it lies behind the
    // reference hex; 0 for a reference off the map.
    int CountPassesToGap(const CHexPair& gap, const CHexPair& reference) const;
    // A deeper hex near the hex, no farther from the anchor (when on the map).
    CHexPair FindDeeperHexWithin(const CHexPair& hex, const CHexPair& anchor) const;
    void PlanOrderAxis(CAIOrder& order) const;
    CAIOrder BuildAIOrder(const CObNode* organization, int x, int y);
    void ReadOrders(std::istream& in, int side);
};
