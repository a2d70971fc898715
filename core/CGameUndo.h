#pragma once

#include "CGameParameters.h"

// Layer 3 of the game state: what undoing the last movement needs.
class CGameUndo : public CGameParameters {
public:
    ~CGameUndo() override;
};
