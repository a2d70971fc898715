#pragma once

#include <iosfwd>
#include <string>

class CHexMap;

// Readers of the four map sources (data/src/terrain.txt, elevation.txt,
// hexsides.txt and labels.txt describe their forms), each adding its part to
// one map, in that order: the terrain grid gives the map its size, the
// elevation grid must match it. Every reader answers false at the first
// fault with "source:line: what" in `error`.

// "= <character> <terrain name>" lines, then one row of characters per place
// in the columns, north to south.
bool ReadTerrainSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                       std::string& error);

// "levels" with the fourteen heights in metres, then one row of level
// characters ('0'..'9', 'a'..'d') per place in the columns.
bool ReadElevationSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                         std::string& error);

// One feature per line: "<layer> <hex> <hex> ..." sets the layer on the
// hexside between consecutive hexes of the routed path; "<layer> left|right
// <hex> ..." along that side of the path. Mirrored layers go on both hexes
// of a hexside. Refused besides bad words: a hex off the map, two layers of
// one exclusive group on one hexside, a road meeting a river or canal without
// a bridge or ford, and a bridge or ford that spans no watercourse or has no
// road on it.
bool ReadHexsideSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                       std::string& error);

// "<x> <y> <font> <alignment> <colour> <text>", the point in the map's
// fractional hex units.
bool ReadLabelSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                     std::string& error);
