// The hex state text and the tallies text of the play modes, read by every
// battle version, against the shipped order of battle.

#include "CGameCore.h"
#include "FuzzSupport.h"

#include <memory>
#include <sstream>

namespace {

constexpr int kWidth = 12;
constexpr int kHeight = 10;

std::unique_ptr<CGameCore> NewGame()
{
    auto game = std::make_unique<CGameCore>();
    std::istringstream ob(ShippedText("Marrach.oob"));
    FUZZ_CHECK(game->m_ob.Read(ob));
    game->m_map = CHexMap(kWidth, kHeight);
    FUZZ_CHECK(game->LoadData());
    return game;
}

std::string HexText(const CGameCore& game, int x, int y)
{
    std::ostringstream out;
    FUZZ_CHECK(game.WriteHexState(out, x, y));
    return out.str();
}

std::string TalliesText(const CGameCore& game)
{
    std::ostringstream out;
    FUZZ_CHECK(game.WriteTalliesAndAmmunition(out));
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = InputText(data, size);
    auto game = NewGame();
    for (int version = 1; version <= 12; ++version) {
        game->m_version = version;
        const std::string hexBefore = HexText(*game, 3, 4);
        const std::string talliesBefore = TalliesText(*game);
        std::istringstream hex(text);
        const bool hexRead = game->ReadHexState(hex, 3, 4, version % 2 == 0);
        std::istringstream tallies(text);
        const bool talliesRead = game->ReadTalliesAndAmmunition(tallies);
        // A text that does not read whole changes nothing.
        if (!hexRead)
            FUZZ_CHECK(HexText(*game, 3, 4) == hexBefore);
        if (!talliesRead)
            FUZZ_CHECK(TalliesText(*game) == talliesBefore);
    }
    // In the current layout what was read is written back as it reads.
    game->m_version = 12;
    const std::string hexText = HexText(*game, 3, 4);
    auto other = NewGame();
    std::istringstream hex(hexText);
    FUZZ_CHECK(other->ReadHexState(hex, 3, 4, true));
    FUZZ_CHECK(HexText(*other, 3, 4) == hexText);
    std::istringstream tallies(TalliesText(*game));
    FUZZ_CHECK(other->ReadTalliesAndAmmunition(tallies));
    FUZZ_CHECK(TalliesText(*other) == TalliesText(*game));
    return 0;
}
