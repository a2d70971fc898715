/*
 * Packs payloads as fixed-size fields followed by a name that fills the rest. No name length is
 * stored: a decoder takes the payload size less the fixed part. Each decoder checks the size
 * before it reads the fixed fields and decodes the name last, so a false result can leave the
 * output partly filled.
 */
#include "SessionPayloads.h"

#include <QtEndian>

namespace {

constexpr int GUIDS_SIZE = 2 * CSessionGuid::SIZE;

bool DecodeName(const char* data, qsizetype length, CStr& name)
{
    if (length > MAX_PLAYER_NAME)
        return false;
    // The payload has no terminating NUL after the name; the QByteArray copy adds the one that the
    // assignment from a C string needs.
    const QByteArray text(data, length);
    if (text.contains('\0'))
        return false;
    name = text.constData();
    return true;
}

QByteArray NameBytes(const CStr& name)
{
    return QByteArray(name.GetText(), name.GetLength());
}

} // namespace

QByteArray EncodeJoinRequest(const CJoinRequest& request)
{
    return request.application.ToBytes() + request.instance.ToBytes() + NameBytes(request.name);
}

bool DecodeJoinRequest(const QByteArray& payload, CJoinRequest& request)
{
    if (payload.size() < GUIDS_SIZE)
        return false;
    request.application = CSessionGuid::FromBytes(payload.constData());
    request.instance = CSessionGuid::FromBytes(payload.constData() + CSessionGuid::SIZE);
    return DecodeName(payload.constData() + GUIDS_SIZE, payload.size() - GUIDS_SIZE, request.name);
}

QByteArray EncodeSessionAnswer(const CSessionAnswer& answer)
{
    return answer.instance.ToBytes() + NameBytes(answer.name);
}

bool DecodeSessionAnswer(const QByteArray& payload, CSessionAnswer& answer)
{
    if (payload.size() < CSessionGuid::SIZE)
        return false;
    answer.instance = CSessionGuid::FromBytes(payload.constData());
    return DecodeName(payload.constData() + CSessionGuid::SIZE, payload.size() - CSessionGuid::SIZE, answer.name);
}

QByteArray EncodeSystemMessage(const CSystemMessage& message)
{
    QByteArray bytes(8, Qt::Uninitialized);
    qToBigEndian(message.type, bytes.data());
    qToBigEndian(message.playerId, bytes.data() + 4);
    return bytes + NameBytes(message.name);
}

bool DecodeSystemMessage(const char* data, int length, CSystemMessage& message)
{
    if (length < 8)
        return false;
    message.type = qFromBigEndian<std::uint32_t>(data);
    message.playerId = qFromBigEndian<std::uint32_t>(data + 4);
    // A length of exactly 8 is valid and gives an empty name.
    return DecodeName(data + 8, length - 8, message.name);
}
