#pragma once

#include "CBitmapObject.h"
#include "CPooledDC.h"
#include "PixelGeometry.h"

class CDibFile;
class CPaletteObject;

// A picture drawn with its key colour transparent. The key is the colour of
// the picture's top-left pixel. The mask, a monochrome bitmap of the
// picture's size, is white where the picture has the key colour; the picture
// itself then has those pixels turned black, so drawing is two blits: the
// mask with AND clears the destination where the picture will show, and the
// picture with OR paints it there. That is transparent while the destination
// has black text on a white background, as a new context does.
class CMaskedBitmap : public CBitmapObject {
public:
    CMaskedBitmap(const CDibFile& dib, const CPaletteObject* palette);
    // Takes over a picture made elsewhere.
    CMaskedBitmap(std::unique_ptr<CSurface> picture, const CPaletteObject* palette);
    ~CMaskedBitmap();

    void Draw(CDrawContext& dest, const CPixelRect& rect, CPixelPoint source);

    ColourRef GetKeyColour() const { return m_key; }
    const CBitmapObject& GetMask() const { return m_mask; }

private:
    void BuildMask(const CPaletteObject* palette);

    CPooledDC m_imageContext;
    CPooledDC m_maskContext;
    CBitmapObject m_mask;
    ColourRef m_key = 0;
};
