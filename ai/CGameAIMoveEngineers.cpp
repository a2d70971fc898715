// Engineers of the computer: the scenario's scripted bridge and damage
// actions, and the bridge and ditch work of the tactics and the order's
// objective.

#include "CGameAIMove.h"

#include "CObNode.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "HexGeometry.h"
#include "RecordText.h"

#include <climits>

namespace {

// This sets the box FindEngineer scans; the distance itself is not compared with it.
constexpr int kEngineerSearchRadius = 50;
// Engineers set out this many turns before their task's turn.
constexpr int kEngineerLeadTurns = 10;

bool IsBridgeWork(const CPlacedUnit& unit)
{
    return unit.HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE);
}

} // namespace

// m_engineerAction is a cursor that lasts between calls. When an action succeeds, the cursor
// already stands on the next one, so the following call resumes there. Calls outside the movement
// phase leave it where it is.
bool CGameAIMove::EngineerActionStep(CHexList& path, int* selection, int& count)
{
    if (m_turnRecord.m_phase != PHASE_MOVEMENT)
        return false;
    // Each action is tried once a phase start, acting or not.
    while (m_engineerAction) {
        CAIEngineerActionList::Node* node = m_engineerAction;
        // The cursor moves on before the tests, so that the continue statements below cannot meet
        // the same action again.
        m_engineerAction = node->next;
        const CAIEngineerAction& action = node->value;
        // An action for turn 30 is considered from turn 20 on. The lead is for marching and
        // getting ready; the handlers compare with the action's own turn before they build or
        // damage.
        if (action.m_side != m_turnRecord.m_side || m_turnRecord.m_turn < action.m_turn - kEngineerLeadTurns
            || IsActionSuperseded(node))
            continue;
        // A hexside leading off the map has no work to do.
        int nx, ny;
        // The handlers below call GetNeighbour without looking at its result and rely on this test
        // for a valid nx, ny.
        if (!m_map.IsOnMap(action.m_x, action.m_y)
            || !m_map.GetNeighbour(action.m_direction, action.m_x, action.m_y, nx, ny))
            continue;
        bool acted = false;
        switch (action.m_kind) {
        case ENGINEER_BUILD_BRIDGE: acted = BuildScriptedBridge(action, path, selection, count); break;
        case ENGINEER_REMOVE_BRIDGE: acted = RemoveScriptedBridge(action, path, selection, count); break;
        case ENGINEER_DAMAGE: acted = DamageScriptedHexside(action, path, selection, count); break;
        default: break;
        }
        if (acted)
            return true;
    }
    return false;
}

// An action gives way to a later entry of the list that names the same hexside from its other end,
// once that entry's turn has come. If this action has turn 10 and the opposite one turn 20, this
// one still runs on turn 19 and is dropped from turn 20 on.
bool CGameAIMove::IsActionSuperseded(const CAIEngineerActionList::Node* node) const
{
    const CAIEngineerAction& a = node->value;
    for (const CAIEngineerActionList::Node* later = node->next; later; later = later->next) {
        const CAIEngineerAction& b = later->value;
        CHexDirection between;
        between.SetBetween(b.m_x, b.m_y, a.m_x, a.m_y);
        if (b.m_turn > a.m_turn && m_turnRecord.m_turn >= b.m_turn && between == b.m_direction
            && b.m_direction.Opposite() == a.m_direction)
            return true;
    }
    return false;
}

// MARK_AI_4 makes FindEngineer pass over a unit. The loop does not stop at the first match,
// because each worker on the hexside has to be marked.
bool CGameAIMove::MarkBridgeWorkers(int x, int y, CHexDirection facing)
{
    bool found = false;
    for (CPlacedUnit& unit : GetStackAt(x, y)) {
        if (IsBridgeWork(unit) && unit.m_facing == facing) {
            unit.m_marks |= MARK_AI_4;
            found = true;
        }
    }
    return found;
}

// Finds the nearest suitable engineer and reserves it with MARK_AI_4, so that the next search
// passes it over. The mark stays even if the caller then fails to use the engineer. selection and
// count are written only on success, and hex tells the caller whether a march is still needed.
bool CGameAIMove::TakeEngineer(const CObNode* organization, int x, int y, bool needBridgeAbility, CHexPair& hex,
                               int* selection, int& count)
{
    int position = 0;
    if (!FindEngineer(organization, x, y, needBridgeAbility, hex, position))
        return false;
    UnitAt(hex.GetX(), hex.GetY(), position)->m_marks |= MARK_AI_4;
    selection[0] = position;
    count = 1;
    return true;
}

