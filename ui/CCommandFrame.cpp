/*
 * Binds command ids to operations on the units selected in the hot spot hex. Most ids take one
 * path: RunUnitCommand() checks local control, reads the selection and checks that the player
 * commands it, calls a CGame operation, and lets Finish() show the refusal or run the follow-up
 * picked by the ESuccess value. An empty result string means the game accepted the command.
 * Commands that need a dialog, a question or a different follow-up have handlers of their own,
 * built on the same checks.
 */
#include "CCommandFrame.h"

#include "CArtDialog.h"
#include "CBridgeDialogs.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CHexPair.h"
#include "CMapView.h"
#include "CSelectionDialog.h"
#include "CStackListBox.h"
#include "CUnitListBox.h"
#include "MessageBox.h"
#include "StackPositions.h"

#include <QGuiApplication>

namespace {
constexpr const char* kNotYourUnits = "Units are not under your command";
constexpr const char* kChangeRefusal = "Cannot change units while under Remote Control";
constexpr const char* kMoveRefusal = "Cannot move units while under Remote Control";
constexpr const char* kModeRefusal = "Cannot change Travel or Rail Mode while under Remote Control";
constexpr const char* kMinesRefusal =
    "Cannot perform minefield or rubble operations while under Remote Control";
constexpr int kMaxSelection = CHexInfoWnd::MAX_SELECTION;
}

CCommandFrame::CCommandFrame()
{
    // The inner lambda copies the refusal, operation and success code, because the binding is used
    // long after this constructor has returned.
    auto unit = [this](int id, const char* refusal, UnitOperation operation, ESuccess success) {
        BindCommand(id, [this, refusal, operation, success] { RunUnitCommand(refusal, operation, success); });
    };
    unit(301, kChangeRefusal, &CGame::MoveToTopOfStack, R1);
    unit(302, kChangeRefusal, &CGame::MoveToBottomOfStack, R1);
    unit(303, kMoveRefusal, &CGame::TurnClockwise, R3);
    unit(304, kMoveRefusal, &CGame::TurnCounterclockwise, R3);
    unit(305, kModeRefusal, &CGame::ChangeTravelMode, R4);
    unit(306, kModeRefusal, &CGame::ChangeRailMode, R4);
    BindCommand(
        307,
        [this] { RunUnitCommand("Cannot buy bullet under Remote Control", &CGame::SaveMovementCosts, R2); },
        [this] { return !GetGame().IsPhased(); });
    unit(308, "Cannot toggle digging-in while under Remote Control", &CGame::ToggleDiggingIn, R2);
    unit(309, "Cannot damage rail while under Remote Control", &CGame::DamageRail, R5);
    BindCommand(310, [this] { OnCombineBreakdown(); });
    BindCommand(311, [this] { OnReconSpotting(); });
    unit(312, "Cannot change to On-Foot while under Remote Control", &CGame::GoOnFoot, R1);
    BindCommand(313, [this] { OnRemoveFromMap(); });
    BindCommand(
        316, [this] { OnUseAlternateFire(); }, {}, [this] { return m_useAlternateFire; });
    BindCommand(401, [this] { OnBridgeOperations(); });
    unit(402, kMinesRefusal, &CGame::ClearMinesOrRubble, R1);
    unit(403, kMinesRefusal, &CGame::LayMines, R1);
    BindCommand(404, [this] { OnDamageBridgeOrATDitch(); });
    unit(1807, kMoveRefusal, &CGame::MoveForwardInStack, R9);
    unit(1808, kMoveRefusal, &CGame::MoveBackwardInStack, R9);
    BindCommand(1813, [this] { OnSelectionDialog(); });
    BindCommand(314, [this] { OnArtilleryDialog(); });
    BindCommand(315, [this] { OnAirMission(); });
    BindCommand(317, [this] { OnUndoLastMovement(); });
    const struct {
        int id;
        int direction;
    } keypad[] = {{1801, CHexDirection::DOWN_LEFT}, {1802, CHexDirection::DOWN}, {1803, CHexDirection::DOWN_RIGHT},
                  {1804, CHexDirection::UP_LEFT},   {1805, CHexDirection::UP},   {1806, CHexDirection::UP_RIGHT}};
    // The direction is copied into each lambda, since the keypad table is gone by the time a key
    // is pressed.
    for (const auto& key : keypad)
        BindCommand(key.id, [this, direction = key.direction] { OnMoveKey(direction); });
}

