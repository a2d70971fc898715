#include "CTextImages.h"

#include "CSurface.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Each channel of the pixel times alpha / 255, rounded as the raster engine does.
Pixel ScaleChannels(Pixel pixel, unsigned alpha)
{
    Pixel redBlue = (pixel & 0xFF00FF) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
    Pixel green = ((pixel >> 8) & 0xFF) * alpha;
    green = ((green + (green >> 8) + 0x80) >> 8) & 0xFF;
    return redBlue | (green << 8);
}
}

CTextImages& CTextImages::Shared()
{
    static CTextImages images;
    return images;
}

const CTextImages::CLineImage& CTextImages::Get(const QFont& font, Pixel colour, const QString& line,
                                                const QImage& target)
{
    const QString key = font.key() + QChar(1) + QString::number(colour, 16) + QChar(1) +
                        QString::number(target.dotsPerMeterX()) + QChar(1) + line;
    if (const auto found = m_lines.find(key); found != m_lines.end())
        return found->second;
    if (m_lines.size() >= kMaxLines)
        m_lines.clear();
    const QFontMetrics metrics(font, &target);
    // The glyphs' boxes, widened for the antialiased edge.
    const QRect ink = metrics.boundingRect(line).adjusted(-2, -2, 2, 2);
    CLineImage image{QImage(ink.size(), QImage::Format_ARGB32_Premultiplied),
                     QPoint(ink.left(), metrics.ascent() + ink.top())};
    image.ink.setDotsPerMeterX(target.dotsPerMeterX());
    image.ink.setDotsPerMeterY(target.dotsPerMeterY());
    image.ink.fill(Qt::transparent);
    QPainter painter(&image.ink);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(-ink.left(), -ink.top(), line);
    painter.end();
    return m_lines.emplace(key, std::move(image)).first->second;
}

void CTextImages::Draw(CSurface& target, const QFont& font, Pixel colour, const QString& line, int left, int top,
                       const std::vector<CPixelRect>& clip)
{
    if (line.isEmpty())
        return;
    const CLineImage& image = Get(font, colour, line, target.GetImage());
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
                if (alpha != 0)
                    row[x] = kOpaque | (*ink + ScaleChannels(row[x], 255 - alpha));
            }
        }
    }
}
