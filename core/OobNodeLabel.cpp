/*
 * Builds the label by streaming a node's fields into one ostringstream, along one path for units
 * and another for organisations. Both paths share a small helper that writes the separators, so an
 * optional item can be left out without a stray comma. Names, nouns and letters come from the
 * vocabulary lookups.
 */
#include "OobNodeLabel.h"

#include "CObUnit.h"
#include "EditorNames.h"
#include "Vocabulary.h"

#include <sstream>
#include <string>

namespace {

// Each item after the first is preceded by ", ".
class CItems {
public:
    explicit CItems(std::ostringstream& out) : m_out(out) {}
    // Writes the separator at once, so call it only when an item is sure to follow.
    std::ostringstream& Next()
    {
        if (m_any)
            m_out << ", ";
        m_any = true;
        return m_out;
    }

private:
    std::ostringstream& m_out;
    bool m_any = false;
};

void WriteOrganizationLabel(const CObNode& node, std::ostringstream& out)
{
    CStrengthTallies tallies = {};
    int units = 0;
    node.TallyStrength(tallies, units);
    out << node.m_name << " (";
    CItems items(out);
    for (int targetClass : {TARGET_MEN, TARGET_GUNS, TARGET_VEHICLES, TARGET_PLANES}) {
        if (tallies[targetClass] != 0)
            items.Next() << tallies[targetClass] << ' ' << GetStrengthNoun(targetClass, tallies[targetClass], false);
    }
    const auto ships = tallies[TARGET_TURRETS] + tallies[TARGET_SHIPS];
    // With neither units nor ships this still prints "0 Units", so the brackets are never empty.
    // Turrets and ships share one figure: 2 and 3 read "5 Ships".
    if (units != 0 || ships == 0)
        items.Next() << units << " Units";
    if (ships != 0)
        items.Next() << ships << " Ships";
    out << ')';
}

// "Hard = 4/3", with "/1" for a minimum range.
void WriteAttack(CItems& items, const char* name, int attack, int range, int minRange)
{
    // Next is called once for the whole item; the later parts go to out directly, or commas would
    // split them.
    std::ostringstream& out = items.Next();
    out << name << " = " << attack << '/' << range;
    if (minRange != 0)
        out << '/' << minRange;
}

void WriteUnitLabel(const CObUnit& unit, std::ostringstream& out)
{
    out << unit.m_name << " [";
    CItems items(out);
    items.Next() << unit.m_component;
    items.Next() << GetUnitTypeFullName(unit.m_type);
    items.Next() << GetMovementClassName(unit.m_movementClass);
    items.Next() << unit.m_strength << ' ' << GetStrengthNoun(GetTargetClass(unit), unit.m_strength, false);
    items.Next() << GetQualityLetter(unit.m_quality) << " Quality";
    if (unit.m_hardAttack != 0)
        WriteAttack(items, "Hard", unit.m_hardAttack, unit.m_hardRange, unit.m_hardMinRange);
    // An HQ or SUP unit shows its soft range under another name, and its soft attack is not
    // printed even when set.
    if (unit.IsHQ())
        items.Next() << "Command = " << unit.m_softRange;
    else if (unit.m_type == SUP)
        items.Next() << "Range = " << unit.m_softRange;
    else if (unit.m_softAttack != 0)
        WriteAttack(items, "Soft", unit.m_softAttack, unit.m_softRange, unit.m_softMinRange);
    if (unit.m_aaAttack != 0)
        WriteAttack(items, "AA", unit.m_aaAttack, unit.m_aaRange, unit.m_aaMinRange);
    if (unit.m_defense != 0)
        items.Next() << "Defense = " << unit.m_defense;
    // Bypasses items so that no comma precedes it; the text attaches to whichever item was written
    // last.
    if (unit.IsHardTarget())
        out << " (Hard Target)";
    if (unit.m_assault != 0)
        items.Next() << "Assault = " << unit.m_assault;
    items.Next() << "Speed = " << unit.m_speed << " km/h";
    items.Next() << "VP = " << unit.GetUnitValue();
    if (unit.m_abilities != 0) {
        out << " (";
        // A second helper on the same stream has its own first-item flag, so the inner list starts
        // without a comma.
        CItems abilities(out);
        // Bits 0 to 10 are the abilities 1 to 1024; a word of 5 prints bits 0 and 2. A new ability
        // needs a higher bound here.
        for (int bit = 0; bit <= 10; ++bit) {
            if (unit.m_abilities & (1u << bit))
                abilities.Next() << GetAbilityShortName(bit);
        }
        out << ')';
    }
    out << ']';
}

} // namespace

CStr GetOobNodeLabel(const CObNode& node)
{
    std::ostringstream out;
    if (const CObUnit* unit = node.AsUnit())
        WriteUnitLabel(*unit, out);
    else
        WriteOrganizationLabel(node, out);
    return CStr(out);
}
