/*
 * Translates stack positions to unit ids once, in the constructor, and back to current positions
 * on each call of FindPositions. A hex off the map keeps or finds nothing.
 */
#include "CKeptUnits.h"

#include "CGameCore.h"
#include "CObUnit.h"

CKeptUnits::CKeptUnits(const CGameCore& game, int x, int y, const int* positions, int count)
{
    if (!game.m_map.IsOnMap(x, y))
        return;
    const CStackList& stack = game.GetStackAt(x, y);
    for (int i = 0; i < count; ++i) {
        const int position = positions[i];
        // A negative position yields null and is skipped.
        const CStackNode* node = position == 0 ? stack.GetTail() : position > 0 ? stack.GetHead() : nullptr;
        // Position 3 takes two steps from the head; running past the end leaves null.
        for (int p = 1; node && p < position; ++p)
            node = node->next;
        if (node && node->value.m_unit)
            m_ids.push_back(node->value.m_unit->m_id);
    }
}

int CKeptUnits::FindPositions(const CGameCore& game, int x, int y, int* positions) const
{
    if (!game.m_map.IsOnMap(x, y))
        return 0;
    const CStackList& stack = game.GetStackAt(x, y);
    int count = 0;
    for (const int id : m_ids) {
        int position = 1;
        for (const CStackNode* node = stack.GetHead(); node; node = node->next, ++position)
            if (node->value.m_unit && node->value.m_unit->m_id == id) {
                // The caller's array needs room for GetCount() entries.
                positions[count++] = position;
                break;
            }
    }
    return count;
}
