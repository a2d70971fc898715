/*
 * Loads small bitmap sheets into surfaces, blits them to a window's terrain buffer or to another
 * surface, and reads single pixels back. WriteSheet makes the file that most tests load; it is
 * deleted as soon as the surface exists, so the drawing depends on the loaded pixels alone.
 * CSheetWindow supplies a small scrollable target whose buffer starts white, which makes a
 * transparent pixel recognisable. The failure tests also catch the message a surface reports while
 * it is being constructed.
 */
#include "CBitmapSurface.h"
#include "CBitmapSurfaceDC.h"
#include "CBrushObject.h"
#include "CDibFile.h"
#include "CDirectDrawWindow.h"
#include "CSurface.h"
#include "MessageCatcher.h"
#include "QtTestApplication.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {
constexpr ColourRef kKey = MakeColour(255, 0, 255);
constexpr ColourRef kRed = MakeColour(255, 0, 0);
constexpr ColourRef kGreen = MakeColour(0, 128, 0);

// A map window with one 64 x 48 buffer and no frame.
class CSheetWindow : private CWithQtApplication, public CDirectDrawWindow {
public:
    // The application base stands before the window base, so it is constructed first; Qt requires
    // an application object before any widget is made.
    CSheetWindow() : CDirectDrawWindow(64, 48)
    {
        setFrameStyle(QFrame::NoFrame);
        resize(64, 48);
        Create(nullptr);
        SetHorzScrollMetrics(8, 4);
        SetVertScrollMetrics(8, 4);
    }
};

// Writes a sheet of two 3 x 2 cells: the first pixel is the key, and the
// second cell holds key pixels in its middle.
std::string WriteSheet(const char* name)
{
    // Each letter is a pixel: k the key, r red, g green. The second cell starts at column 3 and
    // reads "krk" over "rkr".
    const char* rows[] = {"krgkrk", "ggrrkr"};
    CDibFile dib(6, 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            dib.SetColourAt(x, y, rows[y][x] == 'r' ? kRed : rows[y][x] == 'g' ? kGreen : kKey);
    // EXPECT is needed here because ASSERT returns without a value, which a function returning a
    // string cannot do.
    EXPECT_TRUE(dib.WriteFile(name));
    return name;
}
}

TEST(CBitmapSurface, KeyColourInsideACellDrawsTransparent)
{
    CSheetWindow window;
    const std::string file = WriteSheet("sheet-keyed.bmp");
    CBitmapSurface sheet(file.c_str());
    std::remove(file.c_str());
    ASSERT_TRUE(sheet.HasSurface());
    EXPECT_EQ(sheet.GetWidth(), 6);
    EXPECT_EQ(sheet.GetHeight(), 2);
    EXPECT_EQ(sheet.SetColourKeyFromFirstPixel(), 0);
    EXPECT_TRUE(sheet.IsColourKeyed());
    // Cell 1 to map (20, 12); the view is scrolled by one cell each way, so
    // it lands at buffer (12, 4).
    window.SetHorzScrollPos(1);
    window.SetVertScrollPos(1);
    EXPECT_EQ(sheet.BlitTo({20, 12, 23, 14}, window, {3, 0}, false), SURFACE_OK);
    const CSurface& buffer = *window.GetTerrainBuffer();
    const char* cell[] = {"krk", "rkr"};
    // Key pixels must leave the buffer's white in place. Were the key ignored, magenta would
    // appear at those spots.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(buffer.GetPixel(12 + x, 4 + y), cell[y][x] == 'k' ? kWhitePixel : PixelOf(kRed)) << x << "," << y;
}

// The colour key is opt-in: without a call to SetColourKeyFromFirstPixel the key colour is copied
// like any other.
TEST(CBitmapSurface, UnkeyedSheetCopiesEveryPixel)
{
    CSheetWindow window;
    const std::string file = WriteSheet("sheet-plain.bmp");
    CBitmapSurface sheet(file.c_str());
    std::remove(file.c_str());
    sheet.BlitTo({0, 0, 3, 2}, window, {3, 0}, true);
    EXPECT_EQ(window.GetTerrainBuffer()->GetPixel(0, 0), PixelOf(kKey));
}

TEST(CBitmapSurface, KeyOfA24BitSheetIsItsFirstPixelsThreeBytes)
{
    // 4 x 1 at 24 bits: pixel 0 is (1, 2, 3); pixel 1 is the same colour;
    // pixel 2 differs from it only in blue and pixel 3 only in red. The
    // bytes after the first pixel (pixel 1's) must not change the key.
    CDibFile dib(4, 1, 0);
    dib.SetColourAt(0, 0, MakeColour(1, 2, 3));
    dib.SetColourAt(1, 0, MakeColour(1, 2, 3));
    dib.SetColourAt(2, 0, MakeColour(1, 2, 4));
    dib.SetColourAt(3, 0, MakeColour(9, 2, 3));
    ASSERT_TRUE(dib.WriteFile("sheet-24.bmp"));
    CSheetWindow window;
    CBitmapSurface sheet("sheet-24.bmp");
    std::remove("sheet-24.bmp");
    sheet.SetColourKeyFromFirstPixel();
    // The key is held with red in the highest of the three bytes: 1, 2 and 3 give 0x010203.
    EXPECT_EQ(sheet.GetSurface()->GetColourKey(), 0x00010203u);
    sheet.BlitTo({0, 0, 4, 1}, window, {0, 0}, true);
    const CSurface& buffer = *window.GetTerrainBuffer();
    EXPECT_EQ(buffer.GetPixel(0, 0), kWhitePixel);
    EXPECT_EQ(buffer.GetPixel(1, 0), kWhitePixel);
    EXPECT_EQ(buffer.GetPixel(2, 0), PixelOf(MakeColour(1, 2, 4)));
    EXPECT_EQ(buffer.GetPixel(3, 0), PixelOf(MakeColour(9, 2, 3)));
}

