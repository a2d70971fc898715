/*
 * Each tick undoes the previous frame from the saved background, then draws the current cell and
 * moves the source one cell right.
 */
#include "CSpriteAnimation.h"

#include "CMaskedBitmap.h"

CSpriteAnimation::CSpriteAnimation(const CDrawContext& compatible, int cellWidth, int cellHeight)
    : m_background(compatible, cellWidth, cellHeight)
{
}

void CSpriteAnimation::Start(CDrawContext& dc, const CPixelRect& rect, CMaskedBitmap* sheet, CPixelPoint firstCell,
                             int frameCount, int loopFrame)
{
    m_rect = rect;
    m_sheet = sheet;
    m_source = firstCell;
    m_frameCount = frameCount;
    m_loopFrame = loopFrame;
    m_frame = 0;
    m_firstCellX = firstCell.x;
    m_background.Save(dc, rect);
}

bool CSpriteAnimation::Step(CDrawContext& dc)
{
    // After the closing tick the counter is N + 1, so further ticks restore nothing.
    if (m_frame > 0 && m_frame <= m_frameCount)
        RestoreBackground(dc);
    // With 3 frames and loop frame 1, the fourth tick finds the counter at 3, goes back to cell 1
    // and draws it.
    if (m_frame == m_frameCount && m_loopFrame != -1)
        SetFrame(m_loopFrame);
    if (m_frame < m_frameCount) {
        if (m_sheet)
            m_sheet->Draw(dc, m_rect, m_source);
        m_source.x += m_rect.Width();
    }
    ++m_frame;
    return m_frame <= m_frameCount;
}

void CSpriteAnimation::SetFrame(int frame)
{
    m_frame = frame;
    m_source.x = m_firstCellX + frame * m_rect.Width();
}

void CSpriteAnimation::RestoreBackground(CDrawContext& dc)
{
    m_background.Restore(dc);
}
