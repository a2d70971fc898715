/*
 * Draws lines, shapes, text and blits into a target surface, with the pen, brush, font, colours,
 * origin and clip kept from call to call. Shapes, wide lines and some of the text go through a
 * QPainter that BeginPainting sets up anew for each call. One-pixel solid lines and transparent
 * text in colour bypass it and apply origin and clip themselves. Coordinates given to the drawing
 * calls are shifted by the viewport origin, while the clip region is kept in the target's own
 * pixels. Selected pens, brushes, fonts and bitmaps are held by pointer and have to live as long
 * as they are selected.
 */
#include "CDrawContext.h"

#include "CBitmapObject.h"
#include "CBrushObject.h"
#include "CFontObject.h"
#include "CPenObject.h"
#include "CRegion.h"
#include "CSurface.h"
#include "CTextImages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {
const CPenObject kStockPen(PEN_SOLID, 1, MakeColour(0, 0, 0));
const CBrushObject kStockBrush(MakeColour(255, 255, 255));

// Made on first use: fonts need the running application.
const CFontObject& StockFont()
{
    static const CFontObject font("Arial", 16, kWeightNormal);
    return font;
}

QPolygon ToPolygon(const CPixelPoint* points, int count)
{
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return polygon;
}

// Writes one-pixel lines straight into a surface, inside the clip
// rectangles. A line's pixels run from one point up to, not including, the
// next, stepping along the longer axis; they depend on the two ends alone, so
// a line cut by the buffer's edge or a region keeps every pixel it shows.
class CLinePlotter {
public:
    CLinePlotter(CSurface& target, const CRegion* clip, CPixelPoint origin, Pixel pixel)
        : m_pixels(target.GetPixels()), m_pitch(target.GetPitch()), m_origin(origin), m_pixel(pixel)
    {
        // Without a clip the whole surface is the one rectangle. Clip rectangles are cut to the
        // surface, because the pixel writes below test nothing else; when none is left, nothing is
        // drawn.
        if (!clip) {
            m_rects.push_back(target.GetBounds());
            return;
        }
        for (const CPixelRect& rect : clip->GetRects()) {
            const CPixelRect inside = rect.Intersected(target.GetBounds());
            if (!inside.IsEmpty())
                m_rects.push_back(inside);
        }
    }

    void Polyline(const CPixelPoint* points, int count)
    {
        // Each line leaves out its end, which the next line writes as its start. The last point of
        // the polyline therefore stays undrawn, and fewer than two points draw nothing.
        for (int i = 0; i + 1 < count; ++i)
            Line(points[i], points[i + 1]);
    }

private:
    void Line(CPixelPoint from, CPixelPoint to)
    {
        const int x = from.x + m_origin.x;
        const int y = from.y + m_origin.y;
        const int endX = to.x + m_origin.x;
        const int endY = to.y + m_origin.y;
        // A line inside one clip rectangle is written without a test per pixel.
        for (const CPixelRect& rect : m_rects) {
            // The two corners of the line's bounding box are tested. They include the end point
            // that is not written, so a line ending just outside takes the slower way below and
            // shows the same pixels.
            if (rect.Contains(std::min(x, endX), std::min(y, endY)) &&
                rect.Contains(std::max(x, endX), std::max(y, endY))) {
                Walk(x, y, endX, endY, [this](int px, int py) {
                    m_pixels[static_cast<std::ptrdiff_t>(py) * m_pitch + px] = m_pixel;
                });
                return;
            }
        }
        Walk(x, y, endX, endY, [this](int px, int py) { Plot(px, py); });
    }

    // Every pixel from the start up to, not including, the end.
    template <typename PlotPixel>
    static void Walk(int x, int y, int endX, int endY, PlotPixel plot)
    {
        const int dx = std::abs(endX - x);
        const int dy = std::abs(endY - y);
        const int sx = endX < x ? -1 : 1;
        const int sy = endY < y ? -1 : 1;
        const int steps = std::max(dx, dy);
        // The error gathers twice the shorter distance at each step and gives back twice the
        // longer one when the line moves sideways. From (0, 0) to (5, 2) it runs 4, 8 to -2, 2, 6
        // to -4, 0, and the pixels are (0, 0), (1, 0), (2, 1), (3, 1), (4, 2).
        int error = 0;
        for (int i = 0; i < steps; ++i) {
            plot(x, y);
            if (dx >= dy) {
                x += sx;
                error += 2 * dy;
                // An exact tie does not move sideways, so the direction matters: (0, 0) to (2, 1)
                // passes (1, 0), but the way back passes (1, 1).
                if (error > dx) {
                    y += sy;
                    error -= 2 * dx;
                }
            } else {
                y += sy;
                error += 2 * dx;
                if (error > dy) {
                    x += sx;
                    error -= 2 * dy;
                }
            }
        }
    }

