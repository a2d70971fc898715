/*
 * Answers terrain and adjacency questions about one hex map and edits that map as a whole.
 * GetNeighbour turns a direction into coordinates by column parity, and the bridge queries and
 * MirrorHexsides build on it. The cell grid, the letter grid and the stored width and height must
 * agree, so Allocate and Resize change them together, while Shift rebuilds both grids at the same
 * size. The constructor and Resize round the size first; Allocate takes it as given. Queries index
 * the grids without a bounds check.
 */
#include "CHexMap.h"

#include "HexGeometry.h"

#include <algorithm>
#include <sstream>

namespace {

int RoundedWidth(int width) { return width < 2 ? 1 : width + width % 2; }
int RoundedHeight(int height) { return height > 1 ? height : 1; }

bool IsSnowOrFrozen(int condition) { return condition == CONDITION_SNOW || condition == CONDITION_FROZEN; }

// The road layers that carry traffic through a hex; trails do not.
CHexDirection RoadsOf(const CMapCell& cell)
{
    return cell.hexsides[HEXSIDE_SECONDARY].GetValue() | cell.hexsides[HEXSIDE_PRIMARY].GetValue()
        | cell.hexsides[HEXSIDE_RAIL].GetValue();
}

} // namespace

CHexMap::CHexMap(int width, int height)
{
    ResetElevations();
    Allocate(RoundedWidth(width), RoundedHeight(height));
}

void CHexMap::Reset()
{
    m_format = 2;
    ResetElevations();
    Allocate(1, 1);
    m_compassOrientation = 0;
    m_secondHeaderValue = 0;
}

void CHexMap::Discard()
{
    Reset();
    m_labels.Clear();
}

void CHexMap::Allocate(int width, int height)
{
    m_width = width;
    m_height = height;
    // Emptied first: a resize to the same cell count would keep the cells.
    m_cells.Resize(0, 0);
    m_cells.Resize(width, height);
    m_letters.Resize(width, height);
    // The letters need no emptying first, because Fill overwrites whatever an equal cell count has
    // kept.
    m_letters.Fill(NO_LETTER);
}

void CHexMap::ResetElevations()
{
    for (int i = 0; i < ELEVATION_LEVELS; ++i)
        m_elevations[i] = 50 * i;
}

// In an odd column the upper side neighbours are one row up and the lower ones level; in an even
// column the upper ones are level and the lower ones one row down. From (3, 4) Up Right is (4, 3),
// from (2, 4) it is (3, 4). So in the first row only odd columns lack upper side neighbours, and
// in the last row only even columns lack lower ones.
bool CHexMap::GetNeighbour(CHexDirection d, int x, int y, int& nx, int& ny) const
{
    const bool odd = IsOddColumn(x);
    const bool firstRow = y == 0;
    const bool lastRow = y == m_height - 1;
    const bool firstColumn = x == 0;
    const bool lastColumn = x == m_width - 1;
    int tx = x;
    int ty = y;
    switch (d.GetValue()) {
    case CHexDirection::UP:
        if (firstRow)
            return false;
        ty = y - 1;
        break;
    case CHexDirection::UP_RIGHT:
        if (lastColumn || (firstRow && odd))
            return false;
        tx = x + 1;
        ty = odd ? y - 1 : y;
        break;
    case CHexDirection::DOWN_RIGHT:
        if (lastColumn || (lastRow && !odd))
            return false;
        tx = x + 1;
        ty = odd ? y : y + 1;
        break;
    case CHexDirection::DOWN:
        if (lastRow)
            return false;
        ty = y + 1;
        break;
    case CHexDirection::DOWN_LEFT:
        if (firstColumn || (lastRow && !odd))
            return false;
        tx = x - 1;
        ty = odd ? y : y + 1;
        break;
    case CHexDirection::UP_LEFT:
        if (firstColumn || (firstRow && odd))
            return false;
        tx = x - 1;
        ty = odd ? y - 1 : y;
        break;
    // The empty set, NONE and any set of several sides end here.
    default:
        return false;
    }
    nx = tx;
    ny = ty;
    return true;
}

