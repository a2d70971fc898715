#pragma once

#include "Colour.h"

#include <string>

// Colours and small text helpers shared by the parts of the hex information
// window.
namespace hexinfo {

constexpr ColourRef WHITE = MakeColour(255, 255, 255);
constexpr ColourRef BLACK = MakeColour(0, 0, 0);
constexpr ColourRef HIGHLIGHT = MakeColour(235, 235, 0);
constexpr ColourRef GREEN = MakeColour(0, 235, 0);
constexpr ColourRef YELLOW = MakeColour(235, 235, 0);
constexpr ColourRef ORANGE = MakeColour(235, 100, 0);
constexpr ColourRef GOLD = MakeColour(235, 192, 0);
constexpr ColourRef STATUS_RED = MakeColour(235, 0, 0);
constexpr ColourRef STATUS_ORANGE = MakeColour(255, 128, 0);
// Status lines are written on this.
constexpr ColourRef STATUS_BACK = WHITE;

inline std::string Number(int value) { return std::to_string(value); }
// "<label> <value>"
inline std::string Pair(const char* label, const std::string& value) { return std::string(label) + " " + value; }

} // namespace hexinfo
