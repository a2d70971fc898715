// Network play: hosting, joining, the session's messages and the host's
// relay of its callers' records.

#include "CModeFrame.h"

#include "CBusyCursor.h"
#include "CCommDialog.h"
#include "CConnectionDialog.h"
#include "CDirectPlaySession.h"
#include "CGame.h"
#include "CPlayerDialog.h"
#include "CSessionDialog.h"
#include "HostRecordCheck.h"
#include "MessageBox.h"
#include "NetworkRecords.h"
#include "RecordWriters.h"
#include "SessionPayloads.h"


namespace {

// Sets up a session as host or caller, then drains its messages into the game. Both starts share
// BeginNetworkStart, and m_playMode changes only after hosting or joining has succeeded; every
// earlier failure closes the session again. OnDirectPlayMessage splits incoming messages between
// HandleSystemMessage and HandlePlayerRecord. The host checks a caller's record, relays it and
// applies it, while a caller applies what it accepts without relaying. A null m_session means that
// no session is open.
constexpr std::uint32_t HOST_ID = 1;
const char* const DIRECT_PLAY_ERROR = "Direct Play Error";
const char* const MULTI_PLAYER_MESSAGE = "Multi-Player Message";

CStr KnownName(const CStr& name)
{
    return name.IsEmpty() ? CStr("Unknown") : name;
}

} // namespace

// The text is parsed on the first call only, and the static keeps the returned reference valid.
// StartSession and StartFromLobby both use this id, so their sessions belong to the same
// application.
const CSessionGuid& CModeFrame::ApplicationGuid()
{
    static const CSessionGuid guid = CSessionGuid::FromText("{BA9746C9-69E1-11D2-8298-444553540000}");
    return guid;
}

// A session left from before is closed first. On true m_session is set and initialised; on false
// it is null, so callers need no cleanup of their own.
bool CModeFrame::StartSession()
{
    CloseSession();
    m_session = std::make_unique<CDirectPlaySession>(MakeMemberCallback(this, &CModeFrame::OnDirectPlayMessage),
                                                     ApplicationGuid());
    if (m_session->Create(false))
        return true;
    ShowMessageBox(this, "Error initializing Direct Play", DIRECT_PLAY_ERROR);
    CloseSession();
    return false;
}

// Does nothing without a session, so failure paths can call it whatever has already been closed.
// m_session ends as null, the state that the drain loop and SendToPlayer test for.
void CModeFrame::CloseSession()
{
    if (!m_session)
        return;
    m_session->Close();
    m_session.reset();
}

// Returns true only with a session open and a connection chosen. Every false return after
// StartSession has succeeded closes that session first, so the callers simply return.
bool CModeFrame::BeginNetworkStart(EPlayMode mode, CPlayerDialog& player, CConnectionDialog& choice,
                                   const CConnectionEntry*& connection)
{
    // Choosing the command of the mode already running switches it off: the mode is left and no
    // new start follows.
    if (m_playMode == mode) {
        LeaveSpecialMode();
        return false;
    }
    // Another special mode ends first, as its own toggle would end it; an
    // unsaved battle is offered for saving before the start replaces it.
    if (!LeaveSpecialMode())
        return false;
    // The short circuit matters: a cancelled player dialog returns before StartSession creates
    // anything.
    if (player.exec() != QDialog::Accepted || !StartSession())
        return false;
    CConnectionList connections;
    if (!m_session->EnumConnections(connections)) {
        ShowMessageBox(this, "enumeration error", "");
        CloseSession();
        return false;
    }
    choice.SetConnections(connections);
    connection = choice.exec() == QDialog::Accepted ? choice.GetSelectedConnection() : nullptr;
    if (!connection)
        CloseSession();
    return connection != nullptr;
}

void CModeFrame::OnDirectPlayHost()
{
    CPlayerDialog player(this, "Host", true);
    CConnectionDialog choice(this);
    const CConnectionEntry* connection = nullptr;
    if (!BeginNetworkStart(MODE_HOST, player, choice, connection))
        return;
    if (!m_session->HostSession("Brackenridge", player.GetPlayerName().GetText(), *connection)) {
        ShowMessageBox(this, "Error establishing system as host", DIRECT_PLAY_ERROR);
        CloseSession();
        return;
    }
    // From here the start can no longer fail, so the mode and side are set. The host begins on
    // side 0 and enters itself in the player lists directly.
    m_playMode = MODE_HOST;
    m_onSendersSide = true;
    m_localSide = 0;
    SetUpPlayerLists();
    AddPlayer(m_session->GetPlayerName(), m_localSide, m_session->GetPlayerId());
    OpenChatWindow();
    PrepareNewGame();
}

