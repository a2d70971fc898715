#pragma once

#include "CGameEmptyLayer.h"

// Layer 6 of the game state: visibility range and line of sight.
class CGameLineOfSight : public CGameEmptyLayer {
public:
    ~CGameLineOfSight() override;
};
