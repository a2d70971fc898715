#pragma once

#include "CRegion.h"
#include "Colour.h"
#include "DrawTypes.h"
#include "PixelGeometry.h"

#include <memory>
#include <optional>

class CBitmapObject;
class CBrushObject;
class CFontObject;
class CPaletteObject;
class CPenObject;
class CSurface;
class QPainter;

// The colour a pixel query answers outside the target.
constexpr ColourRef kInvalidColour = 0xFFFFFFFF;

// A device context: drawing state (pen, brush, font, colours, text
// alignment, viewport origin, clip region) over one target surface.
// Coordinates given to drawing calls are logical: device pixel = logical
// pixel + viewport origin. The clip region is in device pixels. A context
// without a target draws nothing and answers empty queries.
//
// Selected objects are not owned: the caller keeps them alive while they are
// selected, and selects the previous ones back before deleting them.
class CDrawContext {
public:
    CDrawContext();
    ~CDrawContext();
    CDrawContext(const CDrawContext&) = delete;
    CDrawContext& operator=(const CDrawContext&) = delete;

    // A memory context: its own one-pixel monochrome bitmap is selected
    // until the caller selects another.
    static std::unique_ptr<CDrawContext> CreateMemoryContext();

    CSurface* GetTarget() const { return m_target; }
    // Draws straight into a surface (the contexts that surfaces hand out).
    void SetTarget(CSurface* target);
    // Makes the bitmap the target and answers the bitmap selected before; a
    // bitmap without an image is refused (null answer, nothing changes).
    CBitmapObject* SelectBitmap(CBitmapObject* bitmap);
    CBitmapObject* GetCurrentBitmap() const { return m_bitmap; }

    // Back to the state of a new context: the stock pen (black, one pixel),
    // brush (white) and font, black text on an opaque white background,
    // left-top text alignment, origin (0, 0), no clip region, no palette.
    void ResetAttributes();

    ColourRef SetTextColour(ColourRef colour);
    ColourRef GetTextColour() const { return m_textColour; }
    ColourRef SetBackColour(ColourRef colour);
    ColourRef GetBackColour() const { return m_backColour; }
    EBackMode SetBackMode(EBackMode mode);
    unsigned SetTextAlign(unsigned align);
    CPixelPoint SetViewportOrigin(CPixelPoint origin);
    CPixelPoint GetViewportOrigin() const { return m_origin; }
    const CPenObject* SelectPen(const CPenObject* pen);
    const CBrushObject* SelectBrush(const CBrushObject* brush);
    const CFontObject* SelectFont(const CFontObject* font);
    const CPaletteObject* SelectPalette(const CPaletteObject* palette);
    // Surfaces are true colour, so no entry needs mapping: answers 0.
    int RealizePalette() const { return 0; }
    // A copy of the region becomes the clip region; null removes it.
    void SelectClipRegion(const CRegion* region);
    const CRegion* GetClipRegion() const { return m_clip ? &*m_clip : nullptr; }

    void MoveTo(int x, int y);
    // A line from the current position with the pen; the end becomes the
    // current position.
    void LineTo(int x, int y);
    void Polyline(const CPixelPoint* points, int count);
    // Several polylines in one call: counts[i] points each, one after another.
    void PolyPolyline(const CPixelPoint* points, const int* counts, int polylines);
    // Outlined with the pen, filled (alternate rule) with the brush.
    void Polygon(const CPixelPoint* points, int count);
    // The outline runs on the rectangle's border pixels; the brush fills it.
    void Rectangle(const CPixelRect& rect);
    void Ellipse(const CPixelRect& rect);
    void FillRect(const CPixelRect& rect, const CBrushObject& brush);

    // Text (Latin-1) in the text colour, placed by the text alignment; an
    // opaque background fills its cell with the back colour first.
    void TextOut(int x, int y, const char* text);
    // Text placed in a rectangle by ETextFormat flags; lines break only at
    // '\n'. Answers the height of the text drawn.
    int DrawText(const char* text, const CPixelRect& rect, unsigned format);
    // Advance width and cell height of one line in the selected font.
    CPixelSize GetTextExtent(const char* text) const;

    ColourRef GetPixel(int x, int y) const;
    void SetPixel(int x, int y, ColourRef colour);

    // Raster blit of the destination rectangle's size from the source point.
    // Pixels change between colour and monochrome with this context's text
    // and back colours and the source's back colour (CSurface::RasterBlit).
    // False when either context has no target.
    bool BitBlt(const CPixelRect& dest, const CDrawContext* source, CPixelPoint sourcePoint, ERasterOp op);
    bool StretchBlt(const CPixelRect& dest, const CDrawContext& source, const CPixelRect& sourceRect, ERasterOp op);
    // The same from a surface that no context holds (a picture in memory).
    bool BlitSurface(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect, ERasterOp op);

private:
    bool BeginPainting(QPainter& painter) const;
    // A solid one-pixel pen: its lines are plotted here, as QPainter moves
    // the pixels of a line that it cuts at the buffer's edge.
    bool IsThinPen() const;
    void DrawTextLine(QPainter& painter, const QString& line, int x, int y, unsigned align) const;
    // A colour as the target stores it: black or white on a monochrome one.
    Pixel TargetPixel(ColourRef colour) const;

    CSurface* m_target = nullptr;
    CBitmapObject* m_bitmap = nullptr;
    std::unique_ptr<CBitmapObject> m_stockBitmap;
    const CPenObject* m_pen;
    const CBrushObject* m_brush;
    const CFontObject* m_font;
    const CPaletteObject* m_palette = nullptr;
    ColourRef m_textColour;
    ColourRef m_backColour;
    EBackMode m_backMode;
    unsigned m_textAlign;
    CPixelPoint m_origin;
    CPixelPoint m_position;
    std::optional<CRegion> m_clip;
};
