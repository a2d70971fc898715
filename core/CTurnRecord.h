#pragma once

#include "CGameDate.h"
#include "CStr.h"

#include <iosfwd>

// Phases of one player turn when turns are phased.
enum EPhase {
    PHASE_MOVEMENT = 0,
    PHASE_DEFENSIVE_FIRE = 1,
    PHASE_OFFENSIVE_FIRE = 2,
    PHASE_ASSAULT = 3,
};

// "Movement Phase" .. "Assault Phase"; "" for any other value.
const char* GetPhaseName(int phase);

// The game's clock: date, side to move, phase, turn and last turn.
class CTurnRecord {
public:
    // "06:00 5 June 1944 NATO Movement Phase, Turn 3 of 10"; unphased turns
    // show "Turn" in place of the phase name.
    CStr GetText(bool phased) const;

    // Steps to the next player turn (or phase, when phased); a new game turn
    // advances the date by the given hours. Answers false, changing nothing,
    // when the last turn has ended. firstSide moves first in every game turn.
    //
    // Within the player turn of side S the phases run: Movement (S to move),
    // Defensive Fire (the other side to move), Offensive Fire and Assault
    // (S again).
    bool Advance(int firstSide, int hours, bool phased);

    void Reset();
    bool operator==(const CTurnRecord&) const = default;

    // As text: date, side, phase, turn, last turn separated by blanks, no
    // line end. Read fails the stream on a bad date, a side outside 0..1 or
    // a phase outside the four, and then leaves the record unchanged; a
    // turn below 0 reads as 0.
    std::ostream& Write(std::ostream& out) const;
    std::istream& Read(std::istream& in);

    CGameDate m_date;
    int m_side = 0;
    int m_phase = PHASE_MOVEMENT;
    int m_turn = 1;
    int m_lastTurn = 1;

private:
    bool AdvanceUnphased(int firstSide, int hours);
    bool AdvancePhased(int firstSide, int hours);
    // Is this the second side's turn of the last game turn?
    bool IsLastPlayerTurn(int firstSide) const;
};
