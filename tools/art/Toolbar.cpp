/*
 * Paints the toolbar pictures and writes them as horizontal strips, one bitmap for each button
 * list. WriteStrip walks a list of command numbers, moves and clips the painter to the next
 * square, and calls a paint function that chooses the picture by command number. The editor's
 * function handles its own numbers first and hands the rest to the game's. Button wraps the
 * painter with helpers that work in one square's coordinates, with y growing downwards. Within a
 * picture, later shapes cover earlier ones, so the order of calls is part of the drawing.
 */
#include "Toolbar.h"

#include "ArtOutput.h"
#include "Draw.h"

#include <QPainterPath>

#include <cmath>

using namespace art;

namespace {

const QColor INK(44, 44, 48);
const QColor PAPER(246, 244, 236); // not white: white shows the button face
const QColor STEEL(150, 156, 164);
const QColor GOLD(222, 178, 52);
const QColor GREEN(76, 140, 78);
const QColor RED(192, 52, 44);
const QColor BLUE(66, 104, 168);
const QColor BROWN(132, 96, 60);
const QColor COUNTER(170, 176, 150);

// A painter on one 20 x 20 button picture.
struct Button {
    // This refers to the strip's own painter, so pens and brushes set through the helpers and
    // directly on p affect each other.
    QPainter& p;

    // Sets the pen alone; the brush stays as the last helper left it. Round caps carry a line half
    // its width past both end points.
    void Pen(const QColor& c = INK, double w = 1) { p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }
    void Poly(std::initializer_list<QPointF> points, const QColor& fill)
    {
        // Poly, Box and Disc all go back to the thin INK pen, so a special pen must be set after
        // calling them, not before.
        Pen();
        p.setBrush(fill);
        p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
    }
    void Box(double x, double y, double w, double h, const QColor& fill)
    {
        Pen();
        p.setBrush(fill);
        // The half-pixel shift puts the one-pixel outline on whole pixels. A box covers w + 1
        // pixels across: Box(2, 2, 15, 15) fills pixels 2 to 17, so x + w may be at most 19 in a
        // square of 20. Poly and Line take their coordinates unshifted.
        p.drawRect(QRectF(x + 0.5, y + 0.5, w, h));
    }
    void Line(QPointF a, QPointF b, const QColor& c = INK, double w = 1)
    {
        Pen(c, w);
        p.drawLine(a, b);
    }
    void Disc(QPointF c, double r, const QColor& fill)
    {
        Pen();
        p.setBrush(fill);
        p.drawEllipse(c, r, r);
    }
    // An arrow from a to b with a filled head.
    void Arrow(QPointF a, QPointF b, const QColor& c, double w = 2)
    {
        // The two points must differ, since len is a divisor. From (5.5, 10) to (14.5, 10), len is
        // 9, u is (1, 0) and n is (0, 1), so the shaft ends at (10, 10) and the head's back
        // corners are (10, 13.2) and (10, 6.8). The head keeps its size whatever w is, so an arrow
        // needs clearly more than 4.5 units for a shaft to show.
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF u((b.x() - a.x()) / len, (b.y() - a.y()) / len), n(-u.y(), u.x());
        const QPointF base = b - u * 4.5;
        Line(a, base, c, w);
        p.setPen(QPen(c, 0.8));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({b, base + n * 3.2, base - n * 3.2}));
    }
    // A unit counter with a small infantry box on it.
    void Counter(double x, double y, double w, double h)
    {
        Box(x, y, w, h, COUNTER);
        // The symbol is centred, with a quarter of the width free on each side and 0.3 of the
        // height above and below. The added 0.5 follows the shift in Box.
        const QRectF s(x + w * 0.25 + 0.5, y + h * 0.3 + 0.5, w * 0.5, h * 0.4);
        Pen(INK, 0.8);
        p.setBrush(PAPER);
        p.drawRect(s);
        p.drawLine(s.topLeft(), s.bottomRight());
        p.drawLine(s.bottomLeft(), s.topRight());
    }
    // Call this last, so that the stroke crosses the finished picture.
    void Slash() { Line({3, 17}, {17, 3}, RED, 2.4); }
    void Magnifier(bool plus)
    {
        // The handle comes first so that the lens covers its rounded inner end.
        Line({12, 12}, {17.5, 17.5}, BROWN, 3.2);
        Disc({8, 8}, 5.5, QColor(206, 226, 236));
        Line({5, 8}, {11, 8}, INK, 1.6);
        if (plus)
            Line({8, 5}, {8, 11}, INK, 1.6);
    }
};

