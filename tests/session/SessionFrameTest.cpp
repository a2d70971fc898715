/*
 * Tests the wire format and the settings around it without a network. Frames are encoded into byte
 * arrays and read back through a QBuffer, so a test can cut or alter a frame at an exact byte.
 * Payload encoders are run against their decoders, then the decoders get damaged input. Host
 * address text and the stored port are parsed from tables of accepted and refused values.
 */
#include "SessionTestSupport.h"

#include "NetworkSettings.h"

#include <QBuffer>

namespace {

TEST(SessionFrameTest, FramesReadBackWholeOnlyOnceAllTheirBytesHaveCome)
{
    const QByteArray first = EncodeFrame(FRAME_DATA, 2, 0, "hello");
    const QByteArray second = EncodeFrame(FRAME_SYSTEM, 0, 3, QByteArray());
    ASSERT_EQ(first.size(), FRAME_HEADER_SIZE + 5);
    QByteArray stream = first + second;
    // The cuts stop before the first byte, inside the header, right after the header with no
    // payload, and one byte short of the whole first frame.
    for (qsizetype cut : {qsizetype(0), qsizetype(10), qsizetype(FRAME_HEADER_SIZE), first.size() - 1}) {
        SCOPED_TRACE(cut);
        QBuffer partial;
        partial.setData(stream.left(cut));
        ASSERT_TRUE(partial.open(QIODevice::ReadOnly));
        CFrameHeader header;
        QByteArray payload;
        EXPECT_EQ(ReadFrame(partial, MAX_FRAME_LENGTH, header, payload), FRAME_INCOMPLETE);
        // CRawPeer::Read calls ReadFrame again and again on one socket until the answer changes.
        // If an incomplete read consumed bytes, the next try would start in the middle of a frame.
        EXPECT_EQ(partial.bytesAvailable(), cut); // nothing taken
    }
    QBuffer whole;
    whole.setData(stream);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    CFrameHeader header;
    QByteArray payload;
    ASSERT_EQ(ReadFrame(whole, MAX_FRAME_LENGTH, header, payload), FRAME_COMPLETE);
    EXPECT_EQ(header.kind, FRAME_DATA);
    EXPECT_EQ(header.from, 2u);
    EXPECT_EQ(header.to, 0u);
    EXPECT_EQ(payload, "hello");
    ASSERT_EQ(ReadFrame(whole, MAX_FRAME_LENGTH, header, payload), FRAME_COMPLETE);
    EXPECT_EQ(header.kind, FRAME_SYSTEM);
    EXPECT_EQ(header.to, 3u);
    // The payload still held "hello" from the first frame, so this also shows that an empty frame
    // clears what the caller passed in.
    EXPECT_TRUE(payload.isEmpty());
    // A drained stream counts as incomplete, not malformed: zero bytes may still become a frame.
    EXPECT_EQ(ReadFrame(whole, MAX_FRAME_LENGTH, header, payload), FRAME_INCOMPLETE);
}

TEST(SessionFrameTest, AnUnknownKindOrALengthOverTheLimitIsRefusedFromItsHeader)
{
    struct CCase {
        std::uint32_t kind;
        std::uint32_t length;
        std::uint32_t limit;
        bool acceptable;
    };
    // Kind 0 and the value after FRAME_SYSTEM lie just outside the accepted kinds. The length
    // limit is inclusive: 1024 under a limit of 1024 passes, 1025 does not.
    const CCase cases[] = {
        {FRAME_QUERY, 0, MAX_FRAME_LENGTH, true},
        {FRAME_SYSTEM, 3, MAX_FRAME_LENGTH, true},
        {0, 0, MAX_FRAME_LENGTH, false},
        {FRAME_SYSTEM + 1, 0, MAX_FRAME_LENGTH, false},
        {FRAME_DATA, MAX_FRAME_LENGTH, MAX_FRAME_LENGTH, true},
        {FRAME_DATA, MAX_FRAME_LENGTH + 1, MAX_FRAME_LENGTH, false},
        {FRAME_DATA, 0xFFFFFFFFu, 0xFFFFFFFFu, false}, // no limit above the transport's
        {FRAME_JOIN, 1024, 1024, true},
        {FRAME_JOIN, 1025, 1024, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.length);
        // The header alone: a frame that may come waits for its payload.
        QByteArray header = EncodeFrame(c.kind, 0, 0, QByteArray());
        // EncodeFrame was given an empty payload, so the wanted length is written over the
        // big-endian word at byte 12. That allows lengths such as 0xFFFFFFFF without building the
        // payload.
        qToBigEndian(c.length, header.data() + 12);
        QBuffer device;
        device.setData(header);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CFrameHeader read;
        QByteArray payload;
        // Refusal is decided before waiting: a length of 1025 over a limit of 1024 is malformed at
        // once, a system frame of length 3 is incomplete, and a query of length 0 is already
        // whole.
        const EFrameRead expected = !c.acceptable ? FRAME_MALFORMED : c.length == 0 ? FRAME_COMPLETE : FRAME_INCOMPLETE;
        EXPECT_EQ(ReadFrame(device, c.limit, read, payload), expected);
        // The header leaves the device when the frame is complete; a malformed one stays unread,
        // just as an incomplete one does.
        EXPECT_EQ(device.bytesAvailable(), c.length == 0 && c.acceptable ? 0 : FRAME_HEADER_SIZE);
        EXPECT_TRUE(payload.isEmpty());
    }
}

TEST(SessionFrameTest, PayloadsReadBackAndRefuseShortOrBadNames)
{
    const CSessionGuid application = CSessionGuid::FromText("{BA9746C9-69E1-11D2-8298-444553540000}");
    // The words follow the text's digits from left to right: 69E1 and 11D2 join into 0x69E111D2,
    // and 8298 joins the first four digits of the last group into 0x82984445.
    EXPECT_EQ(application.words, (std::array<std::uint32_t, 4>{0xBA9746C9u, 0x69E111D2u, 0x82984445u, 0x53540000u}));
    EXPECT_TRUE(CSessionGuid::FromText("not a guid").IsNull());
    EXPECT_NE(CSessionGuid::CreateRandom(), CSessionGuid::CreateRandom());

    const CSessionGuid instance = CSessionGuid::CreateRandom();
    CJoinRequest join;
    // The name ends in a byte outside ASCII, which must come back as that one byte and not be
    // re-encoded.
    ASSERT_TRUE(DecodeJoinRequest(EncodeJoinRequest(CJoinRequest{application, instance, "Anna \xE9"}), join));
    EXPECT_EQ(join.application, application);
    EXPECT_EQ(join.instance, instance);
    EXPECT_EQ(join.name, "Anna \xE9");
    CSessionAnswer answer;
    ASSERT_TRUE(DecodeSessionAnswer(EncodeSessionAnswer(CSessionAnswer{instance, "Brackenridge"}), answer));
    EXPECT_EQ(answer.instance, instance);
    EXPECT_EQ(answer.name, "Brackenridge");
    const QByteArray system = EncodeSystemMessage(CSystemMessage{SYSTEM_DESTROY_PLAYER, 7, "Carl"});
    CSystemMessage message;
    ASSERT_TRUE(DecodeSystemMessage(system.constData(), int(system.size()), message));
    EXPECT_EQ(message.type, SYSTEM_DESTROY_PLAYER);
    EXPECT_EQ(message.playerId, 7u);
    EXPECT_EQ(message.name, "Carl");

    // Two GUIDs of 16 bytes each, so a name in a join request starts at byte 32.
    const QByteArray guids = application.ToBytes() + instance.ToBytes();
    struct CCase {
        const char* name;
        QByteArray join;
        bool read;
    };
    // A name may be empty and may have up to 79 bytes. The explicit length 5 keeps the NUL and the
    // letter after it in the array; without it the text would end at "Ann".
    const CCase cases[] = {
        {"no name", guids, true},
        {"79 bytes", guids + QByteArray(79, 'n'), true},
        {"80 bytes", guids + QByteArray(80, 'n'), false},
        {"a NUL", guids + QByteArray("Ann\0a", 5), false},
        {"a GUID short", guids.left(31), false},
        {"empty", QByteArray(), false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeJoinRequest(c.join, join), c.read);
        // Dropping 16 bytes leaves one GUID and the name, the layout of a session answer. The
        // 31-byte case becomes 15, again one short.
        EXPECT_EQ(DecodeSessionAnswer(c.join.mid(16), answer), c.read);
        // Dropping 24 bytes leaves 8 of the second GUID to serve as type and player id, then the
        // name. Those bytes are random, so the decoder has to accept any type value.
        const QByteArray words = c.join.isEmpty() ? QByteArray() : c.join.mid(24);
        EXPECT_EQ(DecodeSystemMessage(words.constData(), int(words.size()), message), c.read);
    }
}

TEST(SessionFrameTest, HostAddressesNameAHostAndAPort)
{
    struct CCase {
        const char* text;
        bool read;
        const char* host;
        int port;
    };
    // Without a port the default is taken. An address with several colons and no brackets is read
    // as a host alone, so an IPv6 host needs brackets to carry a port. Port 0 is refused here,
    // though the port setting allows it.
    const CCase cases[] = {
        {"127.0.0.1:5000", true, "127.0.0.1", 5000},
        {" example.org ", true, "example.org", 47900},
        {"example.org:65535", true, "example.org", 65535},
        {"[::1]:6000", true, "::1", 6000},
        {"[::1]", true, "::1", 47900},
        {"fe80::1", true, "fe80::1", 47900},
        {"example.org:", false, "", 0},
        {"example.org:0", false, "", 0},
        {"example.org:65536", false, "", 0},
        {"example.org:port", false, "", 0},
        {"example.org:-1", false, "", 0},
        {":5000", false, "", 0},
        {"", false, "", 0},
        {"[::1", false, "", 0},
        {"[::1]x", false, "", 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString host;
        std::uint16_t port = 0;
        ASSERT_EQ(ParseHostAddress(c.text, DEFAULT_NETWORK_PORT, host, port), c.read);
        if (c.read) {
            EXPECT_EQ(host.toStdString(), c.host);
            EXPECT_EQ(port, c.port);
        }
    }
}

TEST(SessionFrameTest, ThePortSettingFallsBackToTheDefaultOutsideItsRange)
{
    QtTestApplication();
    CTemporarySettings settings;
    EXPECT_EQ(ReadNetworkPort(), 47900);
    // Both ends of 0 to 65535 are kept. 65536 must give the default and not wrap to 0 in 16 bits,
    // and text that is no number gives the default too.
    const std::pair<QVariant, int> cases[] = {
        {0, 0}, {1, 1}, {65535, 65535}, {65536, 47900}, {-1, 47900}, {QStringLiteral("x"), 47900}};
    for (const auto& [stored, port] : cases) {
        QSettings().setValue(QStringLiteral("Network/port"), stored);
        EXPECT_EQ(ReadNetworkPort(), port) << stored.toString().toStdString();
    }
}

} // namespace
