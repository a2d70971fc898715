#pragma once

#include "CHexDirection.h"
#include "Vocabulary.h"

// One hex of the map: its terrain, its place in the map's elevation table and
// one hexside set per hexside layer.
struct CMapCell {
    int terrain = KIND_CLEAR;                            // ETerrain
    int elevationIndex = 0;                              // 0..13
    CHexDirection hexsides[HEXSIDE_LAYER_COUNT] = {};    // by EHexsideLayer

    bool operator==(const CMapCell&) const = default;
};
