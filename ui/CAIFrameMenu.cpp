// The A/I menu: who the computer plays, the advantage, the computer started
// by hand, its orders viewed and deleted, and the A/I dialog's speed keys.

#include "CAIFrame.h"

#include "AIStepTable.h"
#include "CAIDialog.h"
#include "CAdvantageDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "CMemberCallback.h"
#include "COrderDialog.h"

// In normal mode either side can be handed back to a player; in a special mode only the local side
// can, and a refused call changes nothing.
void CAIFrame::OnSideManual(int side)
{
    if (!IsNormalMode() && GetLocalSide() != side) {
        ShowStatusMessage("No A/I changes when special modes are being used");
        return;
    }
    GetGame().SetSideManual(side);
    SetModifiedFlag(true);
    GetMapView().RedrawAll();
    RedrawHotSpot();
    RefreshStatusBar();
}

// Stricter than OnSideManual: in a special mode even the local side is refused when fog is asked
// for.
void CAIFrame::OnSideAutomatic(int side, bool fog)
{
    // Fog of war hides a side from the player at the other screen too.
    if (!IsNormalMode() && (fog || GetLocalSide() != side)) {
        ShowStatusMessage("No A/I changes when special modes are being used");
        return;
    }
    CGame& game = GetGame();
    game.SetSideAutomatic(side, fog);
    // Unless the hidden switch is on, at most one side stays computer-run: turning side 0 over to
    // the computer while it also runs side 1 puts side 1 back to manual.
    if (!IsHiddenSwitchOn() && game.IsSideComputerRun(OtherSide(side)))
        game.SetSideManual(OtherSide(side));
    SetModifiedFlag(true);
    GetMapView().RedrawAll();
    RedrawHotSpot();
    RefreshStatusBar();
    // Comes last, once both sides' settings are final, because it acts only if the side to move is
    // now computer-run.
    StartAIIfComputerSide();
}

// Kind 0 matches a side the computer does not run. The other kinds need the computer-run flag to
// be exactly 1, and then kind 2 matches a hidden A/I side while any other kind matches one that is
// not hidden.
bool CAIFrame::IsSideControl(int side, int kind)
{
    const CGame& game = GetGame();
    if (kind == 0)
        return !game.IsSideComputerRun(side);
    return game.GetComputerRunFlag(side) == 1 && game.IsSideHiddenAi(side) == (kind == 2);
}

void CAIFrame::OnSetAdvantage()
{
    CGame& game = GetGame();
    CAdvantageDialog dialog(this);
    dialog.SetValue(game.m_advantage);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The mode is tested only after OK, so the dialog still opens in a special mode to show the
    // value, but a new value is dropped.
    if (!IsNormalMode()) {
        ShowStatusMessage("Advantage value cannot be changed during Special modes");
        return;
    }
    game.m_advantage = dialog.GetValue();
    SetModifiedFlag(true);
}

void CAIFrame::OnActivateAI()
{
    if (IsReplaying()) {
        ShowStatusMessage("A/I invalid while in PBEM replay mode");
        return;
    }
    ClearBlockedHexMarker();
    CGame& game = GetGame();
    // A player's side has no analysis of its own until the computer moves it.
    if (!game.IsSideComputerRun(game.m_turnRecord.m_side) && game.m_turnRecord.m_phase == PHASE_MOVEMENT)
        game.AnalyzeMap();
    // The step follows the current phase here, whereas the next two handlers set steps of their
    // own, by which OnAIDialogOK knows not to advance the turn.
    SetStartStepForPhase();
    RunAISteps();
}

void CAIFrame::OnActivateAIFiring()
{
    ClearBlockedHexMarker();
    m_aiStep = AI_STEP_FIRE_ACTIVATED;
    RunAISteps();
}

void CAIFrame::OnActivateAIMovement()
{
    ClearBlockedHexMarker();
    m_aiStep = AI_STEP_MOVE_ACTIVATED;
    RunAISteps();
}

void CAIFrame::OnViewDeleteAIOrders()
{
    if (!IsLocalControl()) {
        ShowStatusMessage("Cannot view A/I Orders while under Remote Control");
        return;
    }
    COrderDialog dialog(this, GetGame());
    dialog.SetCallbacks(MakeMemberCallback(this, &CAIFrame::OnAIOrderSelected),
                        MakeMemberCallback(this, &CAIFrame::OnAIOrderDelete));
    // The dialog lives on this stack frame and the two callbacks reach it through this pointer, so
    // it is valid only while exec runs and is cleared straight after.
    m_orderDialog = &dialog;
    dialog.exec();
    m_orderDialog = nullptr;
    // Whatever was selected last is still highlighted when the dialog closes.
    HighlightOrganization(nullptr);
    GetMapView().ShowAIOrders(false);
}

void CAIFrame::OnAIOrderSelected()
{
    HighlightOrganization(m_orderDialog->GetChosenOrganization());
    GetMapView().ShowAIOrders(true);
}

void CAIFrame::OnAIOrderDelete()
{
    const CObNode* organization = m_orderDialog->GetChosenOrganization();
    if (!organization)
        return;
    if (!IsUnitControlled(organization)) {
        ShowStatusMessage("A/I Order is not under your command");
        return;
    }
    GetGame().DeleteAIOrder(organization);
    SendAIOrderDeleted(organization);
    HighlightOrganization(nullptr);
    GetMapView().ShowAIOrders(false);
}

// The speed key arrives as a pointer to a CAIDialog method, and is ignored while a player has the
// move.
void CAIFrame::ChangeAISpeed(void (CAIDialog::*speed)())
{
    CGame& game = GetGame();
    if (game.IsSideComputerRun(game.m_turnRecord.m_side))
        (m_aiDialog.get()->*speed)();
}
