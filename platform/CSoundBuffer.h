#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// The ring of bytes one sound streams through: a writer fills the part that
// has played, the output pulls from the play cursor. Playing it looped
// wraps at its end; played once it stops there.
//
// The ring counts the bytes written and not yet played, so a fill never
// reaches audio still to be heard, and an output that runs ahead of the
// writer gets silence without moving the cursor.
//
// Fill and pull may run on different threads.
class CSoundBuffer {
public:
    // The parts of the ring a fill may write: from the write offset up to the
    // play cursor, going round the end; the second part starts at 0.
    struct CLock {
        std::uint8_t* first = nullptr;
        std::uint32_t firstSize = 0;
        std::uint8_t* second = nullptr;
        std::uint32_t secondSize = 0;
    };

    // A ring of the given length; silence is the byte an empty sample holds
    // (0x80 for 8-bit sound, 0 otherwise).
    CSoundBuffer(std::uint32_t length, std::uint8_t silence);

    std::uint32_t GetLength() const { return static_cast<std::uint32_t>(m_bytes.size()); }
    std::uint8_t GetSilence() const { return m_silence; }
    std::uint32_t GetPlayCursor() const;
    std::uint32_t GetUnplayed() const;

    // Everything already played, from the write offset on. The parts stay the
    // writer's until Unlock, which counts them as unplayed.
    CLock Lock(std::uint32_t writeOffset);
    void Unlock(const CLock& lock);

    void Play(bool looping);
    void Stop();
    bool IsPlaying() const;
    bool IsLooping() const;

    // The output's side: copies up to the size from the play cursor and moves
    // it on; the answer is the bytes given, fewer than asked only when a
    // sound played once reaches the ring's end (it then stops). Nothing while
    // stopped.
    std::uint32_t Pull(std::uint8_t* out, std::uint32_t size);

private:
    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_bytes;
    std::uint8_t m_silence;
    std::uint32_t m_playCursor = 0;
    std::uint32_t m_unplayed = 0;
    bool m_playing = false;
    bool m_looping = false;
};
