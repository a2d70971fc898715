/*
 * Carries a battle from one phase to the next, scores it, finds the stacks that can still act and
 * deploys deception units. The score joins objective points and loss points, and both the sudden
 * death test and the choice of winner compare it with the same two thresholds. The search for the
 * next stack keeps its place in m_iteratorX, m_iteratorY and m_visitedUnits between calls;
 * clearing or reading a battle and advancing the phase reset it.
 */
#include "CGameTurn.h"

#include "CObNode.h"
#include "CObUnit.h"
#include "HexGeometry.h"
#include "RecordText.h"
#include "RuleMessage.h"

CGameTurn::~CGameTurn() = default;

CStr CGameTurn::TurnText() const
{
    const char* time = "Night";
    if (IsDawnTurn())
        time = "Dawn";
    else if (IsDuskTurn())
        time = "Dusk";
    else if (IsDaylight())
        time = "Day";
    return CGameCore::TurnText() + ", " + time;
}

void CGameTurn::ClearBattle()
{
    ResetIterator();
    CGameCore::ClearBattle();
}

bool CGameTurn::ReadBattle(std::istream& in, bool makeCurrent)
{
    // The search list holds pointers to unit records, so it is emptied before the read can replace
    // the battle's units, and it stays empty if the read fails.
    ResetIterator();
    ResetAssault();
    return CGameCore::ReadBattle(in, makeCurrent);
}

void CGameTurn::ResetIterator()
{
    m_iteratorX = -1;
    m_iteratorY = -1;
    m_visitedUnits.Clear();
}

bool CGameTurn::AdvancePhase()
{
    // Tested before anything changes, so a game that ends here keeps its phase and its search
    // position.
    if (IsSuddenDeathReached())
        return false;
    ResetIterator();
    const int hours = IsDaylight() ? m_parameters.m_dayTurnHours : m_parameters.m_nightTurnHours;
    return AdvanceTurnRecord(hours, IsPhased());
}

bool CGameTurn::IsSuddenDeathReached() const
{
    // With a last turn of 9 or 10 the test opens on turn 5. A score exactly on a threshold counts,
    // as in GetWinningSide, so a game ended this way has a winner.
    if (!HasOptionalRule(RULE_NUCLEAR_TERMINATION) || m_turnRecord.m_side == m_firstSide
        || m_turnRecord.m_turn < (m_turnRecord.m_lastTurn + 1) / 2
        || (IsPhased() && m_turnRecord.m_phase != PHASE_ASSAULT))
        return false;
    const long long score = GetVictoryScore();
    return score <= m_victoryThresholds[1] || score >= m_victoryThresholds[2];
}

long long CGameTurn::GetVictoryScore() const
{
    return GetVictoryPoints() + GetTotalLossPoints(OtherSide(m_firstSide)) - GetTotalLossPoints(m_firstSide);
}

int CGameTurn::GetWinningSide() const
{
    const long long score = GetVictoryScore();
    if (score <= m_victoryThresholds[1])
        return OtherSide(m_firstSide);
    if (score >= m_victoryThresholds[2])
        return m_firstSide;
    return -1;
}

long long CGameTurn::GetTotalLossPoints(int side) const
{
    int losses[2 * TARGET_CLASS_COUNT];
    int points[2 * TARGET_CLASS_COUNT];
    GetLossTallies(losses, points);
    long long total = 0;
    // The tallies hold two entries per target class, one for each side: class 3 of side 1 is at
    // index 7. The side must be 0 or 1.
    for (int c = 0; c < TARGET_CLASS_COUNT; ++c)
        total += points[c * 2 + side];
    return total;
}

int CGameTurn::GetVictoryPoints() const
{
    int total = 0;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            const CObjective& objective = m_objectives.At(x, y);
            const bool own = GetNationalitySide(objective.m_owner) == m_firstSide;
            // A negative value marks an exit hex and packs its points in hundreds, less one: -501
            // becomes -500, then 5 points when the first side owns it and -5 otherwise. Division
            // drops any remainder, so -537 gives 5 as well. A positive objective the first side
            // does not own counts nothing.
            if (objective.m_value > 0 && own)
                total += objective.m_value;
            else if (objective.m_value < 0)
                total += (objective.m_value + 1) / (own ? -100 : 100);
        }
    }
    return total;
}

