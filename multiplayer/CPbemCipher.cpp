/*
 * Shifts text forward or back by the amounts NextShift draws from the key. Both directions advance
 * one key position, so deciphering must start from SetKey and take the lines in the order they
 * were enciphered.
 */
#include "CPbemCipher.h"

namespace {

bool IsShifted(unsigned char c)
{
    return c >= 32 && c <= 127;
}

} // namespace

void CPbemCipher::SetKey(const char* key)
{
    m_key = key;
    m_keyPosition = 0;
}

int CPbemCipher::NextShift()
{
    const unsigned char c = static_cast<unsigned char>(m_key.GetText()[m_keyPosition]);
    if (c == '\0') {
        m_keyPosition = 0;
        return 0;
    }
    ++m_keyPosition;
    return c == '_' ? 96 : c;
}

const std::string& CPbemCipher::Encipher(std::string_view line)
{
    m_buffer.assign(line);
    // Without this return, a 127 would wrap to 32 even with shifts of 0.
    if (m_key.IsEmpty())
        return m_buffer;
    for (char& c : m_buffer) {
        const unsigned char code = static_cast<unsigned char>(c);
        if (!IsShifted(code))
            continue;
        const int v = code + NextShift();
        c = static_cast<char>(v < 127 ? v : (v - 32) % 95 + 32);
    }
    return m_buffer;
}

void CPbemCipher::Decipher(std::string& line)
{
    for (char& c : line) {
        const unsigned char code = static_cast<unsigned char>(c);
        if (!IsShifted(code))
            continue;
        const int v = code - NextShift();
        // Undoes the wrap: 122 shifted by 65 gives 187, stored as 92; here 92 - 65 = 27 becomes
        // 126 - 99 % 95 = 122.
        c = static_cast<char>(v >= 32 ? v : 126 - (126 - v) % 95);
    }
}
