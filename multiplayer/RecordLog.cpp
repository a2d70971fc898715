/*
 * Stores records in a stream with a bar as terminator. Because the writer blanks any bar inside a
 * record, the reader can end at the first bar it meets.
 */
#include "RecordLog.h"

#include "CStr.h"
#include "RecordText.h"

#include <istream>
#include <ostream>
#include <string>

void AppendRecordToLog(std::ostream& log, const char* record)
{
    for (const char* c = record; *c; ++c)
        log.put(*c == '|' ? ' ' : *c);
    log << "|\n";
}

bool ReadRecordText(std::istream& log, CStr& record)
{
    record = "";
    std::string text;
    char chunk[10240];
    for (;;) {
        // Takes at most 10239 characters and leaves the bar unread, so a longer record is gathered
        // over several rounds.
        log.get(chunk, sizeof chunk, '|');
        text.append(chunk, static_cast<std::size_t>(log.gcount()));
        if (text.size() > MAX_RECORD_BYTES) {
            log.setstate(std::ios::failbit);
            return false;
        }
        if (log.eof() || log.bad())
            return false;
        log.clear(); // a chunk that took nothing stopped at the bar
        if (log.peek() == '|')
            break;
    }
    log.ignore();
    SkipRestOfLine(log);
    record = text.c_str();
    return true;
}