CCommandFrame::~CCommandFrame() = default;

void CCommandFrame::ResetCommandState()
{
    CTurnFrame::ResetCommandState();
    HideArtilleryDialog();
    GetInfoWindow().repaint();
    GetMapView().SetHighlightKind(-1);
}

void CCommandFrame::ApplyUnitIcons(CUnitListBox& list)
{
    list.SetIconMode(GetMapView().AreGraphicalUnitIcons());
}

// Asks the platform for the present key state instead of relying on the modifiers of the last
// event Qt received.
bool CCommandFrame::IsAltHeld() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

// Under remote control only the status line changes; the blocked-hex marker is cleared once the
// command may go ahead.
bool CCommandFrame::BeginUnitCommand(const char* refusal)
{
    if (!IsLocalControl()) {
        ShowStatusMessage(refusal);
        return false;
    }
    ClearBlockedHexMarker();
    return true;
}

// The && keeps the selection from being read without local control, so a single refusal reaches
// the status line.
bool CCommandFrame::BeginUnitCommand(const char* refusal, CUnitSelection& units)
{
    return BeginUnitCommand(refusal) && ReadControlledSelection(units);
}

// The hot spot, positions and count are filled in before the control check, so they hold values
// even when the answer is false; callers go on only after true.
bool CCommandFrame::ReadControlledSelection(CUnitSelection& units)
{
    units.x = GetMapView().GetHotSpotX();
    units.y = GetMapView().GetHotSpotY();
    units.count = GetSelectedStackPositions(units.x, units.y, units.positions);
    if (CanControlUnits(units.positions, units.count, units.x, units.y))
        return true;
    ShowStatusMessage(kNotYourUnits);
    return false;
}

// The operation is a pointer to a CGame member, so a command with the common signature needs just
// one line in the constructor. The follow-up gets the same selection that the game was given.
void CCommandFrame::RunUnitCommand(const char* refusal, UnitOperation operation, ESuccess success)
{
    CUnitSelection units;
    if (BeginUnitCommand(refusal, units))
        Finish((GetGame().*operation)(units.x, units.y, units.positions, units.count), success, units);
}

// The selection is not const because the R2 follow-up converts its positions in place.
bool CCommandFrame::Finish(const CStr& result, ESuccess success, CUnitSelection& units)
{
    if (!result.IsEmpty()) {
        ShowStatusMessage(result.GetText());
        return false;
    }
    OnSuccess(success, units);
    return true;
}

// Here x and y are copies, while positions and count refer into the caller's selection, so a
// change to these two is seen by the caller too.
void CCommandFrame::OnSuccess(ESuccess success, CUnitSelection& units)
{
    const int x = units.x;
    const int y = units.y;
    int* positions = units.positions;
    int& count = units.count;
    switch (success) {
    case R1:
        SetModifiedFlag(true);
        RedrawHotSpot();
        SendHexState(x, y);
        break;
    case R2:
        SetModifiedFlag(true);
        // The game works with 1-based stack positions, but SetHotSpotWithSelection() takes list
        // indexes from 0, so the conversion must come first.
        StackPositionsToSelection(positions, count);
        SetHotSpotWithSelection(x, y, positions, count);
        SendHexState(x, y);
        break;
    case R3:
    case R9:
        // R3 serves the turns and R9 the moves within the stack; they differ only in this refresh
        // of the info window.
        if (success == R3)
            GetInfoWindow().Refresh();
        GetMapView().RedrawHex(x, y);
        SendCommandHexState(x, y);
        SetModifiedFlag(true);
        break;
    case R4:
        SetModifiedFlag(true);
        GetInfoWindow().Refresh();
        GetMapView().RedrawHex(x, y);
        SendCommandHexState(x, y);
        // The new mode is already drawn and sent when the reactions are checked: mines first, then
        // reaction fire, then interdiction. The positions are still 1-based here, unlike after R2.
        CheckMineAttack(positions, count, x, y);
        CheckReactionFire(x, y, true);
        CheckInterdiction(x, y);
        break;
    // Unlike R4, this redraws the whole map, sends the rail damage by its own call and does not
    // check interdiction.
    case R5:
        SetModifiedFlag(true);
        GetInfoWindow().Refresh();
        GetMapView().RedrawAll();
        SendDamageRail(x, y);
        CheckMineAttack(positions, count, x, y);
        CheckReactionFire(x, y, false);
        break;
    case R8:
        SetModifiedFlag(true);
        // After a removal the old positions may name other units or none, so the hot spot is set
        // again without them.
        MoveHotSpot(x, y);
        SendHexState(x, y);
        SendExitHexValue(x, y);
        break;
    case R6:
    case R7:
        break; // their commands act themselves
    }
}

