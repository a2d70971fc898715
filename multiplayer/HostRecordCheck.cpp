/*
 * Judges a caller's record by its letter, the caller's standing and the side to move. Letters with
 * a case of their own also have their payload read; the rest are settled by the letter lists after
 * the switch. Nothing is kept between calls.
 */
#include "HostRecordCheck.h"

#include "COrderOfBattle.h"
#include "NetworkRecords.h"

#include <cstring>
#include <sstream>

namespace {

bool IsOneOf(char letter, const char* letters)
{
    // strchr also finds the terminating NUL, so without the first test an empty record's letter
    // would match every list.
    return letter != '\0' && std::strchr(letters, letter) != nullptr;
}

// The side and count that open a corps attachment record.
bool IsOwnCorpsAttachments(const char* payload, int side, const COrderOfBattle& ob)
{
    std::istringstream in(payload);
    int recordSide = -1;
    long long count = -1;
    // Only these two numbers are read; a missing or malformed one fails the extraction and refuses
    // the record.
    return in >> recordSide >> count && recordSide == side && count >= 0 && count <= CountNodes(ob);
}

bool IsOwnAssignment(const char* payload, int side, const COrderOfBattle& ob)
{
    CAssignmentText assignment;
    if (!ReadAssignment(payload, ob, assignment) || assignment.side != side)
        return false;
    for (int id : assignment.nodes) {
        const CObNode* node = ob.FindById(id);
        // An id that finds no node does not refuse the assignment; a node of another side does.
        if (node && GetNationalitySide(node->m_nationality) != side)
            return false;
    }
    return true;
}

} // namespace

// IsRecordAllowedFromCaller does not call this: it refuses these letters because none of its cases
// or lists names them.
bool IsHostOnlyRecord(char letter)
{
    return IsOneOf(letter, "duyqAs");
}

bool IsRecordAllowedFromCaller(const char* record, const CCallerStanding& caller, int sideToMove,
                               const COrderOfBattle& ob)
{
    const char letter = record[0];
    // For an empty record the payload stays on the NUL instead of pointing past it.
    const char* payload = letter ? record + 1 : record;
    const bool player = caller.side == 0 || caller.side == 1;
    const bool moving = player && caller.side == sideToMove;
    switch (letter) {
    case 'e': {
        CPlayerText join;
        return !player && ReadJoin(payload, join) && join.id == caller.id;
    }
    case 'j': {
        std::uint32_t id = 0;
        return player && ReadTurnCompleted(payload, id) && id == caller.id;
    }
    case 't':
        return player && caller.commander && IsOwnAssignment(payload, caller.side, ob);
    case 'c': {
        CChatText chat;
        return player && ReadChat(payload, chat) && chat.hostSide == caller.hostSide;
    }
    case 'k': {
        CStr key;
        return player && ReadKey(payload, key);
    }
    case 'K':
        return moving && caller.commander && IsOwnCorpsAttachments(payload, caller.side, ob);
    default:
        break;
    }
    if (IsOneOf(letter, "prNziwMFJLDn"))
        return moving && caller.commander;
    return moving && IsOneOf(letter, "BCEGHIabfghlmovx");
}
