#pragma once

#include "CGameFire.h"

// Layer 11 of the game state: air missions, mines and deception.
class CGameAirAndMines : public CGameFire {
public:
    ~CGameAirAndMines() override;
};
