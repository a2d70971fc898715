#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// The network battle file (".btx"): the saving player's side as a decimal
// number, a line end and the battle state text, the whole enciphered byte
// by byte with the network key and written raw, without header or
// terminator. With an empty key the file is the plain text.
//
// Nothing here is secret: the key falls to the file's known first line.

// A file larger than this is refused as unreadable.
constexpr std::size_t MAX_NETWORK_BATTLE_BYTES = 64u << 20;

// Byte i combined by exclusive or with key character i mod the key's
// length; enciphers and deciphers alike. An empty key changes nothing.
void XorCipher(std::string& bytes, const std::string& key);
// Deciphers, then accepts only text: printable characters, white space and
// the bytes 128-255 (a Latin-1 letter in a title). NUL and the other
// control characters refuse, as a wrong key gives them.
bool XorDecipherAndCheck(std::string& bytes, const std::string& key);

// True when the stream is still good.
bool WriteNetworkBattleFile(std::ostream& out, int side, const std::string& battle, const std::string& key);
// Reads the whole stream, deciphers and checks it and splits off the side,
// which must be 0 or 1 (a plain battle file opened with an empty key starts
// with its version); the rest is the battle text. False for more than
// MAX_NETWORK_BATTLE_BYTES, with side and battle left unspecified.
bool ReadNetworkBattleFile(std::istream& in, const std::string& key, int& side, std::string& battle);
