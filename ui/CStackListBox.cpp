/*
 * Finds a row's unit in the game's current stack on each request, keeping only the hex.
 */
#include "CStackListBox.h"

#include "CGame.h"

CStackListBox::CStackListBox(const CGame& game, CMaskedBitmap* symbols, QWidget* parent)
    : CUnitListBox(symbols, parent), m_game(game)
{
}

void CStackListBox::SetHex(int x, int y)
{
    m_x = x;
    m_y = y;
}

const CPlacedUnit* CStackListBox::GetItemUnit(int row) const
{
    // Covers the time before SetHex, when no stack can be looked up.
    if (!m_game.m_map.IsOnMap(m_x, m_y))
        return nullptr;
    return GetListRowUnit(m_game.GetStackAt(m_x, m_y), row);
}
