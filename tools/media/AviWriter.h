#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Writes a Motion-JPEG AVI without sound: a RIFF "AVI " file with its header
// list (main header, one video stream header and format), the "movi" list of
// one JPEG frame each, and the "idx1" index of every frame as a key frame.
class AviWriter {
public:
    AviWriter(int width, int height, int framesPerSecond);

    // The frame is scaled to the video's size first; false when it cannot be
    // compressed.
    bool AddFrame(const QImage& frame);
    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    // The old file is replaced only once the new one is whole.
    bool Write(const QString& path) const;

private:
    QByteArray Bytes() const;

    int m_width;
    int m_height;
    int m_framesPerSecond;
    QList<QByteArray> m_frames; // JPEG data
};
