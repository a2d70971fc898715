/*
 * Checks drawing, text, fonts and blits by looking at the pixels they leave. The fixture gives
 * each drawing test a white 40 by 30 surface with a context aimed at it, and InkBounds turns
 * whatever was drawn into one rectangle that can be compared. Expected positions are in device
 * pixels, while drawing calls take logical ones, which the viewport origin shifts. The tests of
 * fonts, memory contexts and blits need no fixture and set up Qt themselves.
 */
#include "CBitmapObject.h"
#include "CBrushObject.h"
#include "CDrawContext.h"
#include "CFontObject.h"
#include "CPenObject.h"
#include "CRegion.h"
#include "CSurface.h"
#include "QtTestApplication.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <optional>

namespace {
constexpr ColourRef kRed = MakeColour(255, 0, 0);
constexpr ColourRef kBlue = MakeColour(0, 0, 255);
constexpr ColourRef kWhite = MakeColour(255, 255, 255);
constexpr ColourRef kBlack = MakeColour(0, 0, 0);

class CDrawContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before fonts can be used, so this comes first.
        QtTestApplication();
        m_surface = CSurface::Create(40, 30);
        m_surface->Fill(kWhitePixel);
        m_context.SetTarget(m_surface.get());
    }

    // The smallest rectangle holding every pixel that is not white.
    CPixelRect InkBounds() const
    {
        // The start values are inside out, so the first inked pixel replaces all four. If nothing
        // was drawn they stay as they are and match no real rectangle.
        CPixelRect ink{1000, 1000, -1, -1};
        for (int y = 0; y < m_surface->GetHeight(); ++y)
            for (int x = 0; x < m_surface->GetWidth(); ++x)
                if (m_surface->GetPixel(x, y) != kWhitePixel)
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
        return ink;
    }

    // Declared before the context, so it is destroyed after it and the context's raw target
    // pointer never outlives the surface.
    std::unique_ptr<CSurface> m_surface;
    CDrawContext m_context;
};
}

TEST_F(CDrawContextTest, OriginMovesDrawingAndTheClipRegionLimitsIt)
{
    m_context.SetViewportOrigin({-100, -50});
    // The region is in device pixels and does not move with the origin set above.
    const CRegion clip(CPixelRect{0, 0, 20, 30});
    m_context.SelectClipRegion(&clip);
    // Logical (110, 55)-(130, 60) is device (10, 5)-(30, 10); the clip cuts it at x = 20.
    m_context.FillRect({110, 55, 130, 60}, CBrushObject(kRed));
    EXPECT_EQ(InkBounds(), (CPixelRect{10, 5, 20, 10}));
    EXPECT_EQ(m_context.GetPixel(115, 57), kRed);
    // Logical (0, 0) is device (-100, -50), which lies off the surface, so no colour can be read
    // there.
    EXPECT_EQ(m_context.GetPixel(0, 0), kInvalidColour);
}

TEST_F(CDrawContextTest, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    const CPenObject pen(PEN_SOLID, 1, kBlue);
    const CBrushObject brush(kRed);
    m_context.SelectPen(&pen);
    m_context.SelectBrush(&brush);
    m_context.Rectangle({5, 5, 15, 12});
    EXPECT_EQ(InkBounds(), (CPixelRect{5, 5, 15, 12}));
    EXPECT_EQ(m_surface->GetPixel(5, 5), PixelOf(kBlue));
    // The rectangle excludes its right and bottom edges, so the outline of {5, 5, 15, 12} ends at
    // (14, 11).
    EXPECT_EQ(m_surface->GetPixel(14, 11), PixelOf(kBlue));
    EXPECT_EQ(m_surface->GetPixel(10, 8), PixelOf(kRed));

    // No pen: the brush fills the whole rectangle; a hollow brush leaves the inside.
    const CPenObject none(PEN_NULL, 0, kBlack);
    m_context.SelectPen(&none);
    m_context.Rectangle({20, 20, 24, 23});
    EXPECT_EQ(m_surface->GetPixel(20, 20), PixelOf(kRed));
    // (23, 22) is the last pixel of {20, 20, 24, 23}. Without a pen the brush has to reach this
    // edge, where the outline would otherwise be.
    EXPECT_EQ(m_surface->GetPixel(23, 22), PixelOf(kRed));
    const CBrushObject hollow = CBrushObject::Hollow();
    m_context.SelectPen(&pen);
    m_context.SelectBrush(&hollow);
    m_context.Rectangle({30, 20, 38, 28});
    EXPECT_EQ(m_surface->GetPixel(30, 20), PixelOf(kBlue));
    EXPECT_EQ(m_surface->GetPixel(34, 24), kWhitePixel);
}

