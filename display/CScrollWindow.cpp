/*
 * Keeps a position, limit, pitch and page in whole cells for each axis and turns scroll requests
 * into picture moves. Bar actions, line scrolls, edge timer ticks and single-axis calls of
 * ScrollToCell go through OnScroll to ScrollToPosition, which clamps the position, moves the
 * picture between the before and after hooks, invokes the scroll callback and then updates the
 * bar. A ScrollToCell that changes both axes sets the positions itself and redraws everything. The
 * cell position is the one that counts, and the Qt scroll bars only display it.
 */
#include "CScrollWindow.h"

#include <QCursor>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kEdgeTimerMs = 50;
}

CScrollWindow::CScrollWindow(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const Qt::Orientation bar : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* scrollBar = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
        scrollBar->setTracking(true);
        scrollBar->setSingleStep(1);
        // Qt emits actionTriggered after moving the slider position but before passing it on as
        // the value, so OnBarAction can still replace it.
        connect(scrollBar, &QAbstractSlider::actionTriggered, this,
                [this, bar](int action) { OnBarAction(bar, action); });
    }
    m_edgeTimer.setInterval(kEdgeTimerMs);
    connect(&m_edgeTimer, &QTimer::timeout, this, &CScrollWindow::OnEdgeTimer);
}

CScrollWindow::~CScrollWindow() = default;

// OnCreate is virtual, so it is called from here and not from the constructor, where the overrides
// of derived layers would not be reached.
bool CScrollWindow::Create(QWidget* parent)
{
    setParent(parent);
    show();
    return OnCreate() != -1;
}

int CScrollWindow::OnCreate()
{
    UpdateScrollBar(Qt::Horizontal);
    UpdateScrollBar(Qt::Vertical);
    return 0;
}

CPixelSize CScrollWindow::GetClientSize() const
{
    return {viewport()->width(), viewport()->height()};
}

void CScrollWindow::SetHorzScrollMetrics(int pitch, int limit)
{
    SetMetrics(Qt::Horizontal, pitch, limit);
}

void CScrollWindow::SetVertScrollMetrics(int pitch, int limit)
{
    SetMetrics(Qt::Vertical, pitch, limit);
}

void CScrollWindow::SetMetrics(Qt::Orientation bar, int pitch, int limit)
{
    CAxis& axis = Axis(bar);
    axis.pitch = std::max(1, pitch);
    axis.limit = std::max(0, limit);
    // Lowering the limit moves the position without a redraw or a scroll callback.
    axis.position = std::min(axis.position, axis.limit);
    const CPixelSize client = GetClientSize();
    // Counts whole cells: 1000 pixels at a pitch of 48 give 20, and a client area smaller than one
    // cell gives 0. The page is worked out only here, so a new window size needs the metrics set
    // again.
    axis.page = (bar == Qt::Horizontal ? client.width : client.height) / axis.pitch;
    UpdateScrollBar(bar);
}

void CScrollWindow::UpdateScrollBar(Qt::Orientation bar)
{
    // Hidden bars are left alone; switching Auto Scroll off sets them again.
    if (m_autoScroll)
        return;
    const CAxis& axis = Axis(bar);
    QScrollBar* scrollBar = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const QSignalBlocker quiet(scrollBar);
    scrollBar->setRange(0, axis.limit);
    scrollBar->setPageStep(std::max(1, axis.page));
    scrollBar->setValue(axis.position);
}

void CScrollWindow::SetHorzScrollPos(int x)
{
    m_horz.position = std::clamp(x, 0, m_horz.limit);
    UpdateScrollBar(Qt::Horizontal);
}

void CScrollWindow::SetVertScrollPos(int y)
{
    m_vert.position = std::clamp(y, 0, m_vert.limit);
    UpdateScrollBar(Qt::Vertical);
}

