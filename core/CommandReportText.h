#pragma once

#include "CStr.h"

#include <vector>

// The one text form of every report the rules build.
//
// A report is a sequence of lines, each ended by "\n" (never "\r"); "" means
// nothing to report. A process announces itself with a banner line
// "*** text ***"; a line naming a unit is four blanks, the name and the hex
// anchor " at (x, y)"; a count line starts with the number. A line that
// starts with "!" is a detail that continuous play hides. A choice
// "<a|b>" holds the acting player's form a and the opponent's form b; the
// three markup characters never appear in a name written into a report.
// Reports are joined by plain concatenation.

// The longest line (the command report dialog reads a line into a buffer
// of this size) and the bound a whole report stays under.
constexpr int REPORT_LINE_LIMIT = 255;
constexpr int REPORT_TEXT_LIMIT = 10240;

// The line shown for an empty report in the command report dialog.
extern const char* const NO_CHANGES_IN_COMMAND;

// "*** text ***\n".
CStr FormatBannerLine(const char* text);
// "    " name anchor "\n": a unit line with its hex anchor, or an
// organisation line with the anchor "".
CStr FormatItemLine(const char* name, const char* anchor);
// The count, then the singular text when it is 1 and the plural otherwise;
// both texts carry their own leading blank and line end.
CStr FormatCountLine(int count, const char* singular, const char* plural);
// "<acting|opponent>".
CStr FormatChoice(const char* acting, const char* opponent);
// A name safe inside a report: "<" and ">" become "-", "|" a blank.
CStr CleanReportName(const char* name);

// Keeps one form of every choice: the acting form, or the opponent's. A "<"
// without a later "|" or ">" ends the resolution; it and the rest stay.
CStr ResolveChoices(const char* report, bool acting);
// The text as the report box shows it: the "!" of each detail is dropped;
// in continuous play every detail goes, from its "!" through its line end.
CStr StripDetails(const char* report, bool continuous);
// One entry per line, line ends dropped; the empty report gives the single
// line NO_CHANGES_IN_COMMAND.
std::vector<CStr> SplitReportLines(const char* report);
// The hex of a line: x right after the first " at (", y after the next
// ","; false when the line has no anchor or its numbers do not read.
bool FindHexAnchor(const char* line, int& x, int& y);
