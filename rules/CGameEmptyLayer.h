#pragma once

#include "CGameContact.h"

// Layer 5 of the game state: adds nothing; it keeps the order of the layers above.
class CGameEmptyLayer : public CGameContact {
public:
    ~CGameEmptyLayer() override;
};
