/*
 * Draws interface bitmaps in code and hands them to ArtOutput. The three public writers follow one
 * pattern: make a Sheet with a size and a keying mode, paint it through a SheetPainter, end the
 * painter, then pass the sheet to Write with a path and a group name. Some helpers paint into a
 * rectangle given by the caller, so they serve a whole sheet or one cell of a strip; others, such
 * as FullScreen and DayBar, build and write a complete sheet themselves.
 */
#include "Panels.h"

#include "ArtOutput.h"
#include "Draw.h"
#include "Icons.h"
#include "Markers.h"
#include "Nations.h"
#include "Palette.h"
#include "Symbols.h"
#include "Vocabulary.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

using namespace art;

namespace {

const QColor PANEL(40, 44, 50);
const QColor PANEL_LIGHT(62, 68, 76);
const QColor FRAME(92, 100, 110);

// A faint hex grid, aligned so that tiles repeat without seams.
void HexTexture(QPainter& p, const QRectF& r, const QColor& line)
{
    // The clip and pen must not leak into the caller's later drawing. No brush is set here, so the
    // hexes are filled with the caller's brush: Panel and PhaseCell still hold their background
    // brush, which makes the fill blend in and leaves just the outlines.
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(line, 1));
    const double w = 24, h = 14;
    // The pattern repeats every 36 pixels across and 28 down. Rows begin one h above the rectangle
    // and columns run w past its right edge, so hexes cut by the border are still drawn in part;
    // the clip trims them.
    for (double y = r.top() - h; y < r.bottom() + h; y += h * 2)
        for (double x = r.left(); x < r.right() + w; x += w * 1.5) {
            for (int k = 0; k < 2; ++k) {
                const QPointF c(x + k * w * 0.75, y + k * h);
                QPolygonF hex;
                for (int i = 0; i < 6; ++i) {
                    const double a = i * M_PI / 3;
                    hex << c + QPointF(std::cos(a) * w / 2, std::sin(a) * h);
                }
                p.drawPolygon(hex);
            }
        }
    p.restore();
}

// textLeft is measured in the painter's coordinates, not from r.left(), and both text arguments
// are ignored when withTextArea is false.
void Panel(QPainter& p, const QRectF& r, bool withTextArea, double textLeft, double textWidth)
{
    p.setPen(Qt::NoPen);
    p.setBrush(PANEL);
    p.drawRect(r);
    HexTexture(p, r, QColor(255, 255, 255, 12));
    if (withTextArea) {
        const QRectF t(textLeft + 3, r.top() + 3, textWidth - 6, r.height() - 6);
        p.setBrush(QColor(0, 0, 0, 70));
        p.setPen(QPen(FRAME, 1));
        p.drawRoundedRect(t, 4, 4);
        // Row bands behind the label and value pairs.
        p.setPen(Qt::NoPen);
        // The even ones of eight 13-pixel rows get a band: rows 0, 2, 4 and 6 start 5, 31, 57 and
        // 83 pixels below the top. Text drawn over this picture has to keep the same pitch to line
        // up.
        for (int row = 0; row < 8; row += 2) {
            p.setBrush(QColor(255, 255, 255, 10));
            p.drawRect(QRectF(t.left() + 3, r.top() + 5 + 13 * row, t.width() - 6, 13));
        }
    }
}

