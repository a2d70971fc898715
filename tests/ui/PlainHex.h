#pragma once

#include "CHexMap.h"

// A hex of the map with clear terrain and no hexside feature of its own.
inline bool IsPlainHex(const CHexMap& map, int x, int y)
{
    if (!map.IsOnMap(x, y) || map.GetTerrain(x, y) != KIND_CLEAR)
        return false;
    for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
        if (!map.GetHexsides(x, y, layer).IsEmpty())
            return false;
    return true;
}
