// A caller's side of the session: finding the host's session, joining it,
// and the host's frames.

#include "CDirectPlaySession.h"

#include "NetworkSettings.h"
#include "SessionFrame.h"
#include "SessionPayloads.h"

#include <QElapsedTimer>
#include <QTcpSocket>

bool CDirectPlaySession::ResolveHostAddress(const CConnectionEntry& connection)
{
    CStr text;
    // An empty block means asking the player. Having no prompt is a plain failure; only a
    // cancelled prompt sets the flag that IsAddressCancelled reports.
    if (connection.GetAddressSize() == 0) {
        if (!HasHostAddressPrompt())
            return false;
        if (!AskHostAddress(text)) {
            m_addressCancelled = true;
            return false;
        }
    } else {
        // The block is read by its size, as a terminating null is not relied on.
        text = std::string(reinterpret_cast<const char*>(connection.GetAddress()), connection.GetAddressSize()).c_str();
    }
    // The result stays in the members, where OpenHostSocket reads it for this query and for a
    // later join.
    return ParseHostAddress(text.GetText(), ReadCallerPort(), m_hostAddress, m_hostPort);
}

bool CDirectPlaySession::EnumSessions(const CConnectionEntry& connection, CSessionList& sessions)
{
    m_addressCancelled = false;
    if (!m_transport || IsConnected() || !ResolveHostAddress(connection))
        return false;
    CSessionAnswer answer;
    // Connecting and the answer each get the full query time, so with 5000 ms the call can take
    // about 10 seconds. A failure at any stage just leaves the list as it was.
    if (OpenHostSocket(m_queryMs) && WriteFrame(*m_hostSocket, FRAME_QUERY, 0, 0, QByteArray()) &&
        AwaitReply(m_queryMs) && m_replyKind == FRAME_SESSION && DecodeSessionAnswer(m_replyPayload, answer))
        sessions.Append(CSessionEntry(answer.instance.words, answer.name.GetText()));
    // The connection served this one query; JoinSession opens its own.
    DropHost();
    return true;
}

bool CDirectPlaySession::JoinSession(const char* playerName, const CSessionEntry& session)
{
    // The address comes from an earlier EnumSessions, which must therefore precede a join.
    if (!m_transport || IsConnected() || m_hostAddress.isEmpty())
        return false;
    m_isHost = false;
    CJoinRequest request{m_application, CSessionGuid{session.GetInstance()}, playerName};
    const QByteArray join = EncodeJoinRequest(request);
    CJoinRequest check;
    QElapsedTimer clock;
    // Connecting and the answer share one allowance: of 10000 ms, a connection that took 4000
    // leaves 6000 for the reply, and never less than 1.
    clock.start();
    // The request is first decoded here as the host will do it, so a malformed one fails without a
    // connection. The socket is tested last because the host can accept and be lost within the
    // same wait.
    if (DecodeJoinRequest(join, check) && OpenHostSocket(m_handshakeMs) &&
        WriteFrame(*m_hostSocket, FRAME_JOIN, 0, 0, join) &&
        AwaitReply(std::max(1, m_handshakeMs - int(clock.elapsed()))) && m_replyKind == FRAME_ACCEPTED &&
        m_hostSocket) {
        m_playerName = playerName;
        m_sessionLost = false;
        return true;
    }
    // An acceptance followed by a loss may have left an id and queued messages; they go, so that
    // the next try starts as not joined.
    DropHost();
    m_playerId = 0;
    m_queue.clear();
    return false;
}

bool CDirectPlaySession::OpenHostSocket(int timeoutMs)
{
    m_hostSocket = new QTcpSocket(m_transport);
    // A reply left from an earlier query would otherwise end AwaitReply at once.
    m_replyKind = 0;
    QObject::connect(m_hostSocket, &QTcpSocket::connected, m_transport, [this] { WakeWaiter(); });
    QObject::connect(m_hostSocket, &QTcpSocket::errorOccurred, m_transport, [this] { WakeWaiter(); });
    QObject::connect(m_hostSocket, &QTcpSocket::readyRead, m_transport, [this] { OnHostBytes(); });
    QObject::connect(m_hostSocket, &QTcpSocket::disconnected, m_transport, [this] { OnHostLost(); });
    m_hostSocket->connectToHost(m_hostAddress, m_hostPort);
    // Settled means that connecting has ended either way; the state tested after the wait tells
    // success from failure. A null socket means OnHostLost dropped it meanwhile.
    const auto settled = [this] {
        return !m_hostSocket || (m_hostSocket->state() != QAbstractSocket::HostLookupState &&
                                 m_hostSocket->state() != QAbstractSocket::ConnectingState);
    };
    return WaitUntil(settled, timeoutMs) && m_hostSocket && m_hostSocket->state() == QAbstractSocket::ConnectedState;
}

bool CDirectPlaySession::AwaitReply(int timeoutMs)
{
    // Losing the socket ends the wait early, but the reply still counts: the host closes right
    // after answering a query.
    return WaitUntil([this] { return m_replyKind != 0 || !m_hostSocket; }, timeoutMs) && m_replyKind != 0;
}

void CDirectPlaySession::OnHostBytes()
{
    // Takes every whole frame that has arrived. The member is tested anew each turn, since
    // OnHostLost sets it to null and so ends the loop.
    while (m_hostSocket) {
        CFrameHeader header;
        QByteArray payload;
        const EFrameRead read = ReadFrame(*m_hostSocket, MAX_FRAME_LENGTH, header, payload);
        if (read == FRAME_INCOMPLETE)
            return;
        CSystemMessage message;
        if (read != FRAME_COMPLETE) {
            OnHostLost();
        } else if (m_playerId == 0 && (header.kind == FRAME_SESSION || header.kind == FRAME_REFUSED)) {
            m_replyKind = header.kind;
            m_replyPayload = payload;
            WakeWaiter();
            return;
        } else if (m_playerId == 0 && header.kind == FRAME_ACCEPTED && header.to > 1) {
            // Joined: the frames that follow at once are the session's.
            m_replyKind = header.kind;
            // From here on the id is not 0, so the next turn of the loop takes data and system
            // frames and treats another handshake answer as a lost host.
            m_playerId = header.to;
            WakeWaiter();
        } else if (m_playerId != 0 && header.kind == FRAME_DATA) {
            Queue(header.from, header.to, payload);
        } else if (m_playerId != 0 && header.kind == FRAME_SYSTEM &&
                   DecodeSystemMessage(payload.constData(), int(payload.size()), message)) {
            // Decoding only checks the payload, which is queued as it came; the sender and target
            // in the header are ignored.
            Queue(0, m_playerId, payload);
        } else {
            OnHostLost();
        }
    }
}

void CDirectPlaySession::OnHostLost()
{
    DropHost();
    WakeWaiter();
    // Only a joined caller is told, and once per join. The id is kept, so the message is still
    // addressed to this player.
    if (m_playerId != 0 && !m_sessionLost) {
        m_sessionLost = true;
        QueueSystemMessage(SYSTEM_SESSION_LOST, 0, CStr());
    }
}

void CDirectPlaySession::DropHost()
{
    if (!m_hostSocket)
        return;
    // Cut first, because abort emits disconnected, which would lead back into OnHostLost. The
    // deletion is put off since this can run inside one of the socket's own signals.
    CutOff(m_hostSocket);
    m_hostSocket->abort();
    m_hostSocket->deleteLater();
    m_hostSocket = nullptr;
}
