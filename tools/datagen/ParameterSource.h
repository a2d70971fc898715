#pragma once

#include <iosfwd>
#include <string>

class CParameterData;

// Reads the parameter source (data/src/parameters.txt describes its form):
// every value by name, then its numbers; tables by terrain, hexside layer or
// ground condition between "table <name>" and "end", those by movement class
// under a header of the class tokens. Every value and every table row must
// be given exactly once, so nothing silently keeps a default.
//
// False at the first fault, with "source:line: what" in `error`; the record
// then holds whatever was read before it.
bool ReadParameterSource(std::istream& in, const std::string& sourceName, CParameterData& data,
                         std::string& error);
