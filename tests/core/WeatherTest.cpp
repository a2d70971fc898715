/*
 * Checks how lines of dated weather are read, and how a game state turns such a line, or chance,
 * into ground conditions and visibility. The parsing tests feed text straight to the readers. The
 * fixture tests run a CGameCore inside a temporary working folder, because the game looks for
 * "Weather.dat" there. Tests of chance seed the shared random source with SetRandomSeed and step a
 * CRandom replica of the same seed beside it. Comparing the next draw of both proves how many
 * draws the game took, so changing the number or order of draws in the game breaks these tests
 * even when the results look right.
 */
#include "CGameCore.h"
#include "CRandom.h"
#include "CWeatherForecast.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Year, month, day, hour.
CGameDate Date(int year, int month, int day, int hour)
{
    return {year, month, day, hour};
}

// The forecast as "chances / minimum-maximum", for one comparison.
std::string Text(const CWeatherForecast& forecast)
{
    std::ostringstream text;
    for (int chance : forecast.m_conditionChance)
        text << chance << ' ';
    text << "/ " << forecast.m_visibilityMin << '-' << forecast.m_visibilityMax;
    return text.str();
}

// Builds a new stream for each call, so every reading starts at the first line of the text
// whatever an earlier call consumed.
int Read(const std::string& file, const CGameDate& date, CWeatherForecast& forecast)
{
    std::istringstream in(file);
    return ReadProgrammedWeather(in, date, &forecast);
}

} // namespace

// A line holds day, month, year, five chances and the two visibility bounds. Text after the tenth
// integer is ignored, and so is a carriage return. Each chance is held to 0 to 100 on its own:
// five times 100 reads, although the sum is 500. The bounds need a minimum of at least 1 that is
// not above the maximum, and a number too large for an int refuses the line.
TEST(WeatherLine, TakesTenIntegersAndRefusesValuesTheWeatherCannotUse)
{
    struct Case {
        const char* line;
        bool reads;
    } cases[] = {
        {"2 5 1944 60 20 10 5 5 2 6", true},
        {"2 5 1944 60 20 10 5 5 2 6 showers later, 7 8 9", true},
        {"2 5 1944 60 20 10 5 5 2 6\r", true},
        {"2 5 1944 0 0 0 0 0 1 1", true},
        {"2 5 1944 100 100 100 100 100 9 9", true},
        {"", false},
        {"2 5 1944 60 20 10 5 5 2", false},
        {"2 5 1944 60 20 ten 5 5 2 6", false},
        {"29 2 1944 60 20 10 5 5 2 6", false}, // no leap years
        {"31 4 1944 60 20 10 5 5 2 6", false},
        {"1 13 1944 60 20 10 5 5 2 6", false},
        {"0 5 1944 60 20 10 5 5 2 6", false},
        {"2 5 0 60 20 10 5 5 2 6", false},
        {"2 5 1944 -10 20 10 5 5 2 6", false},
        {"2 5 1944 60 20 10 5 101 2 6", false},
        {"2 5 1944 60 20 10 5 5 0 6", false}, // units would not see their neighbours
        {"2 5 1944 60 20 10 5 5 7 6", false},
        {"2 5 1944 60 20 10 5 5 2 99999999999", false},
    };
    for (const Case& c : cases) {
        // Both outputs start with values that none of the lines contain, so a refused line that
        // wrote even part of its result would show up below.
        CGameDate date = Date(1900, 1, 1, 7);
        CWeatherForecast forecast;
        forecast.m_visibilityMax = 42;
        EXPECT_EQ(ReadWeatherLine(c.line, date, forecast), c.reads) << c.line;
        if (c.reads) {
            // The hour goes from 7 to 0, so a line that reads sets the whole date, to the start of
            // its day.
            EXPECT_EQ(date, Date(1944, 5, 2, 0)) << c.line;
        } else {
            EXPECT_EQ(date, Date(1900, 1, 1, 7)) << "a refused line changes nothing: " << c.line;
            EXPECT_EQ(forecast.m_visibilityMax, 42) << c.line;
        }
    }
    CGameDate date;
    CWeatherForecast forecast;
    ASSERT_TRUE(ReadWeatherLine("2 5 1944 60 20 10 5 5 2 6", date, forecast));
    EXPECT_EQ(Text(forecast), "60 20 10 5 5 / 2-6");
}

