/*
 * Writes a hex map as text once it has proved writable. IsWritable has to run first because the
 * grids use terrain and elevation values directly as indexes into the character tables. The text
 * then runs through header, elevation levels, terrain, elevation, the hexside layers in use,
 * letters and labels, all gathered in a string before the caller's stream is touched.
 */
#include "MapFileWriter.h"

#include "CHexMap.h"
#include "MapChecksum.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

namespace {

// Indexed by terrain code: 0 is a blank, 3 is "c". The extra place holds the closing null; a
// larger TERRAIN_COUNT without a new letter here would still compile, and the new code would be
// written as a null character.
constexpr char kTerrainChars[TERRAIN_COUNT + 1] = " abcdefghijklmnopqrs";
constexpr char kElevationChars[CHexMap::ELEVATION_LEVELS + 1] = "0123456789abcd";
constexpr int kLowestLetter = '!' - 'A';
constexpr int kHighestLetter = '~' - 'A';

bool IsWritableCell(const CMapCell& cell)
{
    if (cell.terrain < 0 || cell.terrain >= TERRAIN_COUNT)
        return false;
    if (cell.elevationIndex < 0 || cell.elevationIndex >= CHexMap::ELEVATION_LEVELS)
        return false;
    for (const CHexDirection& sides : cell.hexsides) {
        if (sides.GetValue() < 0 || sides.GetValue() > CHexDirection::ALL)
            return false;
    }
    return true;
}

bool IsWritableLabel(const CMapLabel& label)
{
    // The text comes last on its label's line, and a line break in it would split the label over
    // two lines.
    return label.HasValidStyle() && std::isfinite(label.x) && std::isfinite(label.y)
        && !std::strpbrk(label.text.GetText(), "\r\n");
}

bool IsWritable(const CHexMap& map)
{
    const auto isValidSize = [](int size) { return size >= 1 && size <= CHexMap::MAX_SIZE; };
    if (!isValidSize(map.GetWidth()) || !isValidSize(map.GetHeight()))
        return false;
    if (map.GetCompassOrientation() < 0 || map.GetCompassOrientation() >= CHexMap::COMPASS_ORIENTATIONS)
        return false;
    for (int level = 0; level < CHexMap::ELEVATION_LEVELS; ++level) {
        if (map.GetElevationLevel(level) == -1)
            return false;
    }
    for (int x = 0; x < map.GetWidth(); ++x) {
        for (int y = 0; y < map.GetHeight(); ++y) {
            const int letter = map.GetLetter(x, y);
            if (!IsWritableCell(map.GetCell(x, y)) || letter < kLowestLetter || letter > kHighestLetter)
                return false;
        }
    }
    for (const CMapLabel& label : map.GetLabels()) {
        if (!IsWritableLabel(label))
            return false;
    }
    return true;
}

// One character per hex, row by row, each row on its own line.
template <typename CharOf>
void WriteGrid(std::ostream& out, const CHexMap& map, CharOf charOf)
{
    for (int y = 0; y < map.GetHeight(); ++y) {
        for (int x = 0; x < map.GetWidth(); ++x)
            out << charOf(x, y);
        out << '\n';
    }
}

} // namespace

bool WriteMapFile(const CHexMap& map, std::ostream& out)
{
    if (!IsWritable(map))
        return false;
    // A stream of its own also keeps number formatting set on the caller's stream out of the file.
    std::ostringstream file;
    file << 2 << ' ' << map.GetWidth() << ' ' << map.GetHeight() << ' ' << ComputeMapChecksum(map) << '\n';
    for (int level = 0; level < CHexMap::ELEVATION_LEVELS; ++level)
        file << map.GetElevationLevel(level) << ' ';
    // Ends the list of levels, which is why IsWritable refuses a level of -1.
    file << -1 << '\n';
    file << map.GetCompassOrientation() << ' ' << map.GetSecondHeaderValue() << '\n';

    WriteGrid(file, map, [&](int x, int y) { return kTerrainChars[map.GetTerrain(x, y)]; });
    WriteGrid(file, map, [&](int x, int y) { return kElevationChars[map.GetElevationIndex(x, y)]; });
    for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer) {
        // A layer with no hexside on the whole map is left out, so the letter line before each
        // grid is what tells the layers apart. The search stops at the first hex that has one.
        bool used = false;
        for (int x = 0; x < map.GetWidth() && !used; ++x) {
            for (int y = 0; y < map.GetHeight() && !used; ++y)
                used = !map.GetHexsides(x, y, layer).IsEmpty();
        }
        if (!used)
            continue;
        file << GetHexsideLetter(layer) << '\n';
        WriteGrid(file, map, [&](int x, int y) { return map.GetHexsides(x, y, layer).GetMapChar(); });
    }
    file << "x\n";
    WriteGrid(file, map, [&](int x, int y) { return static_cast<char>('A' + map.GetLetter(x, y)); });

    // Enough digits for a double to read back as exactly the same value.
    file << std::setprecision(std::numeric_limits<double>::max_digits10);
    for (const CMapLabel& label : map.GetLabels()) {
        file << label.x << ' ' << label.y << ' ' << label.font << ' ' << label.alignment << ' ' << label.colour
             << ' ' << label.text << '\n';
    }
    out << file.str();
    return static_cast<bool>(out);
}
