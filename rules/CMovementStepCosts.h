#pragma once

#include "CPathStepCosts.h"
#include "CPlacedUnit.h"

class CGameMovement;

// The price of a step for the path and range searches: the one-hex move
// cost of a working unit moving with a given count and stacking, asked with
// the full-knowledge switch off so that the unit's side avoids only the
// obstacles and chemicals it knows of. Into the target hex the stacking is
// not tested. A minefield known to the player is refused when mines are to be
// avoided, unless it is the target; otherwise it costs 20 times as much (2
// times for Russian and North-Korean units).
class CMovementStepCosts : public CPathStepCosts {
public:
    static constexpr int MINEFIELD_FACTOR = 20;
    static constexpr int BOLD_MINEFIELD_FACTOR = 2;

    // The unit is copied; the target (-1, -1) is none.
    CMovementStepCosts(CGameMovement& game, const CPlacedUnit& unit, int count, int stacking, int tx, int ty,
                       bool avoidMines);

    int GetStepCost(int x, int y, int nx, int ny) override;

    const CPlacedUnit& GetUnit() const { return m_unit; }

private:
    bool IsKnownMinefield(int x, int y) const;

    CGameMovement& m_game;
    CPlacedUnit m_unit;
    int m_count;
    int m_stacking;
    int m_tx;
    int m_ty;
    bool m_avoidMines;
    int m_minefieldFactor;
};
