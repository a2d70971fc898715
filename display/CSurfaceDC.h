#pragma once

#include "CPlainDC.h"

class CDirectDrawWindow;

// A context on one of a window's buffers for the life of this object, in map
// pixels and limited by the top clip region (CDirectDrawWindow::GetBufferDC).
// When the buffer is missing nothing is attached and drawing does nothing.
class CSurfaceDC : public CPlainDC {
public:
    CSurfaceDC(CDirectDrawWindow& window, bool terrainBuffer);
    ~CSurfaceDC();

private:
    CDirectDrawWindow& m_window;
    bool m_terrainBuffer;
};
