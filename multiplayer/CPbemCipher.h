#pragma once

#include "CStr.h"

#include <string>
#include <string_view>

// The shift cipher of play-by-e-mail files. Each character from 32 to 127
// is shifted by the next key character's code ("_" counts 96), with one
// shift of 0 after the key's last character, and wrapped into 32..126;
// every other byte is copied and takes no shift. The key position runs on
// from line to line until SetKey starts it again. Characters 32 to 126
// come back unchanged; 127 does not.
//
// The key is the same in every copy of the program: this keeps a casual
// reader out and nothing more.
class CPbemCipher {
public:
    // The empty key leaves every line unchanged.
    void SetKey(const char* key);
    const CStr& GetKey() const { return m_key; }

    // The enciphered line, in the cipher's buffer (valid until the next call).
    const std::string& Encipher(std::string_view line);
    // Deciphers the line in place.
    void Decipher(std::string& line);
    // The shift of the next character.
    int NextShift();

private:
    CStr m_key;
    int m_keyPosition = 0;
    std::string m_buffer;
};
