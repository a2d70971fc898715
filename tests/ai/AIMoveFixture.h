#pragma once

#include "CGame.h"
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

// Organisations and units of the computer movement's fixture. Side 0: a
// corps with its HQ and a division of every kind of unit; side 1: a
// battalion. Quality C: six movement points per km/h, a clear hex costs 6.
enum AIMoveNode : int {
    MOVE_CORPS = 10,
    MOVE_CORPS_HQ = 11,
    MOVE_BOMBERS = 12,     // strike aircraft
    MOVE_RECON_PLANES = 13,
    MOVE_DIVISION = 20,
    MOVE_HQ = 21,        // motorized, speed 20
    MOVE_RECON = 22,     // motorized recon, speed 20
    MOVE_RIFLES = 23,    // foot infantry, speed 4
    MOVE_TANKS = 24,     // tracked armor, speed 10
    MOVE_GUNS = 25,      // towed artillery, soft range 10
    MOVE_HEAVY = 26,     // towed heavy artillery, soft range 12
    MOVE_ANTITANK = 27,  // towed anti-tank gun, speed 10
    MOVE_ENGINEERS = 28, // foot engineers, speed 4
    MOVE_SUPPLY = 29,    // motorized supply, speed 10
    MOVE_RIFLES_2 = 30,  // foot infantry, speed 4
    MOVE_PLATOON_1 = 31, // two foot platoons of one component
    MOVE_PLATOON_2 = 32,
    MOVE_BRIDGE_LAYER = 33, // tracked bridge engineers, speed 10
    MOVE_DECEPTION = 34,    // a deception unit
    MOVE_GUNSHIPS = 35,     // combat helicopters, speed 50
    MOVE_ENEMY = 500,
    MOVE_ENEMY_RIFLES = 501,
    MOVE_ENEMY_TANKS = 502,
    MOVE_ENEMY_ENGINEERS = 503,
};

inline std::string AIMoveOobText()
{
    const std::vector<UnitSpec> division = {
        {.id = MOVE_HQ, .type = "HQ", .movement = "MOT", .speed = 20, .softRange = 5, .echelon = "D.", .name = "HQ"},
        {.id = MOVE_RECON, .type = "REC", .movement = "MOT", .speed = 20, .name = "Recon"},
        {.id = MOVE_RIFLES, .strength = 100, .speed = 4, .softAttack = 5, .name = "Rifles"},
        {.id = MOVE_TANKS, .type = "ARM", .movement = "TRK", .speed = 10, .softAttack = 8, .name = "Tanks",
         .component = "Tank"},
        {.id = MOVE_GUNS, .type = "ART", .movement = "MOT", .strength = 6, .speed = 10,
         .abilities = ABILITY_INDIRECT_FIRE, .softAttack = 20, .softRange = 10, .name = "Guns",
         .component = "Howitzer"},
        {.id = MOVE_HEAVY, .type = "HART", .movement = "MOT", .strength = 4, .speed = 10,
         .abilities = ABILITY_INDIRECT_FIRE, .softAttack = 30, .softRange = 12, .name = "Heavy",
         .component = "Gun"},
        {.id = MOVE_ANTITANK, .type = "AT", .movement = "MOT", .strength = 6, .speed = 10, .name = "Antitank",
         .component = "ATG", .hardAttack = 10, .hardRange = 2},
        {.id = MOVE_ENGINEERS, .type = "ENG", .strength = 40, .speed = 4, .name = "Engineers",
         .component = "Sapper"},
        {.id = MOVE_SUPPLY, .type = "SUP", .movement = "MOT", .strength = 10, .speed = 10, .softRange = 2,
         .name = "Supply", .component = "Truck"},
        {.id = MOVE_RIFLES_2, .strength = 100, .speed = 4, .softAttack = 5, .name = "Rifles Two"},
        {.id = MOVE_PLATOON_1, .strength = 30, .speed = 4, .softAttack = 2, .echelon = "P.", .name = "1st Plt",
         .component = "Squad"},
        {.id = MOVE_PLATOON_2, .strength = 30, .speed = 4, .softAttack = 2, .echelon = "P.", .name = "2nd Plt",
         .component = "Squad"},
        {.id = MOVE_BRIDGE_LAYER, .type = "ENG", .movement = "TRK", .strength = 5, .speed = 10,
         .abilities = ABILITY_BRIDGE_ENGINEER, .name = "Bridgers", .component = "Bridger"},
        {.id = MOVE_DECEPTION, .type = "INF", .movement = "MOT", .strength = 5, .speed = 10,
         .abilities = ABILITY_DECEPTION_UNIT, .name = "Dummies", .component = "Decoy"},
        {.id = MOVE_GUNSHIPS, .type = "ARM", .movement = "HEL", .strength = 4, .speed = 50, .softAttack = 6,
         .name = "Gunships", .component = "Gunship"},
    };
    std::string text = "1 1000\nAmerican K 10 1st Corps\n  Begin\n"
        + UnitRecordLine({.id = MOVE_CORPS_HQ, .type = "HQ", .movement = "MOT", .speed = 20, .echelon = "K.",
                          .name = "Corps HQ"})
        + UnitRecordLine({.id = MOVE_BOMBERS, .type = "BO", .movement = "AIR", .strength = 4, .defense = 4,
                          .speed = 0, .softAttack = 10, .name = "Strike", .component = "Bombers", .hardAttack = 10})
        + UnitRecordLine({.id = MOVE_RECON_PLANES, .type = "RA", .movement = "AIR", .strength = 3, .defense = 2,
                          .speed = 0, .name = "Eyes", .component = "Recon"})
        + "  D 20 1st Division\n    Begin\n";
    for (const UnitSpec& unit : division)
        text += UnitRecordLine(unit);
    text += "    End\n  End\nEast-German B 500 7th Battalion\n  Begin\n"
        + UnitRecordLine({.id = MOVE_ENEMY_RIFLES, .strength = 100, .speed = 4, .name = "Enemy Rifles"})
        + UnitRecordLine({.id = MOVE_ENEMY_TANKS, .type = "ARM", .movement = "TRK", .speed = 10,
                          .name = "Enemy Tanks", .component = "Tank"})
        + UnitRecordLine({.id = MOVE_ENEMY_ENGINEERS, .type = "ENG", .strength = 40, .speed = 4,
                          .name = "Enemy Sappers", .component = "Sapper"})
        + "  End\n";
    return text;
}

