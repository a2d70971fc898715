/*
 * Mixes sounds by summing sources into the two sample buffers of a Track. Each source turns its
 * times into frames, makes one mono value per frame from sines, noise or both, and passes it to
 * Add, which pans it and adds it to what is already there. Sums may pass full scale until Finish
 * scales them, so Finish comes after the last source. Sources that share an Rng draw from one
 * sequence, so reordering calls or draws changes the noise that follows.
 */
#include "Synth.h"

#include "MediaLayout.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = media::SOUND_RATE;
}

// The state must not be 0, which these shifts would map to 0 forever; the + 1 in the constructor
// keeps seed 0 away from it.
std::uint32_t Rng::Next()
{
    // xorshift32: small, fast, and the same on every machine.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

void LowPass::SetCutoff(double cutoff)
{
    // The clamp keeps the coefficient between 0 and 1, so the output moves towards the input
    // without overshooting. At half the sample rate it is 1 - exp(-pi), about 0.96.
    m_a = 1 - std::exp(-2 * kPi * std::clamp(cutoff, 1.0, kRate / 2) / kRate);
}

Track::Track(double seconds) : m_left(FrameAt(seconds)), m_right(FrameAt(seconds))
{
}

double Track::Seconds() const
{
    return Frames() / kRate;
}

int Track::FrameAt(double seconds)
{
    return static_cast<int>(std::lround(seconds * kRate));
}

void Track::Add(int frame, double value, const Placement& place)
{
    // A source may run past the end of the track; its frames outside are dropped.
    if (frame < 0 || frame >= Frames())
        return;
    // Constant-power panning: pan -1 gives angle 0 and the left channel alone, pan 0 gives pi/4
    // and about 0.71 in both, so the summed power stays the same across the field.
    const double angle = (std::clamp(place.pan, -1.0, 1.0) + 1) * kPi / 4;
    m_left[frame] += static_cast<float>(value * place.gain * std::cos(angle));
    m_right[frame] += static_cast<float>(value * place.gain * std::sin(angle));
}

void Track::Shot(double at, double brightness, double length, double thumpHz, const Placement& place, Rng& rng)
{
    const int start = FrameAt(at);
    // After six decay times the body is down to exp(-6), about 0.25 %, so the cut is hardly heard.
    const int count = FrameAt(length * 6);
    LowPass body(300 + 900 * brightness);
    LowPass crackLow(1500 + 5000 * brightness);
    LowPass crackHigh(8000);
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        const double attack = std::min(1.0, t / 0.0008);
        const double noise = rng.Signed();
        // Both filters take the same noise, so the subtraction thins out its lower part. Each
        // keeps state and must run once per sample.
        const double crack = (crackHigh(noise) - crackLow(noise) * 0.3) * std::exp(-t / (0.012 + 0.02 * brightness));
        const double rumble = body(noise) * 2.5 * std::exp(-t / length);
        // The quadratic phase makes the pitch fall as thumpHz * (1 - 0.6 * t / length): at t =
        // length it is down to 40 %.
        const double thump = std::sin(2 * kPi * thumpHz * t * (1 - 0.3 * t / length)) * std::exp(-t / (length * 0.6));
        Add(start + i, attack * (crack * brightness + rumble + thump * 0.6), place);
    }
}

void Track::Boom(double at, double size, const Placement& place, Rng& rng)
{
    const int start = FrameAt(at);
    const double decay = 0.25 + 0.5 * size;
    const int count = FrameAt(decay * 6);
    LowPass roar(180 + 120 / size);
    LowPass crackle(3000);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        const double attack = std::min(1.0, t / 0.003);
        const double hz = 28 + 60 * std::exp(-t / 0.08);
        // The pitch falls from 88 Hz towards 28, so the phase is summed step by step; multiplying
        // the current hz by t would give a different pitch.
        phase += 2 * kPi * hz / kRate;
        const double low = std::sin(phase) * std::exp(-t / (decay * 0.5));
        const double rumble = roar(rng.Signed()) * 5 * std::exp(-t / decay);
        // A random click, in about 0.4 % of the samples at first and rarer later. The second draw
        // is made only when a click happens.
        const double debris = rng.Unit() < 0.004 * std::exp(-t / 0.6) ? rng.Signed() : 0;
        Add(start + i, attack * (low + rumble) + crackle(debris) * 2, place);
    }
}

void Track::Whoosh(double at, double length, double fromHz, double toHz, const Placement& place, Rng& rng)
{
    const int start = FrameAt(at);
    const int count = FrameAt(length);
    LowPass low(fromHz);
    LowPass high(fromHz / 2);
    for (int i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / count;
        const double hz = fromHz + (toHz - fromHz) * u;
        // Retuning changes the coefficient but keeps the filter's last output, so the band from hz
        // / 2 to hz * 2 slides without jumps.
        low.SetCutoff(hz * 2);
        high.SetCutoff(hz / 2);
        const double noise = rng.Signed();
        const double envelope = std::sin(kPi * u) * (0.6 + 0.4 * u);
        Add(start + i, (low(noise) - high(noise)) * 2.5 * envelope, place);
    }
}

