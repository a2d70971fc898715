/*
 * Checks the pixel geometry of a hex map view against worked numbers in the four view modes. Each
 * test builds a fixture with a 10 x 8 map and a view on it, sometimes raises a cell, and compares
 * what the view returns for centres, hits, outlines, ranges and scroll offsets. The view takes
 * elevation from the shared map when it is asked, so a cell changed after the view is built still
 * counts. Odd columns lie half a row higher than even ones, which decides many of the expected y
 * values.
 */
#include "CHexGeometryView.h"
#include "CHexMap.h"
#include "QtTestApplication.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
constexpr EViewMode kModes[] = {VIEW_3D_NORMAL, VIEW_2D_NORMAL, VIEW_2D_ZOOM_OUT, VIEW_3D_ZOOM_OUT};

// A flat 10 x 8 map and its geometry view, in the given mode.
struct CGeometryFixture : private CWithQtApplication {
    explicit CGeometryFixture(EViewMode mode) : map(10, 8), view(map) { view.SelectViewMode(mode); }

    // Declared before the view because members are built in this order and the view's constructor
    // takes the map. They are destroyed in reverse, so the map outlives the view that refers to
    // it.
    CHexMap map;
    CHexGeometryView view;
};

// The smallest rectangle holding the outline's points (right and bottom included).
CPixelRect Extent(const CHexOutline& outline)
{
    // Starting from the first point instead of 0 keeps the result right for outlines lying wholly
    // at positive or negative coordinates. The outline needs at least one point. The repeated
    // closing point changes nothing.
    CPixelRect extent{outline.points[0].x, outline.points[0].y, outline.points[0].x, outline.points[0].y};
    for (int i = 1; i < outline.count; ++i) {
        extent.left = std::min(extent.left, outline.points[i].x);
        extent.right = std::max(extent.right, outline.points[i].x);
        extent.top = std::min(extent.top, outline.points[i].y);
        extent.bottom = std::max(extent.bottom, outline.points[i].y);
    }
    return extent;
}
}

TEST(CHexGeometryView, WorkedCentresAndMapSizes)
{
    struct Case {
        EViewMode mode;
        int x;
        int y;
        int centreX;
        int centreY;
        int mapWidth;  // of the 10 x 8 map
        int mapHeight;
    };
    // A centre lies at column pitch * (x + 1): in 2D Normal, column 1 gives 26 * 2 = 52, and the
    // map is 11 pitches wide, 286. Column 0 is even, so its centre is half a row (15) lower than
    // that of column 1: 45 against 30.
    const Case cases[] = {
        {VIEW_2D_NORMAL, 0, 0, 26, 45, 286, 285},    {VIEW_2D_NORMAL, 1, 0, 52, 30, 286, 285},
        {VIEW_3D_NORMAL, 0, 0, 76, 107, 836, 451},   {VIEW_3D_NORMAL, 3, 2, 304, 171, 836, 451},
        {VIEW_2D_ZOOM_OUT, 2, 1, 39, 38, 143, 143},  {VIEW_3D_ZOOM_OUT, 1, 1, 76, 62, 418, 220},
        // The column left of the map is odd, as it lies half a row higher.
        {VIEW_2D_NORMAL, -1, 0, 0, 30, 286, 285},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGeometryFixture fixture(c.mode);
        EXPECT_EQ(fixture.view.GetHexCentreX(c.x, c.y), c.centreX);
        EXPECT_EQ(fixture.view.GetHexCentreY(c.x, c.y), c.centreY);
        EXPECT_EQ(fixture.view.GetMapWidth(), c.mapWidth);
        EXPECT_EQ(fixture.view.GetMapHeight(), c.mapHeight);
    }
}

