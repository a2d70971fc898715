/*
 * Reworks the orders of the side on the move for a defensive turn. Holes in the frontier are
 * labelled, each is reduced to one middle hex, and the order axes nearest to it are drawn back to
 * close it. Supply sources are covered next, then waiting formations are directed, and last the
 * formations with front-line units near their objectives have these moved toward the enemy. The
 * passes share the side's order list, so each later pass works on what the earlier ones left
 * there. Frontier distance guides the moves back and enemy distance the moves forward.
 */
#include "CGame.h"

#include "CObNode.h"
#include "CNearestHexChooser.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// The longest walk along a gap to find its ends.
constexpr int kMaxGapSteps = 100;
// How far around a hex a deeper one is looked for.
constexpr int kDeeperHexRadius = 20;
// A waiting formation whose objective lies farther from the enemy has it
// brought forward.
constexpr int kWaitingReach = 31;
// Contact radii and forward limits for scenario targets and for the rest.
constexpr int kScenarioContactRadius = 2;
// Scenario targets count as in contact only with a unit within 2 hexes, and are not moved once 30
// or less from the enemy. Other objectives use 20 and 10, so they react sooner and go closer.
constexpr int kContactRadius = 20;
constexpr int kScenarioForwardLimit = 30;
constexpr int kForwardLimit = 10;
// The longest descent toward the enemy, in steps of enemy distance.
constexpr int kMaxDescent = 30;

int Distance(const CHexPair& a, const CHexPair& b)
{
    return HexDistance(a.GetX(), a.GetY(), b.GetX(), b.GetY());
}

} // namespace

void CGame::PlanDefensive(CAIFormationList& list)
{
    CloseFrontierGaps(list);
    CoverSupplySources(list);
    DirectWaitingFormations(list);
    AdvanceToContact(list);
}

void CGame::CloseFrontierGaps(CAIFormationList& list)
{
    // Zero means not yet labelled, so the grid has to start out all zero and real labels count
    // from 1.
    CHexGrid<int> labels(m_map.GetWidth(), m_map.GetHeight());
    CHexList middles;
    FindFrontierGaps(labels, middles);
    for (const CHexPair& gap : middles)
        CloseFrontierGap(gap, list);
}

// Scans column by column. The first unlabelled exposed hex found seeds a region, which is labelled
// in full before its middle is sought, because the walk to the middle follows the label. Hexes of
// a finished region are then skipped, so each region yields one middle.
void CGame::FindFrontierGaps(CHexGrid<int>& labels, CHexList& middles) const
{
    int label = 1;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (labels.At(x, y) != 0 || !IsExposedFrontierHex(x, y))
                continue;
            LabelGapRegion(labels, CHexPair(x, y), label);
            middles.Append(FindGapMiddle(labels, CHexPair(x, y), label));
            ++label;
        }
    }
}

void CGame::LabelGapRegion(CHexGrid<int>& labels, const CHexPair& hex, int label) const
{
    // Depth first on a stack of its own: a region may hold any number of
    // hexes.
    std::vector<CHexPair> pending{hex};
    // A hex is labelled when it is pushed, not when it is popped; otherwise two neighbours could
    // both push it.
    labels.At(hex.GetX(), hex.GetY()) = label;
    while (!pending.empty()) {
        const CHexPair current = pending.back();
        pending.pop_back();
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            // Being exposed and adjacent is not enough: the step must also run along the frontier,
            // so two holes that touch only across covered ground keep separate labels.
            if (m_map.GetNeighbour(d, current.GetX(), current.GetY(), nx, ny) && labels.At(nx, ny) == 0
                && IsExposedFrontierHex(nx, ny) && IsAlongFrontier(current, d)) {
                labels.At(nx, ny) = label;
                pending.push_back(CHexPair(nx, ny));
            }
        }
    }
}

// The two directions beside the step lead to the hexes that border both its ends. One of them on
// the map and uncovered is enough; a side that falls off the map does not count as open.
bool CGame::IsAlongFrontier(const CHexPair& from, CHexDirection direction) const
{
    for (const CHexDirection side : {direction.CounterClockwise(), direction.Clockwise()}) {
        int nx, ny;
        if (m_map.GetNeighbour(side, from.GetX(), from.GetY(), nx, ny) && !IsCovered(nx, ny))
            return true;
    }
    return false;
}

