/*
 * Paints the terrain sheets of the map, from plain ground to hexside pieces, and hands each
 * finished sheet to the ArtOutput. WriteTerrainSheets is the entry point; it and the Write helpers
 * make a sheet, let draw::ForEachCell or draw::PaintCell call a painter for its cells, and write
 * the sheet under a name built by MapFile. The painters work around an origin at the hex centre
 * and use the column and row to choose what to draw, so the meaning of a cell lies in their
 * switches and in the road tables. Random detail comes from generators seeded by numbers such as
 * row and column, not by the sheet size, so the full and half sheets ask for the same picture.
 * Within a cell the drawing order matters: later shapes cover earlier ones, and scattered 3D
 * objects go from the top of the cell to the bottom.
 */
#include "TerrainArt.h"

#include "ArtOutput.h"
#include "Draw.h"
#include "Palette.h"
#include "TerrainShapes.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace art;
using draw::Bit;

namespace {

const char* Size(bool half) { return half ? "50.bmp" : "100.bmp"; }
// The ending tells the two sizes apart: "2DFeatures" becomes 2DFeatures100.bmp at full size and
// 2DFeatures50.bmp at half size, both inside MAP_FOLDER.
QString MapFile(const QString& name, bool half) { return QString(MAP_FOLDER) + name + Size(half); }

// ---------------------------------------------------------------------------
// Ground

void PaintGround2D(QPainter& p, int set, int column, int row)
{
    // Rows below ELEVATION_ROWS are the height levels of the set; the rows after them are sand.
    const QColor base = row < ELEVATION_ROWS ? palette::Ground(set, row) : palette::Sand(set);
    const QPolygonF hex = draw::Hex2D(1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawPolygon(hex);
    // The clip is intersected with the one in force and not taken off again here, so it still
    // applies to whatever is drawn next in the same painter state.
    p.setClipPath([&] { QPainterPath path; path.addPolygon(hex); return path; }(), Qt::IntersectClip);
    // Set, row and column all go into the seed, so neighbouring cells do not share a speckle
    // pattern. Set 1, row 2, column 3 gives 1000 + 74 + 3 = 1077.
    shapes::Speckle(p, hex.boundingRect(), base, 1000u * set + 37u * row + column, 26, 0.9);
    if (row == GROUND_2D_BEACH_ROW) {
        // The seed leaves out the set, so the ripples of a column lie in the same places in each
        // ground set and only their tone differs.
        draw::Rng rng(column + 7);
        p.setPen(QPen(draw::Shade(base, 0.9), 0.6));
        for (int i = 0; i < 3; ++i) {
            const double y = rng.Range(-10, 10);
            p.drawLine(QPointF(-14, y), QPointF(14, y + rng.Range(-2, 2)));
        }
    }
}

// Gives the top colour of a 3D hex, from which PaintGround3D also derives the sides, the speckle
// and the rim. The beach row has no case of its own and takes the sand colour through the default.
// Set 3 has its own grey for impassible ground.
QColor Ground3DColour(int set, int row)
{
    if (row < ELEVATION_ROWS)
        return palette::Ground(set, row);
    switch (row) {
    case ROW3D_MARSH: return palette::Marsh(set);
    case ROW3D_ROUGH: return palette::RoughGround(set);
    case ROW3D_IMPASSIBLE: return set == 3 ? QColor(150, 150, 156) : QColor(96, 90, 84);
    default: return palette::Sand(set);
    }
}

// Builds the hex as a prism: first the three side faces, then the top over their upper edges, then
// detail clipped to the top, and last the bright rim. Drawing the faces after the top would cover
// the lower edge of the hex.
void PaintGround3D(QPainter& p, int set, int column, int row)
{
    const QColor top = Ground3DColour(set, row);
    const QColor side = set == 3 ? QColor(170, 170, 176) : draw::Mix(top, QColor(110, 90, 70), 0.45);
    const double h = 19.5;
    const QPointF down(0, h);
    // Side faces of the prism, lit from the upper left.
    const int faces[3][2] = {{5, 4}, {4, 3}, {3, 2}};
    // One brightness for each entry of the faces table, in the same order, falling from the left
    // face to the right one. The two arrays must be kept in step.
    const double light[3] = {0.86, 0.74, 0.62};
    for (int f = 0; f < 3; ++f) {
        const QPointF a = draw::Corner3D(faces[f][0]) * 1.02, b = draw::Corner3D(faces[f][1]) * 1.02;
        QPolygonF face;
        // The corners run along the top edge and back along the bottom one. Swapping the last two
        // would cross the outline over itself.
        face << a << b << b + down << a + down;
        p.setPen(Qt::NoPen);
        p.setBrush(draw::Shade(side, light[f]));
        p.drawPolygon(face);
        // One line per elevation step.
        p.setPen(QPen(draw::Shade(side, light[f] * 0.85), 0.8));
        // With h at 19.5 the lines fall at 6, 12 and 18 pixels below the top edge, so three of
        // them fit.
        for (double s = 6; s < h; s += 6)
            p.drawLine(a + QPointF(0, s), b + QPointF(0, s));
    }
    const QPolygonF hex = draw::Hex3D(1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(top);
    p.drawPolygon(hex);
    // The clip for the surface detail lives between this save and the restore below. The rim is
    // drawn after the restore because it runs along the edge of the hex, where the clip would cut
    // away part of its width.
    p.save();
    QPainterPath clip;
    clip.addPolygon(hex);
    p.setClipPath(clip, Qt::IntersectClip);
    // The same seed starts the speckle and the generator below, and the rocks add their index to
    // it. Changing the formula therefore changes the whole look of the cell.
    const unsigned seed = 5000u * set + 61u * row + column;
    shapes::Speckle(p, hex.boundingRect(), top, seed, 70, 1.4);
    draw::Rng rng(seed);
    if (row == ROW3D_MARSH) {
        for (int i = 0; i < 7; ++i) {
            const QPointF c(rng.Range(-38, 38), rng.Range(-14, 15));
            p.setPen(Qt::NoPen);
            p.setBrush(set == 3 ? QColor(196, 210, 222) : palette::WATER_LIGHT);
            p.drawEllipse(c, rng.Range(4, 8), rng.Range(1.5, 3));
        }
        // The reeds come after the pools so that they stand in front of the water. Each is a pair
        // of short strokes opening upwards from one foot point.
        p.setPen(QPen(draw::Shade(top, 0.7), 0.8));
        for (int i = 0; i < 22; ++i) {
            const QPointF c(rng.Range(-42, 42), rng.Range(-16, 18));
            p.drawLine(c, c + QPointF(-1, -3));
            p.drawLine(c, c + QPointF(1, -3));
        }
    } else if (row == ROW3D_ROUGH || row == ROW3D_IMPASSIBLE) {
        // Rough ground gets 9 small rocks of size 3 to 5, impassible ground 16 darker ones of size
        // 6 to 10.
        const int n = row == ROW3D_ROUGH ? 9 : 16;
        std::vector<QPointF> rocks;
        for (int i = 0; i < n; ++i)
            rocks.push_back({rng.Range(-38, 38), rng.Range(-14, 18)});
        // Sorted by y so that rocks lower in the cell, which are nearer to the viewer, are painted
        // last and overlap those behind. The sizes are drawn from the generator after the sort, so
        // they follow the sorted order.
        std::sort(rocks.begin(), rocks.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
        for (size_t i = 0; i < rocks.size(); ++i)
            shapes::Rock3D(p, rocks[i], row == ROW3D_ROUGH ? rng.Range(3, 5) : rng.Range(6, 10),
                           row == ROW3D_ROUGH ? palette::ROCK : draw::Shade(palette::ROCK, 0.75), seed + i, set == 3);
    } else if (row == ROW3D_BEACH) {
        p.setPen(QPen(draw::Shade(top, 0.9), 0.8));
        for (int i = 0; i < 4; ++i) {
            const double y = rng.Range(-14, 16);
            p.drawLine(QPointF(-40, y), QPointF(40, y + rng.Range(-2, 2)));
        }
    }
    p.restore();
    // A slightly lighter line along the upper edge, from corner 5 over corner 0 to corner 1.
    // PaintWater3D draws a dark line along the same two sides.
    p.setPen(QPen(draw::Shade(top, 1.08), 0.8));
    p.drawLine(draw::Corner3D(5) + QPointF(1, 0), draw::Corner3D(0) + QPointF(1, 1));
    p.drawLine(draw::Corner3D(0) + QPointF(1, 1), draw::Corner3D(1) + QPointF(-1, 1));
}

void WriteGround(ArtOutput& out)
{
    // Writes four sheets for each ground set: the 2D and the 3D ground, both at full and at half
    // size. The set's name from the palette becomes part of the file name.
    for (int set = 0; set < palette::GROUND_SETS; ++set) {
        for (bool half : {false, true}) {
            Sheet g2 = draw::MakeSheet(GROUND_2D, half);
            // The pair is the place of the hex centre inside the cell in full-size pixels. It is
            // the same for both sizes, since the painters always work in full-size coordinates.
            draw::ForEachCell(g2, GROUND_2D, half, {19, 15},
                              [&](QPainter& p, int c, int r) { PaintGround2D(p, set, c, r); });
            out.Write(MapFile(QString("2D") + palette::GROUND_SET_NAMES[set], half), g2, "terrain-ground");
            Sheet g3 = draw::MakeSheet(GROUND_3D, half);
            draw::ForEachCell(g3, GROUND_3D, half, {51, 21},
                              [&](QPainter& p, int c, int r) { PaintGround3D(p, set, c, r); });
            out.Write(MapFile(QString("3D") + palette::GROUND_SET_NAMES[set], half), g3, "terrain-ground");
        }
    }
}

// ---------------------------------------------------------------------------
// 2D features

QPainterPath HexPath2D(double grow)
{
    QPainterPath path;
    path.addPolygon(draw::Hex2D(grow));
    return path;
}

// Points scattered over the 2D hex, kept off the cleared corridors.
std::vector<QPointF> Scatter2D(unsigned seed, int count, double margin, int clear, double corridor)
{
    // Throws random points and keeps the good ones, so the result depends on the seed and on the
    // arguments alike: another corridor or margin changes which throws survive.
    draw::Rng rng(seed);
    std::vector<QPointF> points;
    // The margin is used twice: as the inset from the hex edge here and, times 1.3, as the least
    // distance between two points. A margin of 3.2 keeps points 4.16 pixels apart.
    const QPolygonF hex = draw::Hex2D(-margin);
    // The number of throws is capped at 30 for each wanted point, so a hex with little free room
    // ends the loop with fewer points instead of running for ever. Callers must accept a short or
    // empty list.
    for (int tries = 0; tries < count * 30 && int(points.size()) < count; ++tries) {
        const QPointF c(rng.Range(-17, 17), rng.Range(-14, 14));
        // The mask `clear` names the sides whose corridor to the centre has to stay free; 63 has
        // the bits of all six sides set, and 0 has none.
        if (!hex.containsPoint(c, Qt::OddEvenFill) || draw::InCorridor(c, clear, false, corridor))
            continue;
        bool crowded = false;
        for (QPointF q : points)
            crowded = crowded || std::hypot(q.x() - c.x(), q.y() - c.y()) < margin * 1.3;
        if (!crowded)
            points.push_back(c);
    }
    return points;
}

void Forest2D(QPainter& p, unsigned seed, int clear, bool jungle)
{
    // Jungle uses more and larger crowns in a fixed green, and ordinary forest the palette's
    // foliage colour.
    const QColor leaf = jungle ? QColor(58, 110, 60) : palette::FOLIAGE;
    // The shade of a crown is taken from its x position, which saves a second generator. The mask
    // leaves 0 to 3 for negative x too, so the factor is between 0.9 and 1.1: x = 2.5 gives 17,
    // then 1, then about 0.97.
    for (QPointF c : Scatter2D(seed, jungle ? 16 : 12, 3.2, clear, 5))
        shapes::Crown2D(p, c, jungle ? 4.2 : 3.8, draw::Shade(leaf, 0.9 + 0.2 * ((int(c.x() * 7) & 3) / 3.0)));
}

void Orchard2D(QPainter& p, int variant, int clear)
{
    // The trees stand on a square grid of 5.5 pixels that is turned by 30 degrees for each
    // variant. For variant 1 the tree at i = 1, j = 0 lands at about (4.76, 2.75).
    const double angle = variant * 30.0;
    const double ca = std::cos(angle * M_PI / 180), sa = std::sin(angle * M_PI / 180);
    const QPolygonF hex = draw::Hex2D(-2.5);
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j) {
            const QPointF c(i * 5.5 * ca - j * 5.5 * sa, i * 5.5 * sa + j * 5.5 * ca);
            // Grid points outside the inset hex or on a road are simply dropped, so the remaining
            // trees keep their straight rows.
            if (hex.containsPoint(c, Qt::OddEvenFill) && !draw::InCorridor(c, clear, false, 4.5))
                shapes::Crown2D(p, c, 2.1, palette::FOLIAGE_LIGHT);
        }
}

void Brush2D(QPainter& p, unsigned seed, int clear)
{
    // This generator only varies the shades. Scatter2D starts its own from the same seed, so extra
    // draws here do not move the bushes.
    draw::Rng rng(seed);
    for (QPointF c : Scatter2D(seed, 10, 2.5, clear, 4.5)) {
        p.setPen(Qt::NoPen);
        p.setBrush(draw::Shade(QColor(112, 130, 72), rng.Range(0.85, 1.1)));
        p.drawEllipse(c, 2.2, 1.7);
        p.drawEllipse(c + QPointF(1.6, 0.8), 1.5, 1.3);
    }
}

void Rough2D(QPainter& p, unsigned seed, bool broken)
{
    draw::Rng rng(seed);
    // Broken ground gets three short cracks and 7 stones, rough ground 11 stones and no cracks.
    if (broken) {
        p.setPen(QPen(QColor(132, 116, 90), 0.9));
        for (int i = 0; i < 3; ++i) {
            const QPointF a(rng.Range(-12, 12), rng.Range(-10, 10));
            p.drawLine(a, a + QPointF(rng.Range(-6, 6), rng.Range(-3, 3)));
        }
    }
    // The narrow corridors towards all six sides keep the stones off any road, so this picture
    // needs no variants by road pattern. The seed is one higher so that the stones do not repeat
    // the random sequence used for the cracks.
    for (QPointF c : Scatter2D(seed + 1, broken ? 7 : 11, 2.4, 63, 2.5))
        shapes::Stone2D(p, c, rng.Range(1.3, 2.2), draw::Shade(palette::ROCK, rng.Range(0.9, 1.2)), rng.Next());
}

void Marsh2D(QPainter& p, unsigned seed, bool swamp)
{
    draw::Rng rng(seed);
    p.setPen(Qt::NoPen);
    // Pools first, then reeds, then the trees of a swamp, so that each layer stands in front of
    // the one before. Swamp differs by more and darker pools, darker reeds and up to three trees.
    for (int i = 0; i < (swamp ? 5 : 3); ++i) {
        p.setBrush(swamp ? palette::WATER : palette::WATER_LIGHT);
        p.drawEllipse(QPointF(rng.Range(-11, 11), rng.Range(-9, 9)), rng.Range(2.5, 4.5), rng.Range(1.2, 2.2));
    }
    p.setPen(QPen(swamp ? QColor(52, 84, 48) : QColor(74, 104, 62), 0.7));
    for (int i = 0; i < 14; ++i) {
        const QPointF c(rng.Range(-14, 14), rng.Range(-11, 11));
        p.drawLine(c, c + QPointF(-0.8, -2.2));
        p.drawLine(c, c + QPointF(0.8, -2.2));
    }
    // The mask 0 asks for no corridor, so the trees may stand anywhere inside the inset hex.
    if (swamp)
        for (QPointF c : Scatter2D(seed + 3, 3, 4, 0, 0))
            shapes::Crown2D(p, c, 2.4, palette::FOLIAGE_DARK);
}

void Field2D(QPainter& p, int variant)
{
    const QColor tones[3] = {{188, 182, 110}, {160, 172, 96}, {200, 176, 112}};
    const QColor tone = tones[variant % 3];
    p.setPen(Qt::NoPen);
    // The partly transparent fill lets the ground sheet below show through, so one field picture
    // suits the different ground colours.
    p.setBrush(QColor(tone.red(), tone.green(), tone.blue(), 150));
    p.drawPolygon(draw::Hex2D(-1.5));
    p.setPen(QPen(draw::Shade(tone, 0.82), 0.6));
    const double angle = variant * 60.0 + 15.0;
    // The rotation is kept between save and restore, otherwise it would also turn whatever is
    // drawn later in this cell.
    p.save();
    p.rotate(angle);
    // The furrows are longer than the hex is wide so that they reach the edge at any angle. The
    // clip set in PaintFeature2D trims them.
    for (double y = -20; y <= 20; y += 2.5)
        p.drawLine(QPointF(-22, y), QPointF(22, y));
    p.restore();
}

void Vineyard2D(QPainter& p, int variant)
{
    p.save();
    // Rows and vines are laid out straight and the painter is turned by 30 degrees for each
    // variant; as with the fields, the caller's clip cuts off what sticks out.
    p.rotate(variant * 30.0);
    p.setPen(QPen(QColor(120, 96, 64), 0.5));
    p.setBrush(QColor(96, 120, 60));
    for (double y = -18; y <= 18; y += 3.6) {
        p.drawLine(QPointF(-20, y), QPointF(20, y));
        for (double x = -20; x <= 20; x += 3)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    p.restore();
}

void Bocage2D(QPainter& p, unsigned seed)
{
    draw::Rng rng(seed);
    QPen hedge(QColor(58, 88, 46), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(hedge);
    // A few field boundaries across the hex.
    for (int i = 0; i < 3; ++i) {
        // Half a turn is enough for a random direction, because the hedge runs both ways from its
        // middle point `o`. With 22 pixels to each side it crosses the hex, and the control point
        // near `o` gives it a slight bend.
        const double a = rng.Range(0, M_PI);
        const QPointF d(std::cos(a) * 22, std::sin(a) * 22);
        const QPointF o(rng.Range(-6, 6), rng.Range(-6, 6));
        QPainterPath path(o - d);
        path.quadTo(o + QPointF(rng.Range(-4, 4), rng.Range(-4, 4)), o + d);
        p.drawPath(path);
    }
    p.setPen(QPen(QColor(86, 120, 64), 0.9, Qt::DotLine));
    p.drawPolygon(draw::Hex2D(-2));
}

// Draws the houses of a village, town, city or industrial hex. The row picks number, size, roof
// colour and corridor width; a row without its own case gets the industrial style, so callers with
// other rows must pass the row of the style they want.
void BuiltUp2D(QPainter& p, unsigned seed, int row, int clear)
{
    draw::Rng rng(seed);
    struct Style {
        int houses;
        double size;
        QColor roof;
        double corridor;
    };
    Style s{};
    switch (row) {
    case ROW2D_VILLAGE: s = {5, 3.6, palette::ROOF, 3.2}; break;
    case ROW2D_TOWN: s = {12, 3.6, palette::ROOF, 1.6}; break;
    case ROW2D_CITY: s = {20, 3.8, QColor(150, 104, 90), 1.2}; break;
    default: s = {12, 4.4, palette::ROOF_GREY, 1.4}; break;
    }
    // The dense kinds get a grey, partly transparent base, so that the gaps between the houses
    // look paved.
    if (row == ROW2D_CITY || row == ROW2D_INDUSTRIAL) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(168, 164, 152, 170));
        p.drawPolygon(draw::Hex2D(-1.5));
    }
    // Almost half the house size is added to the corridor because Scatter2D tests only the middle
    // of a house. For a village that is 3.2 + 3.6 * 0.45 = 4.82 pixels, which keeps the walls as
    // well as the middle off the road.
    for (QPointF c : Scatter2D(seed, s.houses, s.size * 0.5, clear, s.corridor + s.size * 0.45)) {
        const double w = s.size * rng.Range(0.8, 1.2), h = s.size * rng.Range(0.55, 0.8);
        const QColor roof = draw::Shade(s.roof, rng.Range(0.88, 1.08));
        // The sign of a random number serves as a coin toss between a house lying along x and one
        // turned by 90 degrees.
        shapes::House2D(p, c, w, h, rng.Range(-1, 1) < 0 ? 0 : 90, roof);
        // About a third of the industrial buildings get a round chimney. The row is tested first,
        // so the other kinds do not use up a random number here.
        if (row == ROW2D_INDUSTRIAL && rng.Unit() < 0.35) {
            p.setPen(QPen(QColor(70, 70, 70), 0.6));
            p.setBrush(QColor(110, 96, 90));
            p.drawEllipse(c + QPointF(w * 0.3, 0), 1.1, 1.1);
        }
    }
}

void Water2D(QPainter& p, unsigned seed)
{
    p.setPen(Qt::NoPen);
    p.setBrush(palette::WATER);
    // Filled a little beyond the hex, within the wider clip PaintFeature2D sets for water, so that
    // adjoining water hexes show no seam of ground.
    p.drawPolygon(draw::Hex2D(0.6));
    draw::Rng rng(seed);
    p.setPen(QPen(palette::WATER_LIGHT, 0.7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // The range ends earlier on the right because each wave runs 3 to 5 pixels to the right
        // from its start.
        const QPointF c(rng.Range(-11, 9), rng.Range(-10, 10));
        p.drawLine(c, c + QPointF(rng.Range(3, 5), 0));
    }
}

void Rubble2D(QPainter& p, unsigned seed, bool large)
{
    draw::Rng rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 128, 160));
    p.drawPolygon(draw::Hex2D(-2));
    // Large rubble has up to 18 stones instead of 12. The corridors to all six sides stay open as
    // in Rough2D, and nearly a third of the stones are brick red among the concrete.
    for (QPointF c : Scatter2D(seed, large ? 18 : 12, 1.6, 63, 2.6))
        shapes::Stone2D(p, c, rng.Range(0.9, 1.8),
                        rng.Unit() < 0.3 ? QColor(150, 92, 76) : draw::Shade(palette::CONCRETE, rng.Range(0.75, 1.05)),
                        rng.Next());
}

// A bridge along the axis through side d and its opposite, across the whole hex.
void Bridge(QPainter& p, QPointF a, QPointF b, double width, bool damaged)
{
    // Unit vector along the bridge, with its perpendicular below. The ends must not coincide,
    // since the length is a divisor. Nothing else depends on the view, so the 2D and the 3D
    // features share this function.
    const QPointF dir = (b - a) / std::hypot((b - a).x(), (b - a).y());
    const QPointF n(-dir.y(), dir.x());
    auto deck = [&](QPointF from, QPointF to) {
        QPolygonF poly;
        poly << from + n * width / 2 << to + n * width / 2 << to - n * width / 2 << from - n * width / 2;
        p.setPen(QPen(QColor(60, 56, 52), 0.9));
        p.setBrush(QColor(176, 168, 156));
        p.drawPolygon(poly);
        p.setPen(QPen(QColor(96, 90, 84), 0.6));
        p.drawLine(from + n * (width / 2 - 0.8), to + n * (width / 2 - 0.8));
        p.drawLine(from - n * (width / 2 - 0.8), to - n * (width / 2 - 0.8));
    };
    if (!damaged) {
        deck(a, b);
        return;
    }
    // A damaged bridge is two decks that stop 0.6 widths short of the middle on either side. At a
    // width of 5 that leaves a gap of 6 pixels, with slanted strokes in the damage colour marking
    // the broken ends.
    const QPointF m = (a + b) / 2;
    deck(a, m - dir * width * 0.6);
    deck(m + dir * width * 0.6, b);
    p.setPen(QPen(palette::DAMAGE, 1.0));
    p.drawLine(m - dir * width * 0.6 + n * width * 0.5, m - dir * width * 0.2 - n * width * 0.5);
    p.drawLine(m + dir * width * 0.6 - n * width * 0.5, m + dir * width * 0.2 + n * width * 0.5);
}

void Impassible2D(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(98, 90, 84));
    p.drawPolygon(draw::Hex2D(0.6));
    // The seed is fixed and the function takes no column, so the peaks stand in the same places
    // wherever it is called.
    draw::Rng rng(99);
    for (int i = 0; i < 9; ++i) {
        const QPointF c(rng.Range(-12, 12), rng.Range(-10, 10));
        QPolygonF peak;
        peak << c + QPointF(-4, 2) << c + QPointF(0, -3.5) << c + QPointF(4, 2);
        p.setPen(QPen(QColor(60, 54, 50), 0.6));
        p.setBrush(QColor(140, 130, 120));
        p.drawPolygon(peak);
    }
}

// Looks up which sides must stay clear for the road in a cell. A cell that is not in the table
// gives 0, and the feature is then drawn without any corridor. The count `n` must not exceed the
// length of the table.
int ClearFor(const RoadAwareCell* cells, int n, int column, int row)
{
    for (int i = 0; i < n; ++i)
        if (cells[i].column == column && cells[i].row == row)
            return cells[i].clear;
    return 0;
}

void PaintFeature2D(QPainter& p, int column, int row)
{
    // Row 2, column 3 gives 700 + 62 + 3 = 765. The columns of a row thus differ only in their
    // seed where the feature takes no variant.
    const unsigned seed = 700u + 31u * row + column;
    // Water and impassible ground fill slightly more than the hex and need the wider clip; the
    // other features are cut exactly at its edge.
    p.setClipPath(HexPath2D(row == ROW2D_WATER || row == ROW2D_IMPASSIBLE ? 1 : 0), Qt::IntersectClip);
    switch (row) {
    case ROW2D_FOREST: Forest2D(p, seed, 0, false); break;
    case ROW2D_ORCHARD: Orchard2D(p, column, 0); break;
    case ROW2D_ROUGH: Rough2D(p, seed, false); break;
    case ROW2D_MARSH: Marsh2D(p, seed, false); break;
    case ROW2D_SWAMP: Marsh2D(p, seed, true); break;
    case ROW2D_FIELD: Field2D(p, column); break;
    case ROW2D_INDUSTRIAL:
    case ROW2D_CITY:
    // Towns, cities and industry are so dense that corridors to all six sides are kept open at
    // once. A village without roads passes 0 and may use the whole hex.
    case ROW2D_TOWN: BuiltUp2D(p, seed, row, 63); break;
    case ROW2D_VILLAGE: BuiltUp2D(p, seed, row, 0); break;
    case ROW2D_WATER: Water2D(p, seed); break;
    case ROW2D_ORCHARD_ROAD: Orchard2D(p, column, ClearFor(ORCHARD_ROAD_2D, 6, column, row)); break;
    case ROW2D_RUBBLE: Rubble2D(p, seed, column >= 3); break;
    // The first three columns are the damaged bridges and the next three the intact ones, each
    // over the three axes of the hex. Column 4 is axis 1, from side 1 to side 4, intact.
    case ROW2D_WATER_BRIDGE: {
        const int axis = column % 3;
        Bridge(p, draw::SideMiddle2D(axis) * 1.1, draw::SideMiddle2D(axis + 3) * 1.1, 5, column < 3);
        break;
    }
    case ROW2D_IMPASSIBLE: Impassible2D(p); break;
    case ROW2D_BOCAGE: Bocage2D(p, seed); break;
    case ROW2D_VINEYARD: Vineyard2D(p, column); break;
    case ROW2D_BRUSH: Brush2D(p, seed, 0); break;
    case ROW2D_BRUSH_ROAD: Brush2D(p, seed, ClearFor(BRUSH_ROAD_2D, 6, column, row)); break;
    case ROW2D_BROKEN: Rough2D(p, seed, true); break;
    case ROW2D_JUNGLE: Forest2D(p, seed, 0, true); break;
    // The road variants fill several rows, three for forest and two for villages, so they are
    // tested as ranges. BuiltUp2D gets the plain village row here, as the actual row would select
    // the industrial style.
    default:
        if (row >= ROW2D_FOREST_ROAD && row < ROW2D_FOREST_ROAD + 3)
            Forest2D(p, seed, ClearFor(FOREST_ROAD_2D, 18, column, row), false);
        else if (row >= ROW2D_VILLAGE_ROAD && row < ROW2D_VILLAGE_ROAD + 2)
            BuiltUp2D(p, seed, ROW2D_VILLAGE, ClearFor(VILLAGE_ROAD_2D, 12, column, row));
        break; // rows 11 and 20 are not used
    }
}

// ---------------------------------------------------------------------------
// Roads and rails by pattern

enum class Road { TRAIL, SECONDARY, PRIMARY, RAIL, DAMAGED_RAIL };

// Draws a road or rail hex as straight spokes from the centre to each side in the pattern. A
// pattern without bits draws nothing.
void PaintRoads(QPainter& p, Road road, int pattern, bool threeD)
{
    // The 3D hexes are larger, so widths and sleeper spacing grow by 1.4 there.
    const double k = threeD ? 1.4 : 1.0;
    std::vector<QPointF> ends;
    // The factor 1.08 carries each spoke a little past the side, so that the roads of two
    // neighbouring hexes meet without a gap.
    for (int d = 0; d < 6; ++d)
        if (pattern & Bit(d))
            ends.push_back((threeD ? draw::SideMiddle3D(d) : draw::SideMiddle2D(d)) * 1.08);
    const QPointF c(0, 0);
    // Draws one stroke over all spokes before the next is begun. Casing and surface are separate
    // passes for this reason: finishing one spoke at a time would lay the dark casing of the next
    // across the junction.
    auto all = [&](double width, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
        p.setPen(QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin));
        for (QPointF e : ends)
            p.drawLine(c, e);
    };
    switch (road) {
    case Road::TRAIL: all(2.4 * k, palette::TRAIL); break;
    case Road::SECONDARY:
        all(3.2 * k + 1.6, palette::ROAD_CASING);
        all(3.2 * k, palette::SECONDARY);
        break;
    case Road::PRIMARY:
        all(4.2 * k + 1.8, palette::ROAD_CASING);
        all(4.2 * k, palette::PRIMARY);
        all(0.6, QColor(190, 170, 120), Qt::DashLine);
        break;
    case Road::RAIL:
    case Road::DAMAGED_RAIL: {
        // Sleepers across, then the rail line.
        p.setPen(QPen(QColor(110, 96, 82), 0.9 * k));
        for (QPointF e : ends) {
            const double len = std::hypot(e.x(), e.y());
            const QPointF dir = e / len, n(-dir.y(), dir.x());
            // Sleepers sit every 2.6 pixels, or 3.64 in 3D, from just outside the centre to the
            // end of the spoke. They are drawn before the rail so that its line runs over them
            // unbroken.
            for (double t = 1.5; t < len; t += 2.6 * k)
                p.drawLine(dir * t + n * 2.0 * k, dir * t - n * 2.0 * k);
        }
        all(1.5 * k, palette::RAIL);
        if (road == Road::DAMAGED_RAIL) {
            p.setPen(QPen(palette::DAMAGE, 1.4 * k, Qt::SolidLine, Qt::RoundCap));
            for (QPointF e : ends) {
                // The damage mark is a cross a little beyond the middle of the spoke. Its strokes
                // follow the two diagonals between `n` and `dir`; `dir` points back to the centre,
                // which does not matter as both strokes are symmetric about `m`.
                const QPointF m = e * 0.55, n(-e.y() / std::hypot(e.x(), e.y()), e.x() / std::hypot(e.x(), e.y()));
                const QPointF dir(-n.y(), n.x());
                p.drawLine(m + (n + dir) * 2.4 * k, m - (n + dir) * 2.4 * k);
                p.drawLine(m + (n - dir) * 2.4 * k, m - (n - dir) * 2.4 * k);
            }
        }
        break;
    }
    }
}

