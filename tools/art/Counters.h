#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Counters, bases, objectives and flags of the nations.
namespace counters {

// How a counter or base is marked: as it is, highlighted, or under the
// alternative highlighting.
enum class Mark { PLAIN, HIGHLIGHTED, ALTERNATIVE };

struct Nation {
    QColor face;     // counter colour
    int side;        // 0 or 1
};

// 2D counter in a 32-pixel cell; `small` draws it half size in the middle.
void Draw2D(QPainter& p, const QRectF& cell, const QColor& face, Mark mark, bool small);
// Objective mark of the owner's nation; the display writes the value over its middle.
void DrawObjective(QPainter& p, const QRectF& cell, const QColor& face, bool small, bool flat);
// 3D counter tile in a 64-pixel cell (32 on the half sheet).
void Draw3D(QPainter& p, const QRectF& cell, const QColor& face, Mark mark);
// The blank back of a counter ("Map/" counter sheet): cell 0 plain, 1 and 2 marked.
void DrawBlank3D(QPainter& p, const QRectF& cell, int index);
// Base under a 3D figure; `selected` rings it for the hot spot's selection.
void DrawBase3D(QPainter& p, const QRectF& cell, const QColor& face, bool selected, bool highlighted);

} // namespace counters
