/*
 * Reads line-based text sources, skipping blank lines and # comments, and keeps the line number
 * for error messages. Callers take a line from NextLine, split it into words and parse the numbers
 * among them.
 */
#include "CSourceReader.h"

#include <charconv>
#include <istream>
#include <sstream>

CSourceReader::CSourceReader(std::istream& in, std::string name)
    : m_in(in), m_name(std::move(name))
{
}

bool CSourceReader::NextLine(std::string& line)
{
    while (std::getline(m_in, line)) {
        // Skipped lines count too, so Error names the real line in the source.
        ++m_lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The same white space as the word split, so a line given out
        // always has a first word.
        const auto first = line.find_first_not_of(" \t\v\f\r");
        if (first != std::string::npos && line[first] != '#')
            return true;
    }
    return false;
}

std::string CSourceReader::Error(const std::string& message) const
{
    return m_name + ":" + std::to_string(m_lineNumber) + ": " + message;
}

std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// The whole word must be a number that fits an int: "12a", "+5" and an empty word fail. Do not use
// value after a failure, as "12a" still sets it to 12.
bool ParseInt(const std::string& word, int& value)
{
    const char* first = word.data();
    const char* last = first + word.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}
