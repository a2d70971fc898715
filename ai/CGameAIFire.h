#pragma once

#include "CGameAIAir.h"

// Layer 22 of the game state: computer fire.
class CGameAIFire : public CGameAIAir {
public:
    ~CGameAIFire() override;
};
