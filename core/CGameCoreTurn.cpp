// The root layer's part of the turn advance: the clock step, the forces test
// and the resets of a new player turn.

#include "CGameCore.h"

#include "RecordText.h"

namespace {

// Cleared on every unit at the start of each player turn.
constexpr unsigned int kPlayerTurnStatus = ASSAULTED | FIRED | SAVED_MOVEMENT_COSTS | DEPLOYING;

} // namespace

bool CGameCore::AdvanceTurnRecord(int hours, bool phased)
{
    if (!CanPlayContinue() || !m_turnRecord.Advance(m_firstSide, hours, phased))
        return false;
    if (m_turnRecord.m_phase == PHASE_MOVEMENT) {
        std::vector<CHexPair> hexes;
        ListOccupiedHexes(hexes);
        for (const CHexPair& hex : hexes)
            for (CPlacedUnit& unit : GetStackAt(hex.GetX(), hex.GetY()))
                unit.ClearStatus(kPlayerTurnStatus);
        ResetTurnCounters();
        ApplyAirAvailabilityChanges();
    }
    return true;
}

bool CGameCore::CanPlayContinue() const
{
    bool forces[2] = {false, false};
    bool objectives[2] = {false, false};
    bool anyObjective = false;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            const int holder = GetHexSide(x, y);
            if (IsSide(holder))
                forces[holder] = true;
            const CObjective& objective = m_objectives.At(x, y);
            const int owner = GetNationalitySide(objective.m_owner);
            if (!IsSide(owner))
                continue;
            // An exit hex is played for by its owner, a held objective by
            // the side that would take it.
            const int playing = objective.m_value <= 0 ? owner : OtherSide(owner);
            objectives[playing] = true;
            anyObjective = true;
        }
    }
    if (!anyObjective)
        return true;
    for (const CScheduledReinforcement& scheduled : m_scheduledReinforcements)
        if (IsSide(scheduled.m_group.GetSide()))
            forces[scheduled.m_group.GetSide()] = true;
    for (int side = 0; side < 2; ++side)
        if (!m_availableReinforcements[side].IsEmpty())
            forces[side] = true;
    return (forces[0] && objectives[0]) || (forces[1] && objectives[1]);
}

void CGameCore::ResetTurnCounters()
{
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            for (CPlacedUnit& unit : m_deceptionUnits.At(x, y))
                unit.m_movementUsed = 0;
    std::vector<CHexPair> hexes;
    ListOccupiedHexes(hexes);
    for (const CHexPair& hex : hexes) {
        for (CPlacedUnit& unit : GetStackAt(hex.GetX(), hex.GetY())) {
            if (unit.m_movementUsed == 0)
                continue;
            unit.SetStatus(ACTIVE);
            unit.m_movementUsed = 0;
        }
    }
    m_airStrikes.Fill(0);
}
