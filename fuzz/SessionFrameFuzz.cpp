// The bytes a peer sends the host: frames read as the host reads them (the
// handshake's small limit first, then the full one once joined), each with
// its payload decoded as the host and the callers decode it.

#include "FuzzSupport.h"
#include "SessionFrame.h"
#include "SessionPayloads.h"

#include <QBuffer>

namespace {

void CheckPayloads(const CFrameHeader& header, const QByteArray& payload)
{
    CJoinRequest join;
    if (header.kind == FRAME_JOIN && DecodeJoinRequest(payload, join)) {
        FUZZ_CHECK(EncodeJoinRequest(join) == payload);
        FUZZ_CHECK(join.name.GetLength() <= MAX_PLAYER_NAME);
    }
    CSessionAnswer answer;
    if (header.kind == FRAME_SESSION && DecodeSessionAnswer(payload, answer))
        FUZZ_CHECK(EncodeSessionAnswer(answer) == payload);
    CSystemMessage message;
    if (DecodeSystemMessage(payload.constData(), int(payload.size()), message))
        FUZZ_CHECK(EncodeSystemMessage(message) == payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer device;
    device.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    device.open(QIODevice::ReadOnly);
    bool joined = false;
    for (;;) {
        const qint64 before = device.bytesAvailable();
        CFrameHeader header;
        QByteArray payload;
        const EFrameRead read = ReadFrame(device, joined ? MAX_FRAME_LENGTH : 1024, header, payload);
        if (read != FRAME_COMPLETE) {
            FUZZ_CHECK(device.bytesAvailable() == before); // nothing taken of a frame not read
            FUZZ_CHECK(read == FRAME_INCOMPLETE || before >= FRAME_HEADER_SIZE);
            return 0;
        }
        const qint64 used = before - device.bytesAvailable();
        FUZZ_CHECK(used == FRAME_HEADER_SIZE + qint64(header.length));
        FUZZ_CHECK(EncodeFrame(header.kind, header.from, header.to, payload) ==
                   QByteArray(reinterpret_cast<const char*>(data) + (qint64(size) - before), used));
        CheckPayloads(header, payload);
        joined = joined || header.kind == FRAME_JOIN;
    }
}
