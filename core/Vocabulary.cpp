/*
 * Translates between the numeric codes of the game and their texts, using constant tables whose
 * row numbers are the enum values. The order of a table is therefore part of its meaning, and a
 * moved row changes what a code stands for. Lookups by code check the range before they index and
 * have an answer ready for codes outside it; lookups by token scan for an exact match. The side
 * names, the Russian side and the day-and-night switch are plain globals, so set them before other
 * code asks.
 */
#include "Vocabulary.h"

#include <cstring>

namespace {

const char* g_sideNames[2] = {"Allied", "Axis"};
int g_russianSide = 0;
bool g_dayAndNightAir = false;

// Side of a nationality; -2 stands for the configurable Russian side.
constexpr int RUSSIAN_SIDE = -2;

// Name and token are kept apart because they can differ: "American-Airborne" has the token
// "American-AB", and "Rumanian-Allied" has "Romanian-Allied". NationalityFromToken matches the
// token only, so changing one stops existing texts from being recognised.
struct NationalityEntry {
    const char* name;
    const char* token;
    // Side 0 or 1, or RUSSIAN_SIDE, which must go through GetNationalitySide before it is used as
    // a side.
    int side;
};

// Row i belongs to the ENationality value i. A new row needs its enumerator at the same place and
// a matching NATIONALITY_COUNT; if the count outgrew the rows, the extra entries would hold null
// tokens, which strcmp cannot take.
const NationalityEntry g_nationalities[NATIONALITY_COUNT] = {
    {"German", "German", 1},
    {"Italian", "Italian", 1},
    {"Rumanian", "Rumanian", 1},
    {"Hungarian", "Hungarian", 1},
    {"Finnish", "Finnish", 1},
    {"Russian", "Russian", RUSSIAN_SIDE},
    {"Polish", "Polish", RUSSIAN_SIDE},
    {"Norwegian", "Norwegian", 0},
    {"British", "British", 0},
    {"French", "French", 0},
    {"Netherland", "Netherland", 0},
    {"Belgian", "Belgian", 0},
    {"French-Vichy", "French-Vichy", 1},
    {"Greecian", "Greecian", 0},
    {"Yugoslavian", "Yugoslavian", 0},
    {"American", "American", 0},
    {"Italian-Allied", "Italian-Allied", 0},
    {"Rumanian-Allied", "Romanian-Allied", 0},
    {"French-Free", "French-Free", 0},
    {"German-SS", "German-SS", 1},
    {"Russian-Guards", "Russian-Guards", RUSSIAN_SIDE},
    {"American-Airborne", "American-AB", 0},
    {"British-Airborne", "British-AB", 0},
    {"Canadian", "Canadian", 0},
    {"Commonwealth", "Commonwealth", 0},
    {"Egyptian", "Egyptian", 1},
    {"Israeli", "Israeli", 0},
    {"Iraqi", "Iraqi", 1},
    {"Kuwaiti", "Kuwaiti", 0},
    {"Republican-Guard", "Republican-Guard", 1},
    {"Syrian", "Syrian", 1},
    {"Jordanian", "Jordanian", 1},
    {"West-German", "West-German", 0},
    {"East-German", "East-German", 1},
    {"South-Korean", "South-Korean", 0},
    {"North-Korean", "North-Korean", 1},
};

// Slot 0 is an empty place so that month numbers index directly, January at 1.
const char* const g_monthNames[13] = {
    nullptr,   "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",  "September", "October", "November", "December",
};

const char* const g_terrainNames[TERRAIN_COUNT] = {
    "Clear",  "Water",  "Field",  "Brush",  "Vineyard", "Orchard", "Forest",
    "Marsh",  "Swamp",  "Jungle", "Beach",  "Broken",   "Sand",    "Rough",
    "Bocage", "Village", "Town",  "City",   "Industrial", "Impassible",
};

struct HexsideEntry {
    const char* name;
    int group;
    bool mirrored;
};

// One letter per layer in EHexsideLayer order, so a letter's position is its code: 't' is 0, 'c'
// is 6, 'i' is 16. The letters must stay distinct, because the reverse lookup stops at the first
// match.
const char g_hexsideLetters[] = "tspregcvflmhubkai";

// Embank, Escarp and Cliff are the layers that are not mirrored; they belong to one hex's side of
// the edge.
const HexsideEntry g_hexsides[HEXSIDE_LAYER_COUNT] = {
    {"Trail", 0, true},      {"Secondary", 0, true},  {"Primary", 0, true},
    {"Rail", 0, true},       {"Stream", 1, true},     {"Gully", 1, true},
    {"Canal", 1, true},      {"River", 1, true},      {"Ford", 2, true},
    {"Lt Bridge", 2, true},  {"Med Bridge", 2, true}, {"Hvy Bridge", 2, true},
    {"Dune", 3, true},       {"Embank", 3, false},    {"Dike", 3, true},
    {"Escarp", 3, false},    {"Cliff", 3, false},
};

struct MovementClassEntry {
    const char* token;
    const char* name;
};

const MovementClassEntry g_movementClasses[MOVEMENT_CLASS_COUNT] = {
    {"FT", "Foot"},          {"SKI", "Ski"},           {"BI", "Bicycle"},
    {"MNT", "Horse"},        {"MC", "Motorcycle"},     {"MOT", "Motorized"},
    {"AC", "Soft Halftrk"},  {"PM", "Armored Car"},    {"HT", "Hard Halftrk"},
    {"TRK", "Tracked"},      {"RL", "Rail"},           {"AIR", "Aircraft"},
    {"NAV", "Naval"},        {"HEL", "Helicopter"},
};

// In EUnitType order; the position of a token is the code that UnitTypeFromToken answers.
const char* const g_unitTypeTokens[UNIT_TYPE_COUNT] = {
    "HQ",  "INF", "ARM", "ART", "HART", "ROC", "AT",  "ENG",
    "REC", "AA",  "HAA", "HVY", "MOR",  "MG",  "PAR", "COM",
    "FI",  "BO",  "HBO", "RA",  "DES",  "BAT", "SUP", "GM",
};

// Stored best first and read from the end, so code 0 is "X".
const char* const g_qualityLetters[7] = {"A", "B", "C", "D", "E", "F", "X"};

const char* const g_echelonTokens[ECHELON_COUNT] = {
    "AG", "A", "K", "D", "G", "R", "B", "C", "P", "KG", "CC", "TF",
};
const char* const g_echelonUnitTokens[ECHELON_COUNT] = {
    "AG.", "A.", "K.", "D.", "G.", "R.", "B.", "C.", "P.", "KG.", "CC.", "TF.",
};

struct StrengthNounEntry {
    const char* plural;
    const char* singular;
    const char* lowerPlural;
    const char* lowerSingular;
};

const StrengthNounEntry g_strengthNouns[TARGET_CLASS_COUNT] = {
    {"Men", "Man", "men", "man"},
    {"Guns", "Gun", "guns", "gun"},
    {"Vehicles", "Vehicle", "vehicles", "vehicle"},
    {"Planes", "Plane", "planes", "plane"},
    {"Turrets", "Turret", "turrets", "turret"},
    {"Ships", "Ship", "ships", "ship"},
};

// The upper end is excluded: with a count of 36, 35 passes and 36 does not. The -1 of the NONE
// enumerators fails too, so it takes the same fallback as other bad codes.
bool InRange(int value, int count)
{
    return value >= 0 && value < count;
}

// Index of the exact match of token in a table of count texts, -1 when none.
int FindToken(const char* const* texts, int count, const char* token)
{
    // strcmp is undefined for a null pointer, so null is answered as an unknown token.
    if (token == nullptr)
        return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(texts[i], token) == 0)
            return i;
    return -1;
}

} // namespace