    void Plot(int x, int y)
    {
        for (const CPixelRect& rect : m_rects) {
            if (rect.Contains(x, y)) {
                m_pixels[static_cast<std::ptrdiff_t>(y) * m_pitch + x] = m_pixel;
                return;
            }
        }
    }

    Pixel* m_pixels;
    int m_pitch;
    CPixelPoint m_origin;
    Pixel m_pixel;
    std::vector<CPixelRect> m_rects;
};

// The rectangle whose border pixels a one-pixel outline covers.
QRect OutlineRect(const CPixelRect& rect)
{
    // Qt draws the right and bottom border one pixel beyond the size it is given, so an area of 10
    // by 6 pixels is passed as 9 by 5.
    return QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
}
}

CDrawContext::CDrawContext()
{
    ResetAttributes();
}

CDrawContext::~CDrawContext() = default;

std::unique_ptr<CDrawContext> CDrawContext::CreateMemoryContext()
{
    auto context = std::make_unique<CDrawContext>();
    // The context owns this bitmap and starts with it selected, so it has a target at once and the
    // first SelectBitmap has a previous bitmap to answer.
    context->m_stockBitmap = CBitmapObject::CreateMonochrome(1, 1);
    context->SelectBitmap(context->m_stockBitmap.get());
    return context;
}

void CDrawContext::SetTarget(CSurface* target)
{
    m_target = target;
    // A surface set directly belongs to no bitmap object, so the next SelectBitmap answers null as
    // the previous one.
    m_bitmap = nullptr;
}

CBitmapObject* CDrawContext::SelectBitmap(CBitmapObject* bitmap)
{
    // A refused bitmap leaves the earlier selection and target in place.
    if (!bitmap || !bitmap->HasImage())
        return nullptr;
    CBitmapObject* previous = m_bitmap;
    m_bitmap = bitmap;
    // The surface pointer is taken now, so the bitmap has to keep this image while it is selected.
    m_target = bitmap->GetImage();
    return previous;
}

// Target and selected bitmap are left as they are; only the drawing attributes go back to their
// defaults.
void CDrawContext::ResetAttributes()
{
    m_pen = &kStockPen;
    m_brush = &kStockBrush;
    // Null stands for the stock font, which is looked up only when needed. A context can thus be
    // constructed without making a font.
    m_font = nullptr;
    m_palette = nullptr;
    m_textColour = MakeColour(0, 0, 0);
    m_backColour = MakeColour(255, 255, 255);
    m_backMode = BACK_OPAQUE;
    m_textAlign = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP;
    m_origin = {};
    m_position = {};
    m_clip.reset();
}

ColourRef CDrawContext::SetTextColour(ColourRef colour)
{
    return std::exchange(m_textColour, colour);
}

ColourRef CDrawContext::SetBackColour(ColourRef colour)
{
    return std::exchange(m_backColour, colour);
}

EBackMode CDrawContext::SetBackMode(EBackMode mode)
{
    return std::exchange(m_backMode, mode);
}

unsigned CDrawContext::SetTextAlign(unsigned align)
{
    return std::exchange(m_textAlign, align);
}

CPixelPoint CDrawContext::SetViewportOrigin(CPixelPoint origin)
{
    return std::exchange(m_origin, origin);
}

const CPenObject* CDrawContext::SelectPen(const CPenObject* pen)
{
    // Null selects nothing: the current pen stays and null is answered. SelectBrush does the same.
    return pen ? std::exchange(m_pen, pen) : nullptr;
}

const CBrushObject* CDrawContext::SelectBrush(const CBrushObject* brush)
{
    return brush ? std::exchange(m_brush, brush) : nullptr;
}

const CFontObject* CDrawContext::SelectFont(const CFontObject* font)
{
    // The stock font is answered by its address when none was selected, so that the caller can
    // select it again to restore the state.
    const CFontObject* previous = m_font ? m_font : &StockFont();
    if (font)
        m_font = font;
    return font ? previous : nullptr;
}

const CPaletteObject* CDrawContext::SelectPalette(const CPaletteObject* palette)
{
    // Unlike pen, brush and font, a null palette is accepted and takes the current one out.
    return std::exchange(m_palette, palette);
}

