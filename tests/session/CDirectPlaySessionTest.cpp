/*
 * Runs a host and its callers over loopback connections in one process and checks ids,
 * announcements, delivery, refusals, bad frames, timeouts and closing. A caller finds a session
 * with EnumSessions and enters it with JoinSession; the host and the callers already there are
 * then told of it. Send carries a player's own messages, and the host passes on a caller's message
 * with Forward. Player 1 is the host, and sender 0 marks a system message. Results arrive through
 * the Qt event loop, so tests wait for an expected count, or process events once before checking
 * that nothing came.
 */
#include "SessionTestSupport.h"

#include "MessageBox.h"
#include "NetworkSettings.h"

#include <QTcpServer>

#include <utility>

namespace {

using CSystem = std::pair<std::uint32_t, PlayerId>;
using CSpoken = std::pair<PlayerId, std::string>;

// Target 0 means everyone but the sender. The length is passed along, so no terminating null is
// sent.
bool SendText(CDirectPlaySession& session, PlayerId to, const std::string& text)
{
    return session.Send(to, text.data(), int(text.size()));
}

class DirectPlaySessionTest : public SessionTest {};

TEST_F(DirectPlaySessionTest, HostAndCallersTakeIdsInJoinOrderAndLearnOfLaterJoiners)
{
    CEndpoint host, first, second;
    const int port = Host(host);
    ASSERT_NE(port, 0);
    EXPECT_TRUE(host.session.IsHost());
    EXPECT_EQ(host.session.GetPlayerId(), 1u);
    ASSERT_TRUE(Join(first, port, "Anna"));
    ASSERT_TRUE(Join(second, port, "Carl"));
    EXPECT_FALSE(first.session.IsHost());
    EXPECT_EQ(first.session.GetPlayerId(), 2u);
    EXPECT_EQ(second.session.GetPlayerId(), 3u);
    EXPECT_EQ(first.session.GetPlayerName(), "Anna");

    // Announcements can arrive through the event loop after Join has returned, hence the wait. The
    // host hears of both callers, the first caller only of the second.
    ASSERT_TRUE(WaitFor([&] { return host.SystemMessages().size() == 2 && first.SystemMessages().size() == 1; }));
    EXPECT_EQ(host.SystemMessages(), (std::vector<CSystem>{{SYSTEM_CREATE_PLAYER, 2}, {SYSTEM_CREATE_PLAYER, 3}}));
    EXPECT_EQ(first.SystemMessages(), (std::vector<CSystem>{{SYSTEM_CREATE_PLAYER, 3}}));
    CSystemMessage joined;
    const CReceived& last = host.received.back();
    ASSERT_TRUE(DecodeSystemMessage(last.data.constData(), int(last.data.size()), joined));
    EXPECT_EQ(joined.name, "Carl");
    QCoreApplication::processEvents();
    EXPECT_TRUE(second.received.empty()); // the players already there are not announced to a joiner

    // A caller that leaves takes its id along: the next joiner gets a new one.
    second.session.Close();
    // Each list grows by the one departure: 2 + 1 for the host, 1 + 1 for the first caller.
    ASSERT_TRUE(WaitFor([&] { return host.SystemMessages().size() == 3 && first.SystemMessages().size() == 2; }));
    EXPECT_EQ(host.SystemMessages().back(), CSystem(SYSTEM_DESTROY_PLAYER, 3));
    EXPECT_EQ(first.SystemMessages().back(), CSystem(SYSTEM_DESTROY_PLAYER, 3));
    CEndpoint third;
    ASSERT_TRUE(Join(third, port, "Dora"));
    EXPECT_EQ(third.session.GetPlayerId(), 4u);
}

TEST_F(DirectPlaySessionTest, QueriesListTheHostsSessionAndNoneOnAnIdlePort)
{
    CEndpoint host, caller;
    const int port = Host(host);
    CSessionList sessions;
    ASSERT_TRUE(caller.session.EnumSessions(LoopbackConnection(port), sessions));
    ASSERT_EQ(sessions.GetCount(), 1);
    EXPECT_EQ(sessions.GetHead()->value.GetName(), "Brackenridge");
    CSessionList again;
    // A second query must give the same instance id: it belongs to the running session, not to the
    // query.
    ASSERT_TRUE(caller.session.EnumSessions(LoopbackConnection(port), again));
    EXPECT_EQ(again.GetHead()->value.GetInstance(), sessions.GetHead()->value.GetInstance());

    // A port where nobody listens, and one where the listener never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Read before closing, since a QTcpServer that is not listening reports port 0. Once closed,
    // it leaves that port without a listener.
    const int silentPort = silent.serverPort();
    silent.close();
    CSessionList none;
    // No answer counts as a finished query with an empty list, not as a failure.
    EXPECT_TRUE(caller.session.EnumSessions(LoopbackConnection(silentPort), none));
    EXPECT_TRUE(none.IsEmpty());
    // Connections now reach the listener but nothing reads them, so only the timeout ends the
    // query.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    caller.session.SetTimeouts(300, 300);
    EXPECT_TRUE(caller.session.EnumSessions(LoopbackConnection(silent.serverPort()), none));
    EXPECT_TRUE(none.IsEmpty());
    // The entry came from the real host, but a join goes to the address of the latest
    // EnumSessions, so it fails here.
    EXPECT_FALSE(caller.session.JoinSession("Late", sessions.GetHead()->value)); // asks the silent listener
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.received.empty()); // queries are no players
}