int OtherSide(int side)
{
    if (side == 0)
        return 1;
    if (side == 1)
        return 0;
    return -1;
}

void SetSideNames(const char* side0, const char* side1)
{
    g_sideNames[0] = side0;
    g_sideNames[1] = side1;
}

const char* GetSideName(int side)
{
    return InRange(side, 2) ? g_sideNames[side] : "Unknown";
}

void SetRussianSide(int side)
{
    // Stored as given, without a range check, and handed out unchanged by GetNationalitySide; pass
    // 0 or 1.
    g_russianSide = side;
}

void SetDayAndNightAir(bool on)
{
    g_dayAndNightAir = on;
}

bool IsDayAndNightAir()
{
    return g_dayAndNightAir;
}

const char* GetNationalityName(int nationality)
{
    return InRange(nationality, NATIONALITY_COUNT) ? g_nationalities[nationality].name : "Unknown";
}

const char* GetNationalityToken(int nationality)
{
    return InRange(nationality, NATIONALITY_COUNT) ? g_nationalities[nationality].token : "X";
}

int NationalityFromToken(const char* token)
{
    if (token == nullptr)
        return -1;
    for (int i = 0; i < NATIONALITY_COUNT; ++i)
        if (std::strcmp(g_nationalities[i].token, token) == 0)
            return i;
    return -1;
}

