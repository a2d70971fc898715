/*
 * Ticks a tracer line over a small grey picture and reads pixels back, then checks the outlines of
 * arrows and ellipses in the same way. Each drawing test starts QtTestApplication, makes a CCanvas
 * and hands its context to the object under test. The tracer tests copy the picture before the
 * first Tick and compare it after the last, so a segment that is drawn but not fully restored
 * fails them. Clipping the start point is plain calculation and needs no canvas.
 */
#include "CArrowPainter.h"
#include "CDrawContext.h"
#include "CPenObject.h"
#include "CSurface.h"
#include "CTracerLine.h"
#include "QtTestApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
constexpr ColourRef kGrey = MakeColour(90, 90, 90);
constexpr ColourRef kRed = MakeColour(255, 0, 0);
// The pens of the four segment slots.
constexpr ColourRef kSlotColours[4] = {MakeColour(0xF5, 0xA0, 0), MakeColour(0xF5, 0xBE, 0),
                                       MakeColour(0xF5, 0xB4, 0), MakeColour(0xF5, 0xAA, 0)};

// A grey target with a context of its own.
struct CCanvas {
    CCanvas(int width, int height) : surface(CSurface::Create(width, height))
    {
        surface->Fill(PixelOf(kGrey));
        context.SetTarget(surface.get());
    }
    ColourRef At(int x, int y) const { return ColourOf(surface->GetPixel(x, y)); }

    // Declared before the context that draws on it, so the surface is made first and destroyed
    // last.
    std::unique_ptr<CSurface> surface;
    CDrawContext context;
};
}

TEST(CTracerLine, ALineOfAHundredPixelsDrawsFourSegmentsThenErasesThem)
{
    QtTestApplication();
    CCanvas canvas(120, 20);
    // copy() gives the baseline pixels of its own, which stay grey while the tracer draws on the
    // surface.
    const QImage before = canvas.surface->GetImage().copy();
    CTracerLine tracer(canvas.context);
    tracer.Start(2, 5, 102, 5, 12);
    std::vector<std::string> ticks;
    bool more = true;
    // Eight ticks are expected; the limit of 12 ends the loop if Tick keeps returning true.
    for (int i = 0; i < 12 && more; ++i) {
        more = tracer.Tick(canvas.context);
        ticks.push_back(std::to_string(tracer.GetDrawnCount()) + "/" + std::to_string(tracer.GetErasedCount()) +
                        (more ? "" : " done"));
        if (i == 3) {
            // Segment k runs from 24 k to 24 k + 12 along the line, each in its slot's pen.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(canvas.At(2 + 24 * k + 6, 5), kSlotColours[k]) << k;
            // 18 pixels along lies in the gap between the first segment, 0 to 12, and the second,
            // which starts at 24.
            EXPECT_EQ(canvas.At(2 + 18, 5), kGrey);
        }
    }
    // No tick both draws and erases: four draw, four erase, and the one that erases the last
    // segment already returns false.
    EXPECT_EQ(ticks, (std::vector<std::string>{"1/0", "2/0", "3/0", "4/0", "4/1", "4/2", "4/3", "4/4 done"}));
    EXPECT_EQ(canvas.surface->GetImage(), before);
}

TEST(CTracerLine, ShortVerticalAndEmptyLines)
{
    QtTestApplication();
    struct CCase {
        const char* name;
        CPixelPoint from;
        CPixelPoint to;
        int length;
        int segments;
        CPixelPoint drawn; // a pixel of the first segment
    };
    // A segment counts only when it fits whole. Upward, 38 pixels hold 0 to 12 and 24 to 36. The
    // steep line is about 41 long and holds 0 to 10 and 20 to 30; its sample lies 8 rows down, so
    // 8 * 10 / 40 = 2 columns right. A length of 30 is cut to 12, which lets 40 pixels hold two
    // segments.
    const CCase cases[] = {
        {"vertical, upward", {10, 40}, {10, 2}, 12, 2, {10, 34}},
        {"steep, x following the slope", {10, 2}, {20, 42}, 10, 2, {12, 10}},
        {"shorter than one segment", {5, 5}, {12, 5}, 12, 0, {-1, -1}},
        {"no length", {8, 8}, {8, 8}, 12, 0, {-1, -1}},
        {"segment capped at 12", {0, 5}, {40, 5}, 30, 2, {11, 5}},
    };
    for (const CCase& c : cases) {
        CCanvas canvas(50, 50);
        const QImage before = canvas.surface->GetImage().copy();
        CTracerLine tracer(canvas.context);
        tracer.Start(c.from.x, c.from.y, c.to.x, c.to.y, c.length);
        int ticks = 0;
        while (tracer.Tick(canvas.context) && ticks < 20) {
            if (ticks == 0) {
                EXPECT_EQ(canvas.At(c.drawn.x, c.drawn.y), kSlotColours[0]) << c.name;
            }
            ++ticks;
        }
        EXPECT_EQ(tracer.GetDrawnCount(), c.segments) << c.name;
        EXPECT_TRUE(tracer.IsFinished()) << c.name;
        EXPECT_EQ(canvas.surface->GetImage(), before) << c.name;
    }
}

