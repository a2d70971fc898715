#pragma once

#include "CBackgroundSaver.h"
#include "PixelGeometry.h"

class CMaskedBitmap;

// Plays a strip of cells from a masked sheet frame by frame over a saved
// background. The cells lie side by side in one row, each as wide as the
// destination rectangle.
class CSpriteAnimation {
public:
    CSpriteAnimation(const CDrawContext& compatible, int cellWidth, int cellHeight);

    // Remembers the strip (the sheet is not owned), starts at frame 0 and
    // saves the background under the rectangle. A loop frame of -1 means none.
    void Start(CDrawContext& dc, const CPixelRect& rect, CMaskedBitmap* sheet, CPixelPoint firstCell, int frameCount,
               int loopFrame);
    // One tick: puts the background back over the previous frame, draws the
    // next. Without a loop, N frames draw on the first N ticks and the tick
    // after them restores the background and answers false; with a loop frame
    // L, cells L to N - 1 repeat and the answer stays true.
    bool Step(CDrawContext& dc);
    void SetFrame(int frame);
    void RestoreBackground(CDrawContext& dc);

private:
    CMaskedBitmap* m_sheet = nullptr;
    int m_frame = 0;
    int m_frameCount = 0;
    CPixelPoint m_source;
    int m_loopFrame = -1;
    int m_firstCellX = 0;
    CPixelRect m_rect;
    CBackgroundSaver m_background;
};