void CScrollWindow::ScrollToCell(int x, int y)
{
    // Only the upper bound is applied here; the branches below deal with negative targets.
    x = std::min(x, m_horz.limit);
    y = std::min(y, m_vert.limit);
    const int dx = x - m_horz.position;
    const int dy = y - m_vert.position;
    if (dx == 0 && dy == 0)
        return;
    if (dy == 0 && std::abs(dx) == 1) {
        OnScroll(Qt::Horizontal, dx > 0 ? SCROLL_LINE_DOWN : SCROLL_LINE_UP);
    } else if (dx == 0 && std::abs(dy) == 1) {
        OnScroll(Qt::Vertical, dy > 0 ? SCROLL_LINE_DOWN : SCROLL_LINE_UP);
    } else if (dy == 0) {
        OnScroll(Qt::Horizontal, SCROLL_THUMB_POSITION, x);
    } else if (dx == 0) {
        OnScroll(Qt::Vertical, SCROLL_THUMB_POSITION, y);
    } else {
        // Both positions change before the one redraw, so a diagonal move shows no intermediate
        // picture and invokes the callback once.
        m_horz.position = std::max(0, x);
        m_vert.position = std::max(0, y);
        UpdateScrollBar(Qt::Horizontal);
        UpdateScrollBar(Qt::Vertical);
        RedrawAll();
        viewport()->repaint();
        if (m_scrollCallback)
            m_scrollCallback->Invoke();
    }
}

void CScrollWindow::ScrollLineDown()
{
    OnScroll(Qt::Vertical, SCROLL_LINE_DOWN);
}

void CScrollWindow::ScrollLineUp()
{
    OnScroll(Qt::Vertical, SCROLL_LINE_UP);
}

void CScrollWindow::ScrollLineLeft()
{
    OnScroll(Qt::Horizontal, SCROLL_LINE_UP);
}

void CScrollWindow::ScrollLineRight()
{
    OnScroll(Qt::Horizontal, SCROLL_LINE_DOWN);
}

void CScrollWindow::OnScroll(Qt::Orientation bar, EScrollAction action, int thumbPosition)
{
    const CAxis& axis = Axis(bar);
    switch (action) {
    case SCROLL_LINE_UP:
        ScrollToPosition(bar, axis.position - 1);
        break;
    case SCROLL_LINE_DOWN:
        ScrollToPosition(bar, axis.position + 1);
        break;
    case SCROLL_PAGE_UP:
        ScrollToPosition(bar, axis.position - axis.page);
        break;
    case SCROLL_PAGE_DOWN:
        ScrollToPosition(bar, axis.position + axis.page);
        break;
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK: // the view always follows the dragged thumb
        ScrollToPosition(bar, thumbPosition);
        break;
    case SCROLL_TOP:
        ScrollToPosition(bar, 0);
        break;
    case SCROLL_BOTTOM:
        ScrollToPosition(bar, axis.limit);
        break;
    case SCROLL_END:
        break;
    }
}

void CScrollWindow::ScrollToPosition(Qt::Orientation bar, int position)
{
    CAxis& axis = Axis(bar);
    if (std::min(position, axis.limit) <= 0)
        position = 0;
    else if (position >= axis.limit)
        position = axis.limit;
    // A line scroll at a limit ends here, without a redraw or a callback.
    if (position == axis.position)
        return;
    // Going from cell 5 to 7 at a pitch of 40 gives -80: the picture moves left or up while the
    // position grows.
    const int shift = (axis.position - position) * axis.pitch;
    // Stored before the hooks run, so that their overrides read the new position.
    axis.position = position;
    if (m_alternativeScrolling) {
        RedrawAll();
    } else if (bar == Qt::Horizontal) {
        BeforeScrollHorz(shift);
        // Moves the pixels already on screen; Qt then repaints the strip this uncovers.
        viewport()->scroll(shift, 0);
        AfterScrollHorz(shift);
    } else {
        BeforeScrollVert(shift);
        viewport()->scroll(0, shift);
        AfterScrollVert(shift);
    }
    if (m_scrollCallback)
        m_scrollCallback->Invoke();
    // Comes last and reads the axis again, so a position set by the callback is the one the bar
    // shows.
    UpdateScrollBar(bar);
}

