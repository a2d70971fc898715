/*
 * Keeps a copy of the hexes a move touches and, on undo, exchanges those copies with the live
 * stacks and objective owners. RecordTrailStep passes both hexes of a step to SnapshotHex and
 * marks the trail; ForgetUndo drops marks and snapshots together.
 */
#include "CGameUndo.h"

#include "CHexDirection.h"

#include <utility>

CGameUndo::CGameUndo()
{
    m_trail.Resize(m_map.GetWidth(), m_map.GetHeight());
}

CGameUndo::~CGameUndo() = default;

bool CGameUndo::LoadData()
{
    const bool loaded = CGameParameters::LoadData();
    m_trail.Resize(m_map.GetWidth(), m_map.GetHeight());
    // Resize keeps the old marks when the cell count is equal, as from 20 x 30 to 30 x 20.
    m_trail.Fill(0);
    m_snapshots.Clear();
    return loaded;
}

bool CGameUndo::HasSnapshot(int x, int y) const
{
    for (const CHexSnapshot& snapshot : m_snapshots)
        if (snapshot.m_x == x && snapshot.m_y == y)
            return true;
    return false;
}

void CGameUndo::SnapshotHex(int x, int y)
{
    if (!m_map.IsOnMap(x, y) || HasSnapshot(x, y))
        return;
    m_snapshots.Append(CHexSnapshot{x, y, GetStackAt(x, y), m_objectives.At(x, y).m_owner});
}

void CGameUndo::RecordTrailStep(int x0, int y0, int x1, int y1)
{
    SnapshotHex(x0, y0);
    SnapshotHex(x1, y1);
    CHexDirection direction;
    direction.SetBetween(x0, y0, x1, y1);
    const int index = DirectionIndex(direction);
    // Index 6 means the hexes are not adjacent, so no mark is made; Down Right, index 2, stores 3.
    if (m_map.IsOnMap(x0, y0) && index < 6)
        m_trail.At(x0, y0) = 1 + index;
}

void CGameUndo::ListUndoHexes(CHexList& list) const
{
    list.Clear();
    for (const CHexSnapshot& snapshot : m_snapshots)
        list.Append(CHexPair(snapshot.m_x, snapshot.m_y));
}

void CGameUndo::UndoLastMovement()
{
    for (CHexSnapshot& snapshot : m_snapshots) {
        // Being a swap, a second call brings the moved state back.
        std::swap(GetStackAt(snapshot.m_x, snapshot.m_y), snapshot.m_stack);
        std::swap(m_objectives.At(snapshot.m_x, snapshot.m_y).m_owner, snapshot.m_objectiveOwner);
    }
}

void CGameUndo::ForgetUndo()
{
    // Runs before the list is cleared, since only the snapshots tell which hexes may carry a mark.
    for (const CHexSnapshot& snapshot : m_snapshots)
        m_trail.At(snapshot.m_x, snapshot.m_y) = 0;
    m_snapshots.Clear();
}
