/*
 * Borrows the surface's context on construction and returns it on destruction, so the surface must
 * outlive this object.
 */
#include "CBitmapSurfaceDC.h"

#include "CBitmapSurface.h"

CBitmapSurfaceDC::CBitmapSurfaceDC(CBitmapSurface& surface) : m_surface(surface)
{
    CDrawContext* context = nullptr;
    if (m_surface.GetDC(context))
        Attach(context);
}

CBitmapSurfaceDC::~CBitmapSurfaceDC()
{
    if (CDrawContext* context = Detach())
        m_surface.ReleaseDC(context);
}
