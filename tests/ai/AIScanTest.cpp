/*
 * Checks the eight orders in which a rectangle of hexes can be scanned. StartScan and AdvanceScan
 * move a cursor through the rectangle until it becomes none, IsNotBeforeInScan must agree with
 * that walk, and ChooseScanOrder picks the order from a start and a target hex.
 */
#include "CAIOrder.h"
#include "CGameAIAnalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The limit of 100 ends the loop if the cursor never becomes none; the largest rectangle used here
// has 16 hexes.
std::vector<CHexPair> Visit(int order, const CHexRect& rect)
{
    std::vector<CHexPair> hexes;
    CHexPair cursor;
    CGameAIAnalysis::StartScan(cursor, order, rect);
    while (!cursor.IsNone() && hexes.size() < 100) {
        hexes.push_back(cursor);
        CGameAIAnalysis::AdvanceScan(cursor, order, rect);
    }
    return hexes;
}

std::string Text(const std::vector<CHexPair>& hexes)
{
    std::string text;
    for (const CHexPair& hex : hexes)
        text += "(" + std::to_string(hex.GetX()) + "," + std::to_string(hex.GetY()) + ")";
    return text;
}

TEST(AIScan, EachOrderWalksTheRectangleFromItsCorner)
{
    CHexRect rect;
    rect.Set(2, 0, 3, 1); // x 2..3, y 0..1
    // Orders 0 to 3 run along x first, 4 to 7 along y first. An odd order starts at the highest x;
    // orders 2, 3, 6 and 7 start at the highest y.
    const char* const expected[8] = {
        "(2,0)(3,0)(2,1)(3,1)", "(3,0)(2,0)(3,1)(2,1)", "(2,1)(3,1)(2,0)(3,0)", "(3,1)(2,1)(3,0)(2,0)",
        "(2,0)(2,1)(3,0)(3,1)", "(3,0)(3,1)(2,0)(2,1)", "(2,1)(2,0)(3,1)(3,0)", "(3,1)(3,0)(2,1)(2,0)",
    };
    for (int order = 0; order < 8; ++order)
        EXPECT_EQ(Text(Visit(order, rect)), expected[order]) << "order " << order;
    EXPECT_TRUE(Visit(0, CHexRect()).empty());
}

TEST(AIScan, LaterHexesOfAScanAreNotBeforeEarlierOnes)
{
    CHexRect rect;
    rect.Set(1, 2, 4, 5);
    for (int order = 0; order < 8; ++order) {
        const std::vector<CHexPair> hexes = Visit(order, rect);
        // The comparison below needs the full walk of 4 by 4 hexes. A hex also counts as not
        // before itself.
        ASSERT_EQ(hexes.size(), 16u) << "order " << order;
        for (size_t a = 0; a < hexes.size(); ++a) {
            for (size_t b = 0; b < hexes.size(); ++b)
                EXPECT_EQ(CGameAIAnalysis::IsNotBeforeInScan(hexes[a], hexes[b], order), b >= a)
                    << "order " << order << " " << a << " " << b;
        }
    }
}

TEST(AIScan, ScanOrderStartsInTheCornerNearestTheTarget)
{
    struct Case {
        int tx, ty, order;
    } cases[] = {{13, 20, 7}, {20, 13, 3}, {5, 10, 0}, {12, 2, 5}, {20, 8, 1}, {8, 2, 4}, {9, 14, 6}, {2, 13, 2}};
    // A greater x adds 1, a greater y adds 2 and a larger offset in y than in x adds 4. From (10,
    // 10), the target (13, 20) is 3 and 10 away, giving 7, while (20, 13) gives 3.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseScanOrder(CHexPair(10, 10), CHexPair(c.tx, c.ty)), c.order) << c.tx << "," << c.ty;
}

} // namespace
