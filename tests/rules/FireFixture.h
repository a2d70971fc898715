#pragma once

#include "CGameAirAndMines.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "core/UnitRecordText.h"
#include "rules/MovementTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// A rules layer with the computer opponent's fog of war and the occupancy
// test under the test's control.
template <typename Layer>
class CCombatGame : public Layer {
public:
    bool m_hiddenAi[2] = {false, false};
    // Hexes held by this side count as empty to the occupancy test.
    int m_unseenSide = -1;

    bool IsSideHiddenAi(int side) const override { return (side == 0 || side == 1) && m_hiddenAi[side]; }
    bool IsHexOccupied(int x, int y) const override
    {
        return this->GetHexSide(x, y) != m_unseenSide && Layer::IsHexOccupied(x, y);
    }
};
// The fire layers, and the air layer on them.
using FireGame = CCombatGame<CGameAirAndMines>;

// Units of side 0 (ids below 500) and side 1 (above 500); quality C.
enum FireUnit : int {
    RIFLES = 2,       // foot infantry, 100 men, soft 5 at 2 hexes
    TANKS = 3,        // tracked armor, hard 10 and soft 6 at 3 hexes, defense 20
    GUNS = 4,         // towed artillery, indirect, soft 20 and hard 10 at 2..8 hexes
    HELICOPTERS = 5,  // gunships, hard 8 and soft 6 at 3 hexes, AA 2 at 2
    SHIP = 6,         // destroyer, soft and hard 10 at 5 hexes
    ENGINEERS = 7,    // foot engineers, 40 men, assault 6, soft 2
    HQ_UNIT = 8,      // HQ with a soft attack
    CHEMICAL_GUNS = 9, // towed artillery firing chemicals
    MISSILES = 10,    // guided missiles, hard 12 at 4 hexes
    FLAK = 11,        // towed anti-aircraft gun, AA 6 at 3 hexes
    PLATOON_1 = 12,   // two rifle platoons of one component
    PLATOON_2 = 13,
    SUPPLY = 14,      // trucks without attack
    AT_GUN = 15,      // towed anti-tank gun, hard 8 at 2 hexes only
    BOMBERS = 16,     // strength 4, soft and hard 10
    HEAVY_BOMBERS = 17, // carpet bombers, strength 6, soft 20
    RECON_PLANES = 18,
    NIGHT_BOMBERS = 19,
    ONE_SHOT_PLANES = 20, // single use
    MINE_CLEARERS = 21,   // foot engineers, 40 men, clear mines
    JETS = 22,
    ENEMY_RIFLES = 501,
    ENEMY_TANKS = 502,
    ENEMY_HELICOPTERS = 503,
    ENEMY_SHIP = 504,
    ENEMY_PLATOON = 505,
    ENEMY_ENGINEERS = 506,
    ENEMY_FIGHTERS = 507, // strength 4, defense 2
    ENEMY_JETS = 508,
    ENEMY_BOMBERS = 509,  // carpet bombers
    ENEMY_RECON = 510,
    ENEMY_ONE_SHOT = 511,
};

