/*
 * Parses the text sources of a map and writes what they say into one CHexMap. The terrain read
 * sizes the map, so it has to come first: the elevation, hexside and label reads check their input
 * against the width and height it set. The two grid reads gather their rows first and translate
 * them into cells once the source is at its end. Hexside features are written line by line, and
 * the rules between roads, water and crossings are tested after the last one. A failed read can
 * leave part of its work in the map.
 */
#include "MapSource.h"

#include "CHexMap.h"
#include "CSourceReader.h"
#include "HexPath.h"
#include "Vocabulary.h"

#include <cctype>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr int kLabelColours = 3; // black, blue, green

// The layer a word names: the game's hexside name with blanks written '-',
// any case ("Hvy-Bridge", "river").
int LayerFromWord(const std::string& word)
{
    // Tries the layers in order and compares character by character, so "hvy-bridge" matches a
    // layer called "Hvy Bridge": the blank is compared as '-' and case is folded. The result is
    // the layer's index, or -1 when no name fits.
    for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer) {
        const std::string name = GetHexsideName(layer);
        if (name.size() != word.size())
            continue;
        bool same = true;
        for (size_t i = 0; same && i < name.size(); ++i) {
            const char expected = name[i] == ' ' ? '-' : name[i];
            // tolower is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the casts.
            same = std::tolower(static_cast<unsigned char>(expected))
                == std::tolower(static_cast<unsigned char>(word[i]));
        }
        if (same)
            return layer;
    }
    return -1;
}

std::string HexText(const CHexPair& hex)
{
    return std::to_string(hex.GetX()) + "," + std::to_string(hex.GetY());
}

std::string HexsideText(int x, int y, CHexDirection d)
{
    return HexText(CHexPair(x, y)) + " " + GetDirectionName(d).GetText();
}

// The rows of a character grid: every line after the others are taken.
bool CheckGridSize(const CSourceReader& source, const std::vector<std::string>& rows, int width,
                   int height, std::string& error)
{
    if (static_cast<int>(rows.size()) != height) {
        error = source.GetName() + ": " + std::to_string(rows.size()) + " rows where "
            + std::to_string(height) + " are needed";
        return false;
    }
    // The callers index rows[y][x] for x up to width - 1, so one short row would be read past its
    // end. The row number in the message counts grid rows from 0 and is not a line number of the
    // source.
    for (size_t y = 0; y < rows.size(); ++y)
        if (static_cast<int>(rows[y].size()) != width) {
            error = source.GetName() + ": row " + std::to_string(y) + " is "
                + std::to_string(rows[y].size()) + " hexes wide, not " + std::to_string(width);
            return false;
        }
    return true;
}

// Draws the features of the hexside source on a map that already has its size. The helpers return
// false through Fail, which keeps the text in m_message until Read adds the position to it.
class CHexsideSourceReader {
public:
    CHexsideSourceReader(std::istream& in, const std::string& name, CHexMap& map)
        : m_source(in, name), m_map(map)
    {
    }

