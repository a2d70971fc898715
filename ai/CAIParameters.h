#pragma once

#include <iosfwd>

// The distances, in hexes of enemy distance, by which the computer movement
// judges a unit's situation. The first three may be tuned in "main.ai"
// (three whitespace-separated integers); the others are fixed.
class CAIParameters {
public:
    // The defaults, then "main.ai" of the working folder when it opens.
    CAIParameters();

    // Reads up to three integers into the first three fields, in order; the
    // first that is missing or malformed stops the reading, leaving it and
    // every later field as they were. Nothing is range-checked.
    void Read(std::istream& in);

    int m_contactDistance = 3;
    int m_nearEnemyDistance = 8;
    int m_searchRadius = 10;
    int m_addedDistance = 5;          // where broken units and lone HQs withdraw to
    int m_diggingInStopDistance = 5;
    int m_diggingInStartLow = 10;     // never starts at or below
    int m_diggingInStartHigh = 20;    // always starts at or above
    int m_railModeLeaveDistance = 10;
};
