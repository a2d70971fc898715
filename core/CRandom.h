#pragma once

#include <cstdint>

// The one generator type behind every chance: a linear congruential
// sequence in 32-bit wrap-around arithmetic.
class CRandom {
public:
    CRandom();                   // seeded from the clock
    explicit CRandom(int seed);
    virtual ~CRandom() = default;

    // The next value, in [0, 1).
    virtual double Next();

    std::uint32_t GetSeed() const { return m_seed; }
    void SetSeed(int seed) { m_seed = static_cast<std::uint32_t>(seed); }

    // The seed taken from a calendar time in seconds: with t the time
    // truncated to 32 bits, (t << 16) + ((t >> 16) & 0x7fff).
    static std::uint32_t SeedFromTime(std::int64_t seconds);

private:
    std::uint32_t m_seed;
};

// The global generator, seeded from the clock before the program's main code
// runs. Play by e-mail re-seeds it so that both players draw the same numbers.
double Random();         // [0, 1)
int RandomInt(int n);    // 1..n
void SetRandomSeed(int seed);

// A uniform choice among candidates met one by one: offer each candidate in
// turn and take it when Offer answers true. The first is always taken and the
// k-th with chance 1/k, so every candidate ends up chosen with equal chance.
//
// Every chooser draws from one generator of their own, seeded once from the
// clock; never from the global generator, whose sequence play by e-mail keeps
// in step between the two machines.
class CRandomChooser {
public:
    CRandomChooser() = default;

    bool Offer();

    // Seeds the generator that every chooser draws from, so that choices can
    // be repeated.
    static void SetSeed(int seed);
    // A value in [0, 1) from the choosers' generator, for the other choices
    // that must stay off the global sequence.
    static double Draw();

private:
    int m_count = 1;
};
