#include "HexPath.h"

#include "CSourceReader.h"
#include "HexGeometry.h"

#include <cmath>

namespace {

constexpr double kTieTolerance = 1e-9;

double CentreDistance(const CHexPair& a, const CHexPair& b)
{
    return std::hypot(HexCentreX(a.GetX()) - HexCentreX(b.GetX()),
                      HexCentreY(a.GetX(), a.GetY()) - HexCentreY(b.GetX(), b.GetY()));
}

CHexDirection DirectionBetween(const CHexPair& from, const CHexPair& to)
{
    CHexDirection direction;
    direction.SetBetween(from.GetX(), from.GetY(), to.GetX(), to.GetY());
    return direction;
}

} // namespace

bool ParseHex(const std::string& word, CHexPair& hex)
{
    const auto comma = word.find(',');
    int x = 0;
    int y = 0;
    if (comma == std::string::npos || !ParseInt(word.substr(0, comma), x)
        || !ParseInt(word.substr(comma + 1), y))
        return false;
    hex = CHexPair(x, y);
    return true;
}

CHexPair GetNeighbourHex(const CHexPair& hex, CHexDirection direction)
{
    // The neighbour rule lives in SetBetween; of the eight hexes around
    // (x, y) in the grid of columns and places, six are neighbours.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const CHexPair candidate(hex.GetX() + dx, hex.GetY() + dy);
            if ((dx || dy) && DirectionBetween(hex, candidate) == direction)
                return candidate;
        }
    return hex;
}

CHexPath RouteThrough(const CHexPath& waypoints)
{
    CHexPath path;
    for (const CHexPair& target : waypoints) {
        if (path.empty()) {
            path.push_back(target);
            continue;
        }
        while (!(path.back() == target)) {
            const CHexPair from = path.back();
            CHexPair best = from;
            double bestDistance = CentreDistance(from, target);
            for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                const CHexPair next = GetNeighbourHex(from, d);
                const double distance = CentreDistance(next, target);
                if (distance < bestDistance - kTieTolerance) {
                    best = next;
                    bestDistance = distance;
                }
            }
            // Some neighbour is always nearer to a hex that is not this one.
            path.push_back(best);
        }
    }
    return path;
}

bool GetSidesAlongPath(const CHexPath& path, bool left, std::vector<CHexside>& sides)
{
    sides.clear();
    if (path.size() < 2)
        return false;
    for (size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == path.size();
        CHexDirection out = last ? CHexDirection() : DirectionBetween(path[i], path[i + 1]);
        CHexDirection in = first ? CHexDirection() : DirectionBetween(path[i], path[i - 1]);
        if ((!last && !out.IsValid()) || (!first && !in.IsValid()))
            return false;
        if (first)
            in = out.Opposite();
        if (last)
            out = in.Opposite();
        if (in == out)
            return false;
        // Turning away from the way in toward the way out keeps the sides
        // in walking order, so the line runs on from hex to hex.
        auto turn = [left](CHexDirection d) { return left ? d.Clockwise() : d.CounterClockwise(); };
        for (CHexDirection d = turn(in); !(d == out); d = turn(d))
            sides.push_back({path[i], d});
    }
    return true;
}
