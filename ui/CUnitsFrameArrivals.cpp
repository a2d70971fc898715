// The Units layer's arrived reinforcements: the Arrived command and the
// placement of a group on the map.

#include "CUnitsFrame.h"

#include "CArrivedDialog.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "StackPositions.h"

void CUnitsFrame::OnArrived()
{
    ShowArrivedDialog();
}

bool CUnitsFrame::ShowArrivedDialog()
{
    const char* refusal = !IsLocalControl()     ? "Cannot show arrived units while under remote control"
                          : !IsLocalCommander() ? "Only Commander can place reinforcements"
                                                : nullptr;
    if (refusal) {
        ShowStatusMessage(refusal);
        GetInfoWindow().Refresh();
        return false;
    }
    if (m_arrivedDialog->exec() != QDialog::Accepted) {
        GetInfoWindow().Refresh();
        return false;
    }
    PlaceArrivedGroup();
    return true;
}

void CUnitsFrame::PlaceArrivedGroup()
{
    CReinforcementGroupList& groups = GetGame().GetAvailableReinforcements(-1);
    // A number naming no group of the list places nothing.
    const int number = m_arrivedDialog->GetSelectedGroupNumber();
    CReinforcementGroupList::Node* node = number > 0 ? groups.GetHead() : nullptr;
    for (int place = 1; node && place < number; ++place)
        node = node->next;
    if (node) {
        PlaceGroupUnits(node->value);
        // A group left with units keeps its place, so its number holds.
        if (node->value.m_units.IsEmpty()) {
            groups.Remove(node);
            SendReinforcementPlaced(number);
        }
        if (groups.IsEmpty() && m_arrivedDialog->isVisible())
            m_arrivedDialog->accept();
    }
    GetInfoWindow().Refresh();
}

void CUnitsFrame::PlaceGroupUnits(CReinforcementGroup& group)
{
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    int positions[CGameMovement::MAX_SELECTION];
    CHexList changed;
    bool sounded = false;
    while (!group.m_units.IsEmpty()) {
        int count = 0;
        CHexPair hex;
        const CStr result = game.PlaceReinforcements(group, positions, count, hex, changed);
        const bool placed = result.IsEmpty();
        if (placed && !sounded) {
            PlayArrivalSound(group);
            sounded = true;
        }
        // Units leave the group even when none lands in the landing hex:
        // those landing beside an enemy-held one, or lost, or a struck area
        // before a refusal, change the battle all the same.
        if (placed || !changed.IsEmpty())
            SetModifiedFlag(true);
        const int x = hex.GetX();
        const int y = hex.GetY();
        if (count > 0) {
            ClearMovementUndo();
            SetHotSpotAndScroll(x, y, false);
            StackPositionsToSelection(positions, count);
            SetHotSpotWithSelection(x, y, positions, count);
            view.RedrawAroundHex(x, y);
        }
        if (count > 0 || !changed.IsEmpty()) {
            view.RedrawHexList(changed);
            SendHexListStates(changed);
            changed.Clear();
        }
        if (count > 0) {
            SendMove(x, y, x, y);
            SelectionToStackPositions(positions, count);
            // The reports are modal children of a running dialog, which
            // they block while they are shown.
            QWidget* parent = m_arrivedDialog->isVisible() ? m_arrivedDialog.get() : GetReportParent();
            PushReportSettings(parent, false, GetReportDelay());
            CheckMineAttack(positions, count, x, y);
            CheckReactionFire(x, y, true);
            PopReportSettings();
        }
        if (!placed) {
            ShowStatusMessage(result.GetText());
            break;
        }
    }
}
