/*
 * Sends Qt mouse events to a map window and checks which callbacks fire and which hexes they see,
 * then checks how the view scrolls and centres. SendMouse turns a hex into client pixels, the view
 * turns the pixels back into a hex, and CCallbackLog writes down what its handlers read from the
 * view. The scrolling tests work out the expected positions from the page sizes, counting one
 * column and two rows less than the page as visible. Smooth scrolling is switched off where only
 * the final position matters.
 */
#include "ArtLayout.h"
#include "BitmapFunctions.h"
#include "CMaskedBitmap.h"
#include "MapWindowFixture.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Log = std::vector<std::string>;

std::string HexText(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

// The frame's side of the four callbacks: each notes what the frame reads in
// it, the hot spot after a left press or double click, the mouse hex after a
// release or a right press.
class CCallbackLog {
public:
    // The view's callbacks are bound to this object's address, so it has to stay in place for as
    // long as mouse events are sent.
    explicit CCallbackLog(CMapView& view) : m_view(view)
    {
        view.SetClickCallback(MakeMemberCallback(this, &CCallbackLog::OnClick));
        view.SetDoubleClickCallback(MakeMemberCallback(this, &CCallbackLog::OnDoubleClick));
        view.SetRightClickCallback(MakeMemberCallback(this, &CCallbackLog::OnRightClick));
        view.SetDragEndCallback(MakeMemberCallback(this, &CCallbackLog::OnDragEnd));
    }

    void OnClick() { m_log.push_back("click " + HotSpot()); }
    void OnDoubleClick() { m_log.push_back("double " + HotSpot()); }
    void OnRightClick() { m_log.push_back("right " + MouseHex()); }
    void OnDragEnd() { m_log.push_back("drag " + MouseHex()); }

    Log m_log;

private:
    std::string HotSpot() const { return HexText(m_view.GetHotSpotX(), m_view.GetHotSpotY()); }
    std::string MouseHex() const { return HexText(m_view.GetMouseHexX(), m_view.GetMouseHexY()); }

    CMapView& m_view;
};

enum EMouseAction { LEFT_PRESS, LEFT_RELEASE, LEFT_DOUBLE, RIGHT_PRESS };

struct CMouseStep {
    EMouseAction action;
    int hex; // index into the test's hexes
};

// Sends a mouse event at the centre of a hex, in client pixels, as the
// window system does.
void SendMouse(CMapView& view, EMouseAction action, int x, int y)
{
    // Hex centres are in buffer pixels and mouse events in client pixels: a centre at 500 with an
    // offset of 300 is sent as 200.
    const CPixelPoint offset = view.GetBufferOffset();
    const QPointF point(view.GetHexCentreX(x, y) - offset.x, view.GetHexCentreY(x, y) - offset.y);
    const QEvent::Type type = action == LEFT_RELEASE  ? QEvent::MouseButtonRelease
                              : action == LEFT_DOUBLE ? QEvent::MouseButtonDblClick
                                                      : QEvent::MouseButtonPress;
    const Qt::MouseButton button = action == RIGHT_PRESS ? Qt::RightButton : Qt::LeftButton;
    // Qt reports the buttons still held after the event, so a release names the left button as its
    // cause but holds none.
    const Qt::MouseButtons held = action == LEFT_RELEASE ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, point, view.viewport()->mapToGlobal(point), button, held, Qt::NoModifier);
    // sendEvent delivers at once, so the callbacks have run by the time it returns. The viewport,
    // not the view, receives the mouse in a Qt scroll area.
    QApplication::sendEvent(view.viewport(), &event);
}

// A map window that notes the line scrolls it makes.
class CScrollNotingView : public CMapView {
public:
    using CMapView::CMapView;
    void BeforeScrollHorz(int dx) override
    {
        // The shift is in pixels and describes the picture, not the position: moving on to higher
        // columns notes a negative value. Passing it on to the base class keeps the normal
        // scrolling.
        m_scrolls.push_back("h " + std::to_string(dx));
        CMapView::BeforeScrollHorz(dx);
    }
    void BeforeScrollVert(int dy) override
    {
        m_scrolls.push_back("v " + std::to_string(dy));
        CMapView::BeforeScrollVert(dy);
    }
    Log m_scrolls;
};
}

