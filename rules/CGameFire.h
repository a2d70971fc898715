#pragma once

#include "CGameFireCheck.h"

// Layer 10 of the game state: fire resolution.
class CGameFire : public CGameFireCheck {
public:
    ~CGameFire() override;
};
