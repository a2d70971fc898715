/*
 * Checks CSurface pixel by pixel: creation limits, plain, clipped, keyed, overlapping, stretched
 * and raster blits, and the handing out of its draw context. Several tests blit from a numbered
 * source, so that the colour found in the destination tells which source pixel it came from.
 * Rectangles run left, top, right, bottom, with right and bottom exclusive. The blit tests lean on
 * fresh surfaces being black, which the creation test checks for one pixel.
 */
#include "CClipper.h"
#include "CDrawContext.h"
#include "CSurface.h"

#include <gtest/gtest.h>

namespace {
constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kGreen = 0xFF00FF00;
constexpr Pixel kMagenta = 0xFFFF00FF;

// A surface whose pixel (x, y) is distinct everywhere: 0xFF00xxyy.
std::unique_ptr<CSurface> NumberedSurface(int width, int height)
{
    // Each coordinate gets one byte, so pixels stay distinct only for sides up to 256. The result
    // of Create is used unchecked, so the sides must be ones it accepts.
    auto surface = CSurface::Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface->SetPixel(x, y, kOpaque | (x << 8) | y);
    return surface;
}

// Repeats the formula of NumberedSurface, and the two must change together. Numbered(3, 2) is
// 0xFF000302.
Pixel Numbered(int x, int y)
{
    return kOpaque | (x << 8) | y;
}
}

TEST(CSurface, CreateRefusesSidesBelowOne)
{
    EXPECT_EQ(CSurface::Create(0, 5), nullptr);
    EXPECT_EQ(CSurface::Create(5, -1), nullptr);
    auto surface = CSurface::Create(3, 2);
    ASSERT_NE(surface, nullptr);
    // (2, 1) is the last pixel of a 3 x 2 surface.
    EXPECT_EQ(surface->GetPixel(2, 1), kBlackPixel);
}

