#pragma once

#include "CGameSpotting.h"

// Layer 8 of the game state: unit commands and movement.
class CGameMovement : public CGameSpotting {
public:
    ~CGameMovement() override;
};
