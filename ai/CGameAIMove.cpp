#include "CGameAIMove.h"

CGameAIMove::~CGameAIMove() = default;

void CGameAIMove::ClearBattle()
{
    CGameAIAnalysis::ClearBattle();
}

bool CGameAIMove::StartScenario(std::istream& in, unsigned int optionalRules)
{
    return CGameAIAnalysis::StartScenario(in, optionalRules);
}

bool CGameAIMove::ReadBattle(std::istream& in, bool makeCurrent)
{
    return CGameAIAnalysis::ReadBattle(in, makeCurrent);
}
