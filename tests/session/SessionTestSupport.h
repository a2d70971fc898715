#pragma once

#include "CDirectPlaySession.h"
#include "QtTestApplication.h"
#include "SessionFrame.h"
#include "SessionPayloads.h"
#include "TemporarySettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTcpSocket>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

inline const CSessionGuid& TestApplication()
{
    static const CSessionGuid guid = CSessionGuid::FromText("{BA9746C9-69E1-11D2-8298-444553540000}");
    return guid;
}

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

struct CReceived {
    PlayerId from;
    PlayerId to;
    QByteArray data;
};

// One computer's session and its owner, which receives every waiting
// message when told.
class CEndpoint {
public:
    explicit CEndpoint(const CSessionGuid& application = TestApplication())
        : session(MakeMemberCallback(this, &CEndpoint::OnMessagesWaiting), application)
    {
        EXPECT_TRUE(session.Create(false));
        session.SetTimeouts(2000, 1000);
    }

    void OnMessagesWaiting()
    {
        ++notifications;
        maxDepth = std::max(maxDepth, ++depth);
        PlayerId from = 0;
        PlayerId to = 0;
        int length = 0;
        while (session.Receive(from, to, buffer, length)) {
            EXPECT_GE(buffer.size(), std::size_t(length) + 1);
            received.push_back(CReceived{from, to, QByteArray(buffer.data(), length)});
        }
        --depth;
    }

    // The system messages received, as type and player id.
    std::vector<std::pair<std::uint32_t, PlayerId>> SystemMessages() const
    {
        std::vector<std::pair<std::uint32_t, PlayerId>> messages;
        for (const CReceived& message : received) {
            CSystemMessage system;
            if (message.from == 0 && DecodeSystemMessage(message.data.constData(), int(message.data.size()), system))
                messages.emplace_back(system.type, system.playerId);
        }
        return messages;
    }
    // The players' messages received, as sender and text.
    std::vector<std::pair<PlayerId, std::string>> PlayerMessages() const
    {
        std::vector<std::pair<PlayerId, std::string>> messages;
        for (const CReceived& message : received)
            if (message.from != 0)
                messages.emplace_back(message.from, message.data.toStdString());
        return messages;
    }

    CDirectPlaySession session;
    std::vector<CReceived> received;
    std::vector<char> buffer;
    int notifications = 0;
    int depth = 0;    // notifications running now
    int maxDepth = 0; // the most that ever ran at once
};

inline CConnectionEntry LoopbackConnection(int port)
{
    const std::string address = "127.0.0.1:" + std::to_string(port);
    return CConnectionEntry(address.data(), address.size(), CDirectPlaySession::CONNECTION_NAME);
}

// A peer that speaks the transport's frames itself, as a forger would.
class CRawPeer {
public:
    bool Connect(int port)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), std::uint16_t(port));
        return WaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }
    void Write(std::uint32_t kind, std::uint32_t from, std::uint32_t to, const QByteArray& payload)
    {
        socket.write(EncodeFrame(kind, from, to, payload));
    }
    void WriteBytes(const QByteArray& bytes) { socket.write(bytes); }
    // The next frame from the host; false when none comes in time.
    bool Read(CFrameHeader& header, QByteArray& payload, int timeoutMs = 5000)
    {
        EFrameRead read = FRAME_INCOMPLETE;
        WaitFor([&] { return (read = ReadFrame(socket, MAX_FRAME_LENGTH, header, payload)) != FRAME_INCOMPLETE; },
                timeoutMs);
        return read == FRAME_COMPLETE;
    }
    bool IsDisconnected(int timeoutMs = 5000)
    {
        return WaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
    }

    QTcpSocket socket;
};

// A raw peer joined to the host at the port as "Raw".
inline bool JoinRaw(CRawPeer& raw, int port, PlayerId& id)
{
    CEndpoint finder;
    CSessionList sessions;
    if (!finder.session.EnumSessions(LoopbackConnection(port), sessions) || sessions.IsEmpty() ||
        !raw.Connect(port))
        return false;
    raw.Write(FRAME_JOIN, 0, 0,
              EncodeJoinRequest(CJoinRequest{TestApplication(), CSessionGuid{sessions.GetHead()->value.GetInstance()},
                                             "Raw"}));
    CFrameHeader header;
    QByteArray payload;
    if (!raw.Read(header, payload) || header.kind != FRAME_ACCEPTED)
        return false;
    id = header.to;
    return true;
}

// Every test keeps its settings apart, hosts on a free port and frees the
// sockets that closed sessions left to be deleted.
class SessionTest : public testing::Test, public CWithQtApplication {
protected:
    SessionTest() { QSettings().setValue(QStringLiteral("Network/port"), 0); }
    ~SessionTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Hosts as player "Host"; answers the port.
    static int Host(CEndpoint& host)
    {
        EXPECT_TRUE(host.session.HostSession("Brackenridge", "Host", CConnectionEntry()));
        return host.session.GetListenPort();
    }
    // Finds the session at the port and joins it.
    static bool Join(CEndpoint& caller, int port, const char* name)
    {
        CSessionList sessions;
        if (!caller.session.EnumSessions(LoopbackConnection(port), sessions) || sessions.GetCount() != 1)
            return false;
        return caller.session.JoinSession(name, sessions.GetHead()->value);
    }
    CTemporarySettings m_settings;
};
