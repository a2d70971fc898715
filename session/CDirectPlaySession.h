#pragma once

#include "CConnectionEntry.h"
#include "CMemberCallback.h"
#include "CSessionEntry.h"
#include "CSessionGuid.h"
#include "CStr.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QTcpServer;
class QTcpSocket;
class QTimer;

// A player of the session: 1 the host, 2 and on the callers in the order
// they joined; an id is never given twice in a session.
using PlayerId = std::uint32_t;

// The game's only link to the network: a star of TCP connections, the host
// listening on every interface and each caller connected to it alone. A
// caller's messages reach the host only, which relays what it accepts
// (Forward). Messages are opaque bytes; system messages (SessionPayloads.h)
// arrive in the same queue with sender 0.
//
// No thread: arriving frames are queued whole and one queued call at a time
// tells the owner (its callback) that messages wait; the owner then
// receives until Receive answers false. The blocking operations (listing
// sessions, joining) wait in a local event loop with a time-out, during
// which no session tells its owner anything.
class CDirectPlaySession {
public:
    // The connection that EnumConnections offers, with an empty address
    // block: using it asks for the host's address.
    static constexpr const char* CONNECTION_NAME = "TCP/IP";
    static constexpr int MAX_PLAYERS = 32;
    static constexpr int HANDSHAKE_TIMEOUT_MS = 10000;
    static constexpr int QUERY_TIMEOUT_MS = 5000;

    // The owner's callback, told when messages wait; the application GUID
    // that the session's callers must give.
    CDirectPlaySession(std::unique_ptr<CMemberCallback> messagesWaiting, const CSessionGuid& application);
    ~CDirectPlaySession();
    CDirectPlaySession(const CDirectPlaySession&) = delete;
    CDirectPlaySession& operator=(const CDirectPlaySession&) = delete;

    // Makes the transport; with the lobbied flag nothing, as a lobby's
    // connection would bring it. False when already made.
    bool Create(bool lobbied);
    // No lobby starts this program: shows "Application not lobbied" and
    // answers false.
    bool ConnectFromLobby();
    bool EnumConnections(CConnectionList& connections);
    // Asks the host of the connection's address which session it offers;
    // true with an empty list when nobody answers in time. The address
    // found is the one JoinSession uses.
    bool EnumSessions(const CConnectionEntry& connection, CSessionList& sessions);
    // The last EnumSessions answered false because the player cancelled
    // the host address prompt: nothing failed.
    bool IsAddressCancelled() const { return m_addressCancelled; }
    // Listens on every interface at "Network"/"port" (0: a free port).
    bool HostSession(const char* sessionName, const char* playerName, const CConnectionEntry& connection);
    bool JoinSession(const char* playerName, const CSessionEntry& session);

    // To one player, or to all (0): from the host to the callers, from a
    // caller to the host. False when it cannot go or is over 64 MiB.
    bool Send(PlayerId to, const char* data, int length);
    // The host relays a caller's message as that caller: to one player or
    // to all (0), never back to the sender.
    bool Forward(PlayerId from, PlayerId to, const char* data, int length);
    // The next waiting message into the buffer, which only grows and then
    // holds at least length + 1 bytes; false when none waits.
    bool Receive(PlayerId& from, PlayerId& to, std::vector<char>& buffer, int& length);

    CStr GetPlayerName() const;
    PlayerId GetPlayerId() const { return m_playerId; }
    bool IsHost() const { return m_isHost; }
    // The port the host listens on, 0 before hosting.
    int GetListenPort() const;

    // Closes everything, from any state; a second close does nothing.
    void Close();

    // Shorter waits for tests.
    void SetTimeouts(int handshakeMs, int queryMs);

private:
    // A connection to the host: a caller once its join was accepted
    // (its id is then not 0), or not yet, or closing after its answer.
    struct CPeer {
        QTcpSocket* socket = nullptr;
        QTimer* handshake = nullptr; // drops a connection that does not join in time
        PlayerId id = 0;
        CStr name;
        bool closing = false;
    };
    struct CMessage {
        PlayerId from;
        PlayerId to;
        QByteArray data;
    };

    bool IsConnected() const;
    void Queue(PlayerId from, PlayerId to, QByteArray data);
    void QueueSystemMessage(std::uint32_t type, PlayerId player, const CStr& name);
    void PostNotification();
    void Deliver();
    // Runs a local event loop until done or the time-out; false on time-out.
    bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
    void WakeWaiter();

    // The host's side (CDirectPlaySessionHost.cpp).
    void OnNewConnection();
    void OnPeerBytes(CPeer& peer);
    bool OnPeerFrame(CPeer& peer, std::uint32_t kind, std::uint32_t claimedTo, const QByteArray& payload);
    bool AcceptJoin(CPeer& peer, const QByteArray& payload);
    void DropPeer(QTcpSocket* socket);
    CPeer* FindPeer(PlayerId id) const;
    CPeer* FindPeer(const QTcpSocket* socket) const;
    // Unlinks a signal source from this session, for good.
    void CutOff(QObject* object);

    // A caller's side (CDirectPlaySessionCaller.cpp).
    bool ResolveHostAddress(const CConnectionEntry& connection);
    // Connects to the host's address; false unless connected in time.
    bool OpenHostSocket(int timeoutMs);
    // Waits for the host's answer to a query or a join.
    bool AwaitReply(int timeoutMs);
    void OnHostBytes();
    void OnHostLost();
    void DropHost();

    std::unique_ptr<CMemberCallback> m_messagesWaiting;
    CSessionGuid m_application;
    QObject* m_transport = nullptr; // parent and connection context of everything below; null until created
    bool m_isHost = false;
    PlayerId m_playerId = 0;
    CStr m_playerName;
    std::deque<CMessage> m_queue;
    bool m_notificationPosted = false;
    int m_handshakeMs = HANDSHAKE_TIMEOUT_MS;
    int m_queryMs = QUERY_TIMEOUT_MS;
    class QEventLoop* m_waitLoop = nullptr;

    // Host.
    QTcpServer* m_server = nullptr;
    CSessionGuid m_instance;
    CStr m_sessionName;
    std::vector<std::unique_ptr<CPeer>> m_peers;
    PlayerId m_nextId = 2;

    // Caller.
    QString m_hostAddress;
    std::uint16_t m_hostPort = 0;
    QTcpSocket* m_hostSocket = nullptr;
    // The host's answer to a query or a join, while one is awaited.
    std::uint32_t m_replyKind = 0;
    QByteArray m_replyPayload;
    bool m_sessionLost = false;
    bool m_addressCancelled = false;
};
