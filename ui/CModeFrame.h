#pragma once

#include "CHexPair.h"
#include "CLinkedList.h"
#include "CPlayerRecord.h"
#include "RecordSequences.h"
#include "CSettingsFrame.h"

#include <QTimer>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class CCommDialog;
class CConnectionDialog;
class CConnectionEntry;
class CDirectPlaySession;
class CMultiPlayerDialog;
class CObNode;
class CPlacedUnit;
class CPlayerDialog;
class CReportDialog;
struct CPbemFile;
struct CRecordOutcome;
struct CSessionGuid;

// The play modes; a special mode is any but MODE_NONE.
enum EPlayMode {
    MODE_NONE = 0, // solitaire or against the computer; replays play in it
    MODE_HOST = 1,
    MODE_CALLER = 2,
    MODE_PBEM = 3,
    MODE_RECORD = 4,
    MODE_HOT_SEAT = 5,
};

// Layer 4 of the main frame: the play mode and what the special modes need,
// whether the local player may act, and the send hooks that the other
// layers call after every change of the game. Outside the special modes the
// hooks send nothing.
class CModeFrame : public CSettingsFrame {
    Q_OBJECT

public:
    CModeFrame();
    ~CModeFrame() override;

    EPlayMode GetPlayMode() const { return m_playMode; }
    int GetLocalSide() const { return m_localSide; }
    // The side the local player commands; in a network session the player
    // lists swap with it and every caller is told ("q").
    void SetLocalSide(int side);
    // The local player plays the side of the sender of full states (the
    // host's side in network play; false in every other mode).
    bool IsOnSendersSide() const { return m_onSendersSide; }
    CPlayerList& GetPlayers(int side) { return m_players[side]; }
    // The move log of play by e-mail and hot-seat play, as written so far.
    std::string GetMoveLog() const { return m_moveLog.str(); }
    bool IsCompleted() const { return m_completed; }
    void SetCompleted(bool completed) { m_completed = completed; }
    bool IsScrollToViewEnemyAction() const { return m_scrollToEnemyAction; }
    // The modeless message window of the other players' reports.
    CReportDialog* GetReportWindow() const { return m_reportWindow.get(); }
    // The chat and multi-player windows of network play, made with the
    // frame; each is shown on demand and owns the callbacks it is given.
    CCommDialog& GetChatDialog() const { return *m_chatDialog; }
    CMultiPlayerDialog& GetMultiPlayerDialog() const { return *m_multiPlayerDialog; }

    // Predicates of the mode.
    // Starting or loading a game sends the full state.
    bool IsStatePublisher() const;
    // The mode keeps a move log.
    bool IsPbemOrHotSeat() const;
    bool IsNetworkPlay() const;
    bool IsNormalMode() const;
    bool IsReplaying() const { return m_replayStream != nullptr; }
    // The local computer fires the absent player's defensive fire.
    bool IsPbemAutomaticDefensiveFire();
    bool IsEncryptedPbem() const;
    bool IsSaveDisabled() const;

    // The file-changed flag, left alone in caller mode (a caller never saves).
    void SetModifiedFlag(bool changed) override;
    // A new scenario starts: the local part of the game is no longer over.
    void ResetPbemLog();
    // Back to no special mode; false when the user kept the battle unsaved
    // by cancelling the save question.
    bool LeaveSpecialMode();
    // The starts of play by e-mail (start mode 3) and of hot-seat play
    // (command 1204 and start mode 5, which first leave the mode that is on).
    void StartPlayByEMail();
    void OnTwoPlayerHotSeat();
    // The status bar's control icon by mode and control, and the turn timer
    // set again when this player commands the side to move.
    void RestartTurnTimer();

    // The Mode menu.
    void OnPlayByEMail();
    void OnNewEncryptionKey();
    void OnResyncWithRemote();
    void OnCommunicationDialog();
    void OnSetMultiPlayerTimer();
    void OnMultiPlayerDialog();
    void OnScrollToViewEnemyAction();

    bool SaveModified() override;
    CStr GetStatusText() override;
    bool IsLocalControl() override;
    // This player may act for the side to move as its Commander: local
    // control and, in a network session, the first place of its side.
    bool IsLocalCommander();
    // Whether the local player commands the units at the stack positions
    // of the hex (1 the first, 0 the last), or any unit of the hex. Players
    // share a side's units only in a network session; without one every
    // unit is the local player's.
    bool CanControlUnits(const int* positions, int count, int x, int y) const;
    // Whether the local player commands the order-of-battle node (a unit or
    // an organisation); every node without a network session.
    bool IsUnitControlled(const CObNode* node) const;
    bool HexHasControlledUnit(int x, int y) const;
    // "Commanded Units": the organisations assigned to this player and to
    // the side's other players, both empty outside a network session.
    void HighlightControlledOrganizations();

