/*
 * Copies a notification's message and parameters, but not its target, into an event whose type is
 * registered on first use.
 */
#include "CSoundNotification.h"

CSoundNotificationEvent::CSoundNotificationEvent(const CSoundNotification& notification)
    : QEvent(EventType()), m_message(notification.message), m_wParam(notification.wParam),
      m_lParam(notification.lParam)
{
}

QEvent::Type CSoundNotificationEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
