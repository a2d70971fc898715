#pragma once

#include <QByteArray>

#include <cstdint>

class QIODevice;

// The unit of the session's TCP transport: a header of four 32-bit words in
// network byte order (kind, sender id, receiver id, payload length) and the
// payload, raw bytes. Player ids: 0 none or everybody, 1 the host, 2 and on
// the callers in the order they joined.
enum EFrameKind : std::uint32_t {
    FRAME_QUERY = 1,    // caller: which session is this?
    FRAME_SESSION = 2,  // host: instance GUID, session name
    FRAME_JOIN = 3,     // caller: application GUID, instance GUID, player name
    FRAME_ACCEPTED = 4, // host: the joiner's id as receiver
    FRAME_REFUSED = 5,  // host: the join was refused
    FRAME_DATA = 6,     // a message of a player
    FRAME_SYSTEM = 7,   // host to a caller: a system message (SystemMessage.h)
};

constexpr int FRAME_HEADER_SIZE = 16;
// A frame announcing more drops its connection before anything is allocated.
constexpr std::uint32_t MAX_FRAME_LENGTH = 64u << 20;

struct CFrameHeader {
    std::uint32_t kind = 0;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    std::uint32_t length = 0;
};

// The header of FRAME_HEADER_SIZE bytes; false for an unknown kind or a
// length over the limit.
bool DecodeFrameHeader(const char* bytes, CFrameHeader& header);
// The whole frame; length is at most MAX_FRAME_LENGTH.
QByteArray EncodeFrame(std::uint32_t kind, std::uint32_t from, std::uint32_t to, const char* data,
                       std::uint32_t length);
inline QByteArray EncodeFrame(std::uint32_t kind, std::uint32_t from, std::uint32_t to, const QByteArray& payload)
{
    return EncodeFrame(kind, from, to, payload.constData(), std::uint32_t(payload.size()));
}

// Queues the frame on the device; false when it cannot take it all.
bool WriteFrame(QIODevice& device, std::uint32_t kind, std::uint32_t from, std::uint32_t to,
                const QByteArray& payload);

enum EFrameRead {
    FRAME_INCOMPLETE, // the frame's bytes have not all arrived; they stay waiting
    FRAME_COMPLETE,
    FRAME_MALFORMED, // unknown kind or over the limit: nothing was taken
};
// Takes the next whole frame of the device whose payload is at most the
// limit (never above MAX_FRAME_LENGTH).
EFrameRead ReadFrame(QIODevice& device, std::uint32_t limit, CFrameHeader& header, QByteArray& payload);
