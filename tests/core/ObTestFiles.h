#pragma once

#include "COrderOfBattle.h"

#include <sstream>
#include <string>

// One unit entry of an order-of-battle file: strength 10, quality D, the
// ranges 1, defense 2, assault 3, speed 20, no abilities.
inline std::string UnitEntry(const std::string& echelon, int id, const std::string& type,
                             const std::string& movement, const std::string& nameAndComponent)
{
    return echelon + " " + std::to_string(id) + " " + type + " " + movement
        + " 10 3 0 1 0 0 1 0 0 1 0 2 3 20 0 " + nameAndComponent + "\n";
}

inline bool ReadOob(COrderOfBattle& oob, const std::string& text)
{
    std::istringstream in(text);
    return oob.Read(in);
}
