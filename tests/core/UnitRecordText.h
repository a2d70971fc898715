#pragma once

#include "CGameCore.h"
#include "CObUnit.h"

#include <string>
#include <vector>

// One unit of an order-of-battle text, with the values the rules read.
struct UnitSpec {
    int id = 0;
    std::string type = "INF";
    std::string movement = "FT";
    int strength = 10;
    int quality = QUALITY_C;
    int defense = 2;
    int speed = 10;
    unsigned abilities = 0;
    int softAttack = 0;
    int softRange = 1; // an HQ's command range, a supply unit's supply range
    std::string echelon = "C.";
    std::string name = "Unit";
    std::string component = "Rifle";
    int softMinRange = 0;
    int hardAttack = 0;
    int hardRange = 1;
    int hardMinRange = 0;
    int aaAttack = 0;
    int aaRange = 1;
    int assault = 3;
};

inline std::string UnitRecordLine(const UnitSpec& u)
{
    return "    " + u.echelon + " " + std::to_string(u.id) + " " + u.type + " " + u.movement + " "
        + std::to_string(u.strength) + " " + std::to_string(u.quality) + " " + std::to_string(u.hardAttack) + " "
        + std::to_string(u.hardRange) + " " + std::to_string(u.hardMinRange) + " " + std::to_string(u.softAttack)
        + " " + std::to_string(u.softRange) + " " + std::to_string(u.softMinRange) + " "
        + std::to_string(u.aaAttack) + " " + std::to_string(u.aaRange) + " 0 " + std::to_string(u.defense) + " "
        + std::to_string(u.assault) + " " + std::to_string(u.speed) + " " + std::to_string(u.abilities) + " "
        + u.name + ", " + u.component + "\n";
}

// Side 0 (American) holds battalion 1 with the units of side0, side 1
// (East-German) battalion 500 with those of side1. Unit ids must lie
// between 2 and 499 for side 0 and above 500 for side 1.
inline std::string TwoSideOobText(const std::vector<UnitSpec>& side0, const std::vector<UnitSpec>& side1)
{
    std::string text = "1 1000\nAmerican B 1 1st Battalion\n  Begin\n";
    for (const UnitSpec& unit : side0)
        text += UnitRecordLine(unit);
    text += "  End\nEast-German B 500 7th Battalion\n  Begin\n";
    for (const UnitSpec& unit : side1)
        text += UnitRecordLine(unit);
    return text + "  End\n";
}