void WriteRoads(ArtOutput& out, bool half)
{
    const struct {
        const char* name;
        Road road;
    } kinds[] = {{"Trails", Road::TRAIL},
                 {"Secondary", Road::SECONDARY},
                 {"Primary", Road::PRIMARY},
                 {"Rails", Road::RAIL},
                 {"Damage", Road::DAMAGED_RAIL}};
    // Each kind becomes a 2D and a 3D sheet with the same order of patterns, so a pattern has the
    // same column and row in each of them.
    for (const auto& kind : kinds) {
        for (bool threeD : {false, true}) {
            const SheetGrid grid = threeD ? ROADS_3D : ROADS_2D;
            Sheet sheet = draw::MakeSheet(grid, half);
            draw::ForEachCell(sheet, grid, half, threeD ? QPointF(42, 21) : QPointF(18, 15), [&](QPainter& p, int c, int r) {
                // The patterns fill the sheet row by row, six to a row: row 2, column 3 is pattern
                // 15. Cells beyond the last pattern are left unpainted.
                const int place = r * 6 + c;
                if (place < ROAD_PATTERN_COUNT)
                    PaintRoads(p, kind.road, ROAD_PATTERNS[place], threeD);
            });
            out.Write(MapFile(QString(threeD ? "3D" : "2D") + kind.name, half), sheet, "terrain-roads");
        }
    }
}

