#pragma once

class MediaOutput;

// The sound effects: a firing and an impact sound for each weapon class,
// assaults, mines, bombs, air units and arrivals.
void WriteEffectSounds(MediaOutput& out);
// The fanfares of the victory pictures and the cover, and the background
// tracks of distant battle.
void WriteMusic(MediaOutput& out);
