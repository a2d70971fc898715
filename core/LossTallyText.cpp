/*
 * Writes and reads the loss tables as four lines of numbers. The tables are indexed by class and
 * then side but the text runs side by side, so WriteLine and ReadLine each walk one side across
 * the classes. Writer and reader must keep the same order: side, then losses before points.
 */
#include "LossTallyText.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

// Version 1 knew five target classes.
constexpr int SIX_CLASSES_VERSION = 2;

void WriteLine(std::ostream& out, const CLossTable& table, int side)
{
    for (int targetClass = 0; targetClass < TARGET_CLASS_COUNT; ++targetClass)
        out << (targetClass ? " " : "") << table[targetClass][side];
    out << '\n';
}

bool ReadLine(std::istream& in, int classes, CLossTable& table, int side)
{
    for (int targetClass = 0; targetClass < classes; ++targetClass)
        if (!(in >> table[targetClass][side]))
            return false;
    return true;
}

void CopyTable(const CLossTable& from, CLossTable& to)
{
    std::copy(&from[0][0], &from[0][0] + 2 * TARGET_CLASS_COUNT, &to[0][0]);
}

} // namespace

bool WriteLossTallyLines(std::ostream& out, const CLossTable& losses, const CLossTable& points)
{
    for (int side = 0; side < 2; ++side) {
        WriteLine(out, losses, side);
        WriteLine(out, points, side);
    }
    return static_cast<bool>(out);
}

bool ReadLossTallyLines(std::istream& in, int version, CLossTable& losses, CLossTable& points)
{
    // Has to match the text: reading skips line ends like blanks, so a sixth number asked of a
    // five-number line would come from the next line.
    const int classes = version >= SIX_CLASSES_VERSION ? TARGET_CLASS_COUNT : TARGET_CLASS_COUNT - 1;
    // Starting from zero is what gives the last class its 0 in a version 1 text.
    CLossTable readLosses = {};
    CLossTable readPoints = {};
    for (int side = 0; side < 2; ++side)
        if (!ReadLine(in, classes, readLosses, side) || !ReadLine(in, classes, readPoints, side))
            return false;
    CopyTable(readLosses, losses);
    CopyTable(readPoints, points);
    return true;
}