// state is 'D' for pressed and 'X' for disabled; another letter, such as the 'U' passed for the
// normal state, gives the raised look. Pressing darkens the top of the gradient and lightens the
// bottom, and moves the arrow one pixel down and right.
void ShiftButton(QPainter& p, const QRectF& r, int direction, char state)
{
    const bool pressed = state == 'D', disabled = state == 'X';
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pressed ? QColor(40, 44, 50) : QColor(84, 92, 102));
    g.setColorAt(1, pressed ? QColor(60, 66, 74) : QColor(52, 58, 66));
    p.setPen(QPen(pressed ? QColor(20, 22, 26) : FRAME, 1));
    p.setBrush(g);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The arrow sits at the leading end, so the count in the middle stays clear.
    const double s = std::min(r.width(), r.height()) * 0.32;
    QPointF c;
    switch (direction) {
    case 0: c = QPointF(r.left() + 12, r.center().y()); break;   // up
    case 3: c = QPointF(r.left() + 12, r.center().y()); break;   // down
    case 5: c = QPointF(r.center().x(), r.top() + 12); break;    // left
    default: c = QPointF(r.center().x(), r.top() + 12); break;   // right
    }
    if (pressed)
        c += QPointF(1, 1);
    QPolygonF tri;
    switch (direction) {
    case 0: tri << c + QPointF(-s, s * 0.6) << c + QPointF(0, -s * 0.7) << c + QPointF(s, s * 0.6); break;
    case 3: tri << c + QPointF(-s, -s * 0.6) << c + QPointF(0, s * 0.7) << c + QPointF(s, -s * 0.6); break;
    case 5: tri << c + QPointF(s * 0.6, -s) << c + QPointF(-s * 0.7, 0) << c + QPointF(s * 0.6, s); break;
    default: tri << c + QPointF(-s * 0.6, -s) << c + QPointF(s * 0.7, 0) << c + QPointF(-s * 0.6, s); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(disabled ? QColor(100, 104, 110) : QColor(236, 232, 214));
    p.drawPolygon(tri);
}

void NamePlate(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(70, 76, 84));
    g.setColorAt(1, QColor(34, 38, 44));
    p.setPen(QPen(QColor(120, 126, 134), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void Unknown(QPainter& p, const QRectF& r, int side)
{
    // A shrouded counter: fog in the side's colour with a question mark.
    const QColor c = palette::Side(side);
    p.setPen(Qt::NoPen);
    // Five overlapping ellipses at x offsets -24, -12, 0, 12 and 24, alternately 2 up and 2 down,
    // form a cloud reaching 40 pixels either side of the centre.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(c.red(), c.green(), c.blue(), 255));
        p.drawEllipse(r.center() + QPointF((i - 2) * 12, (i % 2) * 4 - 2), 16, 13);
    }
    p.setBrush(draw::Shade(c, 1.25));
    p.drawEllipse(r.center() + QPointF(-6, -6), 10, 7);
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(palette::SideDark(side));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, "?");
    p.setPen(QColor(246, 244, 236));
    p.drawText(r, Qt::AlignCenter, "?");
}

QString Info(const char* name) { return QString(INFO_FOLDER) + name + ".bmp"; }

} // namespace

