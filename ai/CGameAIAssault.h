#pragma once

#include "CGameAIAnalysis.h"

// Layer 20 of the game state: computer assaults.
class CGameAIAssault : public CGameAIAnalysis {
public:
    ~CGameAIAssault() override;
};
