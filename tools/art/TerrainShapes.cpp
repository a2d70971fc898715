/*
 * Draws the small pieces that terrain sheets are built from, straight into the caller's painter.
 * Shapes are scaled from one or a few size arguments, and outlines, shadows and highlights are
 * tints of the base colour made with draw::Shade. The irregular pieces take their variation from a
 * draw::Rng built from the caller's seed on each call, so no random state is carried between
 * calls. Apart from House2D, which saves and restores the painter, the functions leave their last
 * pen or brush set, so callers must set their own afterwards.
 */
#include "TerrainShapes.h"

#include "Draw.h"
#include "Palette.h"

#include <QPainterPath>

#include <cmath>

namespace shapes {

void Speckle(QPainter& p, const QRectF& box, const QColor& base, unsigned seed, int count, double size)
{
    // Only the centres are kept inside the box. A speckle on the edge can reach about 1.3 * size
    // beyond it, so a caller that needs a sharp border must clip.
    draw::Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.Range(box.left(), box.right()), rng.Range(box.top(), box.bottom()));
        // The two ranges leave out 0.96 to 1.03, so no speckle gets a factor so near 1 that it
        // would vanish into the ground.
        const double f = rng.Unit() < 0.5 ? rng.Range(0.90, 0.96) : rng.Range(1.03, 1.08);
        p.setBrush(draw::Shade(base, f));
        const double s = size * rng.Range(0.6, 1.3);
        p.drawEllipse(c, s, s * rng.Range(0.6, 1.0));
    }
}

void Crown2D(QPainter& p, QPointF c, double r, const QColor& leaf)
{
    // The floor of 0.6 keeps small crowns outlined: r = 3 would give 0.54 and gets 0.6, while r =
    // 10 gives 1.8.
    p.setPen(QPen(draw::Shade(leaf, 0.62), std::max(0.6, r * 0.18)));
    p.setBrush(leaf);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(draw::Shade(leaf, 1.22));
    // The highlight's centre lies about 0.42r from the middle and its radius is 0.42r, so it ends
    // at about 0.84r, inside the crown.
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.42, r * 0.42);
}

void House2D(QPainter& p, QPointF c, double w, double h, double angle, const QColor& roof)
{
    // Moving before turning lets the house be drawn around the origin and spin about its own
    // centre; angle is in degrees, clockwise.
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(draw::Shade(roof, 0.55), 0.7));
    p.setBrush(roof);
    p.drawRect(QRectF(-w / 2, -h / 2, w, h));
    p.setBrush(draw::Shade(roof, 0.82));
    p.setPen(Qt::NoPen);
    // The darker slope is inset by 0.4 because the 0.7 outline reaches 0.35 inwards and would
    // otherwise be painted over.
    p.drawRect(QRectF(-w / 2 + 0.4, 0, w - 0.8, h / 2 - 0.4));
    p.restore();
}

void Stone2D(QPainter& p, QPointF c, double r, const QColor& colour, unsigned seed)
{
    draw::Rng rng(seed);
    QPolygonF poly;
    for (int i = 0; i < 6; ++i) {
        // Corners are 60 degrees apart and shift by at most 0.3 radians, about 17 degrees, so they
        // keep their order and the outline can't cross itself.
        const double a = i * M_PI / 3 + rng.Range(-0.3, 0.3);
        const double rr = r * rng.Range(0.7, 1.1);
        poly << c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8);
    }
    p.setPen(QPen(draw::Shade(colour, 0.6), 0.6));
    p.setBrush(colour);
    p.drawPolygon(poly);
}

void Tree3D(QPainter& p, QPointF base, double size, const QColor& leaf, bool snow, bool conifer)
{
    // Shadow on the ground, trunk, crown.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(base + QPointF(size * 0.15, 0), size * 0.45, size * 0.16);
    p.setPen(QPen(palette::TRUNK, std::max(1.0, size * 0.12), Qt::SolidLine, Qt::FlatCap));
    // The trunk goes up to 0.45 of size, above the foot of either crown (0.25 for a conifer, 0.35
    // for a round one), so the crown drawn later hides its top.
    p.drawLine(base, base - QPointF(0, size * 0.45));
    const QColor edge = draw::Shade(leaf, 0.6);
    if (conifer) {
        QPolygonF tri;
        tri << base - QPointF(0, size * 1.35) << base + QPointF(size * 0.38, -size * 0.25)
            << base + QPointF(-size * 0.38, -size * 0.25);
        p.setPen(QPen(edge, 0.7));
        p.setBrush(leaf);
        p.drawPolygon(tri);
        if (snow) {
            QPolygonF cap;
            // The cap shares the tree's tip. At its lower edge the tree is about 0.17 of size to
            // each side and the cap 0.2, so the snow overhangs slightly.
            cap << base - QPointF(0, size * 1.35) << base + QPointF(size * 0.2, -size * 0.85)
                << base + QPointF(-size * 0.2, -size * 0.85);
            p.setPen(Qt::NoPen);
            p.setBrush(palette::SNOW);
            p.drawPolygon(cap);
        }
        return;
    }
    const QPointF c = base - QPointF(0, size * 0.75);
    p.setPen(QPen(edge, 0.7));
    p.setBrush(leaf);
    p.drawEllipse(c, size * 0.42, size * 0.40);
    p.setPen(Qt::NoPen);
    p.setBrush(snow ? palette::SNOW : draw::Shade(leaf, 1.2));
    p.drawEllipse(c + QPointF(-size * 0.12, -size * 0.14), size * 0.24, size * (snow ? 0.2 : 0.18));
}

