/*
 * Checks a ring buffer between a writer, which locks and fills the part already played, and an
 * output, which pulls bytes from it. The tests follow byte counts and the play cursor round the
 * end of the ring, when the output runs dry and when playing stops.
 */
#include "CSoundBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
// Fills whatever the ring gives to write with the byte.
void FillWith(CSoundBuffer& ring, std::uint32_t writeOffset, std::uint8_t byte)
{
    const CSoundBuffer::CLock lock = ring.Lock(writeOffset);
    std::memset(lock.first, byte, lock.firstSize);
    if (lock.second)
        std::memset(lock.second, byte, lock.secondSize);
    ring.Unlock(lock);
}

std::vector<std::uint8_t> Pull(CSoundBuffer& ring, std::uint32_t size)
{
    std::vector<std::uint8_t> bytes(size);
    // Cuts the result to the number of bytes delivered, so its size can be checked.
    bytes.resize(ring.Pull(bytes.data(), size));
    return bytes;
}

TEST(CSoundBufferTest, ALockCoversExactlyWhatHasPlayedGoingRoundTheEnd)
{
    CSoundBuffer ring(10, 0);
    CSoundBuffer::CLock lock = ring.Lock(0);
    EXPECT_EQ(lock.firstSize, 10u);
    EXPECT_EQ(lock.secondSize, 0u);
    ring.Unlock(lock);
    EXPECT_EQ(ring.Lock(0).firstSize, 0u) << "all unplayed: nothing to write";

    ring.Play(true);
    Pull(ring, 7);
    // Seven of the ten bytes have played, so seven can be written: from offset 4 six fit before
    // the end and one goes to the start.
    lock = ring.Lock(4);
    EXPECT_EQ(lock.first - ring.Lock(0).first, 4);
    EXPECT_EQ(lock.firstSize, 6u);
    EXPECT_EQ(lock.secondSize, 1u);
    EXPECT_EQ(lock.second, ring.Lock(0).first);
}

TEST(CSoundBufferTest, AnOutputAheadOfTheWriterGetsSilenceAndTheCursorWaits)
{
    CSoundBuffer ring(8, 0x80);
    ring.Play(true);
    EXPECT_EQ(Pull(ring, 3), std::vector<std::uint8_t>(3, 0x80));
    EXPECT_EQ(ring.GetPlayCursor(), 0u);
    FillWith(ring, 0, 5);
    EXPECT_EQ(Pull(ring, 6), std::vector<std::uint8_t>(6, 5));
    // Six of the eight bytes are gone, so two are left and silence fills the rest. The cursor has
    // wrapped to 0 and stays there.
    EXPECT_EQ(Pull(ring, 4), (std::vector<std::uint8_t>{5, 5, 0x80, 0x80}));
    EXPECT_EQ(ring.GetPlayCursor(), 0u);
    EXPECT_TRUE(ring.IsPlaying());
}

TEST(CSoundBufferTest, PlayedOnceItStopsAtItsEnd)
{
    CSoundBuffer ring(8, 0);
    FillWith(ring, 0, 9);
    EXPECT_TRUE(Pull(ring, 4).empty()) << "nothing before Play";
    ring.Play(false);
    EXPECT_EQ(Pull(ring, 5).size(), 5u);
    // Five and three make up the eight bytes; without looping, playing then ends.
    EXPECT_EQ(Pull(ring, 5).size(), 3u);
    EXPECT_FALSE(ring.IsPlaying());
    EXPECT_TRUE(Pull(ring, 5).empty());
}
} // namespace
