/*
 * Starts, opens, saves and hands over games in the different play modes. A start is described by
 * m_startMode, m_openFlag and m_startFileName; StartChosenFile first enters the play mode, then
 * opens a battle or a scenario. A host stops halfway, and OnEncryptionKeyReceived completes the
 * same choice later. Scenarios go through OpenScenario, battle files through OpenBattleFile and
 * ReadDocument, which branches on the mode. When a scenario or a plain battle fails to read,
 * PrepareNewGame clears what was half read.
 */
#include "CFileFrame.h"

#include "CBusyCursor.h"
#include "CChooseDialog.h"
#include "CFileDialogs.h"
#include "CFileSelDialog.h"
#include "CFileTypeInfo.h"
#include "CNewModemDialog.h"
#include "CRuleDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "FrameCommands.h"
#include "MessageBox.h"
#include "RegistryOptions.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr unsigned int kOpenFlags =
    CFileDialogRequest::HIDE_READ_ONLY | CFileDialogRequest::NO_CHANGE_DIR | CFileDialogRequest::FILE_MUST_EXIST;
constexpr unsigned int kSaveFlags =
    CFileDialogRequest::OVERWRITE_PROMPT | CFileDialogRequest::HIDE_READ_ONLY | CFileDialogRequest::NO_CHANGE_DIR;

// The battle file of a play mode.
struct CBattleFileType {
    const char* filter;
    const char* extension;
    const char* saveName;
    bool binary;
};

// Opening and saving both take their file type from here, so the two agree for a mode. The network
// modes share one type, the only binary one; modes none and record use the plain battle file.
CBattleFileType GetBattleFileType(EPlayMode mode)
{
    switch (mode) {
    case MODE_PBEM:
        return {"PBEM Battle Files (*.bte)|*.bte|", "bte", "battle.bte", false};
    case MODE_HOT_SEAT:
        return {"Hot Seat Battle Files (*.btt)|*.btt|", "btt", "battle.btt", false};
    case MODE_HOST:
    case MODE_CALLER:
        return {"Encrypted Battle Files (*.btx)|*.btx|", "btx", "battle.btx", true};
    case MODE_NONE:
    case MODE_RECORD:
        break;
    }
    return {"Battle Files (*.btl)|*.btl|", "btl", "battle.btl", false};
}

} // namespace

