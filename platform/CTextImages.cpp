/*
 * Renders each line of text once into a premultiplied image and afterwards blends that image onto
 * surfaces. A caller reserves space with MakeRoom, fetches its lines with Get and passes them to
 * Draw; Get never evicts, so the references it gave out for one text hold together. The shared map
 * takes no lock, so its users must not overlap on different threads.
 */
#include "CTextImages.h"

#include "CFontObject.h"
#include "CSurface.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace {
// Each channel of the pixel times alpha / 255, rounded as the raster engine does.
Pixel ScaleChannels(Pixel pixel, unsigned alpha)
{
    // Red and blue are scaled in one multiplication: each product is at most 255 * 255 = 65025 and
    // stays within its own 16 bits. Channel 200 at alpha 128 gives (25600 + 100 + 128) >> 8 = 100.
    // The top byte of the result is zero.
    Pixel redBlue = (pixel & 0xFF00FF) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    Pixel green = ((pixel >> 8) & 0xFF) * alpha;
    green = ((green + (green >> 8) + 0x80) >> 8) & 0xFF;
    return redBlue | (green << 8);
}
}

std::size_t CTextImages::CKeyHash::operator()(const CKey& key) const
{
    return qHashMulti(0, key.font, key.colour, key.dotsPerMetre, key.line);
}

CTextImages& CTextImages::Shared()
{
    static CTextImages images;
    return images;
}

void CTextImages::MakeRoom(std::size_t lines)
{
    // Drops everything at once: with 2040 lines held, 8 more still fit, but 9 empty the map.
    if (m_lines.size() + lines > kMaxLines)
        m_lines.clear();
}

const CTextImages::CLineImage& CTextImages::Get(const CFontObject& font, Pixel colour, const QString& line,
                                                const QImage& target)
{
    CKey key{font.GetKey(), colour, target.dotsPerMeterX(), line};
    if (const auto found = m_lines.find(key); found != m_lines.end())
        return found->second;
    const QFontMetrics metrics(font.GetFont(), &target);
    // The glyphs' boxes, widened for the antialiased edge.
    const QRect ink = metrics.boundingRect(line).adjusted(-2, -2, 2, 2);
    CLineImage image{QImage(ink.size(), QImage::Format_ARGB32_Premultiplied),
                     QPoint(ink.left(), metrics.ascent() + ink.top()), metrics.horizontalAdvance(line),
                     metrics.height()};
    image.ink.setDotsPerMeterX(target.dotsPerMeterX());
    image.ink.setDotsPerMeterY(target.dotsPerMeterY());
    image.ink.fill(Qt::transparent);
    if (!line.isEmpty()) {
        QPainter painter(&image.ink);
        painter.setFont(font.GetFont());
        painter.setPen(QColor::fromRgb(colour));
        // The ink rectangle is relative to the baseline origin, so this moves its corner to (0,
        // 0): ink starting at (-2, -12) is drawn at (2, 12).
        painter.drawText(-ink.left(), -ink.top(), line);
    }
    return m_lines.emplace(std::move(key), std::move(image)).first->second;
}

void CTextImages::Draw(CSurface& target, const CLineImage& image, int left, int top,
                       const std::vector<CPixelRect>& clip)
{
    const CPixelRect at = CPixelRect::FromSize(left + image.offset.x(), top + image.offset.y(), image.ink.width(),
                                               image.ink.height());
    const CPixelRect placed = at.Intersected(target.GetBounds());
    Pixel* pixels = target.GetPixels();
    const int pitch = target.GetPitch();
    for (const CPixelRect& rect : clip) {
        const CPixelRect part = placed.Intersected(rect);
        for (int y = part.top; y < part.bottom; ++y) {
            const auto* ink = reinterpret_cast<const Pixel*>(image.ink.constScanLine(y - at.top)) + (part.left - at.left);
            Pixel* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
            for (int x = part.left; x < part.right; ++x, ++ink) {
                const unsigned alpha = *ink >> 24;
                // The ink is already multiplied by its alpha, so a plain sum completes the blend,
                // and no channel should carry into the next. The clip rectangles must not overlap,
                // or shared pixels would be blended twice.
                if (alpha != 0)
                    row[x] = kOpaque | (*ink + ScaleChannels(row[x], 255 - alpha));
            }
        }
    }
}
