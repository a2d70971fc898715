/*
 * Loads a bitmap file and keeps it selected in a memory context, from which Draw copies parts.
 */
#include "CMemoryBitmap.h"

#include "BitmapFunctions.h"
#include "CDibFile.h"

CMemoryBitmap::CMemoryBitmap(const char* fileName, const CPaletteObject* palette)
{
    {
        const CDibFile dib(fileName);
        MakeBitmapFromDib(m_bitmap, dib, palette);
    }
    if (m_bitmap.HasImage())
        m_context->SelectBitmap(&m_bitmap);
}

CMemoryBitmap::~CMemoryBitmap()
{
    // The bitmap must leave the context before it is deleted.
    m_context.RestoreBitmap();
    m_bitmap.DeleteImage();
}

void CMemoryBitmap::Draw(CDrawContext& dest, const CPixelRect& rect, CPixelPoint source)
{
    BitBltRect(dest, rect, &*m_context, source, RASTER_COPY);
}
