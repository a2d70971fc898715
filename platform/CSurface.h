#pragma once

#include "Colour.h"
#include "DrawTypes.h"
#include "PixelGeometry.h"

#include <QImage>

#include <memory>

class CClipper;
class CDrawContext;
class CRegion;

// The colours that turn pixels from colour to monochrome and back when a
// raster blit crosses between the two kinds (see CSurface::RasterBlit).
struct CMonoConversion {
    Pixel sourceBack = kWhitePixel; // colour source pixels of this colour become white
    Pixel destText = kBlackPixel;   // black monochrome pixels become this colour
    Pixel destBack = kWhitePixel;   // white monochrome pixels become this colour
};

// An off-screen image of 32-bit pixels (Colour.h), or a monochrome one whose
// pixels are only black or white. It is both the drawing surface of the
// display and the bitmap a context draws into.
class CSurface {
public:
    // A black surface; null when a side is not positive, the surface would
    // be larger than kMaxSide or kMaxPixels allow, or memory runs out.
    static std::unique_ptr<CSurface> Create(int width, int height, bool monochrome = false);
    ~CSurface();
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;

    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 64LL << 20;

    int GetWidth() const { return m_image.width(); }
    int GetHeight() const { return m_image.height(); }
    bool IsMonochrome() const { return m_monochrome; }
    CPixelRect GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }

    // Direct access to the pixels, row after row; the pitch counts pixels.
    Pixel* GetPixels() { return reinterpret_cast<Pixel*>(m_image.bits()); }
    const Pixel* GetPixels() const { return reinterpret_cast<const Pixel*>(m_image.constBits()); }
    int GetPitch() const { return static_cast<int>(m_image.bytesPerLine() / sizeof(Pixel)); }
    // Outside the surface the pixel reads as black and a write is dropped.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);
    void Fill(Pixel pixel);
    void FillRect(const CPixelRect& rect, Pixel pixel);

    // The source colour key: a keyed blit from this surface skips every pixel
    // whose 24 colour bits equal the key's.
    void SetColourKey(Pixel key);
    bool HasColourKey() const { return m_keyed; }
    Pixel GetColourKey() const { return m_key; }

    // While set (not owned), blits into this surface are limited to its list.
    void SetClipper(const CClipper* clipper) { m_clipper = clipper; }
    const CClipper* GetClipper() const { return m_clipper; }

    // Copies the source rectangle onto the destination rectangle, stretching
    // when their sizes differ, limited to this surface and its clipper. An
    // unstretched source reaching past its surface is cut, the destination
    // with it. Source and destination may overlap on one surface.
    int Blit(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect,
             unsigned flags = BLIT_PLAIN);

    // The blit of a drawing context: a raster operation, limited to this
    // surface and the clip region when one is given (the clipper is not
    // used). Crossing between colour and monochrome converts each pixel:
    // a colour pixel equal to conversion.sourceBack becomes white and any
    // other black; a white monochrome pixel becomes conversion.destBack and a
    // black one conversion.destText.
    int RasterBlit(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect, ERasterOp op,
                   const CRegion* clip, const CMonoConversion& conversion);

    // The surface's own drawing context, in a new context's state; null while
    // it is handed out. The caller gives it back with ReleaseDC.
    CDrawContext* GetDC();
    void ReleaseDC(const CDrawContext* context);

    // For painters drawing into the surface.
    QImage& GetImage() { return m_image; }
    const QImage& GetImage() const { return m_image; }

private:
    CSurface(QImage image, bool monochrome);

    template <typename RowOp>
    int BlitRows(const CPixelRect& dest, const CSurface& source, const CPixelRect& sourceRect, const CRegion* clip,
                 RowOp rowOp);

    QImage m_image;
    bool m_monochrome;
    bool m_keyed = false;
    Pixel m_key = 0;
    const CClipper* m_clipper = nullptr;
    std::unique_ptr<CDrawContext> m_context;
    bool m_contextOut = false;
};
