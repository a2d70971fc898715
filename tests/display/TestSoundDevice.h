#pragma once

#include "CSoundBuffer.h"
#include "CSoundDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// A sound device without hardware: every output is a record the test pulls
// by hand, so it sees exactly the bytes that were streamed.
class CTestSoundDevice : public CSoundDevice {
public:
    struct COutput {
        CPcmFormat format;
        CSoundBuffer* ring;
        std::atomic<bool> alive{true};

        // The bytes the output would play next.
        std::vector<std::uint8_t> Pull(std::uint32_t size)
        {
            std::vector<std::uint8_t> bytes(size);
            bytes.resize(alive ? ring->Pull(bytes.data(), size) : 0);
            return bytes;
        }
    };

    // Shared between the device the manager owns and the test.
    struct CState {
        std::mutex mutex;
        std::vector<std::shared_ptr<COutput>> outputs;
        bool refuse = false;
    };

    explicit CTestSoundDevice(std::shared_ptr<CState> state) : m_state(std::move(state)) {}

    std::unique_ptr<CSoundOutput> Start(const CPcmFormat& format, CSoundBuffer& ring) override
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->refuse)
            return nullptr;
        auto output = std::make_shared<COutput>();
        output->format = format;
        output->ring = &ring;
        m_state->outputs.push_back(output);
        return std::make_unique<CHandle>(output);
    }

private:
    // What the manager holds: destroying it ends the output.
    struct CHandle : CSoundOutput {
        explicit CHandle(std::shared_ptr<COutput> output) : m_output(std::move(output)) {}
        ~CHandle() override { m_output->alive = false; }
        std::shared_ptr<COutput> m_output;
    };

    std::shared_ptr<CState> m_state;
};

// Puts a test device in place of the system's while it lives.
class CTestSoundDeviceScope {
public:
    CTestSoundDeviceScope()
    {
        SetSoundDeviceFactory([state = m_state] { return std::make_unique<CTestSoundDevice>(state); });
    }
    ~CTestSoundDeviceScope() { SetSoundDeviceFactory({}); }

    CTestSoundDevice::COutput& Output(std::size_t i) { return *m_state->outputs.at(i); }
    std::size_t OutputCount() const { return m_state->outputs.size(); }
    void Refuse(bool refuse) { m_state->refuse = refuse; }

private:
    std::shared_ptr<CTestSoundDevice::CState> m_state = std::make_shared<CTestSoundDevice::CState>();
};
