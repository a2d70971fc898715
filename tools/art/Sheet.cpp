/*
 * Gives a sheet an ARGB canvas to paint on and turns that canvas into the opaque RGB picture.
 * Painting has to be over before Finish is called, because it takes the pixels as they stand and
 * leaves the canvas unchanged.
 */
#include "Sheet.h"

Sheet::Sheet(int width, int height, art::Keying keying)
    : m_canvas(width, height, QImage::Format_ARGB32), m_keying(keying)
{
    m_canvas.fill(keying == art::Keying::OPAQUE_PICTURE ? QColor(0, 0, 0) : QColor(0, 0, 0, 0));
}

QRgb Sheet::KeyColour(art::Keying keying)
{
    if (keying == art::Keying::WHITE)
        return qRgb(255, 255, 255);
    return qRgb(art::KEY_RED, art::KEY_GREEN, art::KEY_BLUE);
}

QImage Sheet::Finish() const
{
    QImage out(m_canvas.width(), m_canvas.height(), QImage::Format_RGB888);
    const QRgb key = KeyColour(m_keying);
    const bool keyed = m_keying != art::Keying::OPAQUE_PICTURE;
    for (int y = 0; y < m_canvas.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(m_canvas.constScanLine(y));
        for (int x = 0; x < m_canvas.width(); ++x) {
            QRgb p = in[x];
            if (!keyed) {
                // Whatever is left uncovered shows black.
                const int a = qAlpha(p);
                p = qRgb(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255);
            } else if (qAlpha(p) < 128) {
                // Alpha 127 becomes the key, 128 becomes full art colour. The canvas is not
                // premultiplied, so dropping alpha does not darken the edge.
                p = key;
            } else {
                p = qRgb(qRed(p), qGreen(p), qBlue(p));
                // White art on a white-keyed sheet becomes 250, 250, 250. A green of 0 stays,
                // since 0 - 5 would wrap to 251.
                if (p == key)
                    p = qRgb(qRed(p) - 5, qGreen(p) == 0 ? 0 : qGreen(p) - 5, qBlue(p) - 5);
            }
            out.setPixel(x, y, p);
        }
    }
    return out;
}

SheetPainter::SheetPainter(Sheet& sheet) : QPainter(&sheet.Canvas())
{
    setRenderHint(QPainter::Antialiasing, true);
    setRenderHint(QPainter::TextAntialiasing, true);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
}
