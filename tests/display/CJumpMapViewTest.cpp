/*
 * Draws the jump map of a map view into off-screen pictures and checks the pixels and the overview
 * bitmap the view keeps. Each test gets its own fixture, from which the view and game are
 * borrowed. The cases cover reuse and dropping of the kept overview, sizes with a zero side, and
 * the colour and extent of unit squares.
 */
#include "CBitmapSurface.h"
#include "CDrawContext.h"
#include "CSurface.h"
#include "MapWindowFixture.h"
#include "MessageCatcher.h"
#include "UnitsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A picture to draw the jump map into, through a context of its own.
struct CPicture {
    CPicture(int width, int height) : surface(CSurface::Create(width, height))
    {
        surface->Fill(PixelOf(MakeColour(200, 200, 200)));
        context.SetTarget(surface.get());
    }
    ColourRef At(int x, int y) const { return ColourOf(surface->GetPixel(x, y)); }

    // Declared before the context, so it is destroyed after it; the context is given only a raw
    // pointer to this surface.
    std::unique_ptr<CSurface> surface;
    CDrawContext context;
};
}

class CJumpMapViewTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a fixture that
    // did not start.
    void SetUp() override { ASSERT_TRUE(fixture.IsStarted()); }

    CUnitsFixture<> fixture;
    // These references are bound from the fixture during construction, so they must stay declared
    // below it.
    CMapView& view = fixture.View();
    CGame& game = fixture.Game();
};

TEST_F(CJumpMapViewTest, TheOverviewIsKeptForItsSizeUntilTheCachesAreDropped)
{
    CPicture first(300, 200);
    view.DrawJumpMap(first.context, 300, 200);
    const CBitmapSurface* kept = view.GetOverview();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetWidth(), 300);
    first.surface->GetImage().save("jump-map.png");
    CPicture again(300, 200);
    view.DrawJumpMap(again.context, 300, 200);
    // The same pointer shows that the second draw at 300 by 200 did not replace the bitmap.
    EXPECT_EQ(view.GetOverview(), kept);
    EXPECT_EQ(again.surface->GetImage(), first.surface->GetImage());
    CPicture other(240, 160);
    // A new size replaces the overview, so the pointer is fetched afresh from here on.
    view.DrawJumpMap(other.context, 240, 160);
    ASSERT_NE(view.GetOverview(), nullptr);
    EXPECT_EQ(view.GetOverview()->GetWidth(), 240);
    view.DropCaches();
    EXPECT_EQ(view.GetOverview(), nullptr);
}

TEST_F(CJumpMapViewTest, AnEmptyPictureDrawsNothingAndComplainsNot)
{
    CMessageCatcher messages;
    CPicture picture(10, 10);
    // A deep copy, so later drawing cannot change the reference image.
    const QImage before = picture.surface->GetImage().copy();
    for (const CPixelSize size : {CPixelSize{0, 100}, CPixelSize{100, 0}, CPixelSize{0, 0}})
        view.DrawJumpMap(picture.context, size.width, size.height);
    EXPECT_EQ(view.GetOverview(), nullptr);
    EXPECT_EQ(picture.surface->GetImage(), before);
    EXPECT_TRUE(messages.m_messages.empty());
}

TEST_F(CJumpMapViewTest, UnitsShowInTheirSidesColourAndAsSixPixelSquaresWhenSmall)
{
    const CHexPair hex = fixture.ClearBoardAndFindQuietHex();
    const int x = hex.GetX();
    const int y = hex.GetY();
    fixture.Place(kTanks, x, y);
    fixture.Place(kRussianTanks, x + 6, y);
    view.MoveHotSpot(0, 0);
    const int columns = fixture.Map().GetWidth();
    const int rows = fixture.Map().GetHeight();
    struct CCase {
        const char* name;
        int width;
        int height;
        int half; // of the square
    };
    // At two pixels per hex the square is still six wide: with half 3 it runs from p - 3 to p + 2.
    // At eight pixels per hex, half 4 gives p - 4 to p + 3.
    for (const CCase& c : {CCase{"large", columns * 8, rows * 8, 4}, CCase{"small", columns * 2, rows * 2, 3}}) {
        CPicture picture(c.width, c.height);
        view.DrawJumpMap(picture.context, c.width, c.height);
        for (const auto& unit : {std::pair{x, MakeColour(0, 0, 255)}, std::pair{x + 6, MakeColour(255, 0, 0)}}) {
            const CPixelPoint p = view.GetOverviewPoint(unit.first, y, c.width, c.height);
            EXPECT_EQ(picture.At(p.x, p.y), unit.second) << c.name;
            EXPECT_EQ(picture.At(p.x - c.half, p.y - c.half), unit.second) << c.name;
            EXPECT_EQ(picture.At(p.x + c.half - 1, p.y + c.half - 1), unit.second) << c.name;
            // Two pixels beyond the left edge, so one pixel of rounding is tolerated.
            EXPECT_NE(picture.At(p.x - c.half - 2, p.y), unit.second) << c.name;
        }
    }
}
