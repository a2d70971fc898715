#pragma once

#include "CHexPair.h"

// A first-in first-out queue of hexes for the breadth-first passes.
class CHexQueue {
public:
    bool IsEmpty() const { return m_hexes.IsEmpty(); }
    void Push(int x, int y) { m_hexes.Append(CHexPair(x, y)); }
    // The oldest hex; the queue must not be empty.
    CHexPair Pop()
    {
        CHexList::Node* head = m_hexes.GetHead();
        const CHexPair hex = head->value;
        m_hexes.Remove(head);
        return hex;
    }

private:
    CHexList m_hexes;
};
