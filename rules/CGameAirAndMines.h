#pragma once

#include "CGameFire.h"

#include <vector>

// The reason the last air check refused; always a text constant of the
// program, "" when the check allowed.
extern const char* g_lastAirMessage;

// Layer 11 of the game state: attacks that come from no chosen ground firer.
// Minefields and chemicals attack units that enter a hex; air units strike,
// reconnoitre and interdict, and may be intercepted; deception units disrupt
// travelling units.
//
// Air units are numbered from 1 in the air units list, 0 naming the last.
// A selection names units of the hex (x, y) by 1-based stack positions.
// Every resolving operation answers its report; the checks leave a refusal
// in g_lastAirMessage and answer it, "" meaning allowed.
class CGameAirAndMines : public CGameFire {
public:
    ~CGameAirAndMines() override;

    // Mines and chemicals.
    // The units just moved into the hex face a mine attack: the hex has
    // mines or chemicals and a selected unit is vulnerable.
    bool IsMineAttackDue(const int* positions, int count, int x, int y) const;
    // The minefield's attack, then the chemicals', on every selected unit;
    // after each the selection drops the units that left the stack and
    // names the rest by their new positions.
    CStr ResolveMineAttack(int* positions, int& count, int x, int y);
    // Neither a mine clearer nor travelling across a cleared lane, nor
    // flying over the hex.
    bool IsMineVulnerable(const CPlacedUnit& unit, int x, int y) const;

    // Air support and strikes.
    CStr CheckAirSupport();
    // Air strikes are possible now: an air unit of the side to move is
    // available (with the Single Use ability when asked).
    bool IsAirSupportAvailable(bool singleUseOnly);
    // Not fixed, not low on ammunition, not flown yet, with strength, and
    // able to fly at this time of day.
    bool IsAirUnitAvailable(const CPlacedUnit& unit) const;
    bool CanFlyNow(const CObUnit& type) const;
    // The strike's checks; a heavy bomber's target may drift up to two
    // hexes.
    CStr PrepareAirStrike(int airNumber, int& x, int& y);
    bool TryPrepareAirStrike(int airNumber, int& x, int& y);
    bool CanAirStrikeHex(const CPlacedUnit& airUnit, int x, int y);
    // Each of the steps moves the target to a random neighbour with chance
    // 1/2; the first step that does not happen ends the drift.
    void DriftCarpetTarget(int& x, int& y, int steps) const;
    // The strike on the unit at the target position, or on every unit of
    // the hex for a heavy bomber or under the alternative air strikes.
    CStr ResolveAirStrike(int airNumber, int x, int y, int targetPosition);
    // One target's block; the target may leave the map.
    CStr AirStrikeUnit(int airNumber, CPlacedUnit& target, int x, int y, bool interdiction);
    // The air unit's fire lines on the target; its counted losses, morale
    // result and fatigue go to the outputs.
    CStr AirAttackText(int airNumber, const CPlacedUnit& target, int x, int y, bool interdiction, int& losses,
                       bool& moraleFailed, int& fatigue);
    // Interception of a mission over the hex: by the enemy's air (halved at
    // night with halve unless air flies day and night), else by its SAM
    // cover.
    bool IsAirMissionIntercepted(bool& byAir, int x, int y, bool halve) const;
    // A SAM site of the side reaches the hex; sites in hexes its enemy holds
    // are lost. A side without sites covers every hex.
    bool IsInEnemySamCover(int x, int y, int side) const;
    // The result of the firer's anti-aircraft fire on the air unit over the
    // target hex; the air unit stays in its list even at strength 0.
    CStr AntiAircraftFireText(int x1, int y1, int x2, int y2, int firerPosition, CPlacedUnit& airUnit);
    CPlacedUnit* GetAirUnit(int airNumber);
    CStackNode* GetAirUnitNode(int airNumber);

    // Air reconnaissance around the hex; changed hexes join the list.
    void PerformAirRecon(int airNumber, int x, int y, CHexList& changed);
    // 1 identified, 2 detected, 0 nothing, for the hex (hx, hy) seen by the
    // air unit over (x, y) within range r. One draw within range.
    int RollAirRecon(const CPlacedUnit& airUnit, int x, int y, int hx, int hy, int r) const;

    // Interdiction of the units travelling into the hex, by day.
    bool CheckInterdiction(int x, int y);
    CStr ResolveInterdiction(int x, int y);
    // A random enemy air unit fit for interdiction: 0 for none.
    int ChooseInterdictionAirUnit() const;
    bool IsInterdictionPending() const { return m_interdictionPending; }

    // Deception of the selected units travelling into the hex.
    bool CheckDeception(const int* positions, int count, int x, int y);
    CStr ApplyDeceptionDisruption(const int* positions, int count, int x, int y);
    bool IsDeceptionPending() const { return m_deceptionPending; }

private:
    CStr AttackUnitsInMinefield(int* positions, int& count, int x, int y, int strength);
    CStr ChemicalAttackUnits(int* positions, int& count, int x, int y);
    CStr MineAttackUnit(CPlacedUnit& unit, int x, int y, int strength);
    // The units of the selection, skipping positions that name none.
    std::vector<CPlacedUnit*> ResolveSelection(const int* positions, int count, int x, int y);
    // Keeps the selected units still in the stack, by their new positions.
    void UpdateSelection(const std::vector<const CObUnit*>& selected, int* positions, int& count, int x,
                         int y) const;
    static bool IsDeceivable(const CPlacedUnit& unit);

    bool m_interdictionPending = false;
    bool m_deceptionPending = false;
};
