// Network play: the players of each side with their Commanders, their
// organisations and units, and the network records about them, the key
// and the turn timer.

#include "CModeFrame.h"

#include "CDirectPlaySession.h"
#include "CGame.h"
#include "Beep.h"
#include "CCommDialog.h"
#include "CKeyDialog.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CMultiPlayerDialog.h"
#include "MessageBox.h"
#include "NetworkBattleFile.h"
#include "NetworkRecords.h"
#include "PbemFile.h"
#include "RecordFields.h"
#include "UnitControl.h"

#include <sstream>

namespace {

const char* const MULTI_PLAYER_MESSAGE = "Multi-Player Message";
constexpr int ICON_LOCAL_WARNING = 2;
constexpr int ICON_REMOTE_WARNING = 3;

// The node itself is returned, not a copy, so a caller can unlink it or set flags in place. It is
// null when the id is not in this list, and it must not be used after the list removes it.
CPlayerList::Node* FindPlayer(const CPlayerList& players, std::uint32_t id)
{
    for (CPlayerList::Node* node = players.GetHead(); node; node = node->next)
        if (node->value.m_id == id)
            return node;
    return nullptr;
}

} // namespace

void CModeFrame::ConnectNetworkWindows()
{
    m_chatDialog->SetSendCallback(MakeMemberCallback(this, &CModeFrame::SendChatLine));
    m_multiPlayerDialog->SetCallback(CMultiPlayerDialog::CALLBACK_SELECTION,
                                     MakeMemberCallback(this, &CModeFrame::OnAssignmentSelection));
    m_multiPlayerDialog->SetCallback(CMultiPlayerDialog::CALLBACK_ASSIGN,
                                     MakeMemberCallback(this, &CModeFrame::OnAssignButton));
    m_multiPlayerDialog->SetCallback(CMultiPlayerDialog::CALLBACK_DEASSIGN,
                                     MakeMemberCallback(this, &CModeFrame::OnDeassignButton));
    m_multiPlayerDialog->SetCallback(CMultiPlayerDialog::CALLBACK_PROMOTE,
                                     MakeMemberCallback(this, &CModeFrame::OnPromoteButton));
    m_multiPlayerDialog->SetCallback(CMultiPlayerDialog::CALLBACK_SWITCH,
                                     MakeMemberCallback(this, &CModeFrame::OnSwitchButton));
}

// Call this after a change to the lists, the local side or the mode: whether assigning is enabled
// depends on who stands first in the local side's list, and promoting is left to the host.
void CModeFrame::RefreshPlayerWindows()
{
    m_multiPlayerDialog->RefreshPlayerLists();
    m_multiPlayerDialog->RefreshTrees();
    m_multiPlayerDialog->SetPromoteEnabled(m_playMode == MODE_HOST);
    m_multiPlayerDialog->SetAssignEnabled(IsLocalSideCommander());
}

// The side test comes first because PromotePlayer indexes m_players with the side before it has
// checked anything about it. The place is checked there, against the length of that list.
void CModeFrame::OnPromoteButton()
{
    const int side = m_multiPlayerDialog->GetSelectedSide();
    if (side == 0 || side == 1)
        PromotePlayer(side, m_multiPlayerDialog->GetSelectedPlayer());
}

void CModeFrame::OnSwitchButton()
{
    const int side = m_multiPlayerDialog->GetSelectedSide();
    if (side == 0 || side == 1)
        SwitchPlayer(side, m_multiPlayerDialog->GetSelectedPlayer());
}

void CModeFrame::SendChatLine()
{
    // The line carries two flags, whether it is private and whether the sender is on the host's
    // side. ReadChat compares the second with its own m_onSendersSide to decide whether to show a
    // private line.
    const CStr record = WriteChatRecord({m_chatDialog->IsPrivate(), m_onSendersSide, m_chatDialog->GetLine()});
    // The host sends its line as it relays its callers': one for its side
    // goes to that side alone.
    if (m_playMode == MODE_HOST && m_session)
        RelayRecord(m_session->GetPlayerId(), std::string(record.GetText(), std::size_t(record.GetLength())));
    else
        SendRecord(record);
}