// The lines stand out of date order on purpose: 1, 3, then 2 May. Reading goes from the top,
// remembers the latest line that applies and ends at the first one after the date. At noon on 3
// May all three lines qualify, so the last of them, 2 May with chance 20, wins over the 3 May
// line.
TEST(ProgrammedWeather, TheLastLineOnOrBeforeTheDateAppliesAndALaterOneStopsTheReading)
{
    const std::string file = "1 5 1944 10 0 0 0 0 1 1\n"
                             "3 5 1944 30 0 0 0 0 3 3\n"
                             "2 5 1944 20 0 0 0 0 2 2\n";
    struct Case {
        CGameDate date;
        int result;
        const char* forecast;
    } cases[] = {
        {Date(1944, 4, 30, 23), 0, "untouched"},
        {Date(1944, 5, 1, 0), 1, "10 0 0 0 0 / 1-1"},
        {Date(1944, 5, 2, 23), 1, "10 0 0 0 0 / 1-1"}, // stops at 3 May, never meets 2 May
        {Date(1944, 5, 3, 12), 1, "20 0 0 0 0 / 2-2"},
        {Date(1944, 5, 4, 0), 1, "20 0 0 0 0 / 2-2"}, // all three read, the third applies
        {Date(1945, 1, 1, 0), 1, "20 0 0 0 0 / 2-2"},
    };
    for (const Case& c : cases) {
        CWeatherForecast forecast;
        // Bounds of 7 occur in none of the lines, so a forecast that was written to without a line
        // applying can be told from one left alone.
        forecast.m_visibilityMin = 7;
        forecast.m_visibilityMax = 7;
        const CWeatherForecast untouched = forecast;
        EXPECT_EQ(Read(file, c.date, forecast), c.result) << c.date.GetText();
        // With a result of 0 the word "untouched" in the table is not compared; the forecast's own
        // text from before the call is used instead.
        const std::string expected = c.result ? c.forecast : Text(untouched);
        EXPECT_EQ(Text(forecast), expected) << c.date.GetText();
    }
}

// A line that does not read is passed over and, unlike a line with a later date, does not end the
// reading. The lines after the bad ones must therefore still be reached on 3 and 4 May.
TEST(ProgrammedWeather, SkipsLinesThatDoNotReadAndTakesALongLineWhole)
{
    const std::string longTail(3000, 'x');
    const std::string file = "1 5 1944 10 0 0 0 0 1 1\n"
                             "garbage\n"
                             "2 5 1944 20 0 0 0 0 0 2\n"  // minimum 0
                             "2 5 1944 20 0 0 0 0 5 2\n"  // minimum above maximum
                             "2 5 1944 -5 50 0 0 0 2 2\n" // negative chance
                             "31 2 1944 20 0 0 0 0 2 2\n" // no such date
                             "\n"
                             "3 5 1944 30 0 0 0 0 3 3 "
        + longTail + "\n" + "4 5 1944 40 0 0 0 0 4 4\r\n";
    CWeatherForecast forecast;
    // Five bad lines and an empty one follow 1 May before the 3 May line ends the reading, so the
    // 1 May forecast is the one left standing.
    EXPECT_EQ(Read(file, Date(1944, 5, 2, 12), forecast), 1);
    EXPECT_EQ(Text(forecast), "10 0 0 0 0 / 1-1") << "every bad line on the 2nd is skipped";
    EXPECT_EQ(Read(file, Date(1944, 5, 3, 12), forecast), 1);
    EXPECT_EQ(Text(forecast), "30 0 0 0 0 / 3-3");
    EXPECT_EQ(Read(file, Date(1944, 5, 4, 0), forecast), 1);
    EXPECT_EQ(Text(forecast), "40 0 0 0 0 / 4-4") << "the long line's tail is not a line of its own";
}

