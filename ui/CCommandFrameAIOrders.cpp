// A/I orders given by Alt with a click or a drag: the organisation of the
// first selected unit, below corps level, and its subordinates with an HQ
// get orders toward the hex.

#include "CCommandFrame.h"

#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "CObOrganization.h"

namespace {

// The highest organisation of the unit's chain below corps level; a unit
// without an organisation gets the order itself.
const CObNode* FindOrderedOrganization(const CObNode* unit)
{
    const CObNode* organization = unit->m_parent ? unit->m_parent : unit;
    while (organization->m_parent && organization->m_parent->m_echelon >= ECHELON_DIVISION)
        organization = organization->m_parent;
    return organization;
}

} // namespace

void CCommandFrame::IssueAIOrder(int x, int y)
{
    ClearBlockedHexMarker();
    ClearMovementUndo();
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    const int sx = view.GetHotSpotX();
    const int sy = view.GetHotSpotY();
    int positions[CHexInfoWnd::MAX_SELECTION];
    const int count = GetSelectedStackPositions(sx, sy, positions);
    const CPlacedUnit* first = count > 0 ? game.GetStackUnit(sx, sy, positions[0]) : nullptr;
    if (!first || !first->m_unit) {
        ShowStatusMessage("No units have been selected to issue A/I Orders");
        return;
    }
    if (game.GetHexSide(sx, sy) != game.m_turnRecord.m_side) {
        ShowStatusMessage("Cannot issue A/I orders for units from other side");
        return;
    }
    const CObNode* organization = FindOrderedOrganization(first->m_unit);
    if (!IsUnitControlled(organization)) {
        ShowStatusMessage("Units are not under your command");
        return;
    }
    game.CreateAIOrder(organization, x, y, true);
    SendAIOrder(organization, x, y, true);
    if (const auto* formation = dynamic_cast<const CObOrganization*>(organization)) {
        for (const CObNode* child : formation->m_children) {
            if (child->HasHQUnit() && IsUnitControlled(child)) {
                game.CreateAIOrder(child, x, y, false);
                SendAIOrder(child, x, y, false);
            }
        }
    }
    HighlightOrganization(organization);
    view.ShowAIOrders(true);
    SetModifiedFlag(true);
}
