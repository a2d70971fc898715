// The host's side of the session: the listening socket, the joins with
// their checks, and the callers' messages stamped with their ids.

#include "CDirectPlaySession.h"

#include "NetworkSettings.h"
#include "SessionFrame.h"
#include "SessionPayloads.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {
// A connection that has not joined sends nothing larger than a join.
constexpr std::uint32_t MAX_HANDSHAKE_LENGTH = 1024;
// Connections at one time, joined or not.
constexpr std::size_t MAX_CONNECTIONS = 64;
} // namespace

bool CDirectPlaySession::HostSession(const char* sessionName, const char* playerName, const CConnectionEntry&)
{
    if (!m_transport || m_server || m_hostSocket)
        return false;
    m_isHost = true;
    m_server = new QTcpServer(m_transport);
    if (!m_server->listen(QHostAddress::Any, std::uint16_t(ReadNetworkPort()))) {
        // Without a server left behind, hosting can be tried again, for instance on another port.
        delete m_server;
        m_server = nullptr;
        return false;
    }
    QObject::connect(m_server, &QTcpServer::newConnection, m_transport, [this] { OnNewConnection(); });
    // Fresh for each hosting, so a join made from the listing of an earlier session is refused in
    // AcceptJoin.
    m_instance = CSessionGuid::CreateRandom();
    m_sessionName = sessionName;
    m_playerName = playerName;
    m_playerId = 1;
    m_nextId = 2;
    return true;
}

void CDirectPlaySession::OnNewConnection()
{
    // One signal may stand for several connections, so all pending ones are taken.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        // With 64 peers held, the 65th connection is taken from the server and aborted at once.
        if (m_peers.size() >= MAX_CONNECTIONS) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto peer = std::make_unique<CPeer>();
        peer->socket = socket;
        // As a child of the socket, the timer is deleted with it.
        peer->handshake = new QTimer(socket);
        peer->handshake->setSingleShot(true);
        QObject::connect(peer->handshake, &QTimer::timeout, m_transport, [this, socket] { DropPeer(socket); });
        // The handler keeps the socket and looks the peer up, because the peer may have been
        // dropped by then.
        QObject::connect(socket, &QTcpSocket::readyRead, m_transport, [this, socket] {
            if (CPeer* peer = FindPeer(socket))
                OnPeerBytes(*peer);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, m_transport, [this, socket] { DropPeer(socket); });
        peer->handshake->start(m_handshakeMs);
        // Peers are held by pointer, so a CPeer reference stays valid when the vector grows.
        m_peers.push_back(std::move(peer));
    }
}

void CDirectPlaySession::OnPeerBytes(CPeer& peer)
{
    QTcpSocket* socket = peer.socket;
    // A peer that has its answer is only waiting to close; what it still sends is thrown away.
    if (peer.closing) {
        socket->readAll();
        return;
    }
    for (;;) {
        CFrameHeader header;
        QByteArray payload;
        // The limit is chosen anew each turn: once a join is accepted, frames right behind it may
        // be up to MAX_FRAME_LENGTH.
        const EFrameRead read = ReadFrame(*socket, peer.id ? MAX_FRAME_LENGTH : MAX_HANDSHAKE_LENGTH, header, payload);
        if (read == FRAME_INCOMPLETE)
            return;
        if (read == FRAME_MALFORMED || !OnPeerFrame(peer, header.kind, header.to, payload)) {
            // This destroys the peer, so nothing of it may be used afterwards.
            DropPeer(socket);
            return;
        }
        if (peer.closing)
            return;
    }
}

bool CDirectPlaySession::OnPeerFrame(CPeer& peer, std::uint32_t kind, std::uint32_t claimedTo,
                                     const QByteArray& payload)
{
    if (peer.id != 0) {
        // Whatever sender the frame names, it comes from this caller.
        if (kind != FRAME_DATA)
            return false;
        // Nothing is relayed here: the message waits for the host's owner, who passes it on with
        // Forward, and the target is looked up only then.
        Queue(peer.id, claimedTo, payload);
        return true;
    }
    if (kind == FRAME_JOIN)
        return AcceptJoin(peer, payload);
    if (kind != FRAME_QUERY || !payload.isEmpty())
        return false;
    WriteFrame(*peer.socket, FRAME_SESSION, 1, 0, EncodeSessionAnswer(CSessionAnswer{m_instance, m_sessionName}));
    // The handshake timer keeps running, so a peer that does not close is dropped when it fires.
    peer.closing = true;
    // Unlike abort, this lets the answer just written go out before closing.
    peer.socket->disconnectFromHost();
    return true;
}

