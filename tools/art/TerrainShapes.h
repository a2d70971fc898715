#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// Pieces of terrain art drawn in several sheets.
namespace shapes {

// Speckles of lighter and darker ground inside a polygon's bounding box.
void Speckle(QPainter& p, const QRectF& box, const QColor& base, unsigned seed, int count, double size);

// 2D (seen from above): a tree crown, a roofed house, a stone.
void Crown2D(QPainter& p, QPointF c, double r, const QColor& leaf);
void House2D(QPainter& p, QPointF c, double w, double h, double angle, const QColor& roof);
void Stone2D(QPainter& p, QPointF c, double r, const QColor& colour, unsigned seed);

// 3D (seen from the front and above): y is the ground point the object stands on.
void Tree3D(QPainter& p, QPointF base, double size, const QColor& leaf, bool snow, bool conifer);
void House3D(QPainter& p, QPointF base, double w, double d, double h, const QColor& wall, const QColor& roof,
             bool snow);
void Rock3D(QPainter& p, QPointF base, double size, const QColor& colour, unsigned seed, bool snow);

// A line piece with a darker casing, round ends.
void CasedLine(QPainter& p, QPointF a, QPointF b, double width, const QColor& fill, const QColor& casing,
               double casingWidth);

} // namespace shapes
