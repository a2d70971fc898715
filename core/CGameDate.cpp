/*
 * Does the calendar arithmetic of the game on years of 365 days, so 29 February is never valid.
 * AdvanceHours steps forward through the month table and HoursSince goes through day numbers built
 * from the same table, so the two agree. Comparison goes by year, month, day and hour in turn.
 * Write and Read use the same four numbers, and Read checks them before it stores any.
 */
#include "CGameDate.h"

#include "Vocabulary.h"

#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>
#include <tuple>

namespace {

constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kDaysInYear = 365;
constexpr int kHoursInDay = 24;

// Years stay within four digits, so hour counts between any two dates fit
// an int.
constexpr int kLastYear = 9999;

bool IsValidDate(int year, int month, int day, int hour)
{
    return year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1
        && day <= CGameDate::GetMonthLength(month) && hour >= 0 && hour < kHoursInDay;
}

} // namespace

int CGameDate::GetMonthLength(int month)
{
    if (month < 1 || month > 12)
        return 0;
    return kMonthLengths[month - 1];
}

CStr CGameDate::GetText() const
{
    std::ostringstream text;
    text << std::setw(2) << std::setfill('0') << m_hour << ":00 " << m_day << ' '
         << CStr(GetMonthName(m_month)) << ' ' << m_year;
    return CStr(text);
}

// Carries one day per pass: 20:00 on 28 February plus 6 hours makes hour 26, then hour 2 of day
// 29, which becomes 1 March.
void CGameDate::AdvanceHours(int hours)
{
    m_hour += hours;
    while (m_hour >= kHoursInDay) {
        m_hour -= kHoursInDay;
        if (++m_day > GetMonthLength(m_month)) {
            m_day = 1;
            if (++m_month > 12) {
                m_month = 1;
                ++m_year;
            }
        }
    }
}

bool CGameDate::IsValid() const
{
    return IsValidDate(m_year, m_month, m_day, m_hour);
}

bool CGameDate::IsAtOrBefore(const CGameDate& other) const
{
    // The tuples compare from left to right, so a later field counts only when all those before it
    // are equal.
    return std::tie(m_year, m_month, m_day, m_hour)
        <= std::tie(other.m_year, other.m_month, other.m_day, other.m_hour);
}

bool CGameDate::IsBefore(const CGameDate& other) const
{
    return IsAtOrBefore(other) && !(*this == other);
}

// The hour difference may be negative and corrects the whole days: from 20:00 on 28 February to
// 02:00 on 1 March is 24 + (2 - 20) = 6.
int CGameDate::HoursSince(const CGameDate& other) const
{
    return (GetDayNumber() - other.GetDayNumber()) * kHoursInDay + (m_hour - other.m_hour);
}

int CGameDate::GetDayNumber() const
{
    int days = m_year * kDaysInYear + m_day;
    for (int month = 1; month < m_month && month <= 12; ++month)
        days += GetMonthLength(month);
    return days;
}

std::ostream& CGameDate::Write(std::ostream& out) const
{
    return out << m_year << ' ' << m_month << ' ' << m_day << ' ' << m_hour;
}

std::istream& CGameDate::Read(std::istream& in)
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    if (!(in >> year >> month >> day >> hour))
        return in;
    if (!IsValidDate(year, month, day, hour)) {
        in.setstate(std::ios::failbit);
        return in;
    }
    m_year = year;
    m_month = month;
    m_day = day;
    m_hour = hour;
    return in;
}