void CModeFrame::ReadChat(const char* payload)
{
    CChatText chat;
    // A private line is dropped when its side flag differs from this player's: one sent with
    // hostSide true is not shown where m_onSendersSide is false. A line that is not private passes
    // whatever its flag.
    if (!IsNetworkPlay() || !::ReadChat(payload, chat) || (chat.sideOnly && chat.hostSide != m_onSendersSide))
        return;
    m_chatDialog->AddLine(chat.text.GetText());
    if (GetMapView().IsBeepOnError())
        SystemBeep();
}

void CModeFrame::SetUpPlayerLists()
{
    m_players[0].Clear();
    m_players[1].Clear();
    RefreshPlayerWindows();
    RestartTurnTimer();
    m_scrollToEnemyAction = true;
}

// Returns 0 or 1, or -1 for an unknown id, so the result must be tested before it is used as an
// index into m_players.
int CModeFrame::FindPlayerSide(std::uint32_t id) const
{
    for (int side = 0; side < 2; ++side)
        if (FindPlayer(m_players[side], id))
            return side;
    return -1;
}

// The Commander is not stored as a flag: it is whoever stands first in the side's list. The order
// of the list therefore carries meaning, and an empty side has no Commander.
bool CModeFrame::IsCommanderOf(int side, std::uint32_t id) const
{
    return !m_players[side].IsEmpty() && m_players[side].GetHead()->value.m_id == id;
}

// Adds a player at the end of a side's list, or moves one there from the other side. The host also
// announces it with a record, which callers apply through ReadPlayerAdded. A player who is already
// listed gets a fresh record, so earlier organisations and flags are lost.
void CModeFrame::AddPlayer(const CStr& name, int side, std::uint32_t id)
{
    // Erasing first keeps an id from being listed twice. It must come before the test for an empty
    // side: a lone player added again to the same side then counts as its first player and gets
    // all the top-level organisations.
    ErasePlayer(id);
    CPlayerRecord player;
    player.m_id = id;
    player.m_name = name;
    if (m_players[side].IsEmpty())
        player.m_organisations = TopLevelNodes(GetGame().m_ob, side); // a new Commander commands everything
    m_players[side].Append(player);
    RefreshPlayerWindows();
    RefreshCommandedHighlight();
    if (m_playMode == MODE_HOST) {
        SendRecord(WritePlayerAddedRecord({side, id, name}));
    } else if (!m_onSendersSide && m_session && id == m_session->GetPlayerId() && m_players[side].GetCount() == 1) {
        ShowMessageBox(this, "You are the Commander for your side", MULTI_PLAYER_MESSAGE);
        CKeyDialog key(this, m_localSide);
        const bool typed = key.exec() == QDialog::Accepted;
        SendRecord(WriteKeyRecord(typed ? key.GetKey().GetText() : ""));
    }
    // A second player on the other side turns off scrolling to enemy actions. SetUpPlayerLists
    // turns it on again.
    if (side != m_localSide && m_players[side].GetCount() > 1)
        m_scrollToEnemyAction = false;
}

// Both lists are searched, so the caller need not know the side. If the first entry goes, the next
// one becomes Commander by its place. Windows and highlight are left alone; RemovePlayer refreshes
// them.
void CModeFrame::ErasePlayer(std::uint32_t id)
{
    for (CPlayerList& players : m_players)
        if (CPlayerList::Node* node = FindPlayer(players, id))
            players.Remove(node);
}

void CModeFrame::RemovePlayer(std::uint32_t id)
{
    ErasePlayer(id);
    RefreshPlayerWindows();
    RefreshCommandedHighlight();
}

void CModeFrame::SwapPlayerLists()
{
    std::swap(m_players[0], m_players[1]);
    RefreshPlayerWindows();
}

// Changes the local side from this end. In a session the player lists trade places too and the
// change is sent; without one, just the number changes. Choosing the current side again does
// nothing, which matters because a second swap would undo the first.
void CModeFrame::SetLocalSide(int side)
{
    if (side == m_localSide)
        return;
    m_localSide = side;
    if (!m_session)
        return;
    SwapPlayerLists();
    SendRecord(WriteSideSwapRecord());
}

// Without a session there are no other players to share the side with, so local control is enough.
// In a session the local player must also stand first in the local side's list.
bool CModeFrame::IsLocalCommander()
{
    return IsLocalControl() && (!m_session || IsCommanderOf(m_localSide, m_session->GetPlayerId()));
}

