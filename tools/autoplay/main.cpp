// Plays a battle with the computer on both sides and no window, from seeds,
// and prints what the players would read as it goes, then the battle's text
// as a battle file holds it.
//
// brackenridge-autoplay [--seed N] [--choices N] [--phased] [scenario]
//   --seed     the chances' generator (default 1)
//   --choices  the computer's choices' generator (default: the seed)
//   --phased   turns in phases
//   scenario   default "Marrach.scn" in the current folder

#include "CComputerBattle.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "GameStartup.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool ReadNumber(const char* text, int& number)
{
    const char* end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, number);
    return error == std::errc() && last == end;
}

int Usage()
{
    std::cerr << "usage: brackenridge-autoplay [--seed N] [--choices N] [--phased] [scenario]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int seed = 1;
    int choices = 0;
    bool choicesGiven = false;
    unsigned int rules = 0;
    std::string scenario = "Marrach.scn";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--seed" && i + 1 < argc) {
            if (!ReadNumber(argv[++i], seed))
                return Usage();
        } else if (option == "--choices" && i + 1 < argc) {
            if (!ReadNumber(argv[++i], choices))
                return Usage();
            choicesGiven = true;
        } else if (option == "--phased") {
            rules |= RULE_PHASED_TURNS;
        } else if (!option.empty() && option[0] != '-') {
            scenario = option;
        } else {
            return Usage();
        }
    }
    InitialiseGameSettings();
    SetRandomSeed(seed);
    CRandomChooser::SetSeed(choicesGiven ? choices : seed);
    std::ifstream in(scenario);
    if (!in) {
        std::cerr << "brackenridge-autoplay: cannot open " << scenario << "\n";
        return 1;
    }
    CGame game;
    CComputerBattle battle(game, std::cout);
    if (!battle.Start(in, rules)) {
        std::cerr << "brackenridge-autoplay: " << scenario << " is not a scenario the game can start\n";
        return 1;
    }
    battle.Play();
    return game.WriteBattle(std::cout) ? 0 : 1;
}
