#pragma once

#include "CBackgroundSaver.h"
#include "CPenObject.h"
#include "PixelGeometry.h"

#include <memory>

class CDrawContext;

// The moving tracer of a fire: up to four short segments along the line
// from the start to the end, each drawn over a saved background, the oldest
// put back once no more are drawn.
class CTracerLine {
public:
    static constexpr int SLOTS = 4;
    static constexpr int MAX_SEGMENT = 12;
    static constexpr int BOX = 14; // the background kept under a segment

    explicit CTracerLine(const CDrawContext& compatible);
    ~CTracerLine();

    // A new line; the segment length is at most 12. A line of no length has
    // no segments.
    void Start(int x1, int y1, int x2, int y2, int segmentLength);
    // Erases the oldest segment once drawing is over, then draws the next
    // one; answers whether drawn segments remain on the picture.
    bool Tick(CDrawContext& dc);

    // A start outside the rectangle moved along the line toward the end onto
    // its left or right edge, then its top or bottom edge.
    static CPixelPoint ClipStart(CPixelPoint start, CPixelPoint end, const CPixelRect& rect);

    int GetDrawnCount() const { return m_drawn; }
    int GetErasedCount() const { return m_erased; }
    bool IsFinished() const { return m_finished; }

private:
    // The two ends of segment k; false when it passes the end point.
    bool GetSegment(int k, CPixelPoint& from, CPixelPoint& to) const;

    CPixelPoint m_start;
    CPixelPoint m_end;
    int m_length = MAX_SEGMENT;
    bool m_xMajor = true;
    int m_drawn = 0;
    int m_erased = 0;
    bool m_finished = true;
    std::unique_ptr<CBackgroundSaver> m_backgrounds[SLOTS];
    CPenObject m_pens[SLOTS];
};
