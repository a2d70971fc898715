#pragma once

#include "CParameterData.h"

// Movement tables of the rules tests, the same for every class unless named:
// land terrain 6 points (forest 12; marsh 9 on foot, closed to vehicles),
// water 2 for ships only; roads: trail 4, secondary 3, primary 2, rail 5;
// stream 2, gully 3, canal 8 (closed to tracks), river closed, fords and
// bridges 0, dune 1, embankment 2, dike 4, escarpment 5 (closed to tracks),
// cliff closed. The ground condition multiplies by 100, 150 (soft), 200
// (mud), 150 (snow) and 100 (frozen) percent.
inline void SetMovementTables(CParameterData& parameters)
{
    constexpr int conditionPercent[CParameterData::GROUND_CONDITION_COUNT] = {100, 150, 200, 150, 100};
    constexpr int hexsideCost[HEXSIDE_LAYER_COUNT] = {4, 3, 2, 5, 2, 3, 8, -1, 0, 0, 0, 0, 1, 2, 4, 5, -1};
    for (int c = 0; c < MOVEMENT_CLASS_COUNT; ++c) {
        for (int g = 0; g < CParameterData::GROUND_CONDITION_COUNT; ++g)
            parameters.m_movementModifier[g][c] = conditionPercent[g];
        const bool naval = c == MOVEMENT_NAVAL;
        for (int t = 0; t < TERRAIN_COUNT; ++t)
            parameters.m_terrainMovementCost[t][c] = naval ? 0 : 6;
        parameters.m_terrainMovementCost[KIND_FOREST][c] = naval ? 0 : 12;
        parameters.m_terrainMovementCost[KIND_WATER][c] = naval ? 2 : 0;
        parameters.m_terrainMovementCost[KIND_IMPASSIBLE][c] = 0;
        const bool vehicle = c >= MOVEMENT_MOTORCYCLE && c <= MOVEMENT_TRACKED;
        parameters.m_terrainMovementCost[KIND_MARSH][c] = vehicle || naval ? 0 : 9;
        for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer)
            parameters.m_hexsideMovementCost[layer][c] = hexsideCost[layer];
    }
    parameters.m_hexsideMovementCost[HEXSIDE_CANAL][MOVEMENT_TRACKED] = -1;
    parameters.m_hexsideMovementCost[HEXSIDE_ESCARP][MOVEMENT_TRACKED] = -1;
}
