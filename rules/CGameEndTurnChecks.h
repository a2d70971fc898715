#pragma once

#include "CGameSupplyTrace.h"

// Layer 15 of the game state: end-of-turn checks.
class CGameEndTurnChecks : public CGameSupplyTrace {
public:
    ~CGameEndTurnChecks() override;

    // The HQ's command range now: none when broken, half when disrupted, and
    // three quarters of that in Travel Mode.
    int GetCommandRange(const CPlacedUnit& hq) const;
    // The record's command range (its soft range) moved by quality: F -3,
    // E -2, D -1, B +1, A +2; at least 0.
    static int GetBaseCommandRange(const CPlacedUnit& unit);
};
