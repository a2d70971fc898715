/*
 * Moves sound from a writer to an output through one ring, where the count of unplayed bytes
 * decides which part belongs to whom. The writer calls Lock, fills the parts it gets and calls
 * Unlock, which raises the count; Pull copies counted bytes out and lowers it. The mutex guards
 * cursor, count and flags, but is not held while the writer fills its parts.
 */
#include "CSoundBuffer.h"

#include <algorithm>
#include <cstring>

CSoundBuffer::CSoundBuffer(std::uint32_t length, std::uint8_t silence) : m_bytes(length, silence), m_silence(silence)
{
}

std::uint32_t CSoundBuffer::GetPlayCursor() const
{
    std::lock_guard lock(m_mutex);
    return m_playCursor;
}

std::uint32_t CSoundBuffer::GetUnplayed() const
{
    std::lock_guard lock(m_mutex);
    return m_unplayed;
}

CSoundBuffer::CLock CSoundBuffer::Lock(std::uint32_t writeOffset)
{
    std::lock_guard guard(m_mutex);
    const std::uint32_t length = GetLength();
    CLock lock;
    if (length == 0)
        return lock;
    writeOffset %= length;
    // With length 100, cursor 30 and 50 bytes unplayed, write offset 80 gives 20 bytes at 80 and
    // 30 at 0, ending at the cursor.
    const std::uint32_t played = length - m_unplayed;
    lock.first = m_bytes.data() + writeOffset;
    lock.firstSize = std::min(played, length - writeOffset);
    if (played > lock.firstSize) {
        lock.second = m_bytes.data();
        lock.secondSize = played - lock.firstSize;
    }
    return lock;
}

void CSoundBuffer::Unlock(const CLock& lock)
{
    std::lock_guard guard(m_mutex);
    // The cap keeps length - m_unplayed in Lock from wrapping below zero.
    m_unplayed = std::min(GetLength(), m_unplayed + lock.firstSize + lock.secondSize);
}

void CSoundBuffer::Play(bool looping)
{
    std::lock_guard lock(m_mutex);
    m_playing = true;
    m_looping = looping;
}

void CSoundBuffer::Stop()
{
    std::lock_guard lock(m_mutex);
    m_playing = false;
}

bool CSoundBuffer::IsPlaying() const
{
    std::lock_guard lock(m_mutex);
    return m_playing;
}

bool CSoundBuffer::IsLooping() const
{
    std::lock_guard lock(m_mutex);
    return m_looping;
}

std::uint32_t CSoundBuffer::Pull(std::uint8_t* out, std::uint32_t size)
{
    std::lock_guard lock(m_mutex);
    const std::uint32_t length = GetLength();
    std::uint32_t given = 0;
    while (m_playing && given < size) {
        if (m_unplayed == 0) {
            // The writer is late: silence, and the cursor waits for it.
            std::memset(out + given, m_silence, size - given);
            return size;
        }
        // One copy stops at the ring's end: from cursor 90 of 100, a looped pull of 30 takes 10
        // bytes, then 20 from the start.
        const std::uint32_t count = std::min({size - given, m_unplayed, length - m_playCursor});
        std::memcpy(out + given, m_bytes.data() + m_playCursor, count);
        given += count;
        m_unplayed -= count;
        m_playCursor += count;
        if (m_playCursor == length) {
            m_playCursor = 0;
            if (!m_looping)
                m_playing = false;
        }
    }
    return given;
}
