/*
 * Answers the commands 601 to 609, each of which opens a dialog on the units or events of the
 * game. Four dialogs are created with the layer and used again at each opening; the others live on
 * the stack for one call. A selection made inside a dialog comes back through a member callback,
 * which moves the map while the dialog is still open. Commands that change the game redraw the
 * map, send the change to the other players and set the modified flag, in contrast to those that
 * only inform.
 */
#include "CUnitsFrame.h"

#include "CAirAvailDialog.h"
#include "CArrivedDialog.h"
#include "CCorpsAttachDialog.h"
#include "CDeceptionDialog.h"
#include "CEventListDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "CScheduleDialog.h"
#include "CStrategyDialog.h"
#include "CSupplyVarDialog.h"
#include "CViewOperationDialog.h"

CUnitsFrame::CUnitsFrame()
{
    BindCommand(601, [this] { OnScheduled(); });
    BindCommand(602, [this] { OnArrived(); });
    BindCommand(603, [this] { OnReleases(); });
    BindCommand(604, [this] { OnAirAvailability(); });
    BindCommand(605, [this] { OnCorpsAttachments(); });
    BindCommand(606, [this] { OnSupplyVariations(); });
    BindCommand(607, [this] { OnWithdrawals(); });
    BindCommand(608, [this] { OnDeceptionUnits(); });
    BindCommand(609, [this] { OnStrategies(); });
}

CUnitsFrame::~CUnitsFrame() = default;

void CUnitsFrame::CreateLayerDialogs()
{
    // The base layer's dialogs come first here and go last in DestroyLayerDialogs. These calls
    // must pair up, since the commands use the four pointers without a test.
    CAIFrame::CreateLayerDialogs();
    CGame* game = &GetGame();
    m_scheduleDialog = std::make_unique<CScheduleDialog>(this, game);
    m_scheduleDialog->SetCallback(MakeMemberCallback(this, &CUnitsFrame::OnScheduleSelect));
    m_arrivedDialog = std::make_unique<CArrivedDialog>(this, game);
    m_arrivedDialog->SetCallback(MakeMemberCallback(this, &CUnitsFrame::PlaceArrivedGroup));
    m_releaseDialog = std::make_unique<CReleaseDialog>(this, game);
    m_releaseDialog->SetCallback(MakeMemberCallback(this, &CUnitsFrame::OnReleaseSelect));
    m_withdrawDialog = std::make_unique<CWithdrawDialog>(this, game);
    m_withdrawDialog->SetCallback(MakeMemberCallback(this, &CUnitsFrame::OnWithdrawalSelect));
}

void CUnitsFrame::DestroyLayerDialogs()
{
    m_scheduleDialog.reset();
    m_arrivedDialog.reset();
    m_releaseDialog.reset();
    m_withdrawDialog.reset();
    CAIFrame::DestroyLayerDialogs();
}

void CUnitsFrame::OnScheduled()
{
    // Only information: no check of control.
    m_scheduleDialog->SetIconMode(GetMapView().AreGraphicalUnitIcons());
    // Handed over at each opening, because the dialog is kept while the map view can change its
    // symbols in between.
    m_scheduleDialog->SetSymbols(GetMapView().GetMaskedSymbols());
    m_scheduleDialog->exec();
}

void CUnitsFrame::OnScheduleSelect()
{
    const int x = m_scheduleDialog->GetSelectedX();
    const int y = m_scheduleDialog->GetSelectedY();
    // A -1 in either coordinate means the selected entry has no hex, and the map stays where it
    // is.
    if (x != -1 && y != -1)
        GoToHex(x, y, false);
}

void CUnitsFrame::OnReleases()
{
    ShowEventDialog(*m_releaseDialog, "Cannot show releases while under remote control");
}

void CUnitsFrame::OnWithdrawals()
{
    ShowEventDialog(*m_withdrawDialog, "Cannot show withdrawals while under remote control");
}

void CUnitsFrame::OnReleaseSelect()
{
    GoToSelectedOrganization(*m_releaseDialog);
}

void CUnitsFrame::OnWithdrawalSelect()
{
    GoToSelectedOrganization(*m_withdrawDialog);
}

void CUnitsFrame::ShowEventDialog(CEventListDialog& dialog, const char* refusal)
{
    if (!IsLocalControl())
        return ShowStatusMessage(refusal);
    // While the dialog runs, its callback highlights each organisation selected. Closing with OK
    // keeps the last highlight; any other way clears it.
    if (dialog.exec() != QDialog::Accepted)
        HighlightOrganization(nullptr);
}

