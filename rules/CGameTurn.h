#pragma once

#include "CGameEndTurnChecks.h"

#include <iosfwd>
#include <vector>

class CObNode;

// Layer 16 of the game state: phase and turn advance, the phase-start report
// and the start-of-turn processes.
class CGameTurn : public CGameEndTurnChecks {
public:
    ~CGameTurn() override;

    // The root's text with the time of day: "Dawn", "Dusk", "Day" or
    // "Night".
    CStr TurnText() const override;

    // Chain parts of the layer.
    void ClearBattle();
    // Starts the scenario; the opening report goes to report.
    bool StartScenario(std::istream& in, unsigned int optionalRules, CStr& report);
    bool ReadBattle(std::istream& in, bool makeCurrent);

    // The next phase or player turn; false, when sudden death, the forces
    // test or the last turn ends the game. The length of the turn that ends
    // decides how far the clock steps.
    bool AdvancePhase();
    // Under the Nuclear Scenario Termination rule, from the second side's
    // player turn of the middle turn on (its Assault Phase when phased): the
    // victory points with the loss points weighed in have reached the second
    // or the third victory threshold.
    bool IsSuddenDeathReached() const;
    // The objective points from the first side's view: its own positive
    // objectives, and each exit hex's exit value, for it when the hex is its
    // own, against it otherwise.
    int GetVictoryPoints() const;
    // The score of the battle from the first side's view: the victory
    // points, plus the other side's loss points, less the first side's.
    long long GetVictoryScore() const;
    // The side the score makes the winner: the other side at or below the
    // minor-defeat threshold, the first side at or above the minor-victory
    // threshold (tested in that order); -1 for a draw.
    int GetWinningSide() const;
    // The mean hex of the hexes that hold the organisation's units; (-1, -1)
    // when it has none. Without an organisation, the mean of every occupied
    // hex, moved to a free neighbour when it is occupied, or (0, 0).
    CHexPair GetUnitsCentreHex(const CObNode* organization) const;
    // The unit of the hex's stack whose record has the id; null when there is
    // none or the hex is off the map.
    CStackNode* FindUnitInHex(int x, int y, int unitId);
    // The next hex, in column order, holding a unit of the side to move that
    // can act in this phase: move (with movementOnly in the Movement Phase),
    // fire at an enemy hex, or join an assault on a neighbour; (-1, -1) when
    // none is left, and the next call starts over. With a position the same
    // hex is offered again for its next such unit (position its 0-based
    // place in the stack, found 1); without one the search first steps on.
    CHexPair FindNextActiveStack(bool movementOnly, int* position, int* found);

    // The midnight turn's Movement Phase: corps attachments may be made and
    // deception units redeployed.
    bool AreCorpsAttachmentsPossible() const;
    // Whether the deception unit, in the stack of (x, y) or, for a
    // redeployment, among the deployed deception units there, may deploy to
    // the target; a refusal leaves its reason in g_lastRuleMessage.
    bool CanDeployDeceptionUnit(const CStackNode* node, int x, int y, int tx, int ty, bool redeployment) const;
    // Deploys it: the unit leaves its list, has spent its whole allowance,
    // is neither disrupted nor in Travel Mode, and joins the target hex's
    // deployed deception units. "" or the refusal, which changes nothing.
    CStr DeployDeceptionUnit(CStackNode* node, int x, int y, int tx, int ty, bool redeployment);

    // The phase-start report of the side to move: the events and processes
    // due now are run and reported; the changed hexes (each once) and the
    // 1-based positions of the arrived groups, releases, supply changes,
    // restored HQs, changed air units and withdrawals join the lists.
    CStr& ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                           CIntList& supplyEvents, CIntList& restored, CIntList& airUnits, CIntList& withdrawals);
    // The time of day of a Movement Phase (with the air units' update), then
    // the corps attachment and deception banners.
    CStr ReportPhaseBanner(CIntList& airUnits);
    // Whether the side to move has Single Use air units, or any, available.
    CStr ReportAirAvailability();
    CStr ReportAmmunition() const;
    bool HasSideDeceptionUnit(int side) const;
    // The ten processes of a player turn's start, in their order.
    CStr& RunStartOfTurnProcesses(CStr& result, CHexList& changed, CIntList& restored, CIntList& airUnits);
    CStr ProcessBridgeBuilding(CHexList& changed);
    // From turn 2: fatigue and losses of the units outside mines and
    // chemicals; units at work recover nothing.
    CStr RecoverFatigueAndLosses(CHexList& changed);
    CStr RecoverAirLosses(CIntList& airUnits);
    CStr ProcessDiggingIn(CHexList& changed);
    CStr ProcessMineClearing(CHexList& changed);
    CStr ProcessMineLaying(CHexList& changed);
    // Eliminated HQs of the side return by quality to their organisation's
    // centre when it is on the map and not held by the enemy.
    CStr RestoreHqUnits(CIntList& restored, CHexList& changed);
    CStr RegainTransportation(CHexList& changed);
    // Enemy deception units seen by the side are found by its chance; its
    // own in enemy-held hexes return to its nearest hex.
    CStr ProcessDeception(CHexList& changed);
    // Unseen enemy HQs detected by the side's electronic warfare chance, own
    // HQs put out of command by the enemy's.
    CStr ReportSigint(CHexList& changed);
    // Fatigue, morale and return of the side's air units; under the low
    // visibility air rule only a share of the available ones may fly.
    void UpdateAirUnitsAtTurnStart(CIntList& airUnits);

private:
    // Forgets where the next-stack search stands.
    void ResetIterator();
    void StepIterator();
    // False when the unit was offered at this hex already; it counts as
    // offered from now on.
    bool VisitUnit(const CPlacedUnit& unit);
    // The 0-based place of the hex's first unit not yet offered that can act
    // now; -1 when none can.
    int FindActiveUnit(int x, int y, bool movementOnly);
    bool CanFireAtSomeEnemyHex(const CPlacedUnit& unit, int x, int y) const;
    int FindAssaultingUnit(int x, int y);
    // The loss points of the side, summed over the target classes as shown.
    long long GetTotalLossPoints(int side) const;
    std::vector<CHexPair> ListHexesOfSideToMove() const;
    // The strength a unit below full regains by its side's recovery.
    int RollRecovery(const CPlacedUnit& unit, int side) const;
    static void ListAirUnit(CIntList& airUnits, int position);
    CHexPair FindNearestHexOfSide(int x, int y, int side) const;

    // The next-stack search: the hex it stands at, (-1, -1) before it starts,
    // and the units already offered there.
    int m_iteratorX = -1;
    int m_iteratorY = -1;
    CObUnitRefList m_visitedUnits;
};
