// The Mode layer's action records: the send hooks that turn each change of
// the game into records, and the dispatcher that applies a record received
// and shows it on the map.

#include "CModeFrame.h"

#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "CObUnit.h"
#include "CReportDialog.h"
#include "MessageBox.h"
#include "RecordReaders.h"
#include "RecordSequences.h"
#include "RecordText.h"
#include "RecordWriters.h"

#include <QApplication>

#include <utility>

// Lets the writers that produce several records for one action pass them on one by one, in order.
// The function holds this frame's pointer and must not be kept longer than the frame lives.
CRecordSink CModeFrame::RecordSink()
{
    return [this](const CStr& record) { SendRecord(record); };
}

// The replay test keeps a phase end that comes from a log being played from going out again:
// DispatchRecord advances the turn itself for 'p'.
void CModeFrame::SendEndOfPhase()
{
    if (m_playMode != MODE_NONE && !IsReplaying())
        SendRecord("p");
}

// One record goes out per list entry, in list order. A hex listed twice is sent twice, and an
// empty list sends nothing.
void CModeFrame::SendHexListStates(const CHexList& hexes)
{
    if (m_playMode == MODE_NONE)
        return;
    for (const CHexPair& hex : hexes)
        SendRecord(WriteHexStateRecord(GetGame(), 'h', hex.GetX(), hex.GetY()));
}

// Uses the same writer as the other hex states, but the letter 'o' makes the receiver scroll to
// the hex when ShouldScrollToAction allows it. For 'g' and 'h' it just redraws.
void CModeFrame::SendCommandHexState(int x, int y)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteHexStateRecord(GetGame(), 'o', x, y));
}

void CModeFrame::SendHexState(int x, int y)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteHexStateRecord(GetGame(), 'g', x, y));
}

void CModeFrame::SendHexStateWithSpotting(int x, int y)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteHexStateRecord(GetGame(), 'h', x, y));
}

void CModeFrame::SendHexAndNeighbourStates(int x, int y)
{
    if (m_playMode != MODE_NONE)
        WriteHexAndNeighbourStates(GetGame(), x, y, RecordSink());
}

void CModeFrame::SendMove(int fromX, int fromY, int toX, int toY)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteMoveRecord(GetGame(), fromX, fromY, toX, toY));
}

void CModeFrame::SendFire(int firerPosition, int firingX, int firingY, int targetMarker, int targetX, int targetY,
                          int animation)
{
    if (m_playMode != MODE_NONE)
        WriteFireRecords(GetGame(), firerPosition, firingX, firingY, targetMarker, targetX, targetY, animation,
                         RecordSink());
}

void CModeFrame::SendAssault(int x, int y)
{
    if (m_playMode != MODE_NONE)
        WriteAssaultRecords(GetGame(), x, y, RecordSink());
}

// The attack goes before the resulting state, so the receiver shows the mine effect, and a replay
// pauses, before the hex changes to its new contents. SendInterdiction keeps the same order with
// 'E'.
void CModeFrame::SendMineAttack(int x, int y)
{
    if (m_playMode == MODE_NONE)
        return;
    SendRecord(WriteHexRecord('l', x, y));
    SendRecord(WriteHexStateRecord(GetGame(), 'g', x, y));
}

void CModeFrame::SendInterdiction(int x, int y)
{
    if (m_playMode == MODE_NONE)
        return;
    SendRecord(WriteHexRecord('E', x, y));
    SendRecord(WriteHexStateRecord(GetGame(), 'g', x, y));
}

void CModeFrame::SendAirUnitPlaced(int x, int y, int airUnitNumber, const CPlacedUnit& airUnit)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteAirUnitPlacedRecord(x, y, airUnitNumber, airUnit));
}

// Here the hex state goes first: its 'o' can bring the hex into view, and the 'C' that follows
// redraws the whole map.
void CModeFrame::SendDamageRail(int x, int y)
{
    if (m_playMode == MODE_NONE)
        return;
    SendRecord(WriteHexStateRecord(GetGame(), 'o', x, y));
    SendRecord(WriteHexRecord('C', x, y));
}

void CModeFrame::SendExitHexValue(int x, int y)
{
    const CGame& game = GetGame();
    // The map test must come before the lookup in m_objectives. A record goes out for a negative
    // value alone: -5 is sent, while 0 and 5 are not.
    if (m_playMode != MODE_NONE && game.m_map.IsOnMap(x, y) && game.m_objectives.At(x, y).m_value < 0)
        SendRecord(WriteObjectiveValueRecord(game, x, y));
}

