/*
 * Prepares a close assault and keeps its state consistent up to the moment it is resolved. The
 * target hex has to be chosen first; units in the adjacent hexes are then committed one by one,
 * each commitment being a mark on the unit itself and not an entry in a list. The tallies are
 * rebuilt from those marks, which gives the stacking total that later commitments are tested
 * against. Refusals travel through one global message, which the text-returning commands hand
 * back. Choosing another hex or resetting removes the marks and zeroes the tallies.
 */
#include "CGameAssault.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "HexGeometry.h"

#include <algorithm>
#include <sstream>

const char* g_lastAssaultMessage = "";

namespace {

// Answers false so that a check can record its reason and leave in a single return statement.
bool RefuseAssault(const char* reason)
{
    g_lastAssaultMessage = reason;
    return false;
}

} // namespace

CGameAssault::CGameAssault()
{
    ResetAssault();
}

CGameAssault::~CGameAssault() = default;

// The first matching test decides the reason, so reordering the tests changes what the player
// reads. Success does not clear the message: only the returned bool tells the result, and callers
// that hand on the text empty it beforehand.
bool CGameAssault::CanUnitAssault(const CPlacedUnit& unit) const
{
    const CObUnit* record = unit.m_unit;
    if (!record)
        return RefuseAssault("Unit is not capable of assaulting");
    if (record->m_type == HQ)
        return RefuseAssault("HQ units cannot assault");
    if (record->m_type == SUP)
        return RefuseAssault("Supply units cannot assault");
    if (unit.IsFlyingHelicopter())
        return RefuseAssault("Flying helicopters cannot assault");
    if (record->m_assault == 0)
        return RefuseAssault("Unit is not capable of assaulting");
    if (unit.HasStatus(RAIL_MODE))
        return RefuseAssault("Units in Rail Mode cannot assault");
    if (record->IsTowedGun())
        return RefuseAssault("Unit is not capable of assaulting");
    if (unit.HasStatus(FIXED))
        return RefuseAssault("Fixed unit cannot assault");
    if (unit.HasStatus(DISRUPTED))
        return RefuseAssault("Cannot assault with Disrupted units");
    if (unit.HasStatus(BROKEN))
        return RefuseAssault("Cannot assault with Broken units");
    if (unit.HasStatus(DIGGING_IN))
        return RefuseAssault("Unit Digging-In cannot assault");
    if (!CanAffordAssaultCost(unit))
        return RefuseAssault("Unit does not have enough Movement Points to assault");
    if (unit.HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE))
        return RefuseAssault("Units building or maintaining bridge cannot assault");
    if (unit.HasStatus(CLEARING | LAYING_MINES))
        return RefuseAssault("Units clearing or laying mines cannot assault");
    if (unit.HasStatus(DEPLOYING))
        return RefuseAssault("Units deploying from Travel Mode cannot assault");
    if (unit.m_fatigue >= CPlacedUnit::MAX_FATIGUE)
        return RefuseAssault("Units at Maximum Fatigue cannot assault");
    return true;
}

// Static and silent, unlike the attacker's check: it leaves the message alone. A unit without a
// record is not assaultable, so code behind this test may use m_unit freely.
bool CGameAssault::IsAssaultableDefender(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->m_type != SUP && !unit.IsFlyingHelicopter();
}

long long CGameAssault::ScaleKeepNonZero(long long value, int num, int den)
{
    if (value == 0)
        return 0;
    // Multiplies before dividing to keep precision: 3 scaled by 1/4 gives 3 / 4 = 0 and is raised
    // to 1, while 10 gives 2.
    const long long scaled = num * value / den;
    return scaled == 0 ? 1 : scaled;
}

CStr CGameAssault::SelectDefendingHex(int x, int y)
{
    TrySelectDefendingHex(x, y);
    return g_lastAssaultMessage;
}