void CDrawContext::SelectClipRegion(const CRegion* region)
{
    // The region is copied, so later changes to the caller's region have no effect here. Null
    // lifts the clip.
    if (region)
        m_clip = *region;
    else
        m_clip.reset();
}

Pixel CDrawContext::TargetPixel(ColourRef colour) const
{
    if (!m_target || !m_target->IsMonochrome())
        return PixelOf(colour);
    // Monochrome: the nearer of black and white by brightness.
    const int brightness = RedOf(colour) * 299 + GreenOf(colour) * 587 + BlueOf(colour) * 114;
    // The weights add up to 1000, which puts the middle at 128 * 1000. Pure green gives 149685 and
    // turns white; pure red gives 76245 and turns black.
    return brightness >= 128 * 1000 ? kWhitePixel : kBlackPixel;
}

// Readies the caller's painter with the context's clip, origin, pen, brush and font, or answers
// false without a target. The painter is local to each caller and ends its work when it goes out
// of scope.
bool CDrawContext::BeginPainting(QPainter& painter) const
{
    if (!m_target)
        return false;
    painter.begin(&m_target->GetImage());
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Set before the translation: Qt reads a clip in the coordinates of the moment, and after it
    // the region would be shifted by the origin.
    if (m_clip)
        painter.setClipRegion(m_clip->AsQRegion());
    painter.translate(m_origin.x, m_origin.y);
    const bool hasPen = m_pen->GetStyle() != PEN_NULL;
    QPen pen(hasPen ? QColor::fromRgb(TargetPixel(m_pen->GetColour())) : QColor());
    pen.setStyle(hasPen ? Qt::SolidLine : Qt::NoPen);
    // A width of 0 counts as one pixel, as it does in IsThinPen.
    pen.setWidth(std::max(1, m_pen->GetWidth()));
    pen.setCapStyle(m_pen->GetWidth() > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(m_pen->GetWidth() > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(pen);
    if (m_brush->GetStyle() == BRUSH_SOLID)
        painter.setBrush(QColor::fromRgb(TargetPixel(m_brush->GetColour())));
    else
        painter.setBrush(Qt::NoBrush);
    QFont font = (m_font ? m_font : &StockFont())->GetFont();
    if (m_target->IsMonochrome())
        font.setStyleStrategy(QFont::NoAntialias); // no grey pixels in a black-and-white image
    painter.setFont(font);
    return true;
}

void CDrawContext::MoveTo(int x, int y)
{
    m_position = {x, y};
}

void CDrawContext::LineTo(int x, int y)
{
    // With a thin pen the pixel at (x, y) is not written yet; a following LineTo starts there and
    // writes it. The position moves on even when there is no target.
    const CPixelPoint line[] = {m_position, {x, y}};
    Polyline(line, 2);
    m_position = {x, y};
}

void CDrawContext::Polyline(const CPixelPoint* points, int count)
{
    PolyPolyline(points, &count, 1);
}

void CDrawContext::PolyPolyline(const CPixelPoint* points, const int* counts, int polylines)
{
    if (polylines <= 0 || !m_target)
        return;
    if (IsThinPen()) {
        // One plotter serves all the polylines, so the clip is cut to the surface once.
        CLinePlotter plotter(*m_target, m_clip ? &*m_clip : nullptr, m_origin, TargetPixel(m_pen->GetColour()));
        for (int i = 0; i < polylines; ++i) {
            plotter.Polyline(points, counts[i]);
            // Moves to the next polyline even when this one drew nothing, and never backwards on a
            // negative count. Counts 3, 1, 2 start at points 0, 3 and 4, and the middle one draws
            // no line.
            points += std::max(0, counts[i]);
        }
        return;
    }
    QPainter painter;
    if (!BeginPainting(painter))
        return;
    for (int i = 0; i < polylines; ++i) {
        if (counts[i] >= 2)
            painter.drawPolyline(ToPolygon(points, counts[i]));
        points += std::max(0, counts[i]);
    }
}

// Chooses between CLinePlotter and QPainter for polylines; the outlines of closed shapes go
// through QPainter with any pen.
bool CDrawContext::IsThinPen() const
{
    return m_pen->GetStyle() == PEN_SOLID && m_pen->GetWidth() <= 1;
}

void CDrawContext::Polygon(const CPixelPoint* points, int count)
{
    QPainter painter;
    // With the odd-even rule, an area that the outline encloses twice stays unfilled.
    if (count >= 2 && BeginPainting(painter))
        painter.drawPolygon(ToPolygon(points, count), Qt::OddEvenFill);
}

void CDrawContext::Rectangle(const CPixelRect& rect)
{
    QPainter painter;
    if (rect.IsEmpty() || !BeginPainting(painter))
        return;
    // Without a pen there is no border to cover the last column and row, which OutlineRect leaves
    // out, so the full area is filled instead.
    if (painter.pen().style() == Qt::NoPen)
        painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), painter.brush());
    else
        painter.drawRect(OutlineRect(rect));
}

