/*
 * Tests the text records that players and host exchange, each a tag character followed by its
 * payload. The writers return whole records, while the readers take the payload without the tag.
 * The first test pairs the two, the second gives the readers limits and malformed input, and the
 * third asks IsRecordAllowedFromCaller, which takes the whole record, whether a given caller may
 * send it. Records that name nodes are checked against the order of battle in the fixture.
 */
#include "COrderOfBattle.h"
#include "HostRecordCheck.h"
#include "NetworkRecords.h"
#include "ai/AIFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The computer's fixture order of battle: 13 nodes of side 0, 3 of side 1.
class NetworkRecordsTest : public testing::Test {
protected:
    NetworkRecordsTest()
    {
        // gtest builds a new fixture for each test, so each one reads its own tree. The check is
        // an EXPECT because the ASSERT macros return from the function, which a constructor
        // doesn't allow.
        std::istringstream in(AIFixtureOobText());
        EXPECT_TRUE(m_ob.Read(in));
    }
    COrderOfBattle m_ob;
};

std::string Text(const CStr& record)
{
    return record.GetText();
}

TEST_F(NetworkRecordsTest, RecordsReadBackAsWritten)
{
    // The readers' limit of sixteen nodes in the next test rests on this count.
    EXPECT_EQ(CountNodes(m_ob), 16);

    // The name comes last, so it can contain blanks without quoting.
    EXPECT_EQ(Text(WritePlayerAddedRecord({1, 7, "Anna Maria"})), "d1 7 Anna Maria");
    // An empty name still leaves the blank after the id. The reader wants that blank: "0 3 " is
    // read here, and "0 2" is refused in the next test.
    EXPECT_EQ(Text(WriteSideChangeRecord({0, 3, ""})), "u0 3 ");
    // A join gives the id before the side, the other way round from the two records above. The id
    // is the largest that 32 unsigned bits hold, which a signed conversion would spoil.
    EXPECT_EQ(Text(WriteJoinRecord({1, 4294967295u, "Carl"})), "e4294967295 1 Carl");
    CPlayerText player;
    ASSERT_TRUE(ReadPlayerAddedOrSideChange("1 7 Anna Maria", player));
    EXPECT_EQ(player.side, 1);
    EXPECT_EQ(player.id, 7u);
    EXPECT_EQ(player.name, "Anna Maria");
    ASSERT_TRUE(ReadPlayerAddedOrSideChange("0 3 ", player));
    EXPECT_EQ(player.name, "");
    ASSERT_TRUE(ReadJoin("4294967295 1 Carl", player));
    EXPECT_EQ(player.id, 4294967295u);
    EXPECT_EQ(player.side, 1);

    // Written as side, id and number of nodes, then each node id on a line of its own.
    CAssignmentText assignment{0, 2, {}};
    assignment.nodes.Append(DIVISION_1);
    assignment.nodes.Append(COMPANY_RIFLES);
    EXPECT_EQ(Text(WriteAssignmentRecord(assignment)), "t0 2 2\n20\n60");
    CAssignmentText read;
    ASSERT_TRUE(ReadAssignment("0 2 2\n20\n60", m_ob, read));
    EXPECT_EQ(read.side, 0);
    EXPECT_EQ(read.id, 2u);
    std::vector<int> nodes;
    for (int node : read.nodes)
        nodes.push_back(node);
    EXPECT_EQ(nodes, (std::vector<int>{20, 60}));
    // read still holds two nodes from the call before, so the reader has to empty the list itself.
    ASSERT_TRUE(ReadAssignment("1 3 0", m_ob, read));
    EXPECT_TRUE(read.nodes.IsEmpty());

    EXPECT_EQ(Text(WritePromoteRecord(0, 1)), "y0 1");
    int number = -1, side = -1;
    ASSERT_TRUE(ReadPromote("3 1", number, side));
    EXPECT_EQ(number, 3);
    EXPECT_EQ(side, 1);

    // Two digits without a separator come first, sideOnly and then hostSide; everything after them
    // is the text, so "10" means a message for the side only from a sender not on the host's side.
    EXPECT_EQ(Text(WriteChatRecord({true, false, "(Anna): hello"})), "c10(Anna): hello");
    CChatText chat;
    ASSERT_TRUE(ReadChat("01Carl: hi there", chat));
    EXPECT_FALSE(chat.sideOnly);
    EXPECT_TRUE(chat.hostSide);
    EXPECT_EQ(chat.text, "Carl: hi there");

    EXPECT_EQ(Text(WriteKeyRecord("a key")), "ka key");
    CStr key;
    // An empty payload is a valid key, unlike the empty payloads of the other readers, which are
    // refused.
    ASSERT_TRUE(ReadKey("", key));
    EXPECT_EQ(key, "");
    EXPECT_EQ(Text(WriteTimerRecord(15)), "A15");
    int minutes = -1;
    ASSERT_TRUE(ReadTimer("1440", minutes));
    EXPECT_EQ(minutes, 1440);
    EXPECT_EQ(Text(WriteSideSwapRecord()), "q");
    EXPECT_EQ(Text(WriteTimerWarningRecord()), "z");
    std::uint32_t id = 0;
    ASSERT_TRUE(ReadTurnCompleted("12", id));
    EXPECT_EQ(id, 12u);
}

