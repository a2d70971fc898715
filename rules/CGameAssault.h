#pragma once

#include "CGameAirAndMines.h"

// Layer 12 of the game state: assaults.
class CGameAssault : public CGameAirAndMines {
public:
    ~CGameAssault() override;
};
