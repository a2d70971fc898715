/*
 * Checks the scroll window's positions, scroll bars, edge scrolling and cursors through a subclass
 * that only notes the virtual calls it receives. A test sets pitch and limit, places the window
 * with the position setters, which leave no calls behind, and then triggers one action. A move
 * along one axis must give a before call, an after call and the callback; a move along both gives
 * a redraw and the callback; no change gives nothing. Positions count cells, while the shifts
 * passed to the calls are pixels.
 */
#include "CScrollWindow.h"
#include "QtTestApplication.h"

#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A scroll window that notes the virtual operations it receives.
class CNotingWindow : private CWithQtApplication, public CScrollWindow {
public:
    // CWithQtApplication is the first base and so is constructed first, which matters because Qt
    // needs its application object before any widget exists.
    CNotingWindow()
    {
        // A fixed size set before creation gives every test the same client area, from which the
        // page sizes are calculated.
        resize(400, 300);
        Create(nullptr);
        SetScrollCallback(MakeMemberCallback(this, &CNotingWindow::OnScrolled));
    }

    // None of the noting overrides calls the base class, so the list holds the calls exactly as
    // they were made.
    void BeforeScrollHorz(int dx) override { m_calls.push_back("before h " + std::to_string(dx)); }
    void BeforeScrollVert(int dy) override { m_calls.push_back("before v " + std::to_string(dy)); }
    void AfterScrollHorz(int dx) override { m_calls.push_back("after h " + std::to_string(dx)); }
    void AfterScrollVert(int dy) override { m_calls.push_back("after v " + std::to_string(dy)); }
    void RedrawAll() override { m_calls.push_back("redraw"); }
    void OnScrolled() { m_calls.push_back("callback"); }

    using CScrollWindow::SetCursorImage;

    std::vector<std::string> m_calls;
};

using Calls = std::vector<std::string>;
}

TEST(CScrollWindow, MetricsClampTheLimitAndThePosition)
{
    CNotingWindow window;
    // A negative limit, as when the content is smaller than the window, becomes 0.
    window.SetHorzScrollMetrics(26, -4);
    EXPECT_EQ(window.GetHorzLimit(), 0);
    window.SetHorzScrollMetrics(26, 40);
    window.SetHorzScrollPos(30);
    EXPECT_EQ(window.GetHorzScrollPos(), 30);
    // Lowering the limit from 40 to 12 pulls the position of 30 down with it, and the scroll bar
    // has to follow.
    window.SetHorzScrollMetrics(26, 12);
    EXPECT_EQ(window.GetHorzScrollPos(), 12);
    // The page counts whole cells only: a client width of 390 gives 15, and so does 400.
    EXPECT_EQ(window.GetHorzPage(), window.GetClientSize().width / 26);
    EXPECT_EQ(window.horizontalScrollBar()->maximum(), 12);
    EXPECT_EQ(window.horizontalScrollBar()->value(), 12);
    window.SetVertScrollMetrics(30, 7);
    EXPECT_EQ(window.GetVertPage(), window.GetClientSize().height / 30);
    EXPECT_TRUE(window.m_calls.empty()); // metric changes draw nothing
}

