/*
 * Answers questions of distance, direction and crossed hexsides on the staggered hex grid, keeping
 * no state. The first half works in whole rows and columns: distance and facing arc both compare a
 * row with ReachAtDistance, while the row spans bound the sectors of DirectionsToward. The second
 * half works in hex units, where LineThroughHexCentres gives the slope and intercept that
 * LineCrossesHexside tests against one side. Rows grow downwards, so "up" is a smaller y
 * throughout.
 */
#include "HexGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The rows of column x2 whose hexes are exactly |x2 - x1| steps from
// (x1, y1): nearer columns never need a step up or down on the way.
struct ColumnReach {
    int top;
    int bottom;
};

// Each column step shifts the row by half a hex, and the parity of x1 decides which way an odd
// half rounds. From (0, 5) to column 3 the rows are 4 to 7; from (1, 5) to column 4 they are 3 to
// 6.
ColumnReach ReachAtDistance(int x1, int y1, int x2)
{
    const int dx = std::abs(x2 - x1);
    const int p = IsOddColumn(x1) ? 1 : 0;
    return {y1 - (dx + p) / 2, y1 + (dx + 1 - p) / 2};
}

// A hexside from corner a to corner b, in hex units.
struct HexsideSegment {
    double xa, ya, xb, yb;
};

} // namespace

int HexDistance(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1);
    const ColumnReach reach = ReachAtDistance(x1, y1, x2);
    // Beyond the reach each further row costs one step: (0, 5) to (3, 2) is 3 columns plus 4 - 2
    // rows, 5 in all.
    if (y2 < reach.top)
        return dx + (reach.top - y2);
    if (y2 > reach.bottom)
        return dx + (y2 - reach.bottom);
    return dx;
}

int RowSpanUp(int x1, int x2)
{
    // The line climbs one and a half rows a column and the stagger takes up the odd half: the span
    // to the next column is 1 from an even column, 2 from an odd one.
    const int d = std::abs(x2 - x1);
    return d + (d + (IsOddColumn(x1) ? 1 : 0)) / 2;
}

int RowSpanDown(int x1, int x2)
{
    const int d = std::abs(x2 - x1);
    return d + (d + (IsOddColumn(x1) ? 0 : 1)) / 2;
}

void DirectionsToward(int x1, int y1, int x2, int y2, CHexDirection& first, CHexDirection& second)
{
    using D = CHexDirection;
    auto answer = [&](int a, int b) {
        first = a;
        second = b;
    };
    if (x2 == x1) {
        const int d = y2 > y1 ? D::DOWN : y2 < y1 ? D::UP : D::NONE;
        answer(d, d);
        return;
    }
    const bool right = x2 > x1;
    // The mirror image of the right-hand side: the same sectors with the
    // side directions swapped and each boundary pair kept in clockwise order.
    const int upSide = right ? D::UP_RIGHT : D::UP_LEFT;
    const int downSide = right ? D::DOWN_RIGHT : D::DOWN_LEFT;
    // Columns of equal parity lie exactly level here, on the boundary of two sectors; otherwise
    // the stagger puts the even column lower.
    if (y2 == y1) {
        if (IsOddColumn(x1) == IsOddColumn(x2))
            right ? answer(D::UP_RIGHT, D::DOWN_RIGHT) : answer(D::DOWN_LEFT, D::UP_LEFT);
        else if (IsOddColumn(x1))
            answer(downSide, downSide);
        else
            answer(upSide, upSide);
        return;
    }
    // From (2, 5) to column 4 the span is 3: row 2 is the boundary of Up and Up Right, row 1 is
    // Up, rows 3 and 4 are Up Right.
    const int u = RowSpanUp(x1, x2);
    if (y2 < y1 - u)
        answer(D::UP, D::UP);
    else if (y2 == y1 - u)
        right ? answer(D::UP, D::UP_RIGHT) : answer(D::UP_LEFT, D::UP);
    else if (y2 < y1)
        answer(upSide, upSide);
    else {
        const int w = RowSpanDown(x1, x2);
        if (y2 > y1 + w)
            answer(D::DOWN, D::DOWN);
        else if (y2 == y1 + w)
            right ? answer(D::DOWN_RIGHT, D::DOWN) : answer(D::DOWN, D::DOWN_LEFT);
        else
            answer(downSide, downSide);
    }
}

