#pragma once

#include "CBitmapObject.h"
#include "CPooledDC.h"
#include "PixelGeometry.h"

class CPaletteObject;

// A BMP file's picture held in a pooled memory context, ready to be copied
// to a window. A file that cannot be read leaves the context's own one-pixel
// bitmap selected, and drawing copies from that.
class CMemoryBitmap {
public:
    CMemoryBitmap(const char* fileName, const CPaletteObject* palette);
    ~CMemoryBitmap();
    CMemoryBitmap(const CMemoryBitmap&) = delete;
    CMemoryBitmap& operator=(const CMemoryBitmap&) = delete;

    // Copies the rectangle's size from the source point of the picture.
    void Draw(CDrawContext& dest, const CPixelRect& rect, CPixelPoint source);
    bool HasPicture() const { return m_bitmap.HasImage(); }

private:
    CBitmapObject m_bitmap;
    CPooledDC m_context;
};