// Takes the first matching direction in the fixed order from UP. Only the hex just left is barred,
// so a ring-shaped gap could be walked round without end, and callers must limit their steps. When
// no step is found, previous and current are unchanged.
bool CGame::StepAlongGap(const CHexGrid<int>& labels, CHexPair& previous, CHexPair& current, int label) const
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, current.GetX(), current.GetY(), nx, ny) && labels.At(nx, ny) == label
            && CHexPair(nx, ny) != previous && IsAlongFrontier(current, d)) {
            previous = current;
            current = CHexPair(nx, ny);
            return true;
        }
    }
    return false;
}

// Walks to one end, counts the steps to the other end, then goes back half of them. For a strip A
// B C D E found at C, the walk may reach E, count 4 steps to A, and go 2 steps back to C. An odd
// count rounds down: 3 steps give 1 step back.
CHexPair CGame::FindGapMiddle(const CHexGrid<int>& labels, const CHexPair& hex, int label) const
{
    CHexPair previous = CHexPair();
    CHexPair current = hex;
    // The first step from the hex along the gap; a hex alone is its middle.
    if (!StepAlongGap(labels, previous, current, label))
        return hex;
    for (int i = 0; i < kMaxGapSteps && StepAlongGap(labels, previous, current, label); ++i) {
    }
    // From that end to the other, counting the steps, then halfway back.
    previous = CHexPair();
    int steps = 0;
    while (steps < kMaxGapSteps && StepAlongGap(labels, previous, current, label))
        ++steps;
    // Clearing the previous hex lets the walk turn round; otherwise the only way back from the end
    // would be barred.
    previous = CHexPair();
    for (int i = 0; i < steps / 2 && StepAlongGap(labels, previous, current, label); ++i) {
    }
    return current;
}

// If the same order has an axis end on either side of the gap, the whole order moves back. If two
// orders flank it, both are stretched, provided the second may be changed too. In all other cases,
// including no opposing end at all, the first order closes the gap alone.
void CGame::CloseFrontierGap(const CHexPair& gap, CAIFormationList& list)
{
    bool isStart = false;
    CAIOrder* order = FindNearestAxisEnd(gap, isStart);
    // This also rejects a null order, so it has to come before the axis is read.
    if (!MayRetaskOrder(order, list))
        return;
    const CHexPair end = isStart ? order->m_axisStart : order->m_axisEnd;
    bool otherIsStart = false;
    CAIOrder* other = FindOpposingAxisEnd(gap, end, otherIsStart);
    if (other == order)
        ShiftOrderBack(*order, gap);
    else if (MayRetaskOrder(other, list))
        StretchOrdersToGap(*order, isStart, *other, otherIsStart, gap);
    else
        StretchOrderToGap(*order, isStart, gap);
}

// Returns a pointer into the side's order list, so callers change the order in place. Ends off the
// map are passed over, and on equal distance the earlier order wins, its start before its end. If
// no end qualifies the result is null and isStart is not written.
CAIOrder* CGame::FindNearestAxisEnd(const CHexPair& hex, bool& isStart)
{
    CAIOrder* nearest = nullptr;
    int best = INT_MAX;
    for (CAIOrder& order : m_orders[m_turnRecord.m_side]) {
        for (const bool start : {true, false}) {
            const CHexPair end = start ? order.m_axisStart : order.m_axisEnd;
            if (!m_map.IsOnMap(end.GetX(), end.GetY()) || Distance(end, hex) >= best)
                continue;
            best = Distance(end, hex);
            nearest = &order;
            isStart = start;
        }
    }
    return nearest;
}

// The test is Pythagoras on hex distances. With the end 3 from the gap and a candidate 4 from it,
// the two must lie at least 5 apart, as 25 >= 16 + 9; at 4 apart the candidate is on the same side
// and is rejected. Among those that pass, the one nearest the gap wins.
CAIOrder* CGame::FindOpposingAxisEnd(const CHexPair& hex, const CHexPair& end, bool& isStart)
{
    const std::int64_t a = Distance(hex, end);
    CAIOrder* nearest = nullptr;
    std::int64_t best = INT64_MAX;
    for (CAIOrder& order : m_orders[m_turnRecord.m_side]) {
        for (const bool start : {true, false}) {
            const CHexPair candidate = start ? order.m_axisStart : order.m_axisEnd;
            if (!m_map.IsOnMap(candidate.GetX(), candidate.GetY()))
                continue;
            // On the far side of the hex from the end: the angle at the hex
            // is at least a right angle.
            const std::int64_t c = Distance(candidate, hex);
            const std::int64_t d = Distance(candidate, end);
            if (d * d >= c * c + a * a && c < best) {
                best = c;
                nearest = &order;
                isStart = start;
            }
        }
    }
    return nearest;
}