int GetNationalitySide(int nationality)
{
    if (!InRange(nationality, NATIONALITY_COUNT))
        return -1;
    const int side = g_nationalities[nationality].side;
    // Resolved on each call, so a change of the Russian side takes effect at once: Polish gives 0
    // by default and 1 after SetRussianSide(1).
    return side == RUSSIAN_SIDE ? g_russianSide : side;
}

const char* GetMonthName(int month)
{
    // Month 0 passes the range check and yields the null stored in slot 0, while 13 and negative
    // months fail it; callers must expect null either way.
    return InRange(month, 13) ? g_monthNames[month] : nullptr;
}

const char* GetGroundConditionName(int condition)
{
    switch (condition) {
    case CONDITION_SOFT:
        return "Soft Conditions";
    case CONDITION_MUD:
        return "Mud Conditions";
    case CONDITION_SNOW:
        return "Snow Conditions";
    case CONDITION_FROZEN:
        return "Frozen Conditions";
    default:
        return "Normal Conditions";
    }
}

const char* GetStrengthMagnitudeMark(int strength)
{
    // The bounds are exclusive: 99 gives "XX" and 100 gives "XXX". Zero and negative strengths
    // also give "X".
    if (strength < 10)
        return "X";
    if (strength < 100)
        return "XX";
    if (strength < 1000)
        return "XXX";
    return "XXXX";
}

const char* GetTerrainName(int terrain)
{
    return InRange(terrain, TERRAIN_COUNT) ? g_terrainNames[terrain] : "Unknown";
}

int TerrainFromMapChar(char c)
{
    if (c == ' ')
        return KIND_CLEAR;
    // Counts letters from 'a' onwards, so it depends on the ETerrain order: 'c' is 1 + 2 = 3,
    // Brush, and 'r' is 1 + 17 = 18, Industrial. Capitals and 's' fall through to Impassible.
    if (c >= 'a' && c <= 'r')
        return KIND_WATER + (c - 'a');
    return KIND_IMPASSIBLE;
}

bool IsBuiltUpTerrain(int terrain)
{
    // Works only while Village, Town, City and Industrial stay adjacent in ETerrain, as 15 to 18.
    return terrain >= KIND_VILLAGE && terrain <= KIND_INDUSTRIAL;
}

const char* GetHexsideName(int layer)
{
    return InRange(layer, HEXSIDE_LAYER_COUNT) ? g_hexsides[layer].name : "Unknown";
}

char GetHexsideLetter(int layer)
{
    return InRange(layer, HEXSIDE_LAYER_COUNT) ? g_hexsideLetters[layer] : '\0';
}

