#pragma once

// The codes that the map, the order of battle and the rules share, with their
// display names and file tokens, and the few switches set at start-up.
// Every lookup answers a constant text that lives for the whole run.

// Sides are 0 and 1.
int OtherSide(int side); // 0 -> 1, 1 -> 0, anything else -1
// Keeps the two pointers; the texts must live for the whole run.
// Until called the names are "Allied" and "Axis".
void SetSideNames(const char* side0, const char* side1);
const char* GetSideName(int side); // "Unknown" for anything but 0 and 1

// Side of the nationalities Russian, Polish and Russian-Guards (default 0).
void SetRussianSide(int side);
// When on, night-flying air units may also fly by day and interception at
// night is not halved (default off).
void SetDayAndNightAir(bool on);
bool IsDayAndNightAir();

enum ENationality : int {
    NATIONALITY_NONE = -1,
    NATIONALITY_GERMAN = 0,
    NATIONALITY_ITALIAN,
    NATIONALITY_RUMANIAN,
    NATIONALITY_HUNGARIAN,
    NATIONALITY_FINNISH,
    NATIONALITY_RUSSIAN,
    NATIONALITY_POLISH,
    NATIONALITY_NORWEGIAN,
    NATIONALITY_BRITISH,
    NATIONALITY_FRENCH,
    NATIONALITY_NETHERLAND,
    NATIONALITY_BELGIAN,
    NATIONALITY_FRENCH_VICHY,
    NATIONALITY_GREECIAN,
    NATIONALITY_YUGOSLAVIAN,
    NATIONALITY_AMERICAN,
    NATIONALITY_ITALIAN_ALLIED,
    NATIONALITY_RUMANIAN_ALLIED,
    NATIONALITY_FRENCH_FREE,
    NATIONALITY_GERMAN_SS,
    NATIONALITY_RUSSIAN_GUARDS,
    NATIONALITY_AMERICAN_AIRBORNE,
    NATIONALITY_BRITISH_AIRBORNE,
    NATIONALITY_CANADIAN,
    NATIONALITY_COMMONWEALTH,
    NATIONALITY_EGYPTIAN,
    NATIONALITY_ISRAELI,
    NATIONALITY_IRAQI,
    NATIONALITY_KUWAITI,
    NATIONALITY_REPUBLICAN_GUARD,
    NATIONALITY_SYRIAN,
    NATIONALITY_JORDANIAN,
    NATIONALITY_WEST_GERMAN,
    NATIONALITY_EAST_GERMAN,
    NATIONALITY_SOUTH_KOREAN,
    NATIONALITY_NORTH_KOREAN,
};
constexpr int NATIONALITY_COUNT = 36;

const char* GetNationalityName(int nationality);  // "Unknown" outside 0..35
const char* GetNationalityToken(int nationality); // "X" for -1 and outside 0..35
int NationalityFromToken(const char* token);      // exact match, -1 when unknown
int GetNationalitySide(int nationality);          // -1 for -1 and outside 0..35

// "January" .. "December" for 1..12; null for anything else.
const char* GetMonthName(int month);

enum EGroundCondition : int {
    CONDITION_NORMAL = 0,
    CONDITION_SOFT,
    CONDITION_MUD,
    CONDITION_SNOW,
    CONDITION_FROZEN,
};
const char* GetGroundConditionName(int condition); // "Normal Conditions" outside 1..4

// The vague strength shown under fog of war: "X" below 10 .. "XXXX" from 1000.
const char* GetStrengthMagnitudeMark(int strength);

enum ETerrain : int {
    KIND_CLEAR = 0,
    KIND_WATER,
    KIND_FIELD,
    KIND_BRUSH,
    KIND_VINEYARD,
    KIND_ORCHARD,
    KIND_FOREST,
    KIND_MARSH,
    KIND_SWAMP,
    KIND_JUNGLE,
    KIND_BEACH,
    KIND_BROKEN,
    KIND_SAND,
    KIND_ROUGH,
    KIND_BOCAGE,
    KIND_VILLAGE,
    KIND_TOWN,
    KIND_CITY,
    KIND_INDUSTRIAL,
    KIND_IMPASSIBLE,
};
constexpr int TERRAIN_COUNT = 20;

const char* GetTerrainName(int terrain);     // "Unknown" outside 0..19
int TerrainFromMapChar(char c);              // ' ' 0, 'a'..'r' 1..18, else 19
bool IsBuiltUpTerrain(int terrain);          // Village, Town, City, Industrial

enum EHexsideLayer : int {
    HEXSIDE_TRAIL = 0,
    HEXSIDE_SECONDARY,
    HEXSIDE_PRIMARY,
    HEXSIDE_RAIL,
    HEXSIDE_STREAM,
    HEXSIDE_GULLY,
    HEXSIDE_CANAL,
    HEXSIDE_RIVER,
    HEXSIDE_FORD,
    HEXSIDE_LT_BRIDGE,
    HEXSIDE_MED_BRIDGE,
    HEXSIDE_HVY_BRIDGE,
    HEXSIDE_DUNE,
    HEXSIDE_EMBANK,
    HEXSIDE_DIKE,
    HEXSIDE_ESCARP,
    HEXSIDE_CLIFF,
};
constexpr int HEXSIDE_LAYER_COUNT = 17;

