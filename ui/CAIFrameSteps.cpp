// The computer's step machine: one action computed a call, shown in the
// A/I dialog, performed at its OK, the result shown until the next OK.

#include "CAIFrame.h"

#include "AIStepTable.h"
#include "CAIDialog.h"
#include "CBusyCursor.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "CObUnit.h"
#include "StackPositions.h"

#include <algorithm>

namespace {

constexpr const char* kCompletedText = "A/I processing completed";

} // namespace

void CAIFrame::StartAIIfComputerSide()
{
    const CGame& game = GetGame();
    if (!game.IsSideComputerRun(game.m_turnRecord.m_side))
        return;
    SetStartStepForPhase();
    RunAISteps();
}

// The leading :: is needed: this method has the same name as the free function and would otherwise
// hide it.
void CAIFrame::SetStartStepForPhase()
{
    const CGame& game = GetGame();
    ::SetStartStepForPhase(m_aiStep, game.IsPhased(), game.m_turnRecord.m_phase);
}

// Moves m_aiStep on and returns false when no step is left, which ends the loop in RunAISteps.
bool CAIFrame::AdvanceAIStep()
{
    return ::AdvanceAIStep(m_aiStep, GetGame().IsPhased());
}

// Runs until there is something to show, then returns and waits for the dialog. The step advances
// only when an action comes back without text, so a step is repeated until it has nothing more to
// do: with two shots to fire, the first two calls each show one, and the third gets an empty text
// and goes on to the next step.
void CAIFrame::RunAISteps()
{
    ClearMovementUndo();
    CancelPendingAssault();
    ResetCommandState();
    CGame& game = GetGame();
    for (;;) {
        CAIAction action;
        CBusyCursor busy;
        game.ChooseAIAction(m_aiStep, action);
        // Restored by hand because the rest of the pass may animate, report and show the dialog,
        // which should not happen under the busy cursor.
        busy.Restore();
        // The action is local to this pass, so the hex and unit number are kept in members for
        // OnAIDialogOK and the Perform methods, which run after it is gone.
        m_actionHex = action.actionHex;
        m_unitNumber = action.unitNumber;
        // Movement is already made in the game at this point, so it is drawn and sent even when
        // there is no text to show.
        if (IsAIMovementStep(m_aiStep))
            RunAIMovementStep(action);
        if (!action.text.IsEmpty()) {
            ShowAIAction(action);
            return;
        }
        if (!AdvanceAIStep())
            break;
    }
    // This state sends the next OK to the default case of OnAIDialogOK, which ends the phase.
    m_aiDialogState = AI_COMPLETED;
    m_aiDialog->Show(kCompletedText, true);
}

void CAIFrame::ShowAIAction(const CAIAction& action)
{
    const int tx = action.targetHex.GetX();
    const int ty = action.targetHex.GetY();
    if (!action.targetHex.IsNone())
        SetHotSpotAndScroll(tx, ty, false);
    // A negative fire mode means the step does not fire; the others animate the shot now, before
    // its result is known.
    if (GetAIStepFireMode(m_aiStep) >= 0) {
        const int x = action.actionHex.GetX();
        const int y = action.actionHex.GetY();
        GetMapView().ShowLastFire();
        SetReportDelay(m_aiDialog->GetDelay());
        if (action.helicopter)
            AnimateAirStrikeFromStack(x, y, action.unitNumber, tx, ty);
        else
            AnimateFireFromStack(x, y, action.unitNumber, tx, ty);
        // The shot is sent while it is being shown; PerformFire later sends only the hex states
        // and the report.
        SendFire(action.unitNumber, x, y, GetGame().GetLastFire().target.GetValue(), tx, ty, action.helicopter);
        RestoreReportDelay();
    }
    if (m_aiStep == AI_STEP_ASSAULT) {
        GetMapView().ShowAssaultTarget(true);
        RedrawAroundHex(tx, ty);
    }
    // The action is not carried out yet: the next OK finds this state and calls PerformAIAction.
    m_aiDialogState = AI_ACTION_WAITING;
    m_aiDialog->Show(action.text.GetText(), true);
}

// Each OK takes the machine one stage on. A waiting action is performed, a shown result is
// followed by the enemy's reaction and the next action, and after completion the turn advances.
void CAIFrame::OnAIDialogOK()
{
    repaint();
    switch (m_aiDialogState) {
    case AI_RESULT_SHOWN:
        // An assault is left out because its reaction fire was settled before it was performed, in
        // the waiting case below.
        if (m_aiStep != AI_STEP_ASSAULT) {
            PushAIDialogReportSettings();
            CheckReactionFire(m_actionHex.GetX(), m_actionHex.GetY(), false);
            PopReportSettings();
        }
        RunAISteps();
        break;
    case AI_ACTION_WAITING:
        if (m_aiStep == AI_STEP_ASSAULT && !m_actionHex.IsNone()) {
            PushAIDialogReportSettings();
            // The enemy may fire at every hex taking part, and this must be over before
            // PerformAssault works out the result.
            for (const CHexPair& hex : GetGame().ListAssaultingHexes(m_actionHex))
                CheckReactionFire(hex.GetX(), hex.GetY(), false);
            PopReportSettings();
        }
        PerformAIAction();
        break;
    default:
        // Activated by hand, the computer leaves the phase to the player.
        if (m_aiStep != AI_STEP_MOVE_ACTIVATED && m_aiStep != AI_STEP_FIRE_ACTIVATED)
            AdvanceTurn(true);
        break;
    }
}

