/*
 * Shows a centred picture and turns clicks, keys, the timer and sound notifications into accept or
 * reject. Both of these end in done, which stops the timer and calls OnClose before the dialog
 * closes.
 */
#include "CBlackPictureDialog.h"

#include "BitmapFunctions.h"
#include "CDibFile.h"
#include "CSoundNotification.h"
#include "CSurface.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

CBlackPictureDialog::CBlackPictureDialog(QWidget* parent, const char* pictureFile, int closeDelay)
    : CBlackDialog(parent), m_closeDelay(closeDelay)
{
    if (pictureFile && QFileInfo::exists(QString::fromLocal8Bit(pictureFile)))
        m_picture = std::make_unique<CDibFile>(pictureFile);
}

CBlackPictureDialog::~CBlackPictureDialog() = default;

void CBlackPictureDialog::done(int result)
{
    if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
    OnClose();
    CBlackDialog::done(result);
}

void CBlackPictureDialog::StartCloseTimer()
{
    // A timer already running is kept, so a second call does not restart the delay.
    if (m_closeDelay != 0 && m_timer == 0)
        m_timer = startTimer(m_closeDelay);
}

bool CBlackPictureDialog::event(QEvent* event)
{
    if (event->type() == CSoundNotificationEvent::EventType()) {
        // Other notification messages are swallowed without closing the dialog.
        if (static_cast<CSoundNotificationEvent*>(event)->GetMessage() == MM_MCINOTIFY)
            reject();
        return true;
    }
    return CBlackDialog::event(event);
}

void CBlackPictureDialog::showEvent(QShowEvent* event)
{
    CBlackDialog::showEvent(event);
    if (!m_picture) {
        // Queued, so that the dialog closes from the event loop and not in the middle of being
        // shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

void CBlackPictureDialog::paintEvent(QPaintEvent*)
{
    if (!m_picture)
        return;
    // The picture is drawn as the display draws every DIB: into a surface,
    // which then goes to the window.
    const auto canvas = CSurface::Create(width(), height());
    if (canvas) {
        canvas->Fill(0xFF000000);
        // A window 1024 wide and a picture 640 wide give 512 - 320 = 192. A larger picture gets a
        // negative offset and loses both edges.
        const int left = width() / 2 - m_picture->GetWidth() / 2;
        const int top = height() / 2 - m_picture->GetHeight() / 2;
        if (CDrawContext* dc = canvas->GetDC()) {
            BlitDib(*dc, {left, top, left + m_picture->GetWidth(), top + m_picture->GetHeight()}, {0, 0}, *m_picture);
            canvas->ReleaseDC(dc);
        }
        QPainter(this).drawImage(0, 0, canvas->GetImage());
    }
    if (m_firstPaint) {
        // Cleared before the call, so a paint caused by OnFirstPaint cannot start it again.
        m_firstPaint = false;
        OnFirstPaint();
    }
}

void CBlackPictureDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        accept();
}

void CBlackPictureDialog::keyPressEvent(QKeyEvent*)
{
    // Escape accepts too, as QDialog's own handler, which would reject, is not called.
    accept();
}

void CBlackPictureDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer)
        reject();
}