int HexsideLayerFromLetter(char letter)
{
    // strchr also finds the terminating null, so without this test '\0' would answer 17, one past
    // the last layer.
    if (letter == '\0')
        return -1;
    const char* found = std::strchr(g_hexsideLetters, letter);
    return found != nullptr ? static_cast<int>(found - g_hexsideLetters) : -1;
}

int GetHexsideGroup(int layer)
{
    return InRange(layer, HEXSIDE_LAYER_COUNT) ? g_hexsides[layer].group : -1;
}

bool IsRoadLayer(int layer)
{
    // Relies on the four road and rail layers being the first, adjacent values 0 to 3.
    return layer >= HEXSIDE_TRAIL && layer <= HEXSIDE_RAIL;
}

bool IsSymmetricHexsideLayer(int layer)
{
    return InRange(layer, HEXSIDE_LAYER_COUNT) && g_hexsides[layer].mirrored;
}

const char* GetMovementClassName(int movementClass)
{
    return InRange(movementClass, MOVEMENT_CLASS_COUNT) ? g_movementClasses[movementClass].name
                                                        : "Unknown";
}

const char* GetMovementClassToken(int movementClass)
{
    return InRange(movementClass, MOVEMENT_CLASS_COUNT) ? g_movementClasses[movementClass].token
                                                        : "X";
}

int MovementClassFromToken(const char* token)
{
    if (token == nullptr)
        return -1;
    // FindToken takes a plain array of texts, so this table of structs needs its own scan.
    for (int i = 0; i < MOVEMENT_CLASS_COUNT; ++i)
        if (std::strcmp(g_movementClasses[i].token, token) == 0)
            return i;
    return -1;
}

const char* GetUnitTypeToken(int type)
{
    return InRange(type, UNIT_TYPE_COUNT) ? g_unitTypeTokens[type] : "X";
}

int UnitTypeFromToken(const char* token)
{
    // The match is case-sensitive: "INF" gives 1, "inf" gives -1.
    return FindToken(g_unitTypeTokens, UNIT_TYPE_COUNT, token);
}

const char* GetQualityLetter(int quality)
{
    // The subtraction turns the best-first table around: quality 5 reads index 1, "B", and quality
    // 0 reads index 6.
    return InRange(quality, 7) ? g_qualityLetters[6 - quality] : "?";
}

const char* GetEchelonToken(int echelon)
{
    return InRange(echelon, ECHELON_COUNT) ? g_echelonTokens[echelon] : "X";
}

const char* GetEchelonUnitToken(int echelon)
{
    return InRange(echelon, ECHELON_COUNT) ? g_echelonUnitTokens[echelon] : "X.";
}

int EchelonFromToken(const char* token)
{
    // A token with a point, such as "D.", gives -1 here, which lets a caller tell units from
    // organisations by trying both lookups.
    return FindToken(g_echelonTokens, ECHELON_COUNT, token);
}

int EchelonFromUnitToken(const char* token)
{
    return FindToken(g_echelonUnitTokens, ECHELON_COUNT, token);
}

const char* GetStrengthNoun(int targetClass, int count, bool forcePlural)
{
    if (!InRange(targetClass, TARGET_CLASS_COUNT))
        return "Unknown";
    const StrengthNounEntry& entry = g_strengthNouns[targetClass];
    // Zero takes the plural, "0 Men". forcePlural matters only for a count of 1, where it gives
    // "Men" instead of "Man".
    return count == 1 && !forcePlural ? entry.singular : entry.plural;
}

const char* GetStrengthNounLower(int targetClass, int count)
{
    if (!InRange(targetClass, TARGET_CLASS_COUNT))
        return "unknown";
    const StrengthNounEntry& entry = g_strengthNouns[targetClass];
    return count == 1 ? entry.lowerSingular : entry.lowerPlural;
}