// One pass for every two hexes by which the gap lies farther from the enemy than the reference. A
// gap at 20 and a reference at 13 give 7 / 2 = 3 passes; a difference of 1 or less gives none. The
// subtraction is done in 64 bits because an unreached hex has the largest int as its distance.
int CGame::CountPassesToGap(const CHexPair& gap, const CHexPair& reference) const
{
    if (!m_map.IsOnMap(reference.GetX(), reference.GetY()))
        return 0;
    const std::int64_t steps =
        (std::int64_t{GetEnemyDistance(gap.GetX(), gap.GetY())} - GetEnemyDistance(reference.GetX(), reference.GetY()))
        / 2;
    return steps > 0 ? static_cast<int>(std::min<std::int64_t>(steps, INT_MAX)) : 0;
}

// Works on copies and writes them back once at the end. The objective steps first in each pass,
// because both axis ends are then drawn in relative to its new place. The first step that fails
// ends the loop, and whatever has moved by then is kept.
void CGame::ShiftOrderBack(CAIOrder& order, const CHexPair& gap)
{
    CHexPair objective = order.m_objective;
    const int passes = CountPassesToGap(gap, objective);
    if (passes == 0)
        return;
    CHexPair start = order.m_axisStart;
    CHexPair end = order.m_axisEnd;
    for (int i = 0; i < passes; ++i) {
        if (!StepObjectiveBack(objective) || !StepEndBack(objective, start) || !StepEndBack(objective, end))
            break;
    }
    order.SetObjective(objective.GetX(), objective.GetY());
    order.SetAxis(start, end);
}

// Only the axis ends facing the gap move; both objectives and the outer ends stay. The first end
// goes back freely and must be finished before the second, which uses its final place as the
// anchor and so cannot drift away from it.
void CGame::StretchOrdersToGap(CAIOrder& order, bool isStart, CAIOrder& other, bool otherIsStart,
                               const CHexPair& gap)
{
    CHexPair end = isStart ? order.m_axisStart : order.m_axisEnd;
    if (const int passes = CountPassesToGap(gap, end)) {
        for (int i = 0; i < passes && StepObjectiveBack(end); ++i) {
        }
        order.SetAxis(isStart ? end : order.m_axisStart, isStart ? order.m_axisEnd : end);
    }
    CHexPair otherEnd = otherIsStart ? other.m_axisStart : other.m_axisEnd;
    if (const int passes = CountPassesToGap(gap, otherEnd)) {
        for (int i = 0; i < passes && StepEndBack(end, otherEnd); ++i) {
        }
        other.SetAxis(otherIsStart ? otherEnd : other.m_axisStart, otherIsStart ? other.m_axisEnd : otherEnd);
    }
}

// The near end leads and the loop stops when it can go no farther. The objective follows in each
// pass, and the far end moves only in a pass where the objective did. All three are anchored on
// the gap, so none ends up farther from it than it began.
void CGame::StretchOrderToGap(CAIOrder& order, bool isStart, const CHexPair& gap)
{
    CHexPair end = isStart ? order.m_axisStart : order.m_axisEnd;
    const int passes = CountPassesToGap(gap, end);
    if (passes == 0)
        return;
    CHexPair objective = order.m_objective;
    CHexPair farEnd = isStart ? order.m_axisEnd : order.m_axisStart;
    for (int i = 0; i < passes && StepEndBack(gap, end); ++i) {
        if (StepEndBack(gap, objective))
            StepEndBack(gap, farEnd);
    }
    order.SetObjective(objective.GetX(), objective.GetY());
    // The moved ends go back into the roles they had, so the axis keeps its direction.
    order.SetAxis(isStart ? end : farEnd, isStart ? farEnd : end);
}

