// The artillery dialog of the Command layer: its life, command 314 and its
// callbacks, and the battery it offers to the map's right click.

#include "CCommandFrame.h"

#include "CArtDialog.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"

int CCommandFrame::OnCreate()
{
    if (CTurnFrame::OnCreate() == -1)
        return -1;
    m_artDialog->Create();
    return 0;
}

void CCommandFrame::CreateLayerDialogs()
{
    CTurnFrame::CreateLayerDialogs();
    m_artDialog = std::make_unique<CArtDialog>(this, GetGame(), GetMapView().GetMaskedSymbols(),
                                               MakeMemberCallback(this, &CCommandFrame::OnArtillerySelection),
                                               MakeMemberCallback(this, &CCommandFrame::OnArtilleryFind));
    ApplyUnitIcons(m_artDialog->GetList());
}

void CCommandFrame::DestroyLayerDialogs()
{
    m_artDialog.reset();
    CTurnFrame::DestroyLayerDialogs();
}

void CCommandFrame::ToggleUnitIcons()
{
    CTurnFrame::ToggleUnitIcons();
    ApplyUnitIcons(m_artDialog->GetList());
}

void CCommandFrame::HideArtilleryDialog()
{
    if (!m_artDialog)
        return;
    const bool shown = m_artDialog->IsActive() && m_artDialog->isVisible();
    m_artDialog->Hide();
    if (shown)
        RestoreClickMode();
}

void CCommandFrame::OnArtilleryDialog()
{
    ClearBlockedHexMarker();
    if (!IsLocalControl()) {
        ShowStatusMessage("Artillery dialog unavailable while under Remote Control");
        return;
    }
    const CGame& game = GetGame();
    const int phase = game.m_turnRecord.m_phase;
    if (game.IsPhased() && phase != PHASE_DEFENSIVE_FIRE && phase != PHASE_OFFENSIVE_FIRE) {
        ShowStatusMessage("Artillery dialog only available in fire phase");
        return;
    }
    // The fire mode is set once for the dialog's showing, so that closing
    // it gives back the mode from before.
    const bool shown = m_artDialog->IsActive() && m_artDialog->isVisible();
    if (!m_artDialog->FillAndShow()) {
        if (shown)
            RestoreClickMode();
        ShowStatusMessage("No artillery units available");
        return;
    }
    GetInfoWindow().repaint();
    if (!shown)
        SetClickMode(false);
}

void CCommandFrame::OnArtillerySelection()
{
    CGame& game = GetGame();
    if (const CArtilleryEntry* entry = m_artDialog->GetChosenEntry()) {
        if (const CStackNode* battery = game.FindUnitInHex(entry->x, entry->y, entry->unitId))
            GetMapView().HighlightFireTargets(battery->value, entry->x, entry->y);
        return;
    }
    RedrawHotSpot();
    GetMapView().SetHighlightKind(HIGHLIGHT_NONE);
    RestoreClickMode();
}

void CCommandFrame::OnArtilleryFind()
{
    if (const CArtilleryEntry* entry = m_artDialog->GetChosenEntry())
        GoToHex(entry->x, entry->y, false);
}

bool CCommandFrame::IsBatterySelected()
{
    return m_artDialog && m_artDialog->GetChosenEntry();
}

void CCommandFrame::FireSelectedBatteryAt(int x, int y)
{
    if (const CArtilleryEntry* entry = m_artDialog->GetChosenEntry()) {
        const CArtilleryEntry battery = *entry; // the fire's refresh may drop the entry
        FireArtilleryUnit(battery.unitId, battery.x, battery.y, x, y);
    }
}
