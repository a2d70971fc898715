// A replay file or a move log read record by record: what reads is written
// again as a log that reads back to the same records.

#include "CStr.h"
#include "FuzzSupport.h"
#include "RecordLog.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(InputText(data, size));
    std::vector<std::string> records;
    CStr record;
    while (ReadRecordText(in, record)) {
        FUZZ_CHECK(std::strchr(record.GetText(), '|') == nullptr);
        records.emplace_back(record.GetText());
        FUZZ_CHECK(records.size() <= size);
    }

    std::ostringstream log;
    for (const std::string& text : records)
        AppendRecordToLog(log, text.c_str());
    std::istringstream back(log.str());
    for (const std::string& text : records) {
        FUZZ_CHECK(ReadRecordText(back, record));
        FUZZ_CHECK(text == record.GetText());
    }
    FUZZ_CHECK(!ReadRecordText(back, record));
    return 0;
}