CHexPair CGameTurn::GetUnitsCentreHex(const CObNode* organization) const
{
    long long sumX = 0;
    long long sumY = 0;
    long long count = 0;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (!IsHexOccupied(x, y) || (organization && !HasUnitOfOrganization(x, y, organization)))
                continue;
            sumX += x;
            sumY += y;
            ++count;
        }
    }
    if (count == 0)
        return organization ? CHexPair(-1, -1) : CHexPair(0, 0);
    // Each hex counted once however many units it holds, and the mean is cut down: columns 2, 3
    // and 5 give column 3.
    const CHexPair centre(static_cast<int>(sumX / count), static_cast<int>(sumY / count));
    if (organization || !IsHexOccupied(centre.GetX(), centre.GetY()))
        return centre;
    // Directions are tried from UP on; when every neighbour is occupied or off the map, the
    // occupied centre itself is the answer.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, centre.GetX(), centre.GetY(), nx, ny) && !IsHexOccupied(nx, ny))
            return CHexPair(nx, ny);
    }
    return centre;
}

CStackNode* CGameTurn::FindUnitInHex(int x, int y, int unitId)
{
    if (!m_map.IsOnMap(x, y))
        return nullptr;
    for (CStackNode* node = m_stacks.At(x, y).GetHead(); node; node = node->next)
        if (node->value.m_unit && node->value.m_unit->m_id == unitId)
            return node;
    return nullptr;
}

CHexPair CGameTurn::FindNextActiveStack(bool movementOnly, int* position, int* found)
{
    if (found)
        *found = 0;
    // The first call must not step, or the hex at (0, 0) would be skipped. After a fruitless
    // search StepIterator has left (-1, -1), which starts the next call afresh.
    if (m_iteratorX == -1 && m_iteratorY == -1) {
        m_iteratorX = 0;
        m_iteratorY = 0;
        m_visitedUnits.Clear();
    } else if (!position) {
        StepIterator();
    }
    for (; m_iteratorX != -1; StepIterator()) {
        if (GetHexSide(m_iteratorX, m_iteratorY) != m_turnRecord.m_side)
            continue;
        const int place = FindActiveUnit(m_iteratorX, m_iteratorY, movementOnly);
        if (place < 0)
            continue;
        if (position)
            *position = place;
        if (found)
            *found = 1;
        return CHexPair(m_iteratorX, m_iteratorY);
    }
    return CHexPair(-1, -1);
}

void CGameTurn::StepIterator()
{
    m_visitedUnits.Clear();
    if (++m_iteratorY < m_map.GetHeight())
        return;
    m_iteratorY = 0;
    if (++m_iteratorX < m_map.GetWidth())
        return;
    m_iteratorX = -1;
    m_iteratorY = -1;
}

bool CGameTurn::VisitUnit(const CPlacedUnit& unit)
{
    for (const CObUnit* visited : m_visitedUnits)
        if (visited == unit.m_unit)
            return false;
    m_visitedUnits.Append(unit.m_unit);
    return true;
}

int CGameTurn::FindActiveUnit(int x, int y, bool movementOnly)
{
    if (m_turnRecord.m_phase == PHASE_ASSAULT)
        return FindAssaultingUnit(x, y);
    const bool moving = movementOnly && m_turnRecord.m_phase == PHASE_MOVEMENT;
    int place = 0;
    for (const CStackNode* node = m_stacks.At(x, y).GetHead(); node; node = node->next, ++place) {
        const CPlacedUnit& unit = node->value;
        // A unit is marked as visited before it is tested, so a later call at this hex passes over
        // it even when it could not act. The place still counts it, since the loop advances for
        // every node.
        if (!VisitUnit(unit))
            continue;
        if (moving ? unit.m_movementUsed == 0 && CanUnitMove(unit) : CanFireAtSomeEnemyHex(unit, x, y))
            return place;
    }
    return -1;
}