    // A key record was applied; nothing here.
    virtual void OnEncryptionKeyReceived();

    // Network play (CModeFrameNetwork.cpp, CModeFramePlayers.cpp).
    // The GUID that names the game's sessions.
    static const CSessionGuid& ApplicationGuid();
    // Commands 1201 and 1202 (start modes 1 and 2): toggles of hosting and
    // joining; start mode 6, from a lobby, which no program starts here.
    void OnDirectPlayHost();
    void OnDirectPlayCaller();
    void StartFromLobby();
    CDirectPlaySession* GetSession() const { return m_session.get(); }
    // Receives every waiting message: the players' records (the host's
    // checked first and relayed to the others) and the session's news.
    void OnDirectPlayMessage();
    // Set by the File layer while a host started with a file waits for the
    // first caller's key.
    bool IsWaitingForCaller() const { return m_waitingForCaller; }
    void SetWaitingForCaller(bool waiting) { m_waitingForCaller = waiting; }
    const CStr& GetNetworkKey() const { return m_networkKey; }
    int GetTurnTimerMinutes() const { return m_turnTimerMinutes; }
    // This player finished its part of the turn without being its side's
    // Commander: "j" to everybody.
    void SendTurnCompleted();
    // The host's buttons of the multiplayer dialog: the player at the place
    // (from 0) of the side's list becomes its Commander, or changes sides.
    void PromotePlayer(int side, int place);
    void SwitchPlayer(int side, int place);
    // The network battle file: the local side and the battle, enciphered
    // with the network key.
    bool WriteNetworkBattle(std::ostream& out);
    // A refused file changes nothing; one that reads gives the local side
    // it names.
    bool ReadNetworkBattle(std::istream& in);

    // Transport of the action records by mode; each takes the record's text.
    // In network play to every player, into the log in the other special
    // modes, nowhere in mode none.
    void SendRecord(const CStr& record);
    // Over the session to one player (0: all); without a session the record
    // has no one to go to.
    virtual void SendToPlayer(const CStr& record, std::uint32_t playerId);
    // Into the move log or the recording; nothing while no log is open.
    void AppendRecordToLog(const CStr& record);

    // Send hooks, after a change of the game.
    void SendEndOfPhase();
    virtual void SendHexListStates(const CHexList& hexes);
    void SendCommandHexState(int x, int y);
    void SendHexState(int x, int y);
    void SendHexStateWithSpotting(int x, int y);
    void SendHexAndNeighbourStates(int x, int y);
    void SendMove(int fromX, int fromY, int toX, int toY);
    // The firer's stack position (0 the last unit), the target unit's marker
    // (its place in its hex) and the kind of animation played.
    virtual void SendFire(int firerPosition, int firingX, int firingY, int targetMarker, int targetX, int targetY,
                          int animation);
    void SendAssault(int x, int y);
    virtual void SendMineAttack(int x, int y);
    virtual void SendInterdiction(int x, int y);
    // (-1, -1) when the air unit was intercepted.
    void SendAirUnitPlaced(int x, int y, int airUnitNumber, const CPlacedUnit& airUnit);
    void SendDamageRail(int x, int y);
    void SendExitHexValue(int x, int y);
    void SendReinforcementPlaced(int group);
    void SendArrivedReinforcements(const CIntList& numbers);
    void SendReleases(const CIntList& numbers);
    void SendPendingWithdrawals(const CIntList& numbers);
    void SendRestoredUnits(const CIntList& numbers);
    void SendAirUnitStates(const CIntList& numbers);
    void SendSupplyEvents(const CIntList& numbers);
    void SendStrategyDecisionTaken(int decision);
    void SendWeather();
    // The opponent's form of a report the acting player was shown.
    virtual void SendReport(const char* report);
    void SendSideReport(const char* report);
    void SendAIOrder(const CObNode* organization, int x, int y, bool replace);
    void SendAIOrderDeleted(const CObNode* organization);
    void SendCorpsAttachments(int side);
    void SendFullState();

