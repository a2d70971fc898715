#pragma once

#include "Colour.h"
#include "PixelGeometry.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <unordered_map>
#include <vector>

class CSurface;

// Lines of transparent text kept as premultiplied images of their ink:
// shaping and rasterising a line costs far more than laying it down again,
// and maps draw the same few texts on every counter.
class CTextImages {
public:
    // Lays the line down with the top-left corner of its cell at (left, top)
    // of the target (device pixels), inside the clip rectangles.
    void Draw(CSurface& target, const QFont& font, Pixel colour, const QString& line, int left, int top,
              const std::vector<CPixelRect>& clip);

    // The one set the drawing contexts share.
    static CTextImages& Shared();

private:
    struct CLineImage {
        QImage ink;
        QPoint offset; // of the image from the cell's top-left corner
    };
    const CLineImage& Get(const QFont& font, Pixel colour, const QString& line, const QImage& target);

    static constexpr std::size_t kMaxLines = 2048;
    std::unordered_map<QString, CLineImage> m_lines;
};
