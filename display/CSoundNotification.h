#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>

// The message a sound's end is announced with, as the frame expects it.
constexpr int MM_MCINOTIFY = 0x3B9;
// Its wParam when a sound played to its end.
constexpr int MCI_NOTIFY_SUCCESSFUL = 1;

// Sent to the target when a sound has ended: {target, message, wParam, lParam}.
// A target destroyed before the sound ends gets nothing.
struct CSoundNotification {
    QPointer<QObject> target;
    int message = 0;
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// How a notification reaches its target: an event delivered on the target's
// (the user interface's) thread, through its queue.
class CSoundNotificationEvent : public QEvent {
public:
    explicit CSoundNotificationEvent(const CSoundNotification& notification);
    static QEvent::Type EventType();

    int GetMessage() const { return m_message; }
    std::intptr_t GetWParam() const { return m_wParam; }
    std::intptr_t GetLParam() const { return m_lParam; }

private:
    int m_message;
    std::intptr_t m_wParam;
    std::intptr_t m_lParam;
};