bool CGame::StepObjectiveBack(CHexPair& hex) const
{
    const CHexPair deeper = FindDeeperHex(hex);
    if (deeper.IsNone())
        return false;
    hex = deeper;
    return true;
}

bool CGame::StepEndBack(const CHexPair& anchor, CHexPair& hex) const
{
    const CHexPair deeper = FindDeeperHexNear(anchor, hex);
    if (deeper.IsNone())
        return false;
    hex = deeper;
    return true;
}

// An empty pair is not on the map, which turns the anchor test off.
CHexPair CGame::FindDeeperHex(const CHexPair& hex) const
{
    return FindDeeperHexWithin(hex, CHexPair());
}

CHexPair CGame::FindDeeperHexNear(const CHexPair& anchor, const CHexPair& hex) const
{
    return FindDeeperHexWithin(hex, anchor);
}

// Finds the nearest usable hex with a strictly greater frontier distance, so repeated steps always
// go deeper and cannot circle. With an anchor, the candidate may also lie no farther from it than
// the hex does: from depth 3 and 5 hexes off, a hex of depth 4 at 5 qualifies, but one at 6 does
// not. The result is empty if the hex is off the map or nothing within the search box fits.
CHexPair CGame::FindDeeperHexWithin(const CHexPair& hex, const CHexPair& anchor) const
{
    if (!m_map.IsOnMap(hex.GetX(), hex.GetY()))
        return CHexPair();
    const bool anchored = m_map.IsOnMap(anchor.GetX(), anchor.GetY());
    const int depth = GetFrontierDistance(hex.GetX(), hex.GetY());
    const int reach = anchored ? Distance(hex, anchor) : 0;
    int x0, x1, y0, y1;
    m_map.GetClippedBox(hex.GetX(), hex.GetY(), kDeeperHexRadius, x0, x1, y0, y1);
    CNearestHexChooser nearest;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const CHexPair candidate(x, y);
            if (GetFrontierDistance(x, y) > depth && !IsUnusableHex(x, y)
                && (!anchored || Distance(candidate, anchor) <= reach))
                nearest.Offer(candidate, Distance(candidate, hex));
        }
    }
    return nearest.GetNearest();
}

// The chance to override a fortified formation grows with the turn: the threshold is 0 on turn 1,
// a third on turn 2, two thirds on turn 3 and 1 on turn 4. When the draw fails, the order may
// still be changed if its organization has no record in the list or is not fortified.
bool CGame::MayRetaskOrder(const CAIOrder* order, const CAIFormationList& list) const
{
    if (!order)
        return false;
    if (Random() < (m_turnRecord.m_turn - 1) / 3.0)
        return true;
    const CAIFormationList::Node* record = FindAIOrder(order->m_organization, list);
    return !record || !record->value.m_fortified;
}

// The same rule for a caller that already holds the record; the order is only tested for null. The
// draw comes before the fortified test, so it is used up even for a formation that is not
// fortified.
bool CGame::MayRetaskFormation(const CAIOrder* order, const CAIFormation& record) const
{
    if (!order)
        return false;
    return Random() < (m_turnRecord.m_turn - 1) / 3.0 || !record.m_fortified;
}

void CGame::DirectWaitingFormations(CAIFormationList& list)
{
    for (const CAIFormation& record : list) {
        if (record.m_waiting && record.m_organization->HasHQUnit())
            DirectWaitingFormation(record);
    }
}

void CGame::DirectWaitingFormation(const CAIFormation& record)
{
    const CAIOrderList::Node* node = FindAIOrder(record.m_organization, m_orders[m_turnRecord.m_side]);
    if (!node)
        return;
    // Copied, since BringObjectiveForward replaces the formation's order while this one is still
    // being read.
    const CAIOrder order = node->value;
    const CHexPair objective = order.m_objective;
    if (order.HasFlag(AI_ORDER_SCENARIO_TARGET) || !m_map.IsOnMap(objective.GetX(), objective.GetY()))
        return;
    // An objective 30 from the enemy is close enough to advance from; one at 31 is moved first.
    if (GetEnemyDistance(objective.GetX(), objective.GetY()) < kWaitingReach)
        AdvanceFormation(record, objective);
    else
        BringObjectiveForward(record, order, objective);
}

