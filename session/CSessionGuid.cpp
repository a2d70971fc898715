/*
 * Converts GUIDs between text, QUuid and the 16-byte network form. Parsed and random GUIDs both
 * pass through the big-endian bytes of toRfc4122, so the words hold the same values whichever way
 * a GUID was made.
 */
#include "CSessionGuid.h"

#include <QUuid>
#include <QtEndian>

namespace {
CSessionGuid FromUuid(const QUuid& uuid)
{
    return CSessionGuid::FromBytes(uuid.toRfc4122().constData());
}
} // namespace

CSessionGuid CSessionGuid::FromText(const char* text)
{
    return FromUuid(QUuid::fromString(QLatin1String(text)));
}

CSessionGuid CSessionGuid::CreateRandom()
{
    return FromUuid(QUuid::createUuid());
}

QByteArray CSessionGuid::ToBytes() const
{
    QByteArray bytes(SIZE, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        qToBigEndian(words[i], bytes.data() + 4 * i);
    return bytes;
}

CSessionGuid CSessionGuid::FromBytes(const char* bytes)
{
    CSessionGuid guid;
    for (int i = 0; i < 4; ++i)
        guid.words[i] = qFromBigEndian<std::uint32_t>(bytes + 4 * i);
    return guid;
}
