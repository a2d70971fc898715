#pragma once

class CHexMap;

// The fixed text whose character codes every map file checksum includes.
// Every map writer uses it, so changing it makes every shipped map unreadable.
extern const char* const MAP_CHECKSUM_TEXT;

// Width + height + the character codes of MAP_CHECKSUM_TEXT + every hex's
// terrain code and seventeen hexside sets, in 32-bit wrap-around arithmetic.
// Elevations, letters, labels and the header values are not covered.
int ComputeMapChecksum(const CHexMap& map);
