/*
 * Compresses each frame to JPEG as it is added and builds the whole file in memory when it is
 * written. Sizes stand in front of the data they measure, so Bytes() works from the inside out:
 * bodies first, then the chunks and lists around them.
 */
#include "AviWriter.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

namespace {
// Appends the lowest `size` bytes of the value, least significant first as RIFF stores numbers: 40
// in four bytes becomes 28 00 00 00 in hexadecimal.
void Put(QByteArray& out, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray out(id, 4);
    Put(out, static_cast<quint32>(body.size()), 4);
    out += body;
    // Chunks start at even offsets, but the padding is not counted in the size field: a body of 5
    // bytes is recorded as 5 and takes 14 with its head.
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray List(const char* type, const QByteArray& body)
{
    return Chunk("LIST", QByteArray(type, 4) + body);
}

constexpr quint32 AVIF_HASINDEX = 0x10;
constexpr quint32 AVIIF_KEYFRAME = 0x10;
}

AviWriter::AviWriter(int width, int height, int framesPerSecond)
    : m_width(width), m_height(height), m_framesPerSecond(framesPerSecond)
{
}

bool AviWriter::AddFrame(const QImage& frame)
{
    const QImage scaled = frame.size() == QSize(m_width, m_height)
                              ? frame
                              : frame.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(88);
    // A frame that fails is not stored, so the frame count and index stay in step with the data.
    if (!writer.write(scaled.convertToFormat(QImage::Format_RGB32)))
        return false;
    m_frames << jpeg;
    return true;
}

QByteArray AviWriter::Bytes() const
{
    const quint32 frames = static_cast<quint32>(m_frames.size());
    quint32 largest = 0;
    for (const QByteArray& frame : m_frames)
        largest = std::max<quint32>(largest, static_cast<quint32>(frame.size()));

    QByteArray main;
    // The whole-number division needs a rate above zero; 30 frames a second give 33333.
    Put(main, 1000000 / m_framesPerSecond, 4); // microseconds a frame
    Put(main, largest * m_framesPerSecond, 4);
    Put(main, 0, 4);
    Put(main, AVIF_HASINDEX, 4);
    Put(main, frames, 4);
    Put(main, 0, 4); // initial frames
    Put(main, 1, 4); // streams
    Put(main, largest, 4);
    Put(main, m_width, 4);
    Put(main, m_height, 4);
    main.append(16, '\0'); // reserved

    QByteArray stream("vidsMJPG", 8);
    Put(stream, 0, 4); // flags
    Put(stream, 0, 2); // priority
    Put(stream, 0, 2); // language
    Put(stream, 0, 4); // initial frames
    // Rate over scale is the frame rate, so a scale of 1 states it exactly where the microseconds
    // above are rounded down.
    Put(stream, 1, 4); // scale
    Put(stream, m_framesPerSecond, 4);
    Put(stream, 0, 4); // start
    Put(stream, frames, 4);
    Put(stream, largest, 4);
    Put(stream, 0xFFFFFFFF, 4); // quality: the default
    Put(stream, 0, 4);          // sample size: frames vary
    Put(stream, 0, 4);          // frame rectangle left, top
    Put(stream, m_width, 2);
    Put(stream, m_height, 2);

    QByteArray format;
    // The format block's own length: the fields from here to the reserved bytes add up to 40.
    Put(format, 40, 4);
    Put(format, m_width, 4);
    Put(format, m_height, 4);
    Put(format, 1, 2);
    Put(format, 24, 2);
    format += "MJPG";
    Put(format, m_width * m_height * 3, 4);
    format.append(16, '\0'); // resolutions and colour counts

    const QByteArray header = List("hdrl", Chunk("avih", main) + List("strl", Chunk("strh", stream) + Chunk("strf", format)));
    // The type goes in first so that movie.size() is already the offset the index needs. The first
    // frame is at 4; if it has 101 bytes it takes 8 + 101 + 1, and the second is at 114.
    QByteArray movie("movi", 4);
    QByteArray index;
    for (const QByteArray& frame : m_frames) {
        index += "00dc";
        Put(index, AVIIF_KEYFRAME, 4);
        Put(index, static_cast<quint32>(movie.size()), 4); // from the "movi" type
        Put(index, static_cast<quint32>(frame.size()), 4);
        movie += Chunk("00dc", frame);
    }
    return Chunk("RIFF", QByteArray("AVI ", 4) + header + Chunk("LIST", movie) + Chunk("idx1", index));
}

bool AviWriter::Write(const QString& path) const
{
    const QByteArray bytes = Bytes();
    QSaveFile file(path);
    // Without commit() QSaveFile discards its temporary file, so a short write leaves the old
    // video in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