void CDrawContext::Ellipse(const CPixelRect& rect)
{
    QPainter painter;
    if (!rect.IsEmpty() && BeginPainting(painter))
        painter.drawEllipse(OutlineRect(rect));
}

void CDrawContext::FillRect(const CPixelRect& rect, const CBrushObject& brush)
{
    QPainter painter;
    if (rect.IsEmpty() || brush.GetStyle() != BRUSH_SOLID || !BeginPainting(painter))
        return;
    // The brush given here is used and the selected one ignored, and no border is drawn.
    painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                     QColor::fromRgb(TargetPixel(brush.GetColour())));
}

void CDrawContext::DrawTextLine(QPainter& painter, const QString& line, int x, int y, unsigned align) const
{
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(line);
    int left = x;
    if ((align & TEXT_ALIGN_HORIZONTAL) == TEXT_ALIGN_CENTRE)
        left = x - width / 2;
    else if ((align & TEXT_ALIGN_HORIZONTAL) == TEXT_ALIGN_RIGHT)
        left = x - width;
    int top = y;
    if ((align & TEXT_ALIGN_VERTICAL) == TEXT_ALIGN_BASELINE)
        top = y - metrics.ascent();
    else if ((align & TEXT_ALIGN_VERTICAL) == TEXT_ALIGN_BOTTOM)
        top = y - metrics.height();
    // The background covers the line's advance width and full height, and has to be filled before
    // the text goes over it.
    if (m_backMode == BACK_OPAQUE)
        painter.fillRect(QRect(left, top, width, metrics.height()), QColor::fromRgb(TargetPixel(m_backColour)));
    // Replaces the pen from BeginPainting, since text takes the text colour and not the pen's.
    painter.setPen(QColor::fromRgb(TargetPixel(m_textColour)));
    // Qt places text by its baseline, so the ascent is added to the top. For baseline alignment
    // this undoes the subtraction above and gives y again.
    painter.drawText(QPoint(left, top + metrics.ascent()), line);
}

void CDrawContext::TextOut(int x, int y, const char* text)
{
    QPainter painter;
    if (text && BeginPainting(painter))
        DrawTextLine(painter, QString::fromLatin1(text), x, y, m_textAlign);
}

// Lays out the text in the rectangle without wrapping: lines break only at '\n'. The answer is the
// height of all the lines, including any that the clip hides, or 0 when nothing could be drawn.
int CDrawContext::DrawText(const char* text, const CPixelRect& rect, unsigned format)
{
    if (!text || !m_target)
        return 0;
    const CFontObject& font = m_font ? *m_font : StockFont();
    const QString all = QString::fromLatin1(text);
    // A single line turns its breaks into blanks. Splitting keeps empty parts, so even an empty
    // text yields one line and lines.front() below has something to take.
    const QStringList lines = (format & FORMAT_SINGLE_LINE) ? QStringList{QString(all).replace('\n', ' ')}
                                                             : all.split('\n');
    // Transparent text in colour is laid down from images of lines drawn before.
    const bool fromImages = m_backMode == BACK_TRANSPARENT && !m_target->IsMonochrome();
    CTextImages& images = CTextImages::Shared();
    const Pixel colour = TargetPixel(m_textColour);
    if (fromImages)
        images.MakeRoom(static_cast<std::size_t>(lines.size()));
    // The height of the first line serves for every line.
    const int lineHeight = fromImages ? images.Get(font, colour, lines.front(), m_target->GetImage()).height
                                      : QFontMetrics(font.GetFont(), &m_target->GetImage()).height();
    const int height = lineHeight * static_cast<int>(lines.size());
    int top = rect.top;
    if (format & FORMAT_SINGLE_LINE) {
        if (format & FORMAT_VCENTRE)
            top = rect.top + (rect.Height() - height) / 2;
        else if (format & FORMAT_BOTTOM)
            top = rect.bottom - height;
    }
    unsigned align = TEXT_ALIGN_LEFT;
    int x = rect.left;
    if (format & FORMAT_CENTRE) {
        align = TEXT_ALIGN_CENTRE;
        x = rect.left + rect.Width() / 2;
    } else if (format & FORMAT_RIGHT) {
        align = TEXT_ALIGN_RIGHT;
        x = rect.right;
    }
    const bool clipped = !(format & FORMAT_NO_CLIP);
    if (fromImages) {
        // The images are laid down in target pixels, so the rectangle is shifted by the origin
        // first. Without clipping the surface's bounds take its place, which still keeps every
        // part inside the surface.
        const CPixelRect deviceRect = clipped ? rect.Offset(m_origin.x, m_origin.y) : m_target->GetBounds();
        std::vector<CPixelRect> clip = m_clip ? m_clip->GetRects() : std::vector<CPixelRect>{m_target->GetBounds()};
        for (CPixelRect& part : clip)
            part = part.Intersected(deviceRect);
        for (const QString& line : lines) {
            const CTextImages::CLineImage& image = images.Get(font, colour, line, m_target->GetImage());
            const int left = align == TEXT_ALIGN_CENTRE  ? x - image.advance / 2
                             : align == TEXT_ALIGN_RIGHT ? x - image.advance
                                                         : x;
            CTextImages::Draw(*m_target, image, left + m_origin.x, top + m_origin.y, clip);
            top += lineHeight;
        }
        return height;
    }
    QPainter painter;
    if (!BeginPainting(painter))
        return 0;
    // Intersecting keeps the context's own clip in force. The painter is already translated, so
    // this rectangle needs no shift by the origin.
    if (clipped)
        painter.setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), Qt::IntersectClip);
    for (const QString& line : lines) {
        // The alignment comes from the format alone; the one set by SetTextAlign counts only in
        // TextOut.
        DrawTextLine(painter, line, x, top, align | TEXT_ALIGN_TOP);
        top += lineHeight;
    }
    return height;
}

