/*
 * Paints the flag, counters, bases and unit box of each nation and writes them as eight bitmaps
 * into that nation's folder. A nation number indexes two parallel tables, one with flag designs
 * and one with counter colours, so both must keep the order of the nationality numbers. DrawFlag
 * turns a design into shapes by its layout and then adds the extras that tell similar flags apart.
 * WriteNationSheets loops over the nations, lays out each sheet by its grid and hands it to the
 * output once its painter has ended.
 */
#include "Nations.h"

#include "ArtOutput.h"
#include "Counters.h"
#include "Draw.h"
#include "Vocabulary.h"

#include <QPainterPath>

using namespace art;

namespace nations {

namespace {

// Off-white stands for white so that white-keyed flags keep it.
const QColor WHITE(244, 242, 236);
const QColor RED(200, 40, 44);
const QColor BLUE(24, 64, 150);
const QColor GREEN(20, 130, 70);
const QColor BLACK(24, 24, 24);
const QColor GOLD(236, 190, 40);
const QColor YELLOW(244, 206, 30);
const QColor SKY(80, 150, 210);

// The layout decides what a design's three colours mean: bands in order for the striped ones, but
// field, cross and inner cross for NORDIC, or field, upper half and lower half for DISC.
enum class Layout { HORIZONTAL, VERTICAL, NORDIC, STRIPES_CANTON, SALTIRE_CROSS, DISC, HOIST_TRIANGLE, CENTRE_SQUARE, BLUE_ENSIGN, BANDS_TWO };

// A new nation usually needs only a table row here. The default mark has alpha 0, which DrawFlag
// takes as no mark.
struct Design {
    Layout layout;
    QColor a, b, c;
    QColor mark = QColor(0, 0, 0, 0); // a band along the bottom that sets a formation apart
    int dots = 0;                      // small marks in the middle band
};

// n is used as an index without a check, so it must lie from 0 to NATIONALITY_COUNT - 1. The table
// is built once, on the first call. A row too many does not compile, but a missing one leaves an
// empty design at the end, and a row inserted in the wrong place shifts all the nations after it.
const Design& DesignOf(int n)
{
    static const Design designs[NATIONALITY_COUNT] = {
        {Layout::HORIZONTAL, BLACK, RED, GOLD, QColor(112, 118, 104)}, // German
        {Layout::VERTICAL, GREEN, WHITE, RED},                        // Italian
        {Layout::VERTICAL, BLUE, YELLOW, RED},                        // Rumanian
        {Layout::HORIZONTAL, RED, WHITE, GREEN},                      // Hungarian
        {Layout::NORDIC, WHITE, BLUE, BLUE},                          // Finnish
        {Layout::HORIZONTAL, WHITE, BLUE, RED},                       // Russian
        {Layout::BANDS_TWO, WHITE, RED, RED},                         // Polish
        {Layout::NORDIC, RED, WHITE, BLUE},                           // Norwegian
        {Layout::SALTIRE_CROSS, BLUE, WHITE, RED},                    // British
        {Layout::VERTICAL, BLUE, WHITE, RED},                         // French
        {Layout::HORIZONTAL, RED, WHITE, BLUE},                       // Netherland
        {Layout::VERTICAL, BLACK, YELLOW, RED},                       // Belgian
        {Layout::VERTICAL, BLUE, WHITE, RED, QColor(120, 120, 120)},  // French-Vichy
        {Layout::STRIPES_CANTON, SKY, WHITE, SKY},                    // Greecian
        {Layout::HORIZONTAL, BLUE, WHITE, RED},                       // Yugoslavian
        {Layout::STRIPES_CANTON, RED, WHITE, BLUE},                   // American
        {Layout::VERTICAL, GREEN, WHITE, RED, BLUE},                  // Italian-Allied
        {Layout::VERTICAL, BLUE, YELLOW, RED, SKY},                   // Romanian-Allied
        {Layout::VERTICAL, BLUE, WHITE, RED, GREEN},                  // French-Free
        {Layout::HORIZONTAL, BLACK, RED, GOLD, QColor(150, 150, 156)}, // German-SS
        {Layout::HORIZONTAL, WHITE, BLUE, RED, QColor(240, 140, 30)}, // Russian-Guards
        {Layout::STRIPES_CANTON, RED, WHITE, BLUE, QColor(110, 170, 220)}, // American-AB
        {Layout::SALTIRE_CROSS, BLUE, WHITE, RED, QColor(130, 30, 50)}, // British-AB
        {Layout::CENTRE_SQUARE, RED, WHITE, RED},                     // Canadian
        {Layout::BLUE_ENSIGN, BLUE, WHITE, RED},                      // Commonwealth
        {Layout::HORIZONTAL, RED, WHITE, BLACK},                      // Egyptian
        {Layout::HORIZONTAL, WHITE, BLUE, WHITE},                     // Israeli
        {Layout::HORIZONTAL, RED, WHITE, BLACK, QColor(0, 0, 0, 0), 3}, // Iraqi
        {Layout::HOIST_TRIANGLE, GREEN, WHITE, RED},                  // Kuwaiti
        {Layout::HORIZONTAL, RED, WHITE, BLACK, QColor(140, 20, 30), 3}, // Republican-Guard
        {Layout::HORIZONTAL, RED, WHITE, BLACK, QColor(0, 0, 0, 0), 2}, // Syrian
        {Layout::HOIST_TRIANGLE, BLACK, WHITE, GREEN},                // Jordanian
        {Layout::HORIZONTAL, BLACK, RED, GOLD},                       // West-German
        {Layout::HORIZONTAL, BLACK, RED, GOLD, QColor(170, 170, 176)}, // East-German
        {Layout::DISC, WHITE, RED, BLUE},                             // South-Korean
        {Layout::HORIZONTAL, BLUE, RED, BLUE, QColor(0, 0, 0, 0), 0}, // North-Korean
    };
    return designs[n];
}

// Counter colours: muted, cool for the NATO side and warm for the other.
const QColor g_counter[NATIONALITY_COUNT] = {
    {150, 150, 140}, {140, 150, 110}, {150, 140, 100}, {130, 140, 110}, {170, 180, 190}, {190, 110, 90},
    {200, 130, 120}, {150, 170, 190}, {190, 170, 120}, {120, 150, 200}, {210, 150, 90}, {190, 170, 90},
    {150, 160, 190}, {140, 180, 210}, {150, 150, 190}, {120, 160, 110}, {160, 180, 130}, {170, 160, 120},
    {100, 140, 190}, {110, 110, 110}, {200, 100, 80}, {150, 190, 140}, {180, 150, 130}, {210, 120, 110},
    {180, 170, 150}, {200, 180, 120}, {130, 170, 210}, {190, 160, 110}, {120, 180, 140}, {170, 120, 100},
    {200, 160, 140}, {180, 190, 150}, {130, 160, 200}, {200, 140, 120}, {110, 150, 210}, {190, 120, 110},
};

} // namespace

// Needs the same index range as the flag designs.
QColor CounterColour(int nationality) { return g_counter[nationality]; }

// Works for any rectangle size, since positions are fractions of its width and height. Paints the
// layout first, then dots and mark, because these lie on top of the bands.
void DrawFlag(QPainter& p, const QRectF& r, int nationality)
{
    const Design& d = DesignOf(nationality);
    p.save();
    p.setPen(Qt::NoPen);
    const double w = r.width(), h = r.height();
    // Fills a rectangle given relative to the flag's top left corner. It relies on the pen being
    // off, or each band would get an outline.
    auto band = [&](double x, double y, double bw, double bh, const QColor& c) {
        p.setBrush(c);
        p.drawRect(QRectF(r.left() + x, r.top() + y, bw, bh));
    };
    switch (d.layout) {
    case Layout::HORIZONTAL:
        band(0, 0, w, h / 3, d.a);
        band(0, h / 3, w, h / 3, d.b);
        // The last band takes what is left over rather than another third, so it ends at the
        // flag's edge.
        band(0, 2 * h / 3, w, h - 2 * h / 3, d.c);
        break;
    case Layout::BANDS_TWO:
        band(0, 0, w, h / 2, d.a);
        band(0, h / 2, w, h / 2, d.b);
        break;
    case Layout::VERTICAL:
        band(0, 0, w / 3, h, d.a);
        band(w / 3, 0, w / 3, h, d.b);
        band(2 * w / 3, 0, w - 2 * w / 3, h, d.c);
        break;
    case Layout::NORDIC:
        band(0, 0, w, h, d.a);
        band(w * 0.28, 0, w * 0.2, h, d.b);
        band(0, h * 0.38, w, h * 0.24, d.b);
        // A second, narrower cross is laid inside the first only when its colour differs. Finnish
        // repeats blue and keeps a plain cross, while Norwegian gets blue within white.
        if (d.c != d.b) {
            band(w * 0.32, 0, w * 0.12, h, d.c);
            band(0, h * 0.44, w, h * 0.12, d.c);
        }
        break;
    case Layout::STRIPES_CANTON:
        // Seven stripes, four in the first colour and three in the second. Each is half a unit
        // taller than its share and the next one paints over the excess, which keeps thin seams
        // from showing between them.
        for (int i = 0; i < 7; ++i)
            band(0, i * h / 7, w, h / 7 + 0.5, i % 2 ? d.b : d.a);
        // Four sevenths of the height, so the canton ends exactly where the fourth stripe does.
        band(0, 0, w * 0.42, h * 4 / 7, d.c);
        p.setBrush(WHITE);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                p.drawEllipse(QPointF(r.left() + w * (0.08 + 0.13 * i), r.top() + h * (0.15 + 0.25 * j)), w * 0.025, w * 0.025);
        break;
    case Layout::SALTIRE_CROSS:
    case Layout::BLUE_ENSIGN: {
        // The crosses are drawn relative to u: the whole flag for SALTIRE_CROSS, the upper left
        // quarter for BLUE_ENSIGN. The field behind still covers the full flag.
        const QRectF u = d.layout == Layout::BLUE_ENSIGN ? QRectF(r.left(), r.top(), w / 2, h / 2) : r;
        band(0, 0, w, h, d.a);
        p.save();
        // The thick diagonals end in the corners and would stick out past them, so they are
        // clipped to u.
        p.setClipRect(u);
        p.setPen(QPen(d.b, u.height() * 0.22));
        p.drawLine(u.topLeft(), u.bottomRight());
        p.drawLine(u.bottomLeft(), u.topRight());
        p.setPen(QPen(d.c, u.height() * 0.08));
        p.drawLine(u.topLeft(), u.bottomRight());
        p.drawLine(u.bottomLeft(), u.topRight());
        p.setPen(Qt::NoPen);
        p.setBrush(d.b);
        // The upright cross goes over the diagonals, wide in the second colour and then narrow in
        // the third. The width and height fractions differ to even out the arms: on a 26 by 17
        // flag they are 5.72 and 5.78 thick.
        p.drawRect(QRectF(u.center().x() - u.width() * 0.11, u.top(), u.width() * 0.22, u.height()));
        p.drawRect(QRectF(u.left(), u.center().y() - u.height() * 0.17, u.width(), u.height() * 0.34));
        p.setBrush(d.c);
        p.drawRect(QRectF(u.center().x() - u.width() * 0.06, u.top(), u.width() * 0.12, u.height()));
        p.drawRect(QRectF(u.left(), u.center().y() - u.height() * 0.09, u.width(), u.height() * 0.18));
        // Lifts the clip before the disc is drawn, as the disc lies outside the quarter and would
        // otherwise vanish.
        p.restore();
        if (d.layout == Layout::BLUE_ENSIGN) {
            p.setBrush(WHITE);
            p.drawEllipse(QPointF(r.left() + w * 0.75, r.top() + h * 0.65), w * 0.07, w * 0.07);
        }
        break;
    }
    case Layout::DISC:
        band(0, 0, w, h, d.a);
        p.setBrush(d.b);
        // Angles are in sixteenths of a degree: this pie is the upper half of the disc, and the
        // next starts at 180 degrees and fills the lower half.
        p.drawPie(QRectF(r.center().x() - h * 0.27, r.center().y() - h * 0.27, h * 0.54, h * 0.54), 0, 180 * 16);
        p.setBrush(d.c);
        p.drawPie(QRectF(r.center().x() - h * 0.27, r.center().y() - h * 0.27, h * 0.54, h * 0.54), 180 * 16, 180 * 16);
        break;
    case Layout::HOIST_TRIANGLE: {
        band(0, 0, w, h / 3, d.a);
        band(0, h / 3, w, h / 3, d.b);
        band(0, 2 * h / 3, w, h - 2 * h / 3, d.c);
        QPolygonF tri;
        tri << r.topLeft() << QPointF(r.left() + w * 0.3, r.center().y()) << r.bottomLeft();
        // The triangle's colour is not part of the design but chosen here: black for Kuwaiti, red
        // for other nations with this layout.
        p.setBrush(nationality == NATIONALITY_KUWAITI ? BLACK : RED);
        p.drawPolygon(tri);
        break;
    }
    case Layout::CENTRE_SQUARE:
        band(0, 0, w, h, d.b);
        // Side bands a quarter wide over a field of the second colour, with a block in the first
        // colour in the middle.
        band(0, 0, w / 4, h, d.a);
        band(3 * w / 4, 0, w / 4, h, d.c);
        band(w * 0.4, h * 0.3, w * 0.2, h * 0.4, d.a);
        break;
    }
    // This nation alone gets two thin white lines, laid where the outer bands meet the middle one.
    if (nationality == NATIONALITY_NORTH_KOREAN) {
        band(0, h * 0.28, w, h * 0.06, WHITE);
        band(0, h * 0.66, w, h * 0.06, WHITE);
    }
    if (d.dots > 0) {
        p.setBrush(GREEN);
        for (int i = 0; i < d.dots; ++i)
            p.drawEllipse(QPointF(r.left() + w * (0.5 + (i - (d.dots - 1) / 2.0) * 0.2), r.center().y()), h * 0.08, h * 0.08);
    }
    // Comes last so that the mark covers the bottom 18 percent of whatever lies there.
    if (d.mark.alpha() > 0)
        band(0, h * 0.82, w, h * 0.18, d.mark);
    p.restore();
}

namespace {

// Cells are numbered from 0, row by row. With 5 columns, index 7 falls in column 2 of row 1.
QRectF Cell(SheetGrid g, int index)
{
    return QRectF(g.cellWidth * (index % g.columns), g.cellHeight * (index / g.columns), g.cellWidth, g.cellHeight);
}

// The flag is 26 by 17 whatever the cell size, centred in it. The frame is drawn afterwards
// because DrawFlag gives no outline, and pale bands would otherwise have no clear edge.
void FlagCell(QPainter& p, const QRectF& cell, int n)
{
    const QRectF r(cell.center().x() - 13, cell.center().y() - 8.5, 26, 17);
    DrawFlag(p, r, n);
    p.setPen(QPen(QColor(30, 30, 34), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// The unit box: a dark panel, a strip of the nation's colour along the top.
void UnitBox(QPainter& p, const QRectF& box, const QColor& face, bool selected)
{
    const QColor panel = selected ? QColor(58, 70, 92) : QColor(46, 50, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(panel);
    p.drawRect(box);
    // A faint wash over the panel, from slightly lighter at the top to slightly darker at the
    // bottom.
    QLinearGradient sheen(box.topLeft(), box.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 26));
    sheen.setColorAt(1, QColor(0, 0, 0, 30));
    p.setBrush(sheen);
    p.drawRect(box);
    p.setBrush(draw::Shade(face, 0.8));
    p.drawRect(QRectF(box.left(), box.top(), box.width(), 3));
    p.setBrush(QColor(0, 0, 0, 60));
    // A darker inset from 78 to 116 below the top. These offsets are fixed, so the box must be
    // taller than that.
    p.drawRect(QRectF(box.left() + 4, box.top() + 78, box.width() - 8, 38));
    p.setBrush(Qt::NoBrush);
    if (selected) {
        p.setPen(QPen(QColor(250, 226, 40), 2));
        // The pen is 2 wide and centred on its line, so moving the line in by 1 keeps the frame
        // inside the box. The two boxes share one sheet, and a frame on the edge would spill into
        // its neighbour.
        p.drawRect(box.adjusted(1, 1, -1, -1));
    } else {
        p.setPen(QPen(QColor(90, 96, 104), 1));
        // Moved in by half a unit for the same reason, as this pen is 1 wide.
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QPen(QColor(24, 26, 30), 1));
        // Goes over the bottom of the frame with a darker line to give the box a lower edge.
        p.drawLine(box.bottomLeft() + QPointF(0.5, -0.5), box.bottomRight() + QPointF(-0.5, -0.5));
    }
}

} // namespace

void WriteNationSheets(ArtOutput& out)
{
    for (int n = 0; n < NATIONALITY_COUNT; ++n) {
        // File names are the same for each nation, so this folder is all that keeps their outputs
        // apart.
        const QString folder = QString(GetNationalityToken(n)) + "/";
        const QColor face = CounterColour(n);
        using counters::Mark;
        // Both passes use the same grid and sheet size; only the drawing inside the cells changes
        // with small.
        for (bool small : {false, true}) {
            Sheet sheet(SheetWidth(NATION_SYMBOLS_2D), SheetHeight(NATION_SYMBOLS_2D), Keying::FIRST_PIXEL);
            SheetPainter p(sheet);
            const SheetGrid g = NATION_SYMBOLS_2D;
            counters::Draw2D(p, Cell(g, NATION_COUNTER), face, Mark::PLAIN, small);
            counters::Draw2D(p, Cell(g, NATION_HIGHLIGHTED), face, Mark::HIGHLIGHTED, small);
            counters::Draw2D(p, Cell(g, NATION_ALT_HIGHLIGHTED), face, Mark::ALTERNATIVE, small);
            counters::DrawObjective(p, Cell(g, NATION_OBJECTIVE), face, small, false);
            // Only the large sheet carries a flag; its cell on the small sheet is left undrawn.
            if (!small)
                FlagCell(p, Cell(g, NATION_FLAG), n);
            // Ends painting before the sheet is written. The other sheets below keep the same
            // order.
            p.end();
            out.Write(folder + (small ? "2DSymbolsSm.bmp" : "2DSymbolsLg.bmp"), sheet, "nations-2d");
        }
        for (bool half : {false, true}) {
            // Unlike the 2D sheets, the half-size version has a grid of its own, so the cells
            // themselves differ in size.
            const SheetGrid g = half ? NATION_SYMBOLS_3D_HALF : NATION_SYMBOLS_3D;
            Sheet sheet(SheetWidth(g), SheetHeight(g), Keying::FIRST_PIXEL);
            SheetPainter p(sheet);
            counters::DrawBase3D(p, Cell(g, NATION3D_SELECTED_BASE), face, true, false);
            counters::DrawBase3D(p, Cell(g, NATION3D_SELECTED_BASE_HIGHLIGHTED), face, true, true);
            counters::DrawBase3D(p, Cell(g, NATION3D_BASE), face, false, false);
            counters::DrawBase3D(p, Cell(g, NATION3D_BASE_HIGHLIGHTED), face, false, true);
            counters::DrawObjective(p, Cell(g, NATION3D_OBJECTIVE), face, false, true);
            p.end();
            out.Write(folder + (half ? "3DSymbols50.bmp" : "3DSymbols100.bmp"), sheet, "nations-3d");

            const SheetGrid c = half ? COUNTERS_3D_HALF : COUNTERS_3D;
            // This variable shares its name with the namespace. The calls below still find the
            // namespace, because C++ ignores variables when it looks up a name before a double
            // colon.
            Sheet counters(SheetWidth(c), SheetHeight(c), Keying::FIRST_PIXEL);
            SheetPainter q(counters);
            counters::Draw3D(q, Cell(c, 0), face, Mark::PLAIN);
            counters::Draw3D(q, Cell(c, 1), face, Mark::HIGHLIGHTED);
            counters::Draw3D(q, Cell(c, 2), face, Mark::ALTERNATIVE);
            q.end();
            out.Write(folder + (half ? "3DCounters50.bmp" : "3DCounters100.bmp"), counters, "nations-3d");
        }
        {
            // Two boxes side by side, the normal one left and the selected one right.
            Sheet box(2 * UNIT_BOX_WIDTH, UNIT_BOX_HEIGHT, Keying::OPAQUE_PICTURE);
            SheetPainter p(box);
            UnitBox(p, QRectF(0, 0, UNIT_BOX_WIDTH, UNIT_BOX_HEIGHT), face, false);
            UnitBox(p, QRectF(UNIT_BOX_WIDTH, 0, UNIT_BOX_WIDTH, UNIT_BOX_HEIGHT), face, true);
            p.end();
            out.Write(folder + "Unitbox.bmp", box, "nations-unitbox");
        }
        {
            Sheet flag(FLAG_WIDTH, FLAG_HEIGHT, Keying::WHITE);
            SheetPainter p(flag);
            // Without smoothing the edges stay hard, so no blended shades appear where bands meet.
            // Together with the off-white, this keeps pure white out of the flag, as the sheet is
            // keyed on white.
            p.setRenderHint(QPainter::Antialiasing, false);
            DrawFlag(p, QRectF(0, 0, FLAG_WIDTH, FLAG_HEIGHT), n);
            p.end();
            out.Write(folder + "Flag.bmp", flag, "nations-flags");
        }
    }
}

} // namespace nations