TEST_F(CDrawContextTest, PolyPolylineDrawsEachLineWithoutJoiningThem)
{
    const CPenObject pen(PEN_SOLID, 1, kBlue);
    m_context.SelectPen(&pen);
    // An L, a one-point line that draws nothing, and a separate bar.
    const CPixelPoint points[] = {{2, 2}, {2, 10}, {12, 10}, {30, 2}, {20, 20}, {30, 20}};
    // The counts add up to the six points. The one-point line draws nothing but still uses up (30,
    // 2); if it were passed over without that, the last line would start there instead of at (20,
    // 20).
    const int counts[] = {3, 1, 2};
    m_context.PolyPolyline(points, counts, 3);
    EXPECT_EQ(m_surface->GetPixel(2, 6), PixelOf(kBlue));
    EXPECT_EQ(m_surface->GetPixel(7, 10), PixelOf(kBlue));
    EXPECT_EQ(m_surface->GetPixel(25, 20), PixelOf(kBlue));
    // Nothing runs from the end of one line to the start of the next.
    EXPECT_EQ(m_surface->GetPixel(21, 6), kWhitePixel);
    // Both white pixels are midpoints of unwanted joins: (21, 6) lies between (12, 10) and (30,
    // 2), and (16, 15) between (12, 10) and (20, 20).
    EXPECT_EQ(m_surface->GetPixel(16, 15), kWhitePixel);
    // As with single polylines, a line's last point is left out.
    EXPECT_EQ(InkBounds(), (CPixelRect{2, 2, 30, 21}));
}

TEST_F(CDrawContextTest, ThinLinesKeepTheirPixelsWhereTheyAreCut)
{
    // A slanted hexagon, drawn whole, then moved up past the surface's top
    // edge, then cut by a clip region: every pixel still shown is the same.
    const CPixelPoint hexagon[] = {{8, 2}, {26, 2}, {34, 12}, {26, 22}, {8, 22}, {1, 12}, {8, 2}};
    const CPenObject pen(PEN_SOLID, 1, kBlue);
    m_context.SelectPen(&pen);
    m_context.Polyline(hexagon, 7);
    // A deep copy is needed because the surface is wiped and redrawn for each case below.
    const QImage whole = m_surface->GetImage().copy();
    // Makes sure the reference holds a drawing before anything is compared with it.
    ASSERT_EQ(whole.pixel(26, 2), PixelOf(kBlue));

    struct Case {
        CPixelPoint origin;
        std::optional<CPixelRect> clip;
    } const cases[] = {
        {{0, -9}, std::nullopt},                // the top cut by the edge
        {{-5, 0}, std::nullopt},                // the left cut by the edge
        {{0, 0}, CPixelRect{4, 5, 31, 19}},     // cut by a region
    };
    for (const Case& c : cases) {
        m_surface->Fill(kWhitePixel);
        m_context.SetViewportOrigin(c.origin);
        // The region is kept in a local so that it lives until the polyline is drawn. A case
        // without a clip passes null, which removes the clip of the case before.
        const std::optional<CRegion> region = c.clip ? std::optional<CRegion>(CRegion(*c.clip)) : std::nullopt;
        m_context.SelectClipRegion(region ? &*region : nullptr);
        m_context.Polyline(hexagon, 7);
        int shown = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Takes the device pixel back to its place in the whole drawing. With origin (0,
                // -9), pixel (8, 13) is compared with (8, 22), a corner of the hexagon. Places
                // outside the reference image are expected to be white.
                const int wx = x - c.origin.x;
                const int wy = y - c.origin.y;
                const bool inside = (!c.clip || c.clip->Contains(x, y)) && whole.rect().contains(wx, wy);
                const Pixel expected = inside ? whole.pixel(wx, wy) : kWhitePixel;
                ASSERT_EQ(m_surface->GetPixel(x, y), expected) << x << "," << y;
                shown += expected != kWhitePixel;
            }
        }
        // Guards against a case that matches merely because nearly everything was cut away.
        EXPECT_GT(shown, 10);
    }
}

