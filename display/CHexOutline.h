#pragma once

#include "PixelGeometry.h"

// A short polyline of map pixels: a hex outline, prism or marker.
struct CHexOutline {
    static constexpr int kMaxPoints = 9;

    CPixelPoint points[kMaxPoints];
    int count = 0;

    void Add(int x, int y)
    {
        if (count < kMaxPoints)
            points[count++] = {x, y};
    }
};
