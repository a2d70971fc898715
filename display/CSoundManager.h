#pragma once

#include "CLinkedList.h"
#include "CSoundNotification.h"

#include <QObject>

#include <memory>
#include <mutex>
#include <string>

class CPlayingSound;
class CSoundDevice;
class QThread;
class QTimer;

// Plays wave files of any length through small rings: each sound gets a ring
// of a few seconds that the sound thread tops up from the open file every
// refill period, so no file is read whole. Several sounds play at once, each
// known by its id (1, 2, 3, ... over the run; 0 means nothing plays).
//
// Threads: Play, Stop and destruction belong to the user interface's thread.
// The sound thread owns the outputs and runs the service pass; one lock
// guards the list of playing sounds. Notifications and fill errors reach the
// user interface's thread through its queue, never from under the lock.
class CSoundManager : public QObject {
public:
    CSoundManager(int bufferSeconds, int refillSeconds);
    ~CSoundManager() override;

    // Opens the sound device and starts the sound thread. Without a device
    // the manager stays silent: every Play answers 0, and nothing is shown.
    void Create();
    bool HasDevice() const { return m_device != nullptr; }

    // Starts the file; the sound's id, 0 when it cannot play (the
    // notification is then dropped). The notification is sent once the sound
    // has ended by itself.
    int Play(const char* fileName, std::unique_ptr<CSoundNotification> notification = nullptr);
    // Stops the sound without its notification; false when no sound of that
    // id plays.
    bool Stop(int id);

    // Runs one service pass on the sound thread now and waits for it: what
    // the thread does every refill period.
    void ServiceNow();
    int GetPlayingCount() const;

private:
    void ServicePass();
    // Tops up the part of the ring that has played; an error text, or null.
    const char* Fill(CPlayingSound& sound);
    void Notify(const CSoundNotification& notification);
    void ShowLater(const char* text);
    void FreeAll();

    int m_bufferSeconds;
    int m_refillSeconds;
    int m_nextId = 1;
    std::unique_ptr<CSoundDevice> m_device;
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr; // lives on the sound thread
    QTimer* m_timer = nullptr;   // the worker's: one service pass each refill period
    mutable std::mutex m_lock;   // guards the list
    CLinkedList<CPlayingSound*> m_sounds;
};
