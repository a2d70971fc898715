#pragma once

#include <iosfwd>
#include <sstream>

// The program's own string: one heap buffer of NUL-terminated text that
// each CStr owns alone. The buffer is never null; a null char* counts as "".
class CStr {
public:
    CStr();
    CStr(const char* text);
    CStr(const CStr& other);
    CStr(CStr&& other) noexcept;
    // Takes the composed text (up to a NUL the composer may have written)
    // and empties the stream.
    explicit CStr(std::ostringstream& composed);
    ~CStr();

    CStr& operator=(const char* text);
    CStr& operator=(const CStr& other);
    CStr& operator=(CStr&& other) noexcept;
    CStr& operator+=(const char* text);
    CStr& operator+=(const CStr& other);

    int GetLength() const;
    bool IsEmpty() const { return m_text[0] == '\0'; }
    const char* GetText() const { return m_text; }

    // Replaces the text with the next line up to the delimiter (at most 1023
    // bytes); one carriage return before the delimiter is dropped.
    void GetLine(std::istream& in, char delimiter = '\n');
    // Replaces the text with the next blank-delimited word (at most 1023 bytes).
    std::istream& ReadWord(std::istream& in);
    std::ostream& Write(std::ostream& out) const;
    std::ostream& WriteWithChar(std::ostream& out, char c) const;

private:
    void Replace(const char* first, const char* second);

    char* m_text;
};

CStr operator+(const CStr& a, const CStr& b);
CStr operator+(const char* a, const CStr& b);
CStr operator+(const CStr& a, const char* b);
bool operator==(const CStr& a, const CStr& b);
bool operator==(const CStr& a, const char* b);
bool operator!=(const CStr& a, const CStr& b);
bool operator!=(const CStr& a, const char* b);
// Byte order, by unsigned character codes; a prefix sorts first.
bool operator>(const CStr& a, const CStr& b);
std::ostream& operator<<(std::ostream& out, const CStr& text);
