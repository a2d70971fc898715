#include "CGame.h"

#include <istream>

CGame::~CGame() = default;

CStr CGame::TurnText() const
{
    CStr text = CGameAIMove::TurnText();
    if (IsSideComputerRun(m_turnRecord.m_side))
        text += " A/I Control";
    return text;
}

void CGame::ClearBattle()
{
    CGameAIMove::ClearBattle();
    for (int side = 0; side < 2; ++side) {
        m_computerRun[side] = 0;
        m_aiFog[side] = 0;
    }
}

bool CGame::StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules)
{
    for (int side = 0; side < 2; ++side) {
        m_computerRun[side] = computerRun[side];
        m_aiFog[side] = aiFog[side] ? 1 : 0;
    }
    return CGameAIMove::StartScenario(in, optionalRules);
}

bool CGame::ReadBattle(std::istream& in, bool makeCurrent)
{
    for (int side = 0; side < 2; ++side) {
        m_computerRun[side] = 0;
        m_aiFog[side] = 0;
    }
    if (!CGameAIMove::ReadBattle(in, makeCurrent))
        return false;
    for (int side = 0; side < 2; ++side) {
        int fog = 0;
        if (!(in >> m_computerRun[side] >> fog))
            return false;
        m_aiFog[side] = fog != 0 ? 1 : 0;
    }
    // The computer's orders are not read yet: a block that holds any is
    // refused rather than loaded without them. A missing count reads as none.
    for (int side = 0; side < 2; ++side) {
        int orders = 0;
        if (in >> orders && orders != 0)
            return false;
    }
    return true;
}

void CGame::SetAIFogOfWar(int side, bool fog)
{
    if (side == 0 || side == 1)
        m_aiFog[side] = fog ? 1 : 0;
}
