#pragma once

#include "CGameDate.h"
#include "Vocabulary.h"

#include <iosfwd>
#include <string>

// The weather that one line of the programmed weather file "Weather.dat"
// gives from its date on.
//
// A line holds ten integers separated by blanks: day, month, year, the
// percent chance of each ground condition in EGroundCondition order, then the
// visibility minimum and maximum in hexes. Text after the tenth number is
// ignored. Lines stand in ascending date order.
class CWeatherForecast {
public:
    static constexpr int CONDITION_COUNT = CONDITION_FROZEN + 1;

    int m_conditionChance[CONDITION_COUNT] = {}; // %
    int m_visibilityMin = 1;                      // hexes
    int m_visibilityMax = 1;                      // hexes
};

// Reads one line: its date (hour 0) and forecast. False, leaving both
// unchanged, when the line does not start with ten integers or a value is
// unusable: a date that is not a calendar date, a chance outside 0..100, a
// visibility minimum below 1 or above the maximum.
bool ReadWeatherLine(const std::string& line, CGameDate& date, CWeatherForecast& forecast);

// The forecast for the date: the last line dated on or before it, reading
// stopping at the first line dated after it; lines that do not read are
// skipped. 1 with out filled when a line applies, else 0.
int ReadProgrammedWeather(std::istream& in, const CGameDate& date, CWeatherForecast* out);
// The same from "Weather.dat" in the working folder; -1 when it cannot be
// opened.
int ReadProgrammedWeather(const CGameDate& date, CWeatherForecast* out);
