#pragma once

#include "CGameAIFire.h"

#include <iosfwd>

// Layer 23 of the game state: computer movement.
class CGameAIMove : public CGameAIFire {
public:
    ~CGameAIMove() override;

    // Chain parts of the layer.
    void ClearBattle();
    bool StartScenario(std::istream& in, unsigned int optionalRules);
    bool ReadBattle(std::istream& in, bool makeCurrent);
};
