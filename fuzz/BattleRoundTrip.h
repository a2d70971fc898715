#pragma once

#include "CGame.h"
#include "FuzzSupport.h"
#include "GameStartup.h"

#include <memory>
#include <sstream>

// The start of a target that reads whole battles: the private working
// folder and the game's start-up values.
inline void StartBattleFuzzing(int* argc, char*** argv)
{
    UsePrivateWorkFolder(argc, argv);
    InitialiseGameSettings();
}

// A battle saves, and what it saves reads back into a new game state that
// saves the same text.
inline void CheckBattleReadsBack(const CGame& game)
{
    std::ostringstream out;
    FUZZ_CHECK(game.WriteBattle(out));
    auto copy = std::make_unique<CGame>();
    std::istringstream back(out.str());
    FUZZ_CHECK(copy->ReadBattle(back, true));
    std::ostringstream rewritten;
    FUZZ_CHECK(copy->WriteBattle(rewritten));
    FUZZ_CHECK(rewritten.str() == out.str());
}
