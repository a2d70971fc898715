#pragma once

#include "CPlainDC.h"

class CBitmapSurface;

// A bitmap surface's context for the life of this object; nothing is
// attached when the surface has none to give.
class CBitmapSurfaceDC : public CPlainDC {
public:
    explicit CBitmapSurfaceDC(CBitmapSurface& surface);
    ~CBitmapSurfaceDC();

private:
    CBitmapSurface& m_surface;
};
