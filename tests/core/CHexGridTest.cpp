/*
 * Checks the grid's column-major storage and its resizing, then the text forms of a hex pair and a
 * rectangle and how a rectangle grows.
 */
#include "CHexGrid.h"
#include "CHexPair.h"
#include "CHexRect.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(CHexGrid, StoresColumnByColumn)
{
    CHexGrid<int> grid(3, 4);
    grid.At(2, 1) = 9;
    EXPECT_EQ(grid.Column(2)[1], 9);
    // Cell (x, y) lies at x * height + y, here 2 * 4 + 1 = 9.
    EXPECT_EQ(&grid.At(2, 1), grid.Column(0) + 2 * 4 + 1);
}

TEST(CHexGrid, ResizeKeepsCellsOnlyWhenTheProductIsUnchanged)
{
    CHexGrid<int> grid(4, 6);
    grid.At(3, 5) = 42;
    grid.Resize(6, 4);
    EXPECT_EQ(grid.GetWidth(), 6);
    EXPECT_EQ(grid.GetHeight(), 4);
    // Both shapes have 24 cells, so the storage stays as it was: the old (3, 5) was cell 3 * 6 + 5
    // = 23, now reached as (5, 3).
    EXPECT_EQ(grid.Column(0)[23], 42);
    grid.Resize(6, 5);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(grid.At(x, y), 0);
}

TEST(CHexGrid, EmptyGridHasNoCells)
{
    CHexGrid<int> grid;
    grid.Resize(0, 0);
    EXPECT_FALSE(grid.Contains(0, 0));
}

TEST(CHexPair, TextFormRoundTrips)
{
    std::ostringstream out;
    CHexPair(12, -1).Write(out);
    EXPECT_EQ(out.str(), "12 -1");
    CHexPair read;
    std::istringstream in(out.str());
    EXPECT_TRUE(read.Read(in));
    EXPECT_EQ(read, CHexPair(12, -1));
    EXPECT_TRUE(CHexPair().IsNone());
}

TEST(CHexRect, SetTakesBothMinimaFirst)
{
    CHexRect rect;
    EXPECT_TRUE(rect.IsEmpty());
    rect.Set(1, 2, 3, 4);
    EXPECT_EQ(rect.m_minX, 1);
    EXPECT_EQ(rect.m_maxX, 3);
    EXPECT_EQ(rect.m_minY, 2);
    EXPECT_EQ(rect.m_maxY, 4);
    std::ostringstream out;
    rect.Write(out);
    // Set takes the minima before the maxima, but the text gives the x range and then the y range.
    EXPECT_EQ(out.str(), "1 3 2 4");
}

TEST(CHexRect, ExtendGrowsFromOneHex)
{
    CHexRect rect;
    rect.Extend(5, 7);
    // The first Extend makes a one-hex rectangle and does not stretch it from (0, 0).
    EXPECT_EQ(rect, (CHexRect{5, 5, 7, 7}));
    rect.Extend(2, 9);
    rect.Extend(6, 0);
    EXPECT_EQ(rect, (CHexRect{2, 6, 0, 9}));
    EXPECT_TRUE(rect.Contains(4, 4));
    EXPECT_FALSE(rect.Contains(7, 4));
}
