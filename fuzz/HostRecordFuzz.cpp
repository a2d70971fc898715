// The records a caller sends the host: the payload of a data frame, read up
// to its first NUL as the host reads it, checked for callers of every
// standing against the shipped order of battle, and read by each network
// record reader. What the check lets through reads within the readers'
// limits, and what a reader takes is written again and reads back the same.

#include "COrderOfBattle.h"
#include "FuzzSupport.h"
#include "GameStartup.h"
#include "HostRecordCheck.h"
#include "NetworkRecords.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool IsOneOf(char letter, const char* letters)
{
    return letter != '\0' && std::strchr(letters, letter) != nullptr;
}

const COrderOfBattle& ShippedOrderOfBattle()
{
    static COrderOfBattle ob;
    static const bool read = [] {
        std::istringstream in(ShippedText("Marrach.oob"));
        return ob.Read(in);
    }();
    FUZZ_CHECK(read);
    return ob;
}

// What a record the check allowed must be, by its letter.
void CheckAllowed(const char* record, const CCallerStanding& caller, int sideToMove, const COrderOfBattle& ob)
{
    const char letter = record[0];
    const char* payload = record + 1;
    const bool player = caller.side == 0 || caller.side == 1;
    FUZZ_CHECK(letter != '\0' && !IsOneOf(letter, "duyqAs"));
    switch (letter) {
    case 'e': {
        CPlayerText join;
        FUZZ_CHECK(!player && ReadJoin(payload, join) && join.id == caller.id);
        return;
    }
    case 'j': {
        std::uint32_t id = 0;
        FUZZ_CHECK(player && ReadTurnCompleted(payload, id) && id == caller.id);
        return;
    }
    case 't': {
        CAssignmentText assignment;
        FUZZ_CHECK(caller.commander && ReadAssignment(payload, ob, assignment) && assignment.side == caller.side);
        for (int id : assignment.nodes) {
            const CObNode* node = ob.FindById(id);
            FUZZ_CHECK(!node || GetNationalitySide(node->m_nationality) == caller.side);
        }
        return;
    }
    case 'c': {
        CChatText chat;
        FUZZ_CHECK(player && ReadChat(payload, chat) && chat.hostSide == caller.hostSide);
        return;
    }
    case 'k': {
        CStr key;
        FUZZ_CHECK(player && ReadKey(payload, key));
        return;
    }
    default:
        // A game record: the side to move's, and its Commander's for the
        // phase's own records.
        FUZZ_CHECK(player && caller.side == sideToMove);
        if (IsOneOf(letter, "prKNziwMFJLDn"))
            FUZZ_CHECK(caller.commander);
        return;
    }
}

bool SamePlayer(const CPlayerText& a, const CPlayerText& b)
{
    return a.side == b.side && a.id == b.id && a.name == b.name;
}

std::vector<int> Ids(const CIntList& nodes)
{
    std::vector<int> ids;
    for (int id : nodes)
        ids.push_back(id);
    return ids;
}

bool SameAssignment(const CAssignmentText& a, const CAssignmentText& b)
{
    return a.side == b.side && a.id == b.id && Ids(a.nodes) == Ids(b.nodes);
}

// Each reader on the payload: what it takes keeps the limits, and its
// writer's record reads back the same.
void CheckReaders(const char* payload, const COrderOfBattle& ob)
{
    CPlayerText player, again;
    if (ReadPlayerAddedOrSideChange(payload, player)) {
        FUZZ_CHECK((player.side == 0 || player.side == 1) && player.name.GetLength() <= MAX_PLAYER_NAME);
        for (const CStr& written : {WritePlayerAddedRecord(player), WriteSideChangeRecord(player)})
            FUZZ_CHECK(ReadPlayerAddedOrSideChange(written.GetText() + 1, again) && SamePlayer(again, player));
    }
    if (ReadJoin(payload, player)) {
        FUZZ_CHECK((player.side == 0 || player.side == 1) && player.name.GetLength() <= MAX_PLAYER_NAME);
        FUZZ_CHECK(ReadJoin(WriteJoinRecord(player).GetText() + 1, again) && SamePlayer(again, player));
    }
    std::uint32_t id = 0, idAgain = 0;
    if (ReadTurnCompleted(payload, id))
        FUZZ_CHECK(ReadTurnCompleted(WriteTurnCompletedRecord(id).GetText() + 1, idAgain) && idAgain == id);
    CAssignmentText assignment, assignmentAgain;
    if (ReadAssignment(payload, ob, assignment)) {
        FUZZ_CHECK(assignment.side == 0 || assignment.side == 1);
        FUZZ_CHECK(assignment.nodes.GetCount() <= CountNodes(ob));
        FUZZ_CHECK(ReadAssignment(WriteAssignmentRecord(assignment).GetText() + 1, ob, assignmentAgain) &&
                   SameAssignment(assignmentAgain, assignment));
    }
    int number = 0, side = 0, numberAgain = 0, sideAgain = 0;
    if (ReadPromote(payload, number, side)) {
        FUZZ_CHECK(number >= 0 && (side == 0 || side == 1));
        FUZZ_CHECK(ReadPromote(WritePromoteRecord(number, side).GetText() + 1, numberAgain, sideAgain) &&
                   numberAgain == number && sideAgain == side);
    }
    CChatText chat, chatAgain;
    if (ReadChat(payload, chat)) {
        FUZZ_CHECK(chat.text.GetLength() <= MAX_CHAT_TEXT);
        FUZZ_CHECK(ReadChat(WriteChatRecord(chat).GetText() + 1, chatAgain) && chatAgain.sideOnly == chat.sideOnly &&
                   chatAgain.hostSide == chat.hostSide && chatAgain.text == chat.text);
    }
    CStr key, keyAgain;
    if (ReadKey(payload, key)) {
        FUZZ_CHECK(key.GetLength() <= MAX_NETWORK_KEY);
        FUZZ_CHECK(ReadKey(WriteKeyRecord(key.GetText()).GetText() + 1, keyAgain) && keyAgain == key);
    }
    int minutes = -1, minutesAgain = -1;
    if (ReadTimer(payload, minutes)) {
        FUZZ_CHECK(minutes >= 0 && minutes <= MAX_TIMER_MINUTES);
        FUZZ_CHECK(ReadTimer(WriteTimerRecord(minutes).GetText() + 1, minutesAgain) && minutesAgain == minutes);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitialiseGameSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const COrderOfBattle& ob = ShippedOrderOfBattle();
    const std::string record = InputText(data, size).c_str();
    // The seeds' callers: 2 and 4 command sides 0 (the host's) and 1, 3
    // and 5 play them, 6 has joined no side yet.
    const CCallerStanding callers[] = {
        {2, 0, true, true}, {3, 0, false, true}, {4, 1, true}, {5, 1, false}, {6, -1, false}};
    for (const CCallerStanding& caller : callers)
        for (int sideToMove = 0; sideToMove < 2; ++sideToMove)
            if (IsRecordAllowedFromCaller(record.c_str(), caller, sideToMove, ob))
                CheckAllowed(record.c_str(), caller, sideToMove, ob);
    if (!record.empty())
        CheckReaders(record.c_str() + 1, ob);
    return 0;
}
