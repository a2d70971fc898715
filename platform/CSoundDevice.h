#pragma once

#include <functional>
#include <memory>

class CSoundBuffer;

// The shape of the samples a sound streams.
struct CPcmFormat {
    int samplesPerSecond;
    int channels;
    int bitsPerSample; // 8 (unsigned) or 16 (signed)
};

// One sound being heard: it pulls from its ring until it is destroyed.
class CSoundOutput {
public:
    virtual ~CSoundOutput() = default;
};

// Where sounds are heard. Outputs are started and destroyed on the one
// thread that streams them.
class CSoundDevice {
public:
    virtual ~CSoundDevice() = default;
    // An output in the format pulling from the ring, already running; null
    // when the device refuses it. The ring outlives the output.
    virtual std::unique_ptr<CSoundOutput> Start(const CPcmFormat& format, CSoundBuffer& ring) = 0;
};

// The device sounds play on: the default audio output, null when the system
// has none. Programs without a listener (tests) give their own.
std::unique_ptr<CSoundDevice> OpenSoundDevice();
using SoundDeviceFactory = std::function<std::unique_ptr<CSoundDevice>()>;
// An empty factory restores the default audio output.
void SetSoundDeviceFactory(SoundDeviceFactory factory);
