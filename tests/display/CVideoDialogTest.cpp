/*
 * Plays videos in a real CVideoDialog and checks how each play ends: by itself, after frames were
 * shown and the callback ran once, or quickly with Rejected when the file cannot be opened. Both
 * tests go through Play, which blocks in exec() while timers watch the dialog. What happened
 * meanwhile comes back through the reference and pointer arguments.
 */
#include "CMemberCallback.h"
#include "CVideoDialog.h"
#include "MediaLayout.h"
#include "QtTestApplication.h"
#include "Screenshot.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {
struct CPlayCounter {
    int plays = 0;
    void OnPlay() { ++plays; }
};

// The centre point a dialog is placed on: left plus half the width, top plus
// half the height.
QPoint Centre(const QRect& rect)
{
    // QRect::center() would differ by a pixel for even sizes: with x 0 and width 640 it gives 319,
    // this gives 320.
    return {rect.x() + rect.width() / 2, rect.y() + rect.height() / 2};
}

class CVideoDialogTest : public CWithQtApplication, public ::testing::Test {
protected:
    // Plays the video to its close; a guard ends one that never closes.
    int Play(CVideoDialog& dialog, bool& guarded, QImage* frame = nullptr, const QString& screenshot = {})
    {
        QTimer guard;
        guard.setSingleShot(true);
        // The lambdas capture locals by reference, which holds because exec() returns before Play
        // does. The result 99 differs from both Accepted and Rejected.
        QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
            guarded = true;
            dialog.done(99);
        });
        guard.start(30000);
        QTimer look;
        if (frame)
            QObject::connect(&look, &QTimer::timeout, &dialog, [&] {
                // Only the first tick with 26 or more frames shown takes the picture; later ticks
                // find it filled. A video that closes sooner leaves it null.
                if (frame->isNull() && dialog.GetFramesShown() > 25) {
                    *frame = dialog.grab().toImage();
                    SaveScreenshot(dialog, screenshot);
                }
            });
        look.start(50);
        return dialog.exec();
    }
};

TEST_F(CVideoDialogTest, EachGeneratedVideoPlaysToItsEndInADialogOfItsSizeOnTheCentre)
{
    for (const char* name : {media::INTRO_VIDEO, media::NUCLEAR_VIDEO}) {
        const std::string path = std::string(media::MEDIA_FOLDER) + "/" + name;
        ASSERT_TRUE(QFile::exists(QString::fromStdString(path))) << name;
        CVideoDialog dialog(nullptr, path.c_str());
        CPlayCounter counter;
        dialog.SetPlayCallback(MakeMemberCallback(&counter, &CPlayCounter::OnPlay));
        bool guarded = false;
        QImage frame;
        QElapsedTimer clock;
        clock.start();
        Play(dialog, guarded, &frame, QString("video-dialog-") + QString(name).section('.', 0, 0));
        EXPECT_FALSE(guarded) << name << " did not end";
        // The frame count alone would also pass for a video rushed through without pauses; the
        // time floor rules that out.
        EXPECT_GE(clock.elapsed(), 2000) << name << " ended before its frames were shown";
        EXPECT_GT(dialog.GetFramesShown(), 20) << name;
        EXPECT_EQ(counter.plays, 1) << name;
        EXPECT_EQ(dialog.size(), QSize(media::VIDEO_WIDTH, media::VIDEO_HEIGHT)) << name;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(Centre(dialog.geometry()), QPoint(screen.x() + screen.width() / 2, screen.y() + screen.height() / 2))
            << name;
        ASSERT_FALSE(frame.isNull()) << name;
        // A shown frame is a picture, not the black background.
        const QRgb middle = frame.pixel(frame.width() / 2, frame.height() / 2);
        // The channel sum runs from 0 for black to 765 for white, so a near-black 10 + 10 + 10
        // still fails.
        EXPECT_GT(qRed(middle) + qGreen(middle) + qBlue(middle), 30) << name;
    }
}

TEST_F(CVideoDialogTest, AVideoThatCannotBeOpenedClosesItsDialogAtOnce)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath("broken.avi");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF\x10\0\0\0AVI nothing here");
    file.close();
    for (const QString& path : {folder.filePath("missing.avi"), broken}) {
        CVideoDialog dialog(nullptr, path.toLocal8Bit().constData());
        dialog.SetCentre({100, 120});
        bool guarded = false;
        QElapsedTimer clock;
        clock.start();
        // The guard would make this 99, after 30 seconds, so a refusal is told apart from a hang
        // by result and by time.
        EXPECT_EQ(Play(dialog, guarded), QDialog::Rejected) << path.toStdString();
        EXPECT_LT(clock.elapsed(), 5000) << path.toStdString();
        EXPECT_FALSE(guarded) << path.toStdString();
        EXPECT_EQ(dialog.GetFramesShown(), 0);
        EXPECT_EQ(Centre(dialog.geometry()), QPoint(100, 120));
    }
}
} // namespace
