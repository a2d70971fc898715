/*
 * Finds the weather in force on a date by scanning dated lines in order and keeping the latest
 * that has begun. ReadWeatherLine parses and checks one line, one overload does the search, and
 * the other opens the file for it.
 */
#include "CWeatherForecast.h"

#include "DataFile.h"

#include <istream>
#include <sstream>

namespace {

bool IsPercent(int value)
{
    return value >= 0 && value <= 100;
}

} // namespace

bool ReadWeatherLine(const std::string& line, CGameDate& date, CWeatherForecast& forecast)
{
    std::istringstream in(line);
    CGameDate read;
    read.m_hour = 0;
    CWeatherForecast values;
    in >> read.m_day >> read.m_month >> read.m_year;
    for (int& chance : values.m_conditionChance)
        in >> chance;
    in >> values.m_visibilityMin >> values.m_visibilityMax;
    // One stream test covers all ten reads, because after a failed extraction the later ones fail
    // too.
    if (!in || !read.IsValid() || values.m_visibilityMin < 1 || values.m_visibilityMin > values.m_visibilityMax)
        return false;
    for (int chance : values.m_conditionChance)
        if (!IsPercent(chance))
            return false;
    date = read;
    forecast = values;
    return true;
}

int ReadProgrammedWeather(std::istream& in, const CGameDate& date, CWeatherForecast* out)
{
    int result = 0;
    std::string line;
    while (std::getline(in, line)) {
        CGameDate lineDate;
        CWeatherForecast forecast;
        if (!ReadWeatherLine(line, lineDate, forecast))
            continue;
        // For lines dated the 1st, 5th and 9th and a date on the 6th, the first two fill out in
        // turn and the third ends the loop, so the 5th stands.
        if (!lineDate.IsAtOrBefore(date))
            break;
        result = 1;
        if (out)
            *out = forecast;
    }
    return result;
}

int ReadProgrammedWeather(const CGameDate& date, CWeatherForecast* out)
{
    std::ifstream file;
    if (!OpenDataFile("Weather.dat", file))
        return -1;
    return ReadProgrammedWeather(file, date, out);
}
