/*
 * Writes a clip of three plain colours and then follows the file's own pointers as a player would:
 * total size, main header, index, and from each index entry to a frame chunk. Each chunk is
 * decoded and compared with the colour that went in, so a wrong offset or size shows up as a wrong
 * picture.
 */
#include "AviWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Reads four bytes, lowest first: 10 00 00 00 gives 16. The unsigned pointer prevents sign
// extension, and the top byte is widened before its shift because 0x80 << 24 doesn't fit an int.
// The caller must keep at + 3 inside the array.
quint32 Little32(const QByteArray& bytes, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<quint32>(p[3]) << 24;
}

TEST(AviWriterTest, TheHeaderAndIndexLeadToEveryFrame)
{
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    AviWriter writer(64, 48, 15);
    for (const QColor& colour : colours) {
        QImage frame(32, 24, QImage::Format_RGB32); // scaled up to the video's size
        frame.fill(colour);
        ASSERT_TRUE(writer.AddFrame(frame));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.avi");
    ASSERT_TRUE(writer.Write(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray avi = file.readAll();

    // The size field leaves out the tag and itself, 8 bytes together.
    EXPECT_EQ(Little32(avi, 4), static_cast<quint32>(avi.size() - 8));
    const qsizetype main = avi.indexOf("avih");
    ASSERT_GT(main, 0);
    // The fields begin 8 bytes past the tag, after tag and size. The first is microseconds per
    // frame, here 66666.
    EXPECT_EQ(Little32(avi, main + 8), 1000000u / 15);
    EXPECT_EQ(Little32(avi, main + 8 + 16), 3u); // frames
    EXPECT_EQ(Little32(avi, main + 8 + 32), 64u);
    EXPECT_EQ(Little32(avi, main + 8 + 36), 48u);
    EXPECT_EQ(avi.mid(avi.indexOf("strh") + 8, 8), "vidsMJPG");

    const qsizetype movie = avi.indexOf("movi");
    const qsizetype index = avi.indexOf("idx1");
    ASSERT_GT(movie, 0);
    ASSERT_GT(index, movie);
    EXPECT_EQ(Little32(avi, index + 4), 3u * 16);
    for (int i = 0; i < 3; ++i) {
        const qsizetype entry = index + 8 + 16 * i;
        EXPECT_EQ(avi.mid(entry, 4), "00dc");
        EXPECT_EQ(Little32(avi, entry + 4), 0x10u); // a key frame
        // The offset counts from the movi tag, not from the file's start.
        const qsizetype chunk = movie + Little32(avi, entry + 8);
        const quint32 size = Little32(avi, entry + 12);
        EXPECT_EQ(avi.mid(chunk, 4), "00dc");
        EXPECT_EQ(Little32(avi, chunk + 4), size);
        const QImage frame = QImage::fromData(avi.mid(chunk + 8, size), "JPEG");
        ASSERT_EQ(frame.size(), QSize(64, 48)) << i;
        const QColor middle = frame.pixelColor(32, 24);
        // JPEG loses a little colour, hence the tolerance.
        EXPECT_NEAR(middle.red(), colours[i].red(), 8) << i;
        EXPECT_NEAR(middle.green(), colours[i].green(), 8) << i;
        EXPECT_NEAR(middle.blue(), colours[i].blue(), 8) << i;
    }
}
} // namespace
