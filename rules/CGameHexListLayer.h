#pragma once

#include "CGamePathSearch.h"

// Layer 18 of the game state: adds no behaviour. Its four numbers (-1) and
// its hex list are set by its construction and freed by its destruction
// only.
class CGameHexListLayer : public CGamePathSearch {
public:
    ~CGameHexListLayer() override;

private:
    [[maybe_unused]] int m_values[4] = {-1, -1, -1, -1};
    [[maybe_unused]] CHexList m_hexes;
};
