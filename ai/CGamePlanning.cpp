/*
 * Plans the orders of the computer side for its turn. PlanAI first builds a list of formation
 * records, one for each organisation with units on the map or arriving, and a list of objective
 * hexes, then picks one of four plans from who owns the objectives and what they are worth. The
 * plans walk the order of battle or the records, choose a target hex for a formation and turn it
 * into an order in m_orders. The records live for one call of PlanAI, while the orders outlast it,
 * so several methods look at the existing order before replacing it.
 */
#include "CGame.h"

#include "CNearestHexChooser.h"
#include "CObOrganization.h"
#include "COrderOfBattle.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {

// Beyond this distance no formation is sent to a hex.
constexpr int kFormationReach = 40;
// Supply sources nearer the enemy than this are covered.
constexpr int kThreatenedSupplyDistance = 5;

// Walks the tree depth first, each organisation before those under it. Units are the leaves: they
// end the recursion unvisited, and returning on them is what makes the cast to CObOrganization
// below valid.
void VisitOrganization(const CObNode* node, const auto& visit)
{
    if (node->IsUnit())
        return;
    visit(node);
    for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children)
        VisitOrganization(child, visit);
}

// Every organisation of the side's nationalities, parents first, in the
// order of battle's order.
void ForEachSideOrganization(const COrderOfBattle& ob, int side, const auto& visit)
{
    // The side is tested on the top-level nodes alone; whatever lies beneath one is visited
    // without looking at its own nationality.
    for (const CObNode* node : ob.m_nodes) {
        if (GetNationalitySide(node->m_nationality) == side)
            VisitOrganization(node, visit);
    }
}

} // namespace

// The records must be built before any plan runs, since the plans find out from them which
// formations are present. The cases are tried in order: exits of the own side, exits of the enemy,
// a small battle, then the general strategy. An empty objective list fails both exit tests and so
// falls through to the last two.
void CGame::PlanAI()
{
    const int side = m_turnRecord.m_side;
    // Cleared before the side is checked, so a turn without a valid side leaves no posture from an
    // earlier plan.
    m_offensivePosture = 0;
    if (!IsSide(side))
        return;
    CAIFormationList list;
    BuildFormationRecords(list);
    CHexList objectives;
    CollectObjectiveHexes(objectives);
    if (AreAllOwnExits(side, objectives))
        PlanOwnExits(list, objectives);
    else if (AreAllOwnExits(OtherSide(side), objectives))
        PlanEnemyExits(list, objectives);
    else if (IsSmallBattle(list, objectives))
        PlanCentralObjective(list);
    else
        PlanMainStrategy(list, objectives);
    // Orders changed in place too: the movement starts over at the first.
    StartOrderCycle();
}

// Adds each unit to the record of every organisation above it, creating a record the first time an
// organisation is met. A unit with two organisations above it is therefore counted in two records,
// and a formation's record covers all its subordinates without a second pass. Units come from the
// map, then the scheduled groups, then the available ones.
void CGame::BuildFormationRecords(CAIFormationList& list)
{
    const int side = m_turnRecord.m_side;
    const auto add = [&](const CPlacedUnit& unit, int x, int y, bool waiting, bool fortified) {
        if (!unit.m_unit)
            return;
        // Starts at the parent, so a unit gets no record of its own, and one without a parent is
        // left out.
        for (const CObNode* node = unit.m_unit->m_parent; node; node = node->m_parent) {
            CAIFormationList::Node* record = FindAIOrder(node, list);
            if (!record) {
                CAIFormation formation;
                formation.m_organization = node;
                record = list.Append(formation);
            }
            record->value.AddUnit(unit, x, y, waiting, fortified);
        }
    };
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (GetHexSide(x, y) != side)
                continue;
            // Read once per hex and passed on for its whole stack; arriving groups are added as
            // not fortified.
            const bool fortified = TestHexFlags(x, y, HEX_FORTIFICATIONS);
            for (const CPlacedUnit& unit : GetStackAt(x, y))
                add(unit, x, y, false, fortified);
        }
    }
    // Groups whose arrival hex is off the map have no place in a rectangle.
    const auto addGroup = [&](const CReinforcementGroup& group, bool waiting) {
        if (!m_map.IsOnMap(group.m_x, group.m_y))
            return;
        for (const CPlacedUnit& unit : group.m_units)
            add(unit, group.m_x, group.m_y, waiting, false);
    };
    // Both kinds of group count at their arrival hex, but a scheduled one is added as not waiting
    // and an available one as waiting.
    for (const CScheduledReinforcement& scheduled : m_scheduledReinforcements) {
        if (scheduled.m_group.GetSide() == side)
            addGroup(scheduled.m_group, false);
    }
    for (const CReinforcementGroup& group : GetAvailableReinforcements(side))
        addGroup(group, true);
}