void CModeFrame::SendReinforcementPlaced(int group)
{
    if (m_playMode != MODE_NONE)
        WriteReinforcementPlacedRecords(GetGame(), group, RecordSink());
}

// Shared by the hooks whose records hold just a letter and a number. The letter decides what the
// receiver does, so it must match a case that the record reader knows.
void CModeFrame::SendIndexRecords(char letter, const CIntList& numbers)
{
    if (m_playMode == MODE_NONE)
        return;
    for (int number : numbers)
        SendRecord(WriteIndexRecord(letter, number));
}

void CModeFrame::SendArrivedReinforcements(const CIntList& numbers)
{
    SendIndexRecords('i', numbers);
}

void CModeFrame::SendReleases(const CIntList& numbers)
{
    SendIndexRecords('w', numbers);
}

void CModeFrame::SendPendingWithdrawals(const CIntList& numbers)
{
    SendIndexRecords('M', numbers);
}

void CModeFrame::SendRestoredUnits(const CIntList& numbers)
{
    SendIndexRecords('F', numbers);
}

void CModeFrame::SendAirUnitStates(const CIntList& numbers)
{
    if (m_playMode == MODE_NONE)
        return;
    for (int number : numbers) {
        const CStr record = WriteAirUnitStateRecord(GetGame(), number);
        // An empty record must not be sent: PlayNextRecord takes an empty record as the end of the
        // log and would stop there.
        if (!record.IsEmpty())
            SendRecord(record);
    }
}

void CModeFrame::SendSupplyEvents(const CIntList& numbers)
{
    SendIndexRecords('L', numbers);
}

void CModeFrame::SendStrategyDecisionTaken(int decision)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteIndexRecord('N', decision));
}

void CModeFrame::SendWeather()
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteWeatherRecord(GetGame()));
}

void CModeFrame::SendReport(const char* report)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteReportRecord(report));
}

// Unlike SendReport, this names the local side, and the receiver shows the text only if that is
// its own side. Nothing is sent in play by e-mail.
void CModeFrame::SendSideReport(const char* report)
{
    if (m_playMode != MODE_NONE && m_playMode != MODE_PBEM)
        SendRecord(WriteSideReportRecord(m_localSide, report));
}

void CModeFrame::SendAIOrder(const CObNode* organization, int x, int y, bool replace)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteAIOrderRecord(organization, x, y, replace));
}

void CModeFrame::SendAIOrderDeleted(const CObNode* organization)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteAIOrderDeletedRecord(organization));
}

void CModeFrame::SendCorpsAttachments(int side)
{
    if (m_playMode != MODE_NONE)
        SendRecord(WriteCorpsAttachmentsRecord(GetGame(), side));
}

// Applies a record to the game, shows it if it could be read, then schedules the next one. Network
// play and replay share this path; ContinueReplay and ReplayReadError do nothing in network play.
// Letters in the default group carry on even when the record could not be read.
void CModeFrame::DispatchRecord(const char* record)
{
    const char letter = record[0];
    CRecordOutcome outcome;
    // Built before the record is read, so the reader sees the local side as it was, even for an
    // 's' record that then changes it.
    const CRecordContext context{m_localSide, m_onSendersSide, IsReplaying()};
    const bool read = ReadActionRecord(GetGame(), record, context, outcome);
    if (read)
        ShowRecordOutcome(letter, outcome);
    switch (letter) {
    case 'E':
    case 'l':
        ContinueReplay(m_actionPause);
        return;
    case 'a':
    case 'f':
    case 'x':
        // Fire, assault and moves hold the replay for m_actionPause so that they can be followed.
        // State records below go on with a delay of 0.
        read ? ContinueReplay(m_actionPause) : ReplayReadError();
        return;
    case 'F':
    case 'G':
    case 'M':
    case 'b':
    case 'g':
    case 'h':
    case 'i':
    case 'o':
    case 'r':
    case 'v':
    case 'w':
        read ? ContinueReplay(0) : ReplayReadError();
        return;
    case 's':
        // OnGameStarted runs only after a successful read, and after ShowRecordOutcome has set the
        // local side from the record.
        read && OnGameStarted() ? ContinueReplay(0) : ReplayReadError();
        return;
    case 'p':
        AdvanceTurn(false);
        ContinueReplay(0);
        return;
    default:
        ContinueReplay(0);
        return;
    }
}

