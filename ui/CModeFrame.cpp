/*
 * Keeps the play mode and decides from it who may act, whether a save is offered, and where
 * records of the game's changes go. Starting a mode here first leaves the current one, then opens
 * the move log and prepares a new game. Outgoing records pass through SendRecord to the session in
 * network play or to the stream m_log points at in the logging modes. The turn timer runs in two
 * stages, a warning and then the turn's end, and the status bar's control icon serves as the
 * memory of which stage has been reached.
 */
#include "CModeFrame.h"

#include "CBusyCursor.h"
#include "CCommDialog.h"
#include "CDirectPlaySession.h"
#include "CGame.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CMultiPlayerDialog.h"
#include "CReportDialog.h"
#include "MessageBox.h"
#include "RecordLog.h"
#include "RecordWriters.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>

namespace {

// The Mode menu: each item's command and check mark. An item without a
// command is not built yet and so stays disabled.
struct CModeMenuItem {
    int id;
    void (CModeFrame::*command)();
    bool (CModeFrame::*checked)() const; // null: no check mark
};

// Control icons of the status bar.
constexpr int ICON_NO_SPECIAL_MODE = 0;
// These values are the states of CMainStatusBar::SetControlIcon and so select its symbols; change
// both together.
constexpr int ICON_LOCAL_CONTROL = 1;
constexpr int ICON_LOCAL_WARNING = 2;
constexpr int ICON_REMOTE_WARNING = 3;
constexpr int ICON_REMOTE_CONTROL = 4;

constexpr int ONE_MINUTE = 60000; // ms

} // namespace

