/*
 * Opens the sound device through a replaceable factory, or on the system's default audio output
 * when no factory is set.
 */
#include "CSoundDevice.h"

#include "CAudioSinkDevice.h"

#include "MediaBackend.h"

#include <QMediaDevices>

namespace {
SoundDeviceFactory& Factory()
{
    static SoundDeviceFactory factory;
    return factory;
}
}

std::unique_ptr<CSoundDevice> OpenSoundDevice()
{
    // A null answer from the factory is passed on; the default output is not tried.
    if (Factory())
        return Factory()();
    SelectMediaBackend();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return nullptr;
    return std::make_unique<CAudioSinkDevice>(output);
}

void SetSoundDeviceFactory(SoundDeviceFactory factory)
{
    Factory() = std::move(factory);
}