// Translates a Qt slider action into a cell scroll. During a thumb drag the slider position is
// itself the requested cell, because the bar's range runs from 0 to the limit.
void CScrollWindow::OnBarAction(Qt::Orientation bar, int action)
{
    QScrollBar* scrollBar = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        OnScroll(bar, SCROLL_LINE_UP);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        OnScroll(bar, SCROLL_LINE_DOWN);
        break;
    case QAbstractSlider::SliderPageStepSub:
        OnScroll(bar, SCROLL_PAGE_UP);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        OnScroll(bar, SCROLL_PAGE_DOWN);
        break;
    case QAbstractSlider::SliderToMinimum:
        OnScroll(bar, SCROLL_TOP);
        break;
    case QAbstractSlider::SliderToMaximum:
        OnScroll(bar, SCROLL_BOTTOM);
        break;
    case QAbstractSlider::SliderMove:
        OnScroll(bar, SCROLL_THUMB_TRACK, scrollBar->sliderPosition());
        break;
    default:
        break;
    }
    // The bar shows the position the cell logic chose, not its own.
    scrollBar->setSliderPosition(Axis(bar).position);
}

// The picture has already moved through ScrollToPosition when the bar's value changes, so reacting
// here would move it twice.
void CScrollWindow::scrollContentsBy(int, int) {}

void CScrollWindow::SetAutoScroll(bool on)
{
    // The flag has to change first, because UpdateScrollBar does nothing while it is set.
    m_autoScroll = on;
    if (on) {
        m_edgeTimer.start();
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }
    m_edgeTimer.stop();
    // Brings the bars up to date with scrolls made while they were hidden.
    UpdateScrollBar(Qt::Horizontal);
    UpdateScrollBar(Qt::Vertical);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

CScrollWindow::EScreenEdge CScrollWindow::EdgeUnderPointer(CPixelPoint pointer, const CPixelRect& screen)
{
    // On a 1920 by 1080 screen, x 0 is the left edge and x 1919 the right. In a corner the first
    // test wins: (0, 0) is left and (1919, 0) is top.
    const int x = pointer.x - screen.left;
    const int y = pointer.y - screen.top;
    if (x < 1)
        return EDGE_LEFT;
    if (y < 1)
        return EDGE_TOP;
    if (x >= screen.Width() - 1)
        return EDGE_RIGHT;
    if (y >= screen.Height() - 1)
        return EDGE_BOTTOM;
    return EDGE_NONE;
}

void CScrollWindow::OnEdgeTimer()
{
    // The timer keeps running while the application is inactive; its ticks just do nothing.
    if (!m_autoScroll || m_appInactive)
        return;
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QPoint pointer = QCursor::pos(shown);
    const QRect area = shown->geometry();
    switch (EdgeUnderPointer({pointer.x(), pointer.y()},
                             CPixelRect::FromSize(area.x(), area.y(), area.width(), area.height()))) {
    case EDGE_LEFT:
        ScrollLineLeft();
        break;
    case EDGE_TOP:
        ScrollLineUp();
        break;
    case EDGE_RIGHT:
        ScrollLineRight();
        break;
    case EDGE_BOTTOM:
        ScrollLineDown();
        break;
    case EDGE_NONE:
        break;
    }
}

void CScrollWindow::SetCursorImage(int index, const QCursor& cursor)
{
    if (index < 0 || index > 1)
        return;
    m_cursors[index] = cursor;
    // Applied at once in case the new image belongs to the current cursor.
    ShowCurrentCursor();
}

void CScrollWindow::SelectCursor(int index)
{
    if (index < 0 || index > 1)
        return;
    m_currentCursor = index;
    ShowCurrentCursor();
}

void CScrollWindow::ShowCurrentCursor()
{
    // The client area shows the current cursor whenever the pointer is over
    // it; without a loaded cursor it shows the default one.
    if (m_cursors[m_currentCursor])
        viewport()->setCursor(*m_cursors[m_currentCursor]);
    else
        viewport()->unsetCursor();
}

// By default the four hooks do nothing, and the viewport scroll alone moves the picture.
void CScrollWindow::BeforeScrollHorz(int) {}

void CScrollWindow::BeforeScrollVert(int) {}

void CScrollWindow::AfterScrollHorz(int) {}

void CScrollWindow::AfterScrollVert(int) {}

// Alternative scrolling and diagonal moves rely on an override of this to draw the new cells.
void CScrollWindow::RedrawAll() {}
