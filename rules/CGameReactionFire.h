#pragma once

#include "CGameAssault.h"

// Layer 13 of the game state: reaction fire and anti-aircraft fire.
//
// After units of the side to move enter or act in a hex the opposing side
// has spotted, an opposing hex within 20 hexes may fire at it: each
// candidate passes with chance factor / (distance + 1) / counter, one of
// those that pass is chosen. The counter grows with every reaction fire and
// falls back to 1 the first time none results, so that a moving force draws
// fewer and fewer. Anti-aircraft fire at an air mission picks any able
// unit within 20 hexes. This layer only sets the fire up; the fire layer
// resolves it. Nothing here is saved.
class CGameReactionFire : public CGameAssault {
public:
    static constexpr int REACTION_RADIUS = 20;

    ~CGameReactionFire() override;

    // Sets up a reaction fire at (x, y). With the movement flag an
    // indirect-fire unit reacts only at distance 1.
    bool SelectReactionFire(int x, int y, bool movement);
    bool IsReactionFirePending() const { return m_firingX != -1; }
    bool IsTargetFlyingHelicopter() const;
    // The firing group's "Firing unit: " lines, then the fire; "" when
    // nothing is pending. The pending fire is cleared.
    CStr ResolveReactionFire();

    // Sets up anti-aircraft fire at an air mission over (x, y); only heavy
    // anti-aircraft units with the flag.
    bool SelectAntiAircraftFire(int x, int y, bool heavyOnly);
    // The firer's "Firing unit: " line and its fire at the air unit, which
    // marks the firer; "" when nothing is pending.
    CStr ResolveAntiAircraftFire(CPlacedUnit& airUnit);
    // Every unit within 20 hexes may fire at aircraft again.
    void ClearAntiAircraftMarks(int x, int y);

    // The 1-based position of the unit the firer in (x1, y1) shoots at in
    // (x2, y2), copied into target; 0 when none. Committed attackers first,
    // then units in good order, then any; a firer preferring hard targets
    // tries those first in each pass.
    int ChooseTargetUnit(const CPlacedUnit& firer, int x1, int y1, int x2, int y2, CPlacedUnit& target) const;

    bool CanUnitReactionFire(const CPlacedUnit& unit, int x1, int y1, int x2, int y2, bool movement) const;
    bool CanUnitFireAtAircraft(const CPlacedUnit& unit, int distance, bool heavyOnly) const;

    // The pending fire.
    CHexPair GetFiringHex() const { return CHexPair(m_firingX, m_firingY); }
    CHexPair GetTargetHex() const { return CHexPair(m_targetX, m_targetY); }
    int GetFiringPosition() const { return m_firingPosition; }
    int GetTargetPosition() const { return m_targetPosition; }
    int GetFireCounter() const { return m_fireCounter; }

    // Scales the chance that a hex answers with reaction fire; not saved in
    // the battle file. The game's start-up sets 1.5.
    double m_reactionFireFactor = 1.0;

private:
    bool ChooseReactionFirer(bool movement);
    bool SetUpReactionFire();
    void ClearPendingFire();

    int m_firingX = -1;
    int m_firingY = -1;
    int m_targetX = -1;
    int m_targetY = -1;
    int m_firingPosition = 0;
    int m_targetPosition = 0;
    int m_fireCounter = 1;
};
