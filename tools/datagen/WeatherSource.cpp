/*
 * Runs each line through ReadWeatherLine and stops at the first that cannot be read or whose date
 * does not advance, so the error names a single line.
 */
#include "WeatherSource.h"

#include "CGameDate.h"
#include "CWeatherForecast.h"

#include <istream>

bool CheckWeatherSource(std::istream& in, const std::string& sourceName, std::string& error)
{
    std::string line;
    CGameDate previous;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = sourceName + ":" + std::to_string(number) + ": ";
        CGameDate date;
        CWeatherForecast forecast;
        if (!ReadWeatherLine(line, date, forecast)) {
            error = where + "not a weather line (day, month, year, five chances of 0 to 100, "
                            "visibility minimum and maximum with 1 <= minimum <= maximum)";
            return false;
        }
        // The first line has no predecessor; `previous` is still a default date then.
        if (number > 1 && !previous.IsBefore(date)) {
            error = where + "the date does not come after the line before";
            return false;
        }
        previous = date;
    }
    // An empty stream runs no pass of the loop and is accepted.
    return true;
}
