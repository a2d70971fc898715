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
    if (!std::getline(log, text, '|') || log.eof())
        return false;
    SkipRestOfLine(log);
    record = text.c_str();
    return true;
}
