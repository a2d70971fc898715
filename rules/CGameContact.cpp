/*
 * Raises a side's spotting levels where its units touch the enemy: the neighbour scan hands each
 * enemy-held hex to the single-hex marker, which writes that side's level grid.
 */
#include "CGameContact.h"

CGameContact::~CGameContact() = default;

void CGameContact::MarkHexSpotted(int x, int y, int side)
{
    side = SideOrSideToMove(side);
    int& level = m_spotLevels[side].At(x, y);
    if (HasOptionalRule(RULE_MANUAL_DEFENSIVE_FIRE) && IsSideHiddenAi(OtherSide(side))) {
        // Just the unseen level is raised here, so a hex already identified keeps its level.
        if (level == SPOT_UNSEEN)
            level = SPOT_DETECTED;
        return;
    }
    level = SPOT_IDENTIFIED;
}

void CGameContact::MarkAdjacentEnemyHexes(int x, int y, int side)
{
    side = SideOrSideToMove(side);
    const int enemy = OtherSide(side);
    for (CHexDirection d(CHexDirection::UP); d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && GetHexSide(nx, ny) == enemy)
            MarkHexSpotted(nx, ny, side);
    }
}

int CGameContact::SideOrSideToMove(int side) const
{
    return side == 0 || side == 1 ? side : m_turnRecord.m_side;
}