inline std::string FireOobText()
{
    const std::vector<UnitSpec> side0 = {
        {.id = RIFLES, .strength = 100, .speed = 4, .softAttack = 5, .softRange = 2, .name = "A Coy"},
        {.id = TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .defense = 20, .speed = 10,
         .softAttack = 6, .softRange = 3, .name = "B Coy", .component = "Tank", .hardAttack = 10, .hardRange = 3},
        {.id = GUNS, .type = "ART", .movement = "MOT", .strength = 6, .speed = 10, .abilities = ABILITY_INDIRECT_FIRE,
         .softAttack = 20, .softRange = 8, .name = "A Btry", .component = "Howitzer", .softMinRange = 2,
         .hardAttack = 10, .hardRange = 8, .hardMinRange = 2},
        {.id = HELICOPTERS, .type = "ARM", .movement = "HEL", .strength = 4, .defense = 4, .speed = 50,
         .softAttack = 6, .softRange = 3, .name = "Flight", .component = "Gunship", .hardAttack = 8, .hardRange = 3,
         .aaAttack = 2, .aaRange = 2},
        {.id = SHIP, .type = "DES", .movement = "NAV", .strength = 1, .defense = 10, .speed = 10, .softAttack = 10, .softRange = 5,
         .name = "Destroyer", .component = "DD", .hardAttack = 10, .hardRange = 5},
        {.id = ENGINEERS, .type = "ENG", .strength = 40, .speed = 4, .softAttack = 2, .name = "Pioneers",
         .component = "Sappers", .assault = 6},
        {.id = HQ_UNIT, .type = "HQ", .movement = "MOT", .strength = 20, .speed = 10, .softAttack = 1, .name = "HQ",
         .component = "Staff"},
        {.id = CHEMICAL_GUNS, .type = "ART", .movement = "MOT", .strength = 6, .speed = 10,
         .abilities = ABILITY_INDIRECT_FIRE | ABILITY_CHEMICAL, .softAttack = 10, .softRange = 6, .name = "C Btry",
         .component = "Mortar"},
        {.id = MISSILES, .type = "GM", .movement = "MOT", .strength = 3, .speed = 10, .name = "Missiles",
         .component = "ATGM", .hardAttack = 12, .hardRange = 4},
        {.id = FLAK, .type = "AA", .movement = "MOT", .strength = 4, .speed = 10, .name = "Flak",
         .component = "Flak", .aaAttack = 6, .aaRange = 3},
        {.id = PLATOON_1, .strength = 30, .speed = 4, .softAttack = 4, .echelon = "P.", .name = "1 Pl",
         .component = "Section"},
        {.id = PLATOON_2, .strength = 30, .speed = 4, .softAttack = 4, .echelon = "P.", .name = "2 Pl",
         .component = "Section"},
        {.id = SUPPLY, .type = "SUP", .movement = "MOT", .strength = 10, .speed = 10, .name = "Supply",
         .component = "Trucks"},
        {.id = AT_GUN, .type = "AT", .movement = "MOT", .strength = 4, .speed = 10, .name = "AT Gun",
         .component = "Pak", .hardAttack = 8, .hardRange = 2},
        {.id = BOMBERS, .type = "BO", .movement = "AIR", .strength = 4, .defense = 4, .speed = 0,
         .softAttack = 10, .name = "Strike", .component = "Bombers", .hardAttack = 10},
        {.id = HEAVY_BOMBERS, .type = "HBO", .movement = "AIR", .strength = 6, .defense = 4, .speed = 0,
         .softAttack = 20, .name = "Carpet", .component = "Bombers", .hardAttack = 5},
        {.id = RECON_PLANES, .type = "RA", .movement = "AIR", .strength = 3, .defense = 2, .speed = 0,
         .name = "Eyes", .component = "Recon"},
        {.id = NIGHT_BOMBERS, .type = "BO", .movement = "AIR", .strength = 4, .defense = 4, .speed = 0,
         .abilities = ABILITY_NIGHT_FLYING, .softAttack = 10, .name = "Owls", .component = "Bombers"},
        {.id = ONE_SHOT_PLANES, .type = "FI", .movement = "AIR", .strength = 4, .defense = 4, .speed = 0,
         .abilities = ABILITY_SINGLE_USE, .softAttack = 10, .name = "Sortie", .component = "Fighters"},
        {.id = MINE_CLEARERS, .type = "ENG", .strength = 40, .speed = 4, .abilities = ABILITY_MINE_CLEARING,
         .name = "Clearers", .component = "Sappers"},
        {.id = JETS, .type = "FI", .movement = "AIR", .strength = 4, .defense = 4, .speed = 0,
         .abilities = ABILITY_JET, .softAttack = 10, .name = "Jets", .component = "Fighters"},
    };
    const std::vector<UnitSpec> side1 = {
        {.id = ENEMY_RIFLES, .strength = 100, .speed = 4, .softAttack = 5, .softRange = 2, .name = "1st Coy"},
        {.id = ENEMY_TANKS, .type = "ARM", .movement = "TRK", .strength = 10, .defense = 20, .speed = 10,
         .softAttack = 6, .softRange = 3, .name = "2nd Coy", .component = "Tank", .hardAttack = 10, .hardRange = 3},
        {.id = ENEMY_HELICOPTERS, .type = "ARM", .movement = "HEL", .strength = 4, .defense = 4, .speed = 50,
         .softAttack = 6, .softRange = 3, .name = "Rotors", .component = "Gunship"},
        {.id = ENEMY_SHIP, .type = "DES", .movement = "NAV", .strength = 1, .defense = 10, .speed = 10,
         .name = "Frigate", .component = "FF"},
        {.id = ENEMY_PLATOON, .strength = 30, .speed = 4, .softAttack = 4, .echelon = "P.", .name = "3 Pl",
         .component = "Section"},
        {.id = ENEMY_ENGINEERS, .type = "ENG", .strength = 40, .speed = 4, .softAttack = 2, .name = "Sappers",
         .component = "Sappers"},
        {.id = ENEMY_FIGHTERS, .type = "FI", .movement = "AIR", .strength = 4, .defense = 2, .speed = 0,
         .softAttack = 10, .name = "Falcons", .component = "Fighters", .hardAttack = 10},
        {.id = ENEMY_JETS, .type = "FI", .movement = "AIR", .strength = 4, .defense = 2, .speed = 0,
         .abilities = ABILITY_JET, .softAttack = 10, .name = "Swifts", .component = "Fighters"},
        {.id = ENEMY_BOMBERS, .type = "HBO", .movement = "AIR", .strength = 6, .defense = 4, .speed = 0,
         .softAttack = 20, .name = "Hammers", .component = "Bombers"},
        {.id = ENEMY_RECON, .type = "RA", .movement = "AIR", .strength = 3, .defense = 2, .speed = 0,
         .name = "Watchers", .component = "Recon"},
        {.id = ENEMY_ONE_SHOT, .type = "FI", .movement = "AIR", .strength = 4, .defense = 2, .speed = 0,
         .abilities = ABILITY_SINGLE_USE, .softAttack = 10, .name = "Darts", .component = "Fighters"},
    };
    return TwoSideOobText(side0, side1);
}

