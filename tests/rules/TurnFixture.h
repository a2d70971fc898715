#pragma once

#include "CGameTurn.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "GameFlags.h"
#include "core/UnitRecordText.h"
#include "rules/MovementTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Side 0 (American, battalion 1) and side 1 (East-German, battalion 500).
enum TurnUnit : int {
    RIFLES = 2,      // soft 5 at 2 hexes
    TANKS = 3,
    DECOY = 4,       // a deception unit, speed 10: 60 points, 120 in Travel Mode
    ENEMY_RIFLES = 501,
    ENEMY_DECOY = 502,
    BATTALION_0 = 1,
    BATTALION_1 = 500,
};

inline std::string TurnOobText()
{
    return TwoSideOobText(
        {{.id = RIFLES, .speed = 4, .softAttack = 5, .softRange = 2, .name = "A Coy"},
         {.id = TANKS, .type = "ARM", .movement = "TRK", .name = "B Coy", .component = "Tank"},
         {.id = DECOY, .type = "HQ", .movement = "MOT", .abilities = ABILITY_DECEPTION_UNIT, .name = "Decoy",
          .component = "Dummies"}},
        {{.id = ENEMY_RIFLES, .speed = 4, .name = "1st Coy"},
         {.id = ENEMY_DECOY, .type = "HQ", .movement = "MOT", .abilities = ABILITY_DECEPTION_UNIT,
          .name = "Decoy", .component = "Dummies"}});
}

// The turn layer over an 8 x 8 blank map at noon of 18 June 1985, side 0
// moving first in turn 1 of 10, unphased. Dawn at 05:00 and dusk at 19:00;
// a day turn lasts 2 hours, a night turn 3, so the midnight turns are
// 00:00 to 02:00.
class TurnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::istringstream in(TurnOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(8, 8);
        ASSERT_TRUE(m_game.LoadData());
        m_game.m_parameters = CParameterData();
        SetMovementTables(m_game.m_parameters);
        m_game.m_parameters.m_dawnHour = 5;
        m_game.m_parameters.m_duskHour = 19;
        m_game.m_parameters.m_hasDawnAndDusk = true;
        m_game.m_parameters.m_dayTurnHours = 2;
        m_game.m_parameters.m_nightTurnHours = 3;
        SetClock(0, PHASE_MOVEMENT, 1, 12);
        m_game.m_turnRecord.m_lastTurn = 10;
        m_game.m_firstSide = 0;
        m_game.SetOptionalRules(0);
        g_lastRuleMessage = "";
    }

    void SetClock(int side, int phase, int turn, int hour)
    {
        CTurnRecord& clock = m_game.m_turnRecord;
        clock.m_date.m_year = 1985;
        clock.m_date.m_month = 6;
        clock.m_date.m_day = 18;
        clock.m_date.m_hour = hour;
        clock.m_side = side;
        clock.m_phase = phase;
        clock.m_turn = turn;
    }

    const CObNode* Node(int id) const { return m_game.m_ob.FindById(id); }
    CPlacedUnit Unit(int id, unsigned int status = 0) const
    {
        const CObNode* node = Node(id);
        EXPECT_TRUE(node && node->AsUnit()) << "no unit " << id;
        CPlacedUnit unit = CPlacedUnit::FromUnit(node ? node->AsUnit() : nullptr);
        unit.m_status = status;
        return unit;
    }
    // Puts the unit at the bottom of the hex's stack; answers its node.
    CStackNode* Place(int id, int x, int y, unsigned int status = 0)
    {
        m_game.AddUnitToHex(Unit(id, status), x, y);
        return m_game.GetStackAt(x, y).GetTail();
    }
    void SetObjective(int x, int y, int value, int owner) { m_game.m_objectives.At(x, y) = {value, owner}; }

    CGameTurn m_game;
};