// The cases settle when a drag ends: a release on the pressed hex reports nothing, a release
// elsewhere reports a drag, a release with no press before it is ignored, and a right press in
// between leaves the drag running. The right button does not move the hot spot.
TEST(CMouseView, ClicksAndDragsReachTheCallbacksWithTheirHexes)
{
    struct CCase {
        const char* name;
        std::vector<CMouseStep> steps;
        Log expected; // %0, %1: the hexes
        int hotSpot;  // the hex the hot spot ends on
    };
    // The hot spot starts on hex 0.
    const CCase cases[] = {
        {"a press and release on the hot spot", {{LEFT_PRESS, 0}, {LEFT_RELEASE, 0}}, {"click %0"}, 0},
        {"a drag from one hex to another", {{LEFT_PRESS, 1}, {LEFT_RELEASE, 2}}, {"click %1", "drag %2"}, 1},
        {"a press elsewhere, released there", {{LEFT_PRESS, 1}, {LEFT_RELEASE, 1}}, {"click %1"}, 1},
        {"a double click",
         {{LEFT_PRESS, 1}, {LEFT_RELEASE, 1}, {LEFT_DOUBLE, 1}, {LEFT_RELEASE, 1}},
         {"click %1", "double %1"},
         1},
        {"a release without a press", {{LEFT_RELEASE, 2}}, {}, 0},
        {"a right press", {{RIGHT_PRESS, 2}}, {"right %2"}, 0},
        {"a right press during a drag", {{LEFT_PRESS, 1}, {RIGHT_PRESS, 2}, {LEFT_RELEASE, 0}},
         {"click %1", "right %2", "drag %0"}, 1},
    };
    CMapWindowFixture<> fixture;
    ASSERT_TRUE(fixture.IsMapRead());
    CMapView& view = fixture.View();
    CCallbackLog callbacks(view);
    for (const EViewMode mode : {VIEW_2D_NORMAL, VIEW_3D_NORMAL}) {
        // Away from the top left, so the scroll offset counts.
        view.SetViewMode(mode, 20, 14);
        // Three hexes in from the corner, so that all three test hexes lie well inside the window.
        const int x0 = view.GetHorzScrollPos() + 3;
        const int y0 = view.GetVertScrollPos() + 3;
        const CHexPair hexes[] = {{x0, y0}, {x0 + 2, y0 + 1}, {x0 + 1, y0 + 4}};
        for (const CHexPair& hex : hexes)
            ASSERT_EQ(view.PixelToHex(view.GetHexCentreX(hex.GetX(), hex.GetY()),
                                      view.GetHexCentreY(hex.GetX(), hex.GetY())),
                      hex)
                << "a hex covered by a higher one";
        for (const CCase& c : cases) {
            // Moved before the log is cleared, so that nothing noted by the move counts towards
            // the case.
            view.MoveHotSpot(hexes[0].GetX(), hexes[0].GetY());
            callbacks.m_log.clear();
            for (const CMouseStep& step : c.steps)
                SendMouse(view, step.action, hexes[step.hex].GetX(), hexes[step.hex].GetY());
            Log expected;
            for (std::string line : c.expected) {
                // The text ends in a percent sign and a single digit. With x0 = 10 and y0 = 8,
                // "drag %2" becomes "drag 11,12".
                const int index = line.back() - '0';
                line.replace(line.size() - 2, 2, HexText(hexes[index].GetX(), hexes[index].GetY()));
                expected.push_back(line);
            }
            EXPECT_EQ(callbacks.m_log, expected) << c.name << " in mode " << mode;
            EXPECT_EQ(view.GetHotSpotX(), hexes[c.hotSpot].GetX()) << c.name;
            EXPECT_EQ(view.GetHotSpotY(), hexes[c.hotSpot].GetY()) << c.name;
            // Whatever the sequence, no button may remain marked as down, or it would affect the
            // next case.
            EXPECT_FALSE(view.IsButtonDown()) << c.name;
        }
    }
}

