#pragma once

#include "CStr.h"

#include <iosfwd>

// A date and hour of the game. Months have fixed lengths (no leap years);
// a valid date has month 1..12, day 1..the month's length and hour 0..23.
class CGameDate {
public:
    // Days in the month, 0 for a month outside 1..12.
    static int GetMonthLength(int month);

    // "06:00 5 June 1944".
    CStr GetText() const;
    // Moves forward by a non-negative number of hours, carrying into days,
    // months and years.
    void AdvanceHours(int hours);

    // A calendar date of years 1..9999 and an hour 0..23.
    bool IsValid() const;
    bool IsAtOrBefore(const CGameDate& other) const;
    bool IsBefore(const CGameDate& other) const;
    bool operator==(const CGameDate&) const = default;
    // Hours from other up to this date; negative when other is later.
    int HoursSince(const CGameDate& other) const;

    // As text: year, month, day, hour separated by blanks. Read fails the
    // stream on a date that is not valid and then leaves this one unchanged.
    std::ostream& Write(std::ostream& out) const;
    std::istream& Read(std::istream& in);

    int m_year = 1939;
    int m_month = 1;
    int m_day = 1;
    int m_hour = 12;

private:
    // Days from a fixed origin, counted with the same month lengths.
    int GetDayNumber() const;
};
