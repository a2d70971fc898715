#pragma once

// Chooses Qt Multimedia's FFmpeg backend, which plays the game's videos with
// the libraries Debian's Qt brings, unless the user's environment names
// another. It must run before the first media object (player, audio device
// list or sink) exists; later calls change nothing.
void SelectMediaBackend();
