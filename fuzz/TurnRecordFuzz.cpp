// The turn record and the date, then the clock's text and its advance.

#include "CTurnRecord.h"
#include "FuzzSupport.h"

#include <sstream>

namespace {

// A record that reads reads back equal from what it writes; a failed read
// leaves the record as it was.
template <typename Record>
Record ReadRoundTrip(const std::string& text)
{
    Record record;
    const Record before = record;
    std::istringstream in(text);
    if (!record.Read(in)) {
        FUZZ_CHECK(record == before);
        return record;
    }
    Record again;
    std::istringstream back(WrittenText(record));
    FUZZ_CHECK(again.Read(back));
    FUZZ_CHECK(again == record);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = InputText(data, size);
    CGameDate date = ReadRoundTrip<CGameDate>(text);
    const CGameDate start = date;
    date.GetText();
    for (int hours = 1; hours <= 24; ++hours) {
        date.AdvanceHours(hours);
        FUZZ_CHECK(start.IsBefore(date));
    }
    FUZZ_CHECK(date.HoursSince(start) == 300);

    CTurnRecord turn = ReadRoundTrip<CTurnRecord>(text);
    turn.GetText(false);
    turn.GetText(true);
    for (int step = 0; step < 100 && turn.Advance(0, 3, step % 2 == 0); ++step)
        turn.GetText(true);
    return 0;
}
