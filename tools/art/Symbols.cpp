/*
 * Turns a picture number into a design and draws that design as a unit symbol: a paper-coloured
 * box with a branch mark inside, a mobility mark at its lower edge and, for headquarters, a staff
 * and echelon marks. DesignForPicture does the lookup, and its result is then passed to Draw. Draw
 * sets the pen and an empty brush once, and the helpers count on that state, saving and restoring
 * the painter where they need a fill. Sizes are fractions of the box height, so the same code
 * serves the large and the small symbols.
 */
#include "Symbols.h"

#include "Draw.h"

#include <QPainterPath>

#include <cmath>

namespace symbols {

namespace {

const QColor INK(34, 34, 38);
const QColor PAPER(238, 234, 222);

// The -1 stands for no echelon marks. Draw reads that field only for Branch::HQ, so the value
// never reaches EchelonMarks from here.
Design S(Branch b, Mobility m = Mobility::NONE) { return {b, m, -1}; }

} // namespace

// Looks up the design for a picture number of the large or the small sheet. On false the design is
// left as the caller passed it, so it must not be drawn then.
bool DesignForPicture(int picture, bool small, Design& design)
{
    using B = Branch;
    using M = Mobility;
    // Small pictures 60 to 64 become 156 to 160, and 65, 66 and 67 become 161, 162 and 163, so one
    // switch serves both sheets. On the large sheet 60 to 67 have no design.
    if (small) {
        // The small sheet's own numbers for the late pictures.
        if (picture >= 60 && picture <= 64)
            picture += 96;
        else if (picture == 65)
            picture = 161;
        else if (picture == 66)
            picture = 162;
        else if (picture == 67)
            picture = 163;
    }
    // A headquarters carries its picture number as echelonMarks, which EchelonMarks later switches
    // on: picture 3 gives two crosses, picture 6 two bars.
    if (picture >= 0 && picture <= 10) {
        design = {B::HQ, M::NONE, picture};
        return true;
    }
    switch (picture) {
    case 11: design = S(B::INFANTRY); return true;
    case 12: design = S(B::INFANTRY, M::SKI); return true;
    case 13: design = S(B::INFANTRY, M::BICYCLE); return true;
    case 14: design = S(B::INFANTRY, M::MOUNTAIN); return true;
    case 15: design = S(B::INFANTRY, M::MOTORCYCLE); return true;
    case 16: design = S(B::INFANTRY, M::WHEELS); return true;
    case 17: design = S(B::MECH_INFANTRY, M::TRACKS); return true;
    case 18: design = S(B::ARMOUR); return true;
    case 19: design = S(B::ARTILLERY); return true;
    case 20: design = S(B::ARTILLERY, M::WHEELS); return true;
    case 21: design = S(B::ARTILLERY, M::HALFTRACK); return true;
    case 22: design = S(B::ARTILLERY, M::TRACKS); return true;
    case 23: design = S(B::ROCKET); return true;
    case 24: design = S(B::ROCKET, M::WHEELS); return true;
    case 25: design = S(B::ROCKET, M::TRACKS); return true;
    case 26: design = S(B::ANTI_TANK); return true;
    case 27: design = S(B::ANTI_TANK, M::WHEELS); return true;
    case 28: design = S(B::ANTI_TANK, M::HALFTRACK); return true;
    case 29: design = S(B::ANTI_TANK, M::TRACKS); return true;
    case 30: design = S(B::ENGINEER); return true;
    case 31: design = S(B::ARMOURED_ENGINEER, M::TRACKS); return true;
    case 32: design = S(B::RECON); return true;
    case 33: design = S(B::RECON, M::WHEELS); return true;
    case 34: design = S(B::RECON, M::WHEELED_ARMOUR); return true;
    case 35: design = S(B::RECON, M::HALFTRACK); return true;
    case 36: design = S(B::RECON, M::TRACKS); return true;
    case 37: design = S(B::AIR_DEFENCE); return true;
    case 38: design = S(B::AIR_DEFENCE, M::WHEELS); return true;
    case 39: design = S(B::AIR_DEFENCE, M::WHEELED_ARMOUR); return true;
    case 40: design = S(B::AIR_DEFENCE, M::HALFTRACK); return true;
    case 41: design = S(B::AIR_DEFENCE, M::TRACKS); return true;
    case 42: design = S(B::MACHINE_GUN); return true;
    case 43: design = S(B::MORTAR); return true;
    case 44: design = S(B::MORTAR, M::HALFTRACK); return true;
    case 45: design = S(B::MORTAR, M::TRACKS); return true;
    case 46: design = S(B::PARACHUTE); return true;
    case 47: design = S(B::COMMANDO); return true;
    case 48: design = S(B::HEAVY_AIR_DEFENCE); return true;
    case 49: design = S(B::HEAVY_AIR_DEFENCE, M::WHEELS); return true;
    case 50: design = S(B::HEAVY_AIR_DEFENCE, M::WHEELED_ARMOUR); return true;
    case 51: design = S(B::HEAVY_AIR_DEFENCE, M::HALFTRACK); return true;
    case 52: design = S(B::HEAVY_AIR_DEFENCE, M::TRACKS); return true;
    case 53: design = S(B::HEAVY_ARTILLERY); return true;
    case 54: design = S(B::HEAVY_ARTILLERY, M::WHEELS); return true;
    case 55: design = S(B::HEAVY_ARTILLERY, M::HALFTRACK); return true;
    case 56: design = S(B::HEAVY_ARTILLERY, M::TRACKS); return true;
    case 57: design = S(B::RAIL); return true;
    case 58: design = S(B::DIRECT_GUN); return true;
    case 59: design = S(B::SHIP); return true;
    // These two numbers are the same on both sheets, as the translation above touches only 60 to
    // 67.
    case 103: design = S(B::AIRCRAFT); return true;
    case 104: design = S(B::AIR_RECON); return true;
    case 156: design = S(B::MISSILE); return true;
    case 157: design = S(B::MISSILE, M::WHEELS); return true;
    case 158: design = S(B::MISSILE, M::WHEELED_ARMOUR); return true;
    case 159: design = S(B::MISSILE, M::HALFTRACK); return true;
    case 160: design = S(B::MISSILE, M::TRACKS); return true;
    case 161: design = S(B::HELI_INFANTRY); return true;
    case 162: design = S(B::HELI_GUNS); return true;
    case 163: design = S(B::SUPPLY); return true;
    default: return false;
    }
}

namespace {

void Cross(QPainter& p, const QRectF& b)
{
    p.drawLine(b.topLeft(), b.bottomRight());
    p.drawLine(b.bottomLeft(), b.topRight());
}

// The pen is switched off so that the dot has exactly radius r; the ink pen would add half its
// width all round. The restore brings back the empty brush that outline marks need.
void Dot(QPainter& p, QPointF c, double r)
{
    p.save();
    p.setBrush(INK);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);
    p.restore();
}

void Bowtie(QPainter& p, const QRectF& b)
{
    QPolygonF tie;
    const QPointF c = b.center();
    const double w = b.width() * 0.32, h = b.height() * 0.22;
    // The corners are given in crossing order: upper left, lower right, upper right, lower left.
    // The two diagonals meet at the centre, which makes two filled triangles, one left and one
    // right. In order around the edge they would make a plain rectangle.
    tie << c + QPointF(-w, -h) << c + QPointF(w, h) << c + QPointF(w, -h) << c + QPointF(-w, h);
    p.save();
    p.setBrush(INK);
    p.drawPolygon(tie);
    p.restore();
}

// Draws the mark inside the box. Here b is the box less half a pen width on each side, so u is
// 12.7 for a large symbol (14 - 1.3), not the 14 that MobilityMark and EchelonMarks get. Painter
// coordinates grow downwards, so a negative y offset lies above the centre. Ellipses come out as
// outlines only because Draw has cleared the brush.
void Branchmark(QPainter& p, const QRectF& b, Branch branch)
{
    const QPointF c = b.center();
    const double u = b.height();
    switch (branch) {
    case Branch::HQ: break;
    case Branch::INFANTRY: Cross(p, b); break;
    case Branch::MECH_INFANTRY:
        Cross(p, b);
        p.drawEllipse(b.adjusted(b.width() * 0.2, u * 0.22, -b.width() * 0.2, -u * 0.22));
        break;
    case Branch::ARMOUR: p.drawEllipse(b.adjusted(b.width() * 0.16, u * 0.2, -b.width() * 0.16, -u * 0.2)); break;
    case Branch::ARMOURED_ENGINEER:
        p.drawEllipse(b.adjusted(b.width() * 0.1, u * 0.12, -b.width() * 0.1, -u * 0.12));
        // An armoured engineer is the engineer mark inside an ellipse, so the case must run on
        // into the next one and stay directly above it.
        [[fallthrough]];
    case Branch::ENGINEER: {
        QPainterPath e;
        const double w = b.width() * 0.3, h = u * 0.2;
        e.moveTo(c + QPointF(-w, h));
        e.lineTo(c + QPointF(-w, -h));
        e.lineTo(c + QPointF(w, -h));
        e.lineTo(c + QPointF(w, h));
        // The middle stroke starts from the top bar and stops at 0.6 of the outer strokes' depth,
        // which gives an E lying on its side, open at the bottom.
        e.moveTo(c + QPointF(0, -h));
        e.lineTo(c + QPointF(0, h * 0.6));
        p.drawPath(e);
        break;
    }
    case Branch::ARTILLERY: Dot(p, c, u * 0.17); break;
    case Branch::HEAVY_ARTILLERY:
        Dot(p, c + QPointF(-u * 0.3, 0), u * 0.15);
        Dot(p, c + QPointF(u * 0.3, 0), u * 0.15);
        break;
    case Branch::DIRECT_GUN:
        p.drawLine(QPointF(b.left() + 1, c.y()), QPointF(b.right() - 1, c.y()));
        Dot(p, c, u * 0.14);
        break;
    case Branch::ROCKET: {
        Dot(p, c + QPointF(0, u * 0.18), u * 0.13);
        QPolygonF head;
        head << c + QPointF(-u * 0.25, -u * 0.05) << c + QPointF(0, -u * 0.35) << c + QPointF(u * 0.25, -u * 0.05);
        p.drawPolyline(head);
        break;
    }
    case Branch::ANTI_TANK: {
        QPolygonF v;
        v << b.bottomLeft() << QPointF(c.x(), b.top()) << b.bottomRight();
        p.drawPolyline(v);
        break;
    }
    case Branch::RECON: p.drawLine(b.bottomLeft(), b.topRight()); break;
    case Branch::AIR_DEFENCE:
    case Branch::HEAVY_AIR_DEFENCE: {
        // Only the upper half of this ellipse is drawn; Qt counts arc angles in sixteenths of a
        // degree, hence 180 * 16. The arc peaks 0.1 u above the centre and ends 0.4 u below it,
        // just short of the lower edge at 0.5 u.
        const QRectF arc(b.left() + 1, b.center().y() - u * 0.1, b.width() - 2, u * 1.0);
        p.drawArc(arc, 0, 180 * 16);
        if (branch == Branch::HEAVY_AIR_DEFENCE)
            Dot(p, c + QPointF(0, u * 0.18), u * 0.13);
        break;
    }
    case Branch::MACHINE_GUN: {
        p.drawLine(c + QPointF(0, u * 0.35), c + QPointF(0, -u * 0.3));
        QPolygonF head;
        head << c + QPointF(-u * 0.18, -u * 0.12) << c + QPointF(0, -u * 0.35) << c + QPointF(u * 0.18, -u * 0.12);
        p.drawPolyline(head);
        p.drawLine(c + QPointF(-u * 0.2, u * 0.12), c + QPointF(u * 0.2, u * 0.12));
        break;
    }
    case Branch::MORTAR: {
        p.drawEllipse(c + QPointF(0, u * 0.22), u * 0.12, u * 0.12);
        // The barrel starts where the circle ends: its centre at 0.22 u less its radius of 0.12 u
        // gives 0.1 u.
        p.drawLine(c + QPointF(0, u * 0.1), c + QPointF(0, -u * 0.32));
        QPolygonF head;
        head << c + QPointF(-u * 0.16, -u * 0.14) << c + QPointF(0, -u * 0.34) << c + QPointF(u * 0.16, -u * 0.14);
        p.drawPolyline(head);
        break;
    }
    case Branch::PARACHUTE:
        Cross(p, b);
        // The visible upper half of this ellipse reaches from 0.02 u to 0.27 u below the top edge,
        // so the canopy stays above the centre of the cross.
        p.drawArc(QRectF(c.x() - u * 0.35, b.top() + u * 0.02, u * 0.7, u * 0.5), 0, 180 * 16);
        break;
    case Branch::COMMANDO:
        Cross(p, b);
        p.drawLine(QPointF(b.left(), b.top() + u * 0.25), QPointF(b.right(), b.top() + u * 0.25));
        break;
    case Branch::RAIL:
        // The wheels reach down to 0.12 u and the rail runs at 0.15 u. The gap is thinner than the
        // pen, so the wheels seem to stand on the rail.
        p.drawLine(QPointF(b.left() + 1, c.y() + u * 0.15), QPointF(b.right() - 1, c.y() + u * 0.15));
        p.drawEllipse(c + QPointF(-u * 0.35, 0), u * 0.12, u * 0.12);
        p.drawEllipse(c + QPointF(u * 0.35, 0), u * 0.12, u * 0.12);
        break;
    case Branch::SHIP: {
        QPolygonF hull;
        hull << c + QPointF(-u * 0.7, -u * 0.05) << c + QPointF(u * 0.7, -u * 0.05) << c + QPointF(u * 0.45, u * 0.28)
             << c + QPointF(-u * 0.5, u * 0.28);
        p.save();
        p.setBrush(INK);
        p.drawPolygon(hull);
        // The lower edge, -0.3 u + 0.25 u, falls on the deck line at -0.05 u; moving the hull
        // means moving this block too.
        p.drawRect(QRectF(c.x() - u * 0.2, c.y() - u * 0.3, u * 0.35, u * 0.25));
        p.restore();
        break;
    }
    case Branch::AIRCRAFT:
    case Branch::AIR_RECON: {
        QPainterPath plane;
        // Two curves meet at the centre, one for each wing. The tips at 0.8 u are about 10.2 from
        // the centre of a large symbol, just inside the box's half width of 10.5.
        plane.moveTo(c + QPointF(-u * 0.8, 0));
        plane.quadTo(c + QPointF(-u * 0.4, -u * 0.4), c);
        plane.quadTo(c + QPointF(u * 0.4, -u * 0.4), c + QPointF(u * 0.8, 0));
        p.drawPath(plane);
        p.drawLine(c + QPointF(0, -u * 0.05), c + QPointF(0, u * 0.3));
        if (branch == Branch::AIR_RECON)
            p.drawLine(b.bottomLeft(), b.topRight());
        break;
    }
    case Branch::MISSILE: {
        QPolygonF m;
        m << c + QPointF(0, -u * 0.38) << c + QPointF(u * 0.1, -u * 0.2) << c + QPointF(u * 0.1, u * 0.2)
          << c + QPointF(u * 0.22, u * 0.36) << c + QPointF(-u * 0.22, u * 0.36) << c + QPointF(-u * 0.1, u * 0.2)
          << c + QPointF(-u * 0.1, -u * 0.2);
        p.save();
        p.setBrush(INK);
        p.drawPolygon(m);
        p.restore();
        break;
    }
    case Branch::HELI_INFANTRY:
        Cross(p, b);
        Bowtie(p, b);
        break;
    case Branch::HELI_GUNS:
        Bowtie(p, b);
        Dot(p, c + QPointF(0, u * 0.28), u * 0.1);
        break;
    case Branch::SUPPLY: p.drawLine(QPointF(b.left(), b.bottom() - u * 0.3), QPointF(b.right(), b.bottom() - u * 0.3)); break;
    }
}

// Draws the mark that hangs below the box, or for MOUNTAIN stands inside it. Here u is the full
// box height. For a large symbol the centre line is 4.5 below the box and r is about 2, so a wheel
// ends about 6.4 below the lower edge. The cell needs that much room.
void MobilityMark(QPainter& p, const QRectF& box, Mobility m, double u)
{
    const double y = box.bottom() + u * 0.32;
    const double cx = box.center().x();
    const double r = u * 0.14;
    switch (m) {
    case Mobility::NONE: break;
    case Mobility::WHEELS:
        p.drawEllipse(QPointF(cx - u * 0.45, y), r, r);
        p.drawEllipse(QPointF(cx + u * 0.45, y), r, r);
        break;
    case Mobility::WHEELED_ARMOUR:
        p.drawEllipse(QPointF(cx - u * 0.5, y), r, r);
        p.drawEllipse(QPointF(cx, y), r, r);
        p.drawEllipse(QPointF(cx + u * 0.5, y), r, r);
        break;
    case Mobility::HALFTRACK:
        // One wheel on the left and a short track on the right: the wheel ends at -0.41 u and the
        // track starts at -0.25 u, so the two stay apart.
        p.drawEllipse(QPointF(cx - u * 0.55, y), r, r);
        p.drawRoundedRect(QRectF(cx - u * 0.25, y - r, u * 0.85, 2 * r), r, r);
        break;
    // The corner radius is half the height, so both ends are full half circles.
    case Mobility::TRACKS: p.drawRoundedRect(QRectF(cx - u * 0.7, y - r, u * 1.4, 2 * r), r, r); break;
    case Mobility::SKI:
        p.drawLine(QPointF(cx - u * 0.6, y - r), QPointF(cx - u * 0.1, y + r));
        p.drawLine(QPointF(cx + u * 0.1, y - r), QPointF(cx + u * 0.6, y + r));
        break;
    case Mobility::BICYCLE:
        p.drawEllipse(QPointF(cx - u * 0.35, y), r * 1.2, r * 1.2);
        p.drawEllipse(QPointF(cx + u * 0.35, y), r * 1.2, r * 1.2);
        p.drawLine(QPointF(cx - u * 0.35, y), QPointF(cx + u * 0.35, y));
        break;
    case Mobility::MOTORCYCLE:
        p.drawEllipse(QPointF(cx, y), r * 1.2, r * 1.2);
        p.drawLine(QPointF(cx - u * 0.45, y), QPointF(cx + u * 0.45, y));
        break;
    case Mobility::MOUNTAIN: {
        QPolygonF peak;
        // The peak stands on the box's lower edge and rises 0.32 u into it. As it is drawn after
        // the branch mark, it covers the lower middle of an infantry cross.
        peak << QPointF(cx - u * 0.3, box.bottom()) << QPointF(cx, box.bottom() - u * 0.32)
             << QPointF(cx + u * 0.3, box.bottom());
        p.save();
        p.setBrush(INK);
        p.drawPolygon(peak);
        p.restore();
        break;
    }
    }
}

// Echelon marks above the box: XXXXX .. I, or the letters of a task group.
void EchelonMarks(QPainter& p, const QRectF& box, int picture, double u)
{
    // For a large symbol the row is centred 3.9 above the box and s is 1.82, so the crosses keep
    // about 2 clear of the top edge.
    const double y = box.top() - u * 0.28;
    const double cx = box.center().x();
    const double s = u * 0.13;
    auto xs = [&](int n) {
        const double step = s * 2.3;
        for (int i = 0; i < n; ++i) {
            // Centres the row on cx. Dividing by 2.0 keeps the half steps: two crosses sit at -0.5
            // and +0.5 steps, five at -2 to +2. With a large symbol's step of 4.19, five crosses
            // are about 20.4 wide and still fit over the box of 21.
            const double x = cx + (i - (n - 1) / 2.0) * step;
            p.drawLine(QPointF(x - s, y - s), QPointF(x + s, y + s));
            p.drawLine(QPointF(x - s, y + s), QPointF(x + s, y - s));
        }
    };
    auto bars = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const double x = cx + (i - (n - 1) / 2.0) * s * 2;
            p.drawLine(QPointF(x, y - s * 1.2), QPointF(x, y + s * 1.2));
        }
    };
    auto letters = [&](const char* text) {
        QFont f("DejaVu Sans", 6);
        // The pixel size replaces the point size given above. A large symbol gets 7; a small one
        // would get int(3.5) = 3 and is raised to 4. The font stays set on the painter until Draw
        // restores it.
        f.setPixelSize(std::max(4, int(u * 0.5)));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(cx - u, y - u * 0.35, 2 * u, u * 0.7), Qt::AlignCenter, text);
    };
    switch (picture) {
    case 0: xs(5); break;
    case 1: xs(4); break;
    case 2: xs(3); break;
    case 3: xs(2); break;
    case 4: xs(1); break;
    case 5: bars(3); break;
    case 6: bars(2); break;
    case 7: bars(1); break;
    case 8: letters("KG"); break;
    case 9: letters("CC"); break;
    // Of the numbers 0 to 10 that DesignForPicture hands out for headquarters, only 10 comes here.
    default: {
        // No parent or a task force: a bracket over the box.
        p.drawLine(QPointF(cx - u * 0.6, y + s), QPointF(cx - u * 0.6, y - s * 0.5));
        p.drawLine(QPointF(cx - u * 0.6, y - s * 0.5), QPointF(cx + u * 0.6, y - s * 0.5));
        p.drawLine(QPointF(cx + u * 0.6, y - s * 0.5), QPointF(cx + u * 0.6, y + s));
        break;
    }
    }
}

} // namespace

