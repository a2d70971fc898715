/*
 * Checks the calendar arithmetic, ordering, printed text and stream form of CGameDate. MakeDate
 * builds dates field by field, so expected values do not depend on the arithmetic under test, and
 * Text turns a date into a readable failure message. February has 28 days here even in 1944 and
 * 2000, so adding a leap-year rule would break several tables. AdvanceHours and HoursSince are
 * first checked against fixed examples and then against each other over a long run.
 */
#include "CGameDate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Sets the fields directly with no range check, so the caller must pass a real date.
CGameDate MakeDate(int year, int month, int day, int hour)
{
    CGameDate date;
    date.m_year = year;
    date.m_month = month;
    date.m_day = day;
    date.m_hour = hour;
    return date;
}

std::string Text(const CGameDate& date)
{
    return date.GetText().GetText();
}

} // namespace

TEST(CGameDate, TextShowsTwoDigitHourDayMonthNameAndYear)
{
    EXPECT_EQ(Text(MakeDate(1944, 6, 5, 6)), "06:00 5 June 1944");
    EXPECT_EQ(Text(MakeDate(1985, 12, 31, 23)), "23:00 31 December 1985");
    EXPECT_EQ(Text(CGameDate()), "12:00 1 January 1939");
}

TEST(CGameDate, AdvanceCarriesIntoDaysMonthsAndYears)
{
    struct Case { CGameDate start; int hours; CGameDate expected; };
    // 28 February 1944 at 22:00 plus 4 hours is 02:00 on 1 March. The 24 and 48 hour rows carry
    // whole days and leave the hour alone, and the row with 0 hours must change nothing.
    const Case cases[] = {
        {MakeDate(1944, 12, 31, 23), 2, MakeDate(1945, 1, 1, 1)},
        {MakeDate(1943, 2, 28, 22), 4, MakeDate(1943, 3, 1, 2)},
        {MakeDate(1944, 2, 28, 22), 4, MakeDate(1944, 3, 1, 2)},
        {MakeDate(2000, 2, 28, 23), 1, MakeDate(2000, 3, 1, 0)},
        {MakeDate(1944, 4, 30, 20), 4, MakeDate(1944, 5, 1, 0)},
        {MakeDate(1944, 1, 30, 22), 4, MakeDate(1944, 1, 31, 2)},
        {MakeDate(1944, 6, 15, 10), 2, MakeDate(1944, 6, 15, 12)},
        {MakeDate(1944, 6, 30, 22), 24, MakeDate(1944, 7, 1, 22)},
        {MakeDate(1944, 6, 15, 10), 0, MakeDate(1944, 6, 15, 10)},
        {MakeDate(1944, 12, 30, 12), 48, MakeDate(1945, 1, 1, 12)},
    };
    for (const Case& c : cases) {
        CGameDate date = c.start;
        date.AdvanceHours(c.hours);
        EXPECT_EQ(date, c.expected) << Text(c.start) << " + " << c.hours << " gave " << Text(date);
    }
}

TEST(CGameDate, AYearOfDailyStepsVisitsEveryMonthForItsFixedLength)
{
    const int expectedLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Thirteen slots let the month, 1 to 12, be the index; slot 0 stays unused.
    int daysSeen[13] = {};
    CGameDate date = MakeDate(1944, 1, 1, 6);
    for (int step = 0; step < 365; ++step) {
        // Counting before advancing includes 1 January 1944 and leaves out the end date, 1 January
        // 1945.
        ++daysSeen[date.m_month];
        date.AdvanceHours(24);
    }
    EXPECT_EQ(date, MakeDate(1945, 1, 1, 6));
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(daysSeen[month], expectedLengths[month - 1]) << "month " << month;
}

TEST(CGameDate, OrderComparesYearMonthDayHourInTurn)
{
    struct Case { CGameDate a; CGameDate b; bool atOrBefore; bool before; };
    // A higher field decides before a lower one: 4 June 23:00 comes before 5 June 00:00 although
    // 23 is the larger hour. Equal dates are at or before each other, but not before.
    const Case cases[] = {
        {MakeDate(1944, 6, 5, 6), MakeDate(1944, 6, 5, 6), true, false},
        {MakeDate(1944, 6, 5, 6), MakeDate(1944, 6, 5, 7), true, true},
        {MakeDate(1944, 6, 5, 7), MakeDate(1944, 6, 5, 6), false, false},
        {MakeDate(1944, 6, 4, 23), MakeDate(1944, 6, 5, 0), true, true},
        {MakeDate(1944, 1, 31, 23), MakeDate(1944, 2, 1, 0), true, true},
        {MakeDate(1944, 12, 31, 23), MakeDate(1945, 1, 1, 0), true, true},
        {MakeDate(1945, 1, 1, 0), MakeDate(1944, 12, 31, 23), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.IsAtOrBefore(c.b), c.atOrBefore) << Text(c.a) << " vs " << Text(c.b);
        EXPECT_EQ(c.a.IsBefore(c.b), c.before) << Text(c.a) << " vs " << Text(c.b);
    }
    EXPECT_FALSE(MakeDate(1944, 6, 5, 6) == MakeDate(1944, 6, 5, 7));
}