void PaintButton(Button& b, int command)
{
    QPainter& p = b.p;
    switch (command) {
    case 1814: // move or fire
        b.Arrow({3, 17}, {11, 9}, GREEN, 2.4);
        // Arrow leaves its own colour as the brush; without this the ring would be filled green.
        p.setBrush(Qt::NoBrush);
        b.Pen(RED, 1.4);
        p.drawEllipse(QPointF(13.5, 6.5), 4, 4);
        b.Line({13.5, 1}, {13.5, 12}, RED, 1.2);
        b.Line({8, 6.5}, {19, 6.5}, RED, 1.2);
        break;
    case 101: // new
        b.Poly({{4.5, 1.5}, {12, 1.5}, {16.5, 6}, {16.5, 18.5}, {4.5, 18.5}}, PAPER);
        // The fold uses the same two points as the page's cut corner, so both polygons must be
        // changed together.
        b.Poly({{12, 1.5}, {12, 6}, {16.5, 6}}, QColor(210, 206, 196));
        break;
    case 102: // open
        b.Poly({{1.5, 4.5}, {7, 4.5}, {9, 6.5}, {16.5, 6.5}, {16.5, 16.5}, {1.5, 16.5}}, QColor(200, 156, 70));
        // The front flap is drawn over the folder's back and hides its lower part.
        b.Poly({{1.5, 16.5}, {5, 9.5}, {19, 9.5}, {16, 16.5}}, QColor(232, 194, 104));
        break;
    case 103: // save
        b.Box(2, 2, 15, 15, BLUE);
        b.Box(5, 2, 9, 5, QColor(206, 210, 216));
        b.Box(11, 3, 2, 3, INK);
        b.Box(4, 10, 11, 7, PAPER);
        b.Line({6, 13.5}, {13, 13.5}, STEEL);
        break;
    case 201: // next phase or turn
        b.Poly({{2.5, 3.5}, {10, 10}, {2.5, 16.5}}, GREEN);
        b.Poly({{9.5, 3.5}, {17, 10}, {9.5, 16.5}}, GREEN);
        break;
    case 305: // travel mode
        b.Box(1, 5, 10, 8, QColor(128, 136, 96));
        b.Poly({{11.5, 8.5}, {16, 8.5}, {18.5, 11}, {18.5, 13.5}, {11.5, 13.5}}, QColor(150, 160, 112));
        // The wheels come after the body so that they cover its lower edge.
        b.Disc({5, 15}, 2.3, INK);
        b.Disc({15, 15}, 2.3, INK);
        break;
    case 307: // save movement costs
        b.Line({5, 3}, {3, 3}, INK, 1.6);
        b.Line({3, 3}, {3, 17}, INK, 1.6);
        b.Line({3, 17}, {5, 17}, INK, 1.6);
        b.Line({15, 3}, {17, 3}, INK, 1.6);
        b.Line({17, 3}, {17, 17}, INK, 1.6);
        b.Line({17, 17}, {15, 17}, INK, 1.6);
        b.Arrow({5.5, 10}, {14.5, 10}, GREEN, 2.4);
        break;
    case 308: // digging in
        p.setPen(Qt::NoPen);
        p.setBrush(BROWN);
        // Qt counts these angles in sixteenths of a degree, anticlockwise from the right. Half a
        // turn gives the upper half of the ellipse, a mound from y = 19 up to y = 13.
        p.drawChord(QRectF(0, 13, 20, 12), 0, 180 * 16);
        b.Line({4, 3}, {11, 10}, BROWN, 2);
        b.Line({2.5, 4.5}, {5.5, 1.5}, INK, 1.6);
        b.Poly({{10, 8}, {14.5, 12.5}, {15.5, 17}, {11, 16}, {7.5, 11.5}}, STEEL);
        break;
    case 314: // artillery
        b.Line({8, 14}, {2, 18}, INK, 2);
        b.Line({8, 12}, {18, 4}, INK, 3.4);
        // Drawing the same line again, narrower, leaves an INK edge of (3.4 - 1.8) / 2 = 0.8 on
        // each side. The wheel then covers the barrel's lower end.
        b.Line({8, 12}, {18, 4}, STEEL, 1.8);
        b.Disc({8, 14}, 4, BROWN);
        b.Disc({8, 14}, 1.2, INK);
        break;
    case 315: // air mission
        // The outline runs clockwise from the nose and is mirrored about x = 10, so a point moved
        // on one side needs its partner moved too.
        b.Poly({{10, 1.5}, {11.5, 4}, {11.5, 8}, {18.5, 11}, {18.5, 12.5}, {11.5, 11}, {11, 15}, {14, 17}, {14, 18.5},
                {6, 18.5}, {6, 17}, {9, 15}, {8.5, 11}, {1.5, 12.5}, {1.5, 11}, {8.5, 8}, {8.5, 4}},
               STEEL);
        break;
    case 310: // combine or break down
        b.Counter(1, 1, 9, 9);
        b.Counter(10, 10, 9, 9);
        b.Arrow({13, 2}, {16.5, 7}, GREEN, 1.4);
        b.Arrow({7, 18}, {3.5, 13}, GREEN, 1.4);
        break;
    case 504: // resolve assault
        b.Line({3, 17}, {16, 4}, INK, 3);
        b.Line({3, 17}, {16, 4}, STEEL, 1.4);
        // The second blade is drawn whole after the first, so it passes over it at the crossing.
        b.Line({17, 17}, {4, 4}, INK, 3);
        b.Line({17, 17}, {4, 4}, STEEL, 1.4);
        b.Line({2, 13}, {7, 18}, BROWN, 2);
        b.Line({18, 13}, {13, 18}, BROWN, 2);
        break;
    case 602: // arrived reinforcements
        b.Counter(3, 11, 14, 8);
        b.Arrow({10, 1}, {10, 10.5}, GREEN, 2.6);
        break;
    case 1107: { // activate the computer opponent
        QPainterPath gear;
        // Eight teeth, each two points out and two points in.
        for (int i = 0; i < 32; ++i) {
            // Points come in pairs of equal radius: i = 0 and 1 at 8.8, 2 and 3 at 6.4, then
            // again. The 32 points at steps of 11.25 degrees thus make eight teeth.
            const double a = (i + 0.5) * M_PI / 16, r = (i / 2) % 2 ? 6.4 : 8.8;
            const QPointF pt(10 + std::cos(a) * r, 10 + std::sin(a) * r);
            if (i == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
        gear.closeSubpath();
        // A painter path fills by the odd-even rule unless told otherwise, so this inner circle
        // becomes a hole and not a disc.
        gear.addEllipse(QPointF(10, 10), 2.6, 2.6);
        b.Pen();
        p.setBrush(STEEL);
        p.drawPath(gear);
        break;
    }
    case 1701:
        b.Magnifier(true);
        break;
    case 1702:
        b.Magnifier(false);
        break;
    case 811: // divisional markings
        b.Box(2, 3, 15, 13, COUNTER);
        b.Box(7, 7, 6, 4, QColor(168, 60, 150));
        break;
    case 801: // units off
        b.Counter(2, 3, 15, 13);
        b.Slash();
        break;
    case 802: // unit bases off
        b.Pen();
        p.setBrush(QColor(110, 130, 160));
        // The base goes down first, so the counter appears to stand on it.
        p.drawEllipse(QRectF(2.5, 10.5, 15, 7));
        b.Box(7, 4, 6, 9, COUNTER);
        b.Slash();
        break;
    case 803: // objectives
        b.Line({5, 2}, {5, 18}, INK, 1.6);
        b.Poly({{5.5, 2.5}, {17, 6}, {5.5, 10}}, GOLD);
        b.Line({2, 18}, {9, 18}, INK, 1.6);
        break;
    case 901: { // visible hexes
        QPainterPath eye;
        eye.moveTo(1.5, 10);
        // A quadratic curve gets only halfway to its control point, so controls at y = 1 and y =
        // 19 put the lids at 5.5 and 14.5. The iris, from 6.4 to 13.6, fits between them.
        eye.quadTo(10, 1, 18.5, 10);
        eye.quadTo(10, 19, 1.5, 10);
        b.Pen();
        p.setBrush(PAPER);
        p.drawPath(eye);
        b.Disc({10, 10}, 3.6, BLUE);
        p.setPen(Qt::NoPen);
        p.setBrush(INK);
        p.drawEllipse(QPointF(10, 10), 1.5, 1.5);
        break;
    }
    case 905: // reachable hexes
        b.Poly({{5.5, 2.5}, {14.5, 2.5}, {18.5, 10}, {14.5, 17.5}, {5.5, 17.5}, {1.5, 10}}, QColor(176, 204, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(INK);
        p.drawEllipse(QRectF(6, 10, 3, 5));
        p.drawEllipse(QRectF(11, 5, 3, 5));
        break;
    case 807: // map contours
        for (int i = 0; i < 3; ++i) {
            QPainterPath line;
            const double y = 5 + i * 5;
            line.moveTo(1, y);
            line.cubicTo(6, y - 4, 12, y + 4, 19, y - 1);
            b.Pen(BROWN, 1.6);
            // An open path is still filled if a brush is set, so the brush must be off for the
            // curve to stay a plain line.
            p.setBrush(Qt::NoBrush);
            p.drawPath(line);
        }
        break;
    case 806: // full screen map
        b.Box(4, 4, 11, 11, QColor(176, 204, 150));
        // Each arrow starts inside the map and ends near a corner of the square, so it has to be
        // drawn after the box.
        b.Arrow({6, 6}, {1.5, 1.5}, INK, 1.2);
        b.Arrow({14, 6}, {18.5, 1.5}, INK, 1.2);
        b.Arrow({6, 14}, {1.5, 18.5}, INK, 1.2);
        b.Arrow({14, 14}, {18.5, 18.5}, INK, 1.2);
        break;
    case 810: // jump map
        b.Box(1, 3, 17, 14, QColor(164, 192, 136));
        b.Line({3, 16}, {8, 10}, BLUE, 1.4);
        b.Line({8, 10}, {12, 11}, BLUE, 1.4);
        b.Line({12, 11}, {17, 4}, BLUE, 1.4);
        p.setPen(QPen(RED, 1.4));
        // With no brush the frame leaves the map and the blue line visible inside it.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(9.5, 5.5, 6, 5));
        break;
    case 1703: // next stack
        b.Counter(1, 7, 9, 9);
        // The second counter sits two units right and up and covers most of the first, which makes
        // the pair look like a stack.
        b.Counter(3, 5, 9, 9);
        b.Arrow({12, 10}, {19, 10}, GREEN, 2);
        break;
    case 1007: // fixed units
        p.setBrush(Qt::NoBrush);
        b.Pen(INK, 2);
        // The arc is the top half of the shackle and ends at y = 7 on both sides, where the two
        // lines carry on down. The body is drawn afterwards and covers their lower ends.
        p.drawArc(QRectF(6, 2, 8, 10), 0, 180 * 16);
        b.Line({6, 7}, {6, 9}, INK, 2);
        b.Line({14, 7}, {14, 9}, INK, 2);
        b.Box(3, 9, 13, 9, GOLD);
        b.Line({9.5, 12}, {9.5, 15}, INK, 1.6);
        break;
    case 1001: // spotted units
        b.Box(7, 6, 5, 4, INK);
        // The dark discs cover the ends of the bridge; the smaller blue ones then leave a dark rim
        // around each lens.
        b.Disc({5.5, 12}, 4.5, INK);
        b.Disc({14.5, 12}, 4.5, INK);
        b.Disc({5.5, 12}, 2.4, QColor(120, 170, 210));
        b.Disc({14.5, 12}, 2.4, QColor(120, 170, 210));
        break;
    case 1002: // using movement points
        b.Counter(1, 6, 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(GREEN);
        // The dots are at x = 12, 14.8 and 17.6; the last ends at 18.8, so a fourth at this
        // spacing would be cut off.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(12 + i * 2.8, 10.5), 1.2, 1.2);
        break;
    case 1003: // disrupted or broken
        b.Box(2, 3, 15, 13, COUNTER);
        // The pen is set after Box, which would have put it back to INK.
        b.Pen(RED, 1.8);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(9, 2), QPointF(7, 7), QPointF(12, 10), QPointF(8, 14), QPointF(10, 18)}));
        break;
    case 1010: // low ammunition or fuel
        b.Poly({{4.5, 5.5}, {8, 2.5}, {15.5, 2.5}, {15.5, 18.5}, {4.5, 18.5}}, RED);
        b.Box(9, 4, 4, 2, INK);
        b.Line({7, 9}, {13, 15}, QColor(240, 200, 190), 1.2);
        b.Line({13, 9}, {7, 15}, QColor(240, 200, 190), 1.2);
        break;
    case 1009: // organisation
        b.Line({10, 6}, {10, 10}, INK);
        b.Line({3.5, 10.5}, {16.5, 10.5}, INK);
        b.Line({3.5, 10.5}, {3.5, 13}, INK);
        b.Line({10, 10.5}, {10, 13}, INK);
        b.Line({16.5, 10.5}, {16.5, 13}, INK);
        b.Box(6, 1, 8, 5, BLUE);
        b.Box(1, 13, 5, 5, COUNTER);
        b.Box(7, 13, 5, 5, COUNTER);
        b.Box(13, 13, 5, 5, COUNTER);
        break;
    case 1601: { // help
        b.Disc({10, 10}, 8.5, BLUE);
        QFont f("DejaVu Sans");
        f.setBold(true);
        // A size in pixels keeps the sign the same height whatever the resolution of the paint
        // device.
        f.setPixelSize(13);
        p.setFont(f);
        // Disc has just set the INK pen, and text is drawn in the pen's colour, so the pen must
        // change here.
        p.setPen(PAPER);
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, "?");
        break;
    }
    // An unknown command draws nothing, but its square in the strip is still used up.
    default:
        break;
    }
}

// The editor's buttons; New, Open, Save and Help look as the game's do.
void PaintEditorButton(Button& b, int command)
{
    QPainter& p = b.p;
    // Some numbers, such as 305, 307 and 308, also occur in PaintButton with other pictures. The
    // editor's meaning must therefore be matched here before anything is passed on.
    switch (command) {
    case 301: // add a node below the selection
        b.Box(1, 1, 9, 6, BLUE);
        b.Line({5.5, 7.5}, {5.5, 16}, INK, 1.2);
        b.Line({5.5, 12}, {9, 12}, INK, 1.2);
        b.Line({5.5, 16}, {9, 16}, INK, 1.2);
        b.Line({14.5, 8}, {14.5, 19}, GREEN, 3);
        // This bar ends at the square's right edge, and its round cap is cut off by the clip set
        // in WriteStrip.
        b.Line({9, 13.5}, {20, 13.5}, GREEN, 3);
        break;
    case 302: // edit
        b.Poly({{3, 17}, {4, 13}, {14, 3}, {17, 6}, {7, 16}}, GOLD);
        // The tip repeats three points of the pencil's outline, so it covers exactly that end of
        // the body.
        b.Poly({{3, 17}, {4, 13}, {7, 16}}, PAPER);
        b.Line({12.5, 4.5}, {15.5, 7.5}, INK, 1);
        break;
    case 303: // cut out
        b.Line({6, 2}, {13, 13}, STEEL, 2);
        b.Line({14, 2}, {7, 13}, STEEL, 2);
        p.setBrush(Qt::NoBrush);
        b.Pen(RED, 1.8);
        p.drawEllipse(QPointF(5.5, 15.5), 3, 3);
        p.drawEllipse(QPointF(14.5, 15.5), 3, 3);
        break;
    case 304: // copy
        b.Poly({{2.5, 1.5}, {10, 1.5}, {12.5, 4}, {12.5, 13.5}, {2.5, 13.5}}, PAPER);
        // The second sheet covers the lower right of the first; the text lines are put on the
        // front sheet only.
        b.Poly({{7.5, 6.5}, {15, 6.5}, {17.5, 9}, {17.5, 18.5}, {7.5, 18.5}}, PAPER);
        b.Line({10, 11}, {15, 11}, STEEL);
        b.Line({10, 14}, {15, 14}, STEEL);
        break;
    case 305: // paste
        b.Box(2, 3, 13, 15, BROWN);
        b.Box(5, 1, 7, 4, STEEL);
        b.Poly({{8.5, 7.5}, {15, 7.5}, {18.5, 11}, {18.5, 19.5}, {8.5, 19.5}}, PAPER);
        b.Line({11, 13}, {16, 13}, STEEL);
        b.Line({11, 16}, {16, 16}, STEEL);
        break;
    case 306: // raise
        b.Line({3, 16.5}, {17, 16.5}, STEEL, 2);
        b.Arrow({10, 14}, {10, 1.5}, GREEN, 3);
        break;
    case 307: // lower
        b.Line({3, 3.5}, {17, 3.5}, STEEL, 2);
        b.Arrow({10, 6}, {10, 18.5}, GREEN, 3);
        break;
    case 308: // find
    case 309: // find next
        b.Line({12, 12}, {17.5, 17.5}, BROWN, 3.2);
        b.Disc({8, 8}, 5.5, QColor(206, 226, 236));
        // Both commands share the lens, and the arrow alone tells them apart.
        if (command == 309)
            b.Arrow({1, 18}, {9, 18}, GREEN, 1.6);
        break;
    case 401: // help
        // Help has a different number in the editor, so it is translated to the game's number.
        PaintButton(b, 1601);
        break;
    default:
        // Numbers shared with the game, such as 101 to 103, get their pictures here.
        PaintButton(b, command);
        break;
    }
}

// N is deduced from the list, so the lists may differ in length but must be passed as real arrays.
// The paint function defaults to the game's pictures.
template <int N>
void WriteStrip(ArtOutput& out, const char* name, const int (&buttons)[N],
                void (*paint)(Button&, int) = PaintButton)
{
    // CountToolbarImages has to agree with the loop below, which uses one square for each entry
    // that isn't zero; a smaller count would leave the last pictures outside the sheet.
    Sheet sheet(TOOLBAR_IMAGE_SIZE * CountToolbarImages(buttons), TOOLBAR_IMAGE_SIZE, Keying::WHITE);
    SheetPainter p(sheet);
    int image = 0;
    for (int command : buttons) {
        // A zero takes no square, so picture positions differ from list positions: in {101, 0,
        // 201} the picture for 201 is the second, at one image width from the left.
        if (command == 0)
            continue;
        p.save();
        p.translate(image * TOOLBAR_IMAGE_SIZE, 0);
        // The clip is set after the move, so it is in the button's own coordinates and keeps round
        // caps and wide strokes out of the neighbouring picture.
        p.setClipRect(QRect(0, 0, TOOLBAR_IMAGE_SIZE, TOOLBAR_IMAGE_SIZE));
        Button b{p};
        paint(b, command);
        // This undoes the move, clip, pen, brush and font. Without it the offsets would add up
        // from one button to the next.
        p.restore();
        ++image;
    }
    // Painting must be finished before the sheet is handed over for writing.
    p.end();
    out.Write(QString(RESOURCE_FOLDER) + name, sheet, "resources");
}

} // namespace

// The three game strips differ in which buttons they hold, not in scale: every picture has
// TOOLBAR_IMAGE_SIZE. Only the editor's strip passes its own paint function.
void WriteToolbarBitmaps(ArtOutput& out)
{
    WriteStrip(out, "Toolbar1.bmp", TOOLBAR_BUTTONS_LARGE);
    WriteStrip(out, "Toolbar2.bmp", TOOLBAR_BUTTONS_MEDIUM);
    WriteStrip(out, "Toolbar3.bmp", TOOLBAR_BUTTONS_SMALL);
    WriteStrip(out, "EditorToolbar.bmp", EDITOR_TOOLBAR_BUTTONS, PaintEditorButton);
}
