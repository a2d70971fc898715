#pragma once

#include <QPainter>
#include <QRectF>

// Graphical unit icons: side views of the men and machines, side 0 facing
// right and side 1 facing left, in the side's colours.
namespace icons {

constexpr int PICTURES = 47;
void Draw(QPainter& p, const QRectF& cell, int picture, int side);

// The same kit drawn larger for the unit pictures of the information window:
// `kind` is an icon picture, the colours are the nation's.
void DrawPicture(QPainter& p, const QRectF& area, int kind, const QColor& body, unsigned variation);

} // namespace icons
