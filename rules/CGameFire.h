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

// Layer 10 of the game state: fire resolution, special ammunition, retreat
// after fire and bridge damage, and the morale and status rules that every
// kind of combat shares.
//
// Hex 1 (x1, y1) fires at hex 2 (x2, y2) with the selected units of hex 1.
// Reports follow the command report text: detail lines start with "!", and
// what a hidden side may not see is a choice of two forms.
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
    void ForgetLastFire() { m_lastFire = CLastFire(); }

    // Fire resolution.
    // Resolves a fire the checks allowed and answers its report: at the
    // unit of the target position, at every unit of the hex under area
    // fire, or special ammunition at the hex. The firers are marked.
    CStr FireAtHex(int x1, int y1, int x2, int y2, const int* positions, int count, int targetPosition, int kind);
    // The fire value of one firer against one target, d hexes away.
    int GetFireValue(const CPlacedUnit& firer, int x1, int y1, const CPlacedUnit& target, int x2, int y2, int d,
                     bool area) const;
    // The losses of fire of the value; the optional fire results average
    // two draws.
    int RollFireLosses(int value, int modifier, int targetSide) const;
    // Every unit of the target hex is a target: direct fire at a soft target
    // or artillery fire under the alternative resolutions.
    bool IsAreaFire(const int* positions, int count, int x1, int y1, const CPlacedUnit& target, int x2,
                    int y2) const;
    // Percent: the target's terrain and works, when it is deployed.
    int GetTargetHexModifier(const CPlacedUnit& target, int x2, int y2) const;
    // Percent: the firer's quality and fatigue; for direct fire also the
    // height the target stands above it and the hexsides facing it.
    int GetFirerModifier(const CPlacedUnit& firer, int x1, int y1, const CPlacedUnit& target, int x2,
                         int y2) const;
    // Fire cost, marks and the hex's fire count after a fire.
    void MarkFirers(const int* positions, int count, int x1, int y1);

    // The report's texts.
    // The distance, "?" for a side that may not know it.
    CStr GetRangeText(const CObUnit* target, int x1, int y1, int d) const;
    // " " and the value, with the notes on how it came about.
    CStr GetFireValueText(int value, int modifier, const CPlacedUnit& firer, int x1, int y1,
                          const CPlacedUnit& target, int x2, int y2) const;

    // Special ammunition: the effect of the first selected unit able to fire
    // it, appended to text.
    CStr FireSpecialAmmunition(const CStr& text, int x1, int y1, int x2, int y2, const int* positions, int count,
                               int kind);
    // The chemical attack on one unit of (x, y), which may leave the map.
    CStr ChemicalAttackUnit(CPlacedUnit& unit, int x, int y);
    // The result on the target, then its retreat; a target left with no
    // strength leaves the map. The unit must not be used afterwards.
    CStr ApplyFireResultAndRetreat(int losses, bool moraleFailed, int fatigue, CPlacedUnit& target, int x, int y);
    // A broken unit in an enemy zone of control that fails its morale falls
    // back one hex, to lower cover only when no better is found.
    CStr RetreatAfterFire(CPlacedUnit& unit, int x, int y);
    bool FindRetreatHex(const CPlacedUnit& unit, int x, int y, CHexPair& hex) const;
    bool ChooseRetreatHex(const CPlacedUnit& unit, int x, int y, CHexPair& hex, bool strict) const;

    // The value of anti-aircraft fire at the air unit over (x2, y2).
    int GetAntiAircraftFireValue(const CPlacedUnit& firer, int x1, int y1, const CPlacedUnit& airUnit, int x2,
                                 int y2) const;
    // The unit at the position and, for a platoon, the platoons of its
    // component that can fire at the hex; at most MAX_SELECTION positions,
    // in stack order. Answers how many.
    int CollectFiringGroup(int x1, int y1, int x2, int y2, int position, int* positions) const;

    // Bridge and anti-tank ditch damage by the first valid engineer selected
    // in (x, y), across the hexside toward the direction. The wrapper
    // answers "" once an attempt is made; a failed attempt leaves its text
    // in the layer's message, deceived telling a deception unit's doing.
    CStr DamageBridge(int x, int y, const int* positions, int count, int direction, bool& deceived);
    bool AttemptBridgeDamage(int x, int y, const int* positions, int count, int direction, bool& deceived);
    int GetBridgeStrength(int x, int y, int direction) const;
    const CStr& GetMessage() const { return m_message; }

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
    static bool NeedsMoraleCheck(const CPlacedUnit& unit, double losses);
    // Applies a fire's outcome to its target, which stays in its stack even
    // when eliminated; answers the report's result lines.
    CStr ApplyFireResult(int losses, bool moraleFailed, int fatigue, CPlacedUnit& target);
    // Losses of a target that does not count men come in tens: a remainder
    // makes one more with its own chance. One draw unless men.
    static int CountLosses(const CPlacedUnit& target, int losses);
    // Losses in tens: a remainder makes one more with its own chance. One
    // draw.
    static int CountTens(int losses);
    // Fire of the value and modifier may turn a town or city hex to rubble;
    // one draw there, none elsewhere.
    void RollHexRubble(int x, int y, int value, int modifier);

private:
    // One target's block of the report: its name, the fire lines and the
    // result.
    CStr FireAtTarget(int x1, int y1, int x2, int y2, const CStackNodes& firers, CPlacedUnit& target, bool area);
    // The fire lines of one target; the firers' counted losses, fatigue and
    // morale result are summed into the outputs.
    CStr FireWithUnits(int x1, int y1, int x2, int y2, const CStackNodes& firers, const CPlacedUnit& target,
                       bool area, int& losses, bool& moraleFailed, int& fatigue);
    CStackNode* FindStackNode(int x, int y, const CPlacedUnit& unit);

    CStr m_message;
    CLastFire m_lastFire;
};