    // Applies one record received (its letter first) and shows it; during
    // a replay the next record follows after the pause the record asks.
    void DispatchRecord(const char* record);
    // The map goes to an action the player may see (IsActionVisible) when
    // Scroll to View Enemy Action is on and the action is the other side's
    // or a replay's.
    bool ShouldScrollToAction(bool actionVisible);
    // The next record of a replay after the delay (0 or 500 ms), shown with
    // the wait cursor; nothing in network play or without a replay.
    void ContinueReplay(int delay);
    // A record of a replay was refused: the replay ends with a message.
    // Nothing in network play, where the record is dropped.
    void ReplayReadError();
    // The cursor a replay's pause replaced, put back.
    void RestoreReplayCursor();

    // Play-by-e-mail and hot-seat files.
    // The battle and the move log; in an enciphered game the local side's
    // password is asked for first when it has none. True when the stream is
    // good.
    bool WritePbemFile(std::ostream& out);
    // A received file, read whole and checked (its password too) before
    // anything changes; then the replay question and the received battle
    // loaded. False when the file was refused or the user cancelled: nothing
    // changed, and a refusal already told is noted (SetReadRefusalShown).
    bool ReadPbemFile(std::istream& in);
    // Loads the battle of the file read last: with restart the local side's
    // turn starts on a new move log, else play goes on appending to the log.
    bool LoadPbemState(bool restart, bool fullRefresh);
    // The beep and "Ready for %s player": the hot-seat player of the side is
    // called to the screen.
    void CallHotSeatPlayer(int side);

    // Recording and replay.
    // Command 1205: starts recording into a replay file, or ends it.
    void OnRecordBattle();
    // Plays back the replay file, or the records of the stream (a move
    // log), one record a tick of the replay timer.
    void OpenReplay(const char* path);
    void OpenReplay(std::unique_ptr<std::istream> records);
    // A replay stops and its stream closes (a new battle starts or opens).
    void CloseReplay();
    // Command 1208: a replay paused with Esc goes on.
    void OnRestartReplay();
    // The pause after an action a replay shows (500 ms); tests shorten it.
    void SetActionPause(int milliseconds) { m_actionPause = milliseconds; }

    // The frame's timers: 5 the replay step, 6 the turn timer. A timer
    // fires once; it is killed when it arrives.
    enum ETimer { TIMER_REPLAY = 5, TIMER_TURN = 6 };
    void SetTimer(ETimer timer, int milliseconds);
    void KillTimer(ETimer timer);
    bool IsTimerSet(ETimer timer) const;

protected:
    int OnCreate() override;
    bool OnGameStarted() override;
    bool AdvanceTurn(bool fromUser) override;
    // The play modes' start and end set the mode.
    void SetPlayMode(EPlayMode mode) { m_playMode = mode; }
    // Recording: the log becomes the file, emptied; false when it does not
    // open.
    bool OpenRecording(const char* path);
    // A frame timer has arrived (and was killed).
    virtual void OnTimer(ETimer timer);
    // Esc pauses a replay, or in play by e-mail and hot-seat play ends it
    // and loads the received battle.
    bool OnKeyDown(int key, bool repeat) override;
    // The turn timer ran out: a warning first, the turn's end a minute later.
    void OnTurnTimer();

private:
    // Network play.
    // The chat window's line and the multi-player window's host buttons.
    void ConnectNetworkWindows();
    void SendChatLine();
    void OnPromoteButton();
    void OnSwitchButton();
    // The Commander's buttons of the multi-player window, for the local
    // side's Commander alone, and its tree selection shown on the map.
    void OnAssignButton();
    void OnDeassignButton();
    void OnAssignmentSelection();
    // The first player of the side whose list holds exactly the node loses
    // it; everybody is told.
    void DeassignOrganization(int side, const CObNode& organization);
    // The player of the side gets the organisations; the window and the
    // "Commanded Units" highlight show them.
    void ChangeAssignment(int side, CPlayerRecord& player, const CIntList& organisations);
    // "t" with the player's whole list, to everybody.
    void SendAssignment(int side, const CPlayerRecord& player);
    void ReadChat(const char* payload);
    // Command 1209 at a start, with the session's player name.
    void OpenChatWindow();
    // The multi-player window's lists and buttons after a change of players.
    void RefreshPlayerWindows();
    // The starts' first steps: the toggle, the player, the session and the
    // connection chosen; false, the session closed, when one does not go on.
    bool BeginNetworkStart(EPlayMode mode, CPlayerDialog& player, CConnectionDialog& choice,
                           const CConnectionEntry*& connection);
    bool StartSession();
    void CloseSession();
    void HandleSystemMessage(const std::string& message);
    void HandlePlayerRecord(std::uint32_t from, const std::string& record);
    // The host relays what it accepted from a caller (before applying it),
    // and its own chat lines: a side-only line to the sender's side alone.
    void RelayRecord(std::uint32_t from, const std::string& record);
    // Applies a network record, or hands a game record to the dispatcher.
    void ApplyRecord(const std::string& record);
    void SetUpPlayerLists();
    void AddPlayer(const CStr& name, int side, std::uint32_t id);
    void RemovePlayer(std::uint32_t id);
    // Takes the id out of both lists and nothing more.
    void ErasePlayer(std::uint32_t id);
    void MakeCommander(int number, int side);
    void SwapPlayerLists();
    // "Commanded Units" shown again when it is the highlight.
    void RefreshCommandedHighlight();
    // The player's side, -1 when in neither list.
    int FindPlayerSide(std::uint32_t id) const;
    bool IsCommanderOf(int side, std::uint32_t id) const;
    // In a session, this player is the Commander of the local side.
    bool IsLocalSideCommander() const;
    void ResetAssignments();
    void ReadPlayerAdded(const char* payload);
    void ReadJoin(const char* payload);
    void ReadTurnCompleted(const char* payload);
    void ReadSideChange(const char* payload);
    void ReadPromote(const char* payload);
    void ReadAssignment(const char* payload);
    void ReadTimer(const char* payload);
    void ReadTimerWarning();
    void ReadKey(const char* payload);
    void SendStateToPlayer(std::uint32_t id);

