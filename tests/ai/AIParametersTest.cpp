/*
 * Checks that a newly constructed parameter set combines built-in defaults with the shipped file,
 * and that Read takes at most three integers from a stream, stops at the first one that fails and
 * leaves the remaining values untouched.
 */
#include "CAIParameters.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CAIParameters, DefaultsThenTheShippedFile)
{
    // The run folder holds the shipped "main.ai": 3 8 12.
    const CAIParameters shipped;
    EXPECT_EQ(shipped.m_contactDistance, 3);
    EXPECT_EQ(shipped.m_nearEnemyDistance, 8);
    EXPECT_EQ(shipped.m_searchRadius, 12);
    // The file holds three numbers, so the values from here on are the built-in defaults.
    EXPECT_EQ(shipped.m_addedDistance, 5);
    EXPECT_EQ(shipped.m_diggingInStopDistance, 5);
    EXPECT_EQ(shipped.m_diggingInStartLow, 10);
    EXPECT_EQ(shipped.m_diggingInStartHigh, 20);
    EXPECT_EQ(shipped.m_railModeLeaveDistance, 10);
}

TEST(CAIParameters, ReadsUpToThreeNumbersAndKeepsWhatFailsToRead)
{
    struct Case {
        const char* text;
        int contact, nearEnemy, radius;
    } cases[] = {
        {"", 3, 8, 10},
        {"4 10", 4, 10, 10},
        {"4 x 12", 4, 8, 10},
        {"x 1 2", 3, 8, 10},
        {"-2 0 7 99 junk", -2, 0, 7},
        {"5\n6\n\n7\n", 5, 6, 7},
        {"4 99999999999 12", 4, 8, 10},
    };
    for (const Case& c : cases) {
        CAIParameters parameters;
        // Known starting values keep the cases independent of what the constructor loaded.
        parameters.m_contactDistance = 3;
        parameters.m_nearEnemyDistance = 8;
        parameters.m_searchRadius = 10;
        std::istringstream in(c.text);
        parameters.Read(in);
        EXPECT_EQ(parameters.m_contactDistance, c.contact) << c.text;
        // A number too large for an int counts as a failed read: 8 stays, and the 12 after it is
        // not read.
        EXPECT_EQ(parameters.m_nearEnemyDistance, c.nearEnemy) << c.text;
        EXPECT_EQ(parameters.m_searchRadius, c.radius) << c.text;
    }
}

} // namespace