// A game state over a blank map in a working folder of its own, which the
// test may give a "Weather.dat".
class WeatherTest : public ::testing::Test {
protected:
    // The working folder changes before LoadData, which therefore runs in an empty folder and must
    // succeed there. The date, 2 May, lies between the 1 May and 3 May lines that the tests write,
    // so one applies and the other is still to come. The visibility bounds of 2 and 6 are the ones
    // the later tables count on.
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_folder = fs::temp_directory_path() / ("weather-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
        m_game.m_map = CHexMap(4, 4);
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_turnRecord.m_date = Date(1944, 5, 2, 0);
        m_game.m_groundCondition = CONDITION_SOFT;
        m_game.m_lowestGroundCondition = CONDITION_NORMAL;
        m_game.m_highestGroundCondition = CONDITION_FROZEN;
        m_game.m_visibilityMin = 2;
        m_game.m_visibilityMax = 6;
    }
    // The process leaves the folder before deleting it, since some systems refuse to remove a
    // current working folder.
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }
    // Opening the stream replaces what an earlier call wrote, and the temporary stream closes the
    // file at the end of the statement, so the game can read the full text straight afterwards.
    void WriteWeather(const std::string& text) { std::ofstream(m_folder / "Weather.dat") << text; }
    // The first draw that the seed gives.
    static double FirstDraw(int seed) { return CRandom(seed).Next(); }

    fs::path m_previous;
    fs::path m_folder;
    CGameCore m_game;
};

// The three results differ: -1 when there is no file, 0 when the file has no line for the date
// yet, and 1 when a line applied and filled the forecast.
TEST_F(WeatherTest, TheFileIsFoundInTheWorkingFolderOnly)
{
    CWeatherForecast forecast;
    EXPECT_EQ(ReadProgrammedWeather(m_game.m_turnRecord.m_date, &forecast), -1);
    WriteWeather("3 5 1944 30 0 0 0 0 3 3\n");
    EXPECT_EQ(ReadProgrammedWeather(m_game.m_turnRecord.m_date, &forecast), 0);
    WriteWeather("1 5 1944 30 0 0 0 0 3 4\n");
    EXPECT_EQ(ReadProgrammedWeather(m_game.m_turnRecord.m_date, &forecast), 1);
    EXPECT_EQ(Text(forecast), "30 0 0 0 0 / 3-4");
}

// The roll is the whole part of 100 times one draw. With a roll of 40, chances 40 and 1 give
// running sums 40 and 41; 40 does not pass 40 but 41 does, so the second condition, Soft, is
// taken. If no sum passes the roll, the condition stays as it was.
TEST_F(WeatherTest, TheGroundConditionIsTheFirstWhoseRunningSumPassesTheRoll)
{
    constexpr int kSeed = 8111;
    const int roll = static_cast<int>(100 * FirstDraw(kSeed));
    // A roll above 0 keeps the case whose sum equals the roll distinct from the case of all zeros,
    // and one below 99 keeps roll + 1 within the range of a chance.
    ASSERT_GT(roll, 0);
    ASSERT_LT(roll, 99);
    struct Case {
        int chances[5];
        int condition;
    } cases[] = {
        {{roll + 1, 0, 0, 0, 0}, CONDITION_NORMAL},
        {{roll, 1, 0, 0, 0}, CONDITION_SOFT},
        {{0, 0, roll, 0, 1}, CONDITION_FROZEN},
        {{0, 0, 0, roll + 1, 0}, CONDITION_SNOW},
        {{roll, 0, 0, 0, 0}, CONDITION_SOFT},  // the sum is the roll: unchanged
        {{0, 0, 0, 0, 0}, CONDITION_SOFT},     // unchanged
    };
    for (const Case& c : cases) {
        m_game.m_groundCondition = CONDITION_SOFT;
        SetRandomSeed(kSeed);
        m_game.DrawGroundConditions(c.chances);
        EXPECT_EQ(m_game.m_groundCondition, c.condition) << "roll " << roll << ", chances " << c.chances[0] << ' '
                                                         << c.chances[1] << ' ' << c.chances[2];
        // The replica skips one draw and must then agree with the shared source. This holds for
        // the unchanged cases too: the draw is spent whether or not a condition is chosen.
        CRandom replica(kSeed);
        replica.Next();
        EXPECT_EQ(Random(), replica.Next()) << "one draw";
    }
}