CPixelSize CDrawContext::GetTextExtent(const char* text) const
{
    // Works without a target. A null text measures as an empty one, with width 0 and the height of
    // a line.
    const QFontMetrics metrics((m_font ? m_font : &StockFont())->GetFont());
    return {metrics.horizontalAdvance(QString::fromLatin1(text ? text : "")), metrics.height()};
}

ColourRef CDrawContext::GetPixel(int x, int y) const
{
    const int deviceX = x + m_origin.x;
    const int deviceY = y + m_origin.y;
    // Reading regards the surface's bounds but not the clip region, which limits only drawing.
    if (!m_target || !m_target->GetBounds().Contains(deviceX, deviceY))
        return kInvalidColour;
    return ColourOf(m_target->GetPixel(deviceX, deviceY));
}

void CDrawContext::SetPixel(int x, int y, ColourRef colour)
{
    const int deviceX = x + m_origin.x;
    const int deviceY = y + m_origin.y;
    if (m_target && (!m_clip || m_clip->Contains(deviceX, deviceY)))
        m_target->SetPixel(deviceX, deviceY, TargetPixel(colour));
}

bool CDrawContext::BitBlt(const CPixelRect& dest, const CDrawContext* source, CPixelPoint sourcePoint, ERasterOp op)
{
    if (!source)
        return false;
    // The source area takes the size of the destination, so nothing is scaled.
    return StretchBlt(dest, *source, CPixelRect::FromSize(sourcePoint.x, sourcePoint.y, dest.Width(), dest.Height()),
                      op);
}

bool CDrawContext::StretchBlt(const CPixelRect& dest, const CDrawContext& source, const CPixelRect& sourceRect,
                              ERasterOp op)
{
    if (!m_target || !source.m_target)
        return false;
    // The first colour comes from the source context, the other two from this one.
    const CMonoConversion conversion{PixelOf(source.m_backColour), PixelOf(m_textColour), PixelOf(m_backColour)};
    // Each rectangle is shifted by the origin of its own context. Any result other than SURFACE_OK
    // is answered as false.
    return m_target->RasterBlit(dest.Offset(m_origin.x, m_origin.y), *source.m_target,
                                sourceRect.Offset(source.m_origin.x, source.m_origin.y), op, GetClipRegion(),
                                conversion) == SURFACE_OK;
}

bool CDrawContext::BlitSurface(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect,
                               ERasterOp op)
{
    if (!m_target)
        return false;
    // A bare surface has no background colour, so white stands in the first place. It has no
    // origin either, and sourceRect goes on unshifted.
    const CMonoConversion conversion{kWhitePixel, PixelOf(m_textColour), PixelOf(m_backColour)};
    return m_target->RasterBlit(dest.Offset(m_origin.x, m_origin.y), source, sourceRect, op, GetClipRegion(),
                                conversion) == SURFACE_OK;
}
