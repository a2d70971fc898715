#pragma once

#include "CGameFireCheck.h"

// The last fire, for the map view's fire line and the frame's animation;
// never saved. A marker is the unit's place in its hex, NONE for no unit.
struct CLastFire {
    CHexDirection firer = CHexDirection::NONE;
    int x1 = -1; // the firing hex, (-1, -1) while it is hidden from the viewer
    int y1 = -1;
    CHexDirection target = CHexDirection::NONE;
    int x2 = -1;
    int y2 = -1;
};

// Layer 10 of the game state: fire resolution, and the morale and status
// rules that every kind of combat shares.
class CGameFire : public CGameFireCheck {
public:
    ~CGameFire() override;

    // The unit at the 1-based stack position (0: the last unit); null past
    // the end or off the map.
    CPlacedUnit* GetStackUnit(int x, int y, int position);
    const CPlacedUnit* GetStackUnit(int x, int y, int position) const;

    // The last fire. The firing hex is kept as (-1, -1) when its holder is
    // hidden by the computer's fog of war and its enemy has not identified
    // it.
    void SetLastFire(CHexDirection firer, int x1, int y1, CHexDirection target, int x2, int y2);
    // The firer is the first selected unit that is not an HQ.
    void SetLastFireFromSelection(const int* positions, int count, int x1, int y1, int x2, int y2,
                                  int targetPosition);
    const CLastFire& GetLastFire() const { return m_lastFire; }

    // Morale and status.
    // One die of six: passed when it shows at most the morale value.
    static bool MoraleCheck(const CPlacedUnit& unit);
    // A failed morale check: good order to disrupted, disrupted to broken at
    // full fatigue (never for a ship). True when the state got worse.
    static bool ApplyDisruption(CPlacedUnit& unit);
    // Disrupted to good order, broken to disrupted.
    static void RecoverOneStep(CPlacedUnit& unit);
    static void ApplyFireFatigue(CPlacedUnit& unit, int fatigue);
    static void ApplyAssaultFatigue(CPlacedUnit& unit, int fatigue, bool doubled);
    // A unit of men left with no more than 10 x Random after the losses is
    // lost whole. One draw for men, none for other classes.
    static bool IsRemnantLost(const CPlacedUnit& unit, int losses);
    // Whether losses make the unit test its morale: chance L / (L + b), b by
    // echelon and carried units. One draw.
    static bool NeedsMoraleCheck(const CPlacedUnit& unit, int losses);
    // Applies a fire's outcome to its target, which stays in its stack even
    // when eliminated; answers the report's result lines.
    CStr ApplyFireResult(int losses, bool moraleFailed, int fatigue, CPlacedUnit& target);

private:
    CStr m_message;
    CLastFire m_lastFire;
};
