// The network battle file: read with no key and with one; what reads
// writes back to a file that reads the same.

#include "FuzzSupport.h"
#include "NetworkBattleFile.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = InputText(data, size);
    for (const std::string key : {"", "Kx9"}) {
        std::istringstream in(file);
        int side = -1;
        std::string battle;
        if (!ReadNetworkBattleFile(in, key, side, battle))
            continue;
        FUZZ_CHECK(side == 0 || side == 1);
        std::ostringstream out;
        FUZZ_CHECK(WriteNetworkBattleFile(out, side, battle, key));
        std::istringstream back(out.str());
        int sideAgain = -1;
        std::string battleAgain;
        FUZZ_CHECK(ReadNetworkBattleFile(back, key, sideAgain, battleAgain));
        FUZZ_CHECK(sideAgain == side && battleAgain == battle);
    }
    return 0;
}