    template <EPlayMode mode>
    bool IsMode() const
    {
        return m_playMode == mode;
    }
    CRecordSink RecordSink();
    void SendIndexRecords(char letter, const CIntList& numbers);
    void ShowRecordOutcome(char letter, const CRecordOutcome& outcome);
    void ShowAirUnitPlaced(const CRecordOutcome& outcome);
    void ShowFire(const CRecordOutcome& outcome);
    void ShowMove(const CRecordOutcome& outcome);
    // "m": a box during a replay, the message window in network play.
    void ShowReportRecord(const char* report);
    // Opens the move log empty; the log is a text of this layer, so opening
    // never fails.
    void OpenMoveLog();
    // Closes the move log or the recording; false when the recording could
    // not be completed.
    bool CloseLog();
    // A tick of the replay timer: the next record, or the replay's end.
    void OnReplayTimer();
    // False when no record is left to play.
    bool PlayNextRecord();
    // The timer stopped and the cursor and the report delay put back.
    void PauseReplay();
    // "KeyDialog" for the side's password; false on Cancel.
    bool AskPassword(int side, CStr& password);
    // The file's password of its side, typed again; false, told, when the
    // text differs, and on Cancel.
    bool CheckLocalPassword(const CPbemFile& file);
    // The local player still acts for the side to move (its automatic
    // defensive fire too).
    bool IsLocalPlayerActing();

    EPlayMode m_playMode = MODE_NONE;
    int m_localSide = 0;
    std::unique_ptr<CReportDialog> m_reportWindow;
    std::unique_ptr<CCommDialog> m_chatDialog;
    std::unique_ptr<CMultiPlayerDialog> m_multiPlayerDialog;
    // The log of the mode: the move log or the recording; null while none
    // is open.
    std::ostream* m_log = nullptr;
    std::ostringstream m_moveLog;
    std::ofstream m_recording;
    // The records being played back: a replay file or a received move log;
    // null while no replay runs.
    std::unique_ptr<std::istream> m_replayStream;
    // Report records show a box during the replay (Cancel in one stops them).
    bool m_reportBoxesDuringReplay = true;
    int m_actionPause = 500; // ms a replay shows an action before the next record
    CStr m_passwords[2]; // play by e-mail, by side; "" none
    bool m_onSendersSide = false;
    int m_turnTimerMinutes = 0; // 0: no turn timer
    CPlayerList m_players[2];
    bool m_replayCursorSaved = false; // a replay's pause shows the wait cursor
    bool m_scrollToEnemyAction = true;
    bool m_completed = false;
    bool m_encipheredFileRead = false;
    bool m_saveDisabledFileRead = false;
    // The local side's password has been asked for since the passwords
    // were last set.
    bool m_passwordAsked = false;
    // The battle of the play-by-e-mail file read last, until it is loaded.
    std::string m_receivedState;
    QTimer m_replayTimer;
    QTimer m_turnTimer;
    std::unique_ptr<CDirectPlaySession> m_session;
    std::vector<char> m_receiveBuffer;
    bool m_draining = false;
    bool m_waitingForCaller = false;
    CStr m_networkKey;
};