TEST(CScrollWindow, ScrollBarActionsMoveByCells)
{
    struct Case {
        const char* name;
        CScrollWindow::EScrollAction action;
        int thumb;
        int start;
        int expect;
    };
    // Limit 20; the page is the client height over the pitch of 30.
    CNotingWindow probe;
    probe.SetVertScrollMetrics(30, 20);
    const int page = probe.GetVertPage();
    // A page of more than one cell is needed for the two overshoot cases: 19 plus a page must pass
    // the limit of 20, and 1 less a page must fall below 0.
    ASSERT_GT(page, 1);
    const Case cases[] = {
        {"line down", CScrollWindow::SCROLL_LINE_DOWN, 0, 5, 6},
        {"line up", CScrollWindow::SCROLL_LINE_UP, 0, 5, 4},
        {"line up at the top", CScrollWindow::SCROLL_LINE_UP, 0, 0, 0},
        {"page down", CScrollWindow::SCROLL_PAGE_DOWN, 0, 5, 5 + page},
        {"page down past the limit", CScrollWindow::SCROLL_PAGE_DOWN, 0, 19, 20},
        {"page up past the top", CScrollWindow::SCROLL_PAGE_UP, 0, 1, 0},
        {"thumb position", CScrollWindow::SCROLL_THUMB_POSITION, 13, 5, 13},
        {"thumb track", CScrollWindow::SCROLL_THUMB_TRACK, 17, 5, 17},
        {"thumb beyond the limit", CScrollWindow::SCROLL_THUMB_POSITION, 50, 5, 20},
        {"top", CScrollWindow::SCROLL_TOP, 0, 9, 0},
        {"bottom", CScrollWindow::SCROLL_BOTTOM, 0, 9, 20},
        {"end scroll", CScrollWindow::SCROLL_END, 0, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNotingWindow window;
        window.SetVertScrollMetrics(30, 20);
        window.SetVertScrollPos(c.start);
        window.OnScroll(Qt::Vertical, c.action, c.thumb);
        EXPECT_EQ(window.GetVertScrollPos(), c.expect);
        EXPECT_EQ(window.verticalScrollBar()->value(), c.expect);
        // Start less end, in pixels: from 5 to 6 the picture shifts by -30. Paging down from 19
        // stops at 20 and therefore also shifts by -30, not by a full page.
        const int shift = (c.start - c.expect) * 30;
        // When the position does not change, even the callback must stay away.
        const Calls expected = c.start == c.expect ? Calls{}
                                                   : Calls{"before v " + std::to_string(shift),
                                                           "after v " + std::to_string(shift), "callback"};
        EXPECT_EQ(window.m_calls, expected);
    }
}

TEST(CScrollWindow, ScrollToTheCurrentPositionDoesNothing)
{
    CNotingWindow window;
    window.SetHorzScrollMetrics(26, 10);
    window.SetHorzScrollPos(4);
    window.OnScroll(Qt::Horizontal, CScrollWindow::SCROLL_THUMB_POSITION, 4);
    // The vertical position is still 0, so neither axis changes.
    window.ScrollToCell(4, 0);
    EXPECT_TRUE(window.m_calls.empty());
    // With a limit of 0 every position is 0.
    window.SetVertScrollMetrics(30, 0);
    window.OnScroll(Qt::Vertical, CScrollWindow::SCROLL_PAGE_DOWN);
    EXPECT_EQ(window.GetVertScrollPos(), 0);
    EXPECT_TRUE(window.m_calls.empty());
}

TEST(CScrollWindow, AlternativeScrollingRedrawsInsteadOfMoving)
{
    CNotingWindow window;
    window.SetHorzScrollMetrics(26, 10);
    window.SetAlternativeScrolling(true);
    window.ScrollLineRight();
    EXPECT_EQ(window.GetHorzScrollPos(), 1);
    // The position moves as usual, but the before and after calls are replaced by one full redraw.
    EXPECT_EQ(window.m_calls, (Calls{"redraw", "callback"}));
}

TEST(CScrollWindow, ScrollToCellPicksTheScrollByChange)
{
    struct Case {
        const char* name;
        int x;
        int y;
        Calls expect;
    };
    // From (5, 3), a change on one axis is made as a single shift however far it goes: 5 to 9 is
    // -4 * 26 = -104. A change on both axes redraws instead.
    const Case cases[] = {
        {"one column right", 6, 3, {"before h -26", "after h -26", "callback"}},
        {"one row up", 5, 2, {"before v 30", "after v 30", "callback"}},
        {"columns only", 9, 3, {"before h -104", "after h -104", "callback"}},
        {"rows only", 5, 0, {"before v 90", "after v 90", "callback"}},
        {"both", 7, 6, {"redraw", "callback"}},
        {"both, cut to the limits", 99, 99, {"redraw", "callback"}},
        {"nothing", 5, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNotingWindow window;
        window.SetHorzScrollMetrics(26, 10);
        window.SetVertScrollMetrics(30, 8);
        window.SetHorzScrollPos(5);
        window.SetVertScrollPos(3);
        window.ScrollToCell(c.x, c.y);
        EXPECT_EQ(window.m_calls, c.expect);
        // Targets beyond the limits are cut to them: 99 becomes 10 across and 8 down.
        EXPECT_EQ(window.GetHorzScrollPos(), std::min(c.x, 10));
        EXPECT_EQ(window.GetVertScrollPos(), std::min(c.y, 8));
    }
}

TEST(CScrollWindow, AutoScrollHidesTheBarsAndLeavesTheirRangesAlone)
{
    CNotingWindow window;
    window.SetHorzScrollMetrics(26, 10);
    window.SetAutoScroll(true);
    EXPECT_EQ(window.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    window.SetHorzScrollMetrics(26, 30);
    window.SetHorzScrollPos(25);
    // While Auto Scroll is on the hidden bar keeps its old maximum, although the window itself
    // already works with 30. Switching it off brings the bar's range and value up to date.
    EXPECT_EQ(window.horizontalScrollBar()->maximum(), 10);
    EXPECT_EQ(window.GetHorzLimit(), 30);
    window.SetAutoScroll(false);
    EXPECT_EQ(window.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.horizontalScrollBar()->maximum(), 30);
    EXPECT_EQ(window.horizontalScrollBar()->value(), 25);
}

TEST(CScrollWindow, EdgeScrollTestsTheScreensEdgesInOrder)
{
    using Edge = CScrollWindow::EScreenEdge;
    struct Case {
        CPixelPoint pointer;
        Edge expect;
    };
    // A second screen to the right of the first: its own edges count.
    const CPixelRect screen{1920, 0, 3200, 1024};
    const Case cases[] = {
        {{1920, 0}, CScrollWindow::EDGE_LEFT},     {{2500, 0}, CScrollWindow::EDGE_TOP},
        {{3199, 0}, CScrollWindow::EDGE_TOP},      {{3199, 500}, CScrollWindow::EDGE_RIGHT},
        {{3199, 1023}, CScrollWindow::EDGE_RIGHT}, {{2500, 1023}, CScrollWindow::EDGE_BOTTOM},
        {{1921, 1}, CScrollWindow::EDGE_NONE},     {{3197, 1021}, CScrollWindow::EDGE_NONE},
        {{1919, 500}, CScrollWindow::EDGE_LEFT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CScrollWindow::EdgeUnderPointer(c.pointer, screen), c.expect) << c.pointer.x << "," << c.pointer.y;
}

TEST(CScrollWindow, EdgeTimerScrollsOneCellWhileActiveAndOn)
{
    CNotingWindow window;
    window.SetHorzScrollMetrics(26, 10);
    window.SetVertScrollMetrics(30, 10);
    window.SetHorzScrollPos(5);
    window.SetVertScrollPos(5);
    const QRect screen = window.screen()->geometry();
    QCursor::setPos(screen.left(), screen.center().y());
    // The timer handler is called directly, so the test does not wait for a real timer. The
    // pointer is already on the left edge, and only the switched-off setting keeps the window
    // still.
    window.OnEdgeTimer(); // Auto Scroll off
    window.SetAutoScroll(true);
    window.SetAppInactive(true);
    window.OnEdgeTimer();
    EXPECT_TRUE(window.m_calls.empty());
    window.SetAppInactive(false);
    // One call moves one cell, from 5 to 4, however long the pointer has been at the edge.
    window.OnEdgeTimer();
    EXPECT_EQ(window.GetHorzScrollPos(), 4);
    // QRect::bottom is the last row inside the screen, not the one after it, so the pointer is on
    // the edge itself.
    QCursor::setPos(screen.center().x(), screen.bottom());
    window.OnEdgeTimer();
    EXPECT_EQ(window.GetVertScrollPos(), 6);
    QCursor::setPos(screen.center());
    window.OnEdgeTimer();
    EXPECT_EQ(window.GetHorzScrollPos(), 4);
    EXPECT_EQ(window.GetVertScrollPos(), 6);
}

TEST(CScrollWindow, SelectedCursorShowsOverTheClientArea)
{
    CNotingWindow window;
    const QCursor move(Qt::SizeAllCursor);
    const QCursor fire(Qt::CrossCursor);
    // The selection is remembered although no image exists yet, and takes effect once the image
    // for index 1 is loaded. Loading index 0 first must not show that cursor in its place.
    window.SelectCursor(1);
    EXPECT_FALSE(window.viewport()->testAttribute(Qt::WA_SetCursor)); // none loaded yet
    window.SetCursorImage(0, move);
    window.SetCursorImage(1, fire);
    EXPECT_EQ(window.viewport()->cursor().shape(), Qt::CrossCursor);
    window.SelectCursor(0);
    EXPECT_EQ(window.viewport()->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(window.GetCurrentCursor(), 0);
}