void CModeFrame::OnDirectPlayCaller()
{
    CPlayerDialog player(this, "Caller", false);
    CConnectionDialog connectionChoice(this);
    const CConnectionEntry* connection = nullptr;
    if (!BeginNetworkStart(MODE_CALLER, player, connectionChoice, connection))
        return;
    CSessionList sessions;
    if (!m_session->EnumSessions(*connection, sessions)) {
        // A cancelled address ends the start as any cancelled dialog does.
        if (!m_session->IsAddressCancelled())
            ShowMessageBox(this, "Error establishing system as caller", DIRECT_PLAY_ERROR);
        CloseSession();
        return;
    }
    // An enumeration that succeeds but finds nothing is a separate case from one that fails, and
    // gets its own message.
    if (sessions.IsEmpty()) {
        ShowMessageBox(this, "No valid sessions exist on specified connection", DIRECT_PLAY_ERROR);
        CloseSession();
        return;
    }
    CSessionDialog sessionChoice(this);
    sessionChoice.SetSessions(sessions);
    const CSessionEntry* session = sessionChoice.exec() == QDialog::Accepted ? sessionChoice.GetSelectedSession() : nullptr;
    if (!session) {
        CloseSession();
        return;
    }
    if (!m_session->JoinSession(player.GetPlayerName().GetText(), *session)) {
        ShowMessageBox(this, "join session error", "");
        CloseSession();
        return;
    }
    m_playMode = MODE_CALLER;
    m_onSendersSide = player.IsSameSide();
    // Sides are counted from the host's start on side 0: a caller on the same side takes 0, an
    // opponent takes 1.
    m_localSide = m_onSendersSide ? 0 : 1;
    SetUpPlayerLists();
    // Unlike the host, a caller does not call AddPlayer here; it announces itself with its side,
    // id and name. The record needs m_localSide and the joined session's id, so it follows both.
    SendRecord(WriteJoinRecord({m_localSide, m_session->GetPlayerId(), m_session->GetPlayerName()}));
    OpenChatWindow();
    PrepareNewGame();
}

// Must run after m_playMode is set, because OnCommunicationDialog refuses to show the window
// outside network play.
void CModeFrame::OpenChatWindow()
{
    m_chatDialog->SetPlayerName(m_session->GetPlayerName());
    OnCommunicationDialog();
}

// No lobby starts this program: the session says so, and the start fails.
void CModeFrame::StartFromLobby()
{
    // This session is a local without a message callback. It ends with the function and leaves
    // m_session untouched.
    CDirectPlaySession session(nullptr, ApplicationGuid());
    if (!session.Create(true) || !session.ConnectFromLobby())
        ShowMessageBox(this, "Error initializing Direct Play", DIRECT_PLAY_ERROR);
}

void CModeFrame::OnDirectPlayMessage()
{
    // A record's message box may let the next notification in: the messages
    // it announces wait for this drain, which takes them in order.
    if (m_draining)
        return;
    m_draining = true;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    int length = 0;
    // m_session is tested again on each pass because handling a message can end network play, as a
    // lost session does through LeaveSpecialMode.
    while (m_session && m_session->Receive(from, to, m_receiveBuffer, length)) {
        // The message is copied out because the next Receive reuses m_receiveBuffer. The explicit
        // length keeps embedded NULs, which HandlePlayerRecord looks for.
        const std::string message(m_receiveBuffer.data(), std::size_t(length));
        // Sender id 0 is DirectPlay's mark for a system message; other ids belong to players.
        if (from == 0)
            HandleSystemMessage(message);
        else
            HandlePlayerRecord(from, message);
    }
    m_draining = false;
}