// Present means having an HQ unit in the organisation and a record with a centroid. When this
// returns true the record exists, which lets callers use the result of FindAIOrder without a null
// test.
bool CGame::IsFormationPresent(const CObNode* organization, const CAIFormationList& list)
{
    if (!organization->HasHQUnit())
        return false;
    const CAIFormationList::Node* record = FindAIOrder(organization, list);
    return record && !record->value.GetCentroid().IsNone();
}

// Takes the hexes whose objective owner belongs to one of the two sides, whatever the value, so a
// hex worth 0 is listed too. The order is x outer, y inner.
void CGame::CollectObjectiveHexes(CHexList& objectives) const
{
    objectives.Clear();
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (IsSide(GetNationalitySide(m_objectives.At(x, y).m_owner)))
                objectives.Append(CHexPair(x, y));
        }
    }
}

// An exit is an objective with a negative value. Values of -5 and -3, both owned by the side, give
// true; adding one of 0, or one owned by the other side, gives false.
bool CGame::AreAllOwnExits(int side, const CHexList& objectives) const
{
    if (objectives.IsEmpty())
        return false;
    for (const CHexPair& hex : objectives) {
        const CObjective& objective = m_objectives.At(hex.GetX(), hex.GetY());
        if (GetNationalitySide(objective.m_owner) != side || objective.m_value >= 0)
            return false;
    }
    return true;
}

// Only divisions whose record has a leader hex are counted; other echelons are passed over.
int CGame::CountDivisionsPresent(const CAIFormationList& list)
{
    int count = 0;
    for (const CAIFormation& record : list) {
        if (record.m_organization->m_echelon == ECHELON_DIVISION && record.HasLeaderHex())
            ++count;
    }
    return count;
}

// Small means at most one division present and at most one objective owned by the side to move.
// Enemy objectives do not count against it, and the own one counts whatever its value.
bool CGame::IsSmallBattle(const CAIFormationList& list, const CHexList& objectives) const
{
    if (CountDivisionsPresent(list) > 1)
        return false;
    int own = 0;
    for (const CHexPair& hex : objectives) {
        if (GetNationalitySide(m_objectives.At(hex.GetX(), hex.GetY()).m_owner) == m_turnRecord.m_side)
            ++own;
    }
    return own <= 1;
}

void CGame::PlanOwnExits(CAIFormationList& list, const CHexList& objectives)
{
    // Each formation draws its own exit, so the formations may spread over several.
    ForEachSideOrganization(m_ob, m_turnRecord.m_side, [&](const CObNode* organization) {
        if (IsFormationPresent(organization, list))
            SendToOwnExit(organization, list, objectives);
    });
}

void CGame::PlanEnemyExits(CAIFormationList& list, const CHexList& objectives)
{
    ForEachSideOrganization(m_ob, m_turnRecord.m_side, [&](const CObNode* organization) {
        if (IsFormationPresent(organization, list))
            BlockEnemyExit(organization, list, objectives);
    });
}

void CGame::PlanCentralObjective(CAIFormationList& list)
{
    m_offensivePosture = 1;
    ForEachSideOrganization(m_ob, m_turnRecord.m_side, [&](const CObNode* organization) {
        if (IsFormationPresent(organization, list))
            SendToCentralObjective(organization, list);
    });
}

void CGame::PlanMainStrategy(CAIFormationList& list, const CHexList& objectives)
{
    // Gives the formations a basic order first, so that the offensive or defensive plan starts
    // from those rather than from nothing.
    CompleteFormationOrders(list);
    if (ChooseOffensive(objectives))
        PlanOffensive(list, objectives);
    else
        PlanDefensive(list);
}

void CGame::CompleteFormationOrders(CAIFormationList& list)
{
    // Every organisation with a record lies under a top-level one that has
    // a record too, so the whole tree may be walked.
    ForEachSideOrganization(m_ob, m_turnRecord.m_side, [&](const CObNode* organization) {
        if (IsFormationPresent(organization, list))
            CompleteFormationOrder(organization, list, FindAIOrder(organization, list)->value.m_rect);
    });
}