void House3D(QPainter& p, QPointF base, double w, double d, double h, const QColor& wall, const QColor& roof,
             bool snow)
{
    // The base point is the middle of the front wall's foot. Depth is drawn as height: with y =
    // 100, h = 5 and d = 8 the wall ends at 95, the ridge is at 90.6 and the back eave at 87.
    const double x0 = base.x() - w / 2, x1 = base.x() + w / 2, y = base.y();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRect(QRectF(x0 + 1, y - d * 0.5, w + 1.5, d * 0.6));
    // Front wall, then the roof seen from above and in front.
    p.setPen(QPen(draw::Shade(wall, 0.55), 0.6));
    p.setBrush(wall);
    p.drawRect(QRectF(x0, y - h, w, h));
    QPolygonF front;
    front << QPointF(x0 - 0.5, y - h) << QPointF(x1 + 0.5, y - h) << QPointF(x1 - 0.5, y - h - d * 0.55)
          << QPointF(x0 + 0.5, y - h - d * 0.55);
    QPolygonF back;
    back << QPointF(x0 + 0.5, y - h - d * 0.55) << QPointF(x1 - 0.5, y - h - d * 0.55) << QPointF(x1, y - h - d)
         << QPointF(x0, y - h - d);
    const QColor r = snow ? palette::SNOW : roof;
    p.setPen(QPen(draw::Shade(r, 0.6), 0.6));
    p.setBrush(draw::Shade(r, 0.9));
    p.drawPolygon(back);
    p.setBrush(r);
    p.drawPolygon(front);
    // A window or two.
    p.setPen(Qt::NoPen);
    p.setBrush(draw::Shade(wall, 0.6));
    // Smaller walls stay blank, as a window would be only a smudge on them.
    if (w > 5 && h > 3)
        p.drawRect(QRectF(base.x() - w * 0.2, y - h * 0.7, w * 0.14, h * 0.35));
}

void Rock3D(QPainter& p, QPointF base, double size, const QColor& colour, unsigned seed, bool snow)
{
    draw::Rng rng(seed);
    QPolygonF poly;
    // The two feet are fixed at 0.6 of size either side of the base, so the seed changes the top
    // of the rock but not the ground it covers.
    poly << base + QPointF(-size * 0.6, 0) << base + QPointF(-size * rng.Range(0.3, 0.5), -size * rng.Range(0.5, 0.8))
         << base + QPointF(size * rng.Range(-0.1, 0.2), -size * rng.Range(0.8, 1.0))
         << base + QPointF(size * rng.Range(0.4, 0.6), -size * rng.Range(0.3, 0.6)) << base + QPointF(size * 0.6, 0);
    p.setPen(QPen(draw::Shade(colour, 0.55), 0.6));
    p.setBrush(colour);
    p.drawPolygon(poly);
    QPolygonF lit;
    // The lit face reuses the first three outline points, so it follows the random shape; with
    // snow the same face turns white.
    lit << poly[0] << poly[1] << poly[2] << base + QPointF(0, -size * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(snow ? palette::SNOW : draw::Shade(colour, 1.18));
    p.drawPolygon(lit);
}

void CasedLine(QPainter& p, QPointF a, QPointF b, double width, const QColor& fill, const QColor& casing,
               double casingWidth)
{
    // The casing goes underneath and shows by casingWidth on each side: width 3 with casing 1
    // draws a line of 5, then one of 3. Zero or less leaves it out.
    if (casingWidth > 0) {
        p.setPen(QPen(casing, width + 2 * casingWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
    }
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

} // namespace shapes