TEST_F(CDrawContextTest, TextAlignmentPlacesTheReferencePoint)
{
    const CFontObject font("Arial", 16, kWeightBold);
    m_context.SelectFont(&font);
    m_context.SetBackMode(BACK_TRANSPARENT);
    // Must follow SelectFont, since the extent is that of the selected font.
    const CPixelSize extent = m_context.GetTextExtent("W");
    struct Case {
        const char* name;
        unsigned align;
        int expectLeft; // of the text's advance box, for a reference point at x = 20
    };
    // For an advance width of 15 the box would start at 20, at 20 - 7 = 13 and at 5.
    const Case cases[] = {
        {"left", TEXT_ALIGN_LEFT, 20},
        {"centre", TEXT_ALIGN_CENTRE, 20 - extent.width / 2},
        {"right", TEXT_ALIGN_RIGHT, 20 - extent.width},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_surface->Fill(kWhitePixel);
        m_context.SetTextAlign(c.align | TEXT_ALIGN_TOP);
        m_context.TextOut(20, 5, "W");
        const CPixelRect ink = InkBounds();
        // The glyph's ink lies within its advance box, give or take a pixel of side bearing.
        EXPECT_GE(ink.left, c.expectLeft - 1);
        EXPECT_LE(ink.right, c.expectLeft + extent.width + 1);
        EXPECT_GE(ink.top, 5);
        EXPECT_LE(ink.bottom, 5 + extent.height);
    }

    // Baseline alignment puts the glyph above the reference line.
    m_surface->Fill(kWhitePixel);
    m_context.SetTextAlign(TEXT_ALIGN_LEFT | TEXT_ALIGN_BASELINE);
    m_context.TextOut(5, 25, "W");
    // Bottom is exclusive, so 26 allows ink down to row 25, the reference line itself.
    EXPECT_LE(InkBounds().bottom, 26);
    // Top alignment would put all the ink at row 25 or below. Reaching a third of the height above
    // the line rules that out.
    EXPECT_LT(InkBounds().top, 25 - extent.height / 3);
}

TEST_F(CDrawContextTest, OpaqueTextFillsItsCellWithTheBackColour)
{
    m_context.SetBackColour(kBlue);
    // White text on a white surface does not count as ink, so InkBounds measures the blue cell
    // behind the letters.
    m_context.SetTextColour(kWhite);
    m_context.SetBackMode(BACK_OPAQUE);
    m_context.TextOut(2, 3, "ii");
    const CPixelSize extent = m_context.GetTextExtent("ii");
    EXPECT_EQ(InkBounds(), CPixelRect::FromSize(2, 3, extent.width, extent.height));
    EXPECT_EQ(m_surface->GetPixel(2, 3), PixelOf(kBlue));
}

TEST_F(CDrawContextTest, DrawTextCentresASingleLineInItsRectangle)
{
    // The opaque background makes the whole text cell visible, so its position can be checked
    // exactly and not just that of the letters.
    m_context.SetBackMode(BACK_OPAQUE);
    m_context.SetBackColour(kRed);
    const CPixelSize extent = m_context.GetTextExtent("Hex");
    const CPixelRect box{0, 0, 40, 30};
    const int height = m_context.DrawText("Hex", box, FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE);
    EXPECT_EQ(height, extent.height);
    // A text of 21 by 13 would start at 20 - 10 = 10 and (30 - 13) / 2 = 8. The returned height is
    // that of the text, not of the box.
    EXPECT_EQ(InkBounds(), CPixelRect::FromSize(20 - extent.width / 2, (30 - extent.height) / 2, extent.width,
                                                extent.height));
}