int CHexMap::GetTerrainInConditions(int x, int y, int condition) const
{
    const int terrain = GetTerrain(x, y);
    if (!IsSnowOrFrozen(condition))
        return terrain;
    if (terrain == KIND_FIELD || terrain == KIND_MARSH)
        return KIND_CLEAR;
    if (terrain == KIND_SWAMP)
        return KIND_FOREST;
    return terrain;
}

CHexDirection CHexMap::GetHexsidesInConditions(int x, int y, int layer, int condition) const
{
    const CMapCell& cell = GetCell(x, y);
    const bool frozen = condition == CONDITION_FROZEN;
    switch (layer) {
    case HEXSIDE_TRAIL:
        if (IsSnowOrFrozen(condition))
            return CHexDirection();
        break;
    case HEXSIDE_STREAM:
    case HEXSIDE_CANAL:
    case HEXSIDE_RIVER:
    case HEXSIDE_FORD:
        // Snow alone leaves the watercourses as they are; only frost empties these layers.
        if (frozen)
            return CHexDirection();
        break;
    case HEXSIDE_GULLY:
        // Frozen watercourses are crossed like dry gullies.
        if (frozen)
            return cell.hexsides[HEXSIDE_STREAM].GetValue() | cell.hexsides[HEXSIDE_CANAL].GetValue()
                | cell.hexsides[HEXSIDE_RIVER].GetValue();
        break;
    default:
        break;
    }
    return cell.hexsides[layer];
}

bool CHexMap::IsBuiltUp(int x, int y) const
{
    return IsBuiltUpTerrain(GetTerrain(x, y));
}

bool CHexMap::HasRoadThrough(int x, int y, CHexDirection d) const
{
    // The layers are merged before the test, so a rail on one side and a primary road on the other
    // count as a way through.
    const CHexDirection roads = RoadsOf(GetCell(x, y));
    return roads.Contains(d.GetValue()) && roads.Contains(d.Opposite().GetValue());
}

bool CHexMap::IsWaterHexWithRoadAcross(int x, int y) const
{
    // Three directions are enough, since each test also covers the opposite side.
    return GetTerrain(x, y) == KIND_WATER
        && (HasRoadThrough(x, y, CHexDirection::UP) || HasRoadThrough(x, y, CHexDirection::UP_RIGHT)
            || HasRoadThrough(x, y, CHexDirection::DOWN_RIGHT));
}

bool CHexMap::IsBridgeSite(int x, int y, CHexDirection d) const
{
    int wx, wy, bx, by;
    // The order matters: wx and wy are set only when the first GetNeighbour succeeds, and the
    // second starts from them. Parity is taken anew at each step, so Up Right from (2, 4) crosses
    // (3, 4) and ends on (4, 3). The terrain of the starting hex itself is not tested.
    return GetNeighbour(d, x, y, wx, wy) && GetTerrain(wx, wy) == KIND_WATER
        && GetNeighbour(d, wx, wy, bx, by) && GetTerrain(bx, by) != KIND_WATER;
}

bool CHexMap::HasBridgeSite(int x, int y) const
{
    // Next doubles the bit, so after Up Left, 32, comes 64, which is NONE and ends the loop.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        if (IsBridgeSite(x, y, d))
            return true;
    }
    return false;
}

void CHexMap::GetClippedBox(int x, int y, int r, int& x0, int& x1, int& y0, int& y1) const
{
    // In 64 bits, so that a radius near the largest int cannot overflow.
    const long long wide = r;
    // On a map 10 wide, x = 8 with r = 3 gives columns 5 to 9. A centre far enough off the map
    // gives a first column or row beyond the last, which a loop over the box treats as empty.
    x0 = static_cast<int>(std::max<long long>(x - wide, 0));
    x1 = static_cast<int>(std::min<long long>(x + wide, m_width - 1));
    y0 = static_cast<int>(std::max<long long>(y - wide, 0));
    y1 = static_cast<int>(std::min<long long>(y + wide, m_height - 1));
}

