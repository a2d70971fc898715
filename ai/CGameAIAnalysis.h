#pragma once

#include "CGameHexListLayer.h"

#include <iosfwd>

// Layer 19 of the game state: which side the computer plays and with what
// fog of war, and the computer's view of the map.
//
// Under a side's A/I fog of war its units are hidden from the opponent
// except where the opponent has identified them.
class CGameAIAnalysis : public CGameHexListLayer {
public:
    ~CGameAIAnalysis() override;

    // An occupied hex shows its units unless its holder is under A/I fog of
    // war and the opponent has not identified the hex.
    bool IsHexOccupied(int x, int y) const override;
    // The side's A/I fog-of-war switch; false for anything but side 0 or 1.
    bool IsSideHiddenAi(int side) const override;

    // Whether a computer action in the hex may be shown to the human: always
    // when the side to move has no A/I fog of war, else only in a hex that
    // its opponent has identified.
    bool IsAIActionVisible(int x, int y) const;
    bool IsSideComputerRun(int side) const;
    // As stored: any nonzero value means the computer plays the side.
    int GetComputerRunFlag(int side) const;

    // Chain parts of the layer.
    void ClearBattle();
    bool StartScenario(std::istream& in, unsigned int optionalRules);
    bool ReadBattle(std::istream& in, bool makeCurrent);

protected:
    int m_computerRun[2] = {};
    unsigned char m_aiFog[2] = {}; // 0 or 1
};
