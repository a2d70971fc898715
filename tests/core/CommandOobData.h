#pragma once

#include "core/GameStateTestData.h"

#include <string>

// Side 0 (American): the 1st Division with its HQ (2) and, in its 1st
// Battalion, a battery (4) and two rifle companies (5, 6); the 2nd Division
// with its HQ (11) and a rifle company (12); an independent battalion with
// no HQ above it: a battery (16) and a rifle company (17). Side 1
// (East-German): three companies (21, 22, 23) of a division without an HQ.
inline std::string CommandOobText()
{
    return "1 30\n"
           "American D 1 1st Division\n"
           "  Begin\n"
        + UnitLine("C.", 2, "HQ", "MOT", 10, "Division HQ, Staff") + "  B 3 1st Battalion\n  Begin\n"
        + UnitLine("C.", 4, "ART", "MOT", 10, "A Btry, Howitzer") + UnitLine("C.", 5, "INF", "FT", 20, "A Coy, Rifle")
        + UnitLine("C.", 6, "INF", "FT", 20, "B Coy, Rifle")
        + "  End\n"
          "  End\n"
          "American D 10 2nd Division\n"
          "  Begin\n"
        + UnitLine("C.", 11, "HQ", "MOT", 10, "Division HQ, Staff") + UnitLine("C.", 12, "INF", "FT", 20, "C Coy, Rifle")
        + "  End\n"
          "American B 15 Independent Battalion\n"
          "  Begin\n"
        + UnitLine("C.", 16, "ART", "MOT", 10, "B Btry, Howitzer") + UnitLine("C.", 17, "INF", "FT", 20, "D Coy, Rifle")
        + "  End\n"
          "East-German D 20 7th Division\n"
          "  Begin\n"
        + UnitLine("C.", 21, "INF", "FT", 20, "1st Coy, Rifle") + UnitLine("C.", 22, "INF", "FT", 20, "2nd Coy, Rifle")
        + UnitLine("C.", 23, "ARM", "TRK", 10, "3rd Coy, Tank") + "  End\n";
}
