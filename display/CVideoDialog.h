#pragma once

#include "CBlackDialog.h"

#include <QImage>
#include <QPoint>

#include <memory>
#include <string>

class CMemberCallback;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

// Plays one video, modal, its frames painted on black in a dialog of the
// video's size whose centre lies on the centre point. It closes itself when
// the video ends, is stopped or fails (an error, media it cannot play, no
// usable player). The video plays without sound.
class CVideoDialog : public CBlackDialog {
public:
    CVideoDialog(QWidget* parent, const char* videoFile);
    ~CVideoDialog() override;

    // (-1, -1), the default, is the screen's centre.
    void SetCentre(QPoint centre) { m_centre = centre; }
    // Invoked each time the video starts playing; owned.
    void SetPlayCallback(std::unique_ptr<CMemberCallback> callback);

    int GetFramesShown() const { return m_framesShown; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnFrame(const QVideoFrame& frame);
    void FitToVideo(QSize size);
    void PostClose();

    std::string m_videoFile;
    QPoint m_centre{-1, -1};
    std::unique_ptr<CMemberCallback> m_playCallback;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QMediaPlayer> m_player; // goes before the sink it draws into
    QImage m_frame;
    int m_framesShown = 0;
    bool m_closing = false;
};
