#pragma once

#include "CGameEndTurnChecks.h"

#include <iosfwd>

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
    bool StartScenario(std::istream& in, unsigned int optionalRules);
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
    // The mean hex of the hexes that hold the organisation's units; (-1, -1)
    // when it has none. Without an organisation, the mean of every occupied
    // hex, moved to a free neighbour when it is occupied, or (0, 0).
    CHexPair GetUnitsCentreHex(const CObNode* organization) const;
    // The unit of the hex's stack whose record has the id; null when there is
    // none or the hex is off the map.
    CStackNode* FindUnitInHex(int x, int y, int unitId);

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

private:
    // Forgets where the next-stack search stands.
    void ResetIterator();
    // The loss points of the side, summed over the target classes as shown.
    int GetTotalLossPoints(int side) const;

    // The next-stack search: the hex it stands at, (-1, -1) before it starts,
    // and the units already offered there.
    int m_iteratorX = -1;
    int m_iteratorY = -1;
    CObUnitRefList m_visitedUnits;
};