const char* GetHexsideName(int layer);   // "Unknown" outside 0..16
char GetHexsideLetter(int layer);        // map-file letter; '\0' outside 0..16
int HexsideLayerFromLetter(char letter); // -1 for any other letter
// Within one exclusive group a hexside belongs to at most one layer:
// 0 roads and rail, 1 watercourses, 2 crossings, 3 banks and slopes.
int GetHexsideGroup(int layer);          // -1 outside 0..16
bool IsRoadLayer(int layer);             // Trail, Secondary, Primary, Rail
// A mirrored layer is set on both hexes that share the hexside.
bool IsSymmetricHexsideLayer(int layer);

enum EMovementClass : int {
    MOVEMENT_NONE = -1,
    MOVEMENT_FOOT = 0,
    MOVEMENT_SKI,
    MOVEMENT_BICYCLE,
    MOVEMENT_HORSE,
    MOVEMENT_MOTORCYCLE,
    MOVEMENT_MOTORIZED,
    MOVEMENT_SOFT_HALFTRACK,
    MOVEMENT_ARMORED_CAR,
    MOVEMENT_HARD_HALFTRACK,
    MOVEMENT_TRACKED,
    MOVEMENT_RAIL,
    MOVEMENT_AIRCRAFT,
    MOVEMENT_NAVAL,
    MOVEMENT_HELICOPTER,
};
constexpr int MOVEMENT_CLASS_COUNT = 14;

const char* GetMovementClassName(int movementClass);  // "Unknown" outside 0..13
const char* GetMovementClassToken(int movementClass); // "X" for -1 and outside 0..13
int MovementClassFromToken(const char* token);        // -1 when unknown

// Members are named by their file tokens.
enum EUnitType : int {
    UNIT_TYPE_NONE = -1,
    HQ = 0, // headquarters
    INF,    // infantry
    ARM,    // armor
    ART,    // artillery
    HART,   // heavy artillery
    ROC,    // rocket
    AT,     // anti-tank
    ENG,    // engineer
    REC,    // recon
    AA,     // anti-air
    HAA,    // heavy anti-air
    HVY,    // heavy weapon
    MOR,    // mortar
    MG,     // machine gun
    PAR,    // paratroop
    COM,    // commando
    FI,     // fighter
    BO,     // bomber
    HBO,    // heavy bomber
    RA,     // recon aircraft
    DES,    // destroyer
    BAT,    // battleship
    SUP,    // supply
    GM,     // guided missile
};
constexpr int UNIT_TYPE_COUNT = 24;

const char* GetUnitTypeToken(int type); // "X" for -1 and outside 0..23
int UnitTypeFromToken(const char* token); // -1 when unknown

enum EQuality : int {
    QUALITY_X = 0,
    QUALITY_F,
    QUALITY_E,
    QUALITY_D,
    QUALITY_C,
    QUALITY_B,
    QUALITY_A,
};
constexpr int DEFAULT_QUALITY = QUALITY_D;

const char* GetQualityLetter(int quality); // "X", "F" .. "A" for 0..6; "?" otherwise

// A smaller code is a larger formation.
enum EEchelon : int {
    ECHELON_ARMY_GROUP = 0,
    ECHELON_ARMY,
    ECHELON_CORPS,
    ECHELON_DIVISION,
    ECHELON_BRIGADE,
    ECHELON_REGIMENT,
    ECHELON_BATTALION,
    ECHELON_COMPANY,
    ECHELON_PLATOON,
    ECHELON_KAMPFGRUPPE,
    ECHELON_COMBAT_COMMAND,
    ECHELON_TASK_FORCE,
};
constexpr int ECHELON_COUNT = 12;

const char* GetEchelonToken(int echelon);     // organisation token; "X" otherwise
const char* GetEchelonUnitToken(int echelon); // the same with a point; "X." otherwise
int EchelonFromToken(const char* token);      // organisation tokens only; -1 otherwise
int EchelonFromUnitToken(const char* token);  // unit tokens only; -1 otherwise

enum ETargetClass : int {
    TARGET_MEN = 0,
    TARGET_GUNS,
    TARGET_VEHICLES,
    TARGET_PLANES,
    TARGET_TURRETS,
    TARGET_SHIPS,
};
constexpr int TARGET_CLASS_COUNT = 6;

// "Men"/"Man" ..: the singular only when count is 1 and the plural is not
// forced; "Unknown" for another class.
const char* GetStrengthNoun(int targetClass, int count, bool forcePlural);
// "man"/"men" ..: the singular when count is 1; "unknown" for another class.
const char* GetStrengthNounLower(int targetClass, int count);

// Bits of a unit's ability word.
enum EAbility : unsigned {
    ABILITY_INDIRECT_FIRE = 1,
    ABILITY_MINE_CLEARING = 2,
    ABILITY_AMPHIBIOUS = 4,
    ABILITY_PARADROP = 8,
    ABILITY_BRIDGE_ENGINEER = 16,
    ABILITY_SINGLE_USE = 32,
    ABILITY_JET = 64,
    ABILITY_CHEMICAL = 128,
    ABILITY_NIGHT_FLYING = 256,
    ABILITY_DECEPTION_UNIT = 512,
    ABILITY_THERMAL_IMAGING = 1024,
};