bool CGameAIMove::MarchEngineerTo(const CHexPair& from, const CHexPair& to, int* selection, int& count,
                                  CHexList& path)
{
    CHexPair target = to;
    return MarchUnitsToward(from.GetX(), from.GetY(), target, selection, count, path);
}

// Expects the engineer's position in selection[0]. Path, action text and entry reactions follow
// only when the operation was accepted, so a refusal leaves no trace in the path and the caller
// can try something else. Callers pass NONE where no hexside is to be bridged, as when removing a
// bridge.
bool CGameAIMove::PerformBridgeOperations(int x, int y, int* selection, CHexDirection direction, CHexList& path)
{
    if (!TryBridgeOperations(x, y, selection, 1, direction.GetValue()))
        return false;
    path.Append(CHexPair(x, y));
    SetActionText("Performing bridge operations", x, y, selection, 1);
    CheckEntryReactions(selection, 1, x, y);
    return true;
}

// Works in stages over several calls: the engineer marches to the hex, holds there if it arrived
// in travel mode, and starts the bridge once the action's turn has come. For turn 30 the march may
// begin on turn 20, but no bridge is started before turn 30.
bool CGameAIMove::BuildScriptedBridge(const CAIEngineerAction& action, CHexList& path, int* selection, int& count)
{
    const int x = action.m_x, y = action.m_y;
    const CHexDirection d = action.m_direction;
    int nx, ny;
    m_map.GetNeighbour(d, x, y, nx, ny);
    // Work already under way on the hexside, from either end, keeps its
    // engineers for itself.
    const bool underWay = MarkBridgeWorkers(x, y, d);
    if (underWay || GetHexSide(x, y) == OtherSide(m_turnRecord.m_side) || MarkBridgeWorkers(nx, ny, d.Opposite()))
        return false;
    CHexPair hex;
    if (!TakeEngineer(nullptr, x, y, true, hex, selection, count))
        return false;
    if (!(hex == CHexPair(x, y)))
        return MarchEngineerTo(hex, CHexPair(x, y), selection, count, path);
    const CPlacedUnit& engineer = *UnitAt(x, y, selection[0]);
    if (engineer.HasStatus(TRAVEL_MODE))
        return HoldPosition(selection, x, y, path, false);
    return m_turnRecord.m_turn >= action.m_turn && !IsBridgeWork(engineer)
        && PerformBridgeOperations(x, y, selection, d, path);
}

// Looks first for a unit maintaining the bridge from the action's hex and, from the action's turn
// on, has it take the bridge up. Otherwise a unit maintaining it from the far end is marched over
// to the action's hex, which can happen during the lead turns too.
bool CGameAIMove::RemoveScriptedBridge(const CAIEngineerAction& action, CHexList& path, int* selection, int& count)
{
    const int x = action.m_x, y = action.m_y;
    const CHexDirection d = action.m_direction;
    if (m_turnRecord.m_turn >= action.m_turn) {
        int position = 0;
        for (const CPlacedUnit& unit : GetStackAt(x, y)) {
            // Positions count from 1 and include the units passed over, so this must come before
            // the continue. A match on the third unit gives 3.
            ++position;
            if (!unit.HasStatus(MAINTAINING_BRIDGE) || unit.HasStatus(BUILDING_BRIDGE) || !(unit.m_facing == d))
                continue;
            selection[0] = position;
            count = 1;
            if (PerformBridgeOperations(x, y, selection, CHexDirection::NONE, path))
                return true;
            // Only the first matching unit is tried; after a refusal the far end is searched.
            break;
        }
    }
    int nx, ny;
    m_map.GetNeighbour(d, x, y, nx, ny);
    int position = 0;
    for (const CPlacedUnit& unit : GetStackAt(nx, ny)) {
        ++position;
        if (unit.HasStatus(MAINTAINING_BRIDGE) && unit.m_facing == d.Opposite()) {
            selection[0] = position;
            count = 1;
            return MarchEngineerTo(CHexPair(nx, ny), CHexPair(x, y), selection, count, path);
        }
    }
    return false;
}