bool CGameTurn::CanFireAtSomeEnemyHex(const CPlacedUnit& unit, int x, int y) const
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    // The box of the unit's greatest range only narrows the search; CanUnitFireAtHex decides. A
    // unit without a record gets range 0.
    m_map.GetClippedBox(x, y, unit.m_unit ? unit.m_unit->GetMaxRange() : 0, x0, x1, y0, y1);
    for (int tx = x0; tx <= x1; ++tx)
        for (int ty = y0; ty <= y1; ++ty)
            if (GetHexSide(tx, ty) == enemy && CanUnitFireAtHex(unit, x, y, tx, ty, FIRE_NORMAL, false))
                return true;
    ResetBlockedHex();
    return false;
}

// Sets up a trial assault on one neighbour after another until an attacker is accepted, and clears
// it again before moving on or returning. AddAttackingUnit takes a 1-based position while the
// answer is 0-based: the second unit is passed as 2 and answered as 1.
int CGameTurn::FindAssaultingUnit(int x, int y)
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && TrySelectDefendingHex(nx, ny)) {
            int place = 0;
            for (CStackNode* node = GetStackAt(x, y).GetHead(); node; node = node->next, ++place) {
                if (VisitUnit(node->value) && AddAttackingUnit(x, y, place + 1)) {
                    ResetAssault();
                    return place;
                }
            }
        }
        ResetAssault();
    }
    return -1;
}

bool CGameTurn::AreCorpsAttachmentsPossible() const
{
    return IsMidnightTurn() && m_turnRecord.m_phase == PHASE_MOVEMENT;
}

namespace {

// Compares addresses only and never reads through the pointer, so the caller can check a node
// before using its value.
bool ListHoldsNode(const CStackList& list, const CStackNode* node)
{
    for (const CStackNode* entry = list.GetHead(); entry; entry = entry->next)
        if (entry == node)
            return true;
    return false;
}

} // namespace

bool CGameTurn::CanDeployDeceptionUnit(const CStackNode* node, int x, int y, int tx, int ty, bool redeployment) const
{
    const bool listed = node && m_map.IsOnMap(x, y)
        && ListHoldsNode(redeployment ? m_deceptionUnits.At(x, y) : m_stacks.At(x, y), node);
    if (!listed || !node->value.m_unit || !node->value.m_unit->HasAbility(ABILITY_DECEPTION_UNIT))
        return RefuseRule("Unit is not a Deception Unit");
    const CPlacedUnit& unit = node->value;
    const int side = unit.GetSide();
    const int range = IsSide(side) ? m_parameters.m_deceptionRange[side] : 0;
    // With a deception range of 4 a deployment reaches 12 hexes and a redeployment 8; an invalid
    // side gets 0, which leaves only the unit's own hex.
    const int reach = range * (redeployment ? 2 : 3);
    if (!m_map.IsOnMap(tx, ty) || HexDistance(x, y, tx, ty) > reach)
        return RefuseRule("Distance exceeds valid range for deploying Deception Units");
    if (unit.m_movementUsed != 0)
        return RefuseRule("Deception Units cannot move and deploy in same turn");
    if (unit.HasStatus(FIXED))
        return RefuseRule("Fixed Deception Units cannot deploy");
    if (redeployment && !AreCorpsAttachmentsPossible())
        return RefuseRule("Deception Units can only be redeployed on midnight turn");
    return true;
}

CStr CGameTurn::DeployDeceptionUnit(CStackNode* node, int x, int y, int tx, int ty, bool redeployment)
{
    if (!CanDeployDeceptionUnit(node, x, y, tx, ty, redeployment))
        return RuleResult(false);
    CStackList& from = redeployment ? m_deceptionUnits.At(x, y) : GetStackAt(x, y);
    // Copied before the node leaves its list; the steps after the removal use the copy and no
    // longer touch the node.
    CPlacedUnit unit = node->value;
    from.Remove(node);
    // CanDeployDeceptionUnit refuses a unit with movement used, so spending a non-zero allowance
    // also bars another deployment while that figure stands.
    unit.m_movementUsed = GetMovementAllowance(unit);
    unit.ClearStatus(DISRUPTED | TRAVEL_MODE);
    m_deceptionUnits.At(tx, ty).Append(unit);
    return RuleResult(true);
}
