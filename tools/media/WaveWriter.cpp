/*
 * Builds the whole wave file in memory, a 44-byte header and then the samples, left before right
 * in each frame, and writes it in one go.
 */
#include "WaveWriter.h"

#include "MediaLayout.h"
#include "Synth.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {
// Low byte first, as RIFF wants: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void Put(QByteArray& out, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutSample(QByteArray& out, float value)
{
    // Values beyond full scale are clipped, as they would wrap around to the other sign.
    const long sample = std::lround(std::clamp(value, -1.0f, 1.0f) * 32767);
    Put(out, static_cast<quint16>(static_cast<qint16>(sample)), 2);
}
}

bool WriteWave(const QString& path, const synth::Track& track)
{
    using namespace media;
    const quint32 blockAlign = SOUND_CHANNELS * SOUND_BITS / 8;
    const quint32 dataSize = static_cast<quint32>(track.Frames()) * blockAlign;
    QByteArray out;
    out.reserve(44 + static_cast<int>(dataSize));
    out += "RIFF";
    // The size leaves out the 8 bytes of "RIFF" and itself: 44 - 8 = 36.
    Put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, SOUND_CHANNELS, 2);
    Put(out, SOUND_RATE, 4);
    Put(out, SOUND_RATE * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, SOUND_BITS, 2);
    out += "data";
    Put(out, dataSize, 4);
    for (int i = 0; i < track.Frames(); ++i) {
        PutSample(out, track.Left()[i]);
        PutSample(out, track.Right()[i]);
    }
    QSaveFile file(path);
    // Without the commit QSaveFile drops what was written.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}
