#pragma once

#include "CGameAIAssault.h"

// Layer 21 of the game state: computer air missions.
class CGameAIAir : public CGameAIAssault {
public:
    ~CGameAIAir() override;
};
