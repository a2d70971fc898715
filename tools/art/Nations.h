#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

class ArtOutput;

// The 36 nations: counter colours and flags, and every file of their folders
// but the unit pictures.
namespace nations {

QColor CounterColour(int nationality);
// A simple design in the nation's colours; white parts are drawn off-white.
void DrawFlag(QPainter& p, const QRectF& r, int nationality);

void WriteNationSheets(ArtOutput& out);

} // namespace nations