TEST(CSurface, PlainBlitCutsAtBothSurfaces)
{
    struct Case {
        const char* name;
        CPixelRect dest;
        CPixelPoint source;
        CPixelRect expectChanged; // destination pixels that receive source pixels
    };
    // In "from above the left" the cut moves the source start as well: destination (0, 0) receives
    // source (0 + 2, 0 + 3). In "source past its edge" the source rectangle is {4, 4, 10, 10} on
    // an 8 x 8 surface, so 4 x 4 pixels are left to copy.
    const Case cases[] = {
        {"inside", {2, 2, 5, 4}, {1, 1}, {2, 2, 5, 4}},
        {"past the right and bottom", {8, 8, 14, 13}, {0, 0}, {8, 8, 10, 10}},
        {"from above the left", {-2, -3, 3, 2}, {0, 0}, {0, 0, 3, 2}},
        {"source past its edge", {0, 0, 6, 6}, {4, 4}, {0, 0, 4, 4}},
        {"wholly outside", {12, 0, 20, 5}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = NumberedSurface(8, 8);
        auto dest = CSurface::Create(10, 10);
        // Both rectangles have the same size, which keeps this a plain blit and not a stretched
        // one.
        const CPixelRect sourceRect = CPixelRect::FromSize(c.source.x, c.source.y, c.dest.Width(), c.dest.Height());
        // A blit cut down to nothing still answers SURFACE_OK, as "wholly outside" shows.
        EXPECT_EQ(dest->Blit(c.dest, *source, sourceRect), SURFACE_OK);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const Pixel expected = c.expectChanged.Contains(x, y)
                                           ? Numbered(x - c.dest.left + c.source.x, y - c.dest.top + c.source.y)
                                           : kBlackPixel;
                ASSERT_EQ(dest->GetPixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(CSurface, KeyedBlitSkipsOnlyTheKeyColourWherePresent)
{
    // The key colour inside a cell, and a colour differing only in the
    // ignored top byte, both count as key; a near colour does not.
    auto source = CSurface::Create(9, 1);
    const Pixel row[9] = {kMagenta, kRed, kMagenta, kGreen, 0x00FF00FF, 0xFFFE00FF, kRed, kMagenta, kGreen};
    for (int x = 0; x < 9; ++x)
        source->SetPixel(x, 0, row[x]);
    // The key is read back from the picture's first pixel, which is magenta.
    source->SetColourKey(source->GetPixel(0, 0));
    auto dest = CSurface::Create(9, 1);
    // White differs from the source colours and from the black of a fresh surface, so a skipped
    // pixel can be told from a copied one.
    dest->Fill(kWhitePixel);
    ASSERT_EQ(dest->Blit({0, 0, 9, 1}, *source, {0, 0, 9, 1}, BLIT_KEY_SOURCE), SURFACE_OK);
    const Pixel expected[9] = {kWhitePixel, kRed, kWhitePixel, kGreen, kWhitePixel, 0xFFFE00FF, kRed,
                               kWhitePixel, kGreen};
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(dest->GetPixel(x, 0), expected[x]) << x;

    // Without the key flag every pixel is copied.
    dest->Blit({0, 0, 9, 1}, *source, {0, 0, 9, 1});
    EXPECT_EQ(dest->GetPixel(0, 0), kMagenta);
}

TEST(CSurface, OverlappingBlitOnOneSurfaceShiftsThePicture)
{
    struct Case {
        const char* name;
        int dx;
        int dy;
    };
    const Case cases[] = {{"right", 3, 0}, {"left", -3, 0}, {"down", 0, 2}, {"up", 0, -2}, {"diagonal", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto surface = NumberedSurface(12, 10);
        // The source is trimmed so that it and its shifted copy both fit in 12 x 10. For "right"
        // it is columns 0 to 8, landing on 3 to 11. A plain left-to-right copy would overwrite
        // column 3 before reading it, and column 6 would end up with the picture of column 0.
        const CPixelRect source{std::max(0, -c.dx), std::max(0, -c.dy), 12 - std::max(0, c.dx),
                                10 - std::max(0, c.dy)};
        surface->Blit(source.Offset(c.dx, c.dy), *surface, source);
        // The strip that the shift uncovers is not compared.
        for (int y = source.top + c.dy; y < source.bottom + c.dy; ++y)
            for (int x = source.left + c.dx; x < source.right + c.dx; ++x)
                ASSERT_EQ(surface->GetPixel(x, y), Numbered(x - c.dx, y - c.dy)) << x << "," << y;
    }
}

TEST(CSurface, ClipperLimitsBlitsToItsList)
{
    auto source = CSurface::Create(10, 10);
    source->Fill(kRed);
    auto dest = CSurface::Create(10, 10);
    CClipper clipper;
    // The list is a ring: a 3 x 3 square without its centre (1, 1), so eight pixels let the blit
    // through.
    CRegion list(CPixelRect{0, 0, 3, 3});
    list.Subtract(CRegion(CPixelRect{1, 1, 2, 2}));
    clipper.SetClipList(list);
    dest->SetClipper(&clipper);
    dest->Blit({0, 0, 10, 10}, *source, {0, 0, 10, 10});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(dest->GetPixel(x, y), list.Contains(x, y) ? kRed : kBlackPixel) << x << "," << y;

    // An empty list lets nothing through.
    clipper.ClearClipList();
    dest->Fill(kBlackPixel);
    // The clipper was not attached again, so a change to its list must take effect on the next
    // blit by itself.
    dest->Blit({0, 0, 10, 10}, *source, {0, 0, 10, 10});
    EXPECT_EQ(dest->GetPixel(5, 5), kBlackPixel);
}

TEST(CSurface, StretchedBlitSamplesTheNearestPixel)
{
    auto source = NumberedSurface(2, 2);
    auto dest = CSurface::Create(4, 4);
    // Each source pixel covers a 2 x 2 block: destination x = 1 reads source 1 * 2 / 4 = 0, and x
    // = 2 reads 1.
    EXPECT_EQ(dest->Blit({0, 0, 4, 4}, *source, {0, 0, 2, 2}), SURFACE_OK);
    EXPECT_EQ(dest->GetPixel(1, 1), Numbered(0, 0));
    EXPECT_EQ(dest->GetPixel(2, 1), Numbered(1, 0));
    EXPECT_EQ(dest->GetPixel(3, 3), Numbered(1, 1));
    // Stretching from outside the source is refused.
    EXPECT_EQ(dest->Blit({0, 0, 4, 4}, *source, {1, 1, 4, 4}), SURFACE_BAD_RECT);
}

TEST(CSurface, RasterBlitConvertsBetweenColourAndMonochrome)
{
    auto colour = CSurface::Create(3, 1);
    colour->SetPixel(0, 0, kMagenta);
    colour->SetPixel(1, 0, kRed);
    colour->SetPixel(2, 0, kMagenta);
    auto mono = CSurface::Create(3, 1, true);
    CMonoConversion conversion;
    // Going to monochrome, pixels of this colour become white and the others black.
    conversion.sourceBack = kMagenta;
    mono->RasterBlit({0, 0, 3, 1}, *colour, {0, 0, 3, 1}, RASTER_COPY, nullptr, conversion);
    EXPECT_EQ(mono->GetPixel(0, 0), kWhitePixel);
    EXPECT_EQ(mono->GetPixel(1, 0), kBlackPixel);
    EXPECT_EQ(mono->GetPixel(2, 0), kWhitePixel);

    // Back to colour: white becomes the back colour and black the text
    // colour, then combined with the destination.
    auto dest = CSurface::Create(3, 1);
    dest->Fill(kGreen);
    // White and black turn the monochrome picture into an AND mask: white keeps the green, black
    // clears the pixel for the OR that follows.
    conversion.destBack = kWhitePixel;
    conversion.destText = kBlackPixel;
    dest->RasterBlit({0, 0, 3, 1}, *mono, {0, 0, 3, 1}, RASTER_AND, nullptr, conversion);
    EXPECT_EQ(dest->GetPixel(0, 0), kGreen);
    EXPECT_EQ(dest->GetPixel(1, 0), kBlackPixel);
    dest->RasterBlit({0, 0, 3, 1}, *colour, {0, 0, 3, 1}, RASTER_OR, nullptr, conversion);
    EXPECT_EQ(dest->GetPixel(1, 0), kRed);
    // Magenta was never masked out of the colour picture, so pixel 0 gathers the bits of both
    // colours and ends as 0xFFFFFFFF.
    EXPECT_EQ(dest->GetPixel(0, 0), kGreen | kMagenta);
}

TEST(CSurface, SizeLimitsRefuseHugeSurfacesWithoutAllocating)
{
    EXPECT_EQ(CSurface::Create(CSurface::kMaxSide + 1, 1), nullptr);
    EXPECT_EQ(CSurface::Create(9000, 9000), nullptr); // more pixels than kMaxPixels
    // The side limit is inclusive.
    EXPECT_NE(CSurface::Create(CSurface::kMaxSide, 1), nullptr);
}

TEST(CSurface, OwnContextIsHandedOutOnceAtATimeInAFreshState)
{
    auto surface = CSurface::Create(4, 4);
    CDrawContext* context = surface->GetDC();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetTarget(), surface.get());
    // While the context is out, a second request gets null.
    EXPECT_EQ(surface->GetDC(), nullptr);
    context->SetViewportOrigin({5, 5});
    surface->ReleaseDC(context);
    CDrawContext* again = surface->GetDC();
    // The same object comes back, so the origin set by the previous holder has to be wiped between
    // its release and this use.
    ASSERT_EQ(again, context);
    EXPECT_EQ(again->GetViewportOrigin(), (CPixelPoint{0, 0}));
}
