#pragma once

#include "CUnitListBox.h"

class CGame;

// A unit list over the stack of one hex of the game state, top unit first;
// no hex (-1, -1) until its dialog sets one.
class CStackListBox : public CUnitListBox {
public:
    CStackListBox(const CGame& game, CMaskedBitmap* symbols, QWidget* parent = nullptr);

    void SetHex(int x, int y);
    int GetHexX() const { return m_x; }
    int GetHexY() const { return m_y; }

    // Row -1 is the last unit of the stack.
    const CPlacedUnit* GetItemUnit(int row) const override;

private:
    const CGame& m_game;
    int m_x = -1;
    int m_y = -1;
};
