#pragma once

#include "CObNode.h"

// A unit of the order of battle: its type, movement class, component (the
// template it was made from) and combat values. Units placed on the map
// point to these records.
class CObUnit : public CObNode {
public:
    // The largest values a file may give: a division's men, a combat
    // factor, a range in hexes, a jet's speed in km/h. None may be negative.
    static constexpr int MAX_STRENGTH = 99999;
    static constexpr int MAX_FACTOR = 999;
    static constexpr int MAX_RANGE = 100;
    static constexpr int MAX_SPEED = 3000;

    // Type and movement class unset, quality D, the three ranges 1, every
    // other value 0.
    CObUnit(ENationality nationality, EEchelon echelon, CObOrganization* parent);

    // id, type and movement tokens, the 14 values, the ability bits, one
    // separator, then "name, component" to the line end.
    bool Read(std::istream& in) override;
    bool Write(std::ostream& out, int indent) const override;
    // Beyond the node's own checks: known type and movement class, every
    // value in its range, and a name line that splits back at its first
    // comma.
    bool IsWritable() const override;
    // Strength, factors, ranges and speed within 0 and their maximum, the
    // quality within 0..6.
    bool HasValuesInRange() const;
    bool IsUnit() const override { return true; }
    void TallyStrength(CStrengthTallies& tallies, int& units) const override;

    // Type, movement class, component and every value of the other unit;
    // the node's own id, name, nationality, echelon and parent stay.
    void CopyValuesFrom(const CObUnit& other);

    bool HasAbility(EAbility ability) const { return (m_abilities & ability) != 0; }

    bool IsFootMobile() const;
    bool IsUnarmored() const;
    bool IsHardTarget() const;
    bool IsMotorized() const;
    bool IsInfantryLike() const;
    bool IsHQ() const { return m_type == HQ; }
    bool IsAircraft() const;
    bool IsFootUnit() const;
    bool CanGoOnFoot() const;
    bool IsBridgeLayer() const;
    bool NeedsFuel() const;
    bool IsCompanyOrPlatoon() const;
    // Two companies or platoons of one parent made from the same component
    // with the same quality.
    bool CanCombineWith(const CObUnit& other) const;
    bool IsHeavyBomberOrRecon() const;
    bool IsTowedGun() const;
    bool PrefersHardTargets() const;
    int GetMaxRange() const;
    bool HasAttackFactors() const;
    bool IsFrontLineType() const;
    // The unit's worth in the force balance; at least 1.
    int GetUnitValue() const;

    EUnitType m_type = UNIT_TYPE_NONE;
    EMovementClass m_movementClass = MOVEMENT_NONE;
    CStr m_component;
    int m_strength = 0;
    int m_quality = DEFAULT_QUALITY;
    int m_hardAttack = 0;
    int m_hardRange = 1;
    int m_hardMinRange = 0;
    int m_softAttack = 0;
    int m_softRange = 1; // the command range of an HQ, the supply range of SUP
    int m_softMinRange = 0;
    int m_aaAttack = 0;
    int m_aaRange = 1;
    int m_aaMinRange = 0;
    int m_defense = 0;
    int m_assault = 0;
    int m_speed = 0; // km/h
    unsigned m_abilities = 0; // EAbility bits
};

// The unit's ETargetClass from its type and movement class; -1 for a type
// outside the table.
int GetTargetClass(const CObUnit& unit);
