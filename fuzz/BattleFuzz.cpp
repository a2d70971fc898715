// A saved battle with the computer's block, and the files its header names
// (copies of the shipped files in the private working folder).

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
    std::istringstream in(InputText(data, size));
    if (!game->ReadBattle(in, true))
        return 0;
    game->TurnText();
    CheckBattleReadsBack(*game);
    return 0;
}