// The tests run from the most to the least decisive: an own exit means attack, holding all the
// positive objectives means defend, the enemy holding them all means attack, then amphibious
// groups, then the balance of force.
bool CGame::ChooseOffensive(const CHexList& objectives)
{
    const int own = m_turnRecord.m_side;
    const int other = OtherSide(own);
    bool allPositiveOwn = true;
    bool allPositiveOther = true;
    for (const CHexPair& hex : objectives) {
        const CObjective& objective = m_objectives.At(hex.GetX(), hex.GetY());
        const int owner = GetNationalitySide(objective.m_owner);
        if (owner == own && objective.m_value < 0)
            return true;
        // Objectives worth 0 affect neither flag. With +10 owned by this side and +5 by the other,
        // both flags end false and the later tests decide.
        if (objective.m_value > 0) {
            allPositiveOwn = allPositiveOwn && owner == own;
            allPositiveOther = allPositiveOther && owner == other;
        }
    }
    // Also taken when no objective has a positive value, because both flags then keep their
    // initial true; testing this one first makes that case a defence.
    if (allPositiveOwn)
        return false;
    // The own amphibious group is looked for before the enemy's, so when both sides have one the
    // answer is to attack.
    if (allPositiveOther || HasAmphibiousGroup(own))
        return true;
    if (HasAmphibiousGroup(other))
        return false;
    return HasForceAdvantage(own);
}

// Looks at scheduled reinforcements only, not at the available ones. The flag is tested as a bit,
// so a group may carry other arrival flags as well.
bool CGame::HasAmphibiousGroup(int side) const
{
    for (const CScheduledReinforcement& scheduled : m_scheduledReinforcements) {
        if (scheduled.m_group.GetSide() == side && (scheduled.m_group.m_arrivalFlags & ARRIVAL_AMPHIB) != 0)
            return true;
    }
    return false;
}

bool CGame::HasForceAdvantage(int side) const
{
    // Strengths times values overflow an int on any real order of battle.
    std::int64_t balance = 0;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                if (!unit.m_unit)
                    continue;
                // Widening the first factor makes the whole product 64-bit. A unit of strength 6
                // and value 3 weighs 18 as a TARGET_MEN target and 180 as any other class.
                const std::int64_t weight = std::int64_t{unit.m_strength} * unit.GetUnitValue()
                    * (unit.GetTargetClass() != TARGET_MEN ? 10 : 1);
                balance += unit.GetSide() == side ? weight : -weight;
            }
        }
    }
    // An even balance is no advantage, so it leads to the defence.
    return balance > 0;
}

