#pragma once

#include "CGameMovement.h"

// Layer 9 of the game state: fire eligibility.
class CGameFireCheck : public CGameMovement {
public:
    ~CGameFireCheck() override;
};
