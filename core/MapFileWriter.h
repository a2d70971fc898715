#pragma once

#include <iosfwd>

class CHexMap;

// Writes the map as a format 2 map file that CHexMap::Read reads back to the
// same map, with its checksum. A map the reader would refuse is not written:
// the answer is false and nothing reaches the stream. Refused are a width or
// height outside 1..1000, an elevation index outside 0..13, a terrain code
// outside 0..19, a hexside set beyond the six sides, a compass orientation
// outside 0..7, an elevation level of -1 (the end mark of the levels), a
// letter outside -32..61 (written as the characters '!'..'~'), and a label
// with a style outside its tables, a line break or carriage return in its
// text or a point that is not a finite number. The answer is also false when the
// stream fails.
bool WriteMapFile(const CHexMap& map, std::ostream& out);