CModeFrame::CModeFrame()
{
    // Both windows must exist before ConnectNetworkWindows wires their controls, and OnGameStarted
    // and AdvanceTurn use the multi-player window without a null test.
    m_chatDialog = std::make_unique<CCommDialog>(this);
    m_multiPlayerDialog = std::make_unique<CMultiPlayerDialog>(this, GetGame(), m_players);
    ConnectNetworkWindows();
    const CModeMenuItem menu[] = {
        {1201, &CModeFrame::OnDirectPlayHost, &CModeFrame::IsMode<MODE_HOST>},
        {1202, &CModeFrame::OnDirectPlayCaller, &CModeFrame::IsMode<MODE_CALLER>},
        {1203, &CModeFrame::OnPlayByEMail, &CModeFrame::IsMode<MODE_PBEM>},
        {1204, &CModeFrame::OnTwoPlayerHotSeat, &CModeFrame::IsMode<MODE_HOT_SEAT>},
        {1205, &CModeFrame::OnRecordBattle, &CModeFrame::IsMode<MODE_RECORD>},
        {1206, &CModeFrame::OnNewEncryptionKey, nullptr},
        {1207, &CModeFrame::OnResyncWithRemote, nullptr},
        {1208, &CModeFrame::OnRestartReplay, nullptr},
        {1209, &CModeFrame::OnCommunicationDialog, nullptr},
        {1210, &CModeFrame::OnSetMultiPlayerTimer, nullptr},
        {1211, &CModeFrame::OnMultiPlayerDialog, nullptr},
        {1212, &CModeFrame::OnScrollToViewEnemyAction, &CModeFrame::IsScrollToViewEnemyAction},
    };
    for (const CModeMenuItem& item : menu) {
        if (!item.command)
            continue;
        CommandQuery checked;
        if (item.checked)
            checked = [this, query = item.checked] { return (this->*query)(); };
        // The member pointer is copied into the lambda because the menu table is a local that ends
        // with the constructor. Without a check function an empty query is passed.
        BindCommand(item.id, [this, command = item.command] { (this->*command)(); }, {}, checked);
    }
    // Both timers share OnTimer and are told apart by the captured id. As single shots they must
    // be set again for each further tick.
    for (auto [timer, id] : {std::pair{&m_replayTimer, TIMER_REPLAY}, std::pair{&m_turnTimer, TIMER_TURN}}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
}

CModeFrame::~CModeFrame() = default;

int CModeFrame::OnCreate()
{
    if (CSettingsFrame::OnCreate() == -1)
        return -1;
    // Made here and not in the constructor, so GetReportWindow returns null until creation has
    // succeeded.
    m_reportWindow = std::make_unique<CReportDialog>(CReportDialog::REPORT_OK, this, false);
    return 0;
}

bool CModeFrame::IsStatePublisher() const
{
    return m_playMode == MODE_HOST || m_playMode == MODE_PBEM || m_playMode == MODE_RECORD ||
           m_playMode == MODE_HOT_SEAT;
}

bool CModeFrame::IsPbemOrHotSeat() const
{
    return m_playMode == MODE_PBEM || m_playMode == MODE_HOT_SEAT;
}

bool CModeFrame::IsNetworkPlay() const
{
    return m_playMode == MODE_HOST || m_playMode == MODE_CALLER;
}

bool CModeFrame::IsNormalMode() const
{
    // Recording counts as normal: the player still handles both sides, so the status text names no
    // controlling side.
    return m_playMode == MODE_NONE || m_playMode == MODE_RECORD;
}

bool CModeFrame::IsPbemAutomaticDefensiveFire()
{
    const CGame& game = GetGame();
    // The replay test is needed beside the control test, because IsLocalControl is false during a
    // replay as well and would let the fire through.
    return game.HasOptionalRule(RULE_AUTO_DEFENSIVE_FIRE) && m_playMode == MODE_PBEM &&
           game.m_turnRecord.m_phase == PHASE_DEFENSIVE_FIRE && !IsLocalControl() && !IsReplaying();
}

bool CModeFrame::IsEncryptedPbem() const
{
    // Once an enciphered file has been read the game stays encrypted, even with the option
    // switched off.
    return m_playMode == MODE_PBEM && (GetOptions().pbemEncryption || m_encipheredFileRead);
}

bool CModeFrame::IsSaveDisabled() const
{
    return IsEncryptedPbem() && (GetOptions().pbemNoFileSave || m_saveDisabledFileRead);
}

void CModeFrame::SetModifiedFlag(bool changed)
{
    if (m_playMode != MODE_CALLER)
        SetFileChanged(changed);
}

void CModeFrame::ResetPbemLog()
{
    m_passwords[0] = "";
    m_passwords[1] = "";
    m_passwordAsked = false;
    // Only play by e-mail and hot-seat play get a fresh log. In recording mode OpenMoveLog would
    // close the recording, which has to go on across scenarios.
    m_completed = false;
    if (IsPbemOrHotSeat())
        OpenMoveLog();
}

bool CModeFrame::LeaveSpecialMode()
{
    // The frame's own question: none for a caller or a replay, no offer to
    // save a game that disabled saving.
    switch (m_playMode) {
    case MODE_NONE:
        return SaveModified();
    // Ending a recording asks nothing and starts no new game. A failed close is reported, but the
    // mode has ended all the same and the result is true.
    case MODE_RECORD:
        // The battle stays as it is.
        m_playMode = MODE_NONE;
        if (!CloseLog())
            ShowMessageBox(this, "Error closing replay file", "Modem Error");
        return true;
    case MODE_HOST:
    case MODE_CALLER:
    case MODE_PBEM:
    case MODE_HOT_SEAT:
        break;
    }
    // Asked while m_playMode still holds the old mode, since SaveModified decides by it. On Cancel
    // the session, the log and the mode are all left as they were.
    if (!SaveModified())
        return false;
    CloseSession();
    m_playMode = MODE_NONE;
    if (!CloseLog())
        ShowMessageBox(this, "Error closing replay file", "Modem Error");
    // A received turn still playing back goes with the mode.
    CloseReplay();
    // The battle of the last file read belongs to the mode being left and must not be loaded
    // afterwards.
    m_receivedState.clear();
    PrepareNewGame();
    return true;
}

// Does not leave a running mode itself; OnPlayByEMail does that beforehand. The log is opened
// first, since records sent while m_log is null are lost, and the timer comes last because it
// reads the mode and the local side.
void CModeFrame::StartPlayByEMail()
{
    OpenMoveLog();
    m_playMode = MODE_PBEM;
    m_localSide = 0;
    m_onSendersSide = false;
    PrepareNewGame();
    RestartTurnTimer();
}

void CModeFrame::OnPlayByEMail()
{
    // Choosing the command again switches the mode off. If the save question is cancelled, the
    // mode stays on.
    if (m_playMode == MODE_PBEM) {
        LeaveSpecialMode();
        return;
    }
    if (LeaveSpecialMode())
        StartPlayByEMail();
}

void CModeFrame::OnTwoPlayerHotSeat()
{
    if (m_playMode == MODE_HOT_SEAT) {
        LeaveSpecialMode();
        return;
    }
    if (!LeaveSpecialMode())
        return;
    OpenMoveLog();
    m_playMode = MODE_HOT_SEAT;
    m_localSide = 0;
    m_onSendersSide = false;
    PrepareNewGame();
}

// The tests run in order, so a caller hears of the host rule only while its own side is to move.
// The last branch is not limited to the network: in the logging modes the full state goes into the
// log.
void CModeFrame::OnResyncWithRemote()
{
    if (m_playMode == MODE_NONE)
        ShowStatusMessage("Resync only applies when using modem");
    else if (m_localSide != GetGame().m_turnRecord.m_side)
        ShowStatusMessage("Resync can only be performed under local control");
    else if (m_playMode == MODE_CALLER)
        ShowStatusMessage("Resync can only be performed by the host");
    else
        SendFullState();
}

void CModeFrame::OnScrollToViewEnemyAction()
{
    m_scrollToEnemyAction = !m_scrollToEnemyAction;
}

void CModeFrame::RestartTurnTimer()
{
    KillTimer(TIMER_TURN);
    if (m_playMode == MODE_NONE) {
        GetStatusBar().SetControlIcon(ICON_NO_SPECIAL_MODE);
        return;
    }
    // Setting the plain icon also clears a warning on show. OnTurnTimer would otherwise take the
    // next expiry for the second one and end the turn without a warning.
    GetStatusBar().SetControlIcon(IsLocalControl() ? ICON_LOCAL_CONTROL : ICON_REMOTE_CONTROL);
    if (!IsLocalCommander() || m_turnTimerMinutes == 0)
        return;
    // The limit less the minute of warning, in 64 bits. The minutes stay
    // within 0..MAX_TIMER_MINUTES (the dialog clamps them, "A" refuses
    // others), so at most 86,340,000 ms: the clamp to QTimer's int never
    // cuts a real limit.
    const std::int64_t untilWarning = std::int64_t(m_turnTimerMinutes) * ONE_MINUTE - ONE_MINUTE;
    // A limit of 5 minutes gives 240,000 ms before the warning; a limit of 1 minute gives 0, so
    // the warning comes at once.
    SetTimer(TIMER_TURN, int(std::clamp<std::int64_t>(untilWarning, 0, std::numeric_limits<int>::max())));
}

// Runs twice in a turn that is not finished in time. With a limit of 10 minutes the first expiry,
// after 9, shows the warning icon, sends "z" and sets one more minute; the second finds that icon
// and advances the turn.
void CModeFrame::OnTurnTimer()
{
    const int icon = GetStatusBar().GetControlIcon();
    if (icon == ICON_LOCAL_WARNING || icon == ICON_REMOTE_WARNING) {
        AdvanceTurn(true);
        return;
    }
    GetStatusBar().SetControlIcon(IsLocalControl() ? ICON_LOCAL_WARNING : ICON_REMOTE_WARNING);
    SetTimer(TIMER_TURN, ONE_MINUTE);
    SendRecord("z");
}

void CModeFrame::SetTimer(ETimer timer, int milliseconds)
{
    (timer == TIMER_REPLAY ? m_replayTimer : m_turnTimer).start(milliseconds);
}

void CModeFrame::KillTimer(ETimer timer)
{
    (timer == TIMER_REPLAY ? m_replayTimer : m_turnTimer).stop();
}

bool CModeFrame::IsTimerSet(ETimer timer) const
{
    return (timer == TIMER_REPLAY ? m_replayTimer : m_turnTimer).isActive();
}

void CModeFrame::OnTimer(ETimer timer)
{
    // Stopped before the handler runs, because the handler may set the same timer again. Stopping
    // it afterwards would cancel the minute OnTurnTimer has just set.
    KillTimer(timer);
    if (timer == TIMER_TURN)
        OnTurnTimer();
    else
        OnReplayTimer();
}

void CModeFrame::OpenMoveLog()
{
    CloseLog();
    // str empties the text and clear resets the stream's error flags; neither does the other's
    // work.
    m_moveLog.str("");
    m_moveLog.clear();
    m_log = &m_moveLog;
}

bool CModeFrame::OpenRecording(const char* path)
{
    // Leaves m_log null, so if the file does not open, later records are dropped instead of going
    // to the previous log.
    CloseLog();
    m_recording.clear();
    m_recording.open(path, std::ios::out | std::ios::trunc);
    if (!m_recording)
        return false;
    m_log = &m_recording;
    return true;
}

bool CModeFrame::CloseLog()
{
    // Detached first, so nothing more is written. The move log needs no closing, and its text
    // stays readable through GetMoveLog.
    m_log = nullptr;
    if (!m_recording.is_open())
        return true;
    m_recording.close();
    // Closing flushes the buffer, so a write that fails only then is caught here. The flags are
    // cleared afterwards to leave the stream ready for another recording.
    const bool closed = !m_recording.fail();
    m_recording.clear();
    return closed;
}

bool CModeFrame::SaveModified()
{
    if (m_playMode == MODE_CALLER)
        return true;
    // Tested before the replay case, so a changed game that disables saving asks its question even
    // during a replay. An unchanged one goes on without a box.
    if (IsSaveDisabled())
        return !IsFileChanged() || ShowMessageBox(this, "OK to exit without saving?", "PBEM File No Save",
                                                  MESSAGE_OK_CANCEL) != ANSWER_CANCEL;
    if (IsReplaying())
        return true;
    return CSettingsFrame::SaveModified();
}

CStr CModeFrame::GetStatusText()
{
    CStr text = CSettingsFrame::GetStatusText();
    if (m_completed)
        return text + " (Completed)";
    if (IsNormalMode())
        return text;
    // Compares the sides directly and not through IsLocalControl, so a running replay does not
    // alter the wording.
    return text + (m_localSide == GetGame().m_turnRecord.m_side ? " (Local Control)" : " (Remote Control)");
}

// A replay locks the player out in every mode. Otherwise the local side must be the side to move,
// play by e-mail also requires that the game is not completed, and without a special mode or while
// recording the player controls both sides.
bool CModeFrame::IsLocalControl()
{
    if (IsReplaying())
        return false;
    const bool localToMove = m_localSide == GetGame().m_turnRecord.m_side;
    switch (m_playMode) {
    case MODE_HOST:
    case MODE_CALLER:
    case MODE_HOT_SEAT:
        return localToMove;
    case MODE_PBEM:
        return localToMove && !m_completed;
    case MODE_NONE:
    case MODE_RECORD:
        break;
    }
    return true;
}

bool CModeFrame::OnGameStarted()
{
    // Assignments and the window's organisations refer to the replaced battle, so both are dropped
    // before the player lists are shown again.
    ResetAssignments();
    // The order of battle the trees showed was replaced.
    m_multiPlayerDialog->ForgetOrganizations();
    m_multiPlayerDialog->RefreshPlayerLists();
    RestartTurnTimer();
    return CSettingsFrame::OnGameStarted();
}

bool CModeFrame::AdvanceTurn(bool fromUser)
{
    if (!CSettingsFrame::AdvanceTurn(fromUser))
        return false;
    // m_side is read after the base has advanced, so the flags cleared are those of the side now
    // to move. A refused advance leaves them alone.
    for (CPlayerRecord& player : m_players[GetGame().m_turnRecord.m_side])
        player.m_flags &= ~CPlayerRecord::TURN_COMPLETED;
    m_multiPlayerDialog->RefreshPlayerLists();
    return true;
}

void CModeFrame::OnEncryptionKeyReceived() {}

void CModeFrame::SendRecord(const CStr& record)
{
    // Player id 0 addresses everybody. Outside the special modes the record is dropped.
    if (IsNetworkPlay())
        SendToPlayer(record, 0);
    else if (m_playMode != MODE_NONE)
        AppendRecordToLog(record);
}

void CModeFrame::AppendRecordToLog(const CStr& record)
{
    // The leading :: is required: the member of the same name hides the free function.
    if (m_log)
        ::AppendRecordToLog(*m_log, record.GetText());
}

// Has no test for MODE_NONE, unlike SendRecord; there the record ends in AppendRecordToLog, which
// writes nothing while no log is open. The busy object lives until the return, so it spans both
// building and sending the record.
void CModeFrame::SendFullState()
{
    CBusyCursor busy;
    const CStr record = WriteFullStateRecord(GetGame(), m_localSide);
    if (IsNetworkPlay())
        SendToPlayer(record, 0);
    else
        AppendRecordToLog(record);
}
