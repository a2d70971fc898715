#pragma once

// A hex's victory objective: a positive value is worth victory points to the
// side of its owner; a negative value marks an exit hex, starting at -1 and
// going down by the exit value of every unit that leaves the map there.
class CObjective {
public:
    bool operator==(const CObjective&) const = default;

    int m_value = 0;
    int m_owner = -1; // nationality, -1 for none
};
