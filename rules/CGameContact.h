#pragma once

#include "CGameUndo.h"

// Layer 4 of the game state: hexes made known by contact.
class CGameContact : public CGameUndo {
public:
    ~CGameContact() override;
};