// Scrolling is meant for following the other side. During the local side's own turn it happens in
// a replay alone, and an action that is not visible does not move the map at all.
bool CModeFrame::ShouldScrollToAction(bool visible)
{
    return m_scrollToEnemyAction && visible &&
           (GetGame().m_turnRecord.m_side != m_localSide || IsReplaying());
}

// Shows on the map what ReadActionRecord has already changed in the game. Letters without a case
// need no display here, but still mark the battle as modified if the outcome says so.
void CModeFrame::ShowRecordOutcome(char letter, const CRecordOutcome& outcome)
{
    CGame& game = GetGame();
    CMapView& map = GetMapView();
    const int x = outcome.hex.GetX();
    const int y = outcome.hex.GetY();
    if (outcome.changed)
        SetModifiedFlag(true);
    switch (letter) {
    case 'B':
        ShowAirUnitPlaced(outcome);
        break;
    case 'C':
    case 'K':
        map.RedrawAll();
        break;
    case 'E':
        GoToHex(x, y, false);
        ShowBombEffect(x, y, false);
        break;
    case 'L':
        RedrawHotSpot();
        break;
    case 'a':
        if (ShouldScrollToAction(outcome.hexVisible))
            SetHotSpotAndScroll(x, y, false);
        ShowAssaultEffect(x, y);
        break;
    case 'b': {
        const CObjective& objective = game.m_objectives.At(x, y);
        const int owner = GetNationalitySide(objective.m_owner);
        // The information window is renewed only if it concerns the hex under the hot spot, and
        // not when the objective's owner is a hidden AI side.
        if (IsSide(owner) && !game.IsSideHiddenAi(owner) && map.GetHotSpotX() == x && map.GetHotSpotY() == y)
            GetInfoWindow().ShowHex(x, y);
        break;
    }
    case 'f':
        ShowFire(outcome);
        break;
    case 'g':
    case 'h':
        if (outcome.redrawAll)
            map.RedrawAll();
        RedrawHex(x, y);
        break;
    case 'l':
        if (ShouldScrollToAction(outcome.hexVisible))
            GoToHex(x, y, false);
        ShowMineEffect(x, y, CHexDirection::NONE);
        break;
    case 'm':
        ShowReportRecord(outcome.text.GetText());
        break;
    case 'n':
        if (outcome.side == m_localSide)
            ShowCommandReport(outcome.text.GetText(), outcome.side);
        break;
    case 'o':
        if (ShouldScrollToAction(outcome.hexVisible))
            SetHotSpotAndScroll(x, y, false);
        else if (outcome.hexVisible)
            RedrawHex(x, y);
        break;
    case 'r':
        PlayArrivalSound(outcome.group);
        break;
    case 's':
        // The comparison needs the old local side, so the assignment comes after it. The swap
        // keeps each player list with its own player's view of the sides, as in SwapPlayerLists,
        // but without a refresh of the player windows.
        if (outcome.side != m_localSide)
            std::swap(m_players[0], m_players[1]);
        m_localSide = outcome.side;
        break;
    case 'x':
        ShowMove(outcome);
        break;
    }
}

void CModeFrame::ShowAirUnitPlaced(const CRecordOutcome& outcome)
{
    const int x = outcome.hex.GetX();
    const int y = outcome.hex.GetY();
    const CPlacedUnit& airUnit = outcome.unit;
    // A coordinate of -1 is a signal and not a place, so it is tested before the general map
    // check. It plays one interception sound and other positions off the map play the other;
    // neither reaches the unit or the map code below.
    if (x == -1 || y == -1) {
        PlayInterceptionSound(true);
        return;
    }
    if (!GetGame().m_map.IsOnMap(x, y)) {
        PlayInterceptionSound(false);
        return;
    }
    PlayAirUnitSound(airUnit);
    GoToHex(x, y, false);
    if (airUnit.m_unit->m_type != RA && airUnit.m_strength > 0)
        ShowBombEffect(x, y, airUnit.m_unit->m_type == HBO);
}