TEST(CBitmapSurface, FileThatCannotBeLoadedIsReportedAndDrawsNothing)
{
    // A whole sheet's file, to cut short.
    WriteSheet("sheet-whole.bmp");
    // Binary mode keeps the bytes exactly as written, so that the cuts below fall where they are
    // meant to.
    std::ifstream wholeFile("sheet-whole.bmp", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(wholeFile)), std::istreambuf_iterator<char>());
    wholeFile.close();
    std::remove("sheet-whole.bmp");
    // A bitmap's two headers take 14 + 40 = 54 bytes; more than that means there is pixel data to
    // cut off.
    ASSERT_GT(whole.size(), 54u);

    struct Case {
        const char* name;
        bool exists;
        std::string contents;
    };
    // At 24 bits a row of 6 pixels takes 18 bytes, padded to 20. Dropping 3 bytes loses the
    // padding and one byte of the last pixel, and even that must make the load fail.
    const Case cases[] = {{"missing", false, ""},
                          {"not a bitmap", true, "hello"},
                          {"headers only", true, whole.substr(0, 54)},
                          {"last row cut short", true, whole.substr(0, whole.size() - 3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.exists)
            std::ofstream("sheet-bad.bmp", std::ios::binary) << c.contents;
        // The catcher has to exist before the sheet, since the message comes from the sheet's
        // constructor.
        CMessageCatcher catcher;
        CSheetWindow window;
        CBitmapSurface sheet("sheet-bad.bmp");
        std::remove("sheet-bad.bmp");
        ASSERT_EQ(catcher.m_messages.size(), 1u);
        EXPECT_EQ(catcher.m_messages[0].text, "Failure to create bitmap surface: sheet-bad.bmp");
        EXPECT_EQ(catcher.m_messages[0].caption, "Direct Draw Message");
        EXPECT_EQ(catcher.m_messages[0].owner, nullptr);
        EXPECT_FALSE(sheet.HasSurface());
        EXPECT_EQ(sheet.GetWidth(), 0);
        // The result is 0 here as it is for a loaded sheet, so it does not tell whether a key was
        // set; IsColourKeyed does.
        EXPECT_EQ(sheet.SetColourKeyFromFirstPixel(), 0);
        EXPECT_FALSE(sheet.IsColourKeyed());
        EXPECT_EQ(sheet.BlitTo({0, 0, 8, 8}, window, {0, 0}, true), 0);
        EXPECT_EQ(window.GetTerrainBuffer()->GetPixel(0, 0), kWhitePixel);
        // A device context on a failed surface can be constructed but has no handle, so a caller
        // must check the handle before drawing.
        CBitmapSurfaceDC dc(sheet);
        EXPECT_EQ(dc.GetHandle(), nullptr);
    }
}

TEST(CBitmapSurface, BlankSurfaceTakesBlitsAndDrawing)
{
    // No window is created in this test, so the application object is asked for directly.
    QtTestApplication();
    CMessageCatcher catcher;
    const std::string file = WriteSheet("sheet-source.bmp");
    const CBitmapSurface sheet(file.c_str());
    std::remove(file.c_str());
    CBitmapSurface overview(12, 4);
    ASSERT_TRUE(overview.HasSurface());
    // A cell copied, and the same cell stretched to twice its size.
    EXPECT_EQ(overview.BlitFrom({0, 0, 3, 2}, sheet, CPixelPoint{3, 0}, BLIT_PLAIN), SURFACE_OK);
    EXPECT_EQ(overview.BlitFrom({4, 0, 10, 4}, sheet, CPixelRect{3, 0, 6, 2}, BLIT_PLAIN), SURFACE_OK);
    EXPECT_EQ(overview.GetSurface()->GetPixel(1, 0), PixelOf(kRed));
    EXPECT_EQ(overview.GetSurface()->GetPixel(6, 1), PixelOf(kRed));
    EXPECT_EQ(overview.GetSurface()->GetPixel(4, 0), PixelOf(kKey));
    {
        // The inner block ends the device context before the pixel is read back from the surface.
        CBitmapSurfaceDC dc(overview);
        ASSERT_NE(dc.GetHandle(), nullptr);
        dc->FillRect({10, 0, 12, 4}, CBrushObject(kGreen));
    }
    EXPECT_EQ(overview.GetSurface()->GetPixel(11, 3), PixelOf(kGreen));
    EXPECT_TRUE(catcher.m_messages.empty());

    // A width of 0 cannot make a surface. The message then has no file name to add, and a blit
    // from the failed surface returns 0.
    CBitmapSurface failed(0, 4);
    EXPECT_FALSE(failed.HasSurface());
    ASSERT_EQ(catcher.m_messages.size(), 1u);
    EXPECT_EQ(catcher.m_messages[0].text, "Failure to create bitmap surface");
    EXPECT_EQ(overview.BlitFrom({0, 0, 3, 2}, failed, CPixelPoint{0, 0}, BLIT_PLAIN), 0);
}