// The game state with the planning's posture open to the tests.
class AIMoveGame : public CGame {
public:
    using CGameAIAnalysis::m_offensivePosture;
};

// The whole game state over a clear, flat map at noon in side 0's
// Movement Phase, with the movement tables of the rules tests.
class AIMoveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(AIMoveOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(kWidth, kHeight);
        ASSERT_TRUE(m_game.LoadData());
        SetMovementTables(m_game.m_parameters);
        m_game.m_turnRecord.m_side = 0;
        m_game.m_turnRecord.m_phase = PHASE_MOVEMENT;
        m_game.m_turnRecord.m_date.m_hour = 12;
        m_game.m_visibility = 10;
        m_game.m_fullKnowledge = false;
        CRandomChooser::SetSeed(7);
        SetRandomSeed(7);
    }

    const CObNode* Node(int id) const
    {
        const CObNode* node = m_game.m_ob.FindById(id);
        EXPECT_TRUE(node) << "no node " << id;
        return node;
    }
    // The unit at the bottom of the hex; answers its position.
    int Place(int id, int x, int y)
    {
        m_game.AddUnitToHex(CPlacedUnit::FromUnit(Node(id)->AsUnit()), x, y);
        return m_game.CountUnitsInHex(x, y);
    }
    // Into the air units list; answers its number there.
    int AddAirUnit(int id)
    {
        m_game.m_airUnits.Append(CPlacedUnit::FromUnit(Node(id)->AsUnit()));
        return m_game.m_airUnits.GetCount();
    }
    CPlacedUnit* Unit(int id)
    {
        int x, y;
        const int position = m_game.FindUnitHex(Node(id)->AsUnit(), x, y);
        if (position == 0)
            return nullptr;
        int place = 0;
        for (CPlacedUnit& unit : m_game.GetStackAt(x, y)) {
            if (++place == position)
                return &unit;
        }
        return nullptr;
    }
    CHexPair HexOf(int id) const
    {
        int x = -1, y = -1;
        m_game.FindUnitHex(Node(id)->AsUnit(), x, y);
        return CHexPair(x, y);
    }
    // An order over the units as they stand, analysed for side 0.
    void Order(int id, int x, int y)
    {
        m_game.AnalyzeMap();
        m_game.CreateAIOrder(Node(id), x, y, true);
        ASSERT_TRUE(m_game.GetCurrentOrder());
    }
    // The organisation's order, to be changed by the test.
    CAIOrder& OrderOf(int id)
    {
        CAIOrderList::Node* node = FindAIOrder(Node(id), m_game.GetOrderList(GetNationalitySide(Node(id)->m_nationality)));
        EXPECT_TRUE(node);
        return node->value;
    }
    // The axis shrunk to the objective: no unit stands near it.
    void DropAxis(int id)
    {
        CAIOrder& order = OrderOf(id);
        order.m_axisStart = order.m_axisEnd = order.m_objective;
    }
    // One movement step; its outputs stay in the fixture.
    CStr Step()
    {
        m_path.Clear();
        m_redraw.Clear();
        m_count = 0;
        m_group = 0;
        m_direction = CHexDirection::NONE;
        m_text = m_game.MoveStep(m_path, m_selection, m_count, m_redraw, m_group, m_direction);
        return m_text;
    }
    // Steps until "", at most the limit; answers the steps that acted.
    int StepAll(int limit = 200)
    {
        int steps = 0;
        while (steps < limit && !Step().IsEmpty())
            ++steps;
        return steps;
    }
    std::string PathText() const
    {
        std::string text;
        for (const CHexPair& hex : m_path)
            text += (text.empty() ? "" : " ") + std::to_string(hex.GetX()) + "," + std::to_string(hex.GetY());
        return text;
    }

    static constexpr int kWidth = 24;
    static constexpr int kHeight = 24;
    AIMoveGame m_game;
    CHexList m_path;
    CHexList m_redraw;
    int m_selection[CGame::MAX_SELECTION] = {};
    int m_count = 0;
    int m_group = 0;
    CHexDirection m_direction = CHexDirection::NONE;
    CStr m_text;
};
