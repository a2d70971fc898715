/*
 * The side line and the battle text are joined in memory and passed as one piece through a
 * repeating-key exclusive or. Reading runs the same cipher over the whole stream and takes the
 * result apart only after every byte has passed as text.
 */
#include "NetworkBattleFile.h"

#include "ReadAllText.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

bool IsTextByte(unsigned char c)
{
    return (c >= 32 && c != 127) || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

void XorCipher(std::string& bytes, const std::string& key)
{
    // With an empty key the remainder below would divide by zero.
    if (key.empty())
        return;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()]);
}

bool XorDecipherAndCheck(std::string& bytes, const std::string& key)
{
    XorCipher(bytes, key);
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return IsTextByte(static_cast<unsigned char>(c)); });
}

bool WriteNetworkBattleFile(std::ostream& out, int side, const std::string& battle, const std::string& key)
{
    std::string text = std::to_string(side) + "\n" + battle;
    XorCipher(text, key);
    out.write(text.data(), std::streamsize(text.size()));
    return bool(out);
}

bool ReadNetworkBattleFile(std::istream& in, const std::string& key, int& side, std::string& battle)
{
    std::string text;
    if (!ReadAllText(in, text, MAX_NETWORK_BATTLE_BYTES) || !XorDecipherAndCheck(text, key))
        return false;
    // Without a line end, first becomes the whole text, and the test below refuses before end + 1
    // could wrap round to 0.
    const std::size_t end = text.find('\n');
    std::string first = text.substr(0, end);
    // A file starting "1\r\n" gives "1\r", cut here to "1"; "01" still refuses.
    if (!first.empty() && first.back() == '\r')
        first.pop_back();
    if (end == std::string::npos || (first != "0" && first != "1"))
        return false;
    side = first[0] - '0';
    battle = text.substr(end + 1);
    return true;
}
