/*
 * Draws single lines of the player list into an off-screen surface and judges them by their
 * pixels. The fixture paints a line on white, and the tests count inked and red pixels or compare
 * them with the image strip or with a plain line.
 */
#include "CDibFile.h"
#include "CPlayerListBox.h"
#include "CSurface.h"
#include "QtTestApplication.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWidth = 160;
constexpr int kRow = CPlayerListBox::ROW_HEIGHT;

// The application base is constructed before the member m_box, so the list box is built after it.
class PlayerListBoxTest : public testing::Test, public CWithQtApplication {
protected:
    // The line drawn alone into a surface erased to white, as the list erases it.
    std::unique_ptr<CSurface> DrawLine(int row, unsigned state = 0) const
    {
        std::unique_ptr<CSurface> surface = CSurface::Create(kWidth, kRow);
        surface->Fill(kWhitePixel);
        m_box.DrawItem(*surface, row, surface->GetBounds(), state);
        return surface;
    }
    static Pixel At(const CSurface& surface, int x, int y) { return surface.GetPixel(x, y) & kPixelColourBits; }
    // Pixels of the columns that are not white, and how many of them are
    // red (the text is smoothed: red over white keeps its full red).
    static int Ink(const CSurface& surface, int left, int right, int* red = nullptr)
    {
        int ink = 0;
        for (int y = 0; y < kRow; ++y)
            for (int x = left; x < right; ++x) {
                const Pixel pixel = At(surface, x, y);
                ink += pixel != (kWhitePixel & kPixelColourBits);
                // White also has full red, so green must be below 0xF0: 0xFF8080 counts, 0xFFFFFF
                // does not. The count is added to what the caller passes in, which therefore
                // starts at zero.
                if (red && pixel >> 16 == 0xFF && (pixel >> 8 & 0xFF) < 0xF0)
                    ++*red;
            }
        return ink;
    }

    CPlayerListBox m_box;
};

TEST_F(PlayerListBoxTest, EachOfTheFirstEightPlayersShowsItsStripImageAndTheNinthNone)
{
    const CDibFile strip("Resources/Players.bmp");
    ASSERT_FALSE(strip.IsEmpty());
    // Row r uses image r + 1, so rows 0 to 7 need images 1 to 8; image 0 belongs to no row.
    ASSERT_EQ(strip.GetWidth(), CPlayerListBox::IMAGE_WIDTH * 9);
    for (int row = 0; row < 10; ++row)
        m_box.AddPlayer(QStringLiteral("Player"), 0);
    const int top = (kRow - CPlayerListBox::IMAGE_HEIGHT) / 2;
    for (int row = 0; row < 10; ++row) {
        const std::unique_ptr<CSurface> line = DrawLine(row);
        if (row >= 8) {
            EXPECT_EQ(Ink(*line, 0, CPlayerListBox::TEXT_LEFT), 0) << row;
            continue;
        }
        int differing = 0;
        for (int y = 0; y < CPlayerListBox::IMAGE_HEIGHT; ++y)
            for (int x = 0; x < CPlayerListBox::IMAGE_WIDTH; ++x) {
                const Pixel source = PixelOf(strip.GetColourAt(CPlayerListBox::IMAGE_WIDTH * (row + 1) + x, y));
                // The strip's top left pixel gives the key colour. Source pixels of that colour
                // must leave the white background showing.
                const bool key = (source & kPixelColourBits) == (PixelOf(strip.GetColourAt(0, 0)) & kPixelColourBits);
                const Pixel drawn = At(*line, x, top + y);
                differing += drawn != (key ? kWhitePixel & kPixelColourBits : source & kPixelColourBits);
            }
        EXPECT_EQ(differing, 0) << row;
        // An image made of the key colour alone would pass the comparison on a blank line, so some
        // ink is demanded too.
        EXPECT_GT(Ink(*line, 0, CPlayerListBox::TEXT_LEFT), 20) << row;
    }
    // The first eight images are eight different colours.
    const std::unique_ptr<CSurface> second = DrawLine(1);
    EXPECT_NE(At(*DrawLine(0), 9, top + 6), At(*second, 9, top + 6));
}

TEST_F(PlayerListBoxTest, TheCommanderIsBoldACompletedPlayerRedAndASelectedLineFramed)
{
    m_box.AddPlayer(QStringLiteral("Harding"), 0);
    m_box.AddPlayer(QStringLiteral("Harding"), 0);
    m_box.AddPlayer(QStringLiteral("Harding"), CPlayerListBox::FLAG_TURN_COMPLETED);
    const int left = CPlayerListBox::TEXT_LEFT;
    int red[3] = {0, 0, 0};
    int ink[3];
    for (int row = 0; row < 3; ++row)
        ink[row] = Ink(*DrawLine(row), left, kWidth, &red[row]);
    EXPECT_GT(ink[0], ink[1]); // bold
    // Equal ink shows that the completed flag changes the colour of the text but not its weight.
    EXPECT_EQ(ink[1], ink[2]);
    EXPECT_EQ(red[0] + red[1], 0);
    // Faint smoothed edges with green at 0xF0 or more are not counted as red, so the check asks
    // for over half of the ink instead of all.
    EXPECT_GT(red[2], ink[2] / 2);

    m_box.SetItemFlags(2, 0);
    EXPECT_EQ(m_box.GetItemFlags(2), 0u);
    int stillRed = 0;
    Ink(*DrawLine(2), left, kWidth, &stillRed);
    EXPECT_EQ(stillRed, 0);

    const std::unique_ptr<CSurface> plain = DrawLine(1);
    for (unsigned state : {unsigned(COwnerDrawListBox::ITEM_SELECTED), unsigned(COwnerDrawListBox::ITEM_FOCUS)}) {
        const std::unique_ptr<CSurface> framed = DrawLine(1, state);
        for (int y = 0; y < kRow; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool border = x == left || x == kWidth - 1 || y == 0 || y == kRow - 1;
                // The frame surrounds the text part only, leaving the image columns alone. Every
                // other border pixel is a dot: on the right edge, x = 159, these are the odd rows.
                const bool dotted = x >= left && border && (x + y) % 2 == 0;
                // A dot inverts the colour bits of what lies beneath, so white turns black; pixels
                // between the dots stay as in the plain line.
                EXPECT_EQ(At(*framed, x, y), dotted ? At(*plain, x, y) ^ kPixelColourBits : At(*plain, x, y))
                    << state << " " << x << "," << y;
            }
    }
}

TEST_F(PlayerListBoxTest, NoLineDrawsNothing)
{
    m_box.AddPlayer(QStringLiteral("Host"), CPlayerListBox::FLAG_TURN_COMPLETED);
    // The list holds row 0 only, so -1 and 1 lie just outside it on either side. Asking for the
    // focus state shows that not even a frame is drawn there.
    for (int row : {-1, 1})
        EXPECT_EQ(Ink(*DrawLine(row, COwnerDrawListBox::ITEM_FOCUS), 0, kWidth), 0) << row;
}

} // namespace
