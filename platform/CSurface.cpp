/*
 * Keeps pixels in a QImage and copies rectangles between surfaces. Blit and RasterBlit differ in
 * where the clip region comes from and in what they do to a row; both go through BlitRows, which
 * checks and cuts the rectangles, snapshots an overlapping source, stretches, and hands each
 * visible run of pixels to the row operation. Drawing contexts take another path: GetDC hands out
 * the surface's one context, and ReleaseDC makes it available again.
 */
#include "CSurface.h"

#include "CClipper.h"
#include "CDrawContext.h"
#include "KeyedRowCopy.h"

#include <cstring>
#include <vector>

namespace {
// Pixels of a source rectangle: where its top-left pixel is and how far apart
// its rows are.
struct CSourceView {
    const Pixel* origin;
    int pitch;
};

void CopyRow(Pixel* dest, const Pixel* source, int count)
{
    std::memcpy(dest, source, static_cast<std::size_t>(count) * sizeof(Pixel));
}

Pixel Convert(Pixel pixel, bool toMono, bool fromMono, const CMonoConversion& conversion)
{
    // The top bytes are masked off, so a pixel that differs from the background only there still
    // becomes white.
    if (toMono)
        return (pixel & kPixelColourBits) == (conversion.sourceBack & kPixelColourBits) ? kWhitePixel : kBlackPixel;
    if (fromMono)
        return (pixel & kPixelColourBits) != 0 ? conversion.destBack : conversion.destText;
    return pixel;
}

CPixelRect FromQRect(const QRect& rect)
{
    return CPixelRect::FromSize(rect.x(), rect.y(), rect.width(), rect.height());
}

bool IsInverted(const CPixelRect& rect)
{
    return rect.right < rect.left || rect.bottom < rect.top;
}
}

std::unique_ptr<CSurface> CSurface::Create(int width, int height, bool monochrome)
{
    // Both limits apply: 16384 x 4096 is exactly kMaxPixels and allowed, while 16384 x 4097 is
    // refused although each side is within kMaxSide.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<long long>(width) * height > kMaxPixels)
        return nullptr;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    image.fill(kBlackPixel);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<CSurface>(new CSurface(std::move(image), monochrome));
}

CSurface::CSurface(QImage image, bool monochrome) : m_image(std::move(image)), m_monochrome(monochrome) {}

// Defined here because deleting the context through its unique_ptr needs the complete
// CDrawContext, which the header only declares.
CSurface::~CSurface() = default;

CDrawContext* CSurface::GetDC()
{
    if (m_contextOut)
        return nullptr;
    // The context is made on first use and kept for later calls, so its attributes are reset each
    // time it is handed out.
    if (!m_context)
        m_context = std::make_unique<CDrawContext>();
    m_context->ResetAttributes();
    m_context->SetTarget(this);
    m_contextOut = true;
    return m_context.get();
}

void CSurface::ReleaseDC(const CDrawContext* context)
{
    // A null or foreign context is ignored and does not end the current loan.
    if (context && context == m_context.get())
        m_contextOut = false;
}

Pixel CSurface::GetPixel(int x, int y) const
{
    if (!GetBounds().Contains(x, y))
        return kBlackPixel;
    return GetPixels()[y * GetPitch() + x];
}

void CSurface::SetPixel(int x, int y, Pixel pixel)
{
    if (GetBounds().Contains(x, y))
        GetPixels()[y * GetPitch() + x] = pixel;
}

void CSurface::Fill(Pixel pixel)
{
    m_image.fill(pixel);
}

void CSurface::FillRect(const CPixelRect& rect, Pixel pixel)
{
    const CPixelRect area = rect.Intersected(GetBounds());
    // Past this point there is a first row to fill and copy from.
    if (area.IsEmpty())
        return;
    const std::ptrdiff_t pitch = GetPitch();
    Pixel* const first = GetPixels() + area.top * pitch + area.left;
    std::fill(first, first + area.Width(), pixel);
    // The other rows are copies of the first: a copy stores wider than a fill.
    const std::size_t bytes = static_cast<std::size_t>(area.Width()) * sizeof(Pixel);
    for (Pixel* row = first + pitch; row < first + area.Height() * pitch; row += pitch)
        std::memcpy(row, first, bytes);
}

void CSurface::SetColourKey(Pixel key)
{
    m_key = key & kPixelColourBits;
    m_keyed = true;
}

