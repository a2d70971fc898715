// A scenario started from the input, with the map, order of battle and
// parameter data it names (copies of the shipped files in the private
// working folder).

#include "BattleRoundTrip.h"
#include "CGame.h"
#include "FuzzSupport.h"

#include <memory>
#include <sstream>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartBattleFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto game = std::make_unique<CGame>();
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    std::istringstream in(InputText(data, size));
    if (!game->StartScenario(in, computerRun, aiFog, 0))
        return 0;
    CheckBattleReadsBack(*game);
    return 0;
}
