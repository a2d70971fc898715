/*
 * Keeps text in an exactly sized heap buffer that belongs to one object. Duplicate builds the
 * buffers for copies, and Replace swaps a new one in for assignment, appending and stream reads;
 * moves hand the pointer over instead. Changing the text through Replace copies all of it, so
 * repeated appending costs more as the text grows.
 */
#include "CStr.h"

#include <cstring>
#include <istream>
#include <ostream>

namespace {

constexpr int kReadBufferSize = 1024;

const char* OrEmpty(const char* text) { return text ? text : ""; }

// Joins two non-null texts into a new array that the caller must delete[]. The second copy takes b
// + 1 bytes to bring the NUL along: "ab" and "c" need 4 bytes.
char* Duplicate(const char* first, const char* second)
{
    const size_t a = std::strlen(first);
    const size_t b = std::strlen(second);
    char* buffer = new char[a + b + 1];
    std::memcpy(buffer, first, a);
    std::memcpy(buffer + a, second, b + 1);
    return buffer;
}

} // namespace

CStr::CStr() : m_text(Duplicate("", "")) {}

CStr::CStr(const char* text) : m_text(Duplicate(OrEmpty(text), "")) {}

CStr::CStr(const CStr& other) : m_text(Duplicate(other.m_text, "")) {}

CStr::CStr(CStr&& other) noexcept : m_text(other.m_text)
{
    // The source gets a buffer of its own again, so its pointer stays non-null and its destructor
    // does not free the text that moved here.
    other.m_text = new char[1]{'\0'};
}

CStr::CStr(std::ostringstream& composed)
    : m_text(Duplicate(composed.str().c_str(), ""))
{
    composed.str(std::string());
}

CStr::~CStr() { delete[] m_text; }

void CStr::Replace(const char* first, const char* second)
{
    // Build before freeing: in += the first argument is m_text itself, which must still be
    // readable here.
    char* buffer = Duplicate(first, second);
    delete[] m_text;
    m_text = buffer;
}

CStr& CStr::operator=(const char* text)
{
    Replace(OrEmpty(text), "");
    return *this;
}

CStr& CStr::operator=(const CStr& other)
{
    // Buffers are not shared between objects, so equal pointers mean self-assignment.
    if (other.m_text != m_text)
        Replace(other.m_text, "");
    return *this;
}

CStr& CStr::operator=(CStr&& other) noexcept
{
    // Without this test a self-move would delete the text it is about to keep.
    if (this != &other) {
        delete[] m_text;
        m_text = other.m_text;
        other.m_text = new char[1]{'\0'};
    }
    return *this;
}

CStr& CStr::operator+=(const char* text)
{
    if (text && *text)
        Replace(m_text, text);
    return *this;
}

CStr& CStr::operator+=(const CStr& other)
{
    // Copy first: appending a string to itself reads the old buffer.
    const CStr added(other);
    return *this += added.m_text;
}

int CStr::GetLength() const { return static_cast<int>(std::strlen(m_text)); }

void CStr::GetLine(std::istream& in, char delimiter)
{
    char buffer[kReadBufferSize] = "";
    // A line longer than 1023 bytes sets failbit here, so callers that test the stream notice the
    // cut.
    in.getline(buffer, kReadBufferSize, delimiter);
    const size_t length = std::strlen(buffer);
    if (length > 0 && buffer[length - 1] == '\r' && delimiter != '\r')
        buffer[length - 1] = '\0';
    Replace(buffer, "");
}

std::istream& CStr::ReadWord(std::istream& in)
{
    char buffer[kReadBufferSize] = "";
    // The width leaves room for the NUL; the rest of a longer word stays in the stream.
    in.width(kReadBufferSize);
    in >> buffer;
    Replace(buffer, "");
    return in;
}

std::ostream& CStr::Write(std::ostream& out) const { return out << m_text; }

std::ostream& CStr::WriteWithChar(std::ostream& out, char c) const
{
    return out << m_text << c;
}

CStr operator+(const CStr& a, const CStr& b)
{
    CStr result(a);
    result += b;
    return result;
}

CStr operator+(const char* a, const CStr& b) { return CStr(a) + b; }

CStr operator+(const CStr& a, const char* b)
{
    CStr result(a);
    result += b;
    return result;
}

bool operator==(const CStr& a, const char* b)
{
    return std::strcmp(a.GetText(), b ? b : "") == 0;
}

bool operator==(const CStr& a, const CStr& b) { return a == b.GetText(); }
bool operator!=(const CStr& a, const CStr& b) { return !(a == b); }
bool operator!=(const CStr& a, const char* b) { return !(a == b); }

bool operator>(const CStr& a, const CStr& b)
{
    return std::strcmp(a.GetText(), b.GetText()) > 0;
}

std::ostream& operator<<(std::ostream& out, const CStr& text)
{
    return text.Write(out);
}
