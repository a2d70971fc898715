/*
 * Builds and parses the transport's frames and takes them one at a time from a device. ReadFrame
 * only peeks at the header until the whole frame has arrived, so it can be called again on new
 * data and starts over from the same header.
 */
#include "SessionFrame.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {
std::uint32_t WordAt(const char* bytes, int index)
{
    return qFromBigEndian<std::uint32_t>(bytes + 4 * index);
}
} // namespace

bool DecodeFrameHeader(const char* bytes, CFrameHeader& header)
{
    header.kind = WordAt(bytes, 0);
    header.from = WordAt(bytes, 1);
    header.to = WordAt(bytes, 2);
    header.length = WordAt(bytes, 3);
    return header.kind >= FRAME_QUERY && header.kind <= FRAME_SYSTEM && header.length <= MAX_FRAME_LENGTH;
}

QByteArray EncodeFrame(std::uint32_t kind, std::uint32_t from, std::uint32_t to, const char* data,
                       std::uint32_t length)
{
    QByteArray frame(FRAME_HEADER_SIZE + qsizetype(length), Qt::Uninitialized);
    char* bytes = frame.data();
    qToBigEndian(kind, bytes);
    qToBigEndian(from, bytes + 4);
    qToBigEndian(to, bytes + 8);
    qToBigEndian(length, bytes + 12);
    std::copy_n(data, length, bytes + FRAME_HEADER_SIZE);
    return frame;
}

bool WriteFrame(QIODevice& device, std::uint32_t kind, std::uint32_t from, std::uint32_t to,
                const QByteArray& payload)
{
    const QByteArray frame = EncodeFrame(kind, from, to, payload);
    return device.write(frame) == frame.size();
}

EFrameRead ReadFrame(QIODevice& device, std::uint32_t limit, CFrameHeader& header, QByteArray& payload)
{
    char bytes[FRAME_HEADER_SIZE];
    if (device.peek(bytes, FRAME_HEADER_SIZE) < FRAME_HEADER_SIZE)
        return FRAME_INCOMPLETE;
    // The length is judged before the payload is waited for, so an oversized frame is turned down
    // on its header alone.
    if (!DecodeFrameHeader(bytes, header) || header.length > limit)
        return FRAME_MALFORMED;
    // With a length of 100, nothing is taken until 116 bytes are waiting.
    if (device.bytesAvailable() < FRAME_HEADER_SIZE + qint64(header.length))
        return FRAME_INCOMPLETE;
    device.skip(FRAME_HEADER_SIZE);
    payload = device.read(header.length);
    return payload.size() == qsizetype(header.length) ? FRAME_COMPLETE : FRAME_MALFORMED;
}
