#pragma once

#include "CGameCore.h"
#include "CObUnit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// A unit line of an order-of-battle file: quality D, the ranges 1, defense 2,
// assault 3, speed 20, no abilities.
inline std::string UnitLine(const std::string& echelon, int id, const std::string& type,
                            const std::string& movement, int strength, const std::string& name)
{
    return "  " + echelon + " " + std::to_string(id) + " " + type + " " + movement + " " + std::to_string(strength)
        + " 3 0 1 0 0 1 0 0 1 0 2 3 20 0 " + name + "\n";
}

// Side 0 is American, side 1 East-German. The next free id of the header (3)
// is lower than the ids in the file, as hand-edited files have it.
inline std::string SmallOobText()
{
    return "1 3\n"
           "American D 1 1st Division\n"
           "  Begin\n"
        + UnitLine("C.", 2, "INF", "FT", 20, "A Coy, Rifle") + UnitLine("C.", 3, "INF", "FT", 10, "B Coy, Rifle")
        + UnitLine("C.", 4, "ARM", "TRK", 10, "C Coy, Tank") + UnitLine("C.", 5, "SUP", "MOT", 10, "Supply, Trucks")
        + UnitLine("P.", 6, "INF", "HEL", 10, "Air Cav, Huey") + UnitLine("P.", 7, "DES", "NAV", 3, "Destroyer, DD")
        + UnitLine("P.", 8, "FI", "AIR", 4, "Fighters, F-16")
        + "  End\n"
          "East-German D 20 7th Division\n"
          "  Begin\n"
        + UnitLine("C.", 21, "INF", "FT", 10, "1st Coy, Rifle") + UnitLine("C.", 22, "ARM", "TRK", 10, "2nd Coy, Tank")
        + "  End\n";
}

inline const CObUnit* FindUnit(const CGameCore& game, int id)
{
    const CObNode* node = game.m_ob.FindById(id);
    return node ? node->AsUnit() : nullptr;
}

// Reads the order of battle above and sizes every grid to a blank map.
inline void LoadSmallBattle(CGameCore& game, int width = 8, int height = 8)
{
    std::istringstream in(SmallOobText());
    ASSERT_TRUE(game.m_ob.Read(in));
    game.m_map = CHexMap(width, height);
    ASSERT_TRUE(game.LoadData());
}

inline CPlacedUnit PlacedUnit(const CGameCore& game, int id, CHexDirection facing = CHexDirection::UP)
{
    CPlacedUnit unit = CPlacedUnit::FromUnit(FindUnit(game, id));
    unit.m_facing = facing;
    return unit;
}

// The unit ids of a stack, top first.
inline std::vector<int> StackIds(const CStackList& stack)
{
    std::vector<int> ids;
    for (const CPlacedUnit& unit : stack)
        ids.push_back(unit.m_unit ? unit.m_unit->m_id : -1);
    return ids;
}
