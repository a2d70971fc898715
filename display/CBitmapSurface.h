#pragma once

#include "PixelGeometry.h"

#include <memory>

class CDirectDrawWindow;
class CDrawContext;
class CSurface;

// One picture, usually a sheet of equal cells loaded from a BMP file, in an
// off-screen surface, optionally with a colour key taken from its top-left
// pixel, blitted into a window's buffers. A failed creation shows a message
// box and leaves the object without surface; blits from it do nothing.
class CBitmapSurface {
public:
    explicit CBitmapSurface(const char* fileName);
    CBitmapSurface(int width, int height);
    ~CBitmapSurface();
    CBitmapSurface(const CBitmapSurface&) = delete;
    CBitmapSurface& operator=(const CBitmapSurface&) = delete;

    bool HasSurface() const { return m_surface != nullptr; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsColourKeyed() const { return m_colourKeyed; }
    const CSurface* GetSurface() const { return m_surface.get(); }

    // The top-left pixel's colour becomes the source colour key; 0, also
    // (doing nothing) without a surface.
    int SetColourKeyFromFirstPixel();
    // Blits the destination's size from the source point into the window's
    // buffers (CDirectDrawWindow::BlitToBuffer), keyed when colour-keyed.
    int BlitTo(const CPixelRect& destMap, CDirectDrawWindow& window, CPixelPoint source, bool intoTerrain) const;
    // Blits into this surface (stretching when the sizes differ).
    int BlitFrom(const CPixelRect& dest, const CBitmapSurface& source, const CPixelRect& sourceRect, unsigned flags);
    int BlitFrom(const CPixelRect& dest, const CBitmapSurface& source, CPixelPoint sourcePoint, unsigned flags);

    // The surface's own context; false without a surface or while it is out.
    bool GetDC(CDrawContext*& context);
    void ReleaseDC(CDrawContext* context);

private:
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<CSurface> m_surface;
    bool m_colourKeyed = false;
};