// The hit areas are rectangles laid like bricks, not the drawn outlines. In 2D Normal, hex (3, 2)
// owns x 26 * 3 + 13 = 91 to 116 and y 15 + 2 * 30 = 75 to 104, around its centre at (104, 90).
// The map must be flat here, as a raised hex would take over pixels of the row above.
TEST(CHexGeometryView, PixelToHexRoundTripsAtCentresAndEdgesInEveryMode)
{
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        CGeometryFixture fixture(mode);
        const CHexGeometryView::CMetrics& m = fixture.view.GetMetrics();
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 8; ++y) {
                const CHexPair hex(x, y);
                ASSERT_EQ(fixture.view.PixelToHex(fixture.view.GetHexCentreX(x, y), fixture.view.GetHexCentreY(x, y)),
                          hex)
                    << x << "," << y;
                // The pixels the hex owns: its column strip and its row band.
                const int left = m.columnPitch * x + m.halfColumn;
                const int right = left + m.columnPitch - 1;
                // x starts at 0 here, so x % 2 == 1 finds the odd columns. For a negative odd
                // column the remainder would be -1 and the comparison would fail.
                const int top = m.topMargin + y * m.rowPitch + (x % 2 == 1 ? 0 : m.halfRow);
                const int bottom = top + m.rowPitch - 1;
                for (const int px : {left, right})
                    for (const int py : {top, bottom})
                        ASSERT_EQ(fixture.view.PixelToHex(px, py), hex) << x << "," << y << " at " << px << "," << py;
                // One pixel beyond each edge belongs to the neighbour there.
                const int cy = fixture.view.GetHexCentreY(x, y);
                if (x > 0) {
                    // Just the column is compared: the next column is shifted by half a row, so at
                    // this hex's centre height its row may be y or the one beside it.
                    ASSERT_EQ(fixture.view.PixelToHex(left - 1, cy).GetX(), x - 1);
                }
                if (x < 9) {
                    ASSERT_EQ(fixture.view.PixelToHex(right + 1, cy).GetX(), x + 1);
                }
                if (y > 0) {
                    // Within one column the rows stack without a shift, so here the whole hex can
                    // be compared.
                    ASSERT_EQ(fixture.view.PixelToHex(left, top - 1), CHexPair(x, y - 1));
                }
                if (y < 7) {
                    ASSERT_EQ(fixture.view.PixelToHex(left, bottom + 1), CHexPair(x, y + 1));
                }
            }
        }
    }
}

// Column and row are limited separately: a pixel far below column 4 still gives column 4, with the
// last row, 7. The pixel (3, 2) lies in the margin left of the first column strip and above the
// first row, and still gives (0, 0).
TEST(CHexGeometryView, PixelsOffTheMapGiveTheNearestEdgeHex)
{
    for (const EViewMode mode : kModes) {
        SCOPED_TRACE(mode);
        CGeometryFixture fixture(mode);
        EXPECT_EQ(fixture.view.PixelToHex(-500, -500), CHexPair(0, 0));
        EXPECT_EQ(fixture.view.PixelToHex(3, 2), CHexPair(0, 0));
        EXPECT_EQ(fixture.view.PixelToHex(100000, 100000), CHexPair(9, 7));
        EXPECT_EQ(fixture.view.PixelToHex(fixture.view.GetHexCentreX(4, 0), 100000), CHexPair(4, 7));
    }
}

