#pragma once

#include "CSoundDevice.h"

#include <QAudioDevice>

// The system's audio output: each sound is a QAudioSink of its own format
// pulling from its ring.
class CAudioSinkDevice : public CSoundDevice {
public:
    explicit CAudioSinkDevice(QAudioDevice device);
    std::unique_ptr<CSoundOutput> Start(const CPcmFormat& format, CSoundBuffer& ring) override;

private:
    QAudioDevice m_device;
};
