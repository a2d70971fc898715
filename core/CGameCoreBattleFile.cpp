// The root layer's battle state text: the header (read and written beside
// the other header work) followed by the tagged body.

#include "CGameCore.h"

#include "BattleBody.h"

bool CGameCore::WriteBattle(std::ostream& out) const
{
    return WriteBattleHeader(out) && WriteBattleBody(*this, out);
}

bool CGameCore::ReadBattle(std::istream& in, bool makeCurrent)
{
    if (!ReadBattleHeader(in) || !ReadBattleBody(*this, in, m_version))
        return false;
    if (makeCurrent)
        m_version = CURRENT_VERSION;
    return true;
}