// ---------------------------------------------------------------------------
// 2D hexsides

enum class Line { STREAM, RIVER, GULLY, CANAL, DUNES, DITCH };

// Draws one line along a hexside from `a` to `b`, which must be different points. The 2D hexsides
// use it with k = 1, the 3D segments with 1.5 and the 3D ditch with 1.6; k scales the width of the
// line but not that of its casing.
void PaintSideLine(QPainter& p, Line line, QPointF a, QPointF b, double k)
{
    switch (line) {
    case Line::STREAM: shapes::CasedLine(p, a, b, 2.4 * k, palette::STREAM, QColor(70, 110, 150, 200), 0.4); break;
    case Line::RIVER:
        shapes::CasedLine(p, a, b, 3.6 * k, palette::WATER, palette::WATER_DARK, 0.7);
        p.setPen(QPen(palette::WATER_LIGHT, 0.8 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        break;
    case Line::CANAL:
        shapes::CasedLine(p, a, b, 3.4 * k, QColor(96, 130, 160), QColor(150, 146, 140), 1.0);
        break;
    case Line::GULLY: {
        shapes::CasedLine(p, a, b, 2.4 * k, QColor(122, 92, 60), QColor(88, 62, 40), 0.5);
        break;
    }
    case Line::DUNES: {
        // The unit vector at right angles to the side. The two control points lie on opposite
        // sides of the line, which bends the dune into a flat S.
        const QPointF d = b - a, n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
        QPainterPath path(a);
        path.cubicTo(a + d / 3 + n * 2 * k, a + d * 2 / 3 - n * 2 * k, b);
        p.setPen(QPen(QColor(176, 146, 92), 3.0 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        // The same path again, narrower and lighter, gives the dune a bright crest between darker
        // edges.
        p.setPen(QPen(QColor(236, 214, 160), 1.2 * k, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        break;
    }
    case Line::DITCH: {
        shapes::CasedLine(p, a, b, 2.0 * k, QColor(70, 60, 50), QColor(40, 34, 30), 0.4);
        const QPointF d = b - a, n = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y());
        p.setPen(QPen(QColor(40, 34, 30), 0.8 * k));
        // The ticks stand on one side only, starting beside the ditch. Swapping `a` and `b` would
        // move them to the other side.
        for (double t = 0.15; t < 0.95; t += 0.2)
            p.drawLine(a + d * t + n * 1.2 * k, a + d * t + n * 3.2 * k);
        break;
    }
    }
}

enum class Bank { CLIFF, EMBANK, DIKE, ESCARP };

// A bank on side d of the hex, ticks towards the neighbour (the lower side).
void PaintBank2D(QPainter& p, Bank bank, int d)
{
    // For side 5 this asks for corner 6, so the corner lookup has to accept one index past the
    // last corner. The 3D side painters rely on the same.
    const QPointF a = draw::Corner2D(d), b = draw::Corner2D(d + 1);
    const QPointF m = (a + b) / 2;
    // The origin is the hex centre, so the direction to the middle of the side points out of the
    // hex. Cliff and escarpment send their ticks that way.
    const QPointF out = m / std::hypot(m.x(), m.y());
    const QPointF along = (b - a) / std::hypot((b - a).x(), (b - a).y());
    // Both ends are drawn in by 0.8 pixels so that banks on adjoining sides do not run into each
    // other at the corner.
    const QPointF a2 = a + along * 0.8, b2 = b - along * 0.8;
    switch (bank) {
    case Bank::CLIFF:
        shapes::CasedLine(p, a2, b2, 2.4, QColor(88, 80, 74), QColor(50, 46, 42), 0.4);
        p.setPen(QPen(QColor(50, 46, 42), 1.0));
        for (double t = 0.1; t <= 0.9; t += 0.2)
            p.drawLine(a2 + (b2 - a2) * t, a2 + (b2 - a2) * t + out * 3.2);
        break;
    case Bank::ESCARP:
        shapes::CasedLine(p, a2, b2, 1.6, QColor(150, 110, 70), QColor(110, 78, 48), 0.3);
        p.setPen(QPen(QColor(110, 78, 48), 0.8));
        for (double t = 0.1; t <= 0.9; t += 0.2)
            p.drawLine(a2 + (b2 - a2) * t, a2 + (b2 - a2) * t + out * 2.4);
        break;
    case Bank::EMBANK:
        // Embankment and dike are shifted inwards, onto this hex, and have no ticks.
        shapes::CasedLine(p, a2 - out * 0.6, b2 - out * 0.6, 2.2, QColor(190, 168, 122), QColor(130, 108, 76), 0.5);
        break;
    case Bank::DIKE:
        shapes::CasedLine(p, a2 - out * 0.8, b2 - out * 0.8, 3.0, QColor(120, 150, 96), QColor(80, 100, 62), 0.6);
        p.setPen(QPen(QColor(168, 190, 140), 0.7));
        p.drawLine(a2 - out * 1.2, b2 - out * 1.2);
        break;
    }
}

enum class Crossing { FORD, LIGHT, MEDIUM, HEAVY };

// A crossing over the side: across the side at its middle.
void PaintCrossing(QPainter& p, Crossing crossing, QPointF a, QPointF b, double k)
{
    const QPointF m = (a + b) / 2;
    const QPointF along = (b - a) / std::hypot((b - a).x(), (b - a).y());
    const QPointF across(-along.y(), along.x());
    // Half the length of the crossing: the deck reaches 6.5 * k to each side of the hexside, so 13
    // pixels in 2D and 26 in 3D, where k is 2.
    const double len = 6.5 * k;
    if (crossing == Crossing::FORD) {
        p.setPen(QPen(QColor(120, 100, 70), 0.6));
        p.setBrush(QColor(214, 196, 150));
        // Five stones from one end to the other. The small shift along the side sets them in a
        // slightly slanted row, and the limit of 1.01 makes sure that the last one is included.
        for (double t = -1; t <= 1.01; t += 0.5)
            p.drawEllipse(m + across * len * t + along * (t * 0.8), 1.6 * k, 1.3 * k);
        return;
    }
    // The class of a bridge shows in its width, 2.4, 3.4 or 4.4 times k; the light one is also
    // wood brown, and the heavy one has a line down the middle.
    const double width = (crossing == Crossing::LIGHT ? 2.4 : crossing == Crossing::MEDIUM ? 3.4 : 4.4) * k;
    QPolygonF deck;
    deck << m - across * len + along * width / 2 << m + across * len + along * width / 2
         << m + across * len - along * width / 2 << m - across * len - along * width / 2;
    p.setPen(QPen(QColor(50, 46, 42), 0.8));
    p.setBrush(crossing == Crossing::LIGHT ? QColor(170, 130, 86) : QColor(182, 176, 166));
    p.drawPolygon(deck);
    if (crossing == Crossing::HEAVY) {
        p.setPen(QPen(QColor(70, 66, 62), 0.6));
        p.drawLine(m - across * len, m + across * len);
    }
    // Abutment ticks.
    p.setPen(QPen(QColor(50, 46, 42), 0.8));
    // The sign `s` picks the end of the bridge, and the two strokes there flare outwards from the
    // corners of the deck.
    for (double s : {-1.0, 1.0}) {
        const QPointF e = m + across * len * s;
        p.drawLine(e + along * (width / 2 + 1.2 * k) + across * s * 1.2 * k, e + along * width / 2);
        p.drawLine(e - along * (width / 2 + 1.2 * k) + across * s * 1.2 * k, e - along * width / 2);
    }
}

void PaintHexside2D(QPainter& p, int column, int row)
{
    auto lines = [&](Line line) {
        // The column number plus one is a set of sides: column 0 is side 0, column 4 gives 5 and
        // so sides 0 and 2, and column 6 has all three. Three sides are enough because a line
        // looks the same from both hexes that share it.
        const int n = column + 1;
        for (int d = 0; d < 3; ++d)
            if (n & Bit(d))
                PaintSideLine(p, line, draw::Corner2D(d), draw::Corner2D(d + 1), 1.0);
    };
    auto crossing = [&](Crossing c) {
        // Crossings use one column for each of the first three sides and leave the others blank.
        if (column < 3)
            PaintCrossing(p, c, draw::Corner2D(column), draw::Corner2D(column + 1), 1.0);
    };
    auto bank = [&](Bank b) {
        // Banks need all six sides, because a bank looks different from its upper and its lower
        // hex.
        if (column < 6)
            PaintBank2D(p, b, column);
    };
    switch (row) {
    case HEXROW_STREAM: lines(Line::STREAM); break;
    case HEXROW_RIVER: lines(Line::RIVER); break;
    case HEXROW_GULLY: lines(Line::GULLY); break;
    case HEXROW_CANAL: lines(Line::CANAL); break;
    case HEXROW_DUNES: lines(Line::DUNES); break;
    case HEXROW_DITCH: lines(Line::DITCH); break;
    case HEXROW_LT_BRIDGE: crossing(Crossing::LIGHT); break;
    case HEXROW_MED_BRIDGE: crossing(Crossing::MEDIUM); break;
    case HEXROW_HVY_BRIDGE: crossing(Crossing::HEAVY); break;
    case HEXROW_FORD: crossing(Crossing::FORD); break;
    case HEXROW_CLIFF: bank(Bank::CLIFF); break;
    case HEXROW_EMBANK: bank(Bank::EMBANK); break;
    case HEXROW_DIKE: bank(Bank::DIKE); break;
    case HEXROW_ESCARP: bank(Bank::ESCARP); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// 3D features and trees

struct Placed {
    QPointF at;
    int kind;
    double size;
    unsigned seed;
};

// The 3D counterpart of Scatter2D, with spacing and margin given separately. It may also return
// fewer points than asked for, and it returns them sorted from back to front, which callers rely
// on for overlap.
std::vector<QPointF> Scatter3D(unsigned seed, int count, double spacing, int clear, double corridor, double margin = 4)
{
    draw::Rng rng(seed);
    std::vector<QPointF> points;
    const QPolygonF hex = draw::Hex3D(-margin);
    for (int tries = 0; tries < count * 40 && int(points.size()) < count; ++tries) {
        const QPointF c(rng.Range(-48, 48), rng.Range(-20, 21));
        if (!hex.containsPoint(c, Qt::OddEvenFill) || draw::InCorridor(c, clear, true, corridor))
            continue;
        bool crowded = false;
        // Horizontal distance counts only 0.6, as the hex is seen at a slant and objects are
        // packed closer in depth. A spacing of 9 keeps points 4.5 pixels apart vertically but 7.5
        // horizontally.
        for (QPointF q : points)
            crowded = crowded || std::hypot((q.x() - c.x()) * 0.6, q.y() - c.y()) < spacing * 0.5;
        if (!crowded)
            points.push_back(c);
    }
    // A smaller y is further away, so drawing in this order lets nearer trees and houses cover
    // those behind them.
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return points;
}

// Draws the plants of one hex in one of three ways: orchards on a grid, brush as low bushes, and
// forest or jungle as scattered trees. The first two return early, so the count, size and leaf
// colour set above apply only to the last.
void Trees3D(QPainter& p, unsigned seed, int row, int clear, bool snow)
{
    draw::Rng rng(seed);
    int count = 16;
    double size = 10, corridor = 7.5;
    QColor leaf = palette::FOLIAGE;
    bool conifers = false;
    if (row == ROW3D_ORCHARD || row == ROW3D_ORCHARD_ROAD) {
        // Rows of small round trees.
        std::vector<QPointF> points;
        const QPolygonF hex = draw::Hex3D(-5);
        // The outer loop runs down the hex, so the points are already in back-to-front order and
        // need no sorting.
        for (double y = -17; y <= 19; y += 6)
            for (double x = -44; x <= 44; x += 9) {
                const QPointF c(x + (int(y) % 2) * 2 + (int(seed) % 6) - 2.5, y);
                if (hex.containsPoint(c, Qt::OddEvenFill) && !draw::InCorridor(c, clear, true, 7))
                    points.push_back(c);
            }
        for (QPointF c : points)
            shapes::Tree3D(p, c, 6.5, palette::FOLIAGE_LIGHT, snow, false);
        return;
    }
    if (row == ROW3D_BRUSH || row == ROW3D_BRUSH_ROAD) {
        // The positions come from Scatter3D and do not depend on `snow`, so the snowy sheet has
        // its bushes in the same places.
        for (QPointF c : Scatter3D(seed, 16, 9, clear, 6)) {
            p.setPen(QPen(QColor(86, 100, 56), 0.6));
            p.setBrush(snow ? QColor(226, 230, 226) : draw::Shade(QColor(118, 134, 74), rng.Range(0.85, 1.1)));
            p.drawEllipse(c - QPointF(0, 2), 3.6, 2.6);
            p.drawEllipse(c + QPointF(2.6, -1.2), 2.6, 2.0);
        }
        return;
    }
    if (row == ROW3D_JUNGLE) {
        count = 22;
        size = 12;
        leaf = QColor(58, 110, 60);
    }
    for (QPointF c : Scatter3D(seed, count, size * 0.9, clear, corridor)) {
        // Roughly a third of the forest trees are conifers. Jungle compares with 0 and gets none,
        // yet still draws the number, so the sequence for size and shade advances alike.
        conifers = rng.Unit() < (row == ROW3D_JUNGLE ? 0.0 : 0.35);
        shapes::Tree3D(p, c, size * rng.Range(0.8, 1.15), draw::Shade(leaf, rng.Range(0.85, 1.12)), snow, conifers);
    }
}

void BuiltUp3D(QPainter& p, unsigned seed, int kind, int clear)
{
    draw::Rng rng(seed);
    struct Style {
        int houses;
        double w, h;
        QColor roof;
    };
    // Each style is the number of houses, their width and height, and the roof colour. As in
    // BuiltUp2D, the default is the industrial style.
    Style s{};
    switch (kind) {
    case ROW3D_VILLAGE: s = {6, 9, 5, palette::ROOF}; break;
    case ROW3D_TOWN: s = {14, 9, 7, palette::ROOF}; break;
    case ROW3D_CITY: s = {22, 9, 12, QColor(150, 104, 90)}; break;
    default: s = {12, 12, 8, palette::ROOF_GREY}; break;
    }
    if (kind == ROW3D_CITY || kind == ROW3D_INDUSTRIAL) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(168, 164, 152, 180));
        p.drawPolygon(draw::Hex3D(-2));
    }
    // Villages keep wide corridors, 6.5 + 9 * 0.35 = 9.65 pixels. With all six corridors open that
    // would leave too little room for a town, which therefore uses 4 + 9 * 0.2 = 5.8.
    const double corridor = kind == ROW3D_VILLAGE || clear != 63 ? 6.5 + s.w * 0.35 : 4.0 + s.w * 0.2;
    for (QPointF c : Scatter3D(seed, s.houses, s.w * 0.95, clear, corridor, 6)) {
        const double w = s.w * rng.Range(0.75, 1.2), h = s.h * rng.Range(0.7, 1.3);
        shapes::House3D(p, c, w, 7, h, draw::Shade(palette::WALL, rng.Range(0.9, 1.06)),
                        draw::Shade(s.roof, rng.Range(0.88, 1.08)), false);
        // The chimney is drawn straight after its own building, so that buildings further down the
        // cell can still cover it.
        if (kind == ROW3D_INDUSTRIAL && rng.Unit() < 0.4) {
            p.setPen(QPen(QColor(70, 60, 56), 0.6));
            p.setBrush(QColor(130, 100, 90));
            p.drawRect(QRectF(c.x() + w * 0.25, c.y() - h - 12, 2.4, 10));
        }
    }
}

void Field3D(QPainter& p, int variant, int row)
{
    const QPolygonF hex = draw::Hex3D(-1);
    QPainterPath clip;
    clip.addPolygon(hex);
    // The lines below are drawn longer than the hex on purpose and depend on this clip, which
    // stays set when the function returns.
    p.setClipPath(clip, Qt::IntersectClip);
    if (row == ROW3D_FIELD) {
        const QColor tones[3] = {{188, 182, 110}, {160, 172, 96}, {200, 176, 112}};
        const QColor tone = tones[variant % 3];
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(tone.red(), tone.green(), tone.blue(), 160));
        p.drawPolygon(hex);
        p.setPen(QPen(draw::Shade(tone, 0.82), 0.8));
        // Even variants lean one way and odd ones the other, and each further pair leans more:
        // variants 0 to 3 give -0.25, 0.25, -0.5 and 0.5.
        const double slope = (variant % 2 ? 0.25 : -0.25) * (1 + variant / 2);
        // The furrows start well outside the hex, since a slanted one moves sideways on its way
        // down. At a slope of 0.5 that is 25 pixels, which would otherwise leave a corner empty.
        for (double x = -80; x <= 80; x += 4)
            p.drawLine(QPointF(x, -25), QPointF(x + slope * 50, 25));
    } else if (row == ROW3D_VINEYARD) {
        for (double y = -18; y <= 20; y += 4.5) {
            p.setPen(QPen(QColor(120, 96, 64), 0.6));
            p.drawLine(QPointF(-50, y), QPointF(50, y));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(92, 118, 58));
            // The variant shifts the vines sideways by a pixel each, which is the only difference
            // between the vineyard columns.
            for (double x = -48 + variant; x <= 48; x += 4)
                p.drawEllipse(QPointF(x, y - 1.5), 1.5, 1.7);
        }
    } else if (row == ROW3D_BOCAGE) {
        draw::Rng rng(900 + variant);
        for (int i = 0; i < 3; ++i) {
            const double y0 = rng.Range(-20, 20), y1 = rng.Range(-20, 20);
            QPainterPath hedge(QPointF(-55, y0));
            hedge.quadTo(QPointF(rng.Range(-20, 20), rng.Range(-20, 20)), QPointF(55, y1));
            // A wide dark stroke first, then a narrower light one moved up by 1.5 pixels, which
            // makes the hedge look raised and lit from above.
            p.setPen(QPen(QColor(46, 74, 40), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(hedge);
            p.setPen(QPen(QColor(80, 116, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(hedge.translated(0, -1.5));
        }
    }
}

void Swamp3D(QPainter& p, unsigned seed, int clear)
{
    draw::Rng rng(seed);
    QPainterPath clip;
    clip.addPolygon(draw::Hex3D(-1));
    // Only the pools are clipped to the hex. The clip is removed before the trees and reeds, so
    // that a crown near the edge is not cut off.
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    for (int i = 0; i < 6; ++i) {
        const QPointF c(rng.Range(-36, 36), rng.Range(-13, 14));
        // A pool that would lie on the road is left out and not replaced, so a swamp with roads
        // can have fewer than six.
        if (draw::InCorridor(c, clear, true, 9))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(palette::WATER);
        p.drawEllipse(c, rng.Range(5, 9), rng.Range(2, 3.5));
    }
    p.restore();
    // Trees and reeds use shifted seeds, so that they do not land on the same points as each
    // other.
    for (QPointF c : Scatter3D(seed + 5, 6, 14, clear, 8))
        shapes::Tree3D(p, c, 8, palette::FOLIAGE_DARK, false, false);
    p.setPen(QPen(QColor(60, 90, 52), 0.8));
    for (QPointF c : Scatter3D(seed + 9, 16, 5, clear, 6)) {
        p.drawLine(c, c + QPointF(-1.2, -4));
        p.drawLine(c, c + QPointF(1.2, -4));
    }
}

void Rubble3D(QPainter& p, unsigned seed, bool large)
{
    draw::Rng rng(seed);
    for (QPointF c : Scatter3D(seed, large ? 18 : 12, 7, 0, 0, 6)) {
        // Three in ten pieces are remains of walls, the others rocks of concrete or brick.
        if (rng.Unit() < 0.3) {
            // A broken wall.
            p.setPen(QPen(QColor(90, 84, 78), 0.6));
            p.setBrush(palette::WALL);
            QPolygonF wall;
            const double w = rng.Range(5, 9), h = rng.Range(4, large ? 10 : 7);
            // The outline starts at the left foot and goes round over an uneven top back to the
            // right foot. The wall stands on `c`, which fits the back-to-front order of the
            // points.
            wall << c + QPointF(-w / 2, 0) << c + QPointF(-w / 2, -h) << c + QPointF(0, -h * 0.6)
                 << c + QPointF(w / 4, -h * 0.9) << c + QPointF(w / 2, -h * 0.3) << c + QPointF(w / 2, 0);
            p.drawPolygon(wall);
        } else {
            shapes::Rock3D(p, c, rng.Range(3, 5), rng.Unit() < 0.4 ? QColor(150, 96, 80) : palette::CONCRETE, rng.Next(),
                           false);
        }
    }
}

void Trench3D(QPainter& p, int variant)
{
    draw::Rng rng(1300 + variant);
    QPainterPath path;
    QPointF at(-36, rng.Range(-6, 6));
    path.moveTo(at);
    // Six steps of 12 pixels lead from x = -36 to x = 36. The sign alternates, so the trench
    // zigzags around its starting height and does not drift off the hex.
    for (int i = 0; i < 6; ++i) {
        at += QPointF(12, (i % 2 ? 1 : -1) * rng.Range(4, 8));
        path.lineTo(at);
    }
    // The same path is drawn twice: 6 pixels wide for the earth thrown up and 3 pixels wide for
    // the trench, leaving a rim of 1.5 pixels on either side. The mitred joins keep the corners
    // sharp.
    p.setPen(QPen(QColor(150, 130, 96), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(66, 52, 40), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
}

void Fortification3D(QPainter& p, int kind)
{
    switch (kind) {
    case FORT3D_BUNKER: {
        shapes::House3D(p, {0, 8}, 26, 12, 9, palette::CONCRETE, QColor(132, 132, 126), false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(-8, 1, 16, 2.5));
        break;
    }
    case FORT3D_PILLBOX: {
        p.setPen(QPen(QColor(80, 80, 76), 0.8));
        p.setBrush(palette::CONCRETE);
        p.drawRect(QRectF(-10, -4, 20, 10));
        // Together with the rectangle this ellipse forms a cylinder, rounding off its bottom edge.
        // The lighter roof ellipse follows last and hides the top edge.
        p.drawEllipse(QPointF(0, 6), 10, 3.5);
        p.setBrush(QColor(168, 168, 162));
        p.drawEllipse(QPointF(0, -4), 10, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(-6, 1, 12, 2));
        break;
    }
    case FORT3D_IMPROVED: {
        p.setPen(QPen(QColor(110, 96, 70), 0.7));
        for (int i = 0; i < 9; ++i) {
            // Nine sandbags on an arc that is open towards the bottom. The angle runs from 0.1 to
            // 0.9 of a half turn, so the first bag is near (-21, 5) and the middle one at (0, -1).
            const double a = M_PI * (0.1 + 0.8 * i / 8.0);
            const QPointF c(-std::cos(a) * 22, -std::sin(a) * 9 + 8);
            p.setBrush(QColor(186, 168, 122));
            p.drawEllipse(c, 4.2, 2.4);
        }
        break;
    }
    default: { // obstacles: wire and posts
        p.setPen(QPen(QColor(80, 70, 60), 1.0));
        for (double x = -30; x <= 30; x += 10) {
            p.drawLine(QPointF(x - 3, 6), QPointF(x + 3, -4));
            p.drawLine(QPointF(x + 3, 6), QPointF(x - 3, -4));
        }
        p.setPen(QPen(QColor(70, 70, 74), 0.7));
        QPainterPath wire(QPointF(-32, 0));
        // Each turn of the wire is a curve 4 pixels wide. Its control point is 4 pixels up, so the
        // arc itself rises only 2.
        for (double x = -32; x < 32; x += 4)
            wire.quadTo(QPointF(x + 2, -4), QPointF(x + 4, 0));
        p.drawPath(wire);
        p.drawPath(wire.translated(0, 3));
        break;
    }
    }
}

void PaintFeature3D(QPainter& p, int column, int row)
{
    const unsigned seed = 3100u + 41u * row + column;
    // Unlike PaintFeature2D this sets no clip for the whole cell, because buildings and trees may
    // rise above the upper edge of their hex. Field3D and Swamp3D clip for themselves.
    switch (row) {
    case ROW3D_FIELD:
    case ROW3D_VINEYARD:
    case ROW3D_BOCAGE: Field3D(p, column, row); break;
    case ROW3D_SWAMP: Swamp3D(p, seed, 0); break;
    // Indexed directly by column, with no search as in ClearFor, so the table must hold one entry
    // per column in sheet order.
    case ROW3D_SWAMP_ROAD: Swamp3D(p, seed, SWAMP_ROAD_3D[column].clear); break;
    case ROW3D_BROKEN:
        for (QPointF c : Scatter3D(seed, 7, 14, 0, 0))
            shapes::Rock3D(p, c, 5, palette::ROCK, seed + unsigned(c.x() * 10), false);
        break;
    case ROW3D_VILLAGE: BuiltUp3D(p, seed, ROW3D_VILLAGE, 0); break;
    case ROW3D_TOWN:
    case ROW3D_CITY:
    case ROW3D_INDUSTRIAL: BuiltUp3D(p, seed, row, 63); break;
    case ROW3D_RUBBLE: Rubble3D(p, seed, column >= 3); break;
    case ROW3D_TRENCH: Trench3D(p, column); break;
    case ROW3D_FORTIFICATION:
        // The column is the kind of fortification; columns after the obstacles are left blank.
        if (column <= FORT3D_OBSTACLES)
            Fortification3D(p, column);
        break;
    case ROW3D_WATER_BRIDGE: {
        const int axis = column % 3;
        Bridge(p, draw::SideMiddle3D(axis) * 1.04, draw::SideMiddle3D(axis + 3) * 1.04, 10, column < 3);
        break;
    }
    default:
        // The two rows of road villages share one table of six entries per row: the second row,
        // column 2 is entry 8. The plain village row is passed on so that BuiltUp3D picks the
        // right style.
        if (row == ROW3D_VILLAGE_ROAD || row == ROW3D_VILLAGE_ROAD + 1)
            BuiltUp3D(p, seed, ROW3D_VILLAGE, VILLAGE_ROAD_3D[(row - ROW3D_VILLAGE_ROAD) * 6 + column].clear);
        break;
    }
}

void PaintTrees3D(QPainter& p, int column, int row, bool snow)
{
    // The seed does not include `snow`, so the plain and the snowy sheet show the same trees in
    // the same places.
    const unsigned seed = 4100u + 43u * row + column;
    switch (row) {
    case ROW3D_FOREST:
    case ROW3D_ORCHARD:
    case ROW3D_BRUSH:
    case ROW3D_JUNGLE: Trees3D(p, seed, row, 0, snow); break;
    case ROW3D_ORCHARD_ROAD: Trees3D(p, seed, row, ORCHARD_ROAD_3D[column].clear, snow); break;
    case ROW3D_BRUSH_ROAD: Trees3D(p, seed, row, BRUSH_ROAD_3D[column].clear, snow); break;
    default:
        // The rows without a case are the forest roads, numbered from ROW3D_FOREST_ROAD with six
        // cells each. A new row on this sheet needs its own case, or it would be used as an index
        // into this table.
        Trees3D(p, seed, ROW3D_FOREST, FOREST_ROAD_3D[(row - ROW3D_FOREST_ROAD) * 6 + column].clear, snow);
        break;
    }
}

void PaintWater3D(QPainter& p, int column)
{
    const QPolygonF hex = draw::Hex3D(1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::WATER);
    p.drawPolygon(hex);
    QPainterPath clip;
    clip.addPolygon(hex);
    p.setClipPath(clip, Qt::IntersectClip);
    draw::Rng rng(200 + column);
    p.setPen(QPen(palette::WATER_LIGHT, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        // The start stops short of the right edge because a wave runs up to 10 pixels to the
        // right; the clip catches the rest near the slanted sides.
        const QPointF c(rng.Range(-40, 34), rng.Range(-16, 18));
        p.drawLine(c, c + QPointF(rng.Range(5, 10), 0));
    }
    p.setPen(QPen(palette::WATER_DARK, 1.2));
    p.drawLine(draw::Corner3D(5), draw::Corner3D(0));
    p.drawLine(draw::Corner3D(0), draw::Corner3D(1));
}

// ---------------------------------------------------------------------------
// 3D hexside pieces

void PaintSegment3D(QPainter& p, Line line, int d, int half, int row)
{
    // The row holds two choices: rows 0 and 1 run on through the corner while later rows end
    // before it, and odd rows are the lower variants. Row 3 is thus a lower piece that ends.
    const bool continues = row < 2, lower = row % 2 == 1;
    const QPointF a = draw::Corner3D(d), b = draw::Corner3D(d + 1), m = (a + b) / 2;
    const QPointF corner = half == 0 ? a : b;
    // Past the middle a little, so the two halves overlap.
    const QPointF mid = m + (m - corner) * 0.15;
    const QPointF outward = m / std::hypot(m.x(), m.y());
    // The shadow of a lower piece is drawn first and moved outwards, so that the line itself
    // covers its inner edge.
    if (lower) {
        p.setPen(QPen(QColor(80, 70, 60, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(corner + outward * 2.6, mid + outward * 2.6);
    }
    // A line that ends begins 30 percent of the way from the corner to the middle, and its rounded
    // head is set on that point.
    const QPointF end = continues ? corner : corner + (m - corner) * 0.3;
    PaintSideLine(p, line, end, mid, 1.5);
    if (!continues) {
        // The line's end: a small pool or head.
        p.setPen(Qt::NoPen);
        p.setBrush(line == Line::GULLY ? QColor(122, 92, 60) : line == Line::DUNES ? QColor(206, 180, 120) : palette::STREAM);
        p.drawEllipse(end, 1.6, 1.2);
    }
}

void WriteSegments(ArtOutput& out, bool half)
{
    const struct {
        const char* name;
        Line line;
    } kinds[] = {{"Streams", Line::STREAM},
                 {"Rivers", Line::RIVER},
                 {"Canals", Line::CANAL},
                 {"Gullies", Line::GULLY},
                 {"SandDunes", Line::DUNES}};
    for (const auto& kind : kinds) {
        Sheet sheet = draw::MakeSheet(SEGMENTS_3D, half);
        SheetPainter p(sheet);
        for (int row = 0; row < SEGMENTS_3D.rows; ++row)
            for (int d = 0; d < 6; ++d)
                for (int h = 0; h < 2; ++h) {
                    // The origin is chosen so that the middle of the half side falls on the middle
                    // of the cell. For half sheets it is worked out from the half-size corners and
                    // then doubled, since painters use full-size coordinates: with a cell width of
                    // 40 and an offset of 7 it is 2 * (10 - 7) = 6.
                    const Offset m100 = HalfSegmentMiddle(HEX3D_CORNERS, d, h);
                    const Offset m50 = HalfSegmentMiddle(HEX3D_CORNERS_HALF, d, h);
                    const QPointF origin = half ? QPointF(2 * (SEGMENTS_3D.cellWidth / 4 - m50.dx),
                                                          2 * (SEGMENTS_3D.cellHeight / 4 - m50.dy))
                                                : QPointF(SEGMENTS_3D.cellWidth / 2 - m100.dx,
                                                          SEGMENTS_3D.cellHeight / 2 - m100.dy);
                    draw::PaintCell(p, SEGMENTS_3D, half, SegmentColumn(d, h), row, origin,
                                    [&](QPainter& q) { PaintSegment3D(q, kind.line, d, h, row); });
                }
        // Painting has to be ended before the sheet is handed over for writing.
        p.end();
        out.Write(MapFile(QString("3D") + kind.name, half), sheet, "terrain-3d-sides");
    }
}

// Side pieces: the painter's origin is the hex centre.
void PaintWall3D(QPainter& p, int d, int row)
{
    const QPointF a = draw::Corner3D(d), b = draw::Corner3D(d + 1);
    const QPointF along = (b - a) / std::hypot((b - a).x(), (b - a).y());
    // Drawn in at both ends so that walls on two adjoining sides leave the corner free.
    const QPointF a2 = a + along * 1.5, b2 = b - along * 1.5;
    if (row == WALL3D_DITCH) {
        PaintSideLine(p, Line::DITCH, a2, b2, 1.6);
        return;
    }
    const bool dike = row == WALL3D_DIKE;
    const double h = dike ? 6 : 4;
    const QColor top = dike ? QColor(120, 150, 96) : QColor(190, 168, 122);
    QPolygonF face;
    // The face rises from the side, as y grows downwards; PaintDrop3D adds its height instead and
    // hangs the face below the side.
    face << a2 << b2 << b2 - QPointF(0, h) << a2 - QPointF(0, h);
    p.setPen(QPen(draw::Shade(top, 0.6), 0.7));
    p.setBrush(draw::Shade(top, 0.8));
    p.drawPolygon(face);
    p.setPen(QPen(draw::Shade(top, 1.15), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a2 - QPointF(0, h), b2 - QPointF(0, h));
}

void PaintDrop3D(QPainter& p, int d, int row)
{
    const QPointF a = draw::Corner3D(d), b = draw::Corner3D(d + 1), m = (a + b) / 2;
    const QPointF along = (b - a) / std::hypot((b - a).x(), (b - a).y());
    // The middle stretch of the side, at most 28 pixels long, with a rock face below it.
    const double half = std::min(14.0, std::hypot((b - a).x(), (b - a).y()) / 2 - 1);
    const QPointF a2 = m - along * half, b2 = m + along * half;
    const bool cliff = row == DROP3D_CLIFF;
    const double h = cliff ? 9 : 6;
    QPolygonF face;
    face << a2 << b2 << b2 + QPointF(0, h) << a2 + QPointF(0, h);
    const QColor rock = cliff ? QColor(110, 102, 94) : QColor(150, 116, 80);
    p.setPen(QPen(draw::Shade(rock, 0.55), 0.7));
    p.setBrush(rock);
    p.drawPolygon(face);
    p.setPen(QPen(draw::Shade(rock, 0.7), 0.7));
    // Four cracks, at 0.15, 0.37, 0.59 and 0.81 of the length, each reaching most of the way down
    // the face.
    for (double t = 0.15; t < 1; t += 0.22)
        p.drawLine(a2 + (b2 - a2) * t, a2 + (b2 - a2) * t + QPointF(0, h * 0.8));
    p.setPen(QPen(draw::Shade(rock, 1.2), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a2, b2);
}

void PaintBridge3D(QPainter& p, int d, Crossing crossing)
{
    // The factor 2 doubles the 2D size, so a medium bridge is 6.8 pixels wide in 3D.
    PaintCrossing(p, crossing, draw::Corner3D(d), draw::Corner3D(d + 1), 2.0);
}

void WriteSidePieces(ArtOutput& out, bool half)
{
    // Common frame for the sheets whose columns are the sides of the hex. It centres each piece in
    // its cell as WriteSegments does, but around the middle of the whole side.
    auto write = [&](SheetGrid grid, const char* name, const std::function<void(QPainter&, int, int)>& paint) {
        Sheet sheet = draw::MakeSheet(grid, half);
        SheetPainter p(sheet);
        for (int row = 0; row < grid.rows; ++row)
            for (int d = 0; d < grid.columns; ++d) {
                const Offset m100 = SideMiddle(HEX3D_CORNERS, d), m50 = SideMiddle(HEX3D_CORNERS_HALF, d);
                const QPointF origin = half ? QPointF(2 * (grid.cellWidth / 4 - m50.dx), 2 * (grid.cellHeight / 4 - m50.dy))
                                            : QPointF(grid.cellWidth / 2 - m100.dx, grid.cellHeight / 2 - m100.dy);
                draw::PaintCell(p, grid, half, d, row, origin, [&](QPainter& q) { paint(q, d, row); });
            }
        p.end();
        out.Write(MapFile(name, half), sheet, "terrain-3d-sides");
    };
    write(WALLS_3D, "3DWalls", PaintWall3D);
    write(DROPS_3D, "3DDrops", PaintDrop3D);
    // A row other than the ford is drawn as a light bridge; likewise, on the sheet of large
    // bridges, a row other than the medium one is heavy.
    write(SM_BRIDGES_3D, "3DSmBridges", [](QPainter& p, int d, int row) {
        PaintBridge3D(p, d, row == SMBRIDGE3D_FORD ? Crossing::FORD : Crossing::LIGHT);
    });
    write(LG_BRIDGES_3D, "3DLgBridges", [](QPainter& p, int d, int row) {
        PaintBridge3D(p, d, row == LGBRIDGE3D_MEDIUM ? Crossing::MEDIUM : Crossing::HEAVY);
    });
}

} // namespace

// Writes the complete set of terrain sheets. WriteGround loops over both sizes itself and so is
// called once, outside the loop; the other helpers take the size as an argument. The sheets do not
// build on each other, so their order affects only the order of output.
void WriteTerrainSheets(ArtOutput& out)
{
    WriteGround(out);
    for (bool half : {false, true}) {
        Sheet f2 = draw::MakeSheet(FEATURES_2D, half);
        draw::ForEachCell(f2, FEATURES_2D, half, {18, 15}, PaintFeature2D);
        out.Write(MapFile("2DFeatures", half), f2, "terrain-features");

        Sheet h2 = draw::MakeSheet(HEXSIDES_2D, half);
        draw::ForEachCell(h2, HEXSIDES_2D, half, {21, 18}, PaintHexside2D);
        out.Write(MapFile("2DHexSides", half), h2, "terrain-hexsides");

        Sheet fords = draw::MakeSheet(FORDS_2D, half);
        // The ford sheet has one side per column and ignores the row.
        draw::ForEachCell(fords, FORDS_2D, half, {18, 15}, [](QPainter& p, int c, int) {
            PaintCrossing(p, Crossing::FORD, draw::Corner2D(c), draw::Corner2D(c + 1), 1.0);
        });
        out.Write(MapFile("2DFords", half), fords, "terrain-hexsides");

        WriteRoads(out, half);

        Sheet w3 = draw::MakeSheet(WATER_3D, half);
        draw::ForEachCell(w3, WATER_3D, half, {51, 21}, [](QPainter& p, int c, int) { PaintWater3D(p, c); });
        out.Write(MapFile("3DWater", half), w3, "terrain-features");

        Sheet f3 = draw::MakeSheet(FEATURES_3D, half);
        // The hex centre lies 10 pixels lower in the cell than on the ground and water sheets,
        // which leaves room above the hex for roofs and tree tops. The tree sheets use the same
        // origin.
        draw::ForEachCell(f3, FEATURES_3D, half, {50, 31}, PaintFeature3D);
        out.Write(MapFile("3DFeatures", half), f3, "terrain-features");

        for (bool snow : {false, true}) {
            Sheet t3 = draw::MakeSheet(TREES_3D, half);
            draw::ForEachCell(t3, TREES_3D, half, {50, 31},
                              [&](QPainter& p, int c, int r) { PaintTrees3D(p, c, r, snow); });
            out.Write(MapFile(snow ? "3DTreesSnow" : "3DTrees", half), t3, "terrain-features");
        }

        WriteSegments(out, half);
        WriteSidePieces(out, half);
    }
}