void CCommandFrame::OnCombineBreakdown()
{
    // Alt is read first, so it reflects the key as the command starts and not after the checks.
    const bool allUnits = IsAltHeld();
    CUnitSelection units;
    if (!BeginUnitCommand("Cannot Combine/Breakdown while under Remote Control", units))
        return;
    const int x = units.x;
    const int y = units.y;
    const CStr result = GetGame().CombineOrBreakdownUnits(x, y, units.positions, units.count, allUnits);
    if (!result.IsEmpty()) {
        ShowStatusMessage(result.GetText());
        return;
    }
    // Combining may leave the first position past the stack: then the hex is
    // shown afresh with nothing selected, its list naming no merged unit.
    const int first = units.count > 0 ? units.positions[0] - 1 : -1;
    // Position 3 gives first = 2: a stack that still has three units keeps it selected, while one
    // reduced to two gives a count of 0. An empty selection gives -1 and so also a count of 0.
    const bool inStack = first >= 0 && first < GetGame().GetStackAt(x, y).GetCount();
    SetHotSpotWithSelection(x, y, &first, inStack ? 1 : 0);
    SetModifiedFlag(true);
    SendHexState(x, y);
}

void CCommandFrame::OnReconSpotting()
{
    // The rule is tested before control, so with the rule off this message appears even under
    // remote control and the blocked-hex marker stays.
    if (!GetGame().HasOptionalRule(RULE_RECON_SPOTTING)) {
        ShowStatusMessage("Optional Rule Recon Spotting not enabled");
        return;
    }
    CUnitSelection units;
    if (!BeginUnitCommand("Cannot perform Recon Spotting while under Remote Control", units))
        return;
    CHexList changed;
    const CStr result = GetGame().ReconSpotting(units.x, units.y, units.positions, units.count, changed);
    if (!result.IsEmpty()) {
        ShowStatusMessage(result.GetText());
        return;
    }
    RedrawHotSpot();
    // One list drives both the local redraw and the states sent, so the two cover the same hexes.
    GetMapView().RedrawHexList(changed);
    SendHexListStates(changed);
    SetModifiedFlag(true);
}

void CCommandFrame::OnRemoveFromMap()
{
    if (!BeginUnitCommand("May not remove units under Remote Control"))
        return;
    ClearMovementUndo();
    if (ShowMessageBox(this, "OK to remove selected units from map?", "Remove Dialog", MESSAGE_YES_NO,
                       ICON_QUESTION) != ANSWER_YES)
        return;
    // The selection is read after the answer, so control is checked on the units that are selected
    // when the removal happens.
    CUnitSelection units;
    if (ReadControlledSelection(units))
        Finish(GetGame().RemoveFromMap(units.x, units.y, units.positions, units.count), R8, units);
}

