/*
 * Checks the drawing helpers pixel by pixel on small canvases: pictures are spelled as rows of
 * letters or set in a dib, drawn through a context, and read back as colours. Masked bitmaps
 * supply the transparent cells that sprites animate, and sprites and savers put back the
 * background they covered. The context pool is shared by the whole process, so its tests count or
 * drain the spares first and do not assume an empty pool. Each test calls QtTestApplication before
 * it draws.
 */
#include "BitmapFunctions.h"
#include "CBackgroundSaver.h"
#include "CDibFile.h"
#include "CMaskedBitmap.h"
#include "CMemoryBitmap.h"
#include "CPooledDC.h"
#include "CSpriteAnimation.h"
#include "CSurface.h"
#include "QtTestApplication.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {
constexpr ColourRef kMagenta = MakeColour(255, 0, 255);
constexpr ColourRef kRed = MakeColour(255, 0, 0);
constexpr ColourRef kGreen = MakeColour(0, 160, 0);
constexpr ColourRef kBlue = MakeColour(0, 0, 255);
constexpr ColourRef kBlack = MakeColour(0, 0, 0);
// Differs from the key and from all the letter colours, so a pixel that is still grey was not
// drawn on.
constexpr ColourRef kGrey = MakeColour(90, 90, 90);

// A picture from rows of letters: k key (the corner's colour), r red, g
// green, b blue, x black.
std::unique_ptr<CSurface> Picture(const std::vector<const char*>& rows, ColourRef key)
{
    // The width comes from the first row, so no later row may be shorter. A letter outside r, g, b
    // and x gives the key colour.
    auto picture = CSurface::Create(static_cast<int>(std::strlen(rows[0])), static_cast<int>(rows.size()));
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x) {
            const char c = rows[y][x];
            const ColourRef colour = c == 'r' ? kRed : c == 'g' ? kGreen : c == 'b' ? kBlue : c == 'x' ? kBlack : key;
            picture->SetPixel(x, y, PixelOf(colour));
        }
    }
    return picture;
}

// A colour target filled with one colour, through a context of its own.
struct CCanvas {
    explicit CCanvas(int width, int height, ColourRef fill = kGrey) : surface(CSurface::Create(width, height))
    {
        surface->Fill(PixelOf(fill));
        context.SetTarget(surface.get());
    }
    ColourRef At(int x, int y) const { return ColourOf(surface->GetPixel(x, y)); }

    // Declared before the context, so the surface is filled in first and outlives the context that
    // targets it.
    std::unique_ptr<CSurface> surface;
    CDrawContext context;
};
}

TEST(CPooledDC, ContextsComeBackFirstInFirstOut)
{
    QtTestApplication();
    // Drain the spares left by other tests, then take two fresh ones.
    std::vector<std::optional<CPooledDC>> drained(CPooledDC::CountSpare());
    // The vector starts with empty optionals, which hold no context; each emplace takes one from
    // the pool, down to 0.
    for (auto& dc : drained)
        dc.emplace();
    EXPECT_EQ(CPooledDC::CountSpare(), 0);
    std::optional<CPooledDC> first(std::in_place);
    std::optional<CPooledDC> second(std::in_place);
    CDrawContext* firstHandle = first->GetHandle();
    CDrawContext* secondHandle = second->GetHandle();
    ASSERT_NE(firstHandle, secondHandle);
    // The order of the resets is what is tested: first goes back before second, so it must come
    // out first. A last-in, first-out pool would hand out secondHandle.
    first.reset();
    second.reset();
    EXPECT_EQ(CPooledDC::CountSpare(), 2);
    {
        const CPooledDC again;
        EXPECT_EQ(again.GetHandle(), firstHandle);
        const CPooledDC next;
        EXPECT_EQ(next.GetHandle(), secondHandle);
        EXPECT_EQ(CPooledDC::CountSpare(), 0);
    }
    // No context is made while the pool holds one.
    drained.clear();
    // The pool now holds at least the two contexts used in the block above. If taking one made a
    // new context, the count would end one higher.
    const int spare = CPooledDC::CountSpare();
    { const CPooledDC taken; }
    EXPECT_EQ(CPooledDC::CountSpare(), spare);
}

