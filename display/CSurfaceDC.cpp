/*
 * Borrows a window buffer's context on construction and returns it to the same buffer on
 * destruction, if one was attached.
 */
#include "CSurfaceDC.h"

#include "CDirectDrawWindow.h"

CSurfaceDC::CSurfaceDC(CDirectDrawWindow& window, bool terrainBuffer) : m_window(window), m_terrainBuffer(terrainBuffer)
{
    CDrawContext* context = nullptr;
    if (m_window.GetBufferDC(context, m_terrainBuffer))
        Attach(context);
}

CSurfaceDC::~CSurfaceDC()
{
    if (CDrawContext* context = Detach())
        m_window.ReleaseBufferDC(context, m_terrainBuffer);
}
