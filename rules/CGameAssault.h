#pragma once

#include "CGameAirAndMines.h"

class CObOrganization;

// The reason the last assault check refused; always a text constant of the
// program.
extern const char* g_lastAssaultMessage;

// What the defenders of the target hex add up to.
struct CDefenderTally {
    int m_count = 0;
    long long m_assaultSum = 0;
    long long m_terrainSum = 0;
    long long m_hardTargetSum = 0;
    long long m_strength = 0;
    int m_modifier = -100; // the best of the defenders'
};

// What the committed attackers put up against the defenders' fire.
struct CAttackerDefenceTally {
    long long m_defenceSum = 0;
    long long m_armoredSum = 0;
    long long m_strength = 0;
};

// What the committed attackers bring to the attack.
struct CAttackTally {
    int m_count = 0;
    long long m_stackingSum = 0;
    long long m_attackSum = 0;
    int m_vehicleTerrainModifier = 0;
    int m_hexsideModifier = 0;      // the worst hexside crossed
    int m_qualityModifier = 100;    // the worst attacker's
    int m_combinedArmsVehicles = 0;
    bool m_combinedOrganization = false;
    const CObOrganization* m_firstFormation = nullptr; // not owned
};

// Layer 12 of the game state: close assaults.
//
// The side to move picks one defending hex, commits units from the hexes
// around it (marked MARK_COMMITTED_TO_ASSAULT), may ask for the odds and
// resolves. Three tallies stand behind the odds: the attackers' defence,
// the defenders' assault and terrain, the attackers' attack; each is worked
// out again from the marks whenever it is needed. Commands answer "" or the
// refusal of the first check that fails.
class CGameAssault : public CGameAirAndMines {
public:
    CGameAssault();
    ~CGameAssault() override;

    // Whether the unit itself may take part in an assault, whatever its hex;
    // a refusal leaves its reason in g_lastAssaultMessage.
    bool CanUnitAssault(const CPlacedUnit& unit) const;
    // Units that can be assaulted: all but supply units and flying
    // helicopters.
    static bool IsAssaultableDefender(const CPlacedUnit& unit);

    CStr SelectDefendingHex(int x, int y);
    bool TrySelectDefendingHex(int x, int y);
    CHexPair GetDefendingHex() const { return m_defendingHex; }
    // Commits the units at the stack positions of (x, y) in turn; the first
    // refusal ends the call, those committed before it stay. Each unit's
    // stacking is checked against the sum tallied before the call.
    CStr AddAttackingUnits(int x, int y, const int* positions, int count);
    // The same, the refusal left in g_lastAssaultMessage.
    bool TryAddAttackingUnits(int x, int y, const int* positions, int count);
    bool AddAttackingUnit(int x, int y, int position);
    CStr ValidateAssault();
    // The "Show Odds" text, lines joined by line ends.
    CStr GetAssaultOddsText();
    // Attack over defence with both modifiers; -1 for an overrun, 0 without
    // a defending hex.
    double ComputeAssaultOdds();
    // The report; the validation's refusal when there is nothing to resolve.
    CStr ResolveAssault();
    // Unmarks the committed units, forgets the hex and zeroes the tallies.
    void ResetAssault();
    void ComputeTallies();

    // A non-zero value scaled by num / den, never down to 0.
    static long long ScaleKeepNonZero(long long value, int num, int den);

private:
    bool CommitAttacker(int x, int y, CPlacedUnit& unit);
    bool IsCommitted(const CPlacedUnit& unit) const { return (unit.m_marks & MARK_COMMITTED_TO_ASSAULT) != 0; }
    bool HasCommittedUnits(int x, int y) const;
    void TallyAttackerDefence();
    void TallyDefenders();
    void TallyAttack();
    void TallyCombinedOrganization(const CPlacedUnit& unit);
    // Penalty vehicles of the combined-arms rule for the neighbour, and the
    // share of its vehicles' strength they make.
    int GetCombinedArmsVehicles(int nx, int ny, double& ratio) const;
    // Defence value and defender value of one defender in the defending hex.
    // A unit's assault value per strength point against an opposing force
    // of which hardSum out of totalSum (never 0) is hard targets.
    long long GetAssaultValueAgainst(const CObUnit& record, long long hardSum, long long totalSum) const;
    long long GetDefenderValue(const CPlacedUnit& unit, int strength) const;
    int GetDefenderTerrainValue(const CPlacedUnit& unit) const;
    long long GetAttackerValue(const CPlacedUnit& unit, int strength) const;
    long long GetAttackStrength() const;  // A
    long long GetDefenceStrength() const; // D
    int GetAttackModifier() const;        // M, without the combined-organisation penalty
    bool IsOverrun() const { return m_defenders.m_strength == 0 && m_attackerDefence.m_strength != 0; }

    // Resolution.
    void PayAssaultCosts();
    void RollAssaultLosses(int& attackerLoss, int& defenderLoss) const;
    // Spreads the loss over the units, in stack order; answers the losses by
    // target class. Attackers double their fatigue, test morale against
    // the hex's terrain, are disrupted by a failure and marked as having
    // assaulted.
    void SpreadLoss(int loss, int count, bool attackers, long long (&byClass)[TARGET_CLASS_COUNT]);
    bool DoesAttackerFail() const;
    void RetreatDefenders();
    void CaptureDefenders(std::ostringstream& out);
    void AdvanceAttackers();

    CHexPair m_defendingHex;
    CDefenderTally m_defenders;
    CAttackerDefenceTally m_attackerDefence;
    CAttackTally m_attack;
};