// Draws one symbol centred on the cell. Its size is fixed by small and does not follow the cell,
// and nothing is clipped here, so a cell that is too small lets marks run into its neighbours.
void Draw(QPainter& p, const QRectF& cell, const Design& design, bool small)
{
    // The box is 3:2 and sits a little low, leaving room for echelon marks.
    const double scale = small ? 0.5 : 1.0;
    const double w = 21 * scale, h = 14 * scale;
    // The box moves down by 1.5 (0.75 when small) only if there is no mobility mark. With one, the
    // box stays centred, because the space below it is needed for wheels or tracks.
    const QPointF c = cell.center() + QPointF(0, (design.mobility == Mobility::NONE ? 1.5 : 0.0) * scale);
    const QRectF box(c.x() - w / 2, c.y() - h / 2, w, h);
    // The pen does not shrink with the box: half of 1.3 would be 0.65, but small symbols get 0.9.
    const double pen = small ? 0.9 : 1.3;
    p.save();
    p.setPen(QPen(INK, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(PAPER);
    p.drawRect(box);
    // Without this the ellipse of MECH_INFANTRY would be filled with paper and hide the middle of
    // its cross.
    p.setBrush(Qt::NoBrush);
    // The outline is centred on the box edge and covers half a pen width inside it, so the branch
    // mark is fitted to the inner edge of that line.
    Branchmark(p, box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), design.branch);
    MobilityMark(p, box, design.mobility, h);
    if (design.branch == Branch::HQ) {
        // The staff hangs from the box's lower left corner.
        p.drawLine(box.bottomLeft(), box.bottomLeft() + QPointF(0, h * 0.5));
        EchelonMarks(p, box, design.echelonMarks, h);
    }
    // Gives the caller back its own pen, brush and font, so several symbols and markers can share
    // one painter.
    p.restore();
}

} // namespace symbols
