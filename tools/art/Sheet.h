#pragma once

#include "ArtLayout.h"

#include <QImage>
#include <QPainter>

// One bitmap being drawn. Keyed sheets are drawn antialiased on a transparent
// canvas; finishing thresholds the coverage so that every pixel is either
// fully art or exactly the key colour, and moves any art pixel that happens
// to equal the key one step away from it.
class Sheet {
public:
    Sheet(int width, int height, art::Keying keying);

    int Width() const { return m_canvas.width(); }
    int Height() const { return m_canvas.height(); }
    art::Keying GetKeying() const { return m_keying; }
    QImage& Canvas() { return m_canvas; }

    // The finished 24-bit picture.
    QImage Finish() const;
    static QRgb KeyColour(art::Keying keying);

private:
    QImage m_canvas;
    art::Keying m_keying;
};

// A painter on a sheet with antialiasing on.
class SheetPainter : public QPainter {
public:
    explicit SheetPainter(Sheet& sheet);
};
