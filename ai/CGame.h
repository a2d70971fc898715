#pragma once

#include "CGameAIMove.h"

#include <filesystem>
#include <iosfwd>

// The game state: the top of the layer chain, where every chain operation
// starts.
class CGame : public CGameAIMove {
public:
    ~CGame() override;

    // The turn text, marked when the computer plays the side to move.
    CStr TurnText() const override;

    // Back to an empty battle with both sides manual and without fog of war.
    void ClearBattle();
    // Starts the scenario with the chosen computer control, A/I fog of war
    // and optional rules of each side.
    bool StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules);
    // A battle state text followed by the computer's block: one line per
    // side with its computer-run flag and its fog flag, then each side's
    // order count.
    bool ReadBattle(std::istream& in, bool makeCurrent);
    // The core's battle state text, then the computer's block: each side's
    // control line and its (empty) order list.
    bool WriteBattle(std::ostream& out) const;
    // Writes the whole battle to the file without ever losing the one that
    // was there: it is replaced only by a complete new text.
    bool SaveBattle(const std::filesystem::path& path) const;

    void SetAIFogOfWar(int side, bool fog);
};