TEST(CFontObject, FacesThisSystemLacksBecomeMetricCompatibleOnes)
{
    QtTestApplication();
    struct Case {
        const char* requested;
        const char* drawn;
    };
    const Case cases[] = {{"Arial", "Liberation Sans"},
                          {"MS Sans Serif", "Liberation Sans"},
                          {"Small Font", "Liberation Sans"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(CFontObject::ReplacementFace(c.requested).toStdString(), c.drawn);
        const CFontObject font(c.requested, 14, kWeightNormal);
        // QFontInfo reports the font Qt really matched, so this fails where the replacement face
        // is not available, even if the name above is right.
        EXPECT_EQ(QFontInfo(font.GetFont()).family().toStdString(), c.drawn);
    }
}

TEST(CFontObject, HeightIsTheCellHeight)
{
    QtTestApplication();
    for (const int height : {8, 10, 12, 16, 24, 36}) {
        const CFontObject font("Arial", height, kWeightBold);
        // One pixel of tolerance, because a font size need not hit the wanted cell height exactly.
        EXPECT_NEAR(QFontMetrics(font.GetFont()).height(), height, 1) << height;
    }
    // A negative height asks for the character size.
    EXPECT_EQ(CFontObject("Arial", -20, kWeightNormal).GetFont().pixelSize(), 20);
}

TEST(CDrawContext, MemoryContextsStartOnAMonochromePixel)
{
    QtTestApplication();
    auto memory = CDrawContext::CreateMemoryContext();
    ASSERT_NE(memory->GetTarget(), nullptr);
    EXPECT_TRUE(memory->GetTarget()->IsMonochrome());
    EXPECT_EQ(memory->GetTarget()->GetWidth(), 1);
    // A bitmap compatible with it is monochrome too; once a colour bitmap is
    // selected, compatible bitmaps are colour.
    EXPECT_TRUE(CBitmapObject::CreateCompatible(*memory, 4, 4)->GetImage()->IsMonochrome());
    CBitmapObject colour(CSurface::Create(4, 4));
    // SelectBitmap returns the bitmap that was selected before, here the one-pixel monochrome one.
    // It is kept so that it can be put back at the end.
    CBitmapObject* stock = memory->SelectBitmap(&colour);
    ASSERT_NE(stock, nullptr);
    EXPECT_FALSE(CBitmapObject::CreateCompatible(*memory, 4, 4)->GetImage()->IsMonochrome());

    // A bitmap without an image cannot be selected.
    CBitmapObject empty;
    // A refused selection returns null and must leave the current bitmap in place.
    EXPECT_EQ(memory->SelectBitmap(&empty), nullptr);
    EXPECT_EQ(memory->GetCurrentBitmap(), &colour);
    // Putting the stock bitmap back also ends the use of the colour bitmap, which is destroyed
    // before the context because it was declared later.
    EXPECT_EQ(memory->SelectBitmap(stock), &colour);
}

TEST(CDrawContext, BlitsBetweenContextsHonourBothOrigins)
{
    QtTestApplication();
    auto sourceSurface = CSurface::Create(10, 10);
    sourceSurface->SetPixel(6, 7, PixelOf(kRed));
    auto destSurface = CSurface::Create(10, 10);
    CDrawContext source;
    source.SetTarget(sourceSurface.get());
    source.SetViewportOrigin({-4, -4});
    CDrawContext dest;
    dest.SetTarget(destSurface.get());
    dest.SetViewportOrigin({1, 0});
    // Logical source (10, 11) is device (6, 7); logical destination (2, 3) is device (3, 3).
    EXPECT_TRUE(dest.BitBlt({2, 3, 4, 5}, &source, {10, 11}, RASTER_COPY));
    EXPECT_EQ(destSurface->GetPixel(3, 3), PixelOf(kRed));
    EXPECT_EQ(destSurface->GetPixel(4, 3), kBlackPixel);
    CDrawContext nowhere;
    // A source context without a target and a null source are both refused with false.
    EXPECT_FALSE(dest.BitBlt({0, 0, 2, 2}, &nowhere, {0, 0}, RASTER_COPY));
    EXPECT_FALSE(dest.BitBlt({0, 0, 2, 2}, nullptr, {0, 0}, RASTER_COPY));
}
