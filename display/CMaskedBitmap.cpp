/*
 * Prepares a picture and its mask once, so that Draw needs just two blits. Both constructors end
 * in BuildMask, which selects the two bitmaps into contexts that stay ready until the destructor.
 */
#include "CMaskedBitmap.h"

#include "BitmapFunctions.h"
#include "CDibFile.h"

namespace {
constexpr ColourRef kBlack = MakeColour(0, 0, 0);
constexpr ColourRef kWhite = MakeColour(255, 255, 255);
}

CMaskedBitmap::CMaskedBitmap(const CDibFile& dib, const CPaletteObject* palette)
{
    MakeBitmapFromDib(*this, dib, palette);
    BuildMask(palette);
}

CMaskedBitmap::CMaskedBitmap(std::unique_ptr<CSurface> picture, const CPaletteObject* palette)
    : CBitmapObject(std::move(picture))
{
    BuildMask(palette);
}

CMaskedBitmap::~CMaskedBitmap()
{
    // A bitmap cannot be deleted while a context has it selected, so both contexts let go first.
    m_imageContext.RestoreBitmap();
    m_maskContext.RestoreBitmap();
    m_mask.DeleteImage();
    DeleteImage();
}

void CMaskedBitmap::BuildMask(const CPaletteObject* palette)
{
    const int width = GetBitmapWidth(*this);
    const int height = GetBitmapHeight(*this);
    m_mask.Attach(CSurface::Create(width, height, true));
    if (HasImage())
        m_imageContext->SelectBitmap(this);
    if (palette) {
        m_imageContext->SelectPalette(palette);
        m_imageContext->RealizePalette();
    }
    // Read after the palette is selected, and before the picture's key pixels are blackened below.
    m_key = m_imageContext->GetPixel(0, 0);

    m_maskContext->SelectBitmap(&m_mask);
    const CPixelRect whole{0, 0, width, height};
    // Colour to monochrome: pixels of the back colour become white.
    m_imageContext->SetBackColour(m_key);
    BitBltRect(*m_maskContext, whole, &*m_imageContext, {0, 0}, RASTER_COPY);
    // With a black key those pixels are black already.
    if (m_key != kBlack) {
        // Monochrome to colour: white becomes the back colour (black), black
        // the text colour (white), so AND blackens exactly the key pixels.
        m_imageContext->SetBackColour(kBlack);
        m_imageContext->SetTextColour(kWhite);
        BitBltRect(*m_imageContext, whole, &*m_maskContext, {0, 0}, RASTER_AND);
    }
}

void CMaskedBitmap::Draw(CDrawContext& dest, const CPixelRect& rect, CPixelPoint source)
{
    // The mask must come first. At a key pixel, AND with white and OR with black keep the
    // destination; elsewhere AND with black clears it and OR sets the picture's colour.
    BitBltRect(dest, rect, &*m_maskContext, source, RASTER_AND);
    BitBltRect(dest, rect, &*m_imageContext, source, RASTER_OR);
}
