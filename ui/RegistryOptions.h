#pragma once

class QSettings;

// The program's settings in the "Options" section: integers, each read
// with its default when missing or not a number.

// A flag: on for any non-zero value.
bool ReadOptionFlag(const QSettings& settings, const char* key, bool byDefault);
// A number of 0..last; a value outside gives the default.
int ReadOptionNumber(const QSettings& settings, const char* key, int last, int byDefault);

// The optional rules of the next new battle: "rules" with "rules32" (bits
// 16 to 31 of the same set) over it.
unsigned int LoadOptionalRules();
// Writes the set without the nuclear termination rule, which every new
// battle starts without: "rules" the set, "rules32" its bits 16 to 31.
void SaveOptionalRules(unsigned int rules);
