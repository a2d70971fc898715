// The play-by-e-mail and hot-seat files of the Mode layer: writing the
// battle with the move log, and reading a received file into a new turn.

#include "CModeFrame.h"

#include "Beep.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CKeyDialog.h"
#include "CMapView.h"
#include "CRandom.h"
#include "MessageBox.h"
#include "PbemFile.h"

#include <QSettings>

#include <sstream>
#include <string>

namespace {

// The key of enciphered files: the same in every copy of the program.
std::string PbemKey()
{
    return QSettings().value(QStringLiteral("PBEM/key"), QStringLiteral("Brackenridge!")).toString().toStdString();
}

} // namespace

// password is written only when the dialog is accepted, so cancelling leaves the caller's value as
// it was.
bool CModeFrame::AskPassword(int side, CStr& password)
{
    CKeyDialog dialog(this, side);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.GetKey();
    return true;
}

void CModeFrame::CallHotSeatPlayer(int side)
{
    if (GetMapView().IsBeepOnError())
        SystemBeep();
    ShowMessageBox(this, std::string("Ready for ") + GetSideName(side) + " player", "Hot-Seat Play");
}

bool CModeFrame::IsLocalPlayerActing()
{
    return IsLocalControl() || IsPbemAutomaticDefensiveFire();
}

bool CModeFrame::WritePbemFile(std::ostream& out)
{
    CPbemFile file;
    file.enciphered = IsEncryptedPbem();
    if (file.enciphered) {
        file.saveDisabled = IsSaveDisabled();
        // The flag is set before asking, so a cancelled dialog is not repeated at every save;
        // ReadPbemFile clears it for the next received file.
        if (m_passwords[m_localSide].IsEmpty() && !m_passwordAsked) {
            m_passwordAsked = true;
            AskPassword(m_localSide, m_passwords[m_localSide]);
        }
        file.passwords[0] = m_passwords[0];
        file.passwords[1] = m_passwords[1];
    }
    const bool acting = IsLocalPlayerActing();
    // Flag 0 marks a file for the side that wrote it, flag 1 one for the opponent. If side 0
    // writes while acting, the file holds flag 0 and side 0; if it is not acting, flag 1 and side
    // 1.
    file.flag = acting ? 0 : 1;
    file.side = acting ? m_localSide : 1 - m_localSide;
    std::ostringstream state;
    GetGame().WriteBattle(state);
    file.state = state.str();
    file.log = m_moveLog.str();
    const bool written = ::WritePbemFile(out, file, PbemKey().c_str());
    if (m_playMode == MODE_PBEM) {
        // The end message takes precedence over the ready message and does not depend on whether
        // the file was written.
        if (m_completed && m_localSide != GetGame().m_turnRecord.m_side)
            ShowMessageBox(this, "End of Play-by-Email game", "PBEM Message");
        else if (written && !acting)
            ShowMessageBox(this, "Battle file is ready to be E-Mailed to your opponent", "PBEM Message");
    }
    return written;
}

// The password tested is that of file.side, the side that is to play on from the file. A file that
// is not enciphered, or has no password for that side, passes without a dialog.
bool CModeFrame::CheckLocalPassword(const CPbemFile& file)
{
    const CStr& password = file.passwords[file.side];
    if (!file.enciphered || password.IsEmpty())
        return true;
    CStr typed;
    if (!AskPassword(file.side, typed))
        return false;
    if (typed == password)
        return true;
    ShowMessageBox(this, "Incorrect password", "PBEM Message");
    return false;
}

// Everything that can refuse the file comes before CloseReplay, so a refusal leaves the current
// log, passwords and side as they were. After that the file's contents replace them.
bool CModeFrame::ReadPbemFile(std::istream& in)
{
    CPbemFile file;
    int seed = 0;
    if (!::ReadPbemFile(in, PbemKey().c_str(), file, seed))
        return false;
    if (!CheckLocalPassword(file)) {
        // Set for a wrong or cancelled password and for a cancelled replay question, but not for a
        // file that cannot be read.
        SetReadRefusalShown(true);
        return false;
    }
    if (!IsReadableBattle(file.state))
        return false;
    if (m_playMode == MODE_HOT_SEAT)
        CallHotSeatPlayer(file.side);
    EMessageAnswer replay = ANSWER_NO;
    if (file.flag == 1) {
        const std::string question =
            std::string("Do you want to see the ") + GetSideName(1 - file.side) + " battle replay?";
        replay = ShowMessageBox(this, question, "Replay Message", MESSAGE_YES_NO_CANCEL);
        // Nothing is taken from the file: the battle on the screen stays.
        if (replay == ANSWER_CANCEL && m_playMode == MODE_PBEM) {
            SetReadRefusalShown(true);
            return false;
        }
    }

    CloseReplay();
    m_encipheredFileRead = file.enciphered;
    m_saveDisabledFileRead = file.saveDisabled;
    m_passwords[0] = file.passwords[0];
    m_passwords[1] = file.passwords[1];
    m_passwordAsked = false;
    SetLocalSide(file.side);
    SetRandomSeed(seed);
    m_receivedState = std::move(file.state);
    OpenMoveLog();
    // The received moves go into the newly opened log, from which the replay below takes its text.
    m_moveLog << file.log;
    // A file written by the acting side resumes in place: no replay question, no restart.
    if (file.flag == 0)
        return LoadPbemState(false, false);
    if (replay == ANSWER_YES) {
        // The state is not loaded yet; it stays in m_receivedState until LoadPbemState takes it.
        OpenReplay(std::make_unique<std::istringstream>(m_moveLog.str()));
        return true;
    }
    // Cancel outside MODE_PBEM also gets this far: the battle loads without a replay, and without
    // the music.
    if (replay == ANSWER_NO)
        PlayRandomBackgroundTrack();
    return LoadPbemState(true, true);
}

// Uses up the pending state, so a second call without a new file returns false. restart selects
// between resuming a saved turn and beginning a new one with a fresh log.
bool CModeFrame::LoadPbemState(bool restart, bool fullRefresh)
{
    if (m_receivedState.empty())
        return false;
    const std::string state = std::move(m_receivedState);
    // A moved-from string has no guaranteed content; clearing it makes the empty test above
    // reliable.
    m_receivedState.clear();
    CGame& game = GetGame();
    if (!::LoadPbemState(game, state, restart)) {
        PrepareNewGame();
        return false;
    }
    if (!restart)
        return OnGameStarted();
    OpenMoveLog();
    m_completed = false;
    SendFullState();
    ResetCommandState();
    GetInfoWindow().ResetForScenario();
    if (fullRefresh) {
        GetMapView().SetGroundCondition(game.m_groundCondition, false);
        GetMapView().ResetView();
        const CHexPair centre = game.GetUnitsCentreHex(nullptr);
        GoToHex(centre.GetX(), centre.GetY(), true);
    } else {
        GetMapView().RedrawAll();
    }
    setWindowTitle(QString::fromLatin1(game.m_title.GetText()));
    BeginPhase();
    // m_completed was reset above, so it is set here only when the turn belongs to the other side.
    // WritePbemFile then shows the end message for as long as that holds.
    if (m_playMode == MODE_PBEM && m_localSide != game.m_turnRecord.m_side)
        m_completed = true;
    if (game.IsSuddenDeathReached())
        PlayNuclearEnding();
    return true;
}
