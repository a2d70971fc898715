#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Reads a hand-written data source line by line. Lines of white space only
// and comment lines (first non-blank character '#') are skipped; the reader remembers
// the number of the last line it gave out so that messages can point at it.
class CSourceReader {
public:
    CSourceReader(std::istream& in, std::string name);

    // The next line that is neither blank nor a comment, without its line
    // end (a carriage return before it is dropped); false at the end.
    bool NextLine(std::string& line);

    // "name:line: message", for the line last given out.
    std::string Error(const std::string& message) const;
    const std::string& GetName() const { return m_name; }

private:
    std::istream& m_in;
    std::string m_name;
    int m_lineNumber = 0;
};

// The blank-separated words of a line.
std::vector<std::string> SplitWords(const std::string& line);

// A whole decimal integer, '-' allowed in front; false for anything else.
bool ParseInt(const std::string& word, int& value);
