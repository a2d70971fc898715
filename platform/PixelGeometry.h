#pragma once

#include <algorithm>

// Points, sizes and rectangles in pixels. A rectangle is {left, top, right,
// bottom} with right and bottom outside it: its width is right - left.

struct CPixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPixelPoint&) const = default;
};

struct CPixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const CPixelSize&) const = default;
};

struct CPixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static CPixelRect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    CPixelPoint TopLeft() const { return {left, top}; }

    // The common part; empty (all zero) when there is none.
    CPixelRect Intersected(const CPixelRect& other) const
    {
        const CPixelRect common{std::max(left, other.left), std::max(top, other.top),
                                std::min(right, other.right), std::min(bottom, other.bottom)};
        return common.IsEmpty() ? CPixelRect{} : common;
    }
    CPixelRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    bool operator==(const CPixelRect&) const = default;
};