void CAIFrame::OnAIDialogCancel()
{
    repaint();
    CGame& game = GetGame();
    // Taken as a copy, since the hexes of the shot are still needed for the redraw after the game
    // has forgotten it.
    const CLastFire fire = game.GetLastFire();
    game.ForgetLastFire();
    GetMapView().RedrawHexSpan(fire.x1, fire.y1, fire.x2, fire.y2);
    CancelPendingAssault();
}

// Carries out the action that was waiting. A movement step has nothing left to perform, so it goes
// straight on to the next action.
void CAIFrame::PerformAIAction()
{
    SetModifiedFlag(true);
    if (IsAIMovementStep(m_aiStep))
        RunAISteps(); // made when it was computed
    else if (m_aiStep == AI_STEP_AIR)
        PerformAirMission();
    else if (m_aiStep == AI_STEP_ASSAULT)
        PerformAssault();
    else
        PerformFire();
}

void CAIFrame::PerformAirMission()
{
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    CStr interception;
    bool byAir = false;
    // With no mission launched there is no result to read, so the OK is made here and the machine
    // carries on without waiting for one.
    if (!game.LaunchAirMission(interception, byAir)) {
        m_aiDialogState = AI_RESULT_SHOWN;
        OnAIDialogOK();
        return;
    }
    CStackNode* airUnit = game.GetAirUnitNode(m_unitNumber);
    const int x = m_actionHex.GetX();
    const int y = m_actionHex.GetY();
    m_aiDialogState = AI_RESULT_SHOWN;
    // An intercepted mission ends here: the unit is sent as placed at -1, -1, off the map, and
    // neither anti-aircraft fire nor bombing follows.
    if (!interception.IsEmpty()) {
        SendAirUnitPlaced(-1, -1, m_unitNumber, airUnit->value);
        SendReport(interception.GetText());
        PlayInterceptionSound(byAir);
        m_aiDialog->Show(interception.GetText(), true);
        return;
    }
    PushAIDialogReportSettings();
    // Anti-aircraft fire comes before the mission because it can use up the unit's strength, which
    // the bomb effect below depends on.
    CheckAntiAircraftFire(airUnit, x, y);
    PopReportSettings();
    SendAirUnitPlaced(x, y, m_unitNumber, airUnit->value);
    const CPlacedUnit& flown = airUnit->value;
    // No bombs are shown for an RA unit or for one shot down on the way in; PerformAirMission is
    // called in any case.
    if (flown.m_unit->m_type != RA && flown.m_strength > 0)
        ShowBombEffect(x, y, flown.m_unit->m_type == HBO);
    CStr result;
    CHexPair hex;
    CHexList changed;
    const CStr report = game.PerformAirMission(result, hex, changed);
    // The hex may be left off the map by the mission, and then there is nothing to redraw or send
    // but the report.
    if (game.m_map.IsOnMap(hex.GetX(), hex.GetY())) {
        if (game.TestHexFlags(hex.GetX(), hex.GetY(), HEX_RUBBLE))
            view.RedrawAll();
        RedrawAroundHex(hex.GetX(), hex.GetY());
        view.RedrawHexList(changed);
        MoveHotSpot(hex.GetX(), hex.GetY());
        SendHexAndNeighbourStates(hex.GetX(), hex.GetY());
    }
    SendOpponentReport(report);
    m_aiDialog->Show(report.GetText(), true);
}

void CAIFrame::PerformAssault()
{
    CStr result;
    CHexPair hex;
    const CStr report = GetGame().PerformAssault(result, hex);
    // A hex comes back only if an assault took place. Otherwise the surroundings of the intended
    // hex are redrawn, if there was one, to remove what ShowAIAction marked.
    if (!hex.IsNone()) {
        ShowAssaultEffect(hex.GetX(), hex.GetY());
        MarkChangedAndMoveHotSpot(hex.GetX(), hex.GetY());
        SendAssault(hex.GetX(), hex.GetY());
    } else if (!m_actionHex.IsNone()) {
        RedrawAroundHex(m_actionHex.GetX(), m_actionHex.GetY());
    }
    SendOpponentReport(report);
    m_aiDialogState = AI_RESULT_SHOWN;
    m_aiDialog->Show(report.GetText(), true);
}

