#pragma once

#include "CGameReactionFire.h"

// Layer 14 of the game state: supply trace.
class CGameSupplyTrace : public CGameReactionFire {
public:
    ~CGameSupplyTrace() override;
};