TEST_F(NetworkRecordsTest, ReadersRefuseWhatNoPeerWrites)
{
    // The longest name that is accepted; one more letter is refused, both here and in a join.
    const std::string name79(MAX_PLAYER_NAME, 'n');
    CPlayerText player;
    EXPECT_TRUE(ReadPlayerAddedOrSideChange(("0 2 " + name79).c_str(), player));
    // Besides the long name, the rows try sides outside 0 and 1, ids below zero and one past 32
    // bits (4294967296), a missing name and stray letters in the numbers.
    for (const std::string& payload : {"0 2 " + name79 + "n", std::string("2 2 Anna"), std::string("-1 2 Anna"),
                                      std::string("0 -2 Anna"), std::string("0 4294967296 Anna"),
                                      std::string("0 2"), std::string("0 2x Anna"), std::string("x 2 Anna"),
                                      std::string("")})
        EXPECT_FALSE(ReadPlayerAddedOrSideChange(payload.c_str(), player)) << payload;
    EXPECT_FALSE(ReadJoin(("2 0 " + name79 + "n").c_str(), player));
    EXPECT_FALSE(ReadJoin("2 3 Anna", player));

    CAssignmentText assignment;
    EXPECT_FALSE(ReadAssignment("0 2 16", m_ob, assignment)); // sixteen ids announced, none given
    // Sixteen ids pass and seventeen don't, the tree having 16 nodes. The ids 0 to 15 needn't name
    // nodes: the reader limits how many there are, and looking them up is left to others.
    std::string sixteen = "0 2 16", seventeen = "0 2 17";
    for (int i = 0; i < 16; ++i)
        sixteen += "\n" + std::to_string(i);
    EXPECT_TRUE(ReadAssignment(sixteen.c_str(), m_ob, assignment));
    for (int i = 0; i < 17; ++i)
        seventeen += "\n" + std::to_string(i);
    // The malformed rows announce more ids than follow, put an id on the first line instead of a
    // line of its own, or add a second id to a line.
    for (const char* payload : {seventeen.c_str(), "0 2 2000000000", "0 2 -1", "0 2 2\n20", "0 2 1 20",
                                "0 2 1\n20 21", "2 2 0"})
        EXPECT_FALSE(ReadAssignment(payload, m_ob, assignment)) << payload;

    int number = 0, side = 0;
    for (const char* payload : {"-1 0", "1 2", "1", "1x 0", "1 0 0", ""})
        EXPECT_FALSE(ReadPromote(payload, number, side)) << payload;

    CChatText chat;
    // The limit counts the text alone, without the two flag digits.
    EXPECT_TRUE(ReadChat(("00" + std::string(MAX_CHAT_TEXT, 'c')).c_str(), chat));
    for (const std::string& payload : {"00" + std::string(MAX_CHAT_TEXT + 1, 'c'), std::string("0"),
                                      std::string(""), std::string("20hello"), std::string("0xhello")})
        EXPECT_FALSE(ReadChat(payload.c_str(), chat)) << payload.substr(0, 10);

    CStr key;
    EXPECT_TRUE(ReadKey(std::string(MAX_NETWORK_KEY, 'k').c_str(), key));
    EXPECT_FALSE(ReadKey(std::string(MAX_NETWORK_KEY + 1, 'k').c_str(), key));

    int minutes = 0;
    // The upper limit is 1440, read in the test above, so 1441 is the first value too high.
    for (const char* payload : {"-1", "1441", "35792", "2147483648", "", "5 minutes"})
        EXPECT_FALSE(ReadTimer(payload, minutes)) << payload;
    std::uint32_t id = 0;
    EXPECT_FALSE(ReadTurnCompleted("", id));
    EXPECT_FALSE(ReadTurnCompleted("3 4", id));
}

