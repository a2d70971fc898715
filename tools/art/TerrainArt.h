#pragma once

class ArtOutput;

// The terrain sheets under "Map/": ground in each condition, features,
// hexsides, roads, water and the 3D pieces, in both sizes.
void WriteTerrainSheets(ArtOutput& out);