// Records the shot as the last fire so the map can draw it, animates it, then forgets it and
// redraws the hexes between the two ends to clear the drawing.
void CModeFrame::ShowFire(const CRecordOutcome& outcome)
{
    CGame& game = GetGame();
    const CHexPair& from = outcome.from;
    const CHexPair& to = outcome.hex;
    game.SetLastFire(outcome.unit.GetPlaceInHex(), from.GetX(), from.GetY(), outcome.marker, to.GetX(), to.GetY());
    GetMapView().ShowLastFire();
    if (ShouldScrollToAction(outcome.hexVisible))
        SetHotSpotAndScroll(to.GetX(), to.GetY(), false);
    const int firingSide = game.GetHexSide(from.GetX(), from.GetY());
    // Fire between two hexes of the same side is shown as an air strike, as is animation 1. The -1
    // test keeps two hexes without a side from counting as a match: -1 and -1 gives ordinary fire
    // unless the animation is 1.
    if ((firingSide != -1 && firingSide == game.GetHexSide(to.GetX(), to.GetY())) || outcome.animation == 1)
        AnimateAirStrike(outcome.unit, from.GetX(), from.GetY(), to.GetX(), to.GetY());
    else
        AnimateFire(outcome.unit, from.GetX(), from.GetY(), to.GetX(), to.GetY());
    game.ForgetLastFire();
    GetMapView().RedrawHexSpan(from.GetX(), from.GetY(), to.GetX(), to.GetY());
}

// Moves the hot spot to the destination if that may be scrolled to, otherwise to the starting hex.
// If neither may, the visible ends are redrawn in place, so a unit that moves out of sight still
// disappears from its old hex.
void CModeFrame::ShowMove(const CRecordOutcome& outcome)
{
    const CHexPair& from = outcome.from;
    const CHexPair& to = outcome.hex;
    if (ShouldScrollToAction(outcome.hexVisible)) {
        // The hot spot goes to the destination, so the hex that was left needs its own redraw.
        if (outcome.fromVisible)
            RedrawHex(from.GetX(), from.GetY());
        SetHotSpotAndScroll(to.GetX(), to.GetY(), false);
    } else if (ShouldScrollToAction(outcome.fromVisible)) {
        SetHotSpotAndScroll(from.GetX(), from.GetY(), false);
    } else {
        if (outcome.fromVisible)
            RedrawHex(from.GetX(), from.GetY());
        if (outcome.hexVisible)
            RedrawHex(to.GetX(), to.GetY());
    }
    if (outcome.objectiveAtHex && GetMapView().AreObjectivesShown())
        RedrawHex(to.GetX(), to.GetY());
}

// Network play puts the text into the report window, which does not hold up the game. A replay
// opens a modal box instead, unless the boxes are switched off or the window is minimised.
void CModeFrame::ShowReportRecord(const char* report)
{
    if (IsNetworkPlay()) {
        m_reportWindow->SetReport(report, "");
        return;
    }
    if (!m_reportBoxesDuringReplay || IsMinimised())
        return;
    CReportDialog box(CReportDialog::REPORT_OK_CANCEL, this, true);
    box.SetReport(report, "Report");
    if (box.exec() == QDialog::Rejected) {
        // Cancel silences the boxes for the rest of this replay and drops the report delay to 0.
        // The flag also tells PauseReplay and OnReplayTimer that the delay has to be restored.
        m_reportBoxesDuringReplay = false;
        SetReportDelay(0);
    }
}

// Sets the timer whose tick plays the next record, so a replay advances one record per tick and
// the window can handle events in between. Outside a replay nothing happens.
void CModeFrame::ContinueReplay(int delay)
{
    if (IsNetworkPlay() || !IsReplaying())
        return;
    // Qt stacks override cursors, so a second one must not be set before the first is restored.
    // The flag keeps the two calls in pairs. A delay of 0 shows no wait cursor.
    if (delay != 0 && !m_replayCursorSaved) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_replayCursorSaved = true;
    }
    SetTimer(TIMER_REPLAY, delay);
}

void CModeFrame::RestoreReplayCursor()
{
    if (!m_replayCursorSaved)
        return;
    QApplication::restoreOverrideCursor();
    m_replayCursorSaved = false;
}

// The stream is dropped before the message box opens. The timer set afterwards then finds no
// stream, PlayNextRecord returns false, and OnReplayTimer ends the replay in the usual way.
void CModeFrame::ReplayReadError()
{
    if (IsNetworkPlay())
        return;
    m_replayStream.reset();
    ShowMessageBox(this, "Error reading from replay file", "Replay Error", MESSAGE_OK, ICON_ERROR);
    SetTimer(TIMER_REPLAY, 0);
}