bool CDirectPlaySession::AcceptJoin(CPeer& peer, const QByteArray& payload)
{
    CJoinRequest request;
    // A malformed request is dropped without an answer; a well-formed one that does not fit is
    // told so below.
    if (!DecodeJoinRequest(payload, request))
        return false;
    const auto players = std::count_if(m_peers.begin(), m_peers.end(), [](const auto& p) { return p->id != 0; });
    // The count covers joined callers and the 1 stands for the host: with 31 callers, 31 + 1
    // reaches 32 and the next is refused.
    if (request.application != m_application || request.instance != m_instance || players + 1 >= MAX_PLAYERS) {
        WriteFrame(*peer.socket, FRAME_REFUSED, 1, 0, QByteArray());
        peer.closing = true;
        peer.socket->disconnectFromHost();
        return true;
    }
    peer.handshake->stop();
    // Ids only rise, so messages still queued from a player who left cannot pass for those of a
    // later one.
    peer.id = m_nextId++;
    peer.name = request.name;
    // The acceptance must be the first frame to the joiner, which takes a system or data frame
    // before it as a lost host.
    WriteFrame(*peer.socket, FRAME_ACCEPTED, 1, peer.id, QByteArray());
    // The others learn of the joiner before any message of its arrives.
    const QByteArray created = EncodeSystemMessage(CSystemMessage{SYSTEM_CREATE_PLAYER, peer.id, peer.name});
    for (const auto& other : m_peers)
        if (other->id != 0 && other->id != peer.id)
            WriteFrame(*other->socket, FRAME_SYSTEM, 0, other->id, created);
    // The host's owner learns of the joiner through the same queue, ahead of the joiner's own
    // messages.
    QueueSystemMessage(SYSTEM_CREATE_PLAYER, peer.id, peer.name);
    return true;
}

void CDirectPlaySession::DropPeer(QTcpSocket* socket)
{
    const auto found = std::find_if(m_peers.begin(), m_peers.end(), [socket](const auto& p) { return p->socket == socket; });
    // The time-out, a bad frame and the disconnection all lead here; whichever comes after the
    // first finds nothing and does nothing.
    if (found == m_peers.end())
        return;
    // Moved out before the erase, so the id and name last until the end while the loops below no
    // longer see the peer.
    const std::unique_ptr<CPeer> peer = std::move(*found);
    m_peers.erase(found);
    // Cut before the abort, whose disconnected signal would otherwise call this method again.
    CutOff(peer->handshake);
    CutOff(socket);
    socket->abort();
    socket->deleteLater();
    // A connection that never joined was never announced, so its end is not either.
    if (peer->id == 0)
        return;
    const QByteArray destroyed = EncodeSystemMessage(CSystemMessage{SYSTEM_DESTROY_PLAYER, peer->id, peer->name});
    for (const auto& other : m_peers)
        if (other->id != 0)
            WriteFrame(*other->socket, FRAME_SYSTEM, 0, other->id, destroyed);
    QueueSystemMessage(SYSTEM_DESTROY_PLAYER, peer->id, peer->name);
}

CDirectPlaySession::CPeer* CDirectPlaySession::FindPeer(PlayerId id) const
{
    // Id 0 marks every peer that has not joined, so a search for 0 must find none and not the
    // first of those.
    for (const auto& peer : m_peers)
        if (peer->id == id && id != 0)
            return peer.get();
    return nullptr;
}

CDirectPlaySession::CPeer* CDirectPlaySession::FindPeer(const QTcpSocket* socket) const
{
    for (const auto& peer : m_peers)
        if (peer->socket == socket)
            return peer.get();
    return nullptr;
}
