// Reinforcement placement and deception units of the computer: the first
// and third kinds of action in each movement step.

#include "CGameAIMove.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "RecordText.h"

// Each call places from at most one group: the walk stops at the first group that lands something
// and returns true. It must stop there, because PlaceReinforcementGroup may have removed the node,
// and node->next could no longer be read. Only a walk in which no group could land anything clears
// the pending flag, and later calls then return false at once.
bool CGameAIMove::PlaceReinforcementsStep(CHexList& path, int* selection, int& count, CHexList& redraw, int& group)
{
    if (!m_reinforcementsPending)
        return false;
    for (CReinforcementGroupList::Node* node = GetAvailableReinforcements(-1).GetHead(); node; node = node->next) {
        if (PlaceReinforcementGroup(node, path, selection, count, redraw, group))
            return true;
    }
    m_reinforcementsPending = false;
    return false;
}

// On true the node may already be gone from the list, so the caller must not touch it again. On
// false nothing has been reported and path and group are unchanged.
bool CGameAIMove::PlaceReinforcementGroup(CReinforcementGroupList::Node* node, CHexList& path, int* selection,
                                          int& count, CHexList& redraw, int& group)
{
    CHexPair hex;
    if (!TryPlaceReinforcements(node->value, selection, count, hex, redraw))
        return false;
    const int x = hex.GetX(), y = hex.GetY();
    SetActionText("Placing reinforcements", x, y, selection, count);
    path.Append(hex);
    CheckEntryReactions(selection, count, x, y);
    UpdateOrdersFromHex(x, y);
    CReinforcementGroupList& groups = GetAvailableReinforcements(-1);
    // A group that lands a unit a step is reported once.
    if (node != m_lastGroupPlaced) {
        m_lastGroupPlaced = node;
        int place = 1;
        // The group's number is its place in the list counted from 1, so the third node gives 3.
        // It has to be counted before an emptied node is removed below. For a further unit of the
        // same group, group keeps the value the caller passed in.
        for (CReinforcementGroupList::Node* other = groups.GetHead(); other != node; other = other->next)
            ++place;
        group = place;
        // Starts from a fresh group and copies the settings and the position but not the units.
        // The copy keeps these values readable after the node itself has been removed.
        m_placedGroup = CReinforcementGroup();
        m_placedGroup.m_strikeRadius = node->value.m_strikeRadius;
        m_placedGroup.m_scatterTries = node->value.m_scatterTries;
        m_placedGroup.m_arrivalFlags = node->value.m_arrivalFlags;
        m_placedGroup.m_x = node->value.m_x;
        m_placedGroup.m_y = node->value.m_y;
    }
    if (node->value.m_units.IsEmpty()) {
        // Its address may serve a later group, which must count as new.
        m_lastGroupPlaced = nullptr;
        groups.Remove(node);
    }
    return true;
}

// Handles one unit per call. A success returns true with the pending flag still set, so the next
// call scans the map again from hex (0, 0); only a full scan without a deployment clears the flag.
bool CGameAIMove::DeceptionStep(CHexList& path, CHexList& redraw)
{
    const int side = m_turnRecord.m_side;
    // IsSide has to come first, as side is then used as an index into m_deceptionRange. A range of
    // 0 turns deception off for that side.
    if (!IsSide(side) || m_parameters.m_deceptionRange[side] == 0 || !m_deceptionPending)
        return false;
    const int range = m_parameters.m_deceptionRange[side];
    const bool redeploy = AreCorpsAttachmentsPossible();
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            // A deployed unit leaves its list: the walk ends with it.
            bool deployed = false;
            for (CStackNode* node = GetStackAt(x, y).GetHead(); node; node = node->next) {
                const CPlacedUnit& unit = node->value;
                if (GetNationalitySide(unit.GetNationality()) == side && unit.m_unit->HasAbility(ABILITY_DECEPTION_UNIT)
                    && PlaceDeceptionUnit(node, x, y, false, redraw)) {
                    deployed = true;
                    break;
                }
            }
            // Deployed units move at midnight, away from an enemy out of
            // their reach or toward own units in it.
            if (!deployed && redeploy
                && (!IsSideWithinRange(x, y, range, OtherSide(side)) || IsSideWithinRange(x, y, range, side))) {
                for (CStackNode* node = m_deceptionUnits.At(x, y).GetHead(); node; node = node->next) {
                    if (node->value.GetSide() == side && PlaceDeceptionUnit(node, x, y, true, redraw)) {
                        deployed = true;
                        break;
                    }
                }
            }
            if (deployed) {
                // The path receives the hex the unit came from; its new hex went into redraw.
                path.Append(CHexPair(x, y));
                return true;
            }
        }
    }
    m_deceptionPending = false;
    return false;
}

// The first search keeps the full range clear of own units, the second only half of it. With a
// range of 5 the second asks for 5 / 2 = 2 hexes, as the division drops the remainder. If the
// deployment itself is refused, no other hex is tried in this call.
bool CGameAIMove::PlaceDeceptionUnit(CStackNode* node, int x, int y, bool redeployment, CHexList& redraw)
{
    CHexPair target = ChooseDeceptionHex(node, x, y, redeployment, 1);
    if (target.IsNone())
        target = ChooseDeceptionHex(node, x, y, redeployment, 2);
    // A text that is not empty means that the deployment was refused. After a success the node has
    // left its list and must not be used.
    if (target.IsNone() || !DeployDeceptionUnit(node, x, y, target.GetX(), target.GetY(), redeployment).IsEmpty())
        return false;
    SetActionText("Deploying/redeploying Deception Unit", x, y, nullptr, 0);
    redraw.Append(target);
    return true;
}

CHexPair CGameAIMove::ChooseDeceptionHex(const CStackNode* node, int x, int y, bool redeployment, int divisor) const
{
    const int side = m_turnRecord.m_side;
    const int range = m_parameters.m_deceptionRange[side];
    CRandomChooser chooser;
    CHexPair chosen;
    for (const CHexPair& hex : m_aiDeceptionHexes) {
        const int hx = hex.GetX(), hy = hex.GetY();
        // A hex qualifies with an enemy within range, no own unit within the reduced range and no
        // deception unit of the side already there. Offer is asked only about hexes that pass
        // these tests, so rejected ones do not affect the draw.
        if (!m_map.IsOnMap(hx, hy) || HasDeceptionUnit(hx, hy, side)
            || !IsSideWithinRange(hx, hy, range, OtherSide(side)) || IsSideWithinRange(hx, hy, range / divisor, side)
            || !CanDeployDeceptionUnit(node, x, y, hx, hy, redeployment))
            continue;
        if (chooser.Offer())
            chosen = hex;
    }
    return chosen;
}