// A raised hex is drawn higher up and covers part of the row behind it, so the hit test has to
// look past the flat estimate. In 3D Normal the flat centre of (0, 2) is 107 + 2 * 43 = 193;
// raised by 18 it is 175, and its top is 175 - 21 = 154. So y 154 hits row 2 and y 153 still hits
// row 1.
TEST(CHexGeometryView, RaisedHexesReachOverThePixelsAboveThem)
{
    struct Case {
        EViewMode mode;
        int elevation; // of hex (0, 2)
        int py;
        CHexPair expect;
    };
    // Column 0 in 3D Normal: flat row 1 owns y 128..170, row 2 171..213.
    // Raised by 3 steps (18 pixels), hex (0, 2)'s top is at y 154.
    const Case cases[] = {
        {VIEW_3D_NORMAL, 3, 160, {0, 2}}, {VIEW_3D_NORMAL, 3, 154, {0, 2}}, {VIEW_3D_NORMAL, 3, 153, {0, 1}},
        {VIEW_3D_NORMAL, 0, 160, {0, 1}}, {VIEW_3D_NORMAL, 3, 200, {0, 2}}, {VIEW_3D_NORMAL, 3, 216, {0, 3}},
        // 3D Zoom-Out, 3 pixels a step: flat row 1 owns y 62..82; raised by
        // 3 steps, hex (0, 2)'s top is at y 94 - 9 - 10 = 75.
        {VIEW_3D_ZOOM_OUT, 3, 76, {0, 2}}, {VIEW_3D_ZOOM_OUT, 3, 73, {0, 1}},
        // The 2D views have no elevation step: the flat estimate stands.
        {VIEW_2D_NORMAL, 13, 89, {0, 1}},  {VIEW_2D_ZOOM_OUT, 13, 30, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.py);
        CGeometryFixture fixture(c.mode);
        fixture.map.GetCell(0, 2).elevationIndex = c.elevation;
        EXPECT_EQ(fixture.view.PixelToHex(fixture.view.GetHexCentreX(0, 2), c.py), c.expect);
    }
}

