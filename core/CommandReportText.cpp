/*
 * Builds the plain-text reports of the rules and takes them apart again. The Format functions each
 * write one piece for the caller to join; CleanReportName has to run on a name before it goes in,
 * or a stray markup character could be taken for part of a choice. ResolveChoices picks one
 * player's wording, StripDetails settles the "!" lines and SplitReportLines cuts the text into
 * lines. FindHexAnchor reads the hex back out of a line.
 */
#include "CommandReportText.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

const char* const NO_CHANGES_IN_COMMAND = "*** No changes in command ***";

CStr FormatBannerLine(const char* text)
{
    return CStr("*** ") + text + " ***\n";
}

CStr FormatItemLine(const char* name, const char* anchor)
{
    return CStr("    ") + name + anchor + "\n";
}

CStr FormatCountLine(int count, const char* singular, const char* plural)
{
    std::ostringstream line;
    line << count << (count == 1 ? singular : plural);
    return CStr(line);
}

CStr FormatChoice(const char* acting, const char* opponent)
{
    return CStr("<") + acting + "|" + opponent + ">";
}

CStr CleanReportName(const char* name)
{
    std::string clean(name ? name : "");
    for (char& c : clean) {
        if (c == '<' || c == '>') {
            c = '-';
        } else if (c == '|') {
            c = ' ';
        }
    }
    return CStr(clean.c_str());
}

CStr ResolveChoices(const char* report, bool acting)
{
    std::string text(report ? report : "");
    std::size_t scan = 0;
    while ((scan = text.find('<', scan)) != std::string::npos) {
        std::size_t bar = text.find('|', scan + 1);
        std::size_t close = text.find('>', scan + 1);
        if (bar == std::string::npos || close == std::string::npos) {
            break;
        }
        if (close < bar) {
            // Not a choice: the "<" stays as written.
            ++scan;
            continue;
        }
        // With "<Tank|Unit>" at scan 0, bar is 5 and close is 10: the acting form takes four
        // characters from 1, the opponent's four from 6. scan stays put, so the kept text is
        // searched again.
        std::string kept = acting ? text.substr(scan + 1, bar - scan - 1) : text.substr(bar + 1, close - bar - 1);
        text.replace(scan, close - scan + 1, kept);
    }
    return CStr(text.c_str());
}

CStr StripDetails(const char* report, bool continuous)
{
    std::string text(report ? report : "");
    std::string shown;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '!') {
            shown += text[i++];
        } else if (!continuous) {
            ++i;
        } else {
            std::size_t end = text.find('\n', i);
            // A last detail without a line end runs to the end of the text.
            i = end == std::string::npos ? text.size() : end + 1;
        }
    }
    return CStr(shown.c_str());
}

std::vector<CStr> SplitReportLines(const char* report)
{
    std::vector<CStr> lines;
    std::string text(report ? report : "");
    if (text.empty()) {
        lines.emplace_back(NO_CHANGES_IN_COMMAND);
        return lines;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // A last line without "\n" still counts, and a closing "\n" adds no empty entry:
            // "a\nb" and "a\nb\n" both give two lines.
            end = text.size();
        }
        lines.emplace_back(text.substr(start, end - start).c_str());
        start = end + 1;
    }
    return lines;
}

bool FindHexAnchor(const char* line, int& x, int& y)
{
    const char* anchor = line ? std::strstr(line, " at (") : nullptr;
    if (!anchor) {
        return false;
    }
    // Steps over the five characters of " at (". strtol leaves end at its starting point when it
    // finds no number, which tells a failed read from a real 0.
    const char* first = anchor + 5;
    char* end = nullptr;
    long column = std::strtol(first, &end, 10);
    if (end == first) {
        return false;
    }
    const char* comma = std::strchr(end, ',');
    if (!comma) {
        return false;
    }
    const char* second = comma + 1;
    long place = std::strtol(second, &end, 10);
    if (end == second) {
        return false;
    }
    // Set only once both numbers are read, so a failed search leaves the caller's values alone.
    x = static_cast<int>(column);
    y = static_cast<int>(place);
    return true;
}
