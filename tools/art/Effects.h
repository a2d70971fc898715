#pragma once

class ArtOutput;

// Explosion and muzzle-flash animations under "Map/", both sizes.
void WriteEffectSheets(ArtOutput& out);
