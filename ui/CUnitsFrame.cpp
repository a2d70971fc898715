#include "CUnitsFrame.h"

#include "CAirAvailDialog.h"
#include "CCorpsAttachDialog.h"
#include "CDeceptionDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "CStrategyDialog.h"
#include "CSupplyVarDialog.h"
#include "CViewOperationDialog.h"

CUnitsFrame::CUnitsFrame()
{
    BindCommand(604, [this] { OnAirAvailability(); });
    BindCommand(605, [this] { OnCorpsAttachments(); });
    BindCommand(606, [this] { OnSupplyVariations(); });
    BindCommand(608, [this] { OnDeceptionUnits(); });
    BindCommand(609, [this] { OnStrategies(); });
}

CUnitsFrame::~CUnitsFrame() = default;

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
    const int hx = GetMapView().GetHotSpotX();
    const int hy = GetMapView().GetHotSpotY();
    CDeceptionDialog dialog(this, &game, hx, hy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool redeployment = dialog.IsRedeployment();
    if (redeployment && !game.AreCorpsAttachmentsPossible())
        return ShowStatusMessage("Deception Unit redeployment is not possible at this time");
    CStackNode* unit = dialog.GetChosenUnit();
    if (!unit)
        return;
    const int sx = dialog.GetChosenX();
    const int sy = dialog.GetChosenY();
    const CStr result = game.DeployDeceptionUnit(unit, sx, sy, hx, hy, redeployment);
    if (!result.IsEmpty())
        return ShowStatusMessage(result.GetText());
    RedrawHotSpot();
    SendHexState(hx, hy);
    GetMapView().RedrawHex(sx, sy);
    SendHexState(sx, sy);
    SetModifiedFlag(true);
}

void CUnitsFrame::OnStrategies()
{
    const std::unique_ptr<CMemberCallback> callback = MakeMemberCallback(this, &CUnitsFrame::OnOperationSelect);
    CStrategyDialog dialog(this, &GetGame());
    dialog.SetCallback(callback.get());
    dialog.SetSymbols(GetMapView().GetMaskedSymbols());
    dialog.exec();
}

void CUnitsFrame::OnOperationSelect()
{
    if (!g_openOperationDialog)
        return;
    const int x = g_openOperationDialog->GetSelectedX();
    const int y = g_openOperationDialog->GetSelectedY();
    if (x != -1 && y != -1)
        GoToHex(x, y, false);
}
