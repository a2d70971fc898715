/*
 * Paints flat side-view pictures of troops, vehicles and command posts, designed in a frame of 32
 * by 32 units. Draw fits the frame to a cell in a side's colours, while DrawPicture fits it to a
 * free area in a given colour; both set up the painter's transform first, then fill a Kit and let
 * Paint choose the shapes by number. The Kit's methods leave their pen and brush set on the shared
 * painter, and Paint often draws on with them, so the order of calls within a picture matters. The
 * two entry points save and restore the painter around this.
 */
#include "Icons.h"

#include "Draw.h"
#include "Palette.h"

#include <QPainterPath>

#include <cmath>

namespace icons {

namespace {

// Drawing in a 32 x 32 frame facing right, the ground at y = 24.
struct Kit {
    // Held by reference, so the shapes follow whatever transform the painter has when they are
    // drawn.
    QPainter& p;
    QColor body;
    QColor dark;
    QColor light;
    // Outline width in frame units; it grows and shrinks with the painter's scale.
    double line;

    // Called at the start of the outlined shapes because a detail drawn before may have left a
    // thinner pen, or none.
    void Pen() { p.setPen(QPen(dark, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }
    // The outline closes itself, so the first point need not be repeated. The fill stays set as
    // the brush afterwards.
    void Poly(std::initializer_list<QPointF> points, const QColor& fill)
    {
        Pen();
        p.setBrush(fill);
        p.drawPolygon(QPolygonF(QVector<QPointF>(points)));
    }
    void Box(double x, double y, double w, double h, const QColor& fill)
    {
        Pen();
        p.setBrush(fill);
        p.drawRect(QRectF(x, y, w, h));
    }
    void Wheel(double x, double y, double r)
    {
        Pen();
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(x, y), r, r);
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(x, y), r * 0.35, r * 0.35);
    }
    // The dark line is wider by `line`, which leaves half of that showing along both sides: for a
    // barrel of 1.4 and a line of 0.9 the rim is 0.45. It leaves a body-coloured pen behind, so
    // set a pen before drawing further lines directly.
    void Barrel(QPointF a, QPointF b, double w)
    {
        p.setPen(QPen(dark, w + line, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(body, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
    // Needs x1 - x0 to be clearly greater than `h`; with equal values the step between the wheels
    // would be zero and the loop would not end. It leaves the painter without a pen.
    void Tracks(double x0, double x1, double y, double h)
    {
        Pen();
        p.setBrush(QColor(52, 52, 50));
        p.drawRoundedRect(QRectF(x0, y, x1 - x0, h), h / 2, h / 2);
        p.setBrush(QColor(120, 120, 116));
        p.setPen(Qt::NoPen);
        // Five wheels in four equal steps. From 5 to 27 with height 5 they stand at 7.5, 11.75,
        // 16, 20.25 and 24.5. The extra 0.1 keeps rounding from dropping the last one.
        for (double x = x0 + h / 2; x <= x1 - h / 2 + 0.1; x += (x1 - x0 - h) / 4)
            p.drawEllipse(QPointF(x, y + h / 2), h * 0.28, h * 0.28);
    }
    // The feet stay on the ground at y = 24 whatever the scale. `lean` moves the body, the head a
    // little more, and the rifle, but not the legs; it is in frame units and is not multiplied by
    // `scale`.
    void Soldier(double x, double scale, bool rifle = true, double lean = 0)
    {
        const double g = 24;
        Pen();
        p.setBrush(body);
        // Legs, body, head; the rifle forward.
        p.drawLine(QPointF(x, g - 5 * scale), QPointF(x - 1.2 * scale, g));
        p.drawLine(QPointF(x, g - 5 * scale), QPointF(x + 1.4 * scale, g));
        p.drawRoundedRect(QRectF(x - 1.6 * scale + lean, g - 10.5 * scale, 3.2 * scale, 6 * scale), 1.2 * scale, 1.2 * scale);
        p.drawEllipse(QPointF(x + lean * 1.2, g - 12.2 * scale), 1.6 * scale, 1.6 * scale);
        if (rifle) {
            // The lower limit keeps the rifle visible on small figures: at scale 0.9 the width
            // would be 0.63, and 0.8 is used.
            p.setPen(QPen(dark, std::max(0.8, 0.7 * scale), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + lean, g - 8.5 * scale), QPointF(x + 4.5 * scale + lean, g - 10.5 * scale));
        }
    }
    // Cargo bed, cab and wheels are placed as fractions of `len`. From 4 with length 24 the bed
    // spans 4 to about 20.3 and the cab 20.8 to 28. The chassis bar and wheels come last so that
    // they cover the lower edges.
    void Truck(double x0, double len, const QColor& cargo)
    {
        const double g = 24;
        Box(x0, g - 9, len * 0.68, 6, cargo);
        Poly({{x0 + len * 0.7, g - 3}, {x0 + len * 0.7, g - 9}, {x0 + len * 0.9, g - 9}, {x0 + len, g - 6}, {x0 + len, g - 3}},
             body);
        Box(x0 - 0.5, g - 4, len + 1, 1.6, dark);
        Wheel(x0 + len * 0.18, g - 2, 2.2);
        Wheel(x0 + len * 0.48, g - 2, 2.2);
        Wheel(x0 + len * 0.85, g - 2, 2.2);
    }
    // The lower edge is fixed at 21, two units below the top of the tracks at 19, so Tracks has to
    // be drawn first for the hull to overlap it. The ends stick out one unit beyond x0 and x1.
    void Hull(double x0, double x1, double top, const QColor& fill)
    {
        Poly({{x0, 21}, {x0 - 1, top + 2}, {x0 + 2, top}, {x1 - 3, top}, {x1 + 1, top + 3}, {x1, 21}}, fill);
    }
    // The gun starts at x = 21, so a length of 9 ends at 30, still inside the frame. Without a
    // turret the length is ignored.
    void Tank(double gunLength, bool turret = true)
    {
        Tracks(5, 27, 19, 5);
        Hull(5, 27, 15, body);
        if (turret) {
            Poly({{11, 15}, {12, 11.5}, {20, 11.5}, {22, 15}}, light);
            Barrel({21, 13}, {21 + gunLength, 12.6}, 1.4);
        }
    }
};

// `echelon` picks one of the eleven marks and is clamped to that range, so a negative number gets
// the first mark instead of reading outside the table.
void Staff(Kit& k, int echelon)
{
    // A command post: a tent and a pennant, with the echelon marks above.
    k.Poly({{6, 24}, {13, 14}, {20, 24}}, k.body);
    k.p.setPen(QPen(k.dark, 1.0));
    k.p.drawLine(QPointF(23, 24), QPointF(23, 9));
    k.Poly({{23, 9}, {30, 11}, {23, 13.5}}, k.light);
    const char* marks[] = {"XXXXX", "XXXX", "XXX", "XX", "X", "III", "II", "I", "KG", "CC", ""};
    QFont f("DejaVu Sans");
    f.setBold(true);
    // In frame units like the rest, since the painter's transform scales the text too.
    f.setPixelSize(6);
    k.p.setFont(f);
    k.p.setPen(k.dark);
    k.p.drawText(QRectF(0, 2, 22, 8), Qt::AlignCenter, marks[std::clamp(echelon, 0, 10)]);
}

// Later shapes cover earlier ones, so running gear mostly comes before the hull and a turret after
// it. Numbers above 46 draw nothing.
void Paint(Kit& k, int picture)
{
    QPainter& p = k.p;
    // Negative numbers end up here as well and are clamped in Staff.
    if (picture <= 10) {
        Staff(k, picture);
        return;
    }
    switch (picture) {
    case 11:
        k.Soldier(12, 1);
        k.Soldier(20, 1);
        break;
    case 12: // skis
        k.Soldier(15, 1, true, 1.5);
        p.setPen(QPen(k.dark, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 24.5), QPointF(25, 23.5));
        p.drawLine(QPointF(9, 24), QPointF(11, 16));
        break;
    case 13: // bicycle
        k.Wheel(9, 21, 3.4);
        k.Wheel(23, 21, 3.4);
        p.setPen(QPen(k.dark, 1.2));
        p.drawLine(QPointF(9, 21), QPointF(16, 16));
        p.drawLine(QPointF(16, 16), QPointF(23, 21));
        p.drawLine(QPointF(16, 16), QPointF(14, 21));
        p.setBrush(k.body);
        // The rider is outlined with the pen that drew the frame of the bicycle.
        p.drawEllipse(QPointF(15, 10), 2.5, 3.5);
        p.drawEllipse(QPointF(16, 5.5), 1.7, 1.7);
        break;
    case 14: // mountain troops
        k.Poly({{2, 24}, {9, 12}, {16, 24}}, k.light);
        k.Soldier(20, 1);
        break;
    case 15: // motorcycle
        k.Wheel(8, 21, 3.2);
        k.Wheel(24, 21, 3.2);
        k.Poly({{9, 19}, {14, 15}, {22, 15}, {24, 19}}, k.body);
        p.setBrush(k.body);
        p.drawEllipse(QPointF(16, 10), 2.5, 3.6);
        p.drawEllipse(QPointF(17, 5.5), 1.7, 1.7);
        break;
    case 16: k.Truck(4, 24, k.body); break;
    case 17: // soft halftrack
    case 19: // armoured halftrack
        k.Tracks(4, 17, 19, 5);
        k.Wheel(25, 21.5, 2.6);
        // Both kinds share tracks, wheel and outline. The soft one gets a light hull and, below, a
        // box resting on its top edge at y = 13.
        k.Poly({{3, 20}, {3, 13}, {20, 13}, {27, 16}, {28, 20}}, picture == 19 ? k.body : k.light);
        if (picture == 17)
            k.Box(4, 10, 12, 3, k.body);
        break;
    case 18: // armoured car
        k.Poly({{4, 21}, {3, 15}, {8, 12}, {24, 12}, {29, 15}, {28, 21}}, k.body);
        k.Poly({{11, 12}, {12, 9}, {19, 9}, {20, 12}}, k.light);
        k.Barrel({19, 10.5}, {27, 10.3}, 1.0);
        for (double x : {8.0, 16.0, 24.0})
            k.Wheel(x, 21.5, 2.6);
        break;
    case 20: // tracked carrier
        k.Tracks(4, 28, 19, 5);
        k.Poly({{4, 20}, {3, 14}, {7, 11}, {26, 11}, {29, 15}, {28, 20}}, k.body);
        break;
    case 21: k.Tank(9); break;
    case 22: case 40: { // towed gun, heavy gun
        const bool heavy = picture == 40;
        k.Wheel(14, 21, heavy ? 3.6 : 3.0);
        k.Poly({{4, 23}, {14, 19}, {16, 17}, {18, 21}}, k.body);
        k.Box(11, 15, 8, 4, k.body);
        // The heavy gun differs by a larger wheel and a thicker barrel that reaches farther and
        // higher.
        k.Barrel({17, 16.5}, {heavy ? 30.0 : 28.0, heavy ? 7.0 : 9.0}, heavy ? 2.2 : 1.6);
        break;
    }
    case 23: // self-propelled gun
        k.Tracks(4, 27, 19, 5);
        k.Hull(4, 27, 14, k.body);
        k.Box(8, 9, 12, 5, k.light);
        k.Barrel({19, 11}, {30, 6}, 1.8);
        break;
    case 24: case 25: case 26: { // rocket launchers
        if (picture == 26) {
            k.Tracks(4, 27, 19, 5);
            k.Hull(4, 27, 15, k.body);
        } else {
            k.Truck(4, 24, k.body);
        }
        p.save();
        // Moves the origin to the pivot so that the rack turns about its lower rear corner.
        // Negative angles turn counter-clockwise on the screen, which lifts the front: the lower
        // front corner comes to about (23, 6). The restore below ends the tilt.
        p.translate(10, 13);
        p.rotate(-28);
        k.Box(0, -4, 15, 4, k.light);
        p.setPen(QPen(k.dark, 0.7));
        p.drawLine(QPointF(1, -2), QPointF(14, -2));
        p.restore();
        break;
    }
    case 27: // anti-tank gun: low shield, long barrel
        k.Wheel(12, 21.5, 2.6);
        k.Poly({{8, 21}, {10, 14}, {15, 14}, {16, 21}}, k.body);
        k.Poly({{2, 23}, {12, 19}, {14, 21}}, k.body);
        k.Barrel({14, 16}, {30, 15}, 1.3);
        break;
    case 28: // tank destroyer
        k.Tracks(4, 27, 19, 5);
        k.Poly({{4, 20}, {3, 15}, {6, 12}, {22, 12}, {27, 16}, {27, 20}}, k.body);
        k.Barrel({22, 14}, {31, 13.6}, 1.5);
        break;
    case 29: // engineers: a man with a spade by a small bridge
        k.Poly({{2, 24}, {6, 18}, {16, 18}, {20, 24}, {17, 24}, {14, 20}, {8, 20}, {5, 24}}, k.light);
        k.Soldier(24, 1, false);
        p.setPen(QPen(k.dark, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26, 16), QPointF(29, 24));
        break;
    case 30: case 39: { // towed anti-aircraft gun, heavy
        const bool heavy = picture == 39;
        k.Poly({{4, 23}, {16, 20}, {28, 23}}, k.body);
        k.Box(12, 16, 8, 5, k.body);
        // The heavy gun has one long barrel; the light one gets a second, parallel barrel below.
        k.Barrel({17, 17}, {heavy ? 28.0 : 25.0, heavy ? 4.0 : 6.0}, heavy ? 2.0 : 1.2);
        if (!heavy)
            k.Barrel({15, 17}, {23, 5}, 1.2);
        break;
    }
    case 31: // truck with an anti-aircraft gun
        k.Truck(3, 24, k.body);
        k.Barrel({11, 14}, {18, 4}, 1.2);
        k.Barrel({9, 14}, {16, 4}, 1.2);
        break;
    case 32: // halftrack with an anti-aircraft gun
        k.Tracks(4, 17, 19, 5);
        k.Wheel(25, 21.5, 2.6);
        k.Poly({{3, 20}, {3, 14}, {20, 14}, {27, 16}, {28, 20}}, k.body);
        k.Barrel({11, 14}, {18, 4}, 1.3);
        k.Barrel({9, 14}, {16, 4}, 1.3);
        break;
    case 33: // tracked anti-aircraft
        k.Tracks(4, 27, 19, 5);
        k.Hull(4, 27, 15, k.body);
        k.Poly({{10, 15}, {11, 11}, {20, 11}, {21, 15}}, k.light);
        k.Barrel({16, 12}, {26, 3}, 1.2);
        k.Barrel({14, 12}, {24, 3}, 1.2);
        break;
    case 34: // machine gun on a tripod with its gunner
        p.setPen(QPen(k.dark, 1.1));
        p.drawLine(QPointF(16, 18), QPointF(12, 24));
        p.drawLine(QPointF(16, 18), QPointF(20, 24));
        k.Barrel({12, 17.5}, {28, 17}, 1.6);
        k.Soldier(8, 0.9, false, 1);
        break;
    case 35: // pack animal
        // The animal keeps a fixed brown, so only the load on its back shows the side's colour.
        k.Poly({{6, 12}, {22, 12}, {24, 16}, {22, 18}, {7, 18}, {5, 15}}, QColor(130, 100, 70));
        k.Poly({{22, 12}, {26, 7}, {29, 8}, {27, 12}}, QColor(130, 100, 70));
        p.setPen(QPen(k.dark, 1.4, Qt::SolidLine, Qt::RoundCap));
        for (double x : {8.0, 11.0, 19.0, 22.0})
            p.drawLine(QPointF(x, 18), QPointF(x, 24));
        k.Box(9, 8, 10, 5, k.body);
        break;
    case 36: // mortar
        k.Poly({{8, 24}, {10, 21}, {16, 21}, {18, 24}}, k.body);
        k.Barrel({13, 22}, {20, 8}, 2.4);
        p.setPen(QPen(k.dark, 1.0));
        p.drawLine(QPointF(18, 13), QPointF(22, 24));
        break;
    case 37: { // parachute
        QPainterPath canopy;
        canopy.moveTo(6, 12);
        // The curve peaks at y = 3.75, not at the 1 of its control points. The two arcs after it
        // run back to the starting point and scallop the lower edge.
        canopy.cubicTo(6, 1, 26, 1, 26, 12);
        canopy.quadTo(21, 10, 16, 12);
        canopy.quadTo(11, 10, 6, 12);
        // The path is drawn directly, not through Poly, so the outline pen has to be set here.
        k.Pen();
        p.setBrush(k.light);
        p.drawPath(canopy);
        p.setPen(QPen(k.dark, 0.7));
        p.drawLine(QPointF(6, 12), QPointF(15, 19));
        p.drawLine(QPointF(26, 12), QPointF(17, 19));
        p.setBrush(k.body);
        p.drawEllipse(QPointF(16, 21.5), 2.2, 3.2);
        break;
    }
    case 38: // commandos: crouching man with a dagger
        k.Soldier(13, 1, false, 2);
        // The blade has a fixed steel colour and is the same for both sides.
        k.Poly({{19, 16}, {27, 13}, {27.5, 14}, {20, 17.5}}, QColor(200, 200, 206));
        break;
    case 41: // locomotive
        k.Box(3, 11, 12, 10, k.body);
        k.Box(14, 14, 15, 7, k.body);
        k.Box(22, 8, 3, 6, k.dark);
        for (double x : {7.0, 14.0, 21.0, 27.0})
            k.Wheel(x, 22, 2.4);
        break;
    case 42: // ship
        k.Poly({{1, 18}, {31, 18}, {27, 24}, {5, 24}}, k.body);
        k.Box(10, 12, 10, 6, k.light);
        k.Box(14, 8, 3, 4, k.body);
        k.Barrel({21, 15}, {28, 14}, 1.2);
        break;
    case 43: case 44: { // aircraft
        k.Poly({{2, 16}, {6, 13}, {24, 13}, {30, 15}, {24, 17}, {6, 17}}, k.body);
        k.Poly({{12, 15}, {18, 15}, {10, 23}, {7, 23}}, k.light);
        k.Poly({{3, 15}, {2, 8}, {5, 8}, {8, 14}}, k.body);
        // Picture 44 is the same aircraft with a dark oval added beneath the fuselage, outlined
        // with the pen left by Poly.
        if (picture == 44) {
            p.setBrush(QColor(40, 40, 40));
            p.drawEllipse(QPointF(22, 18.5), 2, 1.6);
        }
        break;
    }
    case 45: { // helicopter
        k.Poly({{8, 14}, {12, 11}, {22, 11}, {26, 15}, {23, 19}, {10, 19}}, k.body);
        k.Poly({{8, 15}, {1, 13}, {1, 15}, {8, 17}}, k.body);
        p.setPen(QPen(k.dark, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 8), QPointF(29, 8));
        p.drawLine(QPointF(16, 8), QPointF(16, 11));
        p.drawLine(QPointF(11, 21.5), QPointF(24, 21.5));
        break;
    }
    case 46: // supply truck with crates
        k.Truck(4, 24, QColor(176, 150, 100));
        p.setPen(QPen(k.dark, 0.7));
        // The two lines divide the cargo bed, which spans 4 to about 20.3, into three crates of
        // nearly equal width.
        p.drawLine(QPointF(9.5, 15), QPointF(9.5, 21));
        p.drawLine(QPointF(14.5, 15), QPointF(14.5, 21));
        break;
    default: break;
    }
}

} // namespace

// Width and height are scaled separately, so a cell that is not square stretches the picture.
void Draw(QPainter& p, const QRectF& cell, int picture, int side)
{
    p.save();
    p.translate(cell.topLeft());
    p.scale(cell.width() / 32.0, cell.height() / 32.0);
    if (side == 1) {
        // Mirrors the frame so that side 1 faces left: x becomes 32 - x, and a muzzle at 30 lands
        // at 2. The shift is needed because flipping alone would put the picture left of the cell.
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    // The values fill the fields in the order they are declared, so reordering Kit would silently
    // swap the colours.
    Kit k{p, palette::Side(side), palette::SideDark(side), palette::SideLight(side), 0.9};
    Paint(k, picture);
    p.restore();
}

// Takes the colour directly instead of a side and does not mirror, so machines face right. Numbers
// up to 10 give the command post here too.
void DrawPicture(QPainter& p, const QRectF& area, int kind, const QColor& body, unsigned variation)
{
    p.save();
    // The factor lets the frame be up to 1.6 times as tall as the area, because most pictures
    // leave its top empty. An area of 64 by 40 gives a scale of 2. Nothing is clipped here.
    const double scale = std::min(area.width(), area.height() * 1.6) / 32.0;
    p.translate(area.center() - QPointF(16 * scale, 17 * scale));
    p.scale(scale, scale);
    // Variation stretches the machine a little so that kinds differ.
    const double stretch = 0.92 + (variation % 5) * 0.04;
    // Stretches about the middle of the ground line, so the wheels stay on the ground and the
    // picture stays centred. Height changes the opposite way to width: variation 4 gives 1.08 wide
    // and 0.92 high, variation 7 counts as 2 and leaves the shape as it is.
    p.translate(16, 24);
    p.scale(stretch, 2.0 - stretch);
    p.translate(-16, -24);
    // Dark and light tones are derived from the one body colour, and the outline is thinner than
    // the one Draw uses.
    Kit k{p, body, draw::Shade(body, 0.5), draw::Shade(body, 1.25), 0.55};
    Paint(k, kind);
    p.restore();
}

} // namespace icons
