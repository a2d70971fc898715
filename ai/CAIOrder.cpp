/*
 * Reads, writes and fills in one order, keeping its scan order in step with its geometry. An order
 * is built rectangle first, then SetObjective, then SetAxis, because each of the last two
 * recomputes the scan order from what is set by then. Read and Write must agree on the sequence of
 * fields.
 */
#include "CAIOrder.h"

#include "CObNode.h"
#include "COrderOfBattle.h"

#include <cstdlib>
#include <istream>
#include <ostream>

namespace {

bool ReadHex(std::istream& in, CHexPair& hex)
{
    return static_cast<bool>(hex.Read(in));
}

// The leader's unit id, read ahead of the placed unit, so that an id naming
// no unit can be told from the -1 of no leader.
bool PeekId(std::istream& in, int& id)
{
    const std::streampos position = in.tellg();
    if (!(in >> id))
        return false;
    // Rewinds so that m_leader.Read meets the id again; the stream must therefore be seekable, as
    // a string stream holding one order line is.
    in.seekg(position);
    return static_cast<bool>(in);
}

} // namespace

bool CAIOrder::Read(std::istream& in, const COrderOfBattle& ob)
{
    int id = -1;
    if (!(in >> id))
        return false;
    m_organization = ob.FindById(id);
    if (!m_organization)
        return false;
    if (!ReadHex(in, m_objective) || !m_rect.Read(in))
        return false;
    int leaderId = -1;
    if (!PeekId(in, leaderId) || !m_leader.Read(in, ob))
        return false;
    if (leaderId != -1 && !m_leader.m_unit)
        return false;
    if (!(in >> m_scanOrder) || m_scanOrder < 0 || m_scanOrder > 7)
        return false;
    if (!ReadHex(in, m_leaderHex) || !(in >> m_flags))
        return false;
    return ReadHex(in, m_axisStart) && ReadHex(in, m_axisEnd);
}

bool CAIOrder::Write(std::ostream& out) const
{
    out << (m_organization ? m_organization->m_id : -1) << ' ';
    m_objective.Write(out) << ' ';
    m_rect.Write(out) << ' ';
    m_leader.Write(out);
    out << ' ' << m_scanOrder << ' ';
    m_leaderHex.Write(out) << ' ' << m_flags << ' ';
    m_axisStart.Write(out) << ' ';
    m_axisEnd.Write(out);
    return static_cast<bool>(out);
}

CHexPair CAIOrder::GetRectCentre() const
{
    return CHexPair((m_rect.m_minX + m_rect.m_maxX) / 2, (m_rect.m_minY + m_rect.m_maxY) / 2);
}

void CAIOrder::SetObjective(int x, int y)
{
    m_objective = CHexPair(x, y);
    m_scanOrder = ChooseScanOrder(GetRectCentre(), m_objective);
}

void CAIOrder::SetAxis(const CHexPair& start, const CHexPair& end)
{
    m_axisStart = start;
    m_axisEnd = end;
    const int dx = std::abs(start.GetX() - end.GetX());
    const int dy = std::abs(start.GetY() - end.GetY());
    // An axis of a single hex has no extent either way, and the tie gives 5.
    m_scanOrder = dx >= dy ? 5 : 0;
}

void CAIOrder::SetLeader(const CPlacedUnit& leader, const CHexPair& hex)
{
    m_leader = leader;
    m_leaderHex = hex;
}

// The result is a sum: 4 when the y distance is the greater, 2 when the target lies at a higher y,
// 1 at a higher x. From (10, 10) to (12, 15), dx is 2 and dy is 5, giving 7; equal distances leave
// the 4 out.
int ChooseScanOrder(const CHexPair& from, const CHexPair& to)
{
    const int dx = to.GetX() - from.GetX();
    const int dy = to.GetY() - from.GetY();
    const bool yMinor = std::abs(dx) < std::abs(dy);
    if (dx > 0 && dy > 0)
        return yMinor ? 7 : 3;
    if (dx > 0)
        return yMinor ? 5 : 1;
    if (dy <= 0)
        return yMinor ? 4 : 0;
    return yMinor ? 6 : 2;
}
