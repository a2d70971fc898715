/*
 * Decides whether one hex sees another, settling distance first and then choosing a check by the
 * direction of the line. HasLineOfSight clears the blocked hex, passes neighbours, refuses beyond
 * GetVisibilityRange, and packs the ends and heights into a SightLine for the column, row,
 * diagonal or walking check. Those checks share CheckSightLineHex, the one height test, which
 * records an obstruction through ReportBlocked. The reporting switch, text and blocked hex are
 * static, so const queries change them and a new test overwrites the blocked hex of the last one.
 */
#include "CGameLineOfSight.h"

#include "HexGeometry.h"

#include <cstdlib>

CStr CGameLineOfSight::s_losMessage;
bool CGameLineOfSight::s_reportFailures = false;
CHexPair CGameLineOfSight::s_blockedHex;

CGameLineOfSight::~CGameLineOfSight() = default;

int CGameLineOfSight::GetVisibilityRange() const
{
    // Dawn and dusk must be tested before daylight, or a turn that counts as both would get the
    // full range. A visibility of 5 halves to 2, while 1 or 0 gives 1.
    if (IsDawnTurn() || IsDuskTurn())
        return m_visibility > 1 ? m_visibility / 2 : 1;
    if (IsDaylight())
        return m_visibility;
    return 1;
}

bool CGameLineOfSight::HasLineOfSight(int x1, int y1, int x2, int y2, bool report) const
{
    // Set before the first check, since ReportFailure and ReportBlocked take no report argument
    // and read this switch instead.
    s_reportFailures = report;
    ResetBlockedHex();
    const int distance = HexDistance(x1, y1, x2, y2);
    // Comes before the range test so that visibility cannot hide a neighbour; the line checks
    // below can then count on a distance of at least 2.
    if (distance <= 1)
        return true;
    if (distance > GetVisibilityRange()) {
        if (!IsDaylight())
            ReportFailure("Cannot see more than one hex during night turns");
        else if (IsDawnTurn() || IsDuskTurn())
            ReportFailure("Maximum visibility during dawn and dusk turns exceeded");
        else
            ReportFailure("Range exceeds maximum visibility");
        return false;
    }
    const SightLine line{x1, y1, distance, GetElevationDifference(x1, y1, x2, y2), m_map.GetElevation(x1, y1)};
    if (x1 == x2)
        return CheckColumnLine(line, y2);

    using D = CHexDirection;
    CHexDirection first;
    CHexDirection second;
    // The pair of directions gives the shape: UP_RIGHT with DOWN_RIGHT is a row to the right, UP
    // with UP_RIGHT a rising diagonal. The comparisons depend on which of the two is filled in
    // first.
    DirectionsToward(x1, y1, x2, y2, first, second);
    const int a = first.GetValue();
    const int b = second.GetValue();
    if ((a == D::UP_RIGHT && b == D::DOWN_RIGHT) || (a == D::DOWN_LEFT && b == D::UP_LEFT))
        return CheckRowLine(line, x2);
    if ((a == D::UP && b == D::UP_RIGHT) || (a == D::UP_LEFT && b == D::UP))
        return CheckDiagonalLine(line, x2, true);
    if ((a == D::DOWN_RIGHT && b == D::DOWN) || (a == D::DOWN && b == D::DOWN_LEFT))
        return CheckDiagonalLine(line, x2, false);
    return WalkSightLine(line, x2, y2, first);
}

bool CGameLineOfSight::TestLineOfSight(int x1, int y1, int x2, int y2) const
{
    const bool seen = HasLineOfSight(x1, y1, x2, y2, false);
    // Drops the hex a refusal has just recorded. An earlier failure text survives the call,
    // because reporting was off.
    ResetBlockedHex();
    return seen;
}

int CGameLineOfSight::GetElevationDifference(int x1, int y1, int x2, int y2) const
{
    return m_map.GetElevation(x2, y2) - m_map.GetElevation(x1, y1);
}

bool CGameLineOfSight::CheckSightLineHex(const SightLine& line, int x, int y) const
{
    // The line stands rise * di / distance above the viewer's ground here;
    // both sides are multiplied by the distance so no division rounds.
    const int di = HexDistance(line.x1, line.y1, x, y);
    const int ground = m_map.GetElevation(x, y) - line.viewerElevation;
    const int obstacle = m_parameters.m_terrainElevation[GetTerrain(x, y)];
    const int lineHeight = di * line.rise;
    // With distance 4 and rise 20, the hex at di 1 has lineHeight 20: an obstacle of 10 on ground
    // level with the viewer gives 40 and blocks. At di 3 the line is at 60 and clears it. Terrain
    // that just touches the line does not block.
    if ((obstacle + ground) * line.distance > lineHeight) {
        ReportBlocked("Line-Of-Sight is blocked by terrain", x, y);
        return false;
    }
    // Unlike terrain, units block on equality, so on level ground (0 >= 0) a counted unit stops
    // the line. m_countAllUnits skips the occupancy test but still needs a unit in the hex.
    if (ground * line.distance >= lineHeight && (m_countAllUnits || IsHexOccupied(x, y)) &&
        CountUnitsInHex(x, y) > 0) {
        ReportBlocked("Line-Of-Sight is blocked by units", x, y);
        return false;
    }
    return true;
}

