#pragma once

#include "CHexDirection.h"

// The hex grid: hexes stand in columns x = 0.. (left to right) and places
// y = 0.. within a column (top to bottom); odd columns sit half a hex higher
// than even ones. Hexes are flat-topped. In hex units the row pitch is 1 and
// the column pitch sqrt(3)/2.
//
// Neighbours of (x, y): Up (x, y-1), Down (x, y+1); from an even column
// Up Right (x+1, y), Down Right (x+1, y+1), Up Left (x-1, y), Down Left
// (x-1, y+1); from an odd column Up Right (x+1, y-1), Down Right (x+1, y),
// Up Left (x-1, y-1), Down Left (x-1, y).

constexpr double HEX_COLUMN_PITCH = 0.8660254037844386;
constexpr double HEX_SIDE_LENGTH = 0.5773502691896257;
constexpr double HEX_HALF_SIDE = 0.28867513459481287;

// Parity by the remainder of x / 2, so a negative odd column counts as even.
inline bool IsOddColumn(int x)
{
    return x % 2 == 1;
}

// Number of hex steps between two hexes; 0 for the same hex.
int HexDistance(int x1, int y1, int x2, int y2);

// Rows between a hex's row and the row of the hexes on the 30-degree line
// (from the vertical) above, or below, it in column x2: the boundaries of the
// six 60-degree sectors around (x1, y).
int RowSpanUp(int x1, int x2);
int RowSpanDown(int x1, int x2);

// The sector in which B lies seen from A. On a sector boundary first and
// second are the two directions in clockwise order, else both the same;
// both NONE when B is A.
void DirectionsToward(int x1, int y1, int x2, int y2, CHexDirection& first, CHexDirection& second);

// Whether B lies in the 120-degree arc centred on the facing of a unit at A,
// boundary hexes and A itself included; false for a facing that is not one
// of the six directions.
bool IsInFacingArc(int x1, int y1, CHexDirection facing, int x2, int y2);

// Whichever of a (turning clockwise from current) and b (turning
// counter-clockwise) is fewer steps away; a on a tie. current when any of the
// three is NONE. All three are single directions or NONE.
CHexDirection NearerDirection(CHexDirection a, CHexDirection b, CHexDirection current);

// Centre of a hex in hex units.
double HexCentreX(int x);
double HexCentreY(int x, int y);

// The line y = slope * x + intercept through the centres of two hexes in
// different columns.
void LineThroughHexCentres(int x1, int y1, int x2, int y2, double& slope, double& intercept);

// Whether that line crosses the hexside of (x, y) toward direction d, ends of
// the side included; false for a line parallel to the side (also along it)
// and for a d that is not one of the six. The crossing is compared in single
// precision so that a line through a corner always falls the same way.
bool LineCrossesHexside(CHexDirection d, int x, int y, double slope, double intercept);