    bool Read(std::string& error)
    {
        std::string line;
        while (m_source.NextLine(line))
            if (!ReadFeature(SplitWords(line))) {
                error = m_source.Error(m_message);
                return false;
            }
        // This has to wait for the last feature, because a road may be listed before the river it
        // meets or the bridge that carries it. The fault belongs to no single line, so the message
        // gets the source name only.
        if (!CheckCrossings()) {
            error = m_source.GetName() + ": " + m_message;
            return false;
        }
        return true;
    }

private:
    bool ReadFeature(const std::vector<std::string>& words)
    {
        // The reader skips blank lines, so there is at least one word here.
        const int layer = LayerFromWord(words[0]);
        if (layer < 0)
            return Fail("\"" + words[0] + "\" names no hexside layer");
        // Index of the first hex word: 1 in "river 3,4 3,6" and 2 in "river left 3,4 3,6".
        size_t first = 1;
        const bool alongSide = words.size() > 1 && (words[1] == "left" || words[1] == "right");
        if (alongSide)
            ++first;
        CHexPath waypoints;
        for (size_t i = first; i < words.size(); ++i) {
            CHexPair hex;
            if (!ParseHex(words[i], hex))
                return Fail("\"" + words[i] + "\" is not a hex x,y");
            if (!m_map.IsOnMap(hex.GetX(), hex.GetY()))
                return Fail(words[i] + " lies off the map");
            waypoints.push_back(hex);
        }
        const CHexPath path = RouteThrough(waypoints);
        // Repeated waypoints collapse in the routing, so "3,4 3,4" yields a single hex and is
        // refused like a lone "3,4".
        if (path.size() < 2)
            return Fail("a path needs two different hexes");
        // The waypoints were tested above, but the hexes routed in between were not.
        for (const CHexPair& hex : path)
            if (!m_map.IsOnMap(hex.GetX(), hex.GetY()))
                return Fail("the path leaves the map at " + HexText(hex));

        if (alongSide) {
            std::vector<CHexside> sides;
            // The path has two or more hexes by now and routing joins neighbours, which leaves a
            // reversal as the reason for a false answer.
            if (!GetSidesAlongPath(path, words[1] == "left", sides))
                return Fail("the path turns straight back");
            for (const CHexside& side : sides)
                if (!Put(side.hex, side.direction, layer))
                    return false;
            return true;
        }
        // Each step marks the side it crosses, seen from the hex it leaves, so a path of four
        // hexes marks three hexsides.
        for (size_t i = 1; i < path.size(); ++i) {
            CHexDirection d;
            d.SetBetween(path[i - 1].GetX(), path[i - 1].GetY(), path[i].GetX(), path[i].GetY());
            if (!Put(path[i - 1], d, layer))
                return false;
        }
        return true;
    }

    // The layer on one hexside and, for a mirrored layer, on the hex across.
    // A side toward the map's edge is left alone.
    bool Put(const CHexPair& hex, CHexDirection d, int layer)
    {
        int nx = 0;
        int ny = 0;
        // Success without a mark lets a line drawn along the border run on past sides that have no
        // hex across them. Otherwise nx and ny now hold the hex across.
        if (!m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny))
            return true;
        // Seen from the hex across, the same side lies in the opposite direction. A layer that is
        // not symmetric stays on the first hex alone.
        return PutOn(hex.GetX(), hex.GetY(), d, layer)
            && (!IsSymmetricHexsideLayer(layer) || PutOn(nx, ny, d.Opposite(), layer));
    }

    bool PutOn(int x, int y, CHexDirection d, int layer)
    {
        CMapCell& cell = m_map.GetCell(x, y);
        // Looks for another layer of the same group on this side before setting the bit. The layer
        // itself is left out of the search, so features of one layer may overlap.
        for (int other = 0; other < HEXSIDE_LAYER_COUNT; ++other)
            if (other != layer && GetHexsideGroup(other) == GetHexsideGroup(layer)
                && cell.hexsides[other].Contains(d.GetValue()))
                return Fail("the hexside " + HexsideText(x, y, d) + " already carries "
                            + GetHexsideName(other) + ", which excludes " + GetHexsideName(layer));
        CHexMap::SetHexside(cell, d, layer);
        return true;
    }

    // True when at least one layer of the group is marked on that side of the cell.
    bool CarriesAny(const CMapCell& cell, CHexDirection d, int group) const
    {
        for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
            if (GetHexsideGroup(layer) == group && cell.hexsides[layer].Contains(d.GetValue()))
                return true;
        return false;
    }

    // Roads cross rivers and canals only where a bridge or ford takes them;
    // every bridge and ford spans a watercourse and carries a road.
    bool CheckCrossings()
    {
        // These numbers are compared with the results of GetHexsideGroup and have to agree with
        // its numbering.
        constexpr int kRoads = 0;
        constexpr int kWatercourses = 1;
        constexpr int kCrossings = 2;
        for (int x = 0; x < m_map.GetWidth(); ++x)
            for (int y = 0; y < m_map.GetHeight(); ++y) {
                const CMapCell& cell = m_map.GetCell(x, y);
                for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                    const bool road = CarriesAny(cell, d, kRoads);
                    const bool crossing = CarriesAny(cell, d, kCrossings);
                    // Only rivers and canals make a road need a crossing, so these two layers are
                    // tested by name. The second rule below accepts any layer of the watercourse
                    // group under a bridge or ford.
                    const bool river = cell.hexsides[HEXSIDE_RIVER].Contains(d.GetValue())
                        || cell.hexsides[HEXSIDE_CANAL].Contains(d.GetValue());
                    if (road && river && !crossing)
                        return Fail("the road at " + HexsideText(x, y, d)
                                    + " meets the water with no bridge or ford");
                    if (crossing && (!road || !CarriesAny(cell, d, kWatercourses)))
                        return Fail("the crossing at " + HexsideText(x, y, d)
                                    + " needs a road and a watercourse on its hexside");
                }
            }
        return true;
    }

    bool Fail(const std::string& message)
    {
        m_message = message;
        return false;
    }

    CSourceReader m_source;
    CHexMap& m_map;
    // Text of the last fault, without source name or line number.
    std::string m_message;
};

} // namespace