TEST_F(DirectPlaySessionTest, AJoinWithAnotherApplicationOrInstanceIsRefused)
{
    CEndpoint host;
    const int port = Host(host);
    CSessionList sessions;
    // Only the application GUID differs. The session is still listed, and the difference counts at
    // the join.
    CEndpoint stranger(CSessionGuid::FromText("{00000000-0000-0000-0000-000000000001}"));
    ASSERT_TRUE(stranger.session.EnumSessions(LoopbackConnection(port), sessions));
    ASSERT_EQ(sessions.GetCount(), 1);
    EXPECT_FALSE(stranger.session.JoinSession("Stranger", sessions.GetHead()->value));
    EXPECT_EQ(stranger.session.GetPlayerId(), 0u);

    CEndpoint late;
    CSessionList old;
    ASSERT_TRUE(late.session.EnumSessions(LoopbackConnection(port), old));
    // The name stays and the instance id changes, as with an entry from a session since replaced;
    // the id decides.
    old.GetHead()->value = CSessionEntry(CSessionEntry::CInstanceId{1, 2, 3, 4}, "Brackenridge");
    EXPECT_FALSE(late.session.JoinSession("Late", old.GetHead()->value));
    // A name longer than a player name goes nowhere.
    ASSERT_TRUE(late.session.EnumSessions(LoopbackConnection(port), sessions));
    EXPECT_FALSE(late.session.JoinSession(std::string(MAX_PLAYER_NAME + 1, 'n').c_str(), sessions.GetHead()->value));

    QCoreApplication::processEvents();
    EXPECT_TRUE(host.received.empty());
    CEndpoint fair;
    ASSERT_TRUE(Join(fair, port, "Fair"));
    EXPECT_EQ(fair.session.GetPlayerId(), 2u); // refused joins took no id
}

TEST_F(DirectPlaySessionTest, TheJoinersCreationComesBeforeItsFirstMessageEverywhere)
{
    CEndpoint host, first, second;
    const int port = Host(host);
    ASSERT_TRUE(Join(first, port, "Anna"));
    ASSERT_TRUE(Join(second, port, "Carl"));
    // Sent straight after the join, when the first caller may not yet have read the announcement,
    // so a wrong order would show.
    ASSERT_TRUE(SendText(second.session, 0, "e3 0 Carl"));
    // Two creations and the text: index 1 is the creation of player 3, index 2 its message.
    ASSERT_TRUE(WaitFor([&] { return host.received.size() == 3; }));
    EXPECT_EQ(host.received[1].from, 0u);
    EXPECT_EQ(host.received[2].from, 3u);
    // The host relays it; the earlier caller heard of the joiner first.
    const CReceived& message = host.received[2];
    // A caller's text to everyone stops at the host until Forward passes it on with the original
    // sender and target.
    ASSERT_TRUE(host.session.Forward(message.from, message.to, message.data.constData(), int(message.data.size())));
    ASSERT_TRUE(WaitFor([&] { return first.received.size() == 2; }));
    EXPECT_EQ(first.SystemMessages(), (std::vector<CSystem>{{SYSTEM_CREATE_PLAYER, 3}}));
    EXPECT_EQ(first.received[1].from, 3u);
    EXPECT_EQ(first.received[1].data, "e3 0 Carl");
}

