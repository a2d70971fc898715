#pragma once

#include <QPainter>
#include <QRectF>

// The 3D figures: small models of the men and machines seen from above and
// in front, turned to each of the six facings.
namespace figures {

// Row 0..33 of the figure table (21 is not used), facing 0 (Up) .. 5.
void Draw(QPainter& p, const QRectF& cell, int row, int facing, int side);

} // namespace figures
