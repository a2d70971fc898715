/*
 * Plays one video file in a black dialog that fits itself to the picture and closes when playback
 * ends or fails. The first show creates the player and its sink; each frame from the sink is kept
 * as an image, which the paint handler scales and centres. Every way of ending leads to PostClose,
 * which rejects the dialog once.
 */
#include "CVideoDialog.h"

#include "CMemberCallback.h"
#include "MediaBackend.h"

#include <QGuiApplication>
#include <QMediaPlayer>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

CVideoDialog::CVideoDialog(QWidget* parent, const char* videoFile)
    : CBlackDialog(parent), m_videoFile(videoFile ? videoFile : "")
{
    SelectMediaBackend();
}

CVideoDialog::~CVideoDialog()
{
    // Stopping signals the handlers connected in showEvent, so it happens while the members they
    // use still exist. The player goes before the sink it points to.
    if (m_player)
        m_player->stop();
    m_player.reset();
}

void CVideoDialog::SetPlayCallback(std::unique_ptr<CMemberCallback> callback)
{
    m_playCallback = std::move(callback);
}

void CVideoDialog::showEvent(QShowEvent* event)
{
    CBlackDialog::showEvent(event);
    // Showing the dialog again must not start a second player.
    if (m_player)
        return;
    m_player = std::make_unique<QMediaPlayer>();
    m_sink = std::make_unique<QVideoSink>();
    if (!m_player->isAvailable()) {
        PostClose();
        return;
    }
    m_player->setVideoSink(m_sink.get());
    // Connected before the source is set, so that an early failure is not missed.
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &CVideoDialog::OnFrame);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, &CVideoDialog::PostClose);
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            PostClose();
    });
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState && m_playCallback)
            m_playCallback->Invoke();
        else if (state == QMediaPlayer::StoppedState)
            PostClose();
    });
    // An empty size gives a 1 by 1 window until the first frame brings the real one.
    FitToVideo(QSize());
    m_player->setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(m_videoFile.c_str())));
    m_player->play();
}

void CVideoDialog::paintEvent(QPaintEvent*)
{
    if (m_frame.isNull())
        return;
    QPainter painter(this);
    const QSize size = m_frame.size().scaled(this->size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_frame);
}

void CVideoDialog::OnFrame(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    m_frame = frame.toImage();
    ++m_framesShown;
    if (m_frame.size() != size())
        FitToVideo(m_frame.size());
    update();
}

void CVideoDialog::FitToVideo(QSize size)
{
    if (size.isEmpty())
        size = {1, 1};
    // A centre of (-1, -1) means none was set, and the primary screen's centre is used.
    QPoint centre = m_centre;
    if (centre == QPoint(-1, -1)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), size);
        centre = {area.x() + area.width() / 2, area.y() + area.height() / 2};
    }
    setGeometry(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

// End of media and the stop that follows both arrive here, so only the first call counts. The
// close is queued because callers may be inside one of the player's signals or showEvent.
void CVideoDialog::PostClose()
{
    if (m_closing)
        return;
    m_closing = true;
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}
