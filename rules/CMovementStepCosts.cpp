/*
 * Prices one step for the searches by asking the game's move rules and then weighting minefields.
 * The mine factor is settled once in the constructor from the unit's nationality, while the game's
 * full-knowledge switch is borrowed anew for each price.
 */
#include "CMovementStepCosts.h"

#include "CGameMovement.h"
#include "CObUnit.h"

CMovementStepCosts::CMovementStepCosts(CGameMovement& game, const CPlacedUnit& unit, int count, int stacking, int tx,
                                       int ty, bool avoidMines)
    : m_game(game), m_unit(unit), m_count(count), m_stacking(stacking), m_tx(tx), m_ty(ty), m_avoidMines(avoidMines)
{
    const int nationality = unit.GetNationality();
    const bool bold = nationality == NATIONALITY_RUSSIAN || nationality == NATIONALITY_NORTH_KOREAN;
    m_minefieldFactor = bold ? BOLD_MINEFIELD_FACTOR : MINEFIELD_FACTOR;
}

bool CMovementStepCosts::IsKnownMinefield(int x, int y) const
{
    return m_game.TestHexFlags(x, y, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3)
        && m_game.TestHexFlags(x, y, HEX_MINES_KNOWN);
}

int CMovementStepCosts::GetStepCost(int x, int y, int nx, int ny)
{
    const bool target = nx == m_tx && ny == m_ty;
    const bool minefield = IsKnownMinefield(nx, ny);
    if (minefield && m_avoidMines && !target)
        return 0;
    const bool fullKnowledge = m_game.m_fullKnowledge;
    // The switch belongs to the game, so its old value is put back before either return below.
    m_game.m_fullKnowledge = false;
    const int cost = target ? m_game.GetTerrainMoveCost(m_unit, x, y, nx, ny, m_count, m_stacking)
        : m_game.GetMoveCost(m_unit, x, y, nx, ny, m_count, m_stacking);
    m_game.m_fullKnowledge = fullKnowledge;
    if (cost <= 0)
        return 0;
    // A cost of 3 becomes 60 with the factor 20 and 6 with the factor 2.
    return minefield ? cost * m_minefieldFactor : cost;
}