// While the file exists it replaces the change by chance, even on days when none of its lines
// applies yet.
TEST_F(WeatherTest, ProgrammedWeatherDecidesTheMidnightChangeWhileItsFileExists)
{
    m_game.SetOptionalRules(RULE_PROGRAMMED_WEATHER);
    // A file whose first line is later than the game date changes nothing and
    // draws nothing.
    WriteWeather("3 5 1944 0 0 0 0 100 1 1\n");
    SetRandomSeed(5);
    m_game.UpdateGroundConditions();
    EXPECT_EQ(m_game.m_groundCondition, CONDITION_SOFT);
    EXPECT_EQ(m_game.m_visibilityMin, 2);
    EXPECT_EQ(m_game.m_visibilityMax, 6);
    // The first draw of seed 5 is still waiting, so the update took none.
    EXPECT_EQ(Random(), FirstDraw(5));

    // A line that applies draws the condition and sets both bounds.
    WriteWeather("1 5 1944 0 0 100 0 0 1 4\n3 5 1944 0 0 0 0 100 1 1\n");
    // The running sums are 0, 0 and 100, and a roll is at most 99, so Mud follows whatever the
    // random source holds; no seed is needed here.
    m_game.UpdateGroundConditions();
    EXPECT_EQ(m_game.m_groundCondition, CONDITION_MUD);
    EXPECT_EQ(m_game.m_visibilityMin, 1);
    EXPECT_EQ(m_game.m_visibilityMax, 4);
}

// Each seed is played twice from Mud, first with the rule off and then with it on but no file.
// Both the condition and the next draw must agree, so looking for the missing file may not use up
// a draw.
TEST_F(WeatherTest, WithoutTheFileTheRuleChangesGroundConditionsByChanceAsWithoutIt)
{
    for (int seed = 1; seed <= 200; ++seed) {
        CGameCore& game = m_game;
        game.m_groundCondition = CONDITION_MUD;
        game.SetOptionalRules(0);
        SetRandomSeed(seed);
        game.UpdateGroundConditions();
        const int byChance = game.m_groundCondition;
        const double next = Random();

        game.m_groundCondition = CONDITION_MUD;
        game.SetOptionalRules(RULE_PROGRAMMED_WEATHER);
        SetRandomSeed(seed);
        game.UpdateGroundConditions();
        ASSERT_EQ(game.m_groundCondition, byChance) << "seed " << seed;
        ASSERT_EQ(Random(), next) << "the same draws, seed " << seed;
        EXPECT_EQ(game.m_visibilityMax, 6);
    }
}

