#pragma once

#include "CBitmapObject.h"
#include "CPooledDC.h"
#include "PixelGeometry.h"

// Keeps the pixels under one rectangle of a context so they can be put back
// after something was drawn over them.
class CBackgroundSaver : public CPooledDC {
public:
    // A bitmap of the given size, compatible with the context.
    CBackgroundSaver(const CDrawContext& compatible, int width, int height);
    ~CBackgroundSaver();

    // Copies the rectangle of the context into the saver and remembers it.
    void Save(CDrawContext& from, const CPixelRect& rect);
    // Copies the saved pixels back to the remembered rectangle. Only after Save.
    void Restore(CDrawContext& to);
    bool IsSaved() const { return m_saved; }

private:
    std::unique_ptr<CBitmapObject> m_bitmap;
    CPixelRect m_rect;
    bool m_saved = false;
};
