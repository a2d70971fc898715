/*
 * Supplies the map's colours by ground set and by side. Ground blends between two ends held in the
 * anonymous namespace, while the other ground colours are looked up in small tables; set indexes
 * them directly, so it must lie in 0..3.
 */
#include "Palette.h"

#include "Draw.h"

namespace palette {

const char* const GROUND_SET_NAMES[GROUND_SETS] = {"Normal", "Soft", "Mud", "Snow"};

namespace {
// Low and high ends of each set's elevation ramp.
const QColor g_low[GROUND_SETS] = {{118, 150, 92}, {124, 142, 88}, {128, 112, 80}, {214, 222, 230}};
const QColor g_high[GROUND_SETS] = {{206, 198, 152}, {196, 184, 140}, {182, 160, 122}, {252, 252, 252}};
} // namespace

QColor Ground(int set, int elevation)
{
    // Elevation 0 gives a weight of 0, 13 gives 1, and 6 about 0.46; dividing by 13.0 keeps the
    // fraction.
    return draw::Mix(g_low[set], g_high[set], elevation / 13.0);
}

QColor Sand(int set)
{
    const QColor sand[GROUND_SETS] = {{222, 204, 152}, {210, 190, 140}, {184, 160, 118}, {236, 230, 214}};
    return sand[set];
}

QColor Marsh(int set)
{
    const QColor marsh[GROUND_SETS] = {{112, 140, 104}, {108, 132, 98}, {114, 112, 84}, {206, 218, 224}};
    return marsh[set];
}

QColor RoughGround(int set)
{
    const QColor rough[GROUND_SETS] = {{156, 150, 118}, {150, 140, 110}, {140, 122, 96}, {222, 224, 226}};
    return rough[set];
}

QColor Side(int side) { return side == 0 ? QColor(70, 110, 170) : QColor(178, 64, 54); }
QColor SideDark(int side) { return side == 0 ? QColor(34, 58, 100) : QColor(104, 30, 26); }
QColor SideLight(int side) { return side == 0 ? QColor(150, 186, 226) : QColor(232, 158, 146); }

} // namespace palette