void WriteInfoPictures(ArtOutput& out)
{
    {
        Sheet s(INFO_TERRAIN_V.width, INFO_TERRAIN_V.height, Keying::OPAQUE_PICTURE);
        SheetPainter p(s);
        // The text area takes the horizontal terrain picture's width and is centred on the blank
        // box's width, not on this picture's own; the result may be a half pixel, hence 2.0.
        const double left = (INFO_BLANKBOX_V.width - INFO_TERRAIN_H.width) / 2.0;
        Panel(p, QRectF(0, 0, s.Width(), s.Height()), true, left, INFO_TERRAIN_H.width);
        // A painter must be finished before its sheet is read, so the blocks here end it ahead of
        // Write.
        p.end();
        out.Write(Info("TerrainV"), s, "info");
    }
    {
        Sheet s(INFO_TERRAIN_H.width, INFO_TERRAIN_H.height, Keying::OPAQUE_PICTURE);
        SheetPainter p(s);
        Panel(p, QRectF(0, 0, s.Width(), s.Height()), true, 0, INFO_TERRAIN_H.width);
        p.end();
        out.Write(Info("TerrainH"), s, "info");
    }
    for (const char* name : {"BlankboxV", "BlankboxH"}) {
        // Index 8 is the ninth character, the V or H that tells the two names apart.
        const PictureSize size = name[8] == 'V' ? INFO_BLANKBOX_V : INFO_BLANKBOX_H;
        Sheet s(size.width, size.height, Keying::OPAQUE_PICTURE);
        SheetPainter p(s);
        p.fillRect(QRectF(0, 0, s.Width(), s.Height()), QColor(34, 37, 42));
        // A faint grain: single pixels, so tiles meet without a seam.
        draw::Rng rng(17);
        for (int i = 0; i < s.Width() * s.Height() / 12; ++i)
            p.fillRect(QRect(rng.Int(s.Width()), rng.Int(s.Height()), 1, 1), rng.Unit() < 0.5 ? QColor(38, 41, 46) : QColor(31, 34, 38));
        p.end();
        out.Write(Info(name), s, "info");
    }
    {
        Sheet s(INFO_UNIT_NAME.width, INFO_UNIT_NAME.height, Keying::OPAQUE_PICTURE);
        SheetPainter p(s);
        // Fills the corners that NamePlate's rounding leaves open; the sheet is opaque, so nothing
        // may stay unpainted.
        p.fillRect(QRectF(0, 0, s.Width(), s.Height()), QColor(46, 50, 56));
        NamePlate(p, QRectF(0, 0, s.Width(), s.Height()));
        p.end();
        out.Write(Info("Unitname"), s, "info");
    }
    {
        // Here the first pixel gives the transparent colour, so the top left corner must stay
        // clear of the fog.
        Sheet s(INFO_UNKNOWN.width, INFO_UNKNOWN.height, Keying::FIRST_PIXEL);
        SheetPainter p(s);
        for (int side = 0; side < 2; ++side)
            Unknown(p, QRectF(side * UNIT_PICTURE_WIDTH, 0, UNIT_PICTURE_WIDTH, UNIT_PICTURE_HEIGHT), side);
        p.end();
        out.Write(Info("Unknown"), s, "info");
    }
    const struct {
        const char* name;
        int direction;
        PictureSize size;
    } arrows[] = {{"ShiftUp", 0, INFO_SHIFT_VERTICAL},
                  {"ShiftDown", 3, INFO_SHIFT_VERTICAL},
                  {"ShiftLeft", 5, INFO_SHIFT_HORIZONTAL},
                  {"ShiftRight", 2, INFO_SHIFT_HORIZONTAL}};
    // Four arrows in three states give twelve files, from "ShiftUpU" to "ShiftRightX".
    for (const auto& a : arrows)
        for (char state : {'U', 'D', 'X'}) {
            Sheet s(a.size.width, a.size.height, Keying::OPAQUE_PICTURE);
            SheetPainter p(s);
            ShiftButton(p, QRectF(0, 0, s.Width(), s.Height()), a.direction, state);
            p.end();
            // The byte array made by toUtf8 lives until the end of this statement, and Info copies
            // the name into its own string, so the pointer stays valid long enough.
            out.Write(Info((QString(a.name) + state).toUtf8().constData()), s, "info");
        }
}

namespace {

// The shapes are offsets from c and stay within about 30 pixels of it; column picks the phase, and
// 4 or an unlisted number falls to the chevrons.
void PhaseGlyph(QPainter& p, QPointF c, int column)
{
    const QColor ink(246, 242, 226);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (column) {
    case 0: // a turn: two arrows round a circle
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arcs cover 30 to 160 and 210 to 340 degrees, leaving two 50-degree gaps where the
        // arrowheads go.
        p.drawArc(QRectF(c.x() - 22, c.y() - 22, 44, 44), 30 * 16, 130 * 16);
        p.drawArc(QRectF(c.x() - 22, c.y() - 22, 44, 44), 210 * 16, 130 * 16);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF() << c + QPointF(-25, -6) << c + QPointF(-12, -8) << c + QPointF(-20, 4));
        p.drawPolygon(QPolygonF() << c + QPointF(25, 6) << c + QPointF(12, 8) << c + QPointF(20, -4));
        break;
    case 1: // movement: a broad arrow
        p.setBrush(ink);
        p.drawPolygon(QPolygonF() << c + QPointF(-26, -7) << c + QPointF(4, -7) << c + QPointF(4, -18)
                                  << c + QPointF(26, 0) << c + QPointF(4, 18) << c + QPointF(4, 7) << c + QPointF(-26, 7));
        break;
    case 2: { // defensive fire: a shield
        QPainterPath shield;
        shield.moveTo(c + QPointF(-20, -22));
        shield.lineTo(c + QPointF(20, -22));
        shield.cubicTo(c + QPointF(20, 6), c + QPointF(8, 18), c + QPointF(0, 26));
        shield.cubicTo(c + QPointF(-8, 18), c + QPointF(-20, 6), c + QPointF(-20, -22));
        p.drawPath(shield);
        p.drawLine(c + QPointF(0, -14), c + QPointF(0, 12));
        p.drawLine(c + QPointF(-10, -2), c + QPointF(10, -2));
        break;
    }
    case 3: // offensive fire: a sight
        p.drawEllipse(c, 20, 20);
        p.drawLine(c + QPointF(-28, 0), c + QPointF(-10, 0));
        p.drawLine(c + QPointF(28, 0), c + QPointF(10, 0));
        p.drawLine(c + QPointF(0, -28), c + QPointF(0, -10));
        p.drawLine(c + QPointF(0, 28), c + QPointF(0, 10));
        break;
    default: // assault: three chevrons
        for (int i = 0; i < 3; ++i) {
            const QPointF o = c + QPointF(-16 + i * 13, 0);
            p.drawPolyline(QPolygonF() << o + QPointF(-6, -16) << o + QPointF(6, 0) << o + QPointF(-6, 16));
        }
        break;
    }
}

