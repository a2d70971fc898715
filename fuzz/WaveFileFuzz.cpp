// The wave file reader: the input is written to a file of the private
// working folder, opened, and its sound data streamed out.

#include "CWaveFile.h"
#include "FuzzSupport.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UsePrivateWorkFolder(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream("input.wav", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    CWaveFile wave;
    if (wave.Open("input.wav") != 0) {
        FUZZ_CHECK(!wave.IsOpen());
        return 0;
    }
    wave.GetFormat().IsPlayablePcm();
    // The data chunk lies inside the file: it streams out whole.
    FUZZ_CHECK(wave.GetDataLeft() == wave.GetDataSize());
    FUZZ_CHECK(wave.GetDataSize() <= size);
    std::uint8_t buffer[1000];
    std::uint64_t total = 0;
    for (;;) {
        std::uint32_t bytesRead = 0;
        const unsigned answer = wave.Read(sizeof buffer, buffer, bytesRead);
        FUZZ_CHECK(bytesRead <= sizeof buffer);
        total += bytesRead;
        if (answer != 0 || bytesRead == 0)
            break;
    }
    FUZZ_CHECK(total == wave.GetDataSize());
    FUZZ_CHECK(wave.GetDataLeft() == 0);
    return 0;
}