CStr CHexMap::FormatHexLocation(int x, int y)
{
    std::ostringstream text;
    text << " at (" << x << ", " << y << ")";
    return CStr(text);
}

void CHexMap::SetHexside(CMapCell& cell, CHexDirection d, int layer)
{
    const int group = GetHexsideGroup(layer);
    for (int other = 0; other < HEXSIDE_LAYER_COUNT; ++other) {
        if (GetHexsideGroup(other) == group)
            cell.hexsides[other].Remove(d.GetValue());
    }
    // Added after the loop, because the loop also takes d out of this layer, which belongs to its
    // own group. The other sides of the cell keep their bits.
    cell.hexsides[layer].Add(d.GetValue());
}

void CHexMap::Resize(int width, int height)
{
    width = RoundedWidth(width);
    height = RoundedHeight(height);
    // Fresh grids are filled and moved in, because a cell's place depends on the height: resizing
    // the old grid in place would either reset its cells or leave them under wrong coordinates.
    CHexGrid<CMapCell> cells(width, height);
    CHexGrid<int> letters(width, height);
    letters.Fill(NO_LETTER);
    for (int x = 0; x < std::min(width, m_width); ++x) {
        for (int y = 0; y < std::min(height, m_height); ++y) {
            cells.At(x, y) = m_cells.At(x, y);
            letters.At(x, y) = m_letters.At(x, y);
        }
    }
    m_cells = std::move(cells);
    m_letters = std::move(letters);
    // Set only now, as the copy loop above needs the old size for its limits.
    m_width = width;
    m_height = height;
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        auto node = it.GetNode();
        // The iterator moves on before the node may be removed, so the loop never has to step from
        // a removed node.
        ++it;
        if (node->value.x >= width || node->value.y >= height)
            m_labels.Remove(node);
    }
}

void CHexMap::Shift(int dx, int dy)
{
    // The remainder of a negative odd number is -1, so both signs are caught: 3 becomes 4 and -3
    // becomes -4. An odd shift would swap odd and even columns, and hexes beside each other would
    // no longer be the neighbours their hexside bits mean.
    if (dx % 2 != 0)
        dx += dx > 0 ? 1 : -1;
    CHexGrid<CMapCell> cells(m_width, m_height);
    CHexGrid<int> letters(m_width, m_height);
    letters.Fill(NO_LETTER);
    for (int x = 0; x < m_width; ++x) {
        for (int y = 0; y < m_height; ++y) {
            // Each target hex looks back at its source. With dx = 2 column 5 takes column 3, while
            // columns 0 and 1 find no source and stay default.
            if (IsOnMap(x - dx, y - dy)) {
                cells.At(x, y) = m_cells.At(x - dx, y - dy);
                letters.At(x, y) = m_letters.At(x - dx, y - dy);
            }
        }
    }
    m_cells = std::move(cells);
    m_letters = std::move(letters);
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        auto node = it.GetNode();
        ++it;
        CMapLabel& label = node->value;
        // Uses dx after its rounding, so labels stay with their hexes.
        label.x += dx;
        label.y += dy;
        if (label.x < 0 || label.x >= m_width || label.y < 0 || label.y >= m_height)
            m_labels.Remove(node);
    }
}

// Makes both hexes along a shared side agree: a side set in a symmetric layer is also set, as the
// opposite side, in the neighbour. A side facing the map edge has no neighbour and stays as it is.
void CHexMap::MirrorHexsides()
{
    for (int x = 0; x < m_width; ++x) {
        for (int y = 0; y < m_height; ++y) {
            for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer) {
                if (!IsSymmetricHexsideLayer(layer))
                    continue;
                for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                    int nx, ny;
                    // SetHexside rather than a plain Add, so that the neighbour loses any other
                    // layer of the same group on that side.
                    if (m_cells.At(x, y).hexsides[layer].Contains(d.GetValue()) && GetNeighbour(d, x, y, nx, ny))
                        SetHexside(m_cells.At(nx, ny), d.Opposite(), layer);
                }
            }
        }
    }
}
