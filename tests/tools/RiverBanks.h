#pragma once

#include "CHexMap.h"

#include <utility>
#include <vector>

// The hexes reachable from the map's west edge without crossing a River
// hexside, or, with overCrossings, also over the bridges and fords on it.
// Indexed [x][y].
inline std::vector<std::vector<bool>> ReachFromWestEdge(const CHexMap& map, bool overCrossings)
{
    constexpr int kCrossings[] = {HEXSIDE_FORD, HEXSIDE_LT_BRIDGE, HEXSIDE_MED_BRIDGE,
                                  HEXSIDE_HVY_BRIDGE};
    std::vector<std::vector<bool>> reached(map.GetWidth(), std::vector<bool>(map.GetHeight(), false));
    std::vector<std::pair<int, int>> open;
    for (int y = 0; y < map.GetHeight(); ++y) {
        reached[0][y] = true;
        open.push_back({0, y});
    }
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx = 0;
            int ny = 0;
            if (!map.GetNeighbour(d, x, y, nx, ny) || reached[nx][ny])
                continue;
            bool crossed = false;
            for (const int crossing : kCrossings)
                crossed = crossed || map.GetHexsides(x, y, crossing).Contains(d.GetValue());
            if (map.GetHexsides(x, y, HEXSIDE_RIVER).Contains(d.GetValue()) && !(overCrossings && crossed))
                continue;
            reached[nx][ny] = true;
            open.push_back({nx, ny});
        }
    }
    return reached;
}