// Chooses the hex to work from, brings an engineer there, and makes the attempt once the action's
// turn has come. Nothing is done if the hexside or the far bridge is already damaged, or if the
// enemy holds the hex.
bool CGameAIMove::DamageScriptedHexside(const CAIEngineerAction& action, CHexList& path, int* selection, int& count)
{
    const int x = action.m_x, y = action.m_y;
    const CHexDirection d = action.m_direction;
    if (m_damagedHexsides.At(x, y).Contains(d.GetValue()) || GetHexSide(x, y) == OtherSide(m_turnRecord.m_side))
        return false;
    int nx, ny;
    m_map.GetNeighbour(d, x, y, nx, ny);
    if (TestHexFlags(nx, ny, HEX_BRIDGE_DAMAGED))
        return false;
    CHexPair work(x, y);
    // An unwired bridge on the far hex draws the engineer onto that hex first. Once the hex has
    // HEX_BRIDGE_WIRED, the work hex is the action's own again, and the next search is made around
    // it.
    if (m_map.IsWaterHexWithRoadAcross(nx, ny) && !TestHexFlags(nx, ny, HEX_BRIDGE_WIRED))
        work = CHexPair(nx, ny);
    CHexPair hex;
    if (!TakeEngineer(nullptr, work.GetX(), work.GetY(), false, hex, selection, count))
        return false;
    if (!(hex == work))
        return MarchEngineerTo(hex, work, selection, count, path);
    const int wx = work.GetX(), wy = work.GetY();
    const CPlacedUnit& engineer = *UnitAt(wx, wy, selection[0]);
    // On a bridge hex an engineer not yet at work begins bridge operations before anything else,
    // without waiting for the action's turn. If that is refused, control falls through to the
    // tests below.
    if (m_map.IsWaterHexWithRoadAcross(wx, wy) && !engineer.HasStatus(BUILDING_BRIDGE)
        && PerformBridgeOperations(wx, wy, selection, CHexDirection::NONE, path))
        return true;
    if (engineer.HasStatus(TRAVEL_MODE))
        return HoldPosition(selection, wx, wy, path, false);
    return m_turnRecord.m_turn >= action.m_turn && AttemptDamage(wx, wy, selection, d, CHexPair(nx, ny), path);
}

// Returns true for an attempt that was made, even when deception spoiled it, since the step has
// then been used. False means that the attempt was refused, and the path is unchanged.
bool CGameAIMove::AttemptDamage(int x, int y, int* selection, CHexDirection direction, const CHexPair& across,
                                CHexList& path)
{
    bool deceived = false;
    // The rules refuse a spoiled attempt to the player; here it was made.
    if (!AttemptBridgeDamage(x, y, selection, 1, direction.GetValue(), deceived) && !deceived)
        return false;
    path.Append(CHexPair(x, y));
    if (deceived) {
        SetActionText("Damage attempt failed due to Deception", x, y, selection, 1);
        return true;
    }
    // When the engineer already stands on the far hex, as it does on an unwired bridge, across
    // equals its own hex and must not enter the path twice. The ditch work passes an unset pair,
    // so its path gets one hex.
    if (!across.IsNone() && !(across == CHexPair(x, y)))
        path.Append(across);
    m_actionDirection = direction;
    SetActionText("Attempting damage", x, y, selection, 1);
    return true;
}

// Finds the nearest free engineer of the side. Between hexes at equal distance the first one
// scanned wins, but within one stack the last suitable unit does, because best is compared only
// before a stack is entered. hex and position are written only when a unit fits, and position
// counts from 1 as in the selection arrays.
bool CGameAIMove::FindEngineer(const CObNode* organization, int x, int y, bool needBridgeAbility, CHexPair& hex,
                               int& position) const
{
    const int side = m_turnRecord.m_side;
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, kEngineerSearchRadius, x0, x1, y0, y1);
    int best = INT_MAX;
    bool found = false;
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            const int distance = HexDistance(x, y, hx, hy);
            if (distance >= best)
                continue;
            // An engineer that is building is normally left to its work, but one on a water hex
            // with a road across may still be taken. DamageScriptedHexside needs this to find
            // again the engineer it set to work on such a bridge.
            const bool roadWater = m_map.IsWaterHexWithRoadAcross(hx, hy);
            int place = 0;
            for (const CPlacedUnit& unit : GetStackAt(hx, hy)) {
                ++place;
                const CObUnit* record = unit.m_unit;
                // Only the side's own engineers: an enemy one nearer would
                // never start the task.
                if (!record || unit.GetSide() != side || record->m_type != ENG || (unit.m_marks & MARK_AI_4)
                    || (organization && !organization->IsCommandAncestorOf(record))
                    || (needBridgeAbility && !record->HasAbility(ABILITY_BRIDGE_ENGINEER))
                    || (unit.HasStatus(BUILDING_BRIDGE) && !roadWater) || unit.HasStatus(MAINTAINING_BRIDGE | BROKEN))
                    continue;
                hex = CHexPair(hx, hy);
                position = place;
                best = distance;
                found = true;
            }
        }
    }
    return found;
}

