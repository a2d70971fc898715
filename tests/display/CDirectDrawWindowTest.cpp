/*
 * Drives the two pixel buffers of CDirectDrawWindow, terrain and composition, and checks the
 * result by reading pixels back. CWindowFixture builds a window with known sizes and scroll steps,
 * the tests blit, clip, draw or scroll, and Drawn reduces a buffer to the box that is no longer
 * white. Callers pass map pixels while buffers are read in buffer pixels; the scroll offset is the
 * difference, so expected boxes are the map boxes minus that offset, cut to the buffer and the
 * clip.
 */
#include "BitmapFunctions.h"
#include "CBrushObject.h"
#include "CDirectDrawWindow.h"
#include "CRegion.h"
#include "CSurface.h"
#include "CSurfaceDC.h"
#include "MessageCatcher.h"
#include "QtTestApplication.h"

#include <QCoreApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {
// The layout is alpha, red, green, blue from the top byte down, the same as QImage::pixel returns,
// so grabbed pixels compare directly.
constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kBlue = 0xFF0000FF;

// A map window's lower layers: a 200 x 120 buffer, pitches 20 and 10.
class CWindowFixture : private CWithQtApplication, public CDirectDrawWindow {
public:
    // CWithQtApplication is the first base and so is constructed before the window; Qt needs its
    // application object before a widget is made.
    explicit CWindowFixture(bool composition = true, int bufferWidth = 200, int bufferHeight = 120,
                            int windowWidth = 160, int windowHeight = 100)
        : CDirectDrawWindow(bufferWidth, bufferHeight)
    {
        // Without frame and scroll bars the viewport is as large as the window, which the
        // scrolling test relies on for its edges.
        setFrameStyle(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resize(windowWidth, windowHeight);
        Create(nullptr);
        if (composition)
            CreateCompositionBuffer();
        // One scroll step is 20 map pixels across and 10 down, so positions (2, 2) put map pixel
        // (40, 20) at buffer pixel (0, 0).
        SetHorzScrollMetrics(20, 10);
        SetVertScrollMetrics(10, 10);
    }
};

std::unique_ptr<CSurface> Filled(int width, int height, Pixel pixel)
{
    auto surface = CSurface::Create(width, height);
    surface->Fill(pixel);
    return surface;
}

// Every buffer pixel of the surface that is not white, as its bounding box.
CPixelRect Drawn(const CSurface& buffer)
{
    // Starts inside out, so the first coloured pixel sets all four sides: a lone pixel at (10, 10)
    // gives {10, 10, 11, 11}. Right and bottom are exclusive. If nothing is found, right stays -1
    // and the result is an empty box. The box cannot show holes within it.
    CPixelRect ink{100000, 100000, -1, -1};
    for (int y = 0; y < buffer.GetHeight(); ++y)
        for (int x = 0; x < buffer.GetWidth(); ++x)
            if (buffer.GetPixel(x, y) != kWhitePixel)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
    return ink.right < 0 ? CPixelRect{} : ink;
}
}

TEST(CDirectDrawWindow, BuffersStartWhiteAndTheShownOneIsTheComposition)
{
    CWindowFixture window(false);
    ASSERT_NE(window.GetTerrainBuffer(), nullptr);
    EXPECT_EQ(window.GetCompositionBuffer(), nullptr);
    EXPECT_EQ(window.GetTerrainBuffer()->GetPixel(199, 119), kWhitePixel);
    window.GetTerrainBuffer()->Fill(kBlue);
    EXPECT_EQ(window.viewport()->grab().toImage().pixel(5, 5), kBlue);
    ASSERT_TRUE(window.CreateCompositionBuffer());
    window.GetCompositionBuffer()->Fill(kRed);
    EXPECT_EQ(window.viewport()->grab().toImage().pixel(5, 5), kRed);
}

TEST(CDirectDrawWindow, BufferSizeZeroMeansTheScreens)
{
    // This test does not use the fixture, so it has to set up the application before it makes a
    // widget or asks for the screen.
    QtTestApplication();
    CDirectDrawWindow window(0, 0);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(window.GetBufferSize(), (CPixelSize{screen.width(), screen.height()}));
}