// A combat layer over a 16 x 16 clear, flat map at noon with a visibility
// of 10 hexes, forest 30 metres high, side 0 to move, unphased turns and
// the movement tables of the movement tests.
template <typename Game>
class CombatTest : public ::testing::Test {
public:
    static constexpr int FOREST_HEIGHT = 30;

    void SetUp() override
    {
        std::istringstream in(FireOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(16, 16);
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_turnRecord.m_side = 0;
        m_game.m_turnRecord.m_phase = PHASE_MOVEMENT;
        m_game.m_turnRecord.m_date.m_hour = 12;
        m_game.m_visibility = 10;
        m_game.SetOptionalRules(0);
        m_game.m_parameters = CParameterData();
        SetMovementTables(m_game.m_parameters);
        m_game.m_parameters.m_terrainElevation[KIND_FOREST] = FOREST_HEIGHT;
        for (int side = 0; side < 2; ++side) {
            m_game.m_guidedMissileAmmo[side] = 0;
            m_game.m_chemicalAmmo[side] = 0;
            m_game.m_artilleryMineAmmo[side] = 0;
        }
        m_game.m_advantage = 0;
        g_fireCheckMessage = "";
    }

    CObUnit& Record(int id)
    {
        CObNode* node = m_game.m_ob.FindById(id);
        EXPECT_TRUE(node && node->AsUnit()) << "no unit " << id;
        return *node->AsUnit();
    }
    CPlacedUnit Unit(int id, unsigned int status = 0)
    {
        CPlacedUnit unit = CPlacedUnit::FromUnit(&Record(id));
        unit.m_status = status;
        return unit;
    }
    // Puts the unit at the bottom of the hex's stack; answers it there.
    CPlacedUnit& Place(int id, int x, int y, unsigned int status = 0, CHexDirection facing = CHexDirection::UP)
    {
        CPlacedUnit unit = Unit(id, status);
        unit.m_facing = facing;
        m_game.AddUnitToHex(unit, x, y);
        return m_game.GetStackAt(x, y).GetTail()->value;
    }
    void SetTerrain(int x, int y, int terrain) { m_game.m_map.GetCell(x, y).terrain = terrain; }
    void SetPhased(int phase)
    {
        m_game.SetOptionalRules(m_game.m_optionalRules | RULE_PHASED_TURNS);
        m_game.m_turnRecord.m_phase = phase;
    }
    // The check's answer as "ok" or its refusal.
    static std::string Answer(bool passed) { return passed ? "ok" : g_fireCheckMessage.GetText(); }

    Game m_game;
};
using FireTest = CombatTest<FireGame>;

// Fire losses equal to the fire value, whatever the draw.
class SureFireTest : public FireTest {
public:
    void SetUp() override
    {
        FireTest::SetUp();
        m_game.m_parameters.m_fireLow = 1000;
        m_game.m_parameters.m_fireHigh = 1000;
    }
};