TEST_F(DirectPlaySessionTest, MessagesReachEveryoneButTheirSenderOrOnePlayer)
{
    CEndpoint host, first, second;
    const int port = Host(host);
    ASSERT_TRUE(Join(first, port, "Anna"));
    ASSERT_TRUE(Join(second, port, "Carl"));
    // Carl's announcement must be in before the list is cleared, or it would land later and be
    // counted among the messages below.
    ASSERT_TRUE(WaitFor([&] { return first.SystemMessages().size() == 1; }));
    first.received.clear();

    ASSERT_TRUE(SendText(host.session, 0, "from the host"));
    ASSERT_TRUE(SendText(host.session, 3, "to Carl"));
    ASSERT_TRUE(SendText(first.session, 0, "from Anna"));
    // Anna gets only the broadcast; Carl gets that and the one addressed to him. Anna's own
    // broadcast reaches the host alone.
    ASSERT_TRUE(WaitFor([&] { return first.received.size() == 1 && second.received.size() == 2; }));
    EXPECT_EQ(first.PlayerMessages(), (std::vector<CSpoken>{{1, "from the host"}}));
    EXPECT_EQ(second.PlayerMessages(), (std::vector<CSpoken>{{1, "from the host"}, {1, "to Carl"}}));
    ASSERT_TRUE(WaitFor([&] { return host.PlayerMessages().size() == 1; }));
    EXPECT_EQ(host.PlayerMessages(), (std::vector<CSpoken>{{2, "from Anna"}}));

    // The host's relay of a caller's message as that caller.
    const std::string text = "Anna's move";
    // Player 2 is the stated sender, so target 0 leaves Anna out. The next calls fail: back to the
    // sender, to an id nobody holds, and from a session that is not the host.
    ASSERT_TRUE(host.session.Forward(2, 0, text.data(), int(text.size())));
    EXPECT_FALSE(host.session.Forward(2, 2, text.data(), int(text.size())));
    EXPECT_FALSE(host.session.Forward(2, 9, text.data(), int(text.size())));
    EXPECT_FALSE(first.session.Forward(2, 0, text.data(), int(text.size())));
    ASSERT_TRUE(WaitFor([&] { return second.received.size() == 3; }));
    EXPECT_EQ(second.PlayerMessages().back(), CSpoken(2, "Anna's move"));
    QCoreApplication::processEvents();
    EXPECT_EQ(first.received.size(), 1u);
    EXPECT_FALSE(SendText(host.session, 7, "nobody"));
}

TEST_F(DirectPlaySessionTest, EmptyLargeAndManyMessagesArriveWholeAndInOrder)
{
    CEndpoint host, caller;
    const int port = Host(host);
    ASSERT_TRUE(Join(caller, port, "Anna"));
    ASSERT_TRUE(host.session.Send(2, "", 0));
    QByteArray large(8 << 20, '\0');
    // The low byte of i * 7 repeats every 256 bytes; i / 4096 shifts the pattern block by block.
    // Offset 0 holds 0 while offset 4096 holds 1, so swapping neighbouring blocks shows.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 4096);
    ASSERT_TRUE(host.session.Send(0, large.constData(), int(large.size())));
    ASSERT_TRUE(caller.session.Send(0, large.constData(), int(large.size())));
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(SendText(caller.session, 1, std::to_string(i)));

    ASSERT_TRUE(WaitFor([&] { return caller.received.size() == 2; }, 20000));
    EXPECT_TRUE(caller.received[0].data.isEmpty());
    EXPECT_TRUE(caller.received[1].data == large);
    // One creation, the large message and 10000 numbers make 10002, so number i sits at index i +
    // 2.
    ASSERT_TRUE(WaitFor([&] { return host.received.size() == 10002; }, 20000));
    EXPECT_TRUE(host.received[1].data == large);
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(host.received[std::size_t(i) + 2].data.toStdString(), std::to_string(i)) << i;
    EXPECT_EQ(host.received.back().to, 1u);
}

