/*
 * Gives the formations of the side on the move their orders for an offensive turn. Objectives are
 * taken in list order and either garrisoned or attacked; supply sources are covered next, and last
 * the formations with no order, or with their objective already secured, are sent onward. The
 * steps work together through the side's order list: a hex some order already targets is passed
 * over when objectives are handed out, so earlier objectives get the first choice of formations.
 */
#include "CGame.h"

#include "CObNode.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <cstdint>

namespace {

// An own objective is garrisoned only when worth this much per step from
// the enemy.
constexpr std::int64_t kGarrisonValuePerStep = 10;

} // namespace

void CGame::PlanOffensive(CAIFormationList& list, const CHexList& objectives)
{
    m_offensivePosture = 1;
    AssignObjectives(list, objectives);
    CoverSupplySources(list);
    RefreshOffensiveOrders(list);
}

void CGame::AssignObjectives(CAIFormationList& list, const CHexList& objectives)
{
    for (const CHexPair& hex : objectives) {
        if (NeedsGarrison(hex.GetX(), hex.GetY()))
            SendNearestFormation(list, hex.GetX(), hex.GetY());
        else if (IsOpenEnemyObjective(hex.GetX(), hex.GetY()))
            AttackObjective(list, hex.GetX(), hex.GetY());
    }
}

// Applies to the side's own objectives that no order targets yet. A negative value always calls
// for a garrison. Otherwise the value must reach 10 per step from the enemy: a value of 40 is
// enough at distance 4 but not at 5, where 50 is needed. Even then, an own objective next to it
// and closer to the enemy makes the garrison unnecessary.
bool CGame::NeedsGarrison(int x, int y) const
{
    const CObjective& objective = m_objectives.At(x, y);
    if (GetNationalitySide(objective.m_owner) != m_turnRecord.m_side || IsTargetedByOtherOrder(x, y, nullptr))
        return false;
    if (objective.m_value < 0)
        return true;
    // An unreached hex lies at the largest int: in 64 bits.
    if (objective.m_value < kGarrisonValuePerStep * GetEnemyDistance(x, y))
        return false;
    return !HasOwnObjectiveAhead(x, y);
}

bool CGame::HasOwnObjectiveAhead(int x, int y) const
{
    const int distance = GetEnemyDistance(x, y);
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, x, y, nx, ny)
            && GetNationalitySide(m_objectives.At(nx, ny).m_owner) == m_turnRecord.m_side
            && GetEnemyDistance(nx, ny) < distance)
            return true;
    }
    return false;
}

// Unlike a garrison, an attack needs a value above zero, so enemy objectives with a zero or
// negative value are ignored.
bool CGame::IsOpenEnemyObjective(int x, int y) const
{
    const CObjective& objective = m_objectives.At(x, y);
    return GetNationalitySide(objective.m_owner) == OtherSide(m_turnRecord.m_side) && objective.m_value > 0
        && !IsTargetedByOtherOrder(x, y, nullptr);
}

void CGame::AttackObjective(CAIFormationList& list, int x, int y)
{
    const CAIFormation* record = FindNearestReachingFormation(list, x, y);
    if (record && !KeepsCurrentTarget(record->m_organization, record->m_leaderHex, x, y))
        CreateAIOrder(record->m_organization, x, y, true);
}

// A scenario target is never given up. Any other target is kept only while its hex is not held by
// the organization's own side and it lies strictly nearer the leader than the new one: 4 against 6
// keeps it, 6 against 6 does not. The side is checked before it is used as an index into the
// orders.
bool CGame::KeepsCurrentTarget(const CObNode* organization, const CHexPair& leaderHex, int x, int y) const
{
    const int side = GetOrganizationSide(organization);
    const CAIOrderList::Node* node = IsSide(side) ? FindAIOrder(organization, m_orders[side]) : nullptr;
    if (!node)
        return false;
    const CAIOrder& order = node->value;
    if (order.HasFlag(AI_ORDER_SCENARIO_TARGET))
        return true;
    const CHexPair objective = order.m_objective;
    if (!m_map.IsOnMap(objective.GetX(), objective.GetY()))
        return false;
    const int lx = leaderHex.GetX();
    const int ly = leaderHex.GetY();
    return GetHexSide(objective.GetX(), objective.GetY()) != side
        && HexDistance(lx, ly, objective.GetX(), objective.GetY()) < HexDistance(lx, ly, x, y);
}

// A formation without an order starts from its leader's hex, or from its centroid if the leader is
// off the map and the centroid is usable. One with an order goes on only when its objective is
// secured; scenario holds are left as they are.
void CGame::RefreshOffensiveOrders(CAIFormationList& list)
{
    const int side = m_turnRecord.m_side;
    for (const CAIFormation& record : list) {
        const CObNode* organization = record.m_organization;
        if (!organization->HasHQUnit())
            continue;
        const CHexPair leaderHex = record.m_leaderHex;
        const CAIOrderList::Node* node = FindAIOrder(organization, m_orders[side]);
        if (!node) {
            const CHexPair centroid = record.GetCentroid();
            if (m_map.IsOnMap(leaderHex.GetX(), leaderHex.GetY()))
                AdvanceFormation(record, leaderHex);
            else if (m_map.IsOnMap(centroid.GetX(), centroid.GetY())
                     && !IsUnusableHex(centroid.GetX(), centroid.GetY()))
                AdvanceFormation(record, centroid);
            continue;
        }
        const CHexPair objective = node->value.m_objective;
        if (!m_map.IsOnMap(objective.GetX(), objective.GetY()) || node->value.HasFlag(AI_ORDER_SCENARIO_HOLD))
            continue;
        if (!IsObjectiveSecured(objective.GetX(), objective.GetY()))
            continue;
        AdvanceFormation(record, objective);
        // Another formation bound for the same hex: this one goes on from
        // where its leader stands.
        node = FindAIOrder(organization, m_orders[side]);
        // The order was looked up again because advancing may have replaced it, so the earlier
        // node must not be used here.
        if (!node || !m_map.IsOnMap(leaderHex.GetX(), leaderHex.GetY()))
            continue;
        const CHexPair now = node->value.m_objective;
        if (m_map.IsOnMap(now.GetX(), now.GetY()) && IsTargetedByOtherOrder(now.GetX(), now.GetY(), organization))
            AdvanceFormation(record, leaderHex);
    }
}

// The side must hold the hex itself. After that, an objective owned by neither side is secured
// unless it is a bridge site, and one that still needs a garrison is secured only if an amphibious
// group is there.
bool CGame::IsObjectiveSecured(int x, int y)
{
    if (GetHexSide(x, y) != m_turnRecord.m_side)
        return false;
    if (!IsSide(GetNationalitySide(m_objectives.At(x, y).m_owner)))
        return !IsBridgeSite(x, y);
    if (NeedsGarrison(x, y))
        return HasAmphibiousGroupAt(x, y);
    return true;
}

// The group must be placed on exactly this hex; other arrival flags it carries make no difference.
bool CGame::HasAmphibiousGroupAt(int x, int y)
{
    for (const CReinforcementGroup& group : GetAvailableReinforcements(m_turnRecord.m_side)) {
        if (group.m_x == x && group.m_y == y && (group.m_arrivalFlags & ARRIVAL_AMPHIB) != 0)
            return true;
    }
    return false;
}
