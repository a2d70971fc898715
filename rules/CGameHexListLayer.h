#pragma once

#include "CGamePathSearch.h"

// Layer 18 of the game state: adds no behaviour.
class CGameHexListLayer : public CGamePathSearch {
public:
    ~CGameHexListLayer() override;
};
