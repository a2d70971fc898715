/*
 * Draws two short videos frame by frame and hands them to an AviWriter. The frame functions depend
 * only on their picture, the frame number and the count, so a frame can be drawn without the ones
 * before it. WriteVideo runs such a function over the whole count, and keeps small copies of some
 * frames, which become the contact sheet once both videos are done. Failed writes are reported
 * through MediaOutput, not through the result of WriteVideos.
 */
#include "Videos.h"

#include "AviWriter.h"
#include "MediaLayout.h"
#include "MediaOutput.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
using FrameMaker = std::function<QImage(int frame, int count)>;

constexpr int kWidth = media::VIDEO_WIDTH;
constexpr int kHeight = media::VIDEO_HEIGHT;

QImage Canvas()
{
    // A new QImage holds undefined pixels, so it must be filled before anything translucent is
    // drawn on it.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// 0 at the ends of the video, 1 between its fades.
double Fade(int frame, int count, int fadeIn, int fadeOut)
{
    // With 40 frames and fades of 15 and 10, frame 0 gives 0, frame 15 gives 1, frame 34 gives (39
    // - 34) / 10 = 0.5 and frame 39 gives 0.
    return std::clamp(std::min(static_cast<double>(frame) / fadeIn, static_cast<double>(count - 1 - frame) / fadeOut),
                      0.0, 1.0);
}

// The cover fades in from black while the view closes in on its middle,
// then fades out.
QImage IntroFrame(const QImage& cover, int frame, int count)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double zoom = 1.0 + 0.15 * frame / count;
    // The origin moves to the middle before the scaling, so the zoom closes in on the middle and
    // pushes the edges out of the frame.
    p.translate(kWidth / 2.0, kHeight / 2.0);
    p.scale(zoom, zoom);
    // Over the black canvas a lower opacity darkens. It outlasts resetTransform, so the
    // searchlight fades along with the cover.
    p.setOpacity(Fade(frame, count, 15, 10));
    p.drawImage(QRectF(-kWidth / 2.0, -kHeight / 2.0, kWidth, kHeight), cover);
    p.resetTransform();
    // A searchlight sweeping across the sky.
    const double sweep = -0.4 + 1.6 * frame / count;
    // The centre moves from 0.4 widths left of the frame to nearly 0.2 right of it. With a radius
    // of 0.25 widths the light starts out of view.
    QRadialGradient light(QPointF(kWidth * sweep, kHeight * 0.25), kWidth * 0.25);
    light.setColorAt(0, QColor(255, 250, 220, 70));
    light.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(image.rect(), light);
    return image;
}

// The stalemate picture under a flash that whitens everything, then a fire
// cloud rising over the reddened land, fading to black.
QImage NuclearFrame(const QImage& land, int frame, int count)
{
    QImage image = Canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = static_cast<double>(frame) / count;
    p.drawImage(image.rect(), land);
    // The red tint reaches its full alpha of 150 halfway through.
    p.fillRect(image.rect(), QColor(120, 20, 0, static_cast<int>(std::min(1.0, u * 2) * 150)));

    const QPointF ground(kWidth * 0.5, kHeight * 0.72);
    // Full height is reached at u = 0.625; the cloud then stands still until the fade.
    const double rise = std::min(1.0, u * 1.6);
    const double stemTop = ground.y() - 230 * rise;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 90, 60));
    p.drawRoundedRect(QRectF(ground.x() - 22 - 10 * rise, stemTop, 44 + 20 * rise, ground.y() - stemTop), 14, 14);
    QRadialGradient cloud(QPointF(ground.x(), stemTop), 60 + 110 * rise);
    cloud.setColorAt(0, QColor(255, 240, 180));
    cloud.setColorAt(0.35, QColor(255, 140, 40));
    cloud.setColorAt(0.8, QColor(110, 60, 50));
    cloud.setColorAt(1, QColor(60, 40, 40, 0));
    p.setBrush(cloud);
    // The ellipse is flatter than the round gradient, so the cloud ends sharply above and below
    // but softly at its sides. Drawn after the stem, it covers the stem's top.
    p.drawEllipse(QPointF(ground.x(), stemTop), 60 + 110 * rise, 35 + 65 * rise);
    QRadialGradient base(ground, 80 + 200 * rise);
    base.setColorAt(0, QColor(255, 180, 90, 200));
    base.setColorAt(1, QColor(120, 60, 40, 0));
    p.setBrush(base);
    p.drawEllipse(ground, 80 + 200 * rise, 20 + 30 * rise);

    // Counted in frames, not in u: 0.2 at frame 0, full white at frame 4, gone from frame 9 on.
    const double flash = std::max(0.0, 1 - std::abs(frame - 4) / 5.0);
    p.fillRect(image.rect(), QColor(255, 255, 255, static_cast<int>(flash * 255)));
    // Painted last, so the black covers the flash too. The fade-in of 1 makes frame 0 wholly black
    // and frame 1 fully visible.
    p.fillRect(image.rect(), QColor(0, 0, 0, static_cast<int>((1 - Fade(frame, count, 1, 12)) * 255)));
    return image;
}

bool WriteVideo(MediaOutput& out, const char* name, int count, const FrameMaker& make, QList<QImage>& sheetFrames)
{
    AviWriter writer(kWidth, kHeight, media::VIDEO_FRAMES_PER_SECOND);
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const QImage frame = make(i, count);
        // AddFrame stands first so that it runs even after a failure; the other order would skip
        // the remaining frames.
        ok = writer.AddFrame(frame) && ok;
        // Every sixth frame goes to the contact sheet at a quarter of the size.
        if (i % 6 == 0)
            sheetFrames << frame.scaled(kWidth / 4, kHeight / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    ok = ok && writer.Write(out.PathOf(name));
    out.Written(name, ok);
    return ok;
}

// One row of thumbnails per video.
bool WriteContactSheet(const QString& folder, const QList<QList<QImage>>& rows)
{
    int columns = 0;
    for (const QList<QImage>& row : rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    // Each cell has 4 pixels to spare, and the offset of 2 below centres the thumbnail in it.
    const int cellWidth = kWidth / 4 + 4;
    const int cellHeight = kHeight / 4 + 4;
    QImage sheet(columns * cellWidth, static_cast<int>(rows.size()) * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter p(&sheet);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            p.drawImage(c * cellWidth + 2, r * cellHeight + 2, rows[r][c]);
    // The painter must let go of the image before it is saved.
    p.end();
    return QDir().mkpath(folder) && sheet.save(QDir(folder).filePath("media-videos.png"));
}
} // namespace

bool WriteVideos(MediaOutput& out, const QString& contactSheetFolder)
{
    const QImage cover(QDir(out.RunFolder()).filePath("cover.bmp"));
    const QImage land(QDir(out.RunFolder()).filePath("nvictory.bmp"));
    // Checked before the first video is written, so a missing picture leaves both videos
    // untouched.
    if (cover.isNull() || land.isNull())
        return false;
    const int fps = media::VIDEO_FRAMES_PER_SECOND;
    // Both rows must exist now, as each WriteVideo call appends to its own.
    QList<QList<QImage>> rows(2);
    WriteVideo(out, media::INTRO_VIDEO, 4 * fps,
               [&](int frame, int count) { return IntroFrame(cover, frame, count); }, rows[0]);
    WriteVideo(out, media::NUCLEAR_VIDEO, 3 * fps,
               [&](int frame, int count) { return NuclearFrame(land, frame, count); }, rows[1]);
    out.Written("media-videos.png", WriteContactSheet(contactSheetFolder, rows));
    return true;
}