bool IsInFacingArc(int x1, int y1, CHexDirection facing, int x2, int y2)
{
    // The arc's edges run along these rows or straight along A's column. In that column both rows
    // are y1, so A itself passes for all six facings.
    const ColumnReach reach = ReachAtDistance(x1, y1, x2);
    switch (facing.GetValue()) {
    case CHexDirection::UP:
        return y2 <= reach.top;
    case CHexDirection::UP_RIGHT:
        return x2 >= x1 && y2 <= reach.bottom;
    case CHexDirection::DOWN_RIGHT:
        return x2 >= x1 && y2 >= reach.top;
    case CHexDirection::DOWN:
        return y2 >= reach.bottom;
    case CHexDirection::DOWN_LEFT:
        return x2 <= x1 && y2 >= reach.top;
    case CHexDirection::UP_LEFT:
        return x2 <= x1 && y2 <= reach.bottom;
    default:
        return false;
    }
}

CHexDirection NearerDirection(CHexDirection a, CHexDirection b, CHexDirection current)
{
    const CHexDirection none(CHexDirection::NONE);
    if (a == none || b == none || current == none)
        return current;
    CHexDirection clockwise = current;
    CHexDirection counterClockwise = current;
    for (int step = 0; step < 6; ++step) {
        // Testing a first gives it the tie. From Up, a at Down Right is two steps away and b at Up
        // Left one, so b is returned.
        if (clockwise == a)
            return a;
        if (counterClockwise == b)
            return b;
        clockwise = clockwise.Clockwise();
        counterClockwise = counterClockwise.CounterClockwise();
    }
    return current;
}

double HexCentreX(int x)
{
    return x * HEX_COLUMN_PITCH;
}

double HexCentreY(int x, int y)
{
    return IsOddColumn(x) ? y : y + 0.5;
}

void LineThroughHexCentres(int x1, int y1, int x2, int y2, double& slope, double& intercept)
{
    const double cx1 = HexCentreX(x1);
    const double cy1 = HexCentreY(x1, y1);
    // The columns must differ, or the divisor is 0.
    slope = (HexCentreY(x2, y2) - cy1) / (HexCentreX(x2) - cx1);
    intercept = cy1 - cx1 * slope;
}

bool LineCrossesHexside(CHexDirection d, int x, int y, double slope, double intercept)
{
    const double cx = HexCentreX(x);
    const double cy = HexCentreY(x, y);
    const double s = HEX_SIDE_LENGTH;
    const double h = HEX_HALF_SIDE;
    HexsideSegment side;
    switch (d.GetValue()) {
    case CHexDirection::UP:
        side = {cx - h, cy - 0.5, cx + h, cy - 0.5};
        break;
    case CHexDirection::UP_RIGHT:
        side = {cx + h, cy - 0.5, cx + s, cy};
        break;
    case CHexDirection::DOWN_RIGHT:
        side = {cx + s, cy, cx + h, cy + 0.5};
        break;
    case CHexDirection::DOWN:
        side = {cx + h, cy + 0.5, cx - h, cy + 0.5};
        break;
    case CHexDirection::DOWN_LEFT:
        side = {cx - h, cy + 0.5, cx - s, cy};
        break;
    case CHexDirection::UP_LEFT:
        side = {cx - s, cy, cx - h, cy - 0.5};
        break;
    default:
        return false;
    }
    // No side of a flat-topped hex is vertical, so the divisor is never 0 and checking x alone
    // places the crossing on the side.
    const double e = (side.yb - side.ya) / (side.xb - side.xa);
    if (e == slope)
        return false;
    // Solves slope * x + intercept = ya + e * (x - xa) for x. For the Up Left side of (0, 0) and
    // the line y = x + 0.5 this is about -0.366, between -0.577 and -0.289, so the line crosses.
    const double xi = (intercept - (side.ya - side.xa * e)) / (e - slope);
    const float crossing = static_cast<float>(xi);
    const float left = static_cast<float>(std::min(side.xa, side.xb));
    const float right = static_cast<float>(std::max(side.xa, side.xb));
    return crossing >= left && crossing <= right;
}
