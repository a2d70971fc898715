#pragma once

#include <cstdint>

class COrderOfBattle;

// What the host knows of the caller a record came from.
struct CCallerStanding {
    std::uint32_t id = 0;
    int side = -1;          // -1 while the caller is in neither side's list
    bool commander = false; // the first player of its side
    bool hostSide = false;  // plays on the host's side
};

// The records only the host sends: "d", "u", "y", "q", "A", "s".
bool IsHostOnlyRecord(char letter);

// Whether the host applies and relays a record (the letter first) that a
// caller sent; a refused record is neither applied nor relayed.
// - Never from a caller: "d", "u", "y", "q", "A", "s" (the host's alone).
// - Only from the Commander of the side to move: "p", "r", "K" (for its own
//   side), "N", "z" and the phase-start records "i", "w", "M", "F", "J",
//   "L", "D", "n".
// - The other game records only from a player of the side to move.
// - "e" only with the caller's own id, before it is in a list; "j" only
//   about the caller; "t" only from its side's Commander, for that side and
//   with no node of the other side; "c" from any player, its flag of the
//   sender's side saying the caller's; "k" from any player.
// Every payload must read as its reader takes it.
bool IsRecordAllowedFromCaller(const char* record, const CCallerStanding& caller, int sideToMove,
                               const COrderOfBattle& ob);