// Gives a formation without a working order one that describes its present front: the two ends as
// the axis and a middle hex as the objective. An order that is not a hold is kept as it is; a
// missing or hold order is filled in. Nothing happens without a record or with an empty rectangle.
void CGame::CompleteFormationOrder(const CObNode* organization, CAIFormationList& list, const CHexRect& rect)
{
    const int side = GetOrganizationSide(organization);
    // The side is checked first because it indexes m_orders.
    const CAIOrderList::Node* existing = IsSide(side) ? FindAIOrder(organization, m_orders[side]) : nullptr;
    if (existing && !existing->value.IsHold())
        return;
    const CAIFormationList::Node* found = FindAIOrder(organization, list);
    if (!found || rect.IsEmpty())
        return;
    const CAIFormation& record = found->value;

    // The front-line hexes of the rectangle, x outer from its least x.
    CHexList front;
    for (int x = rect.m_minX; x <= rect.m_maxX; ++x) {
        for (int y = rect.m_minY; y <= rect.m_maxY; ++y) {
            if (!m_map.IsOnMap(x, y))
                continue;
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                // The rectangle may also contain units of other formations, so descent from this
                // organisation is tested.
                if (unit.m_unit && organization->IsAncestorOf(unit.m_unit) && unit.m_unit->IsFrontLineType()) {
                    front.Append(CHexPair(x, y));
                    // One qualifying unit is enough; going on would list the hex once per unit.
                    break;
                }
            }
        }
    }
    const auto distance = [](const CHexPair& a, const CHexPair& b) {
        return HexDistance(a.GetX(), a.GetY(), b.GetX(), b.GetY());
    };
    const auto enemyDistance = [this](const CHexPair& h) { return GetEnemyDistance(h.GetX(), h.GetY()); };
    // Farthest from the hex, the nearer to the enemy on ties.
    const auto farthest = [&](const CHexPair& from) {
        // Starting from the hex itself at distance 0 means an empty front returns that hex.
        CHexPair best = from;
        int bestDistance = 0;
        for (const CHexPair& hex : front) {
            const int d = distance(hex, from);
            if (d > bestDistance || (d == bestDistance && enemyDistance(hex) < enemyDistance(best))) {
                best = hex;
                bestDistance = d;
            }
        }
        return best;
    };
    // Without front-line units the centre of the rectangle stands in, rounded down: x from 4 to 9
    // gives 6. Both ends and the middle then fall on that hex.
    const CHexPair first = front.IsEmpty() ? CHexPair((rect.m_minX + rect.m_maxX) / 2, (rect.m_minY + rect.m_maxY) / 2)
                                           : front.GetHead()->value;
    // Two sweeps find the ends: the hex farthest from an arbitrary start is one end, and the hex
    // farthest from that is the other.
    const CHexPair a = farthest(first);
    const CHexPair b = farthest(a);
    // The middle: the least imbalance between the two ends, the nearer to
    // the enemy on ties; then a hex one step less balanced but nearer the
    // enemy is preferred.
    const auto imbalance = [&](const CHexPair& h) { return std::abs(distance(h, a) - distance(h, b)); };
    // End a is a valid start, as its own imbalance is exactly the distance between the ends. On a
    // straight front of seven hexes the imbalances run 6, 4, 2, 0, 2, 4, 6 and the fourth hex
    // wins; with six they run 5, 3, 1, 1, 3, 5 and the enemy's nearness settles the tie.
    CHexPair middle = a;
    int middleImbalance = distance(a, b);
    for (const CHexPair& hex : front) {
        const int value = imbalance(hex);
        if (value < middleImbalance || (value == middleImbalance && enemyDistance(hex) < enemyDistance(middle))) {
            middle = hex;
            middleImbalance = value;
        }
    }
    for (const CHexPair& hex : front) {
        if (imbalance(hex) == middleImbalance + 1 && enemyDistance(hex) < enemyDistance(middle)) {
            middle = hex;
            // The first such hex in list order is taken, even if a later one is nearer still to
            // the enemy.
            break;
        }
    }
    // A front can curve around water, or the rectangle's centre can lie in it, so the leader's hex
    // replaces such a middle when there is one.
    if (GetTerrain(middle.GetX(), middle.GetY()) == KIND_WATER && record.HasLeaderHex())
        middle = record.m_leaderHex;

    CAIOrder order;
    order.m_organization = organization;
    order.m_rect = record.m_rect;
    order.SetLeader(record.m_leader, record.m_leaderHex);
    order.SetObjective(middle.GetX(), middle.GetY());
    order.SetAxis(a, b);
    AddAIOrder(order, true);
}

void CGame::SendToOwnExit(const CObNode* organization, CAIFormationList& list, const CHexList& objectives)
{
    bool detours = false;
    if (!MayReplaceSimpleOrder(organization, detours))
        return;
    // Drawn afresh for each formation, and only after the existing order is known to be
    // replaceable.
    CHexPair target = PickOwnExit(objectives);
    AdjustTargetForFormation(organization, target, list, detours);
    CreateAIOrder(organization, target.GetX(), target.GetY(), true);
}

void CGame::SendToCentralObjective(const CObNode* organization, CAIFormationList& list)
{
    bool detours = false;
    if (!MayReplaceSimpleOrder(organization, detours))
        return;
    CHexPair target = FindCentralObjective();
    AdjustTargetForFormation(organization, target, list, detours);
    CreateAIOrder(organization, target.GetX(), target.GetY(), true);
}

// A formation without an order may get one freely. One with an order may get a new one only if its
// objective is on the map and next to a unit bridge. The detours flag reports whether an order
// existed, and is set even when the answer is false.
bool CGame::MayReplaceSimpleOrder(const CObNode* organization, bool& detours) const
{
    const CAIOrderList::Node* order = FindAIOrder(organization, m_orders[m_turnRecord.m_side]);
    detours = order != nullptr;
    if (!order)
        return true;
    const CHexPair objective = order->value.m_objective;
    // The map test must come first, since an order's objective may lie off the map.
    return m_map.IsOnMap(objective.GetX(), objective.GetY())
        && HasUnitBridgeAdjacent(objective.GetX(), objective.GetY());
}

