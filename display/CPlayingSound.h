#pragma once

#include "CSoundBuffer.h"
#include "CSoundDevice.h"
#include "CSoundNotification.h"
#include "CWaveFile.h"

#include <memory>

// One sound of the manager: the open file it streams from, its ring (sized
// once the file's format is known), the ring offset the next fill starts at,
// its id and its notification. Destroying it silences its output before the
// ring goes.
class CPlayingSound {
public:
    ~CPlayingSound()
    {
        if (m_ring)
            m_ring->Stop();
        m_output.reset();
    }

    CWaveFile m_wave;
    std::unique_ptr<CSoundBuffer> m_ring;
    std::uint32_t m_writeOffset = 0;
    int m_id = 0;
    std::unique_ptr<CSoundNotification> m_notification;
    std::unique_ptr<CSoundOutput> m_output; // started and destroyed on the sound thread
};