void CAIFrame::PerformFire()
{
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    // The target is read before PerformFire, as is its rubble flag, so that the two states can be
    // compared afterwards.
    const int tx = game.GetLastFire().x2;
    const int ty = game.GetLastFire().y2;
    const bool rubble = game.TestHexFlags(tx, ty, HEX_RUBBLE);
    CStr result;
    CHexPair firing, hit;
    const CStr report = game.PerformFire(result, firing, hit);
    const int fx = firing.GetX();
    const int fy = firing.GetY();
    view.RedrawHexSpan(fx, fy, tx, ty);
    if (!rubble && game.TestHexFlags(tx, ty, HEX_RUBBLE))
        view.RedrawAll();
    RedrawAfterFire(fx, fy, tx, ty);
    RedrawHotSpot();
    SendHexState(fx, fy);
    SendHexStateWithSpotting(tx, ty);
    SendOpponentReport(report);
    m_aiDialogState = AI_RESULT_SHOWN;
    // The other players read the whole report; the acting side sees no more
    // than it has identified.
    const int side = game.m_turnRecord.m_side;
    const bool identified = game.m_spotLevels[side].At(tx, ty) == SPOT_IDENTIFIED;
    m_aiDialog->Show(identified ? report.GetText() : "Fire on empty or unspotted hex", false);
}

// Drawing and sending come first and apply to every move; the selection, the report and the
// reactions need both a text and a path.
void CAIFrame::RunAIMovementStep(CAIAction& move)
{
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    view.RedrawHexList(move.changed);
    SendHexListStates(move.changed);
    SendAIMoves(move.path);
    RedrawHexesOf(KeepVisibleMoveEnds(move.path));
    if (move.text.IsEmpty() || move.path.IsEmpty())
        return;
    const int x = m_actionHex.GetX();
    const int y = m_actionHex.GetY();
    if (move.path.GetCount() == 1 && game.TestHexFlags(x, y, HEX_RAIL_OUT))
        view.RedrawAll();
    if (move.hexside.IsValid()) {
        ShowMineEffect(x, y, move.hexside);
        view.RedrawAll();
    }
    // A move the player may not see must not shift the hot spot or announce a group, as either
    // would give the hex away.
    if (game.IsAIActionVisible(x, y)) {
        int indices[CHexInfoWnd::MAX_SELECTION];
        std::copy(move.selection, move.selection + move.count, indices);
        StackPositionsToSelection(indices, move.count);
        SetHotSpotWithSelectionAndScroll(x, y, indices, move.count, false);
        AnnounceArrivedGroup(move.group);
    }
    PushAIDialogReportSettings();
    // The enemy's reactions to the move run under the A/I dialog's pace, so the settings are
    // pushed just before and popped just after.
    game.ReactToAIMove(move, *this);
    PopReportSettings();
    SetModifiedFlag(true);
}

// Sends the path as single moves, starting with one from the first hex to itself: a path A, B, C
// goes out as A to A, A to B, B to C. A path of one hex is therefore still sent.
void CAIFrame::SendAIMoves(const CHexList& path)
{
    if (path.IsEmpty())
        return;
    CHexPair previous = path.GetHead()->value;
    for (const CHexPair& hex : path) {
        SendMove(previous.GetX(), previous.GetY(), hex.GetX(), hex.GetY());
        SendExitHexValue(hex.GetX(), hex.GetY());
        previous = hex;
    }
}

// Returns the whole path if both ends are visible, otherwise the one visible end or an empty list.
// For a move from a visible A to a hidden C only A remains, so the redraw does not point to C.
CHexList CAIFrame::KeepVisibleMoveEnds(const CHexList& path)
{
    CGame& game = GetGame();
    if (path.IsEmpty())
        return path;
    const CHexPair first = path.GetHead()->value;
    const CHexPair last = path.GetTail()->value;
    const bool firstVisible = game.IsAIActionVisible(first.GetX(), first.GetY());
    const bool lastVisible = game.IsAIActionVisible(last.GetX(), last.GetY());
    if (firstVisible && lastVisible)
        return path;
    // Reached only when at least one end of the move is hidden.
    game.ForgetUndo();
    CHexList kept;
    if (firstVisible)
        kept.Append(first);
    else if (lastVisible)
        kept.Append(last);
    return kept;
}

void CAIFrame::RedrawHexesOf(const CHexList& hexes)
{
    for (const CHexPair& hex : hexes) {
        RedrawHex(hex.GetX(), hex.GetY());
        RedrawAroundHex(hex.GetX(), hex.GetY());
    }
}

// Group 0 means that no group arrived with this move.
void CAIFrame::AnnounceArrivedGroup(int group)
{
    if (group == 0)
        return;
    PlayArrivalSound(GetGame().GetPlacedGroup());
    SendReinforcementPlaced(group);
}

// Makes reports follow the A/I dialog's running state and delay. Every call needs a matching
// PopReportSettings.
void CAIFrame::PushAIDialogReportSettings()
{
    PushReportSettings(m_aiDialog.get(), m_aiDialog->IsRunning(), m_aiDialog->GetDelay());
}
