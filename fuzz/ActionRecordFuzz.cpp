// One action record read into the shipped scenario's battle, as a record
// from another player or a log would be. The full state's files are the
// copies in the private working folder.

#include "BattleRoundTrip.h"
#include "CGame.h"
#include "FuzzSupport.h"
#include "RecordReaders.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

std::string BattleText(const CGame& game)
{
    std::ostringstream out;
    FUZZ_CHECK(game.WriteBattle(out));
    return out.str();
}

// The shipped scenario's battle at its start, made once.
const std::string& StartText()
{
    static const std::string text = [] {
        auto game = std::make_unique<CGame>();
        std::istringstream in(ShippedText("Marrach.scn"));
        const int computerRun[2] = {0, 0};
        const bool fog[2] = {false, true};
        FUZZ_CHECK(game->StartScenario(in, computerRun, fog, 0));
        return BattleText(*game);
    }();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartBattleFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string record = InputText(data, size);
    auto game = std::make_unique<CGame>();
    std::istringstream start(StartText());
    FUZZ_CHECK(game->ReadBattle(start, true));
    for (const bool replaying : {false, true}) {
        const std::string before = BattleText(*game);
        CRecordOutcome outcome;
        const CRecordContext context{replaying ? 1 : 0, replaying, replaying};
        if (!ReadActionRecord(*game, record.c_str(), context, outcome)) {
            // A refused record changes nothing.
            FUZZ_CHECK(BattleText(*game) == before);
            continue;
        }
        // What a record leaves is a battle that saves and reads back.
        CheckBattleReadsBack(*game);
    }
    return 0;
}
