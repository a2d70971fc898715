#pragma once

#include "CHexDirection.h"
#include "CHexGrid.h"
#include "CLinkedList.h"
#include "CMapCell.h"
#include "CMapLabel.h"
#include "CStr.h"

#include <iosfwd>

using CMapLabelList = CLinkedList<CMapLabel>;

// The terrain of a battle: per hex a terrain code, an elevation index and
// seventeen hexside sets, a table of fourteen elevations in metres, place-name
// labels, a letter grid (area boundaries are drawn between different letters)
// and the compass orientation of the views.
//
// Every query takes (x, y) with x the column; the caller checks IsOnMap first
// where a hex may lie off the map.
//
// The map file is read by Read (format 0 composes a window onto another map
// file, formats 1 and 2 hold a whole map); WriteMapFile writes format 2.
class CHexMap {
public:
    static constexpr int ELEVATION_LEVELS = 14;
    static constexpr int COMPASS_ORIENTATIONS = 8;
    static constexpr int MAX_SIZE = 1000;       // widest and highest map a file may hold
    static constexpr int MAX_SUB_MAP_DEPTH = 8; // sub-maps nested in sub-maps
    static constexpr int NO_LETTER = -1;

    // The width becomes 1 below 2, else is rounded up to even; the height
    // becomes 1 below 2.
    CHexMap(int width = 1, int height = 1);

    // 1 x 1, one default cell, default elevations, no letter, orientation and
    // second header value 0, format 2; the labels are kept.
    void Reset();

    // Reads a map file over this map. On any failure the map is left Reset
    // with no labels and the answer is false.
    bool Read(std::istream& in);

    int GetFormat() const { return m_format; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsOnMap(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    // The neighbour of (x, y) toward d; false, with nx and ny untouched, when
    // it lies off the map or d is not one of the six directions.
    bool GetNeighbour(CHexDirection d, int x, int y, int& nx, int& ny) const;

    const CMapCell& GetCell(int x, int y) const { return m_cells.At(x, y); }
    CMapCell& GetCell(int x, int y) { return m_cells.At(x, y); }
    int GetTerrain(int x, int y) const { return GetCell(x, y).terrain; }
    int GetElevationIndex(int x, int y) const { return GetCell(x, y).elevationIndex; }
    int GetElevation(int x, int y) const { return m_elevations[GetElevationIndex(x, y)]; } // metres
    CHexDirection GetHexsides(int x, int y, int layer) const { return GetCell(x, y).hexsides[layer]; }

    // Snow and frost turn fields and marsh into clear ground and swamp into
    // forest.
    int GetTerrainInConditions(int x, int y, int condition) const;
    // Snow hides trails; frost also freezes streams, canals, rivers and fords,
    // which then answer as gullies.
    CHexDirection GetHexsidesInConditions(int x, int y, int layer, int condition) const;

    bool IsBuiltUp(int x, int y) const;
    // A secondary road, primary road or rail leaves toward d and one of them
    // leaves toward the opposite side; trails do not count.
    bool HasRoadThrough(int x, int y, CHexDirection d) const;
    bool IsWaterHexWithRoadAcross(int x, int y) const;
    // The neighbour toward d is water and the hex beyond it is land.
    bool IsBridgeSite(int x, int y, CHexDirection d) const;
    bool HasBridgeSite(int x, int y) const;

    // The square of half-size r around (x, y), clipped to the map; ends included.
    void GetClippedBox(int x, int y, int r, int& x0, int& x1, int& y0, int& y1) const;
    // " at (x, y)": the anchor that report texts put behind a unit line.
    static CStr FormatHexLocation(int x, int y);

    // Puts d into the layer after taking it out of every layer of the same
    // exclusive group.
    static void SetHexside(CMapCell& cell, CHexDirection d, int layer);

    // Keeps the overlapping hexes; new cells are default and new letters
    // NO_LETTER; labels at or beyond the new width or height are dropped. The
    // width is rounded as by the constructor.
    void Resize(int width, int height);
    // Moves every hex, letter and label by (dx, dy) within the unchanged size;
    // an odd dx first moves one further from zero so columns keep their
    // parity. What leaves the map is dropped, uncovered hexes are default.
    void Shift(int dx, int dy);

    int GetElevationLevel(int index) const { return m_elevations[index]; } // metres, index 0..13
    void SetElevationLevel(int index, int metres) { m_elevations[index] = metres; }
    int GetLetter(int x, int y) const { return m_letters.At(x, y); }
    void SetLetter(int x, int y, int letter) { m_letters.At(x, y) = letter; }
    int GetCompassOrientation() const { return m_compassOrientation; } // 0..7
    void SetCompassOrientation(int orientation) { m_compassOrientation = orientation; }
    // A second value of the file header, kept with the map and used by nothing.
    int GetSecondHeaderValue() const { return m_secondHeaderValue; }
    void SetSecondHeaderValue(int value) { m_secondHeaderValue = value; }
    const CMapLabelList& GetLabels() const { return m_labels; }
    CMapLabelList& GetLabels() { return m_labels; }

private:
    enum class ELabelRead { READ, END, BAD };

    void Allocate(int width, int height);
    void ResetElevations();
    void Discard();
    bool ReadFile(std::istream& in, int depth);
    bool ReadWholeMap(std::istream& in, int format);
    bool ReadSubMap(std::istream& in, int depth);
    bool ReadGrids(std::istream& in, int format);
    static ELabelRead ReadLabel(std::istream& in, CMapLabel& label);
    void InsertLabelByText(const CMapLabel& label);
    void MirrorHexsides();

    int m_format = 2;
    int m_width = 1;
    int m_height = 1;
    CHexGrid<CMapCell> m_cells;
    int m_elevations[ELEVATION_LEVELS] = {};
    CMapLabelList m_labels;
    CHexGrid<int> m_letters;
    int m_compassOrientation = 0;
    int m_secondHeaderValue = 0;
};