CHexPair CGame::PickOwnExit(const CHexList& objectives) const
{
    CRandomChooser chooser;
    CHexPair chosen;
    for (const CHexPair& hex : objectives) {
        const CObjective& objective = m_objectives.At(hex.GetX(), hex.GetY());
        // Offer comes last in the condition so that only own exits take part in the draw.
        if (GetNationalitySide(objective.m_owner) == m_turnRecord.m_side && objective.m_value < 0
            && chooser.Offer())
            chosen = hex;
    }
    return chosen;
}

// The organisation must have a record, which PlanEnemyExits ensures through IsFormationPresent.
// With no enemy exit, or no path from the enemy to it, the formation keeps whatever order it has.
void CGame::BlockEnemyExit(const CObNode* organization, CAIFormationList& list, const CHexList& objectives)
{
    const CAIFormation& record = FindAIOrder(organization, list)->value;
    const CHexPair from = record.HasLeaderHex() ? record.m_leaderHex : record.GetCentroid();
    const CHexPair exit = FindNearestEnemyExit(from, objectives);
    if (exit.IsNone())
        return;
    const CHexPair enemy = FindNearestEnemyHexTo(exit);
    // With no enemy-occupied hex on the map there is no path to cut, so the formation goes to the
    // exit itself.
    if (enemy.IsNone()) {
        CreateAIOrder(organization, exit.GetX(), exit.GetY(), true);
        return;
    }
    // Across the enemy's way out: halfway along a foot soldier's path from
    // the nearest enemy to the exit.
    CHexList path;
    FindStackPath(enemy.GetX(), enemy.GetY(), exit.GetX(), exit.GetY(), path);
    const int count = path.GetCount();
    if (count == 0)
        return;
    // Counted from the enemy's end: a path of 8 hexes gives the 4th, reached in three steps, one
    // of 7 gives the 3rd, and one of 1 or 2 gives the first.
    const int number = count == 1 ? 1 : count / 2;
    const CHexList::Node* node = path.GetHead();
    for (int i = 1; i < number; ++i)
        node = node->next;
    CreateAIOrder(organization, node->value.GetX(), node->value.GetY(), true);
}

CHexPair CGame::FindNearestEnemyExit(const CHexPair& from, const CHexList& objectives) const
{
    const int other = OtherSide(m_turnRecord.m_side);
    CNearestHexChooser nearest;
    for (const CHexPair& hex : objectives) {
        const CObjective& objective = m_objectives.At(hex.GetX(), hex.GetY());
        if (GetNationalitySide(objective.m_owner) == other && objective.m_value < 0)
            nearest.Offer(hex, HexDistance(from.GetX(), from.GetY(), hex.GetX(), hex.GetY()));
    }
    // With no enemy exit in the list this is the chooser's fallback, which the caller tests with
    // IsNone.
    return nearest.GetNearest();
}

CHexPair CGame::FindNearestEnemyHexTo(const CHexPair& hex) const
{
    const int other = OtherSide(m_turnRecord.m_side);
    CNearestHexChooser nearest;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            // The hex must be occupied as well as the other side's, so ground it merely holds is
            // not taken for a unit.
            if (GetHexSide(x, y) == other && IsHexOccupied(x, y))
                nearest.Offer(CHexPair(x, y), HexDistance(hex.GetX(), hex.GetY(), x, y));
        }
    }
    return nearest.GetNearest();
}

// Any objective with a value other than 0 counts, whoever owns it and whether positive or
// negative. Without one the answer is the centre of the map.
CHexPair CGame::FindCentralObjective() const
{
    const int cx = m_map.GetWidth() / 2;
    const int cy = m_map.GetHeight() / 2;
    CHexPair central(cx, cy);
    int best = INT_MAX;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (m_objectives.At(x, y).m_value == 0)
                continue;
            const int distance = HexDistance(cx, cy, x, y);
            // The strict comparison keeps the first of equally near hexes, the one with the least
            // x and then the least y, so every formation gets the same target.
            if (distance < best) {
                best = distance;
                central = CHexPair(x, y);
            }
        }
    }
    return central;
}

