#pragma once

#include "CGameAIAir.h"

// Layer 22 of the game state: computer fire. A choice walks the map scan to
// an own hex with a unit that may fire in the mode and a target for it; the
// cursor stays there, so the next choice looks at the hex again. The
// performance fires the unit's firing group, or special ammunition alone.
//
// Modes: 0 artillery that has not fired, 1 artillery and units that have
// not moved, 2 any unit.
class CGameAIFire : public CGameAIAir {
public:
    ~CGameAIFire() override;

    // The fire report, also in report, with both hexes, the firing unit's
    // position and whether the target is a flying helicopter; "" once the
    // scan is done (it then starts again).
    CStr ChooseFire(CStr& report, CHexPair& firingHex, CHexPair& targetHex, int& firingPosition,
                    bool& flyingHelicopter, int mode);
    // The result of the chosen fire.
    CStr PerformFire(CStr& result, CHexPair& firingHex, CHexPair& targetHex);

    bool FindFireInHex(int x, int y, int mode);
    bool MayFireInMode(const CPlacedUnit& unit, int x, int y, int mode) const;
    // Artillery in an enemy zone mostly takes the nearest target, else
    // tries counterbattery, its formation's objective and any target; other
    // units mostly the nearest.
    bool ChooseTarget(const CPlacedUnit& unit, int position, int x, int y);
    bool IsTargetHex(const CPlacedUnit& unit, int x, int y, int tx, int ty, bool counterbattery) const;
    bool ChooseRandomTarget(const CPlacedUnit& unit, int position, int x, int y, int cx, int cy, int radius,
                            bool counterbattery);
    bool ChooseNearestTarget(const CPlacedUnit& unit, int position, int x, int y);
    // Around the objective of its division's (or higher formation's) order
    // when the objective has a bridgeable hexside.
    bool ChooseObjectiveSupportTarget(const CPlacedUnit& unit, int position, int x, int y);
    // The target unit, the last fire and the report; false without a
    // target unit.
    bool PrepareFire(const CPlacedUnit& unit, int position, int x, int y, int tx, int ty);
    // A unit of the hex, uniformly; 0 for an empty hex.
    int PickRandomStackUnit(int x, int y) const;
    // 1 chemical, 2 artillery mines (each alone, half the time while the
    // side's ammunition lasts the turns left), else 0.
    int ChooseFireKind(const CPlacedUnit& unit);

protected:
    CHexPair m_firingHex;
    CHexPair m_targetHex;
    int m_firingPosition = 0;
    int m_targetPosition = 0;
    CStr m_fireReport;
};