void CModeFrame::HandleSystemMessage(const std::string& message)
{
    CSystemMessage system;
    if (!DecodeSystemMessage(message.data(), int(message.size()), system))
        return;
    const CStr name = KnownName(system.name);
    switch (system.type) {
    case SYSTEM_CREATE_PLAYER:
        ShowStatusMessage((CStr("Player '") + name + "' has joined the game").GetText());
        if (m_playMode != MODE_HOST)
            return;
        // The battle is held back while m_waitingForCaller is set, but the player lists and the
        // timer limit below are sent either way.
        if (!m_waitingForCaller)
            SendStateToPlayer(system.playerId);
        for (int side = 0; side < 2; ++side) {
            for (const CPlayerRecord& player : m_players[side]) {
                // The player is announced before its assignment, since the assignment record
                // refers to it by id alone.
                SendToPlayer(WritePlayerAddedRecord({side, player.m_id, player.m_name}), system.playerId);
                SendToPlayer(WriteAssignmentRecord({side, player.m_id, player.m_organisations}), system.playerId);
            }
        }
        // A limit set before the player came holds for it too.
        if (m_turnTimerMinutes != 0)
            SendToPlayer(WriteTimerRecord(m_turnTimerMinutes), system.playerId);
        return;
    case SYSTEM_DESTROY_PLAYER: {
        // Taken before RemovePlayer, because the removal can hand command to the local player.
        // Only a change from false to true brings the message and restarts the turn timer.
        const bool wasCommander = IsCommanderOf(m_localSide, m_session->GetPlayerId());
        RemovePlayer(system.playerId);
        ShowMessageBox(this, (CStr("Player '") + name + "' has left the game").GetText(), MULTI_PLAYER_MESSAGE);
        if (!wasCommander && IsCommanderOf(m_localSide, m_session->GetPlayerId())) {
            ShowMessageBox(this, "You are the Commander for your side", "");
            RestartTurnTimer();
        }
        return;
    }
    case SYSTEM_SESSION_LOST:
        ShowMessageBox(this, "Connection to other players has been lost", MULTI_PLAYER_MESSAGE);
        // Nothing more reaches the others: network play ends here.
        LeaveSpecialMode();
        return;
    case SYSTEM_BECAME_HOST:
        ShowMessageBox(this, "You are now the host computer", MULTI_PLAYER_MESSAGE);
        // From the next record on, HandlePlayerRecord takes the host's branch: this machine now
        // checks and relays what the others send.
        m_playMode = MODE_HOST;
        RefreshPlayerWindows(); // the host's controls
        return;
    default:
        return;
    }
}

void CModeFrame::HandlePlayerRecord(std::uint32_t from, const std::string& record)
{
    // The checks and readers stop at a NUL: what follows it would pass
    // unchecked.
    if (record.empty() || record.find('\0') != std::string::npos)
        return;
    const char letter = record[0];
    if (m_playMode == MODE_HOST) {
        const int side = FindPlayerSide(from);
        // A sender found on no side has a negative side; testing that first keeps it from being
        // used to look up a Commander.
        const CCallerStanding caller{from, side, side >= 0 && IsCommanderOf(side, from), side == m_localSide};
        if (!IsRecordAllowedFromCaller(record.c_str(), caller, GetGame().m_turnRecord.m_side, GetGame().m_ob))
            return;
        // Relayed first: the others take it before the records the host
        // writes while applying it (a phase start's records, a timer
        // warning), and without waiting for the host's boxes.
        if (letter != 'e')
            RelayRecord(from, record);
        ApplyRecord(record);
        return;
    }
    // A host-only letter counts only when it comes from HOST_ID. An 'e' record is dropped by a
    // caller whoever sent it, matching the host, which does not relay it.
    if ((IsHostOnlyRecord(letter) && from != HOST_ID) || letter == 'e')
        return;
    ApplyRecord(record);
}

void CModeFrame::RelayRecord(std::uint32_t from, const std::string& record)
{
    CChatText chat;
    // Skips the record's letter to read the chat. Other records, chat that cannot be read and
    // lines for everyone go to destination 0, DirectPlay's id for all players.
    if (record[0] != 'c' || !::ReadChat(record.c_str() + 1, chat) || !chat.sideOnly) {
        m_session->Forward(from, 0, record.data(), int(record.size()));
        return;
    }
    // A line for the sender's side goes to that side alone.
    const int side = FindPlayerSide(from);
    // The host is skipped because it applies the record itself, and the sender because the line is
    // its own. With ids 1, 3 and 4 on the side and 3 sending, only 4 is sent the line.
    for (const CPlayerRecord& player : m_players[side])
        if (player.m_id != HOST_ID && player.m_id != from)
            m_session->Forward(from, player.m_id, record.data(), int(record.size()));
}

void CModeFrame::SendToPlayer(const CStr& record, std::uint32_t playerId)
{
    if (m_session)
        m_session->Send(playerId, record.GetText(), record.GetLength());
}

void CModeFrame::SendStateToPlayer(std::uint32_t id)
{
    CBusyCursor busy;
    SendToPlayer(WriteFullStateRecord(GetGame(), m_localSide), id);
}