TEST(CMouseView, ClicksWithoutCallbacksOnlyMoveTheHotSpot)
{
    CMapWindowFixture<> fixture;
    CMapView& view = fixture.View();
    SendMouse(view, LEFT_PRESS, 4, 5);
    SendMouse(view, LEFT_RELEASE, 6, 5);
    SendMouse(view, RIGHT_PRESS, 7, 2);
    // The hot spot stays where the left button went down, although it was released two columns
    // further on. The mouse hex follows the later right press.
    EXPECT_EQ(view.GetHotSpotX(), 4);
    EXPECT_EQ(view.GetHotSpotY(), 5);
    EXPECT_EQ(view.GetMouseHexX(), 7);
    EXPECT_EQ(view.GetMouseHexY(), 2);
}

TEST(CMouseView, SmoothScrollingStepsColumnsThenRows)
{
    CMapWindowFixture<CScrollNotingView> fixture;
    CScrollNotingView& view = fixture.View();
    const int k = view.GetMetrics().columnPitch;
    const int r = view.GetMetrics().rowPitch;
    view.ScrollToCell(2, 1);
    view.m_scrolls.clear();
    // Centring a hex 5 columns and 3 rows beyond the centred one.
    const int columns = view.GetHorzPage() - 1; // the visible columns
    // The targets 7 and 4 have to lie below the limits; otherwise clamping would cut the number of
    // steps.
    ASSERT_GT(view.GetHorzLimit(), 7);
    ASSERT_GT(view.GetVertLimit(), 4);
    const int rows = view.GetVertPage() - 2;
    // With 14 visible columns the hex is in column 2 + 7 + 5 = 14, and centring it gives position
    // 14 - 7 = 7, five steps from 2. The rows likewise go from 1 to 4.
    view.BringHexIntoView(2 + columns / 2 + 5, 1 + rows / 2 + 3, true);
    const std::string left = "h " + std::to_string(-k);
    const std::string up = "v " + std::to_string(-r);
    // One step per cell, all the columns before the first row.
    EXPECT_EQ(view.m_scrolls, (Log{left, left, left, left, left, up, up, up}));
    EXPECT_EQ(view.GetHorzScrollPos(), 7);
    EXPECT_EQ(view.GetVertScrollPos(), 4);

    // Without smooth scrolling the view goes there at once.
    view.SetSmoothScroll(false);
    view.m_scrolls.clear();
    view.BringHexIntoView(2 + columns / 2, 1 + rows / 2, true);
    EXPECT_EQ(view.GetHorzScrollPos(), 2);
    EXPECT_EQ(view.GetVertScrollPos(), 1);
    // Both positions change, which CScrollWindow answers with a full redraw, so no series of line
    // scrolls may appear.
    EXPECT_LT(view.m_scrolls.size(), 2u);
}

TEST(CMouseView, BringingIntoViewKeepsTheHexInTheMiddleHalf)
{
    CMapWindowFixture<> fixture;
    CMapView& view = fixture.View();
    view.SetSmoothScroll(false);
    const int c = view.GetHorzPage() - 1;
    const int r = view.GetVertPage() - 2;
    // Makes a quarter of the visible columns at least 2, so that the cases fall on distinct hexes.
    ASSERT_GT(c, 8);
    struct CCase {
        const char* name;
        int x, y;
        // The view scrolls just far enough to bring the hex to the border of the middle half. With
        // 16 visible columns, column 10 + 4 - 1 = 13 is one too far left and gives 13 - 4 = 9;
        // column 10 + 12 + 1 = 23 is one too far right and gives 23 - 12 = 11.
        int expectX, expectY;
    };
    // From position (10, 8).
    const CCase cases[] = {
        {"inside the middle half", 10 + c / 2, 8 + r / 2, 10, 8},
        {"left of it", 10 + c / 4 - 1, 8 + r / 2, 10 + c / 4 - 1 - c / 4, 8},
        {"right of it", 10 + 3 * c / 4 + 1, 8 + r / 2, 10 + 1, 8},
        {"above it", 10 + c / 2, 8 + r / 4 - 2, 10, 8 - 2},
        {"below it", 10 + c / 2, 8 + 3 * r / 4 + 3, 10, 8 + 3},
        {"at the top left of the map", 0, 0, 0, 0},
    };
    for (const CCase& test : cases) {
        // Each case starts from the same position, since the result depends on where the view was.
        view.ScrollToCell(10, 8);
        view.BringHexIntoView(test.x, test.y, false);
        EXPECT_EQ(view.GetHorzScrollPos(), test.expectX) << test.name;
        EXPECT_EQ(view.GetVertScrollPos(), test.expectY) << test.name;
    }
    // Centring is clamped at the map's far corner.
    view.BringHexIntoView(view.GetMap().GetWidth() - 1, view.GetMap().GetHeight() - 1, true);
    EXPECT_EQ(view.GetHorzScrollPos(), view.GetHorzLimit());
    EXPECT_EQ(view.GetVertScrollPos(), view.GetVertLimit());
}

