#include "CGameAIAnalysis.h"

namespace {

bool IsSide(int side)
{
    return side == 0 || side == 1;
}

} // namespace

CGameAIAnalysis::~CGameAIAnalysis() = default;

bool CGameAIAnalysis::IsHexOccupied(int x, int y) const
{
    if (!CGameCore::IsHexOccupied(x, y))
        return false;
    const int holder = GetHexSide(x, y);
    if (!IsSideHiddenAi(holder))
        return true;
    return m_spotLevels[OtherSide(holder)].At(x, y) == SPOT_IDENTIFIED;
}

bool CGameAIAnalysis::IsSideHiddenAi(int side) const
{
    return IsSide(side) && m_aiFog[side] != 0;
}

bool CGameAIAnalysis::IsAIActionVisible(int x, int y) const
{
    const int side = m_turnRecord.m_side;
    if (!IsSideHiddenAi(side))
        return true;
    return m_map.IsOnMap(x, y) && m_spotLevels[OtherSide(side)].At(x, y) == SPOT_IDENTIFIED;
}

bool CGameAIAnalysis::IsSideComputerRun(int side) const
{
    return GetComputerRunFlag(side) != 0;
}

int CGameAIAnalysis::GetComputerRunFlag(int side) const
{
    return IsSide(side) ? m_computerRun[side] : 0;
}

void CGameAIAnalysis::ClearBattle()
{
    CGameTurn::ClearBattle();
}

bool CGameAIAnalysis::StartScenario(std::istream& in, unsigned int optionalRules)
{
    return CGameTurn::StartScenario(in, optionalRules);
}

bool CGameAIAnalysis::ReadBattle(std::istream& in, bool makeCurrent)
{
    return CGameTurn::ReadBattle(in, makeCurrent);
}
