/*
 * Turns the editor's numeric codes into display text. Each getter hands its own table and fallback
 * to Lookup, so a code out of range gives the fallback instead of reading past the table. A
 * string's position is its code, so reordering entries changes what a number shows.
 */
#include "EditorNames.h"

#include <iterator>

namespace {

const char* const kEchelonNames[] = {
    "Army Group", "Army", "Corps", "Division", "Brigade", "Regiment", "Battalion", "Company",
    "Platoon", "Kampfgruppe", "Combat Command", "Task Force",
};

const char* const kUnitTypeNames[] = {
    "HQ", "Infantry", "Armor", "Artillery", "Heavy Artillery", "Rocket", "Anti-Tank", "Engineer",
    "Recon", "Anti-Air", "Heavy Anti-Air", "Heavy Weapon", "Mortar", "Machine Gun", "Paratroop", "Commando",
    "Fighter", "Bomber", "Heavy Bomber", "Recon Aircraft", "Destroyer", "Battleship", "Supply", "Guided Missile",
};

const char* const kAbilityShortNames[] = {
    "IF", "Mine", "Amphib", "Para", "Bridge", "Single Use", "Jet", "Chemical", "Night Flying", "Deception Unit",
    "Thermal IS",
};

// Runs parallel to kAbilityShortNames: index 4 is "Bridge" there and "Can build bridges" here.
const char* const kAbilityDescriptions[] = {
    "Can fire using indirect fire",
    "Can clear mine fields",
    "Can move through water",
    "Can be dropped via parachute or glider",
    "Can build bridges",
    "Can only be used once",
    "Has properties of jet aircraft",
    "Can use chemical weapons",
    "Can fly at night",
    "Can be used to cause deception",
    "Has thermal imaging sights",
};

// Takes the table by reference so that its array length survives for std::size; a table that grows
// widens the accepted range by itself.
template <typename Table>
const char* Lookup(const Table& table, int index, const char* other)
{
    return index >= 0 && index < static_cast<int>(std::size(table)) ? table[index] : other;
}

} // namespace

const char* GetEchelonFullName(int echelon) { return Lookup(kEchelonNames, echelon, "Unknown"); }
const char* GetUnitTypeFullName(int type) { return Lookup(kUnitTypeNames, type, "Unknown"); }
const char* GetAbilityShortName(int bit) { return Lookup(kAbilityShortNames, bit, "?"); }
const char* GetAbilityDescription(int bit) { return Lookup(kAbilityDescriptions, bit, ""); }
