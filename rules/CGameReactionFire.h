#pragma once

#include "CGameAssault.h"

// Layer 13 of the game state: reaction fire and anti-aircraft fire.
class CGameReactionFire : public CGameAssault {
public:
    ~CGameReactionFire() override;
};
