#pragma once

#include "CGameUndo.h"

// Layer 4 of the game state: hexes made known by contact. A unit that moves
// into a hex, lands or takes it by assault learns what stands next to it.
class CGameContact : public CGameUndo {
public:
    ~CGameContact() override;

    // The side (-1: the side to move) identifies the hex. Under manual
    // defensive fire against an opponent hidden by the computer's fog of
    // war, contact only detects an unseen hex.
    void MarkHexSpotted(int x, int y, int side);
    // Marks every neighbour held by the side's opponent, in clockwise order
    // from Up.
    void MarkAdjacentEnemyHexes(int x, int y, int side);

protected:
    // -1 (and any value but 0 and 1) is the side to move.
    int SideOrSideToMove(int side) const;
};
