#pragma once

#include <cstdint>
#include <vector>

// Building blocks of the synthesised sounds: a stereo track of floating
// samples (full scale 1.0) at the game's rate, and the sources and filters
// the effects and music are mixed from. Everything is deterministic: noise
// comes from a seeded generator of our own, so a build writes the same bytes
// every time.
namespace synth {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    std::uint32_t Next();
    // Uniform in [0, 1) and in [-1, 1).
    double Unit() { return (Next() >> 8) / 16777216.0; }
    double Signed() { return 2 * Unit() - 1; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint32_t m_state;
};

// A one-pole low-pass filter; its cutoff may change from sample to sample.
class LowPass {
public:
    explicit LowPass(double cutoff) { SetCutoff(cutoff); }
    void SetCutoff(double cutoff);
    double operator()(double x) { return m_y += m_a * (x - m_y); }

private:
    double m_a = 1;
    double m_y = 0;
};

// What one sound event adds: where it sits in the stereo field (-1 left,
// +1 right) and how loud it is.
struct Placement {
    double pan = 0;
    double gain = 1;
};

class Track {
public:
    explicit Track(double seconds);

    int Frames() const { return static_cast<int>(m_left.size()); }
    double Seconds() const;
    static int FrameAt(double seconds);
    const std::vector<float>& Left() const { return m_left; }
    const std::vector<float>& Right() const { return m_right; }

    void Add(int frame, double value, const Placement& place);

    // A gunshot: a crack of filtered noise with a body and a low thump.
    // Brightness 0 (dull) .. 1 (sharp); length the decay in seconds.
    void Shot(double at, double brightness, double length, double thumpHz, const Placement& place, Rng& rng);
    // An explosion: a falling low sine under a long rumble of noise, with
    // crackling debris; size about 0.3 (grenade) .. 2 (heavy bomb).
    void Boom(double at, double size, const Placement& place, Rng& rng);
    // A rushing sound whose pitch rises (rockets, missiles, gliding air).
    void Whoosh(double at, double length, double fromHz, double toHz, const Placement& place, Rng& rng);
    // An engine: harmonics of a base pitch that drifts from one value to
    // another, beating at the blade rate (0: none), with a bed of noise.
    // Its level swells in and out over the length.
    void Engine(double at, double length, double fromHz, double toHz, double bladeHz, double noise,
                const Placement& place, Rng& rng);
    // A jet: roaring noise over a whine that falls past the listener.
    void Jet(double at, double length, double whineHz, const Placement& place, Rng& rng);
    // A brass-like note of a pitch, length and loudness.
    void Horn(double at, double hz, double length, const Placement& place);
    // A low rolling rumble over the whole track (distant battle).
    void Rumble(double level, Rng& rng);

    // Scales the track so its loudest sample is the peak, and fades its ends
    // in and out so it starts and stops at silence.
    void Finish(double peak);

private:
    std::vector<float> m_left;
    std::vector<float> m_right;
};

} // namespace synth