void PhaseCell(QPainter& p, const QRectF& r, int side, int column)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, draw::Shade(palette::Side(side), 1.1));
    g.setColorAt(1, palette::SideDark(side));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    HexTexture(p, r, QColor(255, 255, 255, 22));
    p.setPen(QPen(QColor(250, 250, 250, 120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3, 3, -3, -3));
    PhaseGlyph(p, r.topLeft() + QPointF(50, 58), column);
    // The band for the two turn numbers at (42, 126) and (78, 126).
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(QColor(20, 20, 24, 200));
    // The band spans x 24 to 96, so its middle is 60 and the two number places lie 18 to either
    // side; the yellow slash below runs through (60, 126), its exact centre.
    p.drawRoundedRect(QRectF(r.left() + 24, r.top() + 114, 72, 24), 5, 5);
    p.setPen(QPen(QColor(255, 204, 0, 200), 1.5));
    p.drawLine(r.topLeft() + QPointF(62, 118), r.topLeft() + QPointF(58, 134));
}

// side is 0 or 1 to give the whole row of counters one colour, or negative to alternate the two;
// tint colours the background alone.
void FullScreen(ArtOutput& out, const char* file, const QString& title, const QColor& tint, int side)
{
    Sheet s(FULL_SCREEN_PICTURE.width, FULL_SCREEN_PICTURE.height, Keying::OPAQUE_PICTURE);
    SheetPainter p(s);
    const QRectF r(0, 0, s.Width(), s.Height());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, draw::Shade(tint, 0.45));
    g.setColorAt(1, draw::Shade(tint, 0.15));
    p.fillRect(r, g);
    HexTexture(p, r, QColor(255, 255, 255, 18));
    // A map strip with two fronts of counters.
    draw::Rng rng(file[0]);
    for (int i = 0; i < 9; ++i) {
        // Counters are 48 wide at a step of 56, so they run from x 70 to 566 with gaps of 8; odd
        // ones drop 18 pixels to form the second front.
        const QRectF cell(70 + i * 56, 300 + (i % 2) * 18, 48, 48);
        const int who = side >= 0 ? side : i % 2;
        p.setPen(QPen(QColor(20, 20, 20), 1.5));
        p.setBrush(palette::Side(who));
        p.drawRoundedRect(cell, 4, 4);
        symbols::Design design;
        symbols::DesignForPicture(i % 3 == 0 ? 18 : i % 3 == 1 ? 11 : 19, false, design);
        p.save();
        p.translate(cell.topLeft());
        // The symbol is laid out in a 32-pixel square, and 1.5 brings it to the counter's 48; save
        // and restore keep the next counter from inheriting the shift and scale.
        p.scale(1.5, 1.5);
        symbols::Draw(p, QRectF(0, 0, 32, 32), design, false);
        p.restore();
    }
    QFont f("DejaVu Serif");
    f.setBold(true);
    f.setPixelSize(56);
    // Long titles shrink until they fit with a margin.
    while (QFontMetrics(f).horizontalAdvance(title) > s.Width() - 60 && f.pixelSize() > 20)
        f.setPixelSize(f.pixelSize() - 2);
    // The size falls from 56 in steps of 2 and stops at 20, so a very long title may still reach
    // into the 60-pixel margin.
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(r.adjusted(3, 83, 3, 83).toRect(), Qt::AlignHCenter | Qt::AlignTop, title);
    p.setPen(QColor(240, 230, 200));
    p.drawText(r.adjusted(0, 80, 0, 80).toRect(), Qt::AlignHCenter | Qt::AlignTop, title);
    p.end();
    out.Write(file, s, "pictures");
}

} // namespace