TEST(CDirectDrawWindow, BlitsTakeMapPixelsAndAreCutAtTheBuffer)
{
    struct Case {
        const char* name;
        CPixelRect dest; // map pixels; the view is scrolled by (40, 20)
        bool intoTerrain;
        int expectResult;
        CPixelRect expectDrawn; // buffer pixels
    };
    // Subtract (40, 20) to follow a case: {30, 10, 45, 25} becomes {-10, -10, 5, 5} and is cut to
    // {0, 0, 5, 5}. The two cases outside end or start exactly on the buffer's edge, where the
    // exclusive side leaves nothing, and the result is 0.
    const Case cases[] = {
        {"inside", {50, 30, 60, 34}, false, SURFACE_OK, {10, 10, 20, 14}},
        {"across the top-left", {30, 10, 45, 25}, false, SURFACE_OK, {0, 0, 5, 5}},
        {"across the bottom-right", {230, 135, 250, 150}, false, SURFACE_OK, {190, 115, 200, 120}},
        {"wholly left", {0, 30, 40, 40}, false, 0, {}},
        {"wholly below", {50, 140, 60, 150}, false, 0, {}},
        {"into the terrain buffer", {50, 30, 60, 34}, true, SURFACE_OK, {10, 10, 20, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindowFixture window;
        window.SetHorzScrollPos(2);
        window.SetVertScrollPos(2);
        // A source whose pixel (x, y) tells where it came from.
        auto source = CSurface::Create(64, 64);
        // x goes in the green byte and y in the blue; both stay below 64, so no source pixel is
        // white and Drawn sees them all.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                source->SetPixel(x, y, kOpaque | (x << 8) | y);
        EXPECT_EQ(window.BlitToBuffer(c.dest, *source, CPixelPoint{3, 4}, BLIT_PLAIN, c.intoTerrain), c.expectResult);
        const CSurface& target = c.intoTerrain ? *window.GetTerrainBuffer() : *window.GetCompositionBuffer();
        const CSurface& other = c.intoTerrain ? *window.GetCompositionBuffer() : *window.GetTerrainBuffer();
        EXPECT_EQ(Drawn(target), c.expectDrawn);
        EXPECT_TRUE(Drawn(other).IsEmpty());
        if (!c.expectDrawn.IsEmpty()) {
            // The source shrank with the destination: each pixel is still its own.
            const int x = c.expectDrawn.left;
            const int y = c.expectDrawn.top;
            // For the top-left case buffer pixel (0, 0) is map pixel (40, 20), 10 in and 10 down
            // from the destination's corner, so it must hold source pixel (13, 14).
            const int sourceX = 3 + (x + 40 - c.dest.left);
            const int sourceY = 4 + (y + 20 - c.dest.top);
            EXPECT_EQ(target.GetPixel(x, y), kOpaque | (sourceX << 8) | sourceY);
        }
    }
}

TEST(CDirectDrawWindow, WithoutCompositionEverythingGoesToTheTerrainBuffer)
{
    CWindowFixture window(false);
    auto red = Filled(4, 4, kRed);
    // The last argument asks for the composition buffer; as there is none, the blit lands in the
    // terrain buffer.
    window.BlitToBuffer({0, 0, 4, 4}, *red, CPixelPoint{0, 0}, BLIT_PLAIN, false);
    EXPECT_EQ(window.GetTerrainBuffer()->GetPixel(2, 2), kRed);
    EXPECT_EQ(window.CopyTerrainToComposition({0, 0, 10, 10}), 0);
    CSurfaceDC dc(window, false);
    EXPECT_EQ(dc->GetTarget(), window.GetTerrainBuffer());
}

TEST(CDirectDrawWindow, TerrainCopiesToTheCompositionWithinTheBuffer)
{
    CWindowFixture window;
    window.GetTerrainBuffer()->Fill(kBlue);
    // The window is not scrolled, so map and buffer pixels agree and the rectangle is simply cut
    // at 200 x 120.
    EXPECT_EQ(window.CopyTerrainToComposition({190, 110, 300, 300}), SURFACE_OK);
    EXPECT_EQ(Drawn(*window.GetCompositionBuffer()), (CPixelRect{190, 110, 200, 120}));
}

TEST(CDirectDrawWindow, ClipStackCutsEachRegionToTheOneBelow)
{
    CWindowFixture window;
    window.SetHorzScrollPos(1); // map x = buffer x + 20
    auto red = Filled(200, 120, kRed);
    // Wipes both buffers and then covers each completely with red, so whatever Drawn finds
    // afterwards is the clip itself.
    const auto blitAll = [&] {
        window.GetCompositionBuffer()->Fill(kWhitePixel);
        window.GetTerrainBuffer()->Fill(kWhitePixel);
        window.BlitToBuffer({20, 0, 220, 120}, *red, CPixelPoint{0, 0}, BLIT_PLAIN, false);
        window.BlitToBuffer({20, 0, 220, 120}, *red, CPixelPoint{0, 0}, BLIT_PLAIN, true);
    };

    // The flag says whether the terrain buffer is clipped too. In buffer pixels the region is {10,
    // 10, 50, 50}.
    window.SetClipRegion(std::make_unique<CRegion>(CPixelRect{30, 10, 70, 50}), false);
    blitAll();
    EXPECT_EQ(Drawn(*window.GetCompositionBuffer()), (CPixelRect{10, 10, 50, 50}));
    EXPECT_EQ(Drawn(*window.GetTerrainBuffer()), (CPixelRect{0, 0, 200, 120})); // not asked to clip

    // Cut to the region below it, this leaves {50, 30, 70, 50} on the map, which is {30, 30, 50,
    // 50} in the buffer.
    window.SetClipRegion(std::make_unique<CRegion>(CPixelRect{50, 30, 100, 100}), true);
    blitAll();
    EXPECT_EQ(Drawn(*window.GetCompositionBuffer()), (CPixelRect{30, 30, 50, 50}));
    EXPECT_EQ(Drawn(*window.GetTerrainBuffer()), (CPixelRect{30, 30, 50, 50}));

    // A region apart from the top one leaves nothing to draw into.
    window.SetClipRegion(std::make_unique<CRegion>(CPixelRect{150, 80, 160, 90}), true);
    // The empty result still takes a place on the stack, so it needs a pop of its own.
    EXPECT_EQ(window.GetClipDepth(), 3);
    blitAll();
    EXPECT_TRUE(Drawn(*window.GetCompositionBuffer()).IsEmpty());
    EXPECT_TRUE(Drawn(*window.GetTerrainBuffer()).IsEmpty());

    window.SetClipRegion(nullptr, true);
    blitAll();
    EXPECT_EQ(Drawn(*window.GetCompositionBuffer()), (CPixelRect{30, 30, 50, 50}));

    // Popping to empty lifts the limits; popping an empty stack does nothing.
    window.SetClipRegion(nullptr, true);
    window.SetClipRegion(nullptr, true);
    window.SetClipRegion(nullptr, true);
    // The depth was 2 before these three pops, so the last one meets an empty stack and must not
    // take the count below 0.
    EXPECT_EQ(window.GetClipDepth(), 0);
    blitAll();
    EXPECT_EQ(Drawn(*window.GetCompositionBuffer()), (CPixelRect{0, 0, 200, 120}));
    EXPECT_EQ(Drawn(*window.GetTerrainBuffer()), (CPixelRect{0, 0, 200, 120}));
}

TEST(CDirectDrawWindow, BufferContextsDrawInMapPixelsWithinTheClip)
{
    CWindowFixture window;
    window.SetHorzScrollPos(2); // offset (40, 10)
    window.SetVertScrollPos(1);
    window.SetClipRegion(std::make_unique<CRegion>(CPixelRect{40, 10, 70, 30}), false);
    {
        // The inner block ends the context's life, which gives the buffer back before the checks
        // below.
        CSurfaceDC dc(window, false);
        ASSERT_NE(dc.GetHandle(), nullptr);
        EXPECT_EQ(dc->GetViewportOrigin(), (CPixelPoint{-40, -10}));
        // The clip leaves {60, 20, 70, 30} of this on the map; minus the offset (40, 10) that is
        // {20, 10, 30, 20}.
        dc->FillRect({60, 20, 100, 60}, CBrushObject(MakeColour(255, 0, 0)));
        // One context per buffer at a time.
        CDrawContext* second = nullptr;
        EXPECT_FALSE(window.GetBufferDC(second, false));
    }
    EXPECT_EQ(Drawn(*window.GetCompositionBuffer()), (CPixelRect{20, 10, 30, 20}));
    CDrawContext* again = nullptr;
    // Taken by hand this time, so it must be paired with ReleaseBufferDC.
    EXPECT_TRUE(window.GetBufferDC(again, false));
    window.ReleaseBufferDC(again, false);
}

TEST(CDirectDrawWindow, ScrollingShiftsBothBuffersWithThePicture)
{
    struct Case {
        const char* name;
        int bufferWidth;
        int bufferHeight;
        int windowWidth;
        int windowHeight;
    };
    const Case cases[] = {{"window inside the buffer", 200, 120, 160, 100},
                          {"window larger than the buffer", 100, 60, 160, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindowFixture window(true, c.bufferWidth, c.bufferHeight, c.windowWidth, c.windowHeight);
        // Position 3 leaves room to scroll both right and up.
        window.SetHorzScrollPos(3);
        window.SetVertScrollPos(3);
        for (CSurface* buffer : {window.GetTerrainBuffer(), window.GetCompositionBuffer()})
            for (int y = 0; y < c.bufferHeight; ++y)
                for (int x = 0; x < c.bufferWidth; ++x)
                    buffer->SetPixel(x, y, kOpaque | (x << 8) | y);
        const int width = std::min(c.windowWidth, c.bufferWidth);
        const int height = std::min(c.windowHeight, c.bufferHeight);

        window.ScrollLineRight(); // the picture moves 20 pixels left
        for (CSurface* buffer : {window.GetTerrainBuffer(), window.GetCompositionBuffer()}) {
            EXPECT_EQ(buffer->GetPixel(0, 5), kOpaque | (20 << 8) | 5);
            // Column width - 21 is the last one filled by the shift: in a 160-pixel window column
            // 139 now holds old column 159. The 20 columns to its right are newly exposed and not
            // checked.
            EXPECT_EQ(buffer->GetPixel(width - 21, height - 1), kOpaque | ((width - 1) << 8) | (height - 1));
        }
        window.ScrollLineUp(); // the picture moves 10 pixels down
        for (CSurface* buffer : {window.GetTerrainBuffer(), window.GetCompositionBuffer()}) {
            EXPECT_EQ(buffer->GetPixel(0, 10), kOpaque | (20 << 8) | 0);
            // Both moves add up: in the first case pixel (139, 99) comes from 20 columns right and
            // 10 rows up, old pixel (159, 89).
            EXPECT_EQ(buffer->GetPixel(width - 21, height - 1), kOpaque | ((width - 1) << 8) | (height - 11));
        }
    }
}

TEST(CDirectDrawWindow, BufferThatCannotBeMadeIsReportedOnceAndDrawingGoesOn)
{
    QtTestApplication();
    QCoreApplication::setApplicationName("Brackenridge");
    // The catcher has to exist before the window, because the messages come while the fixture is
    // being constructed.
    CMessageCatcher catcher;
    CWindowFixture window(true, CSurface::kMaxSide + 1, 100);
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(catcher.m_messages.size(), 2u); // terrain buffer, then composition buffer
    EXPECT_EQ(catcher.m_messages[0].text, "Failure to create secondary surface");
    EXPECT_EQ(catcher.m_messages[0].caption, "Brackenridge");
    EXPECT_EQ(catcher.m_messages[0].owner, &window);
    EXPECT_EQ(window.GetTerrainBuffer(), nullptr);
    auto red = Filled(4, 4, kRed);
    EXPECT_EQ(window.BlitToBuffer({0, 0, 4, 4}, *red, CPixelPoint{0, 0}, BLIT_PLAIN, false), 0);
    CSurfaceDC dc(window, true);
    EXPECT_EQ(dc.GetHandle(), nullptr);
    // Even with a null handle the arrow must lead to something that accepts drawing calls.
    dc->FillRect({0, 0, 4, 4}, CBrushObject(0));
    // Nothing is expected of these three calls except that they return without a terrain buffer to
    // work on.
    window.SetClipRegion(std::make_unique<CRegion>(CPixelRect{0, 0, 4, 4}), true);
    window.ScrollLineRight();
    window.PresentAll();
}
