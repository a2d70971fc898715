#pragma once

#include "CGameAIAssault.h"

// Layer 21 of the game state: computer air missions. A choice draws one
// available air unit of the side to move (the more there are, the likelier
// a mission) and a target hex for it; the performance flies it.
class CGameAIAir : public CGameAIAssault {
public:
    ~CGameAIAir() override;

    // "Air mission" at the target, also in report, with the air unit's
    // 1-based number in the air units list; "" for no mission.
    CStr ChooseAirMission(CStr& report, CHexPair& target, int& airNumber);
    // The recon or strike result, or its cancellation when the air unit has
    // lost its strength (or the target hex its units) since the choice.
    CStr PerformAirMission(CStr& result, CHexPair& hex, CHexList& changed);

    // The chosen air unit marked flown (and used up when Single Use), then
    // the mission tested for interception at its target: interception gets
    // its text, "" when the mission flies on, and byAir whether enemy air
    // units rather than SAM units intercepted it. False when the air unit
    // is gone: nothing flies.
    bool LaunchAirMission(CStr& interception, bool& byAir);

    // One available air unit of the side to move, and whether it flies
    // recon; 0 for none, as often as 1 / (k + 1) with k the times the
    // uniform choice took a new unit.
    int ChooseAirUnit(bool& recon);
    // A hex the mission may fly to, among all the map's, uniformly; none
    // when there is none.
    CHexPair ChooseTargetHex(int airNumber, bool recon);
    // Recon: an objective of the enemy. Strike: an enemy hex, not only of
    // flying helicopters, that the strike may hit and the side has seen.
    // A heavy bomber's target drifts; the drifted hex is the one tested.
    bool IsAirTarget(int airNumber, int& x, int& y, bool recon);
    CStr FlyRecon(int airNumber, CHexList& changed);
    CStr FlyStrike(int airNumber);

protected:
    CHexPair m_airTarget;
    int m_airNumber = 0; // 1-based; 0 none
};