// A record from a caller: who may send it, the host's side to move being 0.
struct CCheckCase {
    // The whole record with its tag, unlike the payloads the readers get.
    const char* record;
    CCallerStanding caller;
    bool allowed;
};

TEST_F(NetworkRecordsTest, TheHostTakesFromACallerOnlyWhatItsPlaceAllows)
{
    // Side 0 is the host's.
    const CCallerStanding commander0{2, 0, true, true};
    const CCallerStanding player0{3, 0, false, true};
    // Both standings of side 1 leave the fourth value at its default, where those of side 0 give
    // true.
    const CCallerStanding commander1{4, 1, true};
    const CCallerStanding player1{5, 1, false};
    // Side -1 stands for a caller not yet placed, the only one here whose join is accepted.
    const CCallerStanding newcomer{6, -1, false};
    // Many refused rows change one thing in an allowed one. Records that carry an id must carry
    // the caller's own: caller 6 may send "e6" but not "e7", and caller 3 "j3" but not "j2".
    // Assignments go by the Commander's side and not by the turn, so commander1 may send "t1 5
    // 1\n500" while side 0 is to move. "t1 5 17" announces more nodes than the tree's 16.
    const std::vector<CCheckCase> cases = {
        // The host's own records, never a caller's.
        {"d0 2 Anna", commander0, false},
        {"u1 3 Bert", commander0, false},
        {"y1 0", commander0, false},
        {"q", commander0, false},
        {"A5", commander0, false},
        {"s0\n12 0", commander0, false},
        // The side to move's Commander.
        {"p", commander0, true},
        {"p", player0, false},
        {"p", commander1, false},
        {"z", commander0, true},
        {"z", player0, false},
        {"i1", commander0, true},
        {"n0 report", player0, false},
        {"D1 2 0", commander1, false},
        {"K0 0", commander0, true},
        {"K1 0", commander0, false}, // the other side's attachments
        {"K0 17", commander0, false},
        {"K0 x", commander0, false},
        {"K0 0", player0, false},
        // Any player of the side to move.
        {"g3 4 state", player0, true},
        {"x1 1 a\n1 2 b", commander0, true},
        {"g3 4 state", commander1, false},
        {"g3 4 state", player1, false},
        {"g3 4 state", newcomer, false},
        {"#nothing", commander0, false},
        {"", commander0, false},
        // Players.
        {"e6 1 Dora", newcomer, true},
        {"e6 1 Dora", player0, false}, // already placed
        {"e7 1 Dora", newcomer, false},
        {"j3", player0, true},
        {"j2", player0, false},
        {"j6", newcomer, false},
        {"t1 5 1\n500", commander1, true},
        {"t1 5 1\n999", commander1, true}, // an id naming no node is skipped
        {"t1 5 1\n10", commander1, false}, // a node of the other side
        {"t0 5 1\n500", commander1, false},
        {"t1 5 1\n500", player1, false},
        {"t1 5 17", commander1, false},
        {"c10(Bert): quiet", player1, true},
        {"c11(Cleo): quiet", player0, true},
        {"c01Cleo: hi", player0, true},
        // The flag of the sender's side must say the sender's own.
        {"c11(Bert): quiet", player1, false},
        {"c01Bert: hi", player1, false},
        {"c10(Cleo): quiet", player0, false},
        {"c00Dora: hi", newcomer, false},
        {"c0", player1, false},
        {"kanother key", player1, true},
        {"k012345678901234567890123456789", player1, false},
    };
    // An EXPECT lets the remaining rows run after a failure; the message names record and caller,
    // as the rows share this one check.
    for (const CCheckCase& c : cases)
        EXPECT_EQ(IsRecordAllowedFromCaller(c.record, c.caller, 0, m_ob), c.allowed)
            << c.record << " from " << c.caller.id;
    // With side 1 to move the rights change hands: "p" from commander1 and "g3 4 state" from
    // player1 were refused in the table above and are allowed here.
    EXPECT_TRUE(IsRecordAllowedFromCaller("p", commander1, 1, m_ob));
    EXPECT_TRUE(IsRecordAllowedFromCaller("K1 0", commander1, 1, m_ob));
    EXPECT_TRUE(IsRecordAllowedFromCaller("g3 4 state", player1, 1, m_ob));
}

} // namespace