bool CGameAssault::TrySelectDefendingHex(int x, int y)
{
    // Emptied first, because an empty message is how SelectDefendingHex reports success.
    g_lastAssaultMessage = "";
    if (IsPhased() && m_turnRecord.m_phase != PHASE_ASSAULT)
        return RefuseAssault("Can only initiate assault in Assault Phase");
    // A hex emptied by fire shows no units but may still be chosen, so that attackers can advance
    // into it.
    if (!m_map.IsOnMap(x, y) || (!IsHexShowingUnits(x, y) && !TestHexFlags(x, y, HEX_VACATED_BY_FIRE)))
        return RefuseAssault("No units in target hex");
    if (GetHexSide(x, y) == m_turnRecord.m_side)
        return RefuseAssault("Cannot assault against own units");
    // Must run before the new hex is stored, since it finds the marked units around the old one.
    // Standing after the checks, it leaves the former assault untouched when the new choice is
    // refused.
    ResetAssault();
    m_defendingHex = CHexPair(x, y);
    return true;
}

CStr CGameAssault::AddAttackingUnits(int x, int y, const int* positions, int count)
{
    TryAddAttackingUnits(x, y, positions, count);
    return g_lastAssaultMessage;
}

bool CGameAssault::AddAttackingUnit(int x, int y, int position)
{
    return TryAddAttackingUnits(x, y, &position, 1);
}

bool CGameAssault::TryAddAttackingUnits(int x, int y, const int* positions, int count)
{
    g_lastAssaultMessage = "";
    if (m_defendingHex.IsNone())
        return RefuseAssault("No defending hex has been specified");
    if (!m_map.IsOnMap(x, y) || GetHexSide(x, y) != m_turnRecord.m_side)
        return RefuseAssault("Cannot assault using units from other side");
    CStackNodes nodes;
    if (count == 0 || !GetSelectedNodes(x, y, positions, count, nodes))
        return RefuseAssault("No attacking units have been selected");
    // Brings m_stackingSum up to date with units committed by earlier calls, possibly from other
    // hexes, before the limit is tested.
    ComputeTallies();
    for (CStackNode* node : nodes) {
        if (!CommitAttacker(x, y, node->value))
            return false;
    }
    return true;
}

// The mark is set only after the last check, so a refused unit stays unchanged. The stacking test
// relies on tallies the caller has just computed.
bool CGameAssault::CommitAttacker(int x, int y, CPlacedUnit& unit)
{
    const int dx = m_defendingHex.GetX();
    const int dy = m_defendingHex.GetY();
    if (HexDistance(x, y, dx, dy) != 1)
        return RefuseAssault("Cannot assault from non-adjacent hex");
    if (IsCommitted(unit))
        return RefuseAssault("Unit is already commited to assault");
    if (!CanUnitAssault(unit))
        return false;
    // A move cost of 0 means that the move is impossible, not that it is free.
    if (GetMoveCost(unit, x, y, dx, dy, 1, GetStackingStrength(unit)) == 0)
        return RefuseAssault("Units cannot make move into defending hex");
    if (IsPhased() && unit.m_movementUsed > 0 && unit.HasStatus(FIRED))
        return RefuseAssault("Units cannot move, fire, and assault in one turn");
    if (IsPhased() && unit.HasStatus(ASSAULTED))
        return RefuseAssault("Cannot assault with units that have already assaulted");
    if (GetStackingStrength(unit) + m_attack.m_stackingSum > m_parameters.m_maximumStacking)
        return RefuseAssault("Total attacking force exceeds stacking limitations");
    unit.m_marks |= MARK_COMMITTED_TO_ASSAULT;
    return true;
}

// Answers its refusal directly and leaves g_lastAssaultMessage alone. On success the tallies are
// fresh, which ResolveAssault relies on.
CStr CGameAssault::ValidateAssault()
{
    if (m_defendingHex.IsNone())
        return "No defending hex has been specified";
    ComputeTallies();
    if (m_attack.m_count == 0)
        return "No attacking units have been selected";
    return "";
}

// With no hex chosen, as on construction, only the zeroing takes effect. Otherwise the neighbours
// must be unmarked before the hex is forgotten, as it is the only clue to where committed units
// stand.
void CGameAssault::ResetAssault()
{
    if (!m_defendingHex.IsNone()) {
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!m_map.GetNeighbour(d, m_defendingHex.GetX(), m_defendingHex.GetY(), nx, ny))
                continue;
            for (CPlacedUnit& unit : GetStackAt(nx, ny))
                unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
        }
    }
    m_defendingHex = CHexPair();
    m_defenders = {};
    m_attackerDefence = {};
    m_attack = {};
}
