// A received play-by-e-mail or hot-seat file: what reads writes out again
// and reads back to the same parts.

#include "FuzzSupport.h"
#include "PbemFile.h"

#include <sstream>

namespace {

const char* const kKey = "Brackenridge!";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(InputText(data, size));
    CPbemFile file;
    int seed = 0;
    // Input that does not read ends the run here, so the checks below see only files the reader
    // took.
    if (!ReadPbemFile(in, kKey, file, seed))
        return 0;
    FUZZ_CHECK(file.flag == 0 || file.flag == 1);
    FUZZ_CHECK(file.side == 0 || file.side == 1);

    std::ostringstream out;
    FUZZ_CHECK(WritePbemFile(out, file, kKey));
    std::istringstream back(out.str());
    CPbemFile again;
    int againSeed = 0;
    // The same key must serve the writing and this read; the seed read back is not compared with
    // the first.
    FUZZ_CHECK(ReadPbemFile(back, kKey, again, againSeed));
    FUZZ_CHECK(again.enciphered == file.enciphered && again.saveDisabled == file.saveDisabled);
    FUZZ_CHECK(again.flag == file.flag && again.side == file.side);
    FUZZ_CHECK(again.passwords[0] == file.passwords[0] && again.passwords[1] == file.passwords[1]);
    // State and log may come back shorter but never longer, and their contents are not compared.
    FUZZ_CHECK(again.state.size() <= file.state.size() && again.log.size() <= file.log.size());
    return 0;
}
