#pragma once

#include <iosfwd>
#include <string>

// Checks the programmed weather file as the game will read it: every line
// must read with the game's own line reader, and each line's date must come
// after the one before.
//
// False at the first fault, with "source:line: what" in `error`.
bool CheckWeatherSource(std::istream& in, const std::string& sourceName, std::string& error);