TEST(CPooledDC, ContextKeepsItsStateButRestoresItsBitmap)
{
    QtTestApplication();
    CDrawContext* handle = nullptr;
    // Declared outside the block so that it outlives the context it is selected into.
    CBitmapObject bitmap(CSurface::Create(4, 4));
    {
        CPooledDC dc;
        handle = dc.GetHandle();
        EXPECT_TRUE(dc->GetTarget()->IsMonochrome());
        dc->SelectBitmap(&bitmap);
        dc->SetTextColour(kRed);
        // Takes the bitmap out but leaves the text colour, which the checks after the block look
        // for on the same handle.
        dc.RestoreBitmap();
        EXPECT_NE(dc->GetTarget(), bitmap.GetImage());
    }
    // Returned last, it is the last spare, as its user left it.
    std::vector<std::optional<CPooledDC>> taken(CPooledDC::CountSpare());
    // Taking all the spares brings the context just returned out last, because the pool is first
    // in, first out.
    for (auto& dc : taken)
        dc.emplace();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.back()->GetHandle(), handle);
    EXPECT_EQ((**taken.back()).GetTextColour(), kRed);
    EXPECT_TRUE((**taken.back()).GetTarget()->IsMonochrome());
}

TEST(CMaskedBitmap, KeyPixelsTurnBlackAndAreMarkedInTheMask)
{
    QtTestApplication();
    const std::vector<const char*> rows = {"krgk", "gkkb", "kkrk"};
    // No key colour is passed; it has to be found in the picture, whose top-left letter is k.
    CMaskedBitmap masked(Picture(rows, kMagenta), nullptr);
    EXPECT_EQ(masked.GetKeyColour(), kMagenta);
    ASSERT_TRUE(masked.GetMask().HasImage());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool key = rows[y][x] == 'k';
            // White in the mask marks a key pixel and black one that is drawn.
            EXPECT_EQ(masked.GetMask().GetImage()->GetPixel(x, y), key ? kWhitePixel : kBlackPixel) << x << "," << y;
            if (key) {
                EXPECT_EQ(ColourOf(masked.GetImage()->GetPixel(x, y)), kBlack) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(ColourOf(masked.GetImage()->GetPixel(1, 0)), kRed);
}

TEST(CMaskedBitmap, BlackKeyLeavesThePictureAsItWas)
{
    QtTestApplication();
    const std::vector<const char*> rows = {"xrx", "gxb"};
    auto picture = Picture(rows, kBlack);
    // The picture is moved into the masked bitmap below, so a copy is kept for the comparison.
    // Turning a black key black changes nothing, yet the mask must still mark those pixels, such
    // as (2, 0).
    const QImage before = picture->GetImage().copy();
    CMaskedBitmap masked(std::move(picture), nullptr);
    EXPECT_EQ(masked.GetKeyColour(), kBlack);
    EXPECT_EQ(masked.GetImage()->GetImage(), before);
    EXPECT_EQ(masked.GetMask().GetImage()->GetPixel(2, 0), kWhitePixel);
}

TEST(CMaskedBitmap, DrawsKeyPixelsTransparentEvenInsideACell)
{
    QtTestApplication();
    // Two 3 x 2 cells side by side; the second holds key pixels in its middle.
    const std::vector<const char*> rows = {"kgkrkr", "gggrrk"};
    CDibFile dib(6, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            dib.SetColourAt(x, y, rows[y][x] == 'g' ? kGreen : rows[y][x] == 'r' ? kRed : kMagenta);
    CMaskedBitmap sheet(dib, nullptr);
    CCanvas canvas(8, 4);
    // Copies the cell that starts at column 3. Its rows are rkr and rrk, so (5, 1) and (6, 2) keep
    // the canvas grey, and no green may leak in from the first cell.
    sheet.Draw(canvas.context, {4, 1, 7, 3}, {3, 0});
    const char* expected[] = {"........", "....r.r.", "....rr..", "........"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.At(x, y), expected[y][x] == 'r' ? kRed : kGrey) << x << "," << y;
}

TEST(CSpriteAnimation, FramesDrawInTurnAndTheBackgroundComesBack)
{
    QtTestApplication();
    // Three 2 x 2 cells: red, green, blue, each with one key pixel.
    const std::vector<const char*> rows = {"krkgkb", "rrggbb"};
    CMaskedBitmap sheet(Picture(rows, kMagenta), nullptr);
    CCanvas canvas(6, 6);
    canvas.surface->SetPixel(2, 2, PixelOf(kBlack)); // under the key pixel: stays visible
    const QImage background = canvas.surface->GetImage().copy();
    CSpriteAnimation sprite(canvas.context, 2, 2);
    // Three frames without a loop, read from columns 0, 2 and 4 of the sheet. The key pixel is the
    // top left of each cell, so (2, 2) shows the background throughout while (3, 3) takes the
    // frame's colour.
    sprite.Start(canvas.context, {2, 2, 4, 4}, &sheet, {0, 0}, 3, -1);
    const ColourRef drawn[] = {kRed, kGreen, kBlue};
    for (const ColourRef colour : drawn) {
        EXPECT_TRUE(sprite.Step(canvas.context));
        EXPECT_EQ(canvas.At(3, 3), colour);
        EXPECT_EQ(canvas.At(2, 2), kBlack);
    }
    // The step after the last frame draws none: it puts the background back and returns false.
    EXPECT_FALSE(sprite.Step(canvas.context));
    EXPECT_EQ(canvas.surface->GetImage(), background);
}

TEST(CSpriteAnimation, NoFramesDrawNothing)
{
    QtTestApplication();
    CMaskedBitmap sheet(Picture({"krr", "rrr"}, kMagenta), nullptr);
    CCanvas canvas(4, 4);
    const QImage background = canvas.surface->GetImage().copy();
    CSpriteAnimation sprite(canvas.context, 2, 2);
    // With a count of 0 the first Step already reports the end.
    sprite.Start(canvas.context, {0, 0, 2, 2}, &sheet, {0, 0}, 0, -1);
    EXPECT_FALSE(sprite.Step(canvas.context));
    EXPECT_EQ(canvas.surface->GetImage(), background);
}

TEST(CSpriteAnimation, LoopRepeatsFromTheLoopFrame)
{
    QtTestApplication();
    // 1 x 1 cells: red, green, blue; the loop goes back to green.
    CMaskedBitmap sheet(Picture({"krgb"}, kMagenta), nullptr);
    CCanvas canvas(2, 1);
    CSpriteAnimation sprite(canvas.context, 1, 1);
    // Starts at column 1, as column 0 is there to set the key colour. Looping to frame 1 gives
    // frames 0, 1, 2, 1, 2, 1, so Step keeps returning true and the test has to restore the
    // background itself.
    sprite.Start(canvas.context, {0, 0, 1, 1}, &sheet, {1, 0}, 3, 1);
    const ColourRef drawn[] = {kRed, kGreen, kBlue, kGreen, kBlue, kGreen};
    for (const ColourRef colour : drawn) {
        EXPECT_TRUE(sprite.Step(canvas.context));
        EXPECT_EQ(canvas.At(0, 0), colour);
    }
    sprite.RestoreBackground(canvas.context);
    EXPECT_EQ(canvas.At(0, 0), kGrey);
}

TEST(CBackgroundSaver, PutsThePixelsBackWhereTheyWere)
{
    QtTestApplication();
    CCanvas canvas(6, 6);
    canvas.surface->SetPixel(3, 4, PixelOf(kBlue));
    CBackgroundSaver saver(canvas.context, 3, 3);
    EXPECT_FALSE(saver.IsSaved());
    // Right and bottom are exclusive: columns and rows 2 to 4 are saved. After the red fill, (1,
    // 1) and (5, 5) therefore stay red while (3, 4) turns blue again.
    saver.Save(canvas.context, {2, 2, 5, 5});
    EXPECT_TRUE(saver.IsSaved());
    canvas.surface->Fill(PixelOf(kRed));
    // Takes no rectangle; the saver remembers where the pixels came from.
    saver.Restore(canvas.context);
    EXPECT_EQ(canvas.At(3, 4), kBlue);
    EXPECT_EQ(canvas.At(2, 2), kGrey);
    EXPECT_EQ(canvas.At(1, 1), kRed);
    EXPECT_EQ(canvas.At(5, 5), kRed);
}

TEST(CMemoryBitmap, DrawsAFileAndSurvivesAMissingOne)
{
    QtTestApplication();
    CDibFile dib(4, 3, 0);
    dib.SetColourAt(3, 2, kBlue);
    ASSERT_TRUE(dib.WriteFile("memory-bitmap.bmp"));
    {
        CMemoryBitmap picture("memory-bitmap.bmp", nullptr);
        EXPECT_TRUE(picture.HasPicture());
        CCanvas canvas(5, 5);
        // Target (1, 1) shows source (2 + 1, 1 + 1) = (3, 2), the blue pixel. Target (0, 0) shows
        // source (2, 1), which was never set and is black, and (2, 2) lies outside the rectangle.
        picture.Draw(canvas.context, {0, 0, 2, 2}, {2, 1});
        EXPECT_EQ(canvas.At(1, 1), kBlue);
        EXPECT_EQ(canvas.At(0, 0), kBlack);
        EXPECT_EQ(canvas.At(2, 2), kGrey);
    }
    std::remove("memory-bitmap.bmp");
    CMemoryBitmap missing("memory-bitmap.bmp", nullptr);
    EXPECT_FALSE(missing.HasPicture());
    CCanvas canvas(3, 3);
    // Drawing without a picture must leave the canvas as it was.
    missing.Draw(canvas.context, {0, 0, 3, 3}, {0, 0});
    EXPECT_EQ(canvas.At(2, 2), kGrey);
}

TEST(BitmapFunctions, DibPicturesBlitFromTheirTopLeft)
{
    QtTestApplication();
    CDibFile dib(4, 4, 0);
    dib.SetColourAt(1, 0, kRed);
    dib.SetColourAt(3, 3, kBlue);
    CCanvas canvas(6, 6);
    // Source (1, 0) lands on (2 + 1, 2 + 0), so rows count from the top of the picture. (4, 4) is
    // just past the exclusive corner.
    EXPECT_TRUE(BlitDib(canvas.context, {2, 2, 4, 4}, {0, 0}, dib));
    EXPECT_EQ(canvas.At(3, 2), kRed);
    EXPECT_EQ(canvas.At(4, 4), kGrey);
    // Stretched to twice the size.
    EXPECT_TRUE(StretchBlitDib(canvas.context, {0, 0, 6, 6}, {1, 0, 4, 3}, dib, RASTER_COPY));
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(1, 1), kRed);
    EXPECT_EQ(canvas.At(2, 0), kBlack);
    // A dib without a picture is refused with false.
    EXPECT_FALSE(BlitDib(canvas.context, {0, 0, 2, 2}, {0, 0}, CDibFile()));
}

TEST(BitmapFunctions, BitmapCopiedToADibWritesTheSamePicture)
{
    QtTestApplication();
    CBitmapObject bitmap(Picture({"rgbx", "xbgr", "ggrr"}, kMagenta));
    CDibFile snapshot(4, 3, 0);
    // The result is the number of rows copied, here the full height of 3.
    EXPECT_EQ(CopyBitmapToDib(bitmap, snapshot), 3);
    ASSERT_TRUE(snapshot.WriteFile("snapshot-test.bmp"));
    const CDibFile read("snapshot-test.bmp");
    // The dib was read in whole, so the file can go before the bitmap is made from it.
    std::remove("snapshot-test.bmp");
    CBitmapObject back;
    MakeBitmapFromDib(back, read, nullptr);
    ASSERT_TRUE(back.HasImage());
    EXPECT_EQ(back.GetImage()->GetImage(), bitmap.GetImage()->GetImage());
    EXPECT_EQ(GetBitmapWidth(back), 4);
    EXPECT_EQ(GetBitmapHeight(CBitmapObject()), 0);
    CDibFile indexed(4, 3, 16);
    // This dib takes no rows from the bitmap, which the result of 0 reports.
    EXPECT_EQ(CopyBitmapToDib(bitmap, indexed), 0);
}
