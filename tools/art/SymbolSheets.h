#pragma once

class ArtOutput;

// The marker and symbol sheets under "Map/" (2D large and small, 3D in both
// sizes with the figures) and the blank counter backs.
void WriteSymbolSheets(ArtOutput& out);
