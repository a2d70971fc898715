#pragma once

#include "CGameTurn.h"

// Layer 17 of the game state: path and range search.
class CGamePathSearch : public CGameTurn {
public:
    ~CGamePathSearch() override;
};
