#pragma once

#include <cstddef>
#include <iosfwd>

class CStr;

// A move log or a replay file is a sequence of action records, each
// followed by "|" and a line end; a record may itself hold line ends.

// Writes the record, then "|" and a line end. A "|" inside the record (a
// name in a report, a file name) is written as a blank, so that it cannot
// end the record early.
void AppendRecordToLog(std::ostream& log, const char* record);

// A record longer than this does not read.
constexpr std::size_t MAX_RECORD_BYTES = 64u << 20;

// Reads the next record: every character up to "|", then skips the rest of
// that line. False, the record left empty, when the stream ends or fails
// before the "|", or the record runs past MAX_RECORD_BYTES (the stream then
// fails without reaching its end).
bool ReadRecordText(std::istream& log, CStr& record);
