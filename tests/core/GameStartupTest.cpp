/*
 * Checks the process-wide game settings before and after InitialiseGameSettings(). The first test
 * does its work in a child process, where Matches() compares the settings twice and the exit code
 * carries the verdict back to the parent. The second runs in the test process itself, so the
 * settings it changes stay changed for whatever runs later in that process.
 */
#include "GameStartup.h"
#include "Vocabulary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

// The process-wide settings a test expects.
struct Settings {
    const char* side0;
    const char* side1;
    int russianSide;
    int polishSide;
    int guardsSide;
    bool dayAndNightAir;
    int defaultVisibility;
};

bool Matches(const Settings& expected, const char* when)
{
    bool ok = true;
    // A mismatch is printed and remembered instead of ending the comparison, so one run lists each
    // setting that differs.
    auto check = [&](bool same, const char* what) {
        if (!same) {
            std::cerr << when << ": " << what << " differs\n";
            ok = false;
        }
    };
    check(std::strcmp(GetSideName(0), expected.side0) == 0, "side 0 name");
    check(std::strcmp(GetSideName(1), expected.side1) == 0, "side 1 name");
    check(GetNationalitySide(NATIONALITY_RUSSIAN) == expected.russianSide, "Russian side");
    check(GetNationalitySide(NATIONALITY_POLISH) == expected.polishSide, "Polish side");
    check(GetNationalitySide(NATIONALITY_RUSSIAN_GUARDS) == expected.guardsSide, "Russian-Guards side");
    check(IsDayAndNightAir() == expected.dayAndNightAir, "day-and-night air");
    check(g_defaultVisibility == expected.defaultVisibility, "default visibility");
    return ok;
}

// Runs in a fresh process, so the shared defaults are untouched by the
// other tests.
void CheckDefaultsThenStartUp()
{
    const bool defaults = Matches({"Allied", "Axis", 0, 0, 0, false, 5}, "before start-up");
    InitialiseGameSettings();
    const bool game = Matches({"NATO", "Warsaw Pact", 1, 1, 1, true, 3}, "after start-up");
    std::exit(defaults && game ? 0 : 1);
}

} // namespace

TEST(GameStartup, ReplacesTheSharedDefaultsByTheGamesValues)
{
    // The threadsafe style starts the test program anew for the child; a plain fork would inherit
    // settings already changed by other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CheckDefaultsThenStartUp(), testing::ExitedWithCode(0), "");
}

TEST(GameStartup, LeavesTheOtherNationalitiesOnTheirSides)
{
    // Start from side 0, so that the 1 expected for the Russians below must come from
    // InitialiseGameSettings().
    SetRussianSide(0);
    InitialiseGameSettings();
    EXPECT_EQ(GetNationalitySide(NATIONALITY_GERMAN), 1);
    EXPECT_EQ(GetNationalitySide(NATIONALITY_AMERICAN), 0);
    EXPECT_EQ(GetNationalitySide(NATIONALITY_EAST_GERMAN), 1);
    EXPECT_EQ(GetNationalitySide(NATIONALITY_RUSSIAN), 1);
    EXPECT_STREQ(GetSideName(GetNationalitySide(NATIONALITY_WEST_GERMAN)), "NATO");
    EXPECT_STREQ(GetSideName(GetNationalitySide(NATIONALITY_POLISH)), "Warsaw Pact");
}