void Track::Engine(double at, double length, double fromHz, double toHz, double bladeHz, double noise,
                   const Placement& place, Rng& rng)
{
    const int start = FrameAt(at);
    const int count = FrameAt(length);
    LowPass bed(400);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / count;
        const double t = i / kRate;
        const double hz = fromHz + (toHz - fromHz) * u + 0.8 * std::sin(2 * kPi * 0.7 * t);
        phase += 2 * kPi * hz / kRate;
        double tone = 0;
        for (int h = 1; h <= 6; ++h)
            tone += std::sin(h * phase) / h;
        // The level beats between 0.1 and 1.
        const double blades = bladeHz > 0 ? 0.55 + 0.45 * std::cos(2 * kPi * bladeHz * t) : 1;
        // u stays below 1, so the sine is not negative; a negative base would make pow return NaN.
        const double swell = std::pow(std::sin(kPi * u), 1.5);
        Add(start + i, swell * blades * (tone * 0.35 + bed(rng.Signed()) * noise), place);
    }
}

void Track::Jet(double at, double length, double whineHz, const Placement& place, Rng& rng)
{
    const int start = FrameAt(at);
    const int count = FrameAt(length);
    LowPass roarLow(900);
    LowPass roarHigh(120);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / count;
        // Loudest and highest as it passes the middle.
        const double pass = 1 / (1 + 40 * (u - 0.45) * (u - 0.45));
        const double hz = whineHz * (1.25 - 0.5 * u);
        phase += 2 * kPi * hz / kRate;
        const double noise = rng.Signed();
        const double roar = (roarLow(noise) - roarHigh(noise)) * 3;
        // Ramps over the first and last 5 % of the length: pass alone is still about 0.11 at the
        // start, which would click.
        const double edge = std::min(1.0, std::min(u, 1 - u) * 20);
        // The sound crosses from 0.6 left of place.pan to 0.6 right of it; Add clamps what goes
        // beyond the field.
        Add(start + i, edge * pass * (roar + 0.08 * std::sin(phase)), {place.pan + 1.2 * (u - 0.5), place.gain});
    }
}

void Track::Horn(double at, double hz, double length, const Placement& place)
{
    const int start = FrameAt(at);
    const int count = FrameAt(length);
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        const double u = static_cast<double>(i) / count;
        const double attack = std::min(1.0, t / 0.04);
        // The seconds left, over 0.08: the note closes in its last 80 ms whatever its length.
        const double release = std::min(1.0, (1 - u) * count / kRate / 0.08);
        const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
        double tone = 0;
        // Upper harmonics open up with the attack, as a brass note does.
        for (int h = 1; h <= 8; ++h)
            tone += std::sin(2 * kPi * hz * h * vibrato * t) * std::pow(0.62 + 0.2 * attack, h) / h;
        Add(start + i, tone * attack * release * (0.85 + 0.15 * std::exp(-t / 0.2)), place);
    }
}

void Track::Rumble(double level, Rng& rng)
{
    LowPass deep(70);
    LowPass wander(0.3);
    for (int i = 0; i < Frames(); ++i) {
        const double swell = 0.6 + 0.4 * std::sin(2 * kPi * 0.05 * i / kRate);
        const double value = deep(rng.Signed()) * 8 * swell * level;
        Add(i, value, {wander(rng.Signed()) * 20, 1});
    }
}

void Track::Finish(double peak)
{
    float loudest = 0;
    for (int i = 0; i < Frames(); ++i)
        loudest = std::max({loudest, std::abs(m_left[i]), std::abs(m_right[i])});
    // A silent track has no peak to divide by and stays silent.
    const double scale = loudest > 0 ? peak / loudest : 0;
    // Half the track at most, so that the two fades cannot overlap in a very short sound.
    const int fadeIn = std::min(FrameAt(0.004), Frames() / 2);
    const int fadeOut = std::min(FrameAt(0.03), Frames() / 2);
    for (int i = 0; i < Frames(); ++i) {
        double gain = scale;
        if (i < fadeIn)
            gain *= static_cast<double>(i) / fadeIn;
        if (i >= Frames() - fadeOut)
            gain *= static_cast<double>(Frames() - 1 - i) / fadeOut;
        m_left[i] = static_cast<float>(m_left[i] * gain);
        m_right[i] = static_cast<float>(m_right[i] * gain);
    }
}

} // namespace synth
