/*
 * Carries what host and caller share: sending, the inbound queue, telling the owner, the blocking
 * wait and the teardown. Queue appends a message and posts one Deliver call; Deliver invokes the
 * owner's callback, and the owner empties the queue through Receive. While a WaitUntil runs
 * anywhere in the program, Deliver parks its session in a shared list instead, and the last wait
 * to end posts those calls again. Close therefore also has to take the session off that list and
 * end its wait.
 */
#include "CDirectPlaySession.h"

#include "MessageBox.h"
#include "SessionFrame.h"
#include "SessionPayloads.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Blocking waits in progress in the program, and the sessions whose owners
// are told of their messages once the last one ends.
int g_blockingWaits = 0;
std::vector<CDirectPlaySession*>& DeferredSessions()
{
    static std::vector<CDirectPlaySession*> sessions;
    return sessions;
}

} // namespace

CDirectPlaySession::CDirectPlaySession(std::unique_ptr<CMemberCallback> messagesWaiting,
                                       const CSessionGuid& application)
    : m_messagesWaiting(std::move(messagesWaiting)), m_application(application)
{
}

CDirectPlaySession::~CDirectPlaySession()
{
    Close();
}

bool CDirectPlaySession::Create(bool lobbied)
{
    if (m_transport)
        return false;
    // A lobby's connection would bring the transport; none exists here.
    if (!lobbied)
        m_transport = new QObject;
    // The lobbied case answers true as well, but leaves the transport null, so listing, hosting
    // and joining are refused afterwards.
    return true;
}

bool CDirectPlaySession::ConnectFromLobby()
{
    ShowMessageBox(nullptr, "Application not lobbied", "Direct Play Message");
    return false;
}

bool CDirectPlaySession::EnumConnections(CConnectionList& connections)
{
    if (!m_transport)
        return false;
    connections.Append(CConnectionEntry(nullptr, 0, CONNECTION_NAME));
    return true;
}

bool CDirectPlaySession::IsConnected() const
{
    // A host counts as connected once it listens, a caller only once the acceptance gave it an id;
    // a socket that is still asking does not count.
    return m_isHost ? m_server != nullptr : m_hostSocket != nullptr && m_playerId != 0;
}

bool CDirectPlaySession::Send(PlayerId to, const char* data, int length)
{
    if (!IsConnected() || length < 0 || std::uint32_t(length) > MAX_FRAME_LENGTH)
        return false;
    if (!m_isHost)
        return WriteFrame(*m_hostSocket, FRAME_DATA, m_playerId, to, QByteArray::fromRawData(data, length));
    // The host sends as player 1 while callers start at 2, so Forward's rule of skipping the
    // sender leaves no caller out.
    return Forward(m_playerId, to, data, length);
}

bool CDirectPlaySession::Forward(PlayerId from, PlayerId to, const char* data, int length)
{
    if (!m_isHost || !m_server || length < 0 || std::uint32_t(length) > MAX_FRAME_LENGTH)
        return false;
    if (to != 0) {
        const CPeer* peer = to == from ? nullptr : FindPeer(to);
        return peer && WriteFrame(*peer->socket, FRAME_DATA, from, to, QByteArray::fromRawData(data, length));
    }
    // Every caller gets the same bytes: encoded once.
    const QByteArray frame = EncodeFrame(FRAME_DATA, from, 0, data, std::uint32_t(length));
    bool sent = true;
    // The write stands before the && so that one failed caller does not keep the frame from the
    // rest. Peers with id 0 have not joined and get nothing; with no caller at all the answer is
    // true.
    for (const auto& peer : m_peers)
        if (peer->id != 0 && peer->id != from)
            sent = peer->socket->write(frame) == frame.size() && sent;
    return sent;
}

bool CDirectPlaySession::Receive(PlayerId& from, PlayerId& to, std::vector<char>& buffer, int& length)
{
    if (m_queue.empty())
        return false;
    const CMessage message = std::move(m_queue.front());
    m_queue.pop_front();
    from = message.from;
    to = message.to;
    length = int(message.data.size());
    // A message of 10 bytes grows a 4-byte buffer to 11 and leaves a 100-byte one alone. Bytes
    // past the length may be left from earlier messages, so only the length tells where this one
    // ends.
    if (buffer.size() < std::size_t(length) + 1)
        buffer.resize(std::size_t(length) + 1);
    std::copy(message.data.begin(), message.data.end(), buffer.begin());
    return true;
}

