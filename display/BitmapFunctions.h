#pragma once

#include "Colour.h"
#include "DrawTypes.h"
#include "PixelGeometry.h"

#include <memory>
#include <string>

class CBitmapObject;
class CDibFile;
class CDrawContext;
class CFontObject;
class CPaletteObject;
class CPenObject;
class CSurface;

// Drawing helpers shared by the map display, the hex information window and
// the picture dialogs, so every caller passes rectangles and points the same
// way: a destination rectangle, a source top-left point. Objects returned
// belong to the caller. Source points into a DIB count from its top row.

// A blit of the rectangle's size from the source point; false when it could
// not be done (no source, or a context without target).
bool BitBltRect(CDrawContext& dest, const CPixelRect& rect, const CDrawContext* source, CPixelPoint sourcePoint,
                ERasterOp op);

// The DIB's picture in a new colour surface; null for an empty DIB.
std::unique_ptr<CSurface> MakeSurfaceFromDib(const CDibFile& dib);
// Gives the bitmap the DIB's picture; an empty DIB leaves it without image.
// Surfaces are true colour, so the palette changes no colour.
void MakeBitmapFromDib(CBitmapObject& bitmap, const CDibFile& dib, const CPaletteObject* palette);
// 0 for a bitmap without image.
int GetBitmapWidth(const CBitmapObject& bitmap);
int GetBitmapHeight(const CBitmapObject& bitmap);

// Copies the DIB's pixels from the source point onto the rectangle.
bool BlitDib(CDrawContext& dest, const CPixelRect& rect, CPixelPoint source, const CDibFile& dib);
// Stretches the DIB's source rectangle onto the destination rectangle.
bool StretchBlitDib(CDrawContext& dest, const CPixelRect& rect, const CPixelRect& source, const CDibFile& dib,
                    ERasterOp op);

// A palette of the DIB's colour table (biClrUsed entries, or the depth's
// table size when that is 0), each entry with the given flags; a DIB without
// table (24 bits, or empty) gives a palette without entries.
std::unique_ptr<CPaletteObject> MakeDibPalette(const CDibFile& dib, int entryFlags);

// Fills a blank 24-bit DIB from a bitmap, top row to top row, as far as both
// reach. Answers the rows copied: 0 when the DIB is not 24-bit or either is
// empty.
int CopyBitmapToDib(const CBitmapObject& bitmap, CDibFile& dib);

std::unique_ptr<CFontObject> CreateFontObject(const std::string& face, int height, int weight, bool italic = false,
                                              bool underline = false, bool strikeOut = false);
std::unique_ptr<CPenObject> CreatePenObject(EPenStyle style, int width, ColourRef colour);
