/*
 * Turns the records of network play into text and back. The readers that parse numbers wrap the
 * payload in a stream and chain small field readers with &&, so that the first bad field ends the
 * reading. ReadNumber only looks at the separator after its number, and the next step has to take
 * it or find the end. A reader that returns false may already have filled some fields of its
 * result.
 */
#include "NetworkRecords.h"

#include "CObOrganization.h"
#include "COrderOfBattle.h"

#include <cstring>
#include <limits>
#include <sstream>

namespace {

// A decimal number in range, then one blank, the line end or the end.
template <typename T>
bool ReadNumber(std::istream& in, long long low, long long high, T& value)
{
    // Read wide and signed, so that the range is tested before the cast: for an id, -1 and
    // 4294967296 both refuse instead of wrapping to another id.
    long long number = 0;
    if (!(in >> number) || number < low || number > high)
        return false;
    // The separator is peeked at, not taken, so "12x" refuses while "12" at the end of the text
    // passes.
    const int next = in.peek();
    if (next != ' ' && next != '\n' && next != std::char_traits<char>::eof())
        return false;
    value = T(number);
    return true;
}

bool AtEnd(std::istream& in)
{
    return in.peek() == std::char_traits<char>::eof();
}

bool ReadId(std::istream& in, std::uint32_t& id)
{
    return ReadNumber(in, 0, std::numeric_limits<std::uint32_t>::max(), id);
}

bool ReadSide(std::istream& in, int& side)
{
    return ReadNumber(in, 0, 1, side);
}

// The rest of the line after one blank, at most the length.
bool ReadRestOfLine(std::istream& in, int maxLength, CStr& text)
{
    // The blank that ReadNumber left is taken here; further blanks belong to the text. The result
    // of getline is not needed, since an empty rest leaves the line empty and reads as "".
    if (in.get() != ' ')
        return false;
    std::string line;
    std::getline(in, line);
    if (line.size() > std::size_t(maxLength))
        return false;
    text = line.c_str();
    return true;
}

// The whole rest of the text, at most the length.
bool ReadToEnd(const char* text, int maxLength, CStr& result)
{
    if (std::strlen(text) > std::size_t(maxLength))
        return false;
    result = text;
    return true;
}

CStr Composed(std::ostringstream& out)
{
    return CStr(out);
}

CStr WritePlayer(char letter, int first, std::uint32_t second, const CStr& name)
{
    std::ostringstream out;
    out << letter << first << ' ' << second << ' ' << name;
    return Composed(out);
}

int CountSubtree(const CObNode* node)
{
    int count = 1;
    // Only a node that is no unit may be cast to an organisation. An organisation holding two
    // units counts 3: itself and both children.
    if (!node->IsUnit())
        for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children)
            count += CountSubtree(child);
    return count;
}

} // namespace

CStr WritePlayerAddedRecord(const CPlayerText& player)
{
    return WritePlayer('d', player.side, player.id, player.name);
}

CStr WriteSideChangeRecord(const CPlayerText& player)
{
    return WritePlayer('u', player.side, player.id, player.name);
}

CStr WriteJoinRecord(const CPlayerText& player)
{
    std::ostringstream out;
    // The id comes before the side here, the other way round from "d" and "u": id 7, side 0 and
    // the name Ann give "e7 0 Ann", but "d0 7 Ann". ReadJoin keeps this order.
    out << 'e' << player.id << ' ' << player.side << ' ' << player.name;
    return Composed(out);
}

bool ReadPlayerAddedOrSideChange(const char* payload, CPlayerText& player)
{
    std::istringstream in(payload);
    return ReadSide(in, player.side) && ReadId(in, player.id) && ReadRestOfLine(in, MAX_PLAYER_NAME, player.name);
}

bool ReadJoin(const char* payload, CPlayerText& player)
{
    std::istringstream in(payload);
    return ReadId(in, player.id) && ReadSide(in, player.side) && ReadRestOfLine(in, MAX_PLAYER_NAME, player.name);
}

