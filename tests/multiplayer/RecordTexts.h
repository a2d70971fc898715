#pragma once

// Texts the record tests compare: the records of a log and a battle.

#include "CGame.h"
#include "CStr.h"
#include "RecordLog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Every record of a log, read one by one.
inline std::vector<std::string> ReadLogRecords(const std::string& log)
{
    std::istringstream in(log);
    std::vector<std::string> records;
    CStr record;
    while (ReadRecordText(in, record))
        records.push_back(record.GetText());
    return records;
}

// The whole battle as text, spot levels included.
inline std::string BattleText(const CGame& game)
{
    std::ostringstream out;
    EXPECT_TRUE(game.WriteBattle(out));
    return out.str();
}

// The battle text without its spot levels (lines "7 x y side level"),
// which records carry only for the hexes they name.
inline std::string BattleWithoutSpotting(const CGame& game)
{
    std::istringstream in(BattleText(game));
    std::string text;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("7 ", 0) != 0)
            text += line + "\n";
    return text;
}