void WriteWorkingFolderPictures(ArtOutput& out)
{
    {
        Sheet s(PHASE_BOX.width, PHASE_BOX.height, Keying::OPAQUE_PICTURE);
        SheetPainter p(s);
        p.fillRect(QRectF(0, 0, s.Width(), s.Height()), QColor(20, 20, 24));
        // Side 1 fills the upper row and side 0 the lower. Cells begin at x 1, so the leftmost
        // pixel column keeps the dark fill.
        for (int side = 0; side < 2; ++side)
            for (int column = 0; column < PHASE_COLUMNS; ++column)
                PhaseCell(p, QRectF(column * PHASE_CELL_WIDTH + 1, side == 0 ? PHASE_CELL_HEIGHT : 0, PHASE_CELL_WIDTH,
                                    PHASE_CELL_HEIGHT),
                          side, column);
        p.end();
        out.Write("phasebox.bmp", s, "pictures");
    }
    FullScreen(out, "cover.bmp", "BRACKENRIDGE", QColor(90, 110, 90), -1);
    FullScreen(out, "avictory.bmp", "NATO VICTORY", palette::Side(0), 0);
    FullScreen(out, "xvictory.bmp", "WARSAW PACT VICTORY", palette::Side(1), 1);
    FullScreen(out, "nvictory.bmp", "STALEMATE", QColor(120, 120, 120), -1);
}

namespace {

QString Resource(const char* name) { return QString(RESOURCE_FOLDER) + name + ".bmp"; }

// Day bar colourings: sky by day, dark blue by night, dusk orange.
void DayBar(ArtOutput& out, const char* name, const QColor& top, const QColor& bottom, bool stars)
{
    Sheet s(DAY_BAR.width, DAY_BAR.height, Keying::OPAQUE_PICTURE);
    SheetPainter p(s);
    QLinearGradient g(0, 0, 0, DAY_BAR.height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, s.Width(), s.Height()), g);
    // Hour ticks, the same x in every colouring.
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    for (int h = 1; h < 24; ++h) {
        // Whole-number division drops the fraction, so tick gaps may differ by a pixel when the
        // width is not a multiple of 24. Hours 0 and 24 are left out, being the bar's ends.
        const int x = h * DAY_BAR.width / 24;
        p.drawLine(QPointF(x + 0.5, DAY_BAR.height - (h % 6 == 0 ? 6 : 3)), QPointF(x + 0.5, DAY_BAR.height));
    }
    if (stars) {
        p.setPen(QPen(QColor(230, 230, 250), 1));
        draw::Rng rng(3);
        // The row bound leaves out the lowest 6 pixels, so stars stay clear of the longest ticks;
        // the bar must be higher than that.
        for (int i = 0; i < 14; ++i)
            p.drawPoint(QPointF(rng.Int(DAY_BAR.width) + 0.5, rng.Int(DAY_BAR.height - 6) + 0.5));
    }
    p.end();
    out.Write(Resource(name), s, "resources");
}

// The program's icon: a map hex, half NATO blue and half Warsaw Pact red,
// with a white star where they meet.
void ProgramIcon(ArtOutput& out, const char* name, int size)
{
    Sheet s(size, size, Keying::FIRST_PIXEL);
    SheetPainter p(s);
    const double c = size / 2.0, r = size / 2.0 - 0.5;
    QPolygonF hex;
    for (int i = 0; i < 6; ++i)
        hex << QPointF(c + r * std::cos(i * M_PI / 3), c + r * 0.92 * std::sin(i * M_PI / 3));
    p.setPen(Qt::NoPen);
    // Both halves are the whole hex painted under a clip that ends at the middle, so the two
    // colours meet in a straight line; the clip is lifted before the border and star, which cross
    // it.
    p.setClipRect(QRectF(0, 0, c, size));
    p.setBrush(QColor(36, 76, 164));
    p.drawPolygon(hex);
    p.setClipRect(QRectF(c, 0, c, size));
    p.setBrush(QColor(176, 32, 32));
    p.drawPolygon(hex);
    p.setClipping(false);
    p.setPen(QPen(QColor(250, 250, 250), size / 16.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hex);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between an outer radius of 0.38 and an inner one of 0.16 of the
        // size, 36 degrees apart; starting at -90 degrees puts the first tip at the top, as y
        // grows downward.
        const double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2 ? 0.16 : 0.38) * size;
        star << QPointF(c + std::cos(a) * rr, c + std::sin(a) * rr);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(star);
    p.end();
    out.Write(Resource(name), s, "resources");
}

} // namespace