CStr CDirectPlaySession::GetPlayerName() const
{
    return m_transport ? m_playerName : CStr();
}

int CDirectPlaySession::GetListenPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

void CDirectPlaySession::SetTimeouts(int handshakeMs, int queryMs)
{
    m_handshakeMs = handshakeMs;
    m_queryMs = queryMs;
}

void CDirectPlaySession::Close()
{
    auto& deferred = DeferredSessions();
    // A parked session must leave the list, or the last wait to end would post a call through it
    // after it is closed.
    deferred.erase(std::remove(deferred.begin(), deferred.end(), this), deferred.end());
    if (m_waitLoop)
        m_waitLoop->quit();
    if (m_transport) {
        // Nothing of this session may run once it is gone: the queued
        // notification is dropped and every signal cut before the sockets
        // go, later, outside whatever signal is being handled now.
        QCoreApplication::removePostedEvents(m_transport, QEvent::MetaCall);
        // The search goes down the whole tree, so it also reaches accepted sockets, which are
        // children of the server, and their timers.
        for (QObject* child : m_transport->findChildren<QObject*>())
            CutOff(child);
        // Aborting emits disconnected; with the signals still linked this would run DropPeer or
        // OnHostLost in the middle of the teardown.
        for (QTcpSocket* socket : m_transport->findChildren<QTcpSocket*>())
            socket->abort();
        if (m_server)
            m_server->close();
        m_transport->deleteLater();
        m_transport = nullptr;
    }
    m_server = nullptr;
    m_hostSocket = nullptr;
    m_peers.clear();
    m_queue.clear();
    m_notificationPosted = false;
    m_playerId = 0;
}

void CDirectPlaySession::CutOff(QObject* object)
{
    // Cuts just the links whose context is the transport; it must run while m_transport is still
    // set.
    QObject::disconnect(object, nullptr, m_transport, nullptr);
}

void CDirectPlaySession::Queue(PlayerId from, PlayerId to, QByteArray data)
{
    m_queue.push_back(CMessage{from, to, std::move(data)});
    // Three messages queued in a row post one call. The flag stays set while the session is
    // parked, so the session is in the deferred list at most once.
    if (!m_notificationPosted) {
        m_notificationPosted = true;
        PostNotification();
    }
}

void CDirectPlaySession::QueueSystemMessage(std::uint32_t type, PlayerId player, const CStr& name)
{
    Queue(0, m_playerId, EncodeSystemMessage(CSystemMessage{type, player, name}));
}

void CDirectPlaySession::PostNotification()
{
    // Queued, so the owner is called from the event loop and not from inside the socket handling
    // that queued the message.
    QMetaObject::invokeMethod(m_transport, [this] { Deliver(); }, Qt::QueuedConnection);
}

void CDirectPlaySession::Deliver()
{
    if (g_blockingWaits > 0) {
        DeferredSessions().push_back(this);
        return;
    }
    // Cleared before the callback, so that a message arriving during it posts a new call. The
    // queue can be empty here when a failed join has cleared it.
    m_notificationPosted = false;
    if (!m_queue.empty() && m_messagesWaiting)
        m_messagesWaiting->Invoke();
}

bool CDirectPlaySession::WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    ++g_blockingWaits;
    m_waitLoop = &loop;
    // A wake only ends one run of the loop: the condition is tested again and the wait goes on if
    // it does not hold. The time-out quits the loop too and leaves the timer inactive; a Close
    // leaves the transport null.
    while (!done() && timer.isActive() && m_transport)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_waitLoop = nullptr;
    // Waits can nest: an inner one takes the count from 2 to 1 and leaves the parked sessions to
    // the outer one.
    if (--g_blockingWaits == 0) {
        const std::vector<CDirectPlaySession*> deferred = std::move(DeferredSessions());
        DeferredSessions().clear();
        for (CDirectPlaySession* session : deferred)
            session->PostNotification();
    }
    return done();
}

void CDirectPlaySession::WakeWaiter()
{
    if (m_waitLoop)
        m_waitLoop->quit();
}
