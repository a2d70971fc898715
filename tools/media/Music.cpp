/*
 * Composes the victory, draw and cover fanfares and the battle backgrounds, and hands each
 * finished track to MediaOutput::Sound. Since that call sets the peak, the levels here matter only
 * relative to others in the same track. Seeds are fixed numbers, one for each track.
 */
#include "MediaLayout.h"
#include "MediaOutput.h"
#include "Sounds.h"
#include "Synth.h"

#include <cmath>
#include <initializer_list>

using synth::Rng;
using synth::Track;

namespace {

// Equal temperament from note 69 at 440 Hz: twelve notes up double the frequency, so 57 gives 220
// Hz.
double Pitch(int midiNote)
{
    return 440 * std::pow(2.0, (midiNote - 69) / 12.0);
}

struct Note {
    int pitch; // MIDI note number
    double length;
};

// A tune on two horns an octave apart, ending on a held chord, with drum
// strokes under the first beats.
Track Fanfare(std::initializer_list<Note> tune, std::initializer_list<int> chord, int drums, std::uint32_t seed)
{
    double length = 0;
    for (const Note& note : tune)
        length += note.length;
    Track t(length + 0.6);
    Rng rng(seed);
    double at = 0.02;
    for (const Note& note : tune) {
        // Each note lasts 2% longer than its step, so that it runs into the next without a gap.
        t.Horn(at, Pitch(note.pitch), note.length * 1.02, {-0.25, 0.5});
        t.Horn(at, Pitch(note.pitch - 12), note.length * 1.02, {0.25, 0.35});
        at += note.length;
    }
    // The tune must have at least one note, or this reads before the list.
    const double held = tune.end()[-1].length;
    // `at` is now the end of the tune, so the chord enters with the last note and outlasts it by
    // 0.4 s. For side 0 the tune takes 2.71 s: the chord sounds from 1.43 to 3.13 s in a track of
    // 3.31 s.
    for (const int pitch : chord)
        t.Horn(at - held, Pitch(pitch), held + 0.4, {0, 0.3});
    for (int i = 0; i < drums; ++i)
        t.Shot(0.02 + i * 0.25, 0.1, 0.25, 55, {0, 0.6}, rng);
    return t;
}

// Distant battle: a rolling rumble, far guns and explosions, now and then a
// machine gun or an aircraft.
Track Background(double seconds, std::uint32_t seed)
{
    Track t(seconds);
    Rng rng(seed);
    t.Rumble(0.35, rng);
    // Starts stop 2.5 s before the end so that the longest explosion, 2.2 s, still fits; the loops
    // below leave room in the same way.
    for (double at = rng.Between(0.3, 1); at < seconds - 2.5; at += rng.Between(0.6, 2.8))
        t.Boom(at, rng.Between(1.2, 2.2), {rng.Between(-0.9, 0.9), rng.Between(0.15, 0.45)}, rng);
    for (double at = rng.Between(2, 5); at < seconds - 3; at += rng.Between(4, 9)) {
        const int shots = 6 + static_cast<int>(rng.Between(0, 10));
        // Drawn once a burst, so the gun stays in one place while it fires.
        const double pan = rng.Between(-0.9, 0.9);
        for (int i = 0; i < shots; ++i)
            t.Shot(at + i * 0.09, 0.2, 0.05, 120, {pan, 0.12}, rng);
    }
    for (double at = rng.Between(6, 12); at < seconds - 4; at += rng.Between(12, 20))
        t.Engine(at, 3.5, 70, 60, 11, 0.3, {rng.Between(-0.5, 0.5), 0.15}, rng);
    return t;
}

} // namespace

void WriteMusic(MediaOutput& out)
{
    using namespace media;
    Track side0 = Fanfare({{67, 0.22}, {72, 0.22}, {76, 0.22}, {79, 0.55}, {76, 0.2}, {79, 1.3}}, {60, 64, 67}, 4, 1);
    out.Sound(SIDE0_VICTORY_SOUND, side0);
    Track side1 = Fanfare({{69, 0.3}, {72, 0.3}, {76, 0.3}, {81, 0.6}, {77, 0.3}, {76, 1.3}}, {57, 60, 64}, 4, 2);
    out.Sound(SIDE1_VICTORY_SOUND, side1);
    Track draw = Fanfare({{67, 0.4}, {72, 0.4}, {74, 0.8}, {72, 0.4}, {67, 1.3}}, {60, 65, 67}, 0, 3);
    out.Sound(DRAW_SOUND, draw);
    Track cover = Fanfare({{60, 0.2}, {60, 0.1}, {60, 0.1}, {67, 0.4}, {64, 0.2}, {67, 0.2}, {72, 0.9}}, {60, 64, 67},
                          6, 4);
    out.Sound(COVER_SOUND, cover);

    for (int n = 0; n < BACKGROUND_SOUNDS; ++n) {
        Track track = Background(20 + 10 * n, 800 + n);
        out.Sound(QString::fromStdString(NumberedName(BACKGROUND_SOUND, n)), track);
    }
}
