/*
 * Keeps the saved pixels at the origin of an off-screen bitmap, from which Restore copies them
 * back to the rectangle of the last Save.
 */
#include "CBackgroundSaver.h"

#include "BitmapFunctions.h"

CBackgroundSaver::CBackgroundSaver(const CDrawContext& compatible, int width, int height)
    : m_bitmap(CBitmapObject::CreateCompatible(compatible, width, height))
{
    (*this)->SelectBitmap(m_bitmap.get());
}

CBackgroundSaver::~CBackgroundSaver()
{
    // The bitmap leaves the context before m_bitmap is destroyed.
    RestoreBitmap();
}

void CBackgroundSaver::Save(CDrawContext& from, const CPixelRect& rect)
{
    m_rect = rect;
    BitBltRect(**this, {0, 0, rect.Width(), rect.Height()}, &from, rect.TopLeft(), RASTER_COPY);
    m_saved = true;
}

void CBackgroundSaver::Restore(CDrawContext& to)
{
    BitBltRect(to, m_rect, &**this, {0, 0}, RASTER_COPY);
}
