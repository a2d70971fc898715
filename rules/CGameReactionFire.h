#pragma once

#include "CGameAssault.h"

// Layer 13 of the game state: reaction fire and anti-aircraft fire.
class CGameReactionFire : public CGameAssault {
public:
    ~CGameReactionFire() override;

    // Scales the chance that a hex answers with reaction fire; not saved in
    // the battle file. The game's start-up sets 1.5.
    double m_reactionFireFactor = 1.0;
};
