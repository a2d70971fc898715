/*
 * Streams wave files through ring buffers to the sound device; until Create has opened one, Play
 * answers 0. Play fills a new sound's ring on the caller's thread, has the output started on the
 * sound thread and then puts the sound in the list. From then on a timer on the sound thread
 * refills the rings and removes sounds that have ended. The list is shared between the threads
 * under the lock, and whoever takes a sound off it sees to its deletion. Notifications and refill
 * errors are posted back to the manager's own thread.
 */
#include "CSoundManager.h"

#include "CPlayingSound.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <vector>

CSoundManager::CSoundManager(int bufferSeconds, int refillSeconds)
    : m_bufferSeconds(bufferSeconds), m_refillSeconds(refillSeconds)
{
}

CSoundManager::~CSoundManager()
{
    if (m_thread) {
        // Sounds and the timer go on their own thread, after any sound a Stop
        // handed over; then the thread ends.
        QMetaObject::invokeMethod(m_worker, [this] {
            FreeAll();
            delete m_timer;
        }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_worker;
        delete m_thread;
    }
    FreeAll();
}

void CSoundManager::Create()
{
    if (m_thread)
        return;
    m_device = OpenSoundDevice();
    if (!m_device)
        return;
    m_thread = new QThread;
    m_worker = new QObject;
    // A child of the worker, so moveToThread takes it along.
    m_timer = new QTimer(m_worker);
    m_timer->setInterval(m_refillSeconds * 1000);
    QObject::connect(m_timer, &QTimer::timeout, m_worker, [this] { ServicePass(); });
    m_worker->moveToThread(m_thread);
    // A timer must be started on its own thread, so the thread's started signal does it.
    QObject::connect(m_thread, &QThread::started, m_timer, qOverload<>(&QTimer::start));
    m_thread->start();
}

int CSoundManager::Play(const char* fileName, std::unique_ptr<CSoundNotification> notification)
{
    if (!m_device)
        return 0;
    auto sound = std::make_unique<CPlayingSound>();
    sound->m_notification = std::move(notification);
    if (sound->m_wave.Open(fileName) != 0)
        return 0;
    // The ring's size and wrap come from the header: only formats whose
    // numbers agree with each other are streamed.
    const CWaveFormat& wave = sound->m_wave.GetFormat();
    if (!wave.IsPlayablePcm())
        return 0;
    // At 44100 Hz, 16 bits and two channels a second takes 176400 bytes, so 4 seconds give a ring
    // of 705600.
    const std::uint32_t length = wave.averageBytesPerSecond * static_cast<std::uint32_t>(m_bufferSeconds);
    // 8-bit PCM is unsigned and rests at 0x80; wider samples are signed and rest at 0.
    sound->m_ring = std::make_unique<CSoundBuffer>(length, wave.bitsPerSample == 8 ? 0x80 : 0);

    // The first fill needs no lock: nothing else knows the sound yet.
    if (const char* error = Fill(*sound)) {
        ShowMessageBox(nullptr, error, "");
        return 0;
    }
    // Loops only when the data is longer than the ring; a sound that fits plays through once.
    sound->m_ring->Play(sound->m_wave.GetDataSize() > length);

    const CPcmFormat pcm{static_cast<int>(wave.samplesPerSecond), wave.channels, wave.bitsPerSample};
    CPlayingSound* handed = sound.get();
    // Waits until the sound thread has made the output, so Play must not be called from that
    // thread, which would wait for itself.
    QMetaObject::invokeMethod(m_worker, [this, handed, pcm] {
        handed->m_output = m_device->Start(pcm, *handed->m_ring);
    }, Qt::BlockingQueuedConnection);
    if (!handed->m_output)
        return 0;

    std::lock_guard lock(m_lock);
    sound->m_id = m_nextId++;
    m_sounds.Append(sound.get());
    // The list takes ownership. The lock is still held while the id is read, so a service pass
    // cannot delete the sound first.
    return sound.release()->m_id;
}

bool CSoundManager::Stop(int id)
{
    CPlayingSound* stopped = nullptr;
    {
        // Once off the list, the sound belongs to this call alone, and it sends no notification.
        std::lock_guard lock(m_lock);
        for (auto* node = m_sounds.GetHead(); node; node = node->next) {
            if (m_sounds.NodeValue(node)->m_id == id) {
                stopped = m_sounds.NodeValue(node);
                m_sounds.Remove(node);
                break;
            }
        }
    }
    if (!stopped)
        return false;
    // Silent at once; its output is freed on the thread that runs it.
    stopped->m_ring->Stop();
    QMetaObject::invokeMethod(m_worker, [stopped] { delete stopped; }, Qt::QueuedConnection);
    return true;
}

void CSoundManager::ServiceNow()
{
    if (m_thread)
        QMetaObject::invokeMethod(m_worker, [this] { ServicePass(); }, Qt::BlockingQueuedConnection);
}

int CSoundManager::GetPlayingCount() const
{
    std::lock_guard lock(m_lock);
    return m_sounds.GetCount();
}

void CSoundManager::ServicePass()
{
    std::vector<const char*> errors;
    {
        std::lock_guard lock(m_lock);
        auto* node = m_sounds.GetHead();
        while (node) {
            auto* next = node->next;
            CPlayingSound* sound = m_sounds.NodeValue(node);
            const char* error = sound->m_ring->IsPlaying() ? Fill(*sound) : nullptr;
            if (error)
                errors.push_back(error);
            // A read error ends a sound just as running out of data does, notification included.
            if (error || !sound->m_ring->IsPlaying()) {
                m_sounds.Remove(node);
                if (sound->m_notification)
                    Notify(*sound->m_notification);
                delete sound;
            }
            node = next;
        }
    }
    // Posted after the lock is released; the texts are string literals, so they outlive the
    // deleted sounds.
    for (const char* error : errors)
        ShowLater(error);
}

const char* CSoundManager::Fill(CPlayingSound& sound)
{
    CSoundBuffer& ring = *sound.m_ring;
    const CSoundBuffer::CLock lock = ring.Lock(sound.m_writeOffset);
    std::uint32_t firstRead = 0;
    std::uint32_t secondRead = 0;
    if (sound.m_wave.Read(lock.firstSize, lock.first, firstRead) != 0)
        return "Error reading from wave file";
    // Silence covers whatever the file did not fill, so that old samples are not heard again.
    std::memset(lock.first + firstRead, ring.GetSilence(), lock.firstSize - firstRead);
    if (lock.secondSize > 0) {
        if (sound.m_wave.Read(lock.secondSize, lock.second, secondRead) != 0)
            return "Error reading from wave file";
        std::memset(lock.second + secondRead, ring.GetSilence(), lock.secondSize - secondRead);
    }
    // Once the data is used up and this fill reaches the ring's end, the ring
    // plays on to its end and stops there.
    const bool reachesEnd = lock.firstSize > 0 && sound.m_writeOffset + lock.firstSize == ring.GetLength();
    // With a ring of 1000 bytes, offset 700 and pieces of 300 and 200, 700 + 300 reaches the end.
    // Data read into the second piece lies at the ring's start and needs another lap, so looping
    // then goes on.
    if (reachesEnd && secondRead == 0 && sound.m_wave.GetDataLeft() == 0)
        ring.Play(false);
    ring.Unlock(lock);
    // In that example (700 + 500) % 1000 puts the next fill at 200.
    sound.m_writeOffset = (sound.m_writeOffset + lock.firstSize + lock.secondSize) % ring.GetLength();
    return nullptr;
}

void CSoundManager::Notify(const CSoundNotification& notification)
{
    // The notification is copied into the call, as the sound that holds it is deleted right
    // afterwards.
    QMetaObject::invokeMethod(this, [notification] {
        if (notification.target) {
            CSoundNotificationEvent event(notification);
            QCoreApplication::sendEvent(notification.target, &event);
        }
    }, Qt::QueuedConnection);
}

void CSoundManager::ShowLater(const char* text)
{
    QMetaObject::invokeMethod(this, [text] { ShowMessageBox(nullptr, text, ""); }, Qt::QueuedConnection);
}

void CSoundManager::FreeAll()
{
    std::lock_guard lock(m_lock);
    for (CPlayingSound* sound : m_sounds)
        delete sound;
    m_sounds.Clear();
}
