#pragma once

#include "Colour.h"
#include "PixelGeometry.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <unordered_map>
#include <vector>

class CFontObject;
class CSurface;

// Lines of transparent text kept as premultiplied images of their ink, with
// their advance and height: shaping and rasterising a line costs far more
// than laying it down again, and maps draw the same few texts on every
// counter.
class CTextImages {
public:
    struct CLineImage {
        QImage ink;
        QPoint offset; // of the image from the top-left corner of the line's cell
        int advance = 0;
        int height = 0;
    };

    // Makes room for the lines of one text: what Get answers stays valid
    // until the next call.
    void MakeRoom(std::size_t lines);
    const CLineImage& Get(const CFontObject& font, Pixel colour, const QString& line, const QImage& target);
    // Lays the line down with the top-left corner of its cell at (left, top)
    // of the target (device pixels), inside the clip rectangles.
    static void Draw(CSurface& target, const CLineImage& image, int left, int top,
                     const std::vector<CPixelRect>& clip);

    // The one set the drawing contexts share.
    static CTextImages& Shared();

private:
    struct CKey {
        QString font;
        Pixel colour;
        int dotsPerMetre;
        QString line;
        bool operator==(const CKey&) const = default;
    };
    struct CKeyHash {
        std::size_t operator()(const CKey& key) const;
    };

    static constexpr std::size_t kMaxLines = 2048;
    std::unordered_map<CKey, CLineImage, CKeyHash> m_lines;
};
