/*
 * Builds a small but complete game in memory, so that UI tests need no scenario file. An order of
 * battle is composed as text, record by record, and goes through the game's own reader; the map,
 * the data and a few parameters follow, and the clock is set last. Tests then look units up by id
 * and put them on the map, either in the ordinary stacks or among the deception units, and work on
 * the same public game object.
 */
#pragma once

#include "CGame.h"
#include "GameStartup.h"
#include "core/UnitRecordText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Ids of the small battle's order of battle.
enum SmallBattleId : int {
    // The formation ids are also written as plain numbers in the text below ("D 10", "G 500"), so
    // a change here must be made there too. The ids of the two rifle and decoy kinds used as units
    // are taken from this enum directly.
    V_CORPS = 1,
    THIRD_DIVISION = 10,
    FIRST_BRIGADE = 12,
    RIFLES = 13,
    DECOY = 14,       // a deception unit of side 0
    SECOND_DECOY = 15, // another one, named to sort before the first
    EIGHTH_DIVISION = 20,
    VII_CORPS = 30,
    FIRST_ARMORED = 40,
    ENEMY_BRIGADE = 500,
    ENEMY_DECOY = 502,
};

// Two American corps of two and one divisions, and an East-German brigade,
// on an 8 x 8 map at noon of 18 June 1985, NATO to move in the Movement
// Phase of turn 1.
inline std::string SmallBattleOobText()
{
    // Headquarters take ids next to their formation's, such as 2 for corps 1 and 11 for division
    // 10, and must not collide with the enum's.
    auto hq = [](int id, const char* echelon, const char* name) {
        return UnitRecordLine({.id = id, .type = "HQ", .echelon = echelon, .name = name});
    };
    std::string text = "1 1000\nAmerican K 1 V Corps\n  Begin\n" + hq(2, "K.", "V Corps HQ");
    text += "  D 10 3rd Division\n  Begin\n" + hq(11, "D.", "3rd Division HQ");
    text += "  G 12 1st Brigade\n  Begin\n" + UnitRecordLine({.id = RIFLES, .name = "1-7 Infantry"});
    text += UnitRecordLine({.id = DECOY, .type = "HQ", .movement = "MOT", .abilities = ABILITY_DECEPTION_UNIT,
                            .name = "decoy battalion", .component = "Dummies"});
    text += UnitRecordLine({.id = SECOND_DECOY, .type = "HQ", .movement = "MOT",
                            .abilities = ABILITY_DECEPTION_UNIT, .name = "Bogus Brigade", .component = "Dummies"});
    // Closes the brigade and the 3rd Division but leaves V Corps open, so that the 8th Division
    // becomes its second division. Every "Begin" needs its own "End", or the following formations
    // land at the wrong level.
    text += "  End\n  End\n";
    text += "  D 20 8th Division\n  Begin\n" + hq(21, "D.", "8th Division HQ") + "  End\n";
    text += "  End\n";
    text += "American K 30 VII Corps\n  Begin\n" + hq(31, "K.", "VII Corps HQ");
    text += "  D 40 1st Armored\n  Begin\n" + hq(41, "D.", "1st Armored HQ") + "  End\n";
    text += "  End\n";
    text += "East-German G 500 7th Brigade\n  Begin\n" + UnitRecordLine({.id = 501, .name = "1st Company"});
    text += UnitRecordLine({.id = ENEMY_DECOY, .type = "HQ", .movement = "MOT", .abilities = ABILITY_DECEPTION_UNIT,
                            .name = "Attrappe", .component = "Dummies"});
    return text + "  End\n";
}

class CSmallBattle {
public:
    // The checks are EXPECT because a fatal assertion cannot be used in a constructor. A failed
    // read is therefore reported while the set-up goes on.
    CSmallBattle()
    {
        InitialiseGameSettings();
        std::istringstream in(SmallBattleOobText());
        EXPECT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(8, 8);
        EXPECT_TRUE(m_game.LoadData());
        m_game.m_parameters.m_deceptionRange[0] = 2;
        // With dawn at 5 and dusk at 19, the default hour of 12 lies in daylight.
        m_game.m_parameters.m_dawnHour = 5;
        m_game.m_parameters.m_duskHour = 19;
        SetClock(12);
    }

    // Starts from a fresh date, so nothing of an earlier date is left over. Side, phase and turn
    // are set again as well, so a test that changes them must do so after this call.
    void SetClock(int hour)
    {
        CTurnRecord& clock = m_game.m_turnRecord;
        clock.m_date = CGameDate();
        clock.m_date.m_year = 1985;
        clock.m_date.m_month = 6;
        clock.m_date.m_day = 18;
        clock.m_date.m_hour = hour;
        clock.m_side = 0;
        clock.m_phase = PHASE_MOVEMENT;
        clock.m_turn = 2;
        clock.m_lastTurn = 10;
    }

    CObNode* Node(int id) { return m_game.m_ob.FindById(id); }
    // The id must be that of a unit in the order of battle, as the node is used unchecked. The
    // result is the last entry of the hex's stack, which is where the unit just added is expected.
    CStackNode* Place(int id, int x, int y, unsigned int status = 0)
    {
        CPlacedUnit unit = CPlacedUnit::FromUnit(Node(id)->AsUnit());
        unit.m_status = status;
        m_game.AddUnitToHex(unit, x, y);
        return m_game.GetStackAt(x, y).GetTail();
    }
    // Puts the unit in the hex's list of deception units instead of its ordinary stack, and
    // returns the new entry.
    CStackNode* Deploy(int id, int x, int y)
    {
        return m_game.m_deceptionUnits.At(x, y).Append(CPlacedUnit::FromUnit(Node(id)->AsUnit()));
    }

    CGame m_game;
};