CFileFrame::CFileFrame(const char* startFileName, EStartMode startMode, bool openFlag)
    : m_startFileName(startFileName), m_startMode(startMode), m_openFlag(openFlag)
{
    BindCommand(frame::ID_FILE_NEW, [this] { OnFileNew(); });
    BindCommand(frame::ID_FILE_OPEN, [this] { OnFileOpen(); });
    BindCommand(frame::ID_FILE_SAVE, [this] { OnFileSave(); });
    BindCommand(frame::ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
    BindCommand(frame::ID_FILE_SELECTION, [this] { OnFileSelection(); });
    BindCommand(frame::ID_FILE_SNAPSHOT, [this] { OnFileSnapshot(); });
    BindCommand(frame::ID_FILE_REPLAY, [this] { OnFileReplay(); });
    BindCommand(frame::ID_FILE_EXIT, [this] { OnFileExit(); });
    // A host counts as waiting from the start, so File New and File Open are refused until a
    // caller's key arrives.
    SetWaitingForCaller(startMode == START_HOST);
}

CFileFrame::~CFileFrame() = default;

bool CFileFrame::OnStartup()
{
    if (!CViewFrame::OnStartup())
        return false;
    // Draws the frame before a modal dialog can cover it.
    repaint();
    // Asks only when the start names neither a special mode nor a file.
    if (GetOptions().promptForScenario && m_startMode == START_NORMAL && m_startFileName.IsEmpty())
        PromptForStart();
    // Runs even after a cancelled prompt, which leaves the start fields as they were. A normal
    // start with no file name and no open flag then does nothing.
    StartChosenFile(false);
    return true;
}

bool CFileFrame::PromptForStart()
{
    CFileSelDialog dialog(this);
    if (!dialog.DoModal())
        return false;
    TakeStartChoice(dialog);
    return true;
}

void CFileFrame::TakeStartChoice(const CFileSelDialog& dialog)
{
    m_startMode = static_cast<EStartMode>(dialog.GetMode());
    m_openFlag = !dialog.IsNew();
    m_startFileName = dialog.GetFileName();
    // Has to follow the new mode, because the host case of StartChosenFile reads this flag.
    SetWaitingForCaller(m_startMode == START_HOST);
}

// Cases that break go on to open the chosen file; host and caller return, as their battle comes
// later.
void CFileFrame::StartChosenFile(bool fromFileSelection)
{
    switch (m_startMode) {
    case START_NORMAL:
        break;
    case START_PBEM:
        StartPlayByEMail();
        break;
    case START_HOT_SEAT:
        OnTwoPlayerHotSeat();
        break;
    case START_HOST:
        OnDirectPlayHost();
        // A host that did not start waits for nobody. Otherwise its start
        // file opens when the first caller's key arrives.
        SetWaitingForCaller(IsWaitingForCaller() && GetPlayMode() == MODE_HOST);
        return;
    case START_CALLER:
        OnDirectPlayCaller(); // the host sends the battle
        return;
    case START_LOBBY:
        StartFromLobby();
        break;
    }
    // With the open flag an empty name brings up the open dialog; without it an empty name starts
    // nothing.
    if (m_openFlag) {
        if (m_startFileName.IsEmpty())
            OnFileOpen();
        else
            OpenBattleFile(m_startFileName.GetText());
        return;
    }
    if (m_startFileName.IsEmpty())
        return;
    if (fromFileSelection)
        SetFileName(""); // a later Save asks for a name
    OpenScenario(m_startFileName.GetText());
}

void CFileFrame::OnFileSelection()
{
    CFileSelDialog dialog(this);
    if (!dialog.DoModal())
        return;
    // The play mode that is on ends first, with the save question; Cancel
    // there keeps the battle, the mode and the start a host waits for.
    if (!LeaveSpecialMode())
        return;
    TakeStartChoice(dialog);
    StartChosenFile(true);
}

bool CFileFrame::OpenScenario(const char* fileName)
{
    std::ifstream in(fileName);
    // Tested before anything else changes, so a file that will not open leaves the current game
    // and any replay as they are.
    if (!in) {
        ShowMessageBox(this, "Unable to open scenario file", "File Read Error", MESSAGE_OK, ICON_WARNING);
        return false;
    }
    CloseReplay();
    int computerControl[2];
    bool fogOfWar[2];
    int advantage = 0;
    unsigned int rules = 0;
    // The choices come before the read because StartScenario takes them as arguments. The
    // advantage is not among these and is set on the game afterwards.
    ChooseStartOptions(computerControl, fogOfWar, advantage, rules);
    CGame& game = GetGame();
    CStr report;
    CBusyCursor busy;
    const bool read = game.StartScenario(in, computerControl, fogOfWar, rules, report);
    // The normal cursor is back before any message box or report appears.
    busy.Restore();
    if (!read) {
        ShowMessageBox(this, "Error reading scenario file", "File Read Error", MESSAGE_OK, ICON_WARNING);
        // Nothing of a half-read scenario stays.
        PrepareNewGame();
        return false;
    }
    game.m_advantage = advantage;
    // Comes before the command report, so that the next player has been called when it shows.
    if (GetPlayMode() == MODE_HOT_SEAT)
        HandOverHotSeat();
    in.close();
    if (IsStatePublisher()) {
        ResetPbemLog();
        SendFullState();
    }
    // A game fresh from a scenario is in no battle file yet, so it counts as unsaved.
    SetModifiedFlag(true);
    OnGameStarted();
    const int side = game.m_turnRecord.m_side;
    // The report of a hidden computer side would give away its plans, so it is not shown.
    if (!game.IsSideHiddenAi(side))
        ShowCommandReport(report.GetText(), side);
    // Left to the end, so a computer side starts moving only when the game is fully set up.
    StartAIIfComputerSide();
    return true;
}

// Calls the player whose turn it is and swaps the fog. With side 1 to move, side 1's fog goes off
// and side 0's goes on; 1 - side needs side to be 0 or 1.
void CFileFrame::HandOverHotSeat()
{
    CGame& game = GetGame();
    const int side = game.m_turnRecord.m_side;
    GetMapView().RedrawAll();
    CallHotSeatPlayer(side);
    SetLocalSide(side);
    game.SetAIFogOfWar(side, false);
    game.SetAIFogOfWar(1 - side, true);
}

// Each of the three branches fills all four results and sets the local side. The results of the
// two DoModal calls are ignored, so the dialogs' values count however they were closed; a
// cancelled hot-seat dialog falls back to the stored rules.
void CFileFrame::ChooseStartOptions(int computerControl[2], bool fogOfWar[2], int& advantage, unsigned int& rules)
{
    if (IsNormalMode()) {
        CChooseDialog dialog(this, LoadOptionalRules());
        dialog.DoModal();
        dialog.GetSideChoices(computerControl, fogOfWar);
        advantage = dialog.GetAdvantage();
        rules = dialog.GetRules();
        // The local side is 0 unless side 0 is both computer-run and under fog; then it is 1.
        SetLocalSide(computerControl[0] != 0 && fogOfWar[0] ? 1 : 0);
    } else if (GetPlayMode() == MODE_HOT_SEAT) {
        CRuleDialog dialog(this, LoadOptionalRules(), false);
        dialog.setObjectName("RuleDialogAlt");
        const bool accepted = dialog.exec() == QDialog::Accepted;
        rules = accepted ? dialog.GetRules() : LoadOptionalRules();
        for (int side = 0; side < 2; ++side) {
            computerControl[side] = 0;
            // Both sides begin under fog; HandOverHotSeat lifts it for the side to move.
            fogOfWar[side] = true;
        }
        advantage = 0;
        // Read before the scenario is, so this is provisional: HandOverHotSeat sets the local side
        // again afterwards.
        SetLocalSide(GetGame().m_turnRecord.m_side);
    } else {
        CNewModemDialog dialog(this, LoadOptionalRules());
        dialog.DoModal();
        const int local = dialog.GetLocalSide();
        SetLocalSide(local);
        for (int side = 0; side < 2; ++side)
            computerControl[side] = 0;
        // The local player's own side is never fogged. With local side 0, the dialog's fog setting
        // goes to index 1.
        fogOfWar[local] = false;
        fogOfWar[1 - local] = dialog.GetFogOfWar();
        advantage = dialog.GetAdvantage();
        rules = dialog.GetRules();
    }
    repaint();
    // Stored in every mode, so the next start dialog offers these rules.
    SaveOptionalRules(rules);
}

void CFileFrame::OpenBattleFile(const char* fileName)
{
    std::ifstream in(fileName, m_startMode == START_HOST ? std::ios::in | std::ios::binary : std::ios::in);
    if (!in) {
        ShowMessageBox(this, "Unable to open battle file", "File Open Error", MESSAGE_OK, ICON_WARNING);
        return;
    }
    // Cleared before the read, so that afterwards it tells whether this read has already explained
    // its refusal. The general error message is then left out.
    SetReadRefusalShown(false);
    // The name is taken only after a good read, so a failed one does not tie the current game to
    // that file.
    if (ReadDocument(in))
        SetFileName(fileName);
    else if (!IsReadRefusalShown())
        ShowMessageBox(this, "Error reading battle file", "File Read Error", MESSAGE_OK, ICON_WARNING);
}

void CFileFrame::NewDocument()
{
    COpenFileDialog dialog("scn", "", kOpenFlags, "Scenario Files (*.scn)|*.scn|", this);
    if (dialog.DoModal())
        OpenScenario(dialog.GetPathName().GetText());
}

// Picks the reader by play mode: PBEM and hot seat first, then network, then the plain battle.
// True means the game has been started.
bool CFileFrame::ReadDocument(std::istream& in)
{
    ResetCommandState();
    repaint();
    // These start their game themselves, and change nothing when they refuse.
    if (IsPbemOrHotSeat())
        return ReadPbemFile(in);
    CloseReplay();
    CGame& game = GetGame();
    CBusyCursor busy;
    if (IsNetworkPlay()) {
        // A refused network battle file changes nothing.
        if (!ReadNetworkBattle(in))
            return false;
        busy.Restore();
        // The full state goes out before OnGameStarted, here as in the other paths that send it.
        if (IsStatePublisher())
            SendFullState();
        OnGameStarted();
        return true;
    }
    const bool read = game.ReadBattle(in, true);
    busy.Restore();
    if (!read) {
        // Nothing of a half-read battle stays, and no save can write it
        // over a file.
        PrepareNewGame();
        SetFileName("");
        return false;
    }
    // Unless the hidden switch is on, a battle with side 0 run by the computer has side 1 set to
    // manual play.
    if (!IsHiddenSwitchOn() && game.IsSideComputerRun(0))
        game.SetSideManual(1);
    if (IsStatePublisher() && !IsPbemOrHotSeat())
        SendFullState();
    OnGameStarted();
    return true;
}

// Tests the modes in the same order as ReadDocument, so what a mode writes goes back to its own
// reader.
bool CFileFrame::WriteDocument(std::ostream& out)
{
    if (IsPbemOrHotSeat())
        return WritePbemFile(out);
    // Lives until the function returns, so the busy cursor covers the whole write.
    const CBusyCursor busy;
    if (IsNetworkPlay())
        return WriteNetworkBattle(out);
    return GetGame().WriteBattle(out);
}

void CFileFrame::GetOpenFileType(CFileTypeInfo& info)
{
    const CBattleFileType type = GetBattleFileType(GetPlayMode());
    info.m_flags = kOpenFlags;
    info.SetFilter(type.filter);
    info.SetDefaultExtension(type.extension);
    info.m_binary = type.binary;
}

// Uses the same type as opening, but with the overwrite prompt and a default name, such as
// battle.btt in hot seat.
void CFileFrame::GetSaveFileType(CFileTypeInfo& info)
{
    const CBattleFileType type = GetBattleFileType(GetPlayMode());
    info.m_flags = kSaveFlags;
    info.SetFilter(type.filter);
    info.SetDefaultExtension(type.extension);
    info.SetDefaultFileName(type.saveName);
    info.m_binary = type.binary;
}

bool CFileFrame::AdvanceTurn(bool fromUser)
{
    if (!CViewFrame::AdvanceTurn(fromUser))
        return false;
    EndPbemLocalControl();
    // The hot-seat hand-over: the turn is saved and read back, which calls
    // the next player.
    if (!IsLocalControl() && GetPlayMode() == MODE_HOT_SEAT && !IsReplaying()) {
        SaveFile();
        // Goes on only when the game is settled on disk; otherwise it stays in memory and the next
        // player is not called.
        if (SaveModified()) {
            // Copied before PrepareNewGame, so reopening does not depend on what that leaves of
            // the name.
            const CStr fileName = GetFileName();
            PrepareNewGame();
            OpenBattleFile(fileName.GetText());
        }
    }
    return true;
}

bool CFileFrame::OnGameStarted()
{
    if (!CViewFrame::OnGameStarted())
        return false;
    // A PBEM battle may open with the other side to move; local control then ends at once, as
    // after a turn. A replay is left alone.
    if (!IsLocalControl() && GetPlayMode() == MODE_PBEM && !IsReplaying())
        EndPbemLocalControl();
    return true;
}

// Returns the text for the status bar, or null when a new battle may begin. The waiting host is
// tested first, so its message wins over the others.
const char* CFileFrame::GetNewOrOpenRefusal(const char* callerText, const char* remoteText)
{
    if (IsWaitingForCaller())
        return "Waiting for connection from Modem Caller";
    if (GetPlayMode() == MODE_CALLER)
        return callerText;
    // A replay of mode none gives way to a new battle.
    const bool replayOnly = GetPlayMode() == MODE_NONE && IsReplaying();
    // PBEM and host games may be replaced even without local control; a hot-seat game in that
    // state gets remoteText.
    if (!IsLocalControl() && !replayOnly && GetPlayMode() != MODE_PBEM && GetPlayMode() != MODE_HOST)
        return remoteText;
    return nullptr;
}

// Null means that saving is allowed.
const char* CFileFrame::GetSaveRefusal()
{
    if (GetPlayMode() == MODE_CALLER)
        return "Modem host is responsible for saving battle file";
    if (IsSaveDisabled())
        return "File Save has been disabled in this game";
    return nullptr;
}

// The first key completes the start a host was waiting with. A later key only brings a message,
// and only to a host.
void CFileFrame::OnEncryptionKeyReceived()
{
    if (!IsWaitingForCaller()) {
        if (GetPlayMode() == MODE_HOST)
            ShowMessageBox(this, "New encryption key has been received", "Modem Message");
        return;
    }
    // Must be cleared before the calls below, since OnFileNew and OnFileOpen refuse while the
    // frame is waiting.
    SetWaitingForCaller(false);
    if (m_openFlag) {
        if (m_startFileName.IsEmpty())
            OnFileOpen();
        else
            OpenBattleFile(m_startFileName.GetText());
    } else if (m_startFileName.IsEmpty()) {
        OnFileNew();
    } else {
        OpenScenario(m_startFileName.GetText());
    }
}

void CFileFrame::OnFileNew()
{
    if (const char* refusal = GetNewOrOpenRefusal("Modem host is responsible for starting scenario",
                                                  "Cannot start new scenario while under Remote Control"))
        ShowStatusMessage(refusal);
    else
        NewFile();
}

void CFileFrame::OnFileOpen()
{
    if (const char* refusal = GetNewOrOpenRefusal("Modem host is responsible for reading battle file",
                                                  "Cannot read battle file while under Remote Control"))
        ShowStatusMessage(refusal);
    else
        OpenFile();
}

void CFileFrame::OnFileSave()
{
    if (const char* refusal = GetSaveRefusal())
        ShowStatusMessage(refusal);
    else
        SaveFile();
}

void CFileFrame::OnFileSaveAs()
{
    if (const char* refusal = GetSaveRefusal())
        ShowStatusMessage(refusal);
    else
        SaveFileAs();
}

void CFileFrame::OnFileReplay()
{
    if (GetPlayMode() != MODE_NONE) {
        ShowMessageBox(this, "Cannot replay while using Special modes", "Replay Error");
        return;
    }
    // Settles unsaved changes before a replay takes the place of the game; a refusal here keeps
    // the battle.
    if (!SaveModified())
        return;
    COpenFileDialog dialog("btr", "", kOpenFlags, "Replay Files (*.btr)|*.btr|", this);
    if (dialog.DoModal())
        OpenReplay(dialog.GetPathName().GetText());
}

void CFileFrame::OnFileSnapshot()
{
    CSaveFileDialog dialog("bmp", "snapshot.bmp", kSaveFlags, "BMP Files (*.bmp)|*.bmp|", this);
    if (!dialog.DoModal())
        return;
    // Repaints once the dialog has closed, before the map is written out.
    repaint();
    if (!GetMapView().SaveSnapshot(dialog.GetPathName().GetText()))
        ShowMessageBox(this, "Error writing snapshot file", "Snapshot Error");
}
