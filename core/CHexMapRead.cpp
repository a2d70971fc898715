// The map file reader of CHexMap.
//
// Formats 1 and 2 hold a whole map: a header (format, width, height,
// checksum), the elevation levels ended by -1, the compass orientation and a
// second header value, one character grid for terrain and one for elevation,
// a grid per hexside layer named by its letter and ended by 'x', in format 2
// a letter grid, then label records to the end. Format 0 names another map
// file and cuts a window out of it, then adds its own labels.

#include "CHexMap.h"

#include "DataFile.h"
#include "MapChecksum.h"

#include <cstring>
#include <fstream>
#include <istream>
#include <limits>

namespace {

void SkipLine(std::istream& in)
{
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

bool IsValidSize(int size) { return size >= 1 && size <= CHexMap::MAX_SIZE; }
// A window further off than the widest map shows nothing of it.
bool IsValidOffset(int offset) { return offset >= -CHexMap::MAX_SIZE && offset <= CHexMap::MAX_SIZE; }

// '0'..'9' are 0..9 and 'a'..'d' 10..13; any other character decodes the
// same way and is then refused by the range check.
int ElevationFromMapChar(int c) { return c >= '0' && c <= '9' ? c - '0' : c - 87; }

} // namespace

bool CHexMap::Read(std::istream& in)
{
    return ReadFile(in, 0);
}

bool CHexMap::ReadFile(std::istream& in, int depth)
{
    int format = -1;
    in >> format;
    bool read = false;
    if (in) {
        if (format == 0)
            read = ReadSubMap(in, depth);
        else if (format == 1 || format == 2)
            read = ReadWholeMap(in, format);
    }
    if (!read)
        Discard();
    return read;
}

bool CHexMap::ReadWholeMap(std::istream& in, int format)
{
    int width = 0, height = 0, checksum = 0;
    if (!(in >> width >> height >> checksum) || !IsValidSize(width) || !IsValidSize(height))
        return false;
    // A stored odd width is kept: the file's hexes fill it exactly.
    m_format = format;
    Allocate(width, height);

    ResetElevations();
    for (int level = 0;; ++level) {
        int metres = 0;
        if (!(in >> metres))
            return false;
        if (metres == -1)
            break;
        if (level < ELEVATION_LEVELS)
            m_elevations[level] = metres;
    }
    if (!(in >> m_compassOrientation >> m_secondHeaderValue))
        return false;
    if (m_compassOrientation < 0 || m_compassOrientation >= COMPASS_ORIENTATIONS)
        return false;
    SkipLine(in);

    if (!ReadGrids(in, format))
        return false;

    m_labels.Clear();
    CMapLabel label;
    for (ELabelRead result; (result = ReadLabel(in, label)) != ELabelRead::END;) {
        if (result == ELabelRead::BAD)
            return false;
        m_labels.Append(label);
    }
    return ComputeMapChecksum(*this) == checksum;
}

bool CHexMap::ReadGrids(std::istream& in, int format)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const int c = in.get();
            if (!in)
                return false;
            m_cells.At(x, y).terrain = TerrainFromMapChar(static_cast<char>(c));
        }
        SkipLine(in);
    }
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const int index = ElevationFromMapChar(in.get());
            if (!in || index < 0 || index >= ELEVATION_LEVELS)
                return false;
            m_cells.At(x, y).elevationIndex = index;
        }
        SkipLine(in);
    }
    for (;;) {
        char letter = 0;
        if (!(in >> letter))
            return false;
        if (letter == 'x')
            break;
        const int layer = HexsideLayerFromLetter(letter);
        if (layer < 0)
            return false;
        SkipLine(in);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                CHexDirection& sides = m_cells.At(x, y).hexsides[layer];
                sides.SetFromMapChar(static_cast<char>(in.get()));
                // Only the six side bits make a hexside set.
                if (!in || sides.GetValue() < 0 || sides.GetValue() > CHexDirection::ALL)
                    return false;
            }
            SkipLine(in);
        }
    }
    SkipLine(in);
    if (format == 2) {
        // Letters only mark area boundaries; a short grid is not an error.
        for (int y = 0; y < m_height && in; ++y) {
            for (int x = 0; x < m_width; ++x) {
                char c = 0;
                if (in >> c)
                    m_letters.At(x, y) = c - 'A';
            }
            SkipLine(in);
        }
    }
    return true;
}

CHexMap::ELabelRead CHexMap::ReadLabel(std::istream& in, CMapLabel& label)
{
    if (!(in >> label.x >> label.y >> label.font >> label.alignment >> label.colour))
        return ELabelRead::END;
    in.get(); // the separator before the text
    if (!in)
        return ELabelRead::END;
    label.text.GetLine(in);
    return label.HasValidStyle() ? ELabelRead::READ : ELabelRead::BAD;
}

bool CHexMap::ReadSubMap(std::istream& in, int depth)
{
    // A sub-map naming itself, or two naming each other, would never end.
    if (depth >= MAX_SUB_MAP_DEPTH)
        return false;
    SkipLine(in);
    CStr baseName;
    baseName.GetLine(in);
    int xOffset = 0, yOffset = 0, width = 0, height = 0;
    if (!(in >> xOffset >> yOffset >> width >> height))
        return false;
    // The window's size is rounded as the constructor rounds a map's.
    if (!IsValidOffset(xOffset) || !IsValidOffset(yOffset) || width > MAX_SIZE || height > MAX_SIZE)
        return false;

    std::ifstream base;
    if (!OpenDataFile(baseName.GetText(), base) || !ReadFile(base, depth + 1))
        return false;
    Shift(-xOffset, -yOffset);
    Resize(width, height);
    MirrorHexsides();
    m_format = 0;

    CMapLabel label;
    for (ELabelRead result; (result = ReadLabel(in, label)) != ELabelRead::END;) {
        if (result == ELabelRead::BAD)
            return false;
        InsertLabelByText(label);
    }
    return true;
}

void CHexMap::InsertLabelByText(const CMapLabel& label)
{
    auto it = m_labels.begin();
    while (it != m_labels.end() && std::strcmp(it->text.GetText(), label.text.GetText()) <= 0)
        ++it;
    m_labels.InsertBefore(it.GetNode(), label);
}