// Moves an entry to the front of its side's list, which is what makes it Commander. The number
// counts from 1. An entry that is not found or is already first changes nothing. Organisations
// stay with the players who held them.
void CModeFrame::MakeCommander(int number, int side)
{
    CPlayerList& players = m_players[side];
    CPlayerList::Node* node = FindListEntry(players, number);
    if (!node || node == players.GetHead())
        return;
    const std::uint32_t own = m_session ? m_session->GetPlayerId() : 0;
    // Taken before the list is reordered, because afterwards a demoted player could not be told
    // from one who was never Commander.
    const bool wasCommander = IsCommanderOf(side, own);
    // A copy is needed, since the node is removed before the player is put back at the front.
    const CPlayerRecord player = node->value;
    players.Remove(node);
    players.Prepend(player);
    RefreshPlayerWindows();
    if (m_playMode != MODE_CALLER)
        return;
    if (wasCommander)
        ShowMessageBox(this, "You have been demoted from Commander of your side", MULTI_PLAYER_MESSAGE);
    else if (IsCommanderOf(side, own))
        ShowMessageBox(this, "You have been promoted to Commander of your side", MULTI_PLAYER_MESSAGE);
}

// The place counts from 0 and place 0 is already the Commander, so promotion starts at 1.
// MakeCommander and the record count from 1: place 2 in the dialog goes out as number 3, and
// ReadPromote hands that same number to MakeCommander.
void CModeFrame::PromotePlayer(int side, int place)
{
    if (m_playMode != MODE_HOST || place <= 0 || place >= m_players[side].GetCount())
        return;
    MakeCommander(place + 1, side);
    SendRecord(WritePromoteRecord(place + 1, side));
}

void CModeFrame::SwitchPlayer(int side, int place)
{
    if (m_playMode != MODE_HOST || place < 0 || place >= m_players[side].GetCount())
        return;
    // Copied because AddPlayer erases the old entry before it uses the name and id. The host's own
    // entry is refused just below.
    const CPlayerRecord player = FindListEntry(m_players[side], place + 1)->value;
    if (player.m_id == m_session->GetPlayerId())
        return;
    // AddPlayer sends its own record first, which moves the player in the callers' lists. The side
    // change record that follows makes them update their view and tell the user, so the two must
    // stay in this order.
    AddPlayer(player.m_name, 1 - side, player.m_id);
    SendRecord(WriteSideChangeRecord({1 - side, player.m_id, player.m_name}));
}

// The local entry is marked here and the others learn of it from the record, which
// ReadTurnCompleted applies by setting the same flag.
void CModeFrame::SendTurnCompleted()
{
    if (!m_session)
        return;
    if (CPlayerList::Node* node = FindPlayer(m_players[m_localSide], m_session->GetPlayerId()))
        node->value.m_flags |= CPlayerRecord::TURN_COMPLETED;
    SendRecord(WriteTurnCompletedRecord(m_session->GetPlayerId()));
}

// Gives each side's first player all the top-level organisations of that side and empties the
// assignments of the rest. No record is sent and no window is refreshed here.
void CModeFrame::ResetAssignments()
{
    for (int side = 0; side < 2; ++side) {
        bool commander = true;
        for (CPlayerRecord& player : m_players[side]) {
            player.m_organisations = commander ? TopLevelNodes(GetGame().m_ob, side) : CIntList();
            commander = false;
        }
    }
}

// Outside a session every unit may be controlled. In one, the unit's nationality must belong to
// side 0 or 1, tested before it indexes m_players, and the controlling player must be the local
// one. The id is widened to 64 bits, so 4294967295 cannot compare equal to -1.
bool CModeFrame::IsUnitControlled(const CObNode* unit) const
{
    if (!m_session)
        return true;
    const int side = GetNationalitySide(unit->m_nationality);
    return (side == 0 || side == 1) &&
           FindControllingPlayer(m_players[side], unit) == std::int64_t(m_session->GetPlayerId());
}