// The hexes under the rectangle's corners are found first, then one more is added on each side and
// the result is cut at the map. For the rectangle at (117, 135) that is hex (4, 3), as (117 - 13)
// / 26 = 4 and (135 - 30) / 30 = 3, so columns 3 to 5 and rows 2 to 4 are returned.
TEST(CHexGeometryView, HexRangeWidensByOneAndEndsAtTheMapEdge)
{
    struct Case {
        const char* name;
        CPixelRect rect;
        int firstX;
        int firstY;
        int columns;
        int rows;
    };
    // 2D Normal: column x owns x 26x + 13 .. 26x + 38; rows are 30 pixels.
    const Case cases[] = {
        {"whole map", {0, 0, 286, 285}, 0, 0, 10, 8},
        {"one hex inside", {117, 135, 118, 136}, 3, 2, 3, 3},
        {"to the bottom-right edge", {200, 200, 400, 400}, 6, 5, 4, 3},
        {"top-left corner", {0, 0, 10, 10}, 0, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGeometryFixture fixture(VIEW_2D_NORMAL);
        // No case expects -1, so an output the call leaves unset is caught.
        int firstX = -1, firstY = -1, columns = -1, rows = -1;
        fixture.view.GetHexRange(c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height(), firstX, firstY, columns,
                                 rows);
        EXPECT_EQ(firstX, c.firstX);
        EXPECT_EQ(firstY, c.firstY);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(CHexGeometryView, OutlinesHaveTheShapeOfEachView)
{
    struct Case {
        EViewMode mode;
        int points;
        int width;  // of the outline's extent
        int height;
        int topEdge; // length of the first side
    };
    // The point count includes the first point repeated at the end: 7 points make six sides, 5
    // make four. In 3D Normal neighbouring hexes overlap sideways, so the column pitch is (100 +
    // 52) / 2 = 76 and not the full width of 100.
    const Case cases[] = {
        {VIEW_3D_NORMAL, 7, 100, 43, 52},
        {VIEW_3D_ZOOM_OUT, 7, 50, 21, 26},
        {VIEW_2D_NORMAL, 5, 26, 26, 26},
        {VIEW_2D_ZOOM_OUT, 5, 13, 14, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGeometryFixture fixture(c.mode);
        // Raising the cell shows that outline and centre move together; if one ignored elevation,
        // the 3D centre would be off the middle of the outline.
        fixture.map.GetCell(3, 4).elevationIndex = 2;
        const int cx = fixture.view.GetHexCentreX(3, 4);
        const int cy = fixture.view.GetHexCentreY(3, 4);
        const CHexOutline outline = fixture.view.GetHexOutline(3, 4);
        ASSERT_EQ(outline.count, c.points);
        EXPECT_EQ(outline.points[0], outline.points[c.points - 1]);
        const CPixelRect extent = Extent(outline);
        EXPECT_EQ(extent.right - extent.left, c.width);
        EXPECT_EQ(extent.bottom - extent.top, c.height);
        EXPECT_EQ(outline.points[1].x - outline.points[0].x, c.topEdge);
        // The outline holds the centre (raised with the hex).
        EXPECT_TRUE(extent.left < cx && cx < extent.right && extent.top < cy && cy < extent.bottom);

        // The inset outline is one pixel in on every side.
        const CHexOutline inset = fixture.view.GetInsetHexOutline(3, 4);
        ASSERT_EQ(inset.count, c.points);
        EXPECT_EQ(inset.points[0], inset.points[c.points - 1]);
        // Both opposite edges move in, so the extent shrinks by 2 each way: 100 x 43 becomes 98 x
        // 41.
        EXPECT_EQ(Extent(inset), (CPixelRect{extent.left + 1, extent.top + 1, extent.right - 1, extent.bottom - 1}));
    }
}

// The prism is the hex's top with its front sides drawn down: eight corners and the closing point.
// Its depth stays at two steps of 6 pixels although this hex stands four steps high, so the bottom
// is the raised centre + 12 + 21.
TEST(CHexGeometryView, PrismReachesTwoElevationStepsDown)
{
    CGeometryFixture fixture(VIEW_3D_NORMAL);
    fixture.map.GetCell(2, 2).elevationIndex = 4;
    const CHexOutline prism = fixture.view.GetHexPrism(2, 2);
    ASSERT_EQ(prism.count, 9);
    EXPECT_EQ(prism.points[0], prism.points[8]);
    const CPixelRect top = Extent(fixture.view.GetHexOutline(2, 2));
    const CPixelRect extent = Extent(prism);
    EXPECT_EQ(extent.left, top.left);
    EXPECT_EQ(extent.right, top.right);
    EXPECT_EQ(extent.top, top.top);
    EXPECT_EQ(extent.bottom, fixture.view.GetHexCentreY(2, 2) + 2 * 6 + 21);
}

TEST(CHexGeometryView, MarkerIsLargerOnlyIn3DNormal)
{
    struct Case {
        EViewMode mode;
        int width;
        int height;
    };
    // The marker is a five-sided shape closed by its sixth point. It stands on the hex centre with
    // its tip, point 3, so its size can differ between modes without moving the place it points
    // at.
    const Case cases[] = {{VIEW_3D_NORMAL, 24, 12}, {VIEW_2D_NORMAL, 12, 6}, {VIEW_2D_ZOOM_OUT, 12, 6},
                          {VIEW_3D_ZOOM_OUT, 12, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGeometryFixture fixture(c.mode);
        const CHexOutline marker = fixture.view.GetMarkerOutline(5, 5);
        ASSERT_EQ(marker.count, 6);
        const CPixelRect extent = Extent(marker);
        EXPECT_EQ(extent.right - extent.left, c.width);
        EXPECT_EQ(extent.bottom - extent.top, c.height);
        // The bottom point is the centre.
        EXPECT_EQ(marker.points[3], (CPixelPoint{fixture.view.GetHexCentreX(5, 5), fixture.view.GetHexCentreY(5, 5)}));
    }
}

TEST(CHexGeometryView, ContourShiftAndScrollOffsetFollowTheMode)
{
    struct Case {
        EViewMode mode;
        CPixelPoint shift;
        CPixelPoint offset; // scrolled to column 2, row 3
    };
    // Scroll positions count whole columns and rows, so the offset is position times pitch: in 3D
    // Normal 2 * 76 = 152 and 3 * 43 = 129. The contour shift is zero in the 2D views.
    const Case cases[] = {{VIEW_3D_NORMAL, {5, 4}, {152, 129}},
                          {VIEW_2D_NORMAL, {0, 0}, {52, 90}},
                          {VIEW_2D_ZOOM_OUT, {0, 0}, {26, 45}},
                          {VIEW_3D_ZOOM_OUT, {2, 2}, {76, 63}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGeometryFixture fixture(c.mode);
        fixture.view.SetHorzScrollMetrics(1, 10);
        fixture.view.SetVertScrollMetrics(1, 10);
        fixture.view.SetHorzScrollPos(2);
        fixture.view.SetVertScrollPos(3);
        EXPECT_EQ(fixture.view.GetContourShift(), c.shift);
        EXPECT_EQ(fixture.view.GetScrollOffsetX(), c.offset.x);
        EXPECT_EQ(fixture.view.GetScrollOffsetY(), c.offset.y);
    }
}

// The whole part of fx picks the column, and so whether the half-row shift applies; the fraction
// places the point inside the hex's span.
TEST(CHexGeometryView, FractionalPointsSpanTheirHex)
{
    CGeometryFixture flat(VIEW_2D_NORMAL);
    // In 2D Normal the middle of a hex's span is its centre.
    for (const CHexPair hex : {CHexPair(3, 2), CHexPair(4, 6), CHexPair(0, 0)}) {
        const double fx = hex.GetX() + 0.5;
        const double fy = hex.GetY() + 0.5;
        EXPECT_EQ(flat.view.GetPointX(fx), flat.view.GetHexCentreX(hex.GetX(), hex.GetY()));
        EXPECT_EQ(flat.view.GetPointY(fx, fy), flat.view.GetHexCentreY(hex.GetX(), hex.GetY()));
    }
    // x = floor(26 fx) + 13; y = (15 for an even column) + floor(30 fy) + 15.
    EXPECT_EQ(flat.view.GetPointX(2.1), 67);
    // floor(30 * 3.25) = 97. Column 2 is even and gives 15 + 97 + 15 = 127; 3.9 still lies in
    // column 3, which is odd, and gives 97 + 15 = 112.
    EXPECT_EQ(flat.view.GetPointY(2.1, 3.25), 127);
    EXPECT_EQ(flat.view.GetPointY(3.9, 3.25), 112);

    // 3D Normal raises the point with the hex it lies in.
    CGeometryFixture raised(VIEW_3D_NORMAL);
    raised.map.GetCell(3, 2).elevationIndex = 5;
    // floor(43 * 2.5) = 107, plus the top margin of 64, less 5 steps of 6 pixels = 141.
    EXPECT_EQ(raised.view.GetPointY(3.5, 2.5), 107 + 64 - 30);
    EXPECT_EQ(raised.view.GetPointY(3.5, 2.5), raised.view.GetHexCentreY(3, 2));
    // Column 4 is even, so half a row (21) is added to 6 * 43 = 258 and the margin; its cell is
    // not raised. In x, 4 * 76 plus half a column (38) gives 342.
    EXPECT_EQ(raised.view.GetPointY(4.0, 6.0), 21 + 258 + 64);
    EXPECT_EQ(raised.view.GetPointX(4.0), 342);
}

TEST(CHexGeometryView, CreationLoadsTheTwoMapCursors)
{
    CGeometryFixture fixture(VIEW_2D_NORMAL);
    ASSERT_TRUE(fixture.view.Create(nullptr));
    fixture.view.SelectCursor(1);
    // cursor() returns a copy, so the first cursor can still be compared after the second has been
    // selected.
    const QCursor fire = fixture.view.viewport()->cursor();
    fixture.view.SelectCursor(0);
    const QCursor move = fixture.view.viewport()->cursor();
    EXPECT_EQ(fire.shape(), Qt::BitmapCursor);
    EXPECT_EQ(move.shape(), Qt::BitmapCursor);
    EXPECT_NE(fire.pixmap().toImage(), move.pixmap().toImage());
    EXPECT_EQ(fire.hotSpot(), QPoint(16, 16));
}