bool ReadTerrainSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                       std::string& error)
{
    CSourceReader source(in, sourceName);
    std::map<char, int> legend;
    std::vector<std::string> rows;
    std::string line;
    while (source.NextLine(line)) {
        // A '=' in the first column marks a legend line, so no grid row can begin with that
        // character. Legend lines may stand before, between or after the rows, since the rows are
        // translated only at the end.
        if (line[0] != '=') {
            rows.push_back(line);
            continue;
        }
        const std::vector<std::string> words = SplitWords(line.substr(1));
        if (words.size() < 2 || words[0].size() != 1) {
            error = source.Error("a legend line reads \"= <character> <terrain name>\"");
            return false;
        }
        // Terrain names may have several words: "= w Light Woods" splits into "w", "Light" and
        // "Woods", and the last two are joined again with one blank.
        std::string name = words[1];
        for (size_t i = 2; i < words.size(); ++i)
            name += " " + words[i];
        int terrain = 0;
        while (terrain < TERRAIN_COUNT && name != GetTerrainName(terrain))
            ++terrain;
        // The search above stops at TERRAIN_COUNT when no name matches. Two characters may stand
        // for the same terrain, but one character can't have two meanings.
        if (terrain == TERRAIN_COUNT || legend.count(words[0][0])) {
            error = source.Error(terrain == TERRAIN_COUNT ? "\"" + name + "\" names no terrain"
                                                          : "the character is given twice");
            return false;
        }
        legend[words[0][0]] = terrain;
    }
    // The first row sets the width that the others must match. A source without rows gets width 0
    // and fails the test below.
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    if (width < 2 || width % 2 || width > CHexMap::MAX_SIZE || height < 1
        || height > CHexMap::MAX_SIZE) {
        error = sourceName + ": the grid must be an even number of hexes wide, 2 to "
            + std::to_string(CHexMap::MAX_SIZE) + ", and 1 to the same high";
        return false;
    }
    // The height is the row count itself, so only the widths can fail here.
    if (!CheckGridSize(source, rows, width, height, error))
        return false;
    // The cells must exist before the loop writes to them.
    map.Resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto found = legend.find(rows[y][x]);
            if (found == legend.end()) {
                error = sourceName + ": '" + std::string(1, rows[y][x]) + "' at "
                    + HexText(CHexPair(x, y)) + " is not in the legend";
                return false;
            }
            map.GetCell(x, y).terrain = found->second;
        }
    return true;
}

