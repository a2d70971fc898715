#pragma once

#include "CGameMovement.h"

// What a fire is loaded with: normal rounds, or ammunition fired at the hex
// itself, whose units are then not checked.
enum EFireKind : int {
    FIRE_NORMAL = 0,
    FIRE_CHEMICAL = 1,
    FIRE_MINES = 2,
};

// Which of a firer's three attacks meets a target.
enum EAttackKind : int {
    ATTACK_AA,
    ATTACK_HARD,
    ATTACK_SOFT,
};

// Layer 9 of the game state: fire eligibility.
//
// Hex 1 (x1, y1) fires at hex 2 (x2, y2); a selection names units of hex 1.
// Every check takes a report flag: with it a refusal leaves its text in
// g_fireCheckMessage. Only the facings change (and the blocked hex of the
// line of sight).
class CGameFireCheck : public CGameMovement {
public:
    ~CGameFireCheck() override;

    // The unit may fire at all now.
    bool CanUnitFire(const CPlacedUnit& unit, bool report) const;
    bool CanUnitFireAtHex(const CPlacedUnit& unit, int x1, int y1, int x2, int y2, int kind, bool report) const;
    bool CanUnitFireAtUnit(const CPlacedUnit& unit, int x1, int y1, const CPlacedUnit& target, int x2, int y2,
                           bool report) const;
    bool CanUnitsFireAtHex(const int* positions, int count, int x1, int y1, int x2, int y2, int kind,
                           bool report) const;
    // The fire command's checks; on success the firers turn to the target.
    CStr ValidateFireSelection(const int* positions, int count, int x1, int y1, int x2, int y2, int kind);
    void TurnFirersToTarget(const int* positions, int count, int x1, int y1, int x2, int y2);
    void TurnUnitToTarget(CPlacedUnit& unit, int x1, int y1, int x2, int y2) const;

    // The player picks the target unit of a stack fire or an air strike.
    bool NeedsTargetChoiceForStack(const int* positions, int count, int x1, int y1, int x2, int y2, int kind) const;
    bool NeedsTargetChoiceForUnit(const CPlacedUnit& airUnit, int x2, int y2) const;
    // A selected unit fires indirectly or has chemicals.
    bool HasAlternateFireUnits(int x, int y, const int* positions, int count) const;
    bool CanFireSpecialAmmunition(int x, int y, const int* positions, int count, int kind) const;
    // Fire of the stacking size from the hex would pass three times the
    // stacking "Maximum" fired from it this player turn.
    bool ExceedsHexFireLimitation(int size, int x, int y) const;

    // The checks of the target hex for one unit, given the line of sight.
    bool CheckTargetHex(const CPlacedUnit& unit, int x1, int y1, int x2, int y2, bool lineOfSight, int kind,
                        bool report) const;
    // The hex checks, then, for normal fire, some unit of hex 2 must be a
    // target, unless the hex shows none (area fire).
    bool CheckTargetHexForUnit(const CPlacedUnit& unit, int x1, int y1, int x2, int y2, bool lineOfSight,
                               int kind, bool report) const;
    bool CheckTargetUnit(const CPlacedUnit& unit, int x1, int y1, const CPlacedUnit& target, int x2, int y2,
                         bool report) const;

    // The attack the target in (x, y) is met with: AA against a flying
    // helicopter, hard against a hard target, else soft.
    EAttackKind GetAttackKind(const CPlacedUnit& target, int x, int y) const;
    static int GetAttack(const CObUnit& firer, EAttackKind kind);
    static int GetRange(const CObUnit& firer, EAttackKind kind);
    static int GetMinimumRange(const CObUnit& firer, EAttackKind kind);

protected:
    static bool IsHQ(const CPlacedUnit& unit);
    static bool FiresIndirectly(const CPlacedUnit& unit);
};
