// The root layer's weather: ground conditions and visibility, by chance or
// from the programmed weather file. The draws keep their order, since play
// by e-mail keeps both machines in step by them.

#include "CGameCore.h"

#include "CRandom.h"

#include <algorithm>
#include <cmath>

// Adds up the chances until the sum passes the roll. With chances that begin 20, 50, a roll of 45
// passes over 20, is below 70 and gives condition 1. If the sum never passes the roll, the ground
// stays as it is.
void CGameCore::DrawGroundConditions(const int chances[CWeatherForecast::CONDITION_COUNT])
{
    const int roll = static_cast<int>(std::floor(100 * Random()));
    int sum = 0;
    for (int condition = 0; condition < CWeatherForecast::CONDITION_COUNT; ++condition) {
        sum += chances[condition];
        if (roll < sum) {
            m_groundCondition = condition;
            return;
        }
    }
}

// A negative result sends the caller back to weather by chance. Zero counts as handled but changes
// nothing.
bool CGameCore::ApplyProgrammedWeather()
{
    CWeatherForecast forecast;
    const int found = ReadProgrammedWeather(m_turnRecord.m_date, &forecast);
    if (found < 0)
        return false;
    if (found > 0) {
        DrawGroundConditions(forecast.m_conditionChance);
        m_visibilityMin = forecast.m_visibilityMin;
        m_visibilityMax = forecast.m_visibilityMax;
    }
    return true;
}

void CGameCore::UpdateGroundConditions()
{
    if (HasOptionalRule(RULE_PROGRAMMED_WEATHER) && ApplyProgrammedWeather())
        return;
    if (Random() >= 0.2)
        return;
    // One draw picks the direction and a second the size, one or two steps; the limits below may
    // swallow the step.
    int step = 0;
    if (Random() >= 0.5)
        step = Random() >= 0.5 ? -2 : -1;
    else
        step = Random() >= 0.5 ? 2 : 1;
    m_groundCondition = std::max(m_groundCondition + step, m_lowestGroundCondition);
    m_groundCondition = std::min(m_groundCondition, m_highestGroundCondition);
}

// A running trend ends with chance 0.5 and a new one starts with chance 0.1.
void CGameCore::UpdateVisibility()
{
    int trend = m_visibilityTrend;
    if (trend != 0) {
        if (Random() < 0.5)
            trend = 0;
    } else if (Random() < 0.1) {
        trend = Random() >= 0.5 ? -1 : 1;
    }
    int visibility = m_visibility + trend;
    if (visibility < m_visibilityMin)
        visibility = m_visibilityMin;
    if (visibility > m_visibilityMax)
        visibility = m_visibilityMax;
    // The trend is taken from the real change, so a rise stopped at the maximum is stored as 0 and
    // not reported.
    m_visibilityTrend = (visibility > m_visibility) - (visibility < m_visibility);
    m_visibility = visibility;
}