// Looks at the hexside from both ends, so a caller need not ask again from the other hex. A stack
// counts only if its hex belongs to the side to move. An invalid direction or one leading off the
// map gives false.
bool CGameAIMove::HasBridgeWorkAcross(int x, int y, CHexDirection d) const
{
    const int side = m_turnRecord.m_side;
    int nx, ny;
    if (!d.IsValid() || !m_map.GetNeighbour(d, x, y, nx, ny))
        return false;
    const auto faces = [&](int hx, int hy, CHexDirection facing) {
        if (GetHexSide(hx, hy) != side)
            return false;
        for (const CPlacedUnit& unit : GetStackAt(hx, hy)) {
            if (IsBridgeWork(unit) && unit.m_facing == facing)
                return true;
        }
        return false;
    };
    return faces(x, y, d) || faces(nx, ny, d.Opposite());
}

// Checks five hexsides: the one between a and b, and those one turn clockwise and counterclockwise
// from it, seen from a and from b. The shared hexside is asked about only from a, since
// HasBridgeWorkAcross covers both ends.
bool CGameAIMove::IsBridgeWorkNear(const CHexPair& a, const CHexPair& b) const
{
    CHexDirection toB, toA;
    toB.SetBetween(a.GetX(), a.GetY(), b.GetX(), b.GetY());
    toA.SetBetween(b.GetX(), b.GetY(), a.GetX(), a.GetY());
    return HasBridgeWorkAcross(a.GetX(), a.GetY(), toB) || HasBridgeWorkAcross(a.GetX(), a.GetY(), toB.Clockwise())
        || HasBridgeWorkAcross(a.GetX(), a.GetY(), toB.CounterClockwise())
        || HasBridgeWorkAcross(b.GetX(), b.GetY(), toA.Clockwise())
        || HasBridgeWorkAcross(b.GetX(), b.GetY(), toA.CounterClockwise());
}

// Relaxes its demands pass by pass: the first refuses unusable and mined hexes, the second only
// mined ones, the third neither. The hexside must be bridgeable and clear of nearby bridge work in
// each pass. As soon as a pass has a candidate, its result is final, so a refused operation does
// not lead to a further pass.
bool CGameAIMove::StartBridge(int* selection, int x, int y, CHexList& path)
{
    for (int pass = 0; pass < 3; ++pass) {
        // A new chooser for each pass keeps the draws separate.
        CRandomChooser chooser;
        CHexDirection chosen = CHexDirection::NONE;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (!m_map.GetNeighbour(d, x, y, nx, ny) || !IsBridgeableHexside(x, y, nx, ny)
                || IsBridgeWorkNear(CHexPair(x, y), CHexPair(nx, ny)))
                continue;
            if (pass == 0 && IsUnusableHex(nx, ny))
                continue;
            if (pass <= 1 && HasMines(nx, ny))
                continue;
            if (chooser.Offer())
                chosen = d;
        }
        if (chosen.IsValid())
            return PerformBridgeOperations(x, y, selection, chosen, path);
    }
    return false;
}

// Away from the objective the unit only moves toward it, and only while its own side holds the hex
// and the enemy has not identified what is there. On the objective it starts a bridge unless it is
// already at bridge work.
bool CGameAIMove::BridgeOwnObjective(int* selection, int& count, int x, int y, CHexList& path)
{
    const CHexPair objective = CurrentOrder().m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    if (!HasBridgeableHexside(ox, oy))
        return false;
    if (!(objective == CHexPair(x, y)))
        return GetHexSide(ox, oy) == m_turnRecord.m_side && GetEnemySpotLevel(ox, oy) != SPOT_IDENTIFIED
            && MoveUnitToward(selection, count, x, y, objective, path);
    return !IsBridgeWork(*UnitAt(x, y, selection[0])) && StartBridge(selection, x, y, path);
}