TEST(CMouseView, ViewModeChangesCentreTheHotSpotOrTheWindowCentre)
{
    CMapWindowFixture<> fixture;
    CMapView& view = fixture.View();
    view.MoveHotSpot(30, 20);
    // Scrolled well away from the hot spot, so that finding it in the middle afterwards can only
    // come from the mode change.
    view.ScrollToCell(5, 3);
    view.ChangeViewMode(VIEW_2D_ZOOM_OUT, false);
    EXPECT_EQ(view.GetViewMode(), VIEW_2D_ZOOM_OUT);
    const CPixelSize client = view.GetClientSize();
    const CHexPair middle = view.PixelToHex(view.GetBufferOffset().x + client.width / 2,
                                            view.GetBufferOffset().y + client.height / 2);
    // Two hexes of tolerance, because positions are whole cells and the window's middle need not
    // fall on a hex centre.
    EXPECT_LE(std::abs(middle.GetX() - 30), 2);
    EXPECT_LE(std::abs(middle.GetY() - 20), 2);

    // Keeping the centre: the hex in the middle of the window stays there.
    view.SetViewMode(VIEW_2D_NORMAL, 12, 10);
    const int centreX = view.GetHorzScrollPos() + (view.GetHorzPage() - 1) / 2;
    const int centreY = view.GetVertScrollPos() + (view.GetVertPage() - 2) / 2;
    view.ChangeViewMode(VIEW_3D_NORMAL, true);
    // The page size changes with the mode, so the same centre needs another position: centre 12
    // gives 12 - 8 = 4 with a page of 17, but 12 - 10 = 2 with a page of 21.
    EXPECT_EQ(view.GetHorzScrollPos(), centreX - (view.GetHorzPage() - 1) / 2);
    EXPECT_EQ(view.GetVertScrollPos(), centreY - (view.GetVertPage() - 2) / 2);
    // Still the column set at the start: neither mode change moves the hot spot.
    EXPECT_EQ(view.GetHotSpotX(), 30);
}

TEST(CMouseView, JumpingToAMapPointCentresItsHexAndMovesTheHotSpot)
{
    CMapWindowFixture<> fixture;
    CMapView& view = fixture.View();
    // The point is given in the same pixels as the hex centres, without subtracting the scroll
    // offset.
    view.JumpToMapPoint({view.GetHexCentreX(25, 18), view.GetHexCentreY(25, 18)});
    EXPECT_EQ(view.GetHotSpotX(), 25);
    EXPECT_EQ(view.GetHotSpotY(), 18);
    EXPECT_EQ(view.GetHorzScrollPos(), 25 - (view.GetHorzPage() - 1) / 2);
    EXPECT_EQ(view.GetVertScrollPos(), 18 - (view.GetVertPage() - 2) / 2);
}

TEST(CMouseView, AnimationSheetsLoadAtCreationInBothSizes)
{
    CMapWindowFixture<> fixture;
    CMapView& view = fixture.View();
    for (const EViewMode mode : {VIEW_3D_NORMAL, VIEW_3D_ZOOM_OUT}) {
        view.SetViewMode(mode, 0, 0);
        // Only the cell width depends on the size; the number of columns is the same in both. The
        // explosion sheet is measured with this width too, so both sheets have to share it.
        const int cell = mode == VIEW_3D_NORMAL ? art::FIRING.cellWidth : art::FIRING_HALF.cellWidth;
        ASSERT_NE(view.GetFiringSheet(), nullptr);
        ASSERT_NE(view.GetExplosionSheet(), nullptr);
        EXPECT_EQ(GetBitmapWidth(*view.GetFiringSheet()), cell * art::FIRING.columns) << mode;
        EXPECT_EQ(GetBitmapWidth(*view.GetExplosionSheet()), cell * art::EXPLOSIONS.columns) << mode;
    }
}
