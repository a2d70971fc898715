#pragma once

#include "Vocabulary.h"

#include <iosfwd>

// The scenario's numbers behind movement and combat: time of day, stacking,
// movement tables, combat modifiers, loss rates, and the air, artillery,
// bridge and deception values. A pair [2] holds side 0, then side 1.
//
// The parameter data file is a text of integers read in a fixed order;
// older versions (1..9) hold a prefix of the current one (10), and reading
// one over a record keeps the fields that its version lacks.
class CParameterData {
public:
    static constexpr int CURRENT_VERSION = 10;
    static constexpr int GROUND_CONDITION_COUNT = CONDITION_FROZEN + 1;
    // The file carries the movement classes Foot .. Naval; the Helicopter
    // column of the movement tables always keeps its default.
    static constexpr int FILE_MOVEMENT_CLASS_COUNT = MOVEMENT_HELICOPTER;
    static constexpr int AIR_LIMITATION_COUNT = 5;

    CParameterData();

    // Reads the file over this record. False on a version outside 1..10, a
    // short file, a bad token or a value out of range; the record is then
    // unchanged.
    bool Read(std::istream& in);
    // Writes the current version with every value the reader reads, in its
    // order.
    std::ostream& Write(std::ostream& out) const;
    bool operator==(const CParameterData&) const = default;

    // Loss draws for the side that takes the loss, with the rates shifted
    // by the game's advantage (-100..100; positive favours side 0).
    int RollFireLoss(int value, int modifier, int side, int advantage) const;
    int RollAttackerLoss(int value, int modifier, int side, int advantage) const;
    int RollDefenderLoss(int value, int modifier, int side, int advantage) const;
    // Moves low up or high down by |advantage| % of the span, against the
    // side the advantage does not favour; an advantage beyond 100 counts as 100.
    static void ShiftLossRates(int side, int advantage, int& low, int& high);
    // A loss drawn uniformly between the low and high rates (per 1000 of
    // value, scaled by 100 + modifier percent, modifier at least -100); a
    // fraction becomes one more with its own chance. Never negative.
    // Always makes two draws.
    static int RollCombatLoss(int value, int modifier, int low, int high);
    // Does fire of this value turn the hex to rubble? One draw.
    bool RollRubble(int value, int modifier) const;
    // Percent of air power left at a visibility in hexes.
    int GetAirLimitation(int visibility) const;

    int m_version = CURRENT_VERSION;
    int m_terrainElevation[TERRAIN_COUNT] = {}; // metres
    int m_dawnHour = 4;
    int m_duskHour = 18;
    bool m_hasDawnAndDusk = true;
    int m_dayTurnHours = 2;   // 1..24
    int m_nightTurnHours = 4; // 1..24
    int m_roadStacking = 400;     // men
    int m_maximumStacking = 1600; // men, at least 1
    int m_footSpeed = 4;          // km/h
    int m_infantryDefense = 16;
    int m_diggingIn = 10; // % per turn
    int m_fatigueRecovery = 10;
    int m_zocMovementMultiplier = 1;
    int m_movementModifier[GROUND_CONDITION_COUNT][MOVEMENT_CLASS_COUNT]; // %
    int m_terrainMovementCost[TERRAIN_COUNT][MOVEMENT_CLASS_COUNT] = {};       // MP
    int m_hexsideMovementCost[HEXSIDE_LAYER_COUNT][MOVEMENT_CLASS_COUNT] = {}; // MP
    int m_movementElevationModifier = 10; // MP per 100 metres
    int m_terrainCombatModifier[TERRAIN_COUNT] = {};       // %
    int m_hexsideCombatModifier[HEXSIDE_LAYER_COUNT] = {}; // %
    int m_elevationCombatModifier = 0;                     // %
    // Loss rates per 1000 of combat value.
    int m_fireLow = 10;
    int m_fireHigh = 50;
    int m_attackerLow = 40;
    int m_attackerHigh = 200;
    int m_defenderLow = 20;
    int m_defenderHigh = 100;
    // Infantry at this % of its men fights at this % effectiveness.
    int m_infantryStrengthPercent = 70;
    int m_infantryEffectivenessPercent = 90;
    int m_bridgeValue[2] = {90, 90}; // %
    int m_improvedModifier = -10; // %
    int m_trenchModifier = -20;   // %
    int m_bunkerModifier = -20;   // %
    int m_pillboxModifier = -30;  // %
    int m_bunkerDefense = 20;
    int m_pillboxDefense = 40;
    int m_airAvailability[2] = {10, 10}; // %
    int m_railroadMovement = 20;
    int m_railCapacity[2] = {0, 0};
    int m_counterbattery[2] = {100, 100};  // %
    int m_airInterdiction[2] = {0, 0};     // %
    int m_interdictionEffect = 100;        // %
    int m_lightBridgeStrength = 8;  // at least 1
    int m_mediumBridgeStrength = 12; // at least 1
    int m_heavyBridgeStrength = 16;  // at least 1
    int m_unitRecovery[2] = {1, 1}; // %
    int m_rubbleFireValue = 1000;   // at least 0
    int m_stockpiling[2] = {0, 0};        // %
    int m_artillerySetUp[2] = {100, 100}; // %
    int m_refuelPercentage = 20;          // %
    int m_indirectModifier[2] = {100, 100};  // % (version 2)
    int m_airInterception[2] = {0, 0};       // % (version 4)
    int m_stockpileFire[2] = {200, 200};     // % (version 4)
    int m_dustSpotting[2] = {0, 0};          // % (version 5)
    int m_rangeEffect = 3;                   // shown as 1/N, at least 1 (version 5)
    int m_breakdown[2] = {0, 0};             // (version 5)
    int m_samIntercept[2] = {0, 0};          // % (version 5)
    int m_airLimitation[AIR_LIMITATION_COUNT] = {0, 25, 50, 100, 100}; // % at 1..5 hexes (version 6)
    int m_deceptionRange[2] = {0, 0};        // (version 6)
    int m_deceptionEffect[2] = {0, 0};       // % (version 6)
    int m_deceptionDamage[2] = {0, 0};       // % (version 6)
    int m_deceptionDetect[2] = {0, 0};       // % (version 6)
    int m_pontoonValue[2] = {0, 0};          // (version 7)
    int m_airStrikeHexLimit = 0;             // 0 = no limit (version 8)
    int m_electronicWarfare[2] = {0, 0};     // % (version 9)
    int m_landingLoss[2] = {100, 100};       // % of the losses of arriving units (version 10)
};
