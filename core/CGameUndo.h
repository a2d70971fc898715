#pragma once

#include "CGameParameters.h"

// Layer 3 of the game state: what "Undo Last Movement" needs. Every hex
// that movement changes is snapshot once, before its first change, until a
// command that cannot be undone forgets them; undoing puts the snapshots
// back. The trail grid marks, for the map view, the direction of the move
// that left each hex.
class CGameUndo : public CGameParameters {
public:
    // A hex as it stood before the first move through it.
    struct CHexSnapshot {
        int m_x = -1;
        int m_y = -1;
        CStackList m_stack;
        int m_objectiveOwner = -1;
    };
    using CHexSnapshotList = CLinkedList<CHexSnapshot>;

    CGameUndo();
    ~CGameUndo() override;

    // The lower layers' LoadData, then the trail grid at the new map size;
    // trail and snapshots are cleared.
    bool LoadData() override;

    // Takes a snapshot of the hex unless it has one already.
    void SnapshotHex(int x, int y);
    // Snapshots both hexes of a one-hex move and marks the trail of the hex
    // left.
    void RecordTrailStep(int x0, int y0, int x1, int y1);
    // Empties the list, then appends every snapshot's hex.
    void ListUndoHexes(CHexList& list) const;
    // Exchanges each hex's stack and objective owner with its snapshot's.
    void UndoLastMovement();
    // Clears the trail of every snapshot hex and drops the snapshots.
    void ForgetUndo();

    bool HasUndo() const { return !m_snapshots.IsEmpty(); }
    // 0 none, else 1 + the index (0 Up .. 5 Up Left) of the direction of the
    // move that left the hex.
    int GetTrail(int x, int y) const { return m_trail.At(x, y); }

private:
    bool HasSnapshot(int x, int y) const;

    CHexSnapshotList m_snapshots;
    CHexGrid<int> m_trail;
};