TEST_F(WeatherTest, GroundConditionsStepByChanceWithinTheScenarioBounds)
{
    // The draws of a change: 0.8 none; else worsening (-2 or -1) or
    // improving (+2 or +1) by two more draws. Each outcome is found among the
    // seeds and checked from Mud between Soft and Snow.
    struct Outcome {
        int step;
        int condition;
    } outcomes[] = {{0, CONDITION_MUD}, {-2, CONDITION_SOFT}, {-1, CONDITION_SOFT},
                    {+1, CONDITION_SNOW}, {+2, CONDITION_SNOW}};
    for (const Outcome& outcome : outcomes) {
        int seed = 1;
        int draws = 0;
        // Looks for the first seed whose draws give the wanted step. A step of 0 means that the
        // first draw was at least 0.2, because a change moves by 1 or 2.
        for (;; ++seed) {
            CRandom replica(seed);
            const double change = replica.Next();
            const double worsening = replica.Next();
            const double large = replica.Next();
            int step = 0;
            if (change < 0.2)
                step = (worsening >= 0.5 ? -1 : 1) * (large >= 0.5 ? 2 : 1);
            // The replica draws three numbers for every seed, but the game takes the second and
            // third only when there is a change, so the expected count is 1 or 3.
            draws = change < 0.2 ? 3 : 1;
            if (step == outcome.step)
                break;
        }
        // The conditions run Normal, Soft, Mud, Snow, Frozen. Two steps down from Mud would be
        // Normal and two up Frozen; the bounds hold them at Soft and Snow.
        m_game.m_groundCondition = CONDITION_MUD;
        m_game.m_lowestGroundCondition = CONDITION_SOFT;
        m_game.m_highestGroundCondition = CONDITION_SNOW;
        SetRandomSeed(seed);
        m_game.UpdateGroundConditions();
        EXPECT_EQ(m_game.m_groundCondition, outcome.condition) << "step " << outcome.step;
        CRandom replica(seed);
        for (int i = 0; i < draws; ++i)
            replica.Next();
        EXPECT_EQ(Random(), replica.Next()) << draws << " draws for step " << outcome.step;
    }
}

// A trend moves visibility by one each time it is kept. Going from 3 to 2 reaches the minimum with
// the trend still -1; it is the next update, starting at 2, that clears it. A visibility of 9 left
// above a new maximum of 6 drops to 6 at once and gets a trend of -1.
TEST_F(WeatherTest, VisibilityFollowsItsTrendAndStopsAtABound)
{
    // Seeds whose first draw keeps a trend (>= 0.5) or ends it.
    int keep = 1;
    while (FirstDraw(keep) < 0.5)
        ++keep;
    int end = 1;
    while (FirstDraw(end) >= 0.5)
        ++end;
    struct Case {
        const char* what;
        int seed;
        int visibility;
        int trend;
        int expectedVisibility;
        int expectedTrend;
    } cases[] = {
        {"kept at the maximum", keep, 6, +1, 6, 0},
        {"ended at the maximum", end, 6, +1, 6, 0},
        {"kept", keep, 4, -1, 3, -1},
        {"ended", end, 4, -1, 4, 0},
        {"kept down to the minimum", keep, 3, -1, 2, -1},
        {"kept at the minimum", keep, 2, -1, 2, 0},
        {"above the maximum after new bounds", end, 9, 0, 6, -1},
    };
    for (const Case& c : cases) {
        m_game.m_visibility = c.visibility;
        m_game.m_visibilityTrend = c.trend;
        SetRandomSeed(c.seed);
        m_game.UpdateVisibility();
        EXPECT_EQ(m_game.m_visibility, c.expectedVisibility) << c.what;
        EXPECT_EQ(m_game.m_visibilityTrend, c.expectedTrend) << c.what;
    }
}

// From a steady 4 a new trend acts in the same update, giving 3 or 5, both inside the bounds of 2
// and 6, so no clamping hides the step.
TEST_F(WeatherTest, ASteadyVisibilityStartsATrendOneTimeInTen)
{
    int starts = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        CRandom replica(seed);
        const bool start = replica.Next() < 0.1;
        // The direction costs a second draw, taken only when a trend starts.
        const int trend = start ? (replica.Next() >= 0.5 ? -1 : 1) : 0;
        m_game.m_visibility = 4;
        m_game.m_visibilityTrend = 0;
        SetRandomSeed(seed);
        m_game.UpdateVisibility();
        ASSERT_EQ(m_game.m_visibilityTrend, trend) << "seed " << seed;
        ASSERT_EQ(m_game.m_visibility, 4 + trend) << "seed " << seed;
        starts += start;
    }
    // About 40 starts are expected in 400 seeds, with a standard deviation of 6, so the limits
    // leave more than three deviations on either side. The seeds are fixed, so the count is the
    // same on every run.
    EXPECT_GT(starts, 20);
    EXPECT_LT(starts, 60);
}