TEST(CGameDate, HoursSinceCountsTheRealMonthLengths)
{
    struct Case { CGameDate later; CGameDate earlier; int hours; };
    const Case cases[] = {
        {MakeDate(1944, 3, 1, 0), MakeDate(1944, 2, 28, 0), 24},
        {MakeDate(1945, 1, 1, 1), MakeDate(1944, 12, 31, 23), 2},
        {MakeDate(1944, 8, 1, 0), MakeDate(1944, 7, 31, 0), 24},
        {MakeDate(1944, 7, 1, 0), MakeDate(1944, 6, 1, 0), 30 * 24},
        {MakeDate(1944, 8, 1, 0), MakeDate(1944, 7, 1, 0), 31 * 24},
        {MakeDate(1945, 6, 5, 6), MakeDate(1944, 6, 5, 6), 365 * 24},
        {MakeDate(1944, 6, 5, 6), MakeDate(1944, 6, 5, 6), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.later.HoursSince(c.earlier), c.hours) << Text(c.later) << " since " << Text(c.earlier);
        EXPECT_EQ(c.earlier.HoursSince(c.later), -c.hours) << Text(c.earlier) << " since " << Text(c.later);
    }
}

TEST(CGameDate, HoursSinceAgreesWithAdvanceOverManyMonths)
{
    const CGameDate start = MakeDate(1944, 1, 25, 20);
    CGameDate date = start;
    int hours = 0;
    for (int step = 0; step < 500; ++step) {
        // The 4, 2, 2 hour pattern adds up to 1334 hours in 500 steps, so the run passes the ends
        // of January and February.
        const int turnLength = step % 3 == 0 ? 4 : 2;
        date.AdvanceHours(turnLength);
        hours += turnLength;
        ASSERT_EQ(date.HoursSince(start), hours) << "at " << Text(date);
    }
}

TEST(CGameDate, TextFormRoundTrips)
{
    const CGameDate date = MakeDate(1944, 6, 5, 6);
    std::ostringstream out;
    date.Write(out);
    EXPECT_EQ(out.str(), "1944 6 5 6");
    std::istringstream in(out.str());
    CGameDate read;
    EXPECT_TRUE(read.Read(in));
    EXPECT_EQ(read, date);
}

TEST(CGameDate, TheFirstAndLastYearsReadAndTheirHoursFitAnInt)
{
    CGameDate first;
    CGameDate last;
    // Both dates come from one stream, so the first Read must stop right after its four numbers.
    std::istringstream in("1 1 1 0 9999 12 31 23");
    ASSERT_TRUE(first.Read(in));
    ASSERT_TRUE(last.Read(in));
    EXPECT_EQ(first, MakeDate(1, 1, 1, 0));
    EXPECT_EQ(last, MakeDate(9999, 12, 31, 23));
    // 9998 years of 365 days, 364 days and 23 hours make 87,591,239 hours, well inside a 32-bit
    // int.
    EXPECT_EQ(last.HoursSince(first), (9998 * 365 + 364) * 24 + 23);
}

TEST(CGameDate, ReadRefusesDatesOutsideTheCalendarAndKeepsTheOldOne)
{
    const char* const texts[] = {
        "1944 0 1 0", "1944 13 1 0", "1944 2 29 0", "1944 4 31 0", "1944 6 0 5",
        "1944 6 5 24", "1944 6 5 -1", "1944 6 x 3", "1944 6 5",
        "0 6 5 3", "10000 6 5 3", "2147483647 12 31 23", "-2147483648 1 1 0",
    };
    for (const char* text : texts) {
        std::istringstream in(text);
        // Starting from a date unlike the texts shows whether a failed Read left part of its input
        // behind, such as the 1944 of "1944 6 x 3".
        CGameDate date = MakeDate(1980, 3, 4, 5);
        EXPECT_FALSE(date.Read(in)) << text;
        EXPECT_EQ(date, MakeDate(1980, 3, 4, 5)) << text;
    }
}