// Pulls the target back to the last hex of the path found when the search returns a positive
// result. At 0 or less the target stays, as it does without a leader unit and its hex.
void CGame::AdjustTargetByPath(const CAIFormation& record, CHexPair& target, bool detours)
{
    if (!record.HasLeaderHex() || !record.m_leader.m_unit)
        return;
    const CHexPair from = record.m_leaderHex;
    const CObUnit& leader = *record.m_leader.m_unit;
    CHexList path;
    if (FindNotionalUnitPath(from.GetX(), from.GetY(), target.GetX(), target.GetY(), leader, path) <= 0)
        return;
    // Searches again into the same path, so the end of this second path can decide the target; its
    // return value is not used.
    if (detours)
        FindNotionalUnitPathWithDetours(from.GetX(), from.GetY(), target.GetX(), target.GetY(), leader, path);
    if (!path.IsEmpty())
        target = path.GetTail()->value;
}

void CGame::AdjustTargetForFormation(const CObNode* organization, CHexPair& target, const CAIFormationList& list,
                                     bool detours)
{
    if (const CAIFormationList::Node* record = FindAIOrder(organization, list))
        AdjustTargetByPath(record->value, target, detours);
}

// Returns a pointer into the list, valid as long as that record stays there, or null when no
// formation qualifies. The reach is exclusive: a leader 39 hexes away may be chosen, one at 40 may
// not.
const CAIFormation* CGame::FindNearestReachingFormation(const CAIFormationList& list, int x, int y)
{
    const CAIFormation* nearest = nullptr;
    int best = kFormationReach;
    CHexList path;
    for (const CAIFormation& record : list) {
        if (!record.HasLeaderHex() || !record.m_leader.m_unit)
            continue;
        const CHexPair from = record.m_leaderHex;
        const int distance = HexDistance(from.GetX(), from.GetY(), x, y);
        // Only a record that would replace the best is searched for.
        if (distance >= best)
            continue;
        // Only a result of 0 counts as reaching the hex. With leaders at 12 (search fails), 20
        // (succeeds), 20 and 15, the second is taken, the third is skipped unsearched, and the
        // fourth replaces the second if its search succeeds.
        if (FindNotionalUnitPath(from.GetX(), from.GetY(), x, y, *record.m_leader.m_unit, path) == 0) {
            nearest = &record;
            best = distance;
        }
    }
    return nearest;
}

void CGame::SendNearestFormation(const CAIFormationList& list, int x, int y)
{
    if (const CAIFormation* record = FindNearestReachingFormation(list, x, y))
        CreateAIOrder(record->m_organization, x, y, true);
}

void CGame::CoverSupplySources(const CAIFormationList& list)
{
    const int side = m_turnRecord.m_side;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            // An enemy 4 hexes away threatens a source, one at 5 does not. Passing null as the
            // organisation excludes no formation, so a source that is already some order's
            // objective is left alone.
            if (m_supplySources.At(x, y).m_side == side && GetEnemyDistance(x, y) < kThreatenedSupplyDistance
                && !IsTargetedByOtherOrder(x, y, nullptr))
                SendNearestFormation(list, x, y);
        }
    }
}

// Beside a unit bridge the target is taken across it unchanged; elsewhere it lies toward the enemy
// and is cut back to what the formation's path allows.
void CGame::AdvanceFormation(const CAIFormation& record, const CHexPair& hex)
{
    CHexPair target;
    if (HasUnitBridgeAdjacent(hex.GetX(), hex.GetY())) {
        target = FindTargetAcrossBridge(hex.GetX(), hex.GetY());
    } else {
        target = FindTargetTowardEnemy(hex.GetX(), hex.GetY());
        AdjustTargetByPath(record, target, false);
    }
    // A target equal to the starting hex would be no advance, so no order is made.
    if (target != hex)
        CreateAIOrder(record.m_organization, target.GetX(), target.GetY(), true);
}

// The given organisation's own order is ignored, so a formation does not block itself from its
// present objective.
bool CGame::IsTargetedByOtherOrder(int x, int y, const CObNode* organization) const
{
    const int side = m_turnRecord.m_side;
    if (!IsSide(side))
        return false;
    for (const CAIOrder& order : m_orders[side]) {
        if (order.m_objective == CHexPair(x, y) && order.m_organization != organization)
            return true;
    }
    return false;
}
