/*
 * Runs the weather file checker over small hand-made texts, then over the Weather.dat in the run
 * folder. Both tests go through Check, which wraps a string as a stream. The second also reads the
 * file line by line and compares what it reads with what the game's lookup returns for the same
 * date.
 */
#include "WeatherSource.h"

#include "CWeatherForecast.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

bool Check(const std::string& text, std::string& error)
{
    std::istringstream in(text);
    return CheckWeatherSource(in, "Weather.dat", error);
}

} // namespace

TEST(WeatherSource, NamesTheFirstLineTheGameWouldSkipOrThatBreaksTheOrder)
{
    // 30 February is rejected as a line, not as a date out of order. In the last row 1 January
    // 1945 comes before 31 December 1944, so the year must outweigh day and month.
    struct Case {
        const char* text;
        const char* error; // "" when the file passes
    } cases[] = {
        {"1 5 1944 10 0 0 0 0 1 1 fair\n2 5 1944 20 0 0 0 0 2 2 rain\n", ""},
        {"", ""},
        {"1 5 1944 10 0 0 0 0 1 1\n2 5 1944 20 0 0 0 0 0 2\n", "Weather.dat:2: not a weather line"},
        {"1 5 1944 10 0 0 0 0 1 1\n\n", "Weather.dat:2: not a weather line"},
        {"30 2 1944 10 0 0 0 0 1 1\n", "Weather.dat:1: not a weather line"},
        {"1 5 1944 10 0 0 0 0 1 1\n1 5 1944 10 0 0 0 0 1 1\n", "Weather.dat:2: the date does not come after"},
        {"1 5 1944 10 0 0 0 0 1 1\n3 5 1944 10 0 0 0 0 1 1\n2 5 1944 10 0 0 0 0 1 1\n",
         "Weather.dat:3: the date does not come after"},
        {"1 1 1945 10 0 0 0 0 1 1\n31 12 1944 10 0 0 0 0 1 1\n", "Weather.dat:2: the date does not come after"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Check(c.text, error), !*c.error) << c.text;
        // Only the start of the message is compared, so whatever follows the expected text is free
        // to change.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
}

// The shipped file as the build copied it beside the scenario.
TEST(ShippedWeather, EveryLineReadsAndEachAppliesOnItsOwnDay)
{
    std::ifstream in("Weather.dat");
    ASSERT_TRUE(in) << "the build copies Weather.dat to the run folder";
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    EXPECT_TRUE(Check(text.str(), error)) << error;

    std::istringstream lines(text.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        CGameDate date;
        CWeatherForecast expected;
        ASSERT_TRUE(ReadWeatherLine(line, date, expected)) << line;
        // The lookup uses the day's last hour, so a line must still hold at 23:00 of its own day.
        date.m_hour = 23;
        CWeatherForecast forecast;
        EXPECT_EQ(ReadProgrammedWeather(date, &forecast), 1) << line;
        EXPECT_EQ(forecast.m_visibilityMin, expected.m_visibilityMin) << line;
        EXPECT_EQ(forecast.m_visibilityMax, expected.m_visibilityMax) << line;
        for (int c = 0; c < CWeatherForecast::CONDITION_COUNT; ++c)
            EXPECT_EQ(forecast.m_conditionChance[c], expected.m_conditionChance[c]) << line;
        ++count;
    }
    EXPECT_EQ(count, 3) << "one line for each day the scenario spans";
}
