/*
 * Builds each sheet's file name from its kind, size and ground condition, and loads both sizes
 * into a table indexed by sheet and size. The order of the enumeration carries the logic: the
 * fixed sheets are loaded over the range below FIXED_SHEET_COUNT, the ground-condition sheets over
 * the rest. Loading a sheet again replaces its surfaces.
 */
#include "CTerrainSheets.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "Vocabulary.h"

namespace {
// File stems of the fixed sheets, in ETerrainSheet order; "100.bmp" or
// "50.bmp" follows.
constexpr const char* kFixedStems[SHEET_2D_SYMBOLS] = {
    "2DFeatures",  "2DTrails",    "2DPrimary",  "2DSecondary", "2DFords",     "2DRails",
    "2DDamage",    "2DHexSides",  "3DWater",    "3DSmBridges", "3DRails",     "3DDamage",
    "3DDrops",     "3DFeatures",  "3DPrimary",  "3DTrails",    "3DLgBridges", "3DSecondary",
    "3DStreams",   "3DRivers",    "3DCanals",   "3DGullies",   "3DSandDunes", "3DWalls",
};

const char* GroundSet(int groundCondition)
{
    switch (groundCondition) {
    case CONDITION_SOFT: return "Soft";
    case CONDITION_MUD: return "Mud";
    case CONDITION_SNOW:
    case CONDITION_FROZEN: return "Snow";
    default: return "Normal";
    }
}

bool IsSnowSet(int groundCondition)
{
    return groundCondition == CONDITION_SNOW || groundCondition == CONDITION_FROZEN;
}
}

CTerrainSheets::CTerrainSheets() = default;
CTerrainSheets::~CTerrainSheets() = default;

std::string CTerrainSheets::GetFileName(ETerrainSheet sheet, bool half, int groundCondition)
{
    const std::string size = half ? "50.bmp" : "100.bmp";
    std::string name = art::MAP_FOLDER;
    switch (sheet) {
    case SHEET_2D_SYMBOLS: return name + (half ? "2DSymbolsSm.bmp" : "2DSymbolsLg.bmp");
    case SHEET_3D_SYMBOLS: return name + "3DSymbols" + size;
    case SHEET_2D_GROUND: return name + "2D" + GroundSet(groundCondition) + size;
    case SHEET_3D_GROUND: return name + "3D" + GroundSet(groundCondition) + size;
    case SHEET_3D_TREES: return name + (IsSnowSet(groundCondition) ? "3DTreesSnow" : "3DTrees") + size;
    // Only sheets before SHEET_2D_SYMBOLS may get here, as the stem table ends there; a sheet
    // added after it needs its own case.
    default: return name + kFixedStems[sheet] + size;
    }
}

void CTerrainSheets::Load(ETerrainSheet sheet, int groundCondition)
{
    for (const bool half : {false, true}) {
        auto surface = std::make_unique<CBitmapSurface>(GetFileName(sheet, half, groundCondition).c_str());
        surface->SetColourKeyFromFirstPixel();
        // The assignment destroys the surface held before, so a pointer got earlier from Get for
        // this sheet must not be kept across a reload.
        m_sheets[sheet][half ? 1 : 0] = std::move(surface);
    }
}

void CTerrainSheets::LoadFixedSheets()
{
    // The condition passed here has no effect, since the names of the fixed sheets do not depend
    // on it.
    for (int sheet = 0; sheet < FIXED_SHEET_COUNT; ++sheet)
        Load(static_cast<ETerrainSheet>(sheet), CONDITION_NORMAL);
}

void CTerrainSheets::LoadGroundConditionSheets(int groundCondition)
{
    for (int sheet = FIXED_SHEET_COUNT; sheet < TERRAIN_SHEET_COUNT; ++sheet)
        Load(static_cast<ETerrainSheet>(sheet), groundCondition);
}
