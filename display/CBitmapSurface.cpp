/*
 * Fills an off-screen surface from a picture file, or creates one of a given size, and passes
 * blits and context requests on to it. Creation can fail without an exception, so the methods that
 * use the surface test m_surface first.
 */
#include "CBitmapSurface.h"

#include "BitmapFunctions.h"
#include "CDibFile.h"
#include "CDirectDrawWindow.h"
#include "CSurface.h"
#include "MessageBox.h"

#include <string>

namespace {
const char* const kCaption = "Direct Draw Message";
}

CBitmapSurface::CBitmapSurface(const char* fileName)
{
    const CDibFile dib(fileName);
    m_surface = MakeSurfaceFromDib(dib);
    if (!m_surface) {
        // A null name is replaced by empty text, because appending a null pointer to a string is
        // undefined. Width and height stay 0 on this path.
        ShowMessageBox(nullptr, std::string("Failure to create bitmap surface: ") + (fileName ? fileName : ""),
                       kCaption);
        return;
    }
    m_width = m_surface->GetWidth();
    m_height = m_surface->GetHeight();
}

CBitmapSurface::CBitmapSurface(int width, int height) : m_surface(CSurface::Create(width, height))
{
    if (!m_surface) {
        ShowMessageBox(nullptr, "Failure to create bitmap surface", kCaption);
        return;
    }
    m_width = width;
    m_height = height;
}

CBitmapSurface::~CBitmapSurface() = default;

int CBitmapSurface::SetColourKeyFromFirstPixel()
{
    if (!m_surface)
        return 0;
    // Only the colour bits count: a 24-bit picture's key is its first three bytes.
    m_surface->SetColourKey(m_surface->GetPixels()[0] & kPixelColourBits);
    // From here on BlitTo asks for a keyed blit instead of a plain one.
    m_colourKeyed = true;
    return 0;
}

int CBitmapSurface::BlitTo(const CPixelRect& destMap, CDirectDrawWindow& window, CPixelPoint source,
                           bool intoTerrain) const
{
    if (!m_surface)
        return 0;
    return window.BlitToBuffer(destMap, *m_surface, source, m_colourKeyed ? BLIT_KEY_SOURCE : BLIT_PLAIN,
                               intoTerrain);
}

int CBitmapSurface::BlitFrom(const CPixelRect& dest, const CBitmapSurface& source, const CPixelRect& sourceRect,
                             unsigned flags)
{
    if (!m_surface || !source.m_surface)
        return 0;
    return m_surface->Blit(dest, *source.m_surface, sourceRect, flags);
}

int CBitmapSurface::BlitFrom(const CPixelRect& dest, const CBitmapSurface& source, CPixelPoint sourcePoint,
                             unsigned flags)
{
    // The source takes the destination's size, so this form does not stretch: a 32 x 32
    // destination with source point (64, 0) reads x 64 to 95.
    return BlitFrom(dest, source, CPixelRect::FromSize(sourcePoint.x, sourcePoint.y, dest.Width(), dest.Height()),
                    flags);
}

bool CBitmapSurface::GetDC(CDrawContext*& context)
{
    // A null context is reported as false, whether the surface is missing or gave none.
    context = m_surface ? m_surface->GetDC() : nullptr;
    return context != nullptr;
}

void CBitmapSurface::ReleaseDC(CDrawContext* context)
{
    if (m_surface)
        m_surface->ReleaseDC(context);
}