void CGame::AdvanceToContact(CAIFormationList& list)
{
    for (const CAIFormation& record : list)
        AdvanceFormationToContact(record);
}

void CGame::AdvanceFormationToContact(const CAIFormation& record)
{
    const CAIOrderList::Node* node = FindAIOrder(record.m_organization, m_orders[m_turnRecord.m_side]);
    const CAIOrder* order = node ? &node->value : nullptr;
    // Also returns when the formation has no order, which makes the dereference below valid.
    if (!MayRetaskFormation(order, record))
        return;
    // A copy: the order is replaced below.
    const CAIOrder current = *order;
    const CHexPair objective = current.m_objective;
    if (m_map.IsOnMap(objective.GetX(), objective.GetY())
        && HasFrontLineUnitNear(record.m_organization, current, objective))
        BringObjectiveForward(record, current, objective);
}

// Looks in a box clipped to the map, and counts only front-line units under this organization's
// command, so another formation's troops near the objective do not trigger a move.
bool CGame::HasFrontLineUnitNear(const CObNode* organization, const CAIOrder& order, const CHexPair& objective) const
{
    const int radius = order.HasFlag(AI_ORDER_SCENARIO_TARGET) ? kScenarioContactRadius : kContactRadius;
    int x0, x1, y0, y1;
    m_map.GetClippedBox(objective.GetX(), objective.GetY(), radius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                if (unit.m_unit && organization->IsCommandAncestorOf(unit.m_unit) && unit.m_unit->IsFrontLineType())
                    return true;
            }
        }
    }
    return false;
}

// An unchanged target means there is nowhere better to go, and the old order is left alone. If
// fitting the forward hex to the path brings it back to the objective, a second target is sought
// toward the enemy and fitted with the last argument set to true. A new order is made only after
// one of these tries has left the objective.
void CGame::BringObjectiveForward(const CAIFormation& record, const CAIOrder& order, const CHexPair& objective)
{
    const int limit = order.HasFlag(AI_ORDER_SCENARIO_TARGET) ? kScenarioForwardLimit : kForwardLimit;
    CHexPair target = FindForwardHex(objective, limit);
    if (target == objective)
        return;
    AdjustTargetByPath(record, target, false);
    if (target == objective) {
        target = FindTargetTowardEnemy(objective.GetX(), objective.GetY());
        if (target == objective)
            return;
        AdjustTargetByPath(record, target, true);
    }
    CreateAIOrder(record.m_organization, target.GetX(), target.GetY(), true);
}

// Returning the hex itself tells the caller that nothing was found or needed. The map-wide search
// runs only when the descent could not take even one step.
CHexPair CGame::FindForwardHex(const CHexPair& hex, int limit) const
{
    if (GetEnemyDistance(hex.GetX(), hex.GetY()) <= limit)
        return hex;
    const CHexPair reached = DescendTowardEnemy(hex, limit);
    return reached == hex ? FindNearestCloserHex(hex) : reached;
}

// Stops at the limit, after a gain of 30, or when no step is offered. With a limit of 10, a start
// at 50 ends once it reaches 20, while a start at 25 goes on to 10.
CHexPair CGame::DescendTowardEnemy(const CHexPair& hex, int limit) const
{
    const int start = GetEnemyDistance(hex.GetX(), hex.GetY());
    CHexPair current = hex;
    while (start - GetEnemyDistance(current.GetX(), current.GetY()) < kMaxDescent
           && GetEnemyDistance(current.GetX(), current.GetY()) > limit) {
        const CHexPair step = PickStepTowardEnemy(current.GetX(), current.GetY());
        if (step.IsNone())
            break;
        current = step;
    }
    return current;
}

// Looks over the whole map, so it can get past ground where no neighbouring step leads closer.
CHexPair CGame::FindNearestCloserHex(const CHexPair& hex) const
{
    const int distance = GetEnemyDistance(hex.GetX(), hex.GetY());
    CNearestHexChooser nearest(hex);
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (GetEnemyDistance(x, y) < distance && !IsUnusableHex(x, y))
                nearest.Offer(CHexPair(x, y), HexDistance(hex.GetX(), hex.GetY(), x, y));
        }
    }
    return nearest.GetNearest();
}