bool CGameLineOfSight::CheckHexIfOnMap(const SightLine& line, int x, int y) const
{
    return !m_map.IsOnMap(x, y) || CheckSightLineHex(line, x, y);
}

bool CGameLineOfSight::CheckColumnLine(const SightLine& line, int y2) const
{
    const int step = y2 > line.y1 ? 1 : -1;
    // Starts one hex past the viewer and stops short of the target, so neither end can block.
    for (int y = line.y1 + step; y != y2; y += step)
        if (!CheckSightLineHex(line, line.x1, y))
            return false;
    ResetBlockedHex();
    return true;
}

bool CGameLineOfSight::CheckRowLine(const SightLine& line, int x2) const
{
    // Both ends lie in columns of one parity: the line crosses the centres of
    // the columns of that parity and runs along a hexside in the others.
    const int step = x2 > line.x1 ? 1 : -1;
    const int columns = std::abs(x2 - line.x1);
    for (int k = 1; k < columns; ++k) {
        const int x = line.x1 + k * step;
        if (k % 2 == 0) {
            if (!CheckSightLineHex(line, x, line.y1))
                return false;
            continue;
        }
        // Picks the other hex of the shared hexside. From (2, 5) to (6, 5), column 3 tests (3, 5)
        // and (3, 6), column 4 only (4, 5).
        const int partner = IsOddColumn(x) ? line.y1 + 1 : line.y1 - 1;
        if (!CheckSightLineHex(line, x, line.y1) && !CheckHexIfOnMap(line, x, partner))
            return false;
    }
    // A hexside blocked on one side only has still recorded a blocked hex, which must not outlive
    // a clear line.
    ResetBlockedHex();
    return true;
}

bool CGameLineOfSight::CheckDiagonalLine(const SightLine& line, int x2, bool upward) const
{
    // One hex centre lies on the line in each column; between two centres the
    // line runs along the hexside that the near-side hex of one column shares
    // with the far-side hex of the next.
    const int step = x2 > line.x1 ? 1 : -1;
    const int nearSide = upward ? -1 : 1;
    bool nearBlocked = false;
    for (int x = line.x1;; x += step) {
        const int yc = upward ? line.y1 - RowSpanUp(line.x1, x) : line.y1 + RowSpanDown(line.x1, x);
        const bool first = x == line.x1;
        const bool last = x == x2;
        // Completes the pair begun in the previous column: the far-side hex matters only if the
        // near-side one blocked. It runs before the exit at the target, because the last hexside
        // still counts while the target's own hex does not.
        if (!first && nearBlocked && !CheckHexIfOnMap(line, x, yc - nearSide))
            return false;
        if (last)
            break;
        if (!first && !CheckSightLineHex(line, x, yc))
            return false;
        const int nearY = yc + nearSide;
        // Carried into the next pass of the loop. A near-side hex off the map leaves this false,
        // so that hexside cannot block.
        nearBlocked = m_map.IsOnMap(x, nearY) && !CheckSightLineHex(line, x, nearY);
    }
    ResetBlockedHex();
    return true;
}

bool CGameLineOfSight::WalkSightLine(const SightLine& line, int x2, int y2, CHexDirection main) const
{
    double slope = 0;
    double intercept = 0;
    LineThroughHexCentres(line.x1, line.y1, x2, y2, slope, intercept);
    // The sides are tried in this order and the first one crossed wins, so the main direction is
    // preferred when the line meets a corner.
    const CHexDirection exits[3] = {main, main.Clockwise(), main.CounterClockwise()};
    // The line reaches the target in at most twice its distance of steps;
    // a walk that has not arrived by then has missed it.
    const int maxSteps = 2 * line.distance + 1;
    int x = line.x1;
    int y = line.y1;
    for (int stepCount = 0; stepCount <= maxSteps; ++stepCount) {
        // Arrival is tested before the height check, so the target never blocks its own line;
        // stepCount > 0 below spares the viewer's hex likewise.
        if (x == x2 && y == y2) {
            ResetBlockedHex();
            return true;
        }
        if (stepCount > 0 && !CheckSightLineHex(line, x, y))
            return false;
        const CHexDirection* exit = nullptr;
        for (const CHexDirection& side : exits) {
            if (LineCrossesHexside(side, x, y, slope, intercept)) {
                exit = &side;
                break;
            }
        }
        int nx = 0;
        int ny = 0;
        if (!exit || !m_map.GetNeighbour(*exit, x, y, nx, ny))
            break;
        x = nx;
        y = ny;
    }
    // Reached when no exit is crossed, no neighbour is found or the steps run out. The answer is a
    // refusal without a blocked hex.
    ReportFailure("Failure of general LOS algorithm");
    return false;
}

void CGameLineOfSight::ReportFailure(const char* text)
{
    if (s_reportFailures)
        s_losMessage = text;
}

void CGameLineOfSight::ReportBlocked(const char* text, int x, int y)
{
    s_blockedHex = CHexPair(x, y);
    if (s_reportFailures)
        s_losMessage = text + CHexMap::FormatHexLocation(x, y);
}
