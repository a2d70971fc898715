/*
 * Steps the game clock by player turn or by phase, and turns it into display text or a saved
 * record. Both ways of stepping count a game turn as complete once the side other than firstSide
 * has played, and only then add a turn and the hours. In phased play m_side is the side acting
 * now, so it also changes within a player turn.
 */
#include "CTurnRecord.h"

#include "Vocabulary.h"

#include <istream>
#include <ostream>
#include <sstream>

const char* GetPhaseName(int phase)
{
    switch (phase) {
    case PHASE_MOVEMENT: return "Movement Phase";
    case PHASE_DEFENSIVE_FIRE: return "Defensive Fire Phase";
    case PHASE_OFFENSIVE_FIRE: return "Offensive Fire Phase";
    case PHASE_ASSAULT: return "Assault Phase";
    default: return "";
    }
}

CStr CTurnRecord::GetText(bool phased) const
{
    std::ostringstream text;
    text << m_date.GetText() << ' ' << CStr(GetSideName(m_side)) << ' '
         << (phased ? GetPhaseName(m_phase) : "Turn") << ", Turn " << m_turn << " of "
         << m_lastTurn;
    return CStr(text);
}

bool CTurnRecord::Advance(int firstSide, int hours, bool phased)
{
    return phased ? AdvancePhased(firstSide, hours) : AdvanceUnphased(firstSide, hours);
}

bool CTurnRecord::IsLastPlayerTurn(int firstSide) const
{
    // At or past the last turn, so a record read with a turn beyond it
    // still ends.
    return m_side == OtherSide(firstSide) && m_turn >= m_lastTurn;
}

bool CTurnRecord::AdvanceUnphased(int firstSide, int hours)
{
    if (IsLastPlayerTurn(firstSide))
        return false;
    m_phase = PHASE_MOVEMENT;
    m_side = OtherSide(m_side);
    // With firstSide 0 the sides run 0, 1, 0, and the return to 0 opens the next game turn.
    if (m_side == firstSide) {
        ++m_turn;
        m_date.AdvanceHours(hours);
    }
    return true;
}

bool CTurnRecord::AdvancePhased(int firstSide, int hours)
{
    // The phase test matters: during the first side's defensive fire m_side already names the
    // second side, so the last turn would otherwise end too early.
    if (m_phase == PHASE_ASSAULT && IsLastPlayerTurn(firstSide))
        return false;
    // The defensive fire belongs to the side that is not moving: hand the
    // turn back to the moving side as that phase ends.
    if (m_phase == PHASE_DEFENSIVE_FIRE)
        m_side = OtherSide(m_side);
    // With firstSide 0, side 1 ending its assault in turn 3 leads to movement, side 0, turn 4.
    if (++m_phase > PHASE_ASSAULT) {
        m_phase = PHASE_MOVEMENT;
        if (m_side == firstSide) {
            m_side = OtherSide(firstSide);
        } else {
            ++m_turn;
            m_side = firstSide;
            m_date.AdvanceHours(hours);
        }
    }
    // This swap pairs with the one above, which undoes it on the next call; changing one alone
    // would give the later phases to the wrong side.
    if (m_phase == PHASE_DEFENSIVE_FIRE)
        m_side = OtherSide(m_side);
    return true;
}

void CTurnRecord::Reset()
{
    *this = CTurnRecord();
}

std::ostream& CTurnRecord::Write(std::ostream& out) const
{
    m_date.Write(out);
    return out << ' ' << m_side << ' ' << m_phase << ' ' << m_turn << ' ' << m_lastTurn;
}

std::istream& CTurnRecord::Read(std::istream& in)
{
    // Locals hold the values until the checks pass, so a refused record cannot half change this
    // one.
    CGameDate date = m_date;
    int side = 0;
    int phase = 0;
    int turn = 0;
    int lastTurn = 0;
    if (!date.Read(in) || !(in >> side >> phase >> turn >> lastTurn))
        return in;
    if (side < 0 || side > 1 || phase < PHASE_MOVEMENT || phase > PHASE_ASSAULT) {
        in.setstate(std::ios::failbit);
        return in;
    }
    m_date = date;
    m_side = side;
    m_phase = phase;
    m_turn = turn < 0 ? 0 : turn;
    m_lastTurn = lastTurn;
    return in;
}
