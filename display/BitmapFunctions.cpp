/*
 * Turns DIB pictures into surfaces and blits them, and converts colour tables, bitmaps, fonts and
 * pens through stateless free functions. The DIB drawing calls go through MakeSurfaceFromDib:
 * BlitDib hands over to StretchBlitDib, which builds a temporary surface for that one call and
 * draws from it. A caller that draws the same DIB often can keep a surface or bitmap instead of
 * converting it each time.
 */
#include "BitmapFunctions.h"

#include "CBitmapObject.h"
#include "CDibFile.h"
#include "CDrawContext.h"
#include "CFontObject.h"
#include "CPaletteObject.h"
#include "CPenObject.h"
#include "CSurface.h"

bool BitBltRect(CDrawContext& dest, const CPixelRect& rect, const CDrawContext* source, CPixelPoint sourcePoint,
                ERasterOp op)
{
    return dest.BitBlt(rect, source, sourcePoint, op);
}

std::unique_ptr<CSurface> MakeSurfaceFromDib(const CDibFile& dib)
{
    if (dib.IsEmpty())
        return nullptr;
    auto surface = CSurface::Create(dib.GetWidth(), dib.GetHeight());
    if (!surface)
        return nullptr;
    const int pitch = surface->GetPitch();
    Pixel* pixels = surface->GetPixels();
    // 24-bit pictures are read straight from the stored bytes; other depths go through
    // GetColourAt.
    const bool direct = dib.GetBitsPerPixel() == 24;
    for (int y = 0; y < dib.GetHeight(); ++y) {
        // The pitch counts pixels, not bytes, because it is added to a Pixel pointer.
        Pixel* row = pixels + y * pitch;
        if (direct) {
            // Blue, green, red per pixel, bottom row first.
            const std::uint8_t* from = dib.GetBits() + static_cast<std::size_t>(dib.GetHeight() - 1 - y) * dib.GetStride();
            for (int x = 0; x < dib.GetWidth(); ++x, from += 3)
                row[x] = kOpaque | (Pixel{from[2]} << 16) | (Pixel{from[1]} << 8) | from[0];
        } else {
            for (int x = 0; x < dib.GetWidth(); ++x)
                row[x] = PixelOf(dib.GetColourAt(x, y));
        }
    }
    return surface;
}

void MakeBitmapFromDib(CBitmapObject& bitmap, const CDibFile& dib, const CPaletteObject*)
{
    bitmap.Attach(MakeSurfaceFromDib(dib));
}

int GetBitmapWidth(const CBitmapObject& bitmap)
{
    return bitmap.GetWidth();
}

int GetBitmapHeight(const CBitmapObject& bitmap)
{
    return bitmap.GetHeight();
}

bool BlitDib(CDrawContext& dest, const CPixelRect& rect, CPixelPoint source, const CDibFile& dib)
{
    // The source takes the destination's size, so the stretch runs at one to one.
    return StretchBlitDib(dest, rect, CPixelRect::FromSize(source.x, source.y, rect.Width(), rect.Height()), dib,
                          RASTER_COPY);
}

bool StretchBlitDib(CDrawContext& dest, const CPixelRect& rect, const CPixelRect& source, const CDibFile& dib,
                    ERasterOp op)
{
    const std::unique_ptr<CSurface> picture = MakeSurfaceFromDib(dib);
    // An empty DIB gives no picture, and the call answers false without touching the destination.
    return picture && dest.BlitSurface(rect, *picture, source, op);
}

std::unique_ptr<CPaletteObject> MakeDibPalette(const CDibFile& dib, int entryFlags)
{
    if (dib.IsEmpty())
        return std::make_unique<CPaletteObject>();
    const std::uint8_t* header = dib.GetInfoHeader();
    // The count is stored low byte first: bytes 16, 1, 0, 0 give 16 + 256 = 272.
    const int colourUse = header[32] | (header[33] << 8) | (header[34] << 16) | (header[35] << 24);
    const int count = colourUse != 0 ? colourUse : std::max(0, ColourTableSize(dib.GetBitsPerPixel()));
    // Capped by GetColourCount, so a header that claims 256 colours over a table of 16 yields 16
    // entries.
    std::vector<CPaletteObject::CEntry> entries(static_cast<std::size_t>(std::min(count, dib.GetColourCount())));
    const std::uint8_t* table = dib.GetColourTable();
    // Table entries take four bytes, blue first, so entry 1 reads red, green and blue from bytes
    // 6, 5 and 4.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], static_cast<std::uint8_t>(entryFlags)};
    return std::make_unique<CPaletteObject>(std::move(entries));
}

int CopyBitmapToDib(const CBitmapObject& bitmap, CDibFile& dib)
{
    const CSurface* image = bitmap.GetImage();
    if (!image || dib.IsEmpty() || dib.GetBitsPerPixel() != 24)
        return 0;
    // A 100 by 50 bitmap copied into an 80 by 60 DIB fills 80 columns and answers 50; the DIB's
    // last 10 rows stay as they were.
    const int width = std::min(image->GetWidth(), dib.GetWidth());
    const int rows = std::min(image->GetHeight(), dib.GetHeight());
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            dib.SetColourAt(x, y, ColourOf(image->GetPixel(x, y)));
    return rows;
}

std::unique_ptr<CFontObject> CreateFontObject(const std::string& face, int height, int weight, bool italic,
                                              bool underline, bool strikeOut)
{
    return std::make_unique<CFontObject>(face, height, weight, italic, underline, strikeOut);
}

std::unique_ptr<CPenObject> CreatePenObject(EPenStyle style, int width, ColourRef colour)
{
    return std::make_unique<CPenObject>(style, width, colour);
}
