#pragma once

#include "CLinkedList.h"
#include "CStr.h"

#include <cstdint>

class COrderOfBattle;

// The records of network play (the letter first, the payload after it):
// players and their sides, assignments, chat, the network key and the turn
// timer. The readers take the payload (the text after the letter) and
// refuse what no honest peer sends: a name over MAX_PLAYER_NAME, a key over
// MAX_NETWORK_KEY, a chat text over MAX_CHAT_TEXT, timer minutes outside
// 0..MAX_TIMER_MINUTES, an assignment count above the order of battle's
// nodes, a side other than 0 or 1.
constexpr int MAX_PLAYER_NAME = 79;
constexpr int MAX_NETWORK_KEY = 29;
// "(" name "): " and the chat window's longest input line.
constexpr int MAX_CHAT_TEXT = 1 + MAX_PLAYER_NAME + 3 + 1023;
constexpr int MAX_TIMER_MINUTES = 1440;

// "d" (player added to a side, from the host), "u" (player switched to the
// side, from the host), and "e" (a joining caller; side 0 is the host's).
struct CPlayerText {
    int side = 0;
    std::uint32_t id = 0;
    CStr name;
};
CStr WritePlayerAddedRecord(const CPlayerText& player);
CStr WriteSideChangeRecord(const CPlayerText& player);
CStr WriteJoinRecord(const CPlayerText& player);
bool ReadPlayerAddedOrSideChange(const char* payload, CPlayerText& player);
bool ReadJoin(const char* payload, CPlayerText& player);

// "j": the player finished its part of the turn.
CStr WriteTurnCompletedRecord(std::uint32_t id);
bool ReadTurnCompleted(const char* payload, std::uint32_t& id);

// "t": the organisations assigned to a player of a side, as node ids.
struct CAssignmentText {
    int side = 0;
    std::uint32_t id = 0;
    CIntList nodes;
};
CStr WriteAssignmentRecord(const CAssignmentText& assignment);
// The count may not pass the order of battle's nodes; ids are kept as
// written (the caller skips those naming no node).
bool ReadAssignment(const char* payload, const COrderOfBattle& ob, CAssignmentText& assignment);

// "y": the player at a place of the side's list (1 the first, 0 the last)
// becomes its Commander.
CStr WritePromoteRecord(int number, int side);
bool ReadPromote(const char* payload, int& number, int& side);

// "c": the chat line, for the sender's side only or everyone, and whether
// the sender plays on the host's side.
struct CChatText {
    bool sideOnly = false;
    bool hostSide = false;
    CStr text;
};
CStr WriteChatRecord(const CChatText& chat);
bool ReadChat(const char* payload, CChatText& chat);

// "k": the network key; "A": the turn timer's minutes, 0 none.
CStr WriteKeyRecord(const char* key);
bool ReadKey(const char* payload, CStr& key);
CStr WriteTimerRecord(int minutes);
bool ReadTimer(const char* payload, int& minutes);

// "q" (the host's side changed: every list swaps) and "z" (the turn timer's
// warning) carry nothing.
CStr WriteSideSwapRecord();
CStr WriteTimerWarningRecord();

// The nodes of the order of battle, organisations and units.
int CountNodes(const COrderOfBattle& ob);
