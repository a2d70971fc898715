#pragma once

#include <memory>
#include <string>

class CBitmapSurface;

// The bitmap sheets of the terrain view, each in a full-size ("100") and a
// half-size ("50") variant, loaded from "Map/" with the colour key of their
// top-left pixel. The fixed sheets come first; the ground-condition sheets
// (2D and 3D ground, 3D trees) are swapped when the ground condition changes.
enum ETerrainSheet : int {
    SHEET_2D_FEATURES,
    SHEET_2D_TRAILS,
    SHEET_2D_PRIMARY,
    SHEET_2D_SECONDARY,
    SHEET_2D_FORDS,
    SHEET_2D_RAILS,
    SHEET_2D_DAMAGE,
    SHEET_2D_HEXSIDES,
    SHEET_3D_WATER,
    SHEET_3D_SM_BRIDGES,
    SHEET_3D_RAILS,
    SHEET_3D_DAMAGE,
    SHEET_3D_DROPS,
    SHEET_3D_FEATURES,
    SHEET_3D_PRIMARY,
    SHEET_3D_TRAILS,
    SHEET_3D_LG_BRIDGES,
    SHEET_3D_SECONDARY,
    SHEET_3D_STREAMS,
    SHEET_3D_RIVERS,
    SHEET_3D_CANALS,
    SHEET_3D_GULLIES,
    SHEET_3D_SAND_DUNES,
    SHEET_3D_WALLS,
    SHEET_2D_SYMBOLS, // "2DSymbolsLg" full, "2DSymbolsSm" half
    SHEET_3D_SYMBOLS,
    FIXED_SHEET_COUNT,
    SHEET_2D_GROUND = FIXED_SHEET_COUNT,
    SHEET_3D_GROUND,
    SHEET_3D_TREES,
    TERRAIN_SHEET_COUNT,
};

class CTerrainSheets {
public:
    CTerrainSheets();
    ~CTerrainSheets();
    CTerrainSheets(const CTerrainSheets&) = delete;
    CTerrainSheets& operator=(const CTerrainSheets&) = delete;

    // The file under "Map/" that holds a sheet; the ground condition picks the
    // set of the ground-condition sheets (Normal for a value outside 0..4).
    static std::string GetFileName(ETerrainSheet sheet, bool half, int groundCondition);

    void LoadFixedSheets();
    void LoadGroundConditionSheets(int groundCondition);
    // Null before loading; a sheet that failed to load has no surface.
    const CBitmapSurface* Get(ETerrainSheet sheet, bool half) const { return m_sheets[sheet][half ? 1 : 0].get(); }

private:
    void Load(ETerrainSheet sheet, int groundCondition);

    std::unique_ptr<CBitmapSurface> m_sheets[TERRAIN_SHEET_COUNT][2];
};
