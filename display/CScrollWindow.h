#pragma once

#include "CMemberCallback.h"
#include "PixelGeometry.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QTimer>

#include <memory>
#include <optional>

// The first layer of the map window and of the hex information window: a
// child window with both scroll bars whose positions count whole cells (hex
// columns and rows). It turns scroll bar actions into cell scrolls, moves
// the picture through the virtual scroll operations the display layers
// override, scrolls by itself while the pointer touches an edge of the
// screen (Auto Scroll), and shows one of two cursors.
//
// The client area is the viewport: its pixel (0, 0) is the first pixel of
// the first visible cell.
class CScrollWindow : public QAbstractScrollArea {
    Q_OBJECT

public:
    // What a scroll bar asks for.
    enum EScrollAction {
        SCROLL_LINE_UP, // also left
        SCROLL_LINE_DOWN,
        SCROLL_PAGE_UP,
        SCROLL_PAGE_DOWN,
        SCROLL_THUMB_POSITION,
        SCROLL_THUMB_TRACK,
        SCROLL_TOP,
        SCROLL_BOTTOM,
        SCROLL_END,
    };
    // The edge of the screen the pointer touches, tested in this order.
    enum EScreenEdge { EDGE_NONE, EDGE_LEFT, EDGE_TOP, EDGE_RIGHT, EDGE_BOTTOM };

    explicit CScrollWindow(QWidget* parent = nullptr);
    ~CScrollWindow() override;

    // Makes the window a visible child of the parent and runs every layer's
    // creation, base first; false when a layer's creation failed.
    bool Create(QWidget* parent);

    // Pitch in pixels per cell (positive) and the highest position; a
    // negative limit becomes 0 and the position is pulled down to the limit.
    void SetHorzScrollMetrics(int pitch, int limit);
    void SetVertScrollMetrics(int pitch, int limit);
    // Scrolls so that column x and row y are the first visible ones.
    void ScrollToCell(int x, int y);
    // Sets a position (clamped) and the scroll bar without drawing.
    void SetHorzScrollPos(int x);
    void SetVertScrollPos(int y);
    void ScrollLineDown();
    void ScrollLineUp();
    void ScrollLineLeft();
    void ScrollLineRight();

    int GetHorzScrollPos() const { return m_horz.position; }
    int GetVertScrollPos() const { return m_vert.position; }
    int GetHorzPitch() const { return m_horz.pitch; }
    int GetVertPitch() const { return m_vert.pitch; }
    int GetHorzLimit() const { return m_horz.limit; }
    int GetVertLimit() const { return m_vert.limit; }
    int GetHorzPage() const { return m_horz.page; }
    int GetVertPage() const { return m_vert.page; }
    CPixelSize GetClientSize() const;

    // Edge scrolling on (timer every 50 ms, scroll bars hidden) or off.
    void SetAutoScroll(bool on);
    bool IsAutoScroll() const { return m_autoScroll; }
    // Edge scrolling pauses while the application is not active.
    void SetAppInactive(bool inactive) { m_appInactive = inactive; }
    bool IsAppInactive() const { return m_appInactive; }
    // Whether a scroll redraws the whole view instead of moving the picture.
    void SetAlternativeScrolling(bool on) { m_alternativeScrolling = on; }
    bool IsAlternativeScrolling() const { return m_alternativeScrolling; }
    // Makes cursor 0 or 1 current; over the client area it shows at once.
    void SelectCursor(int index);
    int GetCurrentCursor() const { return m_currentCursor; }
    // Called with no arguments after every scroll; owned by the window.
    void SetScrollCallback(std::unique_ptr<CMemberCallback> callback) { m_scrollCallback = std::move(callback); }

    // A scroll bar action on one bar (the thumb position with the thumb
    // actions).
    void OnScroll(Qt::Orientation bar, EScrollAction action, int thumbPosition = 0);
    // One tick of edge scrolling.
    void OnEdgeTimer();
    static EScreenEdge EdgeUnderPointer(CPixelPoint pointer, const CPixelRect& screen);

    // Moving the picture, in pixels (positive: the picture moves right or
    // down). The display layers keep their buffers in step.
    virtual void BeforeScrollHorz(int dx);
    virtual void BeforeScrollVert(int dy);
    virtual void AfterScrollHorz(int dx);
    virtual void AfterScrollVert(int dy);
    virtual void RedrawAll();

protected:
    // Window creation of this layer; each override calls its base first and
    // answers -1 for a failure.
    virtual int OnCreate();
    // The two cursors, loaded by the geometry layer.
    void SetCursorImage(int index, const QCursor& cursor);

    // Scroll positions move only through the cell logic above.
    void scrollContentsBy(int dx, int dy) override;

private:
    struct CAxis {
        int position = 0;
        int pitch = 1;
        int limit = 0;
        int page = 0;
    };

    CAxis& Axis(Qt::Orientation bar) { return bar == Qt::Horizontal ? m_horz : m_vert; }
    void SetMetrics(Qt::Orientation bar, int pitch, int limit);
    void ScrollToPosition(Qt::Orientation bar, int position);
    void UpdateScrollBar(Qt::Orientation bar);
    void OnBarAction(Qt::Orientation bar, int action);
    void ShowCurrentCursor();

    CAxis m_horz;
    CAxis m_vert;
    bool m_autoScroll = false;
    bool m_appInactive = false;
    bool m_alternativeScrolling = false;
    std::optional<QCursor> m_cursors[2];
    int m_currentCursor = 0;
    std::unique_ptr<CMemberCallback> m_scrollCallback;
    QTimer m_edgeTimer;
};