template <typename RowOp>
int CSurface::BlitRows(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect,
                       const CRegion* clip, RowOp rowOp)
{
    if (IsInverted(dest) || IsInverted(sourceRect))
        return SURFACE_BAD_RECT;
    if (dest.IsEmpty() || sourceRect.IsEmpty())
        return SURFACE_OK;
    const bool stretched = dest.Width() != sourceRect.Width() || dest.Height() != sourceRect.Height();
    CPixelRect to = dest;
    CPixelRect from = sourceRect;
    if (stretched) {
        // Cutting a stretched source would change the ratio between the two rectangles, so one
        // that reaches outside its surface is refused.
        if (from.Intersected(source.GetBounds()) != from)
            return SURFACE_BAD_RECT;
    } else {
        const CPixelRect cut = from.Intersected(source.GetBounds());
        if (cut.IsEmpty())
            return SURFACE_OK;
        // Each destination edge moves by as much as the source edge did: source columns -5..15
        // onto 100..120 are cut to 0..15 and 105..120.
        to = {to.left + cut.left - from.left, to.top + cut.top - from.top, to.right + cut.right - from.right,
              to.bottom + cut.bottom - from.bottom};
        from = cut;
    }
    to = to.Intersected(GetBounds());
    if (to.IsEmpty())
        return SURFACE_OK;

    // A copy within one surface reads from a snapshot, so no pixel is read
    // after it has been overwritten, whatever the clip list's order.
    std::vector<Pixel> snapshot;
    CSourceView view{source.GetPixels() + from.top * source.GetPitch() + from.left, source.GetPitch()};
    if (&source == this && !from.Intersected(dest).IsEmpty()) {
        snapshot.resize(static_cast<std::size_t>(from.Width()) * from.Height());
        for (int row = 0; row < from.Height(); ++row)
            CopyRow(snapshot.data() + row * from.Width(), view.origin + row * view.pitch, from.Width());
        // The snapshot's rows are packed, so its pitch is the cut width; origin still stands for
        // the top-left pixel of from.
        view = {snapshot.data(), from.Width()};
    }

    std::vector<Pixel> stretchedRow;
    const int pitch = GetPitch();
    Pixel* const pixels = GetPixels();
    const auto blitArea = [&](const CPixelRect& limit) {
        const CPixelRect area = to.Intersected(limit);
        if (area.IsEmpty())
            return;
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* destRow = pixels + y * pitch + area.left;
            if (!stretched) {
                // Positions count from the uncut dest while view.origin is the cut source's
                // corner, so the part cut off is subtracted: in the example above, column 105
                // reads 105 - 100 - (0 - -5) = 0.
                rowOp(destRow, view.origin + (y - dest.top - (from.top - sourceRect.top)) * view.pitch +
                                   (area.left - dest.left - (from.left - sourceRect.left)),
                      area.Width());
                continue;
            }
            // Division rounds down to pick one source row: with 10 rows stretched to 20, row 7 of
            // the destination reads 7 * 10 / 20 = 3. The product is formed in 64 bits because it
            // may not fit an int.
            const long long sourceY = static_cast<long long>(y - dest.top) * from.Height() / dest.Height();
            const Pixel* sourceRow = view.origin + sourceY * view.pitch;
            stretchedRow.resize(area.Width());
            for (int x = area.left; x < area.right; ++x)
                stretchedRow[x - area.left] =
                    sourceRow[static_cast<long long>(x - dest.left) * from.Width() / dest.Width()];
            rowOp(destRow, stretchedRow.data(), area.Width());
        }
    };
    // A null clip allows the whole surface, but an empty region has no rectangles, so nothing is
    // written and the result is still SURFACE_OK.
    if (clip) {
        for (const QRect& rect : clip->AsQRegion())
            blitArea(FromQRect(rect));
    } else {
        blitArea(GetBounds());
    }
    return SURFACE_OK;
}

int CSurface::Blit(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect, unsigned flags)
{
    const CRegion* clip = m_clipper ? &m_clipper->GetClipList() : nullptr;
    // The key belongs to the source; when it has none, the flag has no effect and the pixels are
    // copied plainly.
    if ((flags & BLIT_KEY_SOURCE) && source.m_keyed) {
        const Pixel key = source.m_key;
        return BlitRows(dest, source, sourceRect, clip,
                        [key](Pixel* to, const Pixel* from, int count) { CopyKeyedRow(to, from, count, key); });
    }
    return BlitRows(dest, source, sourceRect, clip, CopyRow);
}

int CSurface::RasterBlit(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect, ERasterOp op,
                         const CRegion* clip, const CMonoConversion& conversion)
{
    const bool toMono = m_monochrome && !source.m_monochrome;
    const bool fromMono = source.m_monochrome && !m_monochrome;
    if (op == RASTER_COPY && !toMono && !fromMono)
        return BlitRows(dest, source, sourceRect, clip, CopyRow);
    return BlitRows(dest, source, sourceRect, clip, [&](Pixel* to, const Pixel* from, int count) {
        for (int i = 0; i < count; ++i) {
            // Conversion comes before the operation. With the default colours, a white monochrome
            // pixel under RASTER_AND leaves a colour destination as it is, and a black one clears
            // its colour bits.
            const Pixel pixel = Convert(from[i], toMono, fromMono, conversion);
            switch (op) {
            case RASTER_COPY:
                to[i] = pixel;
                break;
            case RASTER_AND:
                to[i] &= pixel;
                break;
            case RASTER_OR:
                to[i] |= pixel;
                break;
            }
        }
    });
}