TEST_F(DirectPlaySessionTest, ACallersMessagesCarryItsOwnIdWhateverTheyClaim)
{
    CEndpoint host, honest;
    const int port = Host(host);
    ASSERT_TRUE(Join(honest, port, "Anna"));
    CRawPeer raw;
    PlayerId id = 0;
    ASSERT_TRUE(JoinRaw(raw, port, id));
    EXPECT_EQ(id, 3u);
    // The first id in each frame is the claimed sender: 1, 2 and 0. The host puts 3, the id of the
    // connection, in its place, and even the frame addressed to Anna goes no further than the
    // host.
    raw.Write(FRAME_DATA, 1, 0, "as the host");
    raw.Write(FRAME_DATA, 2, 2, "as Anna");
    raw.Write(FRAME_DATA, 0, 0, "as the system");
    ASSERT_TRUE(WaitFor([&] { return host.PlayerMessages().size() == 3; }));
    EXPECT_EQ(host.PlayerMessages(),
              (std::vector<CSpoken>{{3, "as the host"}, {3, "as Anna"}, {3, "as the system"}}));
    EXPECT_EQ(host.SystemMessages().size(), 2u); // the two joins only
    QCoreApplication::processEvents();
    EXPECT_TRUE(honest.PlayerMessages().empty()); // nothing goes on without the host's relay
}

// A peer's frame that breaks the transport's rules: the host drops that
// connection, allocates nothing for it and goes on with the others.
struct CBadFrameCase {
    const char* name;
    bool joined;
    QByteArray bytes;
};

// Builds a frame without payload whose header claims the given length. The length is a big-endian
// 32-bit value at byte 12, and no payload follows, so the host has to judge by the header alone.
QByteArray Header(std::uint32_t kind, std::uint32_t length)
{
    QByteArray frame = EncodeFrame(kind, 0, 0, QByteArray());
    qToBigEndian(length, frame.data() + 12);
    return frame;
}

