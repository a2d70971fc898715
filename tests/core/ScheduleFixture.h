#pragma once

#include "COrderOfBattle.h"
#include "ObTestFiles.h"

#include <sstream>
#include <string>

// A small order of battle for the schedule records:
//   1 V Corps (American K): 2 its HQ, 3 1st Division (4 A Coy, 5 B Coy,
//     8 1st Brigade (9 C Coy)), 6 2nd Division (7 its HQ)
//   10 8th Guards Army (Russian A): 11 its HQ, 12 a fighter squadron,
//     13 a second fighter squadron
inline std::string ScheduleOobText()
{
    return "1 14\n"
           "American K 1 V Corps\n"
           "Begin\n"
        + UnitEntry("K.", 2, "HQ", "MOT", "V Corps HQ, HQ")
        + "D 3 1st Division\n"
          "Begin\n"
        + UnitEntry("C.", 4, "INF", "FT", "A Coy, Rifles")
        + UnitEntry("C.", 5, "ARM", "TRK", "B Coy, Tanks")
        + "G 8 1st Brigade\n"
          "Begin\n"
        + UnitEntry("C.", 9, "INF", "FT", "C Coy, Rifles")
        + "End\n"
          "End\n"
          "D 6 2nd Division\n"
          "Begin\n"
        + UnitEntry("D.", 7, "HQ", "MOT", "2nd Division HQ, HQ")
        + "End\n"
          "End\n"
          "Russian A 10 8th Guards Army\n"
          "Begin\n"
        + UnitEntry("A.", 11, "HQ", "MOT", "Army HQ, HQ")
        + UnitEntry("C.", 12, "FI", "AIR", "1st Fighter Squadron, MiG")
        + UnitEntry("C.", 13, "FI", "AIR", "2nd Fighter Squadron, MiG")
        + "End\n";
}

inline void ReadScheduleOob(COrderOfBattle& oob)
{
    std::istringstream in(ScheduleOobText());
    oob.Read(in);
}

// Reads a record from the text; answers what its reader answered.
template <typename Record, typename... Args>
bool ReadRecordText(Record& record, const std::string& text, Args&&... args)
{
    std::istringstream in(text);
    return record.Read(in, args...);
}

template <typename Record>
std::string WriteRecordText(const Record& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}
