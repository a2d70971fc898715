#include "CGameTurn.h"

CGameTurn::~CGameTurn() = default;

void CGameTurn::ClearBattle()
{
    CGameCore::ClearBattle();
}

bool CGameTurn::StartScenario(std::istream& in, unsigned int optionalRules)
{
    return CGameCore::StartScenario(in, optionalRules);
}

bool CGameTurn::ReadBattle(std::istream& in, bool makeCurrent)
{
    return CGameCore::ReadBattle(in, makeCurrent);
}