bool CGameAIMove::BridgeAtOwnHex(int* selection, int& count, int x, int y, CHexList& path)
{
    const CHexPair objective = CurrentOrder().m_objective;
    if (!IsCurrentOrder(AI_ORDER_SCENARIO_TARGET) || !HasBridgeableHexside(x, y))
        return false;
    // Moving on to the objective has priority. The unit bridges from its present hex only if it
    // stands on the objective already or the move failed, so a false result here is not yet the
    // end.
    if (!(objective == CHexPair(x, y)) && MoveUnitToward(selection, count, x, y, objective, path))
        return true;
    const CPlacedUnit* unit = UnitAt(x, y, selection[0]);
    return unit && !IsBridgeWork(*unit) && StartBridge(selection, x, y, path);
}

// Brings the unit to the objective and there draws one ditch hexside that is not yet damaged. With
// ditches on three hexsides and one of them damaged, the draw is between the other two. If none is
// left, chosen stays NONE and the result is false.
bool CGameAIMove::DamageObjectiveDitch(int* selection, int& count, int x, int y, CHexList& path)
{
    const CHexPair objective = CurrentOrder().m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    const CHexDirection ditches = m_antiTankDitches.At(ox, oy);
    if (ditches.IsEmpty())
        return false;
    if (!(objective == CHexPair(x, y)))
        return GetHexSide(ox, oy) == m_turnRecord.m_side && MoveUnitToward(selection, count, x, y, objective, path);
    // From here on the unit stands on the objective, so x, y and ox, oy are the same hex and the
    // two direction sets can be compared.
    const CHexDirection damaged = m_damagedHexsides.At(x, y);
    CRandomChooser chooser;
    CHexDirection chosen = CHexDirection::NONE;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        if (ditches.Contains(d.GetValue()) && !damaged.Contains(d.GetValue()) && chooser.Offer())
            chosen = d;
    }
    return chosen.IsValid() && AttemptDamage(x, y, selection, chosen, CHexPair(), path);
}

bool CGameAIMove::ObjectiveBridgeTask(CHexList& path, int* selection, int& count)
{
    if (!m_objectiveBridgePending)
        return false;
    // Cleared before the tests, so the task gets one try whether or not it acts, until the flag is
    // set again.
    m_objectiveBridgePending = false;
    const CAIOrder& order = CurrentOrder();
    const CHexPair objective = order.m_objective;
    const int ox = objective.GetX(), oy = objective.GetY();
    // The objective must be held, still need a bridge and have no work under way. This is settled
    // before TakeEngineer, so that no engineer is reserved for a task that cannot start.
    if (!HasBridgeableHexside(ox, oy) || GetHexSide(ox, oy) != m_turnRecord.m_side || HasUnitBridgeAdjacent(ox, oy)
        || IsOrderBridgeWorkUnderWay())
        return false;
    CHexPair hex;
    // Without a parent any engineer of the side will do.
    if (!TakeEngineer(order.m_organization->m_parent, ox, oy, true, hex, selection, count))
        return false;
    // The spotting test applies only to the approach; an engineer already on the objective goes on
    // regardless.
    if (!(hex == objective))
        return GetEnemySpotLevel(ox, oy) != SPOT_IDENTIFIED && MarchEngineerTo(hex, objective, selection, count, path);
    const CPlacedUnit& engineer = *UnitAt(ox, oy, selection[0]);
    if (engineer.HasStatus(TRAVEL_MODE))
        return HoldPosition(selection, ox, oy, path, false);
    return !IsBridgeWork(engineer) && StartBridge(selection, ox, oy, path);
}

// On the objective a working bridge engineer counts whether or not it belongs to the order.
// Elsewhere in the order's rectangle only the order's own units count, so that a neighbour's
// bridge does not hold this one up.
bool CGameAIMove::IsOrderBridgeWorkUnderWay() const
{
    const CAIOrder& order = CurrentOrder();
    const auto working = [](const CPlacedUnit& unit) {
        return unit.m_unit && unit.m_unit->HasAbility(ABILITY_BRIDGE_ENGINEER) && IsBridgeWork(unit);
    };
    for (const CPlacedUnit& unit : GetStackAt(order.m_objective.GetX(), order.m_objective.GetY())) {
        if (working(unit))
            return true;
    }
    const CHexRect& rect = order.m_rect;
    // An order without a rectangle is judged by its objective alone.
    if (rect.IsEmpty())
        return false;
    // Both ends of the rectangle belong to it, hence the <= in both loops.
    for (int x = rect.m_minX; x <= rect.m_maxX; ++x) {
        for (int y = rect.m_minY; y <= rect.m_maxY; ++y) {
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                if (IsOrderUnit(unit) && working(unit))
                    return true;
            }
        }
    }
    return false;
}