void WriteResourceBitmaps(ArtOutput& out)
{
    ProgramIcon(out, "ProgramIcon_lg", PROGRAM_ICON_LARGE);
    ProgramIcon(out, "ProgramIcon_sm", PROGRAM_ICON_SMALL);
    DayBar(out, "DayBar", QColor(120, 180, 230), QColor(200, 226, 240), false);
    DayBar(out, "NightBar", QColor(14, 20, 50), QColor(40, 50, 90), true);
    DayBar(out, "TwilightBar", QColor(90, 80, 140), QColor(240, 150, 80), false);
    {
        Sheet s(FLAG_WIDTH, FLAG_HEIGHT, Keying::WHITE);
        SheetPainter p(s);
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 2.4 : 5.6;
            star << QPointF(9 + std::cos(a) * rr, 6.4 + std::sin(a) * rr);
        }
        p.setPen(QPen(QColor(150, 110, 20), 0.8));
        p.setBrush(QColor(240, 196, 40));
        p.drawPolygon(star);
        p.end();
        out.Write(Resource("Star"), s, "resources");
    }
    {
        // Echelon symbols AG .. TF: a small box with the marks above it.
        Sheet s(FLAG_WIDTH * ECHELON_IMAGES, FLAG_HEIGHT, Keying::WHITE);
        SheetPainter p(s);
        // The order is the image index, and a mark sits in the cell of the same number. Qt reads
        // these strings as UTF-8, so the source must stay in that encoding for the bullets.
        const char* marks[ECHELON_IMAGES] = {"XXXXX", "XXXX", "XXX", "XX", "X", "III", "II", "I", "•••", "KG", "CC", "TF"};
        QFont f("DejaVu Sans");
        f.setBold(true);
        f.setPixelSize(5);
        for (int e = 0; e < ECHELON_IMAGES; ++e) {
            const QRectF cell(e * FLAG_WIDTH, 0, FLAG_WIDTH, FLAG_HEIGHT);
            p.setPen(QPen(QColor(30, 30, 34), 1));
            p.setBrush(QColor(236, 232, 220));
            p.drawRect(QRectF(cell.left() + 3.5, 5.5, 11, 6));
            p.setFont(f);
            p.drawText(QRectF(cell.left(), -0.5, FLAG_WIDTH, 6), Qt::AlignCenter, marks[e]);
        }
        p.end();
        out.Write(Resource("Orgs"), s, "resources");
    }
    {
        Sheet s(FLAG_WIDTH * PLAYER_IMAGES, FLAG_HEIGHT, Keying::WHITE);
        SheetPainter p(s);
        // Entry 0 just keeps the index equal to the image number: its box is given a fully
        // transparent fill below, which leaves a bare outline.
        const QColor colours[PLAYER_IMAGES] = {{0, 0, 0}, {200, 40, 40}, {40, 90, 200}, {40, 160, 60}, {230, 180, 30},
                                               {150, 60, 170}, {30, 170, 180}, {230, 120, 30}, {110, 110, 110}};
        for (int i = 0; i < PLAYER_IMAGES; ++i) {
            const QRectF box(i * FLAG_WIDTH + 3.5, 1.5, 11, 9);
            p.setPen(QPen(QColor(30, 30, 34), 1));
            p.setBrush(i == 0 ? QColor(250, 250, 250, 0) : colours[i]);
            p.drawRect(box);
        }
        p.end();
        out.Write(Resource("Players"), s, "resources");
    }
}
