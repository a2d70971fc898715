/*
 * Checks the random generator, the global functions built on it and the chooser that picks one of
 * several candidates. A generator's state is a single 32-bit seed that each Next advances, so
 * equal seeds give equal sequences, and most tests compare against a separate reference generator.
 * The choosers share one running generator of their own, apart from the global one, and must not
 * disturb it.
 */
#include "CRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// Each step makes the seed 1103515245 * seed + 12345, cut to 32 bits, so seed 0 gives 12345 first.
// From 0xffffffff, which acts as -1, it gives 12345 - 1103515245, wrapped to 3191464396.
TEST(CRandom, SequenceFromKnownSeeds)
{
    struct Case {
        int seed;
        std::uint32_t seeds[3];
    };
    const Case cases[] = {
        {0, {12345u, 3554416254u, 2802067423u}},
        // -1 is 0xffffffff: the products wrap around in 32 bits.
        {-1, {3191464396u, 288979989u, 288979989u * 1103515245u + 12345u}},
    };
    for (const Case& c : cases) {
        CRandom generator(c.seed);
        for (std::uint32_t expected : c.seeds) {
            const double value = generator.Next();
            EXPECT_EQ(generator.GetSeed(), expected) << c.seed;
            // The number returned uses only the lower 31 bits, scaled by 1 / 2^31, so it stays
            // below 1. The top bit remains in the seed and still affects later steps.
            EXPECT_EQ(value, (expected & 0x7fffffffu) * 4.656612873077393e-10) << c.seed;
            EXPECT_GE(value, 0.0);
            EXPECT_LT(value, 1.0);
        }
    }
    CRandom fromZero(0);
    EXPECT_EQ(fromZero.Next(), 12345 * 4.656612873077393e-10);
}

// The two 16-bit halves change places, which puts the fast-changing low half on top: 0x12345678
// becomes 0x56781234.
TEST(CRandom, ClockSeedTakesTheTimeTruncatedTo32Bits)
{
    struct Case {
        std::int64_t seconds;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {0, 0u},
        {0x12345678, 0x56781234u},
        {0x7fffffff, 0xffff7fffu},
        {0x80000000LL, 0x00000000u},       // the high bit of the upper half is masked off
        {0x123456789LL, 0x67892345u},      // beyond 32 bits the time is truncated
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRandom::SeedFromTime(c.seconds), c.seed) << std::hex << c.seconds;
}

TEST(CRandom, GlobalGeneratorFollowsItsSeed)
{
    SetRandomSeed(1234);
    CRandom reference(1234);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Random(), reference.Next());

    SetRandomSeed(99);
    CRandom dice(99);
    for (int n : {1, 6, 6, 100, 2, 12}) {
        // Each roll uses one number and turns it into 1 to n, so the dice generator stays in step
        // with the global one whatever n is.
        const int roll = RandomInt(n);
        EXPECT_EQ(roll, static_cast<int>(dice.Next() * n) + 1) << n;
        EXPECT_GE(roll, 1);
        EXPECT_LE(roll, n);
    }
}

TEST(CRandom, RandomIntCoversEveryFaceAndNoOther)
{
    SetRandomSeed(5);
    // Rolls index the counts directly, so element 0 stays unused. The two assertions in the loop
    // stop a wrong roll before it is used as an index.
    std::vector<int> faces(8, 0);
    for (int i = 0; i < 6000; ++i) {
        const int roll = RandomInt(6);
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 6);
        ++faces[roll];
    }
    for (int face = 1; face <= 6; ++face)
        EXPECT_GT(faces[face], 850) << face;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RandomInt(1), 1);
}

namespace {

// Runs one choice among count candidates and answers the chosen index, -1
// when none was offered.
int Choose(int count)
{
    // The chooser counts its offers, so each choice needs a new one. The k-th offer is accepted
    // with chance 1 / k and the last accepted one wins. Of three candidates the first therefore
    // stays with 1 * 1/2 * 2/3 = 1/3, like the others, and the number of candidates need not be
    // known beforehand.
    CRandomChooser chooser;
    int chosen = -1;
    for (int i = 0; i < count; ++i)
        if (chooser.Offer())
            chosen = i;
    return chosen;
}

} // namespace

TEST(CRandomChooser, NoCandidateKeepsTheInitialChoiceAndOneIsAlwaysTaken)
{
    CRandomChooser::SetSeed(3);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Choose(0), -1);
        EXPECT_EQ(Choose(1), 0);
    }
}

TEST(CRandomChooser, EveryCandidateIsChosenEquallyOften)
{
    CRandomChooser::SetSeed(11);
    const int candidates = 5;
    const int trials = 20000;
    std::vector<int> chosen(candidates, 0);
    for (int i = 0; i < trials; ++i)
        ++chosen[Choose(candidates)];
    for (int c = 0; c < candidates; ++c)
        EXPECT_NEAR(chosen[c], trials / candidates, 250) << c;
}

TEST(CRandomChooser, ChoosersMadeTogetherContinueOneSequence)
{
    // Two choosers made at once must not repeat each other's draws: they
    // share one running generator, so the second one's draws follow the first.
    CRandomChooser::SetSeed(2024);
    CRandom reference(2024);
    CRandomChooser first;
    CRandomChooser second;
    // The count k starts again at 1 for the second chooser while the numbers run on. The first
    // offer is certain to be accepted but still uses up a number, so the reference must draw for
    // it too.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(first.Offer(), reference.Next() < 1.0 / k) << k;
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(second.Offer(), reference.Next() < 1.0 / k) << k;
}

TEST(CRandomChooser, ChoicesRepeatAfterReseeding)
{
    std::vector<int> runs[2];
    for (std::vector<int>& run : runs) {
        CRandomChooser::SetSeed(77);
        for (int i = 0; i < 40; ++i)
            run.push_back(Choose(7));
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(std::count(runs[0].begin(), runs[0].end(), runs[0][0]), 40) << "not one fixed answer";
}

TEST(CRandomChooser, LeavesTheGlobalSequenceAlone)
{
    SetRandomSeed(31);
    CRandom reference(31);
    EXPECT_EQ(Random(), reference.Next());
    CRandomChooser::SetSeed(31);
    // If the choosers drew from the global generator, these 60 offers would move it on and the
    // next number would no longer match the reference.
    for (int i = 0; i < 10; ++i)
        Choose(6);
    EXPECT_EQ(Random(), reference.Next()) << "choosing drew from the global generator";

    // And reseeding the global generator does not steer the choices.
    CRandomChooser::SetSeed(8);
    SetRandomSeed(1);
    // With 1000 candidates, two choices steered by different seeds would hardly agree by chance.
    const int a = Choose(1000);
    CRandomChooser::SetSeed(8);
    SetRandomSeed(2);
    EXPECT_EQ(Choose(1000), a);
}
