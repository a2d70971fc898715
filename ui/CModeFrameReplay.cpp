// Recording a battle into a replay file, and playing back a replay file or
// the move log of a received play-by-e-mail or hot-seat turn.

#include "CModeFrame.h"

#include "CFileDialogs.h"
#include "CGame.h"
#include "MessageBox.h"
#include "RecordLog.h"

#include <fstream>

// Works as a toggle: a second call while recording ends it. Cancelling the dialog or failing to
// open the file leaves the mode as it was.
void CModeFrame::OnRecordBattle()
{
    if (m_playMode == MODE_RECORD) {
        LeaveSpecialMode();
        return;
    }
    if (m_playMode != MODE_NONE) {
        ShowMessageBox(this, "Must toggle special modes off before starting Record", "Modem State Error");
        return;
    }
    CSaveFileDialog dialog("btr", "battle.btr",
                           CFileDialogRequest::OVERWRITE_PROMPT | CFileDialogRequest::HIDE_READ_ONLY |
                               CFileDialogRequest::NO_CHANGE_DIR,
                           "Replay Files (*.btr)|*.btr|", this);
    if (!dialog.DoModal())
        return;
    if (!OpenRecording(dialog.GetPathName().GetText())) {
        ShowMessageBox(this, "Error opening replay file", "Replay Error");
        return;
    }
    // The mode is set before the full state is sent, because the send hooks do nothing in
    // MODE_NONE. The local side is 1 if side 0 is a hidden AI, otherwise 0.
    m_playMode = MODE_RECORD;
    m_localSide = GetGame().IsSideHiddenAi(0) ? 1 : 0;
    m_onSendersSide = false;
    SendFullState();
}

void CModeFrame::OpenReplay(const char* path)
{
    // The new file is opened before the other overload closes a running replay, so a failure here
    // does not disturb that replay.
    auto file = std::make_unique<std::ifstream>(path);
    if (!file->is_open()) {
        ShowMessageBox(this, "Error opening replay file", "Replay Error");
        return;
    }
    OpenReplay(std::move(file));
}

void CModeFrame::OpenReplay(std::unique_ptr<std::istream> records)
{
    CloseReplay();
    // Must follow CloseReplay, which reads the old flag to decide whether the report delay needs
    // restoring.
    m_reportBoxesDuringReplay = true;
    m_replayStream = std::move(records);
    SetTimer(TIMER_REPLAY, 0);
}

void CModeFrame::CloseReplay()
{
    if (!IsReplaying())
        return;
    PauseReplay();
    m_replayStream.reset();
}

// Stops the timer but keeps the stream at its position, so OnRestartReplay can go on with the next
// record.
void CModeFrame::PauseReplay()
{
    RestoreReplayCursor();
    KillTimer(TIMER_REPLAY);
    if (!m_reportBoxesDuringReplay)
        RestoreReportDelay();
}

// Each tick plays one record, and DispatchRecord sets the next tick. When no record is left, the
// stream is closed and a received turn has its battle loaded.
void CModeFrame::OnReplayTimer()
{
    RestoreReplayCursor();
    if (PlayNextRecord())
        return;
    if (!IsMinimised())
        ShowMessageBox(this, "End of Battle Replay", "Replay Message");
    update();
    if (!m_reportBoxesDuringReplay)
        RestoreReportDelay();
    m_replayStream.reset();
    if (IsPbemOrHotSeat())
        LoadPbemState(true, false);
}

// True means that playing goes on. After a read error it is also true, because ReplayReadError has
// set a last tick that finishes the replay.
bool CModeFrame::PlayNextRecord()
{
    CStr record;
    if (!m_replayStream)
        return false;
    if (!ReadRecordText(*m_replayStream, record)) {
        // A record too long to read, before the end of the records.
        if (!m_replayStream->eof()) {
            ReplayReadError();
            return true;
        }
        return false;
    }
    if (record.IsEmpty())
        return false;
    DispatchRecord(record.GetText());
    return true;
}

void CModeFrame::OnRestartReplay()
{
    if (m_playMode != MODE_NONE)
        ShowStatusMessage("Restart cannot be used when special mode is on");
    else if (!IsReplaying())
        ShowStatusMessage("No replay file is currently open");
    else
        ContinueReplay(0);
}

// The base class sees the key first. Escape then pauses a replay, and a held key's repeats are
// ignored.
bool CModeFrame::OnKeyDown(int key, bool repeat)
{
    if (CSettingsFrame::OnKeyDown(key, repeat))
        return true;
    if (key != Qt::Key_Escape || repeat || !IsReplaying())
        return false;
    PauseReplay();
    // A received turn's log is not played again: its battle is loaded.
    if (IsPbemOrHotSeat()) {
        m_replayStream.reset();
        LoadPbemState(true, false);
    }
    return true;
}
