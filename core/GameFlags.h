#pragma once

// The bit words of the game state. Status and hex flag words are saved in
// battle files, so a value here never changes once chosen; code names the
// bits, never the numbers.

// A placed unit's status word. Some bits carry two names because the rules
// use one bit for two purposes; each pair is one constant.
enum EUnitStatus : unsigned int {
    FUEL_USED = 0x1,
    MOVED_OR_ASSAULTED = FUEL_USED,
    DISRUPTED = 0x2,
    ASSAULTED = 0x4,
    FIRED = 0x8,
    TOOK_FIRE = 0x10,
    ACTED = 0x20,
    ACTIVE = ACTED,
    FIXED = 0x40, // for air units: not available
    LOW_AMMO = 0x80,
    TRAVEL_MODE = 0x100,
    ISOLATED = 0x200,
    DETACHED = 0x400,
    FLOWN = 0x800, // for air units: flew this turn
    SAVED_MOVEMENT_COSTS = 0x1000,
    DIGGING_IN = 0x2000,
    AMMO_USED = 0x4000,
    LOW_FUEL = 0x8000,
    BUILDING_BRIDGE = 0x10000,
    MAINTAINING_BRIDGE = 0x20000,
    DEPLOYING = 0x40000,
    RAIL_MODE = 0x80000,
    COUNTERBATTERY_MARK = 0x100000,
    BROKEN = 0x200000,
    ELIMINATION_SENT = 0x400000, // an eliminated unit whose record went out
    LAYING_MINES = 0x800000,
    COMBINED = 0x1000000, // the carried-units list is in use
    CLEARING = 0x2000000,
    STOCKPILED = 0x4000000,
    FACED = 0x8000000,
    FIXED_FACING = FACED,
    SETTING_UP = 0x10000000,
    MOVED_MARK = 0x20000000,
    CAPTURED = 0x40000000, // the unit counts for the other side
    ON_FOOT = 0x80000000,
};

// A placed unit's working marks: never saved, cleared by every read.
enum EUnitMark : unsigned int {
    MARK_COMMITTED_TO_ASSAULT = 0x1,
    MARK_AI_2 = 0x2,
    MARK_AI_4 = 0x4,
    MARK_AA_FIRED = 0x8,
    MARK_OVERFLEW = 0x10,
    MARK_AI_SPECIAL = 0x20, // acted in a special action of the computer this phase
};

// A hex's flag word.
enum EHexFlag : unsigned int {
    HEX_IMPROVED = 0x1,
    HEX_TRENCH = 0x2,
    HEX_PILLBOX = 0x4,
    HEX_BUNKER = 0x8,
    HEX_MINES_1 = 0x10,
    HEX_MINES_2 = 0x20,
    HEX_MINES_3 = 0x40,
    HEX_OBSTACLES = 0x80,
    HEX_RUBBLE = 0x100,
    HEX_MINES_KNOWN = 0x200,
    HEX_RECON_SPOTTED = 0x400,
    HEX_FORTIFICATION_KNOWN = 0x800,
    HEX_RAIL_OUT = 0x1000,
    HEX_IMPASSABLE = 0x2000,
    HEX_BRIDGE_DAMAGED = 0x4000,
    HEX_RUBBLE_CLEARED = 0x8000,
    HEX_VACATED_BY_FIRE = 0x10000,
    HEX_CHEMICALS = 0x20000,
    HEX_BRIDGE_WIRED = 0x40000,
};

constexpr unsigned int HEX_FORTIFICATIONS = HEX_IMPROVED | HEX_TRENCH | HEX_PILLBOX | HEX_BUNKER;
constexpr unsigned int HEX_MINES_OR_OBSTACLES = HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3 | HEX_OBSTACLES;

// The optional rules: bit i is the rule of check box 101 + i of the rules
// dialog.
enum EOptionalRule : unsigned int {
    RULE_MANUAL_DEFENSIVE_FIRE = 1u << 0, // also makes turns phased
    RULE_AUTO_DEFENSIVE_FIRE = 1u << 1,
    RULE_BY_THE_MAP = 1u << 2,
    RULE_OPT_FIRE_RESULTS = 1u << 3,
    RULE_OPT_ASSAULT_RESULTS = 1u << 4,
    RULE_LOCKING_ZOC = 1u << 5,
    RULE_COUNTERBATTERY = 1u << 6,
    RULE_HIGHER_FATIGUE_RECOVERY = 1u << 7,
    RULE_ALT_DIRECT_FIRE = 1u << 8,
    RULE_ALT_INDIRECT_FIRE = 1u << 9,
    RULE_ALT_AIR_STRIKE = 1u << 10,
    RULE_ALT_ASSAULT = 1u << 11,
    RULE_ARTILLERY_SET_UP = 1u << 12,
    RULE_NIGHT_FATIGUE = 1u << 13,
    RULE_RECON_SPOTTING = 1u << 14,
    RULE_NO_LOW_FUEL = 1u << 15,
    RULE_VIRTUAL_SUPPLY_TRUCKS = 1u << 16,
    RULE_EXPLICIT_SUPPLY = 1u << 17,
    RULE_OPT_SURRENDER = 1u << 18,
    RULE_PROGRAMMED_WEATHER = 1u << 19,
    RULE_LOW_VISIBILITY_AIR = 1u << 20,
    RULE_NUCLEAR_TERMINATION = 1u << 21,
};

constexpr unsigned int RULE_PHASED_TURNS = RULE_MANUAL_DEFENSIVE_FIRE;

// How a side knows a hex.
enum ESpotLevel : int {
    SPOT_UNSEEN = 0,
    SPOT_IDENTIFIED = 1, // units seen, details shown
    SPOT_DETECTED = 2,   // units known to be there, not identified
};