TEST_F(DirectPlaySessionTest, AMalformedOrOversizedFrameDropsOnlyItsConnection)
{
    // MAX_FRAME_LENGTH + 1 is the first length over the limit and 0xFFFFFFFF the largest the field
    // can hold. A length of 2000 is fine for data but over the tighter limit for a join. Other
    // rows send a known kind at the wrong stage, such as data before joining.
    const std::vector<CBadFrameCase> cases = {
        {"oversized once joined", true, Header(FRAME_DATA, MAX_FRAME_LENGTH + 1)},
        {"the largest length", true, Header(FRAME_DATA, 0xFFFFFFFFu)},
        {"unknown kind", true, EncodeFrame(99, 0, 0, "x")},
        {"kind 0", true, EncodeFrame(0, 0, 0, QByteArray())},
        {"a second join", true, EncodeFrame(FRAME_JOIN, 0, 0, QByteArray(40, 'j'))},
        {"a system message from a caller", true, EncodeFrame(FRAME_SYSTEM, 0, 0, QByteArray(8, '\0'))},
        {"data before joining", false, EncodeFrame(FRAME_DATA, 0, 0, "hello")},
        {"a join too large for a join", false, Header(FRAME_JOIN, 2000)},
        {"a join without its GUIDs", false, EncodeFrame(FRAME_JOIN, 0, 0, "short")},
        {"a query with a payload", false, EncodeFrame(FRAME_QUERY, 0, 0, "?")},
    };
    for (const CBadFrameCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        CEndpoint host, honest;
        const int port = Host(host);
        ASSERT_TRUE(Join(honest, port, "Anna"));
        CRawPeer raw;
        PlayerId id = 0;
        if (bad.joined)
            ASSERT_TRUE(JoinRaw(raw, port, id));
        else
            ASSERT_TRUE(raw.Connect(port));
        raw.WriteBytes(bad.bytes);
        EXPECT_TRUE(raw.IsDisconnected());
        // Only a joined peer had an id to announce, so only then does Anna see a second system
        // message, the departure, after the creation.
        if (bad.joined) {
            ASSERT_TRUE(WaitFor([&] { return honest.SystemMessages().size() == 2; }));
            EXPECT_EQ(honest.SystemMessages().back(), CSystem(SYSTEM_DESTROY_PLAYER, id));
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(host.PlayerMessages().empty());
        ASSERT_TRUE(SendText(honest.session, 0, "still here"));
        ASSERT_TRUE(WaitFor([&] { return host.PlayerMessages().size() == 1; }));
    }
}

TEST_F(DirectPlaySessionTest, AConnectionThatNeverJoinsIsDroppedAfterTheHandshakeTime)
{
    CEndpoint host;
    host.session.SetTimeouts(200, 200);
    const int port = Host(host);
    CRawPeer idle, half;
    ASSERT_TRUE(idle.Connect(port));
    ASSERT_TRUE(half.Connect(port));
    // The 20 bytes go past the length field, which ends at byte 16, but leave the 40-byte payload
    // incomplete. Having sent a start does not keep the connection.
    half.WriteBytes(EncodeFrame(FRAME_JOIN, 0, 0, QByteArray(40, 'j')).left(20)); // a join never finished
    EXPECT_TRUE(idle.IsDisconnected(3000));
    EXPECT_TRUE(half.IsDisconnected(3000));
    EXPECT_TRUE(host.received.empty());
}

TEST_F(DirectPlaySessionTest, AJoinWaitsNoLongerThanTheHandshakeTime)
{
    // A listener that accepts and never answers.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    CEndpoint host, caller;
    const int port = Host(host);
    CSessionList sessions;
    ASSERT_TRUE(caller.session.EnumSessions(LoopbackConnection(port), sessions));
    // Queried last, so this is the address the join will ask; the list keeps the host's entry from
    // the query before.
    ASSERT_TRUE(caller.session.EnumSessions(LoopbackConnection(mute.serverPort()), sessions));
    ASSERT_EQ(sessions.GetCount(), 1); // the mute listener offers none
    caller.session.SetTimeouts(300, 300);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(caller.session.JoinSession("Anna", sessions.GetHead()->value)); // asks the mute one
    // A wide margin over the 300 set above, so a slow machine does not fail the test while a
    // missing timeout does.
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(DirectPlaySessionTest, CallersLoseTheSessionWhenTheHostCloses)
{
    CEndpoint host, first, second;
    const int port = Host(host);
    ASSERT_TRUE(Join(first, port, "Anna"));
    ASSERT_TRUE(Join(second, port, "Carl"));
    host.session.Close();
    ASSERT_TRUE(WaitFor([&] { return !first.SystemMessages().empty() && !second.SystemMessages().empty(); }));
    EXPECT_EQ(first.SystemMessages().back(), CSystem(SYSTEM_SESSION_LOST, 0));
    // The second caller joined last and so saw no creation; the loss is its only system message.
    EXPECT_EQ(second.SystemMessages(), (std::vector<CSystem>{{SYSTEM_SESSION_LOST, 0}}));
    EXPECT_FALSE(SendText(first.session, 0, "anyone?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(second.SystemMessages().size(), 1u); // lost once
}

TEST_F(DirectPlaySessionTest, OneNotificationAtATimeAndNoneDuringABlockingWait)
{
    CEndpoint host, first;
    const int port = Host(host);
    ASSERT_TRUE(Join(first, port, "Anna"));
    ASSERT_TRUE(WaitFor([&] { return host.notifications == 1; }));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(SendText(first.session, 1, "m" + std::to_string(i)));
    ASSERT_TRUE(WaitFor([&] { return host.PlayerMessages().size() == 5; }));
    // One for the join and at most one for each of the five texts. Fewer are fine, as one
    // notification may cover several waiting messages.
    EXPECT_LE(host.notifications, 6);

    // While a second caller joins, the host hears of it only afterwards.
    CEndpoint second;
    CSessionList sessions;
    ASSERT_TRUE(second.session.EnumSessions(LoopbackConnection(port), sessions));
    const int before = host.notifications;
    // JoinSession blocks until the host in this same process has answered, so the host works
    // during the call, yet its notification waits until the call is over.
    ASSERT_TRUE(second.session.JoinSession("Carl", sessions.GetHead()->value));
    EXPECT_EQ(host.notifications - before, 0);
    ASSERT_TRUE(WaitFor([&] { return host.SystemMessages().size() == 2; }));
    EXPECT_EQ(host.maxDepth, 1);
    EXPECT_EQ(first.maxDepth, 1);
}

TEST_F(DirectPlaySessionTest, ReceivingGrowsTheBufferAndAnswersFalseWhenNothingWaits)
{
    // A bare session instead of a CEndpoint, so that the test calls Receive itself and can watch
    // the buffer.
    CDirectPlaySession host(nullptr, TestApplication());
    ASSERT_TRUE(host.Create(false));
    ASSERT_TRUE(host.HostSession("Brackenridge", "Host", CConnectionEntry()));
    CEndpoint caller;
    ASSERT_TRUE(Join(caller, host.GetListenPort(), "Anna"));
    ASSERT_TRUE(SendText(caller.session, 1, std::string(100, 'a')));
    ASSERT_TRUE(SendText(caller.session, 1, "b"));
    std::vector<char> buffer(10, 'x');
    PlayerId from = 0, to = 0;
    int length = -1;
    // The caller's creation waits first with sender 0; the condition takes it off the queue and
    // goes on to the first text.
    ASSERT_TRUE(WaitFor([&] { return host.Receive(from, to, buffer, length) && from != 0; }));
    EXPECT_EQ(length, 100);
    // One byte more than the message, which the length does not count.
    EXPECT_EQ(buffer.size(), 101u);
    EXPECT_EQ(std::string(buffer.data(), 100), std::string(100, 'a'));
    ASSERT_TRUE(WaitFor([&] { return host.Receive(from, to, buffer, length); }));
    EXPECT_EQ(length, 1);
    EXPECT_EQ(buffer.size(), 101u); // never shrinks
    EXPECT_EQ(buffer[0], 'b');
    EXPECT_FALSE(host.Receive(from, to, buffer, length));
}

TEST_F(DirectPlaySessionTest, CloseWorksFromEveryStateAndTwice)
{
    // Not created yet, so closing has nothing to end, and the calls below answer false or an empty
    // name.
    CDirectPlaySession constructed(nullptr, TestApplication());
    constructed.Close();
    constructed.Close();
    std::vector<char> buffer;
    PlayerId from = 0, to = 0;
    int length = 0;
    CConnectionList connections;
    CSessionList sessions;
    EXPECT_FALSE(constructed.EnumConnections(connections));
    EXPECT_FALSE(constructed.EnumSessions(LoopbackConnection(1), sessions));
    EXPECT_FALSE(constructed.HostSession("Brackenridge", "Host", CConnectionEntry()));
    EXPECT_FALSE(constructed.Send(0, "x", 1));
    EXPECT_FALSE(constructed.Receive(from, to, buffer, length));
    EXPECT_EQ(constructed.GetPlayerName(), "");

    CDirectPlaySession lobbied(nullptr, TestApplication());
    std::vector<std::string> boxes;
    // Receives the box request and answers OK, so the text can be checked below.
    SetMessageBoxSink([&](const CMessageBoxRequest& request) {
        boxes.push_back(request.text + " / " + request.caption);
        return ANSWER_OK;
    });
    EXPECT_TRUE(lobbied.Create(true));
    EXPECT_FALSE(lobbied.ConnectFromLobby()); // no lobby starts this program
    SetMessageBoxSink({});
    EXPECT_EQ(boxes, std::vector<std::string>{"Application not lobbied / Direct Play Message"});
    EXPECT_FALSE(lobbied.HostSession("Brackenridge", "Host", CConnectionEntry()));
    lobbied.Close();
    lobbied.Close();

    CEndpoint host, caller;
    const int port = Host(host);
    ASSERT_TRUE(Join(caller, port, "Anna"));
    ASSERT_TRUE(SendText(caller.session, 1, "pending"));
    ASSERT_TRUE(WaitFor([&] { return !host.PlayerMessages().empty(); }));
    // The caller closes without running the event loop in between, so this text is still on its
    // way.
    ASSERT_TRUE(SendText(host.session, 2, "unread"));
    caller.session.Close();
    caller.session.Close();
    EXPECT_EQ(caller.session.GetPlayerName(), "");
    EXPECT_FALSE(SendText(caller.session, 1, "after"));
    host.session.Close();
    host.session.Close();
    EXPECT_EQ(host.session.GetListenPort(), 0);
    QCoreApplication::processEvents();
    for (const CReceived& message : caller.received)
        EXPECT_NE(message.data, "unread"); // a closed session delivers nothing more
}

TEST_F(DirectPlaySessionTest, TheOnlyConnectionAsksForTheHostAddressAndKeepsIt)
{
    CEndpoint host, caller;
    const int port = Host(host);
    CConnectionList connections;
    ASSERT_TRUE(caller.session.EnumConnections(connections));
    ASSERT_EQ(connections.GetCount(), 1);
    const CConnectionEntry& connection = connections.GetHead()->value;
    EXPECT_EQ(connection.GetName(), "TCP/IP");
    // No address is stored in the entry, so EnumSessions has to ask for one through the prompt.
    EXPECT_EQ(connection.GetAddressSize(), 0u);

    QSettings().setValue(QStringLiteral("Network/host"), QStringLiteral("earlier.example"));
    std::vector<std::string> asked;
    std::string answer = "127.0.0.1:" + std::to_string(port);
    // Called with the address to suggest, which it records and then replaces. Returning false
    // means the user cancelled. Since answer is captured by reference, later assignments change
    // what the next prompt returns.
    SetHostAddressPrompt([&](CStr& address) {
        asked.push_back(address.GetText());
        address = answer.c_str();
        return !answer.empty();
    });
    CSessionList sessions;
    EXPECT_TRUE(caller.session.EnumSessions(connection, sessions));
    EXPECT_EQ(sessions.GetCount(), 1);
    EXPECT_EQ(QSettings().value(QStringLiteral("Network/host")).toString().toStdString(), answer);
    // A host name with the port in the settings.
    QSettings().setValue(QStringLiteral("Network/port"), port);
    answer = "localhost";
    EXPECT_TRUE(caller.session.EnumSessions(connection, sessions));
    // Queries add to the list they are given, so the same session now appears twice.
    EXPECT_EQ(sessions.GetCount(), 2);
    EXPECT_FALSE(caller.session.IsAddressCancelled());
    EXPECT_EQ(asked, (std::vector<std::string>{"earlier.example", "127.0.0.1:" + std::to_string(port)}));
    answer.clear(); // cancelled: no failure to tell
    EXPECT_FALSE(caller.session.EnumSessions(connection, sessions));
    EXPECT_TRUE(caller.session.IsAddressCancelled());
    // Port 0 cannot be called, so this fails, and the cancelled mark of the query before is
    // cleared.
    answer = "localhost:0"; // a failure
    EXPECT_FALSE(caller.session.EnumSessions(connection, sessions));
    EXPECT_FALSE(caller.session.IsAddressCancelled());
    SetHostAddressPrompt({});
    // With no prompt set there is nobody to ask; that counts as a failure, not as cancelled.
    EXPECT_FALSE(caller.session.EnumSessions(connection, sessions));
    EXPECT_FALSE(caller.session.IsAddressCancelled());
}

TEST_F(DirectPlaySessionTest, AHostTakesThePortOfItsSettingAndAtMostThirtyTwoPlayers)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::Any));
    const int port = probe.serverPort();
    probe.close();
    QSettings().setValue(QStringLiteral("Network/port"), port);
    CEndpoint host;
    EXPECT_EQ(Host(host), port);
    CEndpoint busy;
    EXPECT_FALSE(busy.session.HostSession("Brackenridge", "Host", CConnectionEntry())); // the port is taken
    EXPECT_EQ(busy.session.GetListenPort(), 0);

    std::vector<std::unique_ptr<CEndpoint>> callers;
    // The host is player 1, so callers 2 to MAX_PLAYERS fill the session.
    for (int i = 2; i <= CDirectPlaySession::MAX_PLAYERS; ++i) {
        callers.push_back(std::make_unique<CEndpoint>());
        ASSERT_TRUE(Join(*callers.back(), port, "Player")) << i;
    }
    CEndpoint extra;
    EXPECT_FALSE(Join(extra, port, "Extra"));
    callers.front()->session.Close();
    // MAX_PLAYERS - 1 creations and one departure add up to MAX_PLAYERS; the refused caller was
    // not announced.
    ASSERT_TRUE(WaitFor([&] { return host.SystemMessages().size() == std::size_t(CDirectPlaySession::MAX_PLAYERS); }));
    EXPECT_TRUE(Join(extra, port, "Extra"));
}

} // namespace
