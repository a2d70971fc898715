#pragma once

#include "CGameEndTurnChecks.h"

#include <iosfwd>

// Layer 16 of the game state: phase and turn advance, the phase-start report
// and the start-of-turn processes.
class CGameTurn : public CGameEndTurnChecks {
public:
    ~CGameTurn() override;

    // Chain parts of the layer.
    void ClearBattle();
    bool StartScenario(std::istream& in, unsigned int optionalRules);
    bool ReadBattle(std::istream& in, bool makeCurrent);
};