// One selected unit that belongs to another player is enough to refuse the whole selection, as is
// an entry without a unit or a failed lookup. HexHasControlledUnit is the looser test, where one
// own unit suffices.
bool CModeFrame::CanControlUnits(const int* positions, int count, int x, int y) const
{
    if (!m_session)
        return true;
    CStackNodes nodes;
    if (!GetGame().GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    for (const CStackNode* node : nodes)
        if (!node->value.m_unit || !IsUnitControlled(node->value.m_unit))
            return false;
    return true;
}

bool CModeFrame::HexHasControlledUnit(int x, int y) const
{
    if (!m_session)
        return true;
    const CGame& game = GetGame();
    if (!game.m_map.IsOnMap(x, y))
        return false;
    for (const CPlacedUnit& unit : game.GetStackAt(x, y))
        if (unit.m_unit && IsUnitControlled(unit.m_unit))
            return true;
    return false;
}

void CModeFrame::RefreshCommandedHighlight()
{
    if (GetMapView().GetHighlightKind() == HIGHLIGHT_COMMANDED)
        HighlightControlledOrganizations();
}

// Splits the local side's assigned organisations into the local player's and those of fellow
// players, so the map can show them apart. Ids that are no longer in the order of battle are
// passed over.
void CModeFrame::HighlightControlledOrganizations()
{
    CObNodeRefList own;
    CObNodeRefList others;
    const std::uint32_t ownId = m_session ? m_session->GetPlayerId() : 0;
    for (const CPlayerRecord& player : m_players[m_localSide])
        for (int id : player.m_organisations)
            if (const CObNode* node = GetGame().m_ob.FindById(id))
                (player.m_id == ownId ? own : others).Append(node);
    GetMapView().HighlightCommandedUnits(own, others);
}

// Applies one received record: its first character selects the reader and the rest is the payload.
// Letters about players, timer, key and chat are handled here, and the others go whole to
// DispatchRecord. An empty record has the letter '\0' and takes that default path, without its
// payload being read.
void CModeFrame::ApplyRecord(const std::string& record)
{
    const char* payload = record.c_str() + 1;
    switch (record[0]) {
    case 'd':
        ReadPlayerAdded(payload);
        return;
    case 'e':
        ReadJoin(payload);
        return;
    case 'j':
        ReadTurnCompleted(payload);
        return;
    case 'q':
        // Both steps belong together: the lists trade places and the local side goes from 0 to 1
        // or from 1 to 0, so the local player stays in the list of the local side. Unlike
        // SetLocalSide, this sends nothing back.
        SwapPlayerLists();
        m_localSide = 1 - m_localSide;
        RestartTurnTimer();
        return;
    case 't':
        ReadAssignment(payload);
        return;
    case 'u':
        ReadSideChange(payload);
        return;
    case 'y':
        ReadPromote(payload);
        return;
    case 'A':
        ReadTimer(payload);
        return;
    case 'z':
        ReadTimerWarning();
        return;
    case 'k':
        ReadKey(payload);
        return;
    case 'c':
        ReadChat(payload);
        return;
    default:
        DispatchRecord(record.c_str());
        return;
    }
}

void CModeFrame::ReadPlayerAdded(const char* payload)
{
    CPlayerText player;
    if (!::ReadPlayerAddedOrSideChange(payload, player))
        return;
    // The local side is set before AddPlayer runs, because AddPlayer compares the new side with it
    // and refreshes windows that depend on it.
    if (m_session && player.id == m_session->GetPlayerId())
        m_localSide = player.side;
    AddPlayer(player.name, player.side, player.id);
}

void CModeFrame::ReadJoin(const char* payload)
{
    CPlayerText player;
    // Side 0 in a join means the host's own side. With the host on side 1, a caller's 0 becomes 1
    // and its 1 becomes 0; with the host on side 0 the number is used as it is.
    if (m_playMode != MODE_HOST || !::ReadJoin(payload, player))
        return;
    // The caller counts sides from the host's.
    AddPlayer(player.name, m_localSide == 1 ? 1 - player.side : player.side, player.id);
}

void CModeFrame::ReadTurnCompleted(const char* payload)
{
    std::uint32_t id = 0;
    if (!::ReadTurnCompleted(payload, id))
        return;
    for (CPlayerList& players : m_players)
        if (CPlayerList::Node* node = FindPlayer(players, id))
            node->value.m_flags |= CPlayerRecord::TURN_COMPLETED;
    m_multiPlayerDialog->RefreshCompletion();
}

// Does not move the player between the lists: the player added record that SwitchPlayer causes
// beforehand has done that. What is left is the local view if the local player moved, or a notice
// if someone else did.
void CModeFrame::ReadSideChange(const char* payload)
{
    CPlayerText player;
    if (!::ReadPlayerAddedOrSideChange(payload, player))
        return;
    if (m_session && player.id == m_session->GetPlayerId()) {
        CGame& game = GetGame();
        // Read before either fog setting changes. The side just joined becomes visible, and the
        // side left behind takes over the hidden state that the new side had until now.
        const bool hidden = game.IsSideHiddenAi(player.side);
        m_localSide = player.side;
        m_onSendersSide = !m_onSendersSide;
        game.SetAIFogOfWar(player.side, false);
        game.SetAIFogOfWar(1 - player.side, hidden);
        GetMapView().RedrawAll();
        RedrawHotSpot();
        ClearMovementUndo();
        ShowMessageBox(this, "You have been switched to the other side", MULTI_PLAYER_MESSAGE);
    } else {
        RefreshCommandedHighlight();
        ShowMessageBox(this, (CStr("Player '") + player.name + "' has changed sides").GetText(),
                       MULTI_PLAYER_MESSAGE);
    }
}

void CModeFrame::ReadPromote(const char* payload)
{
    int number = 0;
    int side = 0;
    if (::ReadPromote(payload, number, side) && number <= m_players[side].GetCount())
        MakeCommander(number, side);
}

void CModeFrame::ReadAssignment(const char* payload)
{
    CAssignmentText assignment;
    if (!::ReadAssignment(payload, GetGame().m_ob, assignment))
        return;
    // Ids that this order of battle does not contain are filtered out, so ChangeAssignment
    // receives organisations that exist here.
    CIntList nodes;
    for (int id : assignment.nodes)
        if (GetGame().m_ob.FindById(id))
            nodes.Append(id);
    for (CPlayerRecord& player : m_players[assignment.side])
        if (player.m_id == assignment.id)
            ChangeAssignment(assignment.side, player, nodes);
    if (m_session && assignment.id == m_session->GetPlayerId()) {
        m_multiPlayerDialog->Open();
        ShowMessageBox(this, "Your org assignments have been changed", MULTI_PLAYER_MESSAGE);
    }
}

// Zero minutes cancels the timer. The new length is stored before the restart so that
// RestartTurnTimer can work with it.
void CModeFrame::ReadTimer(const char* payload)
{
    int minutes = 0;
    if (!::ReadTimer(payload, minutes))
        return;
    m_turnTimerMinutes = minutes;
    RestartTurnTimer();
    const CStr text = minutes == 0 ? CStr("Timer has been canceled")
                                   : CStr("Timer has been set to ") + std::to_string(minutes).c_str() + " minutes";
    ShowMessageBox(this, text.GetText(), "Timer Message");
}

void CModeFrame::ReadTimerWarning()
{
    GetStatusBar().SetControlIcon(IsLocalControl() ? ICON_LOCAL_WARNING : ICON_REMOTE_WARNING);
}

void CModeFrame::ReadKey(const char* payload)
{
    CStr key;
    if (!::ReadKey(payload, key))
        return;
    m_networkKey = key;
    OnEncryptionKeyReceived();
}

// The battle is written to memory first, so nothing reaches the output if WriteBattle fails. The
// local side goes with it, for ReadNetworkBattle to compare with its own.
bool CModeFrame::WriteNetworkBattle(std::ostream& out)
{
    std::ostringstream battle;
    return GetGame().WriteBattle(battle) &&
           WriteNetworkBattleFile(out, m_localSide, battle.str(), m_networkKey.GetText());
}

bool CModeFrame::ReadNetworkBattle(std::istream& in)
{
    int side = 0;
    std::string battle;
    // Reading and checking come before any change, so a failure here leaves the local side, the
    // player lists and the game as they were.
    if (!ReadNetworkBattleFile(in, m_networkKey.GetText(), side, battle) || !IsReadableBattle(battle))
        return false;
    // The lists must be swapped while m_localSide still holds the old side, since the comparison
    // decides whether a swap is due.
    if (side != m_localSide)
        SwapPlayerLists();
    m_localSide = side;
    std::istringstream text(battle);
    return GetGame().ReadBattle(text, true);
}
