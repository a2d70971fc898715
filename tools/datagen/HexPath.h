#pragma once

#include "CHexDirection.h"
#include "CHexPair.h"

#include <string>
#include <vector>

// Paths of hexes as the map sources write them. A path is given by some of
// its hexes ("x,y"); between two of them it runs across the hexes nearest to
// the straight line, so consecutive hexes of a routed path are neighbours.
// No map bounds apply here: the map drops what lies off it.

using CHexPath = std::vector<CHexPair>;

// One hexside: the side of `hex` toward `direction`.
struct CHexside {
    CHexPair hex;
    CHexDirection direction;
    bool operator==(const CHexside&) const = default;
};

// "x,y" with two whole numbers; false for anything else.
bool ParseHex(const std::string& word, CHexPair& hex);

// The hex next to `hex` toward one of the six directions.
CHexPair GetNeighbourHex(const CHexPair& hex, CHexDirection direction);

// The waypoints joined up: each step goes to the neighbour whose centre lies
// nearest to the next waypoint's (the first such neighbour clockwise from Up
// on a tie). Repeated waypoints add nothing.
CHexPath RouteThrough(const CHexPath& waypoints);

// The hexsides along the left (or right) side of a routed path, in walking
// order: at each hex the sides met turning from where the walk came in to
// where it goes out, clockwise for the left, counter-clockwise for the right,
// ends excluded. The first and last hex count as if the walk ran on
// straight. Together the sides form one unbroken line. False when the
// path has fewer than two hexes, two hexes in a row are not neighbours, or
// the walk turns straight back.
bool GetSidesAlongPath(const CHexPath& path, bool left, std::vector<CHexside>& sides);
