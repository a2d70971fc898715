/*
 * Opens one QAudioSink for each started sound and lets it pull samples from that sound's ring
 * through a read-only QIODevice. Start gives back an output only when the format is supported and
 * the sink runs; destroying the output stops the sink. The ring is held by reference and has to
 * outlive the output.
 */
#include "CAudioSinkDevice.h"

#include "CSoundBuffer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>

namespace {
// The sink's source: every read pulls from the ring.
class CRingReader : public QIODevice {
public:
    explicit CRingReader(CSoundBuffer& ring) : m_ring(ring) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_ring.IsPlaying() ? m_ring.GetLength() : 0; }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // A read takes at most one ring length, so a larger request is answered short.
        const auto wanted = static_cast<std::uint32_t>(std::min<qint64>(size, m_ring.GetLength()));
        return m_ring.Pull(reinterpret_cast<std::uint8_t*>(data), wanted);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    CSoundBuffer& m_ring;
};

class CAudioSinkOutput : public CSoundOutput {
public:
    CAudioSinkOutput(const QAudioDevice& device, const QAudioFormat& format, CSoundBuffer& ring)
        : m_reader(ring), m_sink(device, format)
    {
        m_sink.start(&m_reader);
    }
    ~CAudioSinkOutput() override { m_sink.stop(); }
    bool IsRunning() const { return m_sink.error() == QAudio::NoError && m_sink.state() != QAudio::StoppedState; }

private:
    // Declared before the sink and so destroyed after it, because the sink reads from it.
    CRingReader m_reader;
    QAudioSink m_sink;
};
}

CAudioSinkDevice::CAudioSinkDevice(QAudioDevice device) : m_device(std::move(device))
{
}

std::unique_ptr<CSoundOutput> CAudioSinkDevice::Start(const CPcmFormat& format, CSoundBuffer& ring)
{
    QAudioFormat audio;
    audio.setSampleRate(format.samplesPerSecond);
    audio.setChannelCount(format.channels);
    // Any depth other than 8 bits is taken as signed 16-bit samples.
    audio.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!m_device.isFormatSupported(audio))
        return nullptr;
    auto output = std::make_unique<CAudioSinkOutput>(m_device, audio, ring);
    if (!output->IsRunning())
        return nullptr;
    return output;
}
