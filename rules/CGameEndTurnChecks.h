#pragma once

#include "CGameSupplyTrace.h"

// Layer 15 of the game state: end-of-turn checks.
class CGameEndTurnChecks : public CGameSupplyTrace {
public:
    ~CGameEndTurnChecks() override;
};