bool ReadElevationSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                         std::string& error)
{
    // A character's position is its level: '0' is 0, '9' is 9, 'a' is 10 and 'd' is 13.
    constexpr char kLevelChars[] = "0123456789abcd";
    CSourceReader source(in, sourceName);
    std::vector<std::string> rows;
    bool levelsGiven = false;
    std::string line;
    while (source.NextLine(line)) {
        const std::vector<std::string> words = SplitWords(line);
        if (words[0] != "levels") {
            rows.push_back(line);
            continue;
        }
        int metres[CHexMap::ELEVATION_LEVELS] = {};
        // The word count is tested first because the loop reads words[i + 1] up to the last level.
        // A second "levels" line fails here too.
        bool ok = !levelsGiven && words.size() == CHexMap::ELEVATION_LEVELS + 1;
        // The heights must rise strictly, so 100 followed by 100 is refused, and so is -1 at any
        // place. The loop ends at the first bad word.
        for (int i = 0; ok && i < CHexMap::ELEVATION_LEVELS; ++i)
            ok = ParseInt(words[i + 1], metres[i]) && metres[i] != -1
                && (i == 0 || metres[i] > metres[i - 1]);
        if (!ok) {
            error = source.Error("\"levels\" is given once, with "
                                 + std::to_string(CHexMap::ELEVATION_LEVELS)
                                 + " rising heights in metres");
            return false;
        }
        // Written only when the whole line has passed, so a bad "levels" line changes no level in
        // the map.
        for (int i = 0; i < CHexMap::ELEVATION_LEVELS; ++i)
            map.SetElevationLevel(i, metres[i]);
        levelsGiven = true;
    }
    if (!levelsGiven) {
        error = sourceName + ": \"levels\" is missing";
        return false;
    }
    if (!CheckGridSize(source, rows, map.GetWidth(), map.GetHeight(), error))
        return false;
    for (int y = 0; y < map.GetHeight(); ++y)
        for (int x = 0; x < map.GetWidth(); ++x) {
            const char* level = std::strchr(kLevelChars, rows[y][x]);
            // strchr also finds the terminating null when asked for a null character, so a hit on
            // the end of the string is refused as well.
            if (!level || !*level) {
                error = sourceName + ": '" + std::string(1, rows[y][x]) + "' at "
                    + HexText(CHexPair(x, y)) + " names no elevation level";
                return false;
            }
            map.GetCell(x, y).elevationIndex = static_cast<int>(level - kLevelChars);
        }
    return true;
}

bool ReadHexsideSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                       std::string& error)
{
    return CHexsideSourceReader(in, sourceName, map).Read(error);
}

bool ReadLabelSource(std::istream& in, const std::string& sourceName, CHexMap& map,
                     std::string& error)
{
    CSourceReader source(in, sourceName);
    // The labels read here replace those the map had, even if a later line fails.
    map.GetLabels().Clear();
    std::string line;
    while (source.NextLine(line)) {
        std::istringstream fields(line);
        CMapLabel label;
        std::string text;
        fields >> label.x >> label.y >> label.font >> label.alignment >> label.colour;
        // std::ws drops the blanks before the text, and getline then takes the rest of the line
        // with its inner blanks. With nothing left to take, the stream fails and the line is
        // refused.
        std::getline(fields >> std::ws, text);
        // Both ends of the range are allowed for the point: on a map 10 wide, x may be 0 or 10.
        // Font and alignment are tested by HasValidStyle, the colour here.
        if (!fields || text.empty() || !label.HasValidStyle() || label.colour < 0
            || label.colour >= kLabelColours || label.x < 0 || label.x > map.GetWidth()
            || label.y < 0 || label.y > map.GetHeight()) {
            error = source.Error("a label reads \"<x> <y> <font 0-3> <alignment 0-2> "
                                 "<colour 0-2> <text>\" with its point on the map");
            return false;
        }
        label.text = text.c_str();
        map.GetLabels().Append(label);
    }
    return true;
}