void CUnitsFrame::GoToSelectedOrganization(const CEventListDialog& dialog)
{
    const CObNode* organization = dialog.GetSelectedOrganization();
    // Set even when no centre hex is found below, so an organisation without a place on the map is
    // still the highlighted one.
    HighlightOrganization(organization);
    const CHexPair centre = GetGame().GetUnitsCentreHex(organization);
    if (centre.GetX() != -1 && centre.GetY() != -1)
        GoToHex(centre.GetX(), centre.GetY(), false);
}

void CUnitsFrame::OnAirAvailability()
{
    CAirAvailDialog dialog(this, &GetGame());
    dialog.exec();
}

void CUnitsFrame::OnSupplyVariations()
{
    CSupplyVarDialog dialog(this, &GetGame());
    dialog.exec();
}

void CUnitsFrame::OnCorpsAttachments()
{
    CGame& game = GetGame();
    // Read before the dialog opens and used again for the sending, so both concern the same side.
    const int side = game.m_turnRecord.m_side;
    if (!IsLocalControl())
        return ShowStatusMessage("Cannot manage Corps Attachments while under remote control");
    if (game.IsSideHiddenAi(side))
        return ShowStatusMessage("Cannot manage Corps Attachments for side under Fog-Of-War");
    if (!IsLocalCommander())
        return ShowStatusMessage("Only the Commander can change Corps assignments");
    if (!game.AreCorpsAttachmentsPossible())
        return ShowStatusMessage("Corps Attachments are not possible at this time");
    CCorpsAttachDialog dialog(this, &game);
    dialog.exec(); // every change is made at once, however the dialog closes
    // Asks the dialog itself and not its result: changes made before a Cancel stand, and must
    // still be drawn and sent.
    if (!dialog.IsChanged())
        return;
    GetMapView().RedrawAll();
    SendCorpsAttachments(side);
    SetModifiedFlag(true);
}

void CUnitsFrame::OnDeceptionUnits()
{
    CGame& game = GetGame();
    if (!IsLocalControl())
        return ShowStatusMessage("Cannot deploy Deception Units while under remote control");
    if (game.IsSideHiddenAi(game.m_turnRecord.m_side))
        return ShowStatusMessage("Cannot deploy Deception Units for side under Fog-Of-War");
    if (!IsLocalCommander())
        return ShowStatusMessage("Only the Commander can deploy Deception Units");
    // The hot spot at the moment of the command is the destination; the dialog then yields the
    // unit and the hex it comes from.
    const int hx = GetMapView().GetHotSpotX();
    const int hy = GetMapView().GetHotSpotY();
    CDeceptionDialog dialog(this, &game, hx, hy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool redeployment = dialog.IsRedeployment();
    // Can only be tested now, since the choice in the dialog decides whether this is a
    // redeployment. A first deployment is not bound by it.
    if (redeployment && !game.AreCorpsAttachmentsPossible())
        return ShowStatusMessage("Deception Unit redeployment is not possible at this time");
    CStackNode* unit = dialog.GetChosenUnit();
    if (!unit)
        return;
    const int sx = dialog.GetChosenX();
    const int sy = dialog.GetChosenY();
    const CStr result = game.DeployDeceptionUnit(unit, sx, sy, hx, hy, redeployment);
    // A text that is not empty is the reason for a refusal; it is shown, and nothing is redrawn,
    // sent or marked as modified.
    if (!result.IsEmpty())
        return ShowStatusMessage(result.GetText());
    RedrawHotSpot();
    // Both ends of the move are redrawn and sent, the destination first and then the hex the unit
    // came from.
    SendHexState(hx, hy);
    GetMapView().RedrawHex(sx, sy);
    SendHexState(sx, sy);
    SetModifiedFlag(true);
}

void CUnitsFrame::OnStrategies()
{
    // Declared before the dialog, which holds only a bare pointer to it, so that it is destroyed
    // after the dialog.
    const std::unique_ptr<CMemberCallback> callback = MakeMemberCallback(this, &CUnitsFrame::OnOperationSelect);
    CStrategyDialog dialog(this, &GetGame());
    dialog.SetCallback(callback.get());
    dialog.SetSymbols(GetMapView().GetMaskedSymbols());
    dialog.exec();
}

void CUnitsFrame::OnOperationSelect()
{
    // The callback carries no dialog of its own, so the open one is found through this global.
    // CTurnFrame uses the same method while a strategy decision is being made.
    if (!g_openOperationDialog)
        return;
    const int x = g_openOperationDialog->GetSelectedX();
    const int y = g_openOperationDialog->GetSelectedY();
    if (x != -1 && y != -1)
        GoToHex(x, y, false);
}
