/*
 * Plays one wave file, either in the background with a notification or by waiting in a local event
 * loop. Open only checks the file and keeps its name, which Play hands to the manager.
 */
#include "CMciSound.h"

#include "CWaveFile.h"

#include <QEventLoop>

namespace {
// Ends a local event loop when the sound's notification arrives.
class CEndOfSound : public QObject {
public:
    explicit CEndOfSound(QEventLoop& loop) : m_loop(loop) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != CSoundNotificationEvent::EventType())
            return QObject::event(event);
        m_loop.quit();
        return true;
    }

private:
    QEventLoop& m_loop;
};
}

CMciSound::CMciSound(const char* fileName) : m_manager(4, 1)
{
    m_manager.Create();
    if (fileName)
        Open(fileName);
}

CMciSound::~CMciSound()
{
    Close();
}

bool CMciSound::Open(const char* fileName)
{
    // Closing first means a failed open leaves the object closed.
    Close();
    CWaveFile wave;
    if (!m_manager.HasDevice() || wave.Open(fileName) != 0 || !wave.GetFormat().IsPlayablePcm())
        return false;
    m_fileName = fileName;
    return true;
}

bool CMciSound::Play(QObject* notifyTarget)
{
    if (!IsOpen())
        return false;
    Stop();
    QEventLoop loop;
    CEndOfSound end(loop);
    auto notification = std::make_unique<CSoundNotification>();
    // The local receiver may live on the stack, because Play then stays in the loop until the
    // notification arrives.
    notification->target = notifyTarget ? notifyTarget : &end;
    notification->message = MM_MCINOTIFY;
    notification->wParam = MCI_NOTIFY_SUCCESSFUL;
    m_soundId = m_manager.Play(m_fileName.c_str(), std::move(notification));
    if (m_soundId == 0)
        return false;
    if (!notifyTarget) {
        // User input is held back while waiting.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The sound has ended, so a later Stop has nothing to stop.
        m_soundId = 0;
    }
    return true;
}

void CMciSound::Stop()
{
    if (m_soundId != 0)
        m_manager.Stop(m_soundId);
    m_soundId = 0;
}

void CMciSound::Close()
{
    Stop();
    m_fileName.clear();
}