CStr WriteTurnCompletedRecord(std::uint32_t id)
{
    std::ostringstream out;
    out << 'j' << id;
    return Composed(out);
}

bool ReadTurnCompleted(const char* payload, std::uint32_t& id)
{
    std::istringstream in(payload);
    return ReadId(in, id) && AtEnd(in);
}

CStr WriteAssignmentRecord(const CAssignmentText& assignment)
{
    std::ostringstream out;
    // Side 1, id 7 and the nodes 12 and 15 give "t1 7 2", then 12 and 15 on lines of their own.
    out << 't' << assignment.side << ' ' << assignment.id << ' ' << assignment.nodes.GetCount();
    for (int node : assignment.nodes)
        out << '\n' << node;
    return Composed(out);
}

bool ReadAssignment(const char* payload, const COrderOfBattle& ob, CAssignmentText& assignment)
{
    std::istringstream in(payload);
    int count = 0;
    // The count is bounded before the loop, so the payload cannot ask for more ids than there are
    // nodes. A count of 0 is valid and leaves the list empty.
    if (!ReadSide(in, assignment.side) || !ReadId(in, assignment.id) || !ReadNumber(in, 0, CountNodes(ob), count))
        return false;
    assignment.nodes.Clear();
    for (int i = 0; i < count; ++i) {
        int id = 0;
        // get() takes the line end that the number before only peeked at; a blank in its place
        // refuses.
        if (in.get() != '\n' || !ReadNumber(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), id))
            return false;
        assignment.nodes.Append(id);
    }
    // More ids than the count announced refuse too.
    return AtEnd(in);
}

CStr WritePromoteRecord(int number, int side)
{
    std::ostringstream out;
    out << 'y' << number << ' ' << side;
    return Composed(out);
}

bool ReadPromote(const char* payload, int& number, int& side)
{
    std::istringstream in(payload);
    // ReadNumber leaves the blank unread, so it is taken here before the side.
    return ReadNumber(in, 0, std::numeric_limits<int>::max(), number) && in.get() == ' ' && ReadSide(in, side) &&
           AtEnd(in);
}

CStr WriteChatRecord(const CChatText& chat)
{
    std::ostringstream out;
    // The two flags are single digits without separators, so the text starts at a fixed place and
    // may itself begin with a digit: side only, not the host's side, "5 tanks" gives "c105 tanks".
    out << 'c' << (chat.sideOnly ? '1' : '0') << (chat.hostSide ? '1' : '0') << chat.text;
    return Composed(out);
}

bool ReadChat(const char* payload, CChatText& chat)
{
    const auto isDigit = [](char c) { return c == '0' || c == '1'; };
    // The length is tested first so that both flags can be read; a payload of just two digits is
    // an empty chat text.
    if (std::strlen(payload) < 2 || !isDigit(payload[0]) || !isDigit(payload[1]))
        return false;
    chat.sideOnly = payload[0] == '1';
    chat.hostSide = payload[1] == '1';
    return ReadToEnd(payload + 2, MAX_CHAT_TEXT, chat.text);
}

CStr WriteKeyRecord(const char* key)
{
    return CStr("k") + key;
}

bool ReadKey(const char* payload, CStr& key)
{
    return ReadToEnd(payload, MAX_NETWORK_KEY, key);
}

CStr WriteTimerRecord(int minutes)
{
    std::ostringstream out;
    out << 'A' << minutes;
    return Composed(out);
}

bool ReadTimer(const char* payload, int& minutes)
{
    std::istringstream in(payload);
    return ReadNumber(in, 0, MAX_TIMER_MINUTES, minutes) && AtEnd(in);
}

CStr WriteSideSwapRecord()
{
    return "q";
}

CStr WriteTimerWarningRecord()
{
    return "z";
}

int CountNodes(const COrderOfBattle& ob)
{
    int count = 0;
    for (const CObNode* node : ob.m_nodes)
        count += CountSubtree(node);
    return count;
}
