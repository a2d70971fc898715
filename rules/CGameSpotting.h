#pragma once

#include "CGameLineOfSight.h"

// Layer 7 of the game state: both sides' spot levels, recomputed from line of sight.
class CGameSpotting : public CGameLineOfSight {
public:
    ~CGameSpotting() override;
};