void CCommandFrame::OnBridgeOperations()
{
    CUnitSelection units;
    if (!BeginUnitCommand("Cannot change bridge operations under Remote Control", units))
        return;
    const CHexDirection sides = GetGame().GetBridgeDirections(units.x, units.y, units.positions, units.count);
    // NONE stays when no side is offered: the dialog is skipped, but the game still gets the call
    // and decides the outcome.
    CHexDirection direction = CHexDirection::NONE;
    if (!sides.IsEmpty()) {
        CBridgeBuildDialog dialog(this, sides);
        if (dialog.exec() != QDialog::Accepted)
            return;
        direction = dialog.GetDirection();
    }
    Finish(GetGame().BridgeOperations(units.x, units.y, units.positions, units.count, direction.GetValue()), R2,
           units);
}

void CCommandFrame::OnDamageBridgeOrATDitch()
{
    if (!BeginUnitCommand("Cannot damage bridge or AT ditch while under Remote Control"))
        return;
    CGame& game = GetGame();
    const int hx = GetMapView().GetHotSpotX();
    const int hy = GetMapView().GetHotSpotY();
    // A hex whose every target is already damaged would open a dialog with
    // nothing to choose.
    if (CBridgeDamageDialog::GetDamageableHexsides(game, hx, hy).IsEmpty()) {
        ShowStatusMessage("No valid bridge or AT ditch exists adjacent to current Hot Spot hex");
        return;
    }
    CBridgeDamageDialog dialog(this, game, hx, hy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CHexDirection direction = dialog.GetDirection();
    // The test for targets depends on the hex alone, so the units and their control are not looked
    // at until a direction has been chosen.
    CUnitSelection units;
    if (!ReadControlledSelection(units))
        return;
    const int x = units.x;
    const int y = units.y;
    bool deceived = false;
    const CStr result = game.DamageBridge(x, y, units.positions, units.count, direction.GetValue(), deceived);
    // Deception is a third outcome beside refusal and success, so it is tested before the result
    // string. The player sees the game's message and the hex is redrawn and sent, but no mine
    // effect is shown and no reaction fire is checked.
    if (deceived) {
        ShowMessageBox(this, game.GetMessage().GetText(), "Damage Attempt");
        SetModifiedFlag(true);
        RedrawHotSpot();
        SendHexState(x, y);
        return;
    }
    if (!result.IsEmpty()) {
        ShowStatusMessage(result.GetText());
        return;
    }
    ShowMineEffect(x, y, direction);
    GetMapView().RedrawAll();
    SetModifiedFlag(true);
    RedrawHotSpot();
    SendHexState(x, y);
    // Reaction fire comes last, when the damage is already drawn and sent.
    CheckReactionFire(x, y, false);
}

void CCommandFrame::OnSelectionDialog()
{
    if (!IsLocalControl()) {
        ShowStatusMessage("Selection Dialog is not available under Remote Control");
        return;
    }
    const int x = GetMapView().GetHotSpotX();
    const int y = GetMapView().GetHotSpotY();
    if (!GetGame().IsHexOccupied(x, y)) {
        ShowStatusMessage("Hex is empty or contains unknown units");
        return;
    }
    int indexes[kMaxSelection];
    const int count = GetSelectedStackPositions(x, y, indexes);
    // The dialog is given list indexes, not 1-based positions. What it returns goes straight to
    // SetHotSpotWithSelection(), with no conversion back.
    StackPositionsToSelection(indexes, count);
    CSelectionDialog dialog(this, GetGame(), x, y, indexes, count, GetMapView().GetMaskedSymbols());
    // Set before exec(), so the list opens in the map's present icon mode.
    ApplyUnitIcons(dialog.GetList());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<int>& chosen = dialog.GetSelection();
    // If nothing was chosen the count is 0 and data() may be null, so the count alone says whether
    // there is anything to read.
    SetHotSpotWithSelection(x, y, chosen.data(), static_cast<int>(chosen.size()));
}

void CCommandFrame::OnUseAlternateFire()
{
    // The setting lasts until the command runs again; the last callable bound to 316 reports it.
    m_useAlternateFire = !m_useAlternateFire;
}
