#pragma once

#include <QString>

namespace synth {
class Track;
}

// Writes the track as a PCM wave file of the game's format (16 bits, stereo,
// 22050 Hz: a 16-byte "fmt " chunk, then "data"); the old file is replaced
// only once the new one is whole. False when it cannot be written.
bool WriteWave(const QString& path, const synth::Track& track);
