#pragma once

#include "CGameAIAnalysis.h"

// Layer 20 of the game state: computer assaults. A choice walks the map
// scan to an enemy hex that the units around it may assault at acceptable
// odds, committing them; the performance resolves it once the human has
// seen it, unless the odds have fallen since.
class CGameAIAssault : public CGameAIAnalysis {
public:
    ~CGameAIAssault() override;

    // The assault report, also in report, and its hex; "" when the scan
    // finds none (the assault is then reset).
    CStr ChooseAssault(CStr& report, CHexPair& hex);
    // The assault's report, or "Assault cancelled"; the hex is written only
    // when the assault is carried out.
    CStr PerformAssault(CStr& result, CHexPair& hex);

    // The hexes around the assault hex, Up first and clockwise, whose units
    // are committed to the assault.
    CHexList ListAssaultingHexes(const CHexPair& hex) const;

    // Selects the defending hex and commits the stacks of up to six random
    // neighbours that may join; answers whether the odds are acceptable.
    bool TryAssaultHex(int x, int y);
    // An objective is worth any assault; otherwise the attackers leave
    // neither an objective nor works for open ground, nor better terrain.
    bool MayJoinAssault(int nx, int ny, int x, int y) const;
    void CommitStack(int nx, int ny);
    // At least the ratio of the attackers' mean loss rate to the
    // defenders' (an overrun always; a quarter of it against a beach).
    bool AreOddsAcceptable();
    bool AcceptsOdds(double odds) const;
    double GetOddsThreshold() const;
    bool IsBeachAssault() const;
    CHexPair GetAssaultHex() const { return m_assaultHex; }

protected:
    CHexPair m_assaultHex;
    CStr m_assaultReport;
};
