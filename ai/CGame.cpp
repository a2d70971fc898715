#include "CGame.h"

#include "AtomicFile.h"
#include "RecordText.h"

#include <istream>
#include <ostream>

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
    // Each side's orders, one a line. The computer's orders are not kept
    // yet, so every order line is dropped as an unreadable order is; nothing
    // here fails the read, and a missing count reads as none. The skipping
    // stops where the text ends, so a huge count costs nothing.
    for (int side = 0; side < 2; ++side) {
        int orders = 0;
        if (!(in >> orders))
            break;
        SkipRestOfLine(in);
        for (int i = 0; i < orders && in; ++i)
            SkipRestOfLine(in);
    }
    return true;
}

bool CGame::WriteBattle(std::ostream& out) const
{
    if (!CGameCore::WriteBattle(out))
        return false;
    for (int side = 0; side < 2; ++side)
        out << m_computerRun[side] << ' ' << (m_aiFog[side] ? 1 : 0) << '\n';
    for (int side = 0; side < 2; ++side)
        out << 0 << '\n';
    return static_cast<bool>(out);
}

bool CGame::SaveBattle(const std::filesystem::path& path) const
{
    return WriteFileAtomically(path, [this](std::ostream& out) { return WriteBattle(out); });
}

void CGame::SetAIFogOfWar(int side, bool fog)
{
    if (side == 0 || side == 1)
        m_aiFog[side] = fog ? 1 : 0;
}
