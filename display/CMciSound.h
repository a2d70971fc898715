#pragma once

#include "CSoundManager.h"

#include <string>

class QObject;

// One wave file played on a sound manager of its own, the way the cover
// picture plays its sound: open, play with or without waiting, stop, close.
class CMciSound {
public:
    // With a file, opens it.
    explicit CMciSound(const char* fileName = nullptr);
    ~CMciSound();
    CMciSound(const CMciSound&) = delete;
    CMciSound& operator=(const CMciSound&) = delete;

    // Closes first; false when there is no sound device or the file is no
    // wave file the manager plays.
    bool Open(const char* fileName);
    // With a target, starts the sound and sends the target MM_MCINOTIFY
    // (wParam MCI_NOTIFY_SUCCESSFUL) when it has played; without one, returns
    // when it has played. False when closed or the sound cannot start.
    bool Play(QObject* notifyTarget);
    // Both do nothing when closed.
    void Stop();
    void Close();
    bool IsOpen() const { return !m_fileName.empty(); }

private:
    CSoundManager m_manager;
    std::string m_fileName; // empty while closed
    int m_soundId = 0;
};