TEST(CTracerLine, AStartOutsideIsMovedOntoTheEdgesAlongTheAxesTheLineRunsOn)
{
    // Right and bottom are exclusive: a start at x 400 lands on 299 and one at y 300 on 249.
    const CPixelRect visible{100, 50, 300, 250};
    struct CCase {
        const char* name;
        CPixelPoint start;
        CPixelPoint end;
        CPixelPoint clipped;
    };
    // From (50, 0) to (150, 100) the slope is 1, so moving x to 100 takes y to 50 as well. A line
    // without length has no direction to follow, and its start stays outside.
    const CCase cases[] = {
        {"inside", {150, 60}, {200, 200}, {150, 60}},
        {"left of it, level", {20, 100}, {200, 100}, {100, 100}},
        {"right of it, level", {400, 100}, {200, 100}, {299, 100}},
        {"above it, vertical", {150, 0}, {150, 200}, {150, 50}},
        {"below it, vertical", {150, 300}, {150, 100}, {150, 249}},
        {"left and above", {0, 0}, {200, 100}, {100, 50}},
        {"left, then still above", {50, 0}, {150, 100}, {100, 50}},
        {"no length", {10, 10}, {10, 10}, {10, 10}},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(CTracerLine::ClipStart(c.start, c.end, visible), c.clipped) << c.name;
}

TEST(CArrowPainter, ArrowsAndZeroLengthEllipsesInFullAndHalfHeight)
{
    QtTestApplication();
    const CPenObject pen(PEN_SOLID, 1, kRed);
    struct CCase {
        const char* name;
        bool half;
        CPixelPoint from;
        CPixelPoint to;
        std::vector<CPixelPoint> drawn;
        std::vector<CPixelPoint> clear;
    };
    const CCase cases[] = {
        // Width 8: the shaft 4 each side, the head 8 each side from 8 before the tip.
        {"arrow", false, {10, 30}, {50, 30}, {{50, 30}, {30, 34}, {30, 26}, {42, 37}, {10, 28}}, {{30, 30}, {30, 38}}},
        {"squeezed arrow", true, {10, 30}, {50, 30}, {{50, 30}, {30, 32}, {30, 28}}, {{30, 34}, {30, 30}}},
        {"downward arrow", false, {30, 10}, {30, 50}, {{30, 50}, {26, 30}, {34, 30}}, {{30, 30}}},
        // Radius 3 x 8 / 4 = 6, halved upright when squeezed.
        {"ellipse", false, {30, 30}, {30, 30}, {{36, 30}, {24, 30}, {30, 36}}, {{30, 30}, {30, 33}}},
        {"squeezed ellipse", true, {30, 30}, {30, 30}, {{36, 30}, {30, 33}}, {{30, 36}, {30, 30}}},
    };
    for (const CCase& c : cases) {
        CCanvas canvas(60, 60);
        CArrowPainter painter(canvas.context, pen, c.half);
        painter.Draw(c.from.x, c.from.y, c.to.x, c.to.y, 8);
        // Red within one pixel is enough, so (42, 37) is met by a head corner at y 38. A clear
        // point in turn needs its whole 3 x 3 block free of red.
        const auto near = [&](CPixelPoint p) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (canvas.At(p.x + dx, p.y + dy) == kRed)
                        return true;
            return false;
        };
        for (const CPixelPoint p : c.drawn)
            EXPECT_TRUE(near(p)) << c.name << " at " << p.x << "," << p.y;
        for (const CPixelPoint p : c.clear)
            EXPECT_FALSE(near(p)) << c.name << " at " << p.x << "," << p.y;
    }
}
