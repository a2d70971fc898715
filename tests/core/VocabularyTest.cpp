/*
 * Checks the tables that turn codes into names and file tokens and tokens back into codes, along
 * with the rules for sides, terrain and hexside layers. Most tests list the expected values in
 * code order and loop over them, so a row's position is itself part of the check. Codes out of
 * range must give a fallback, and unknown tokens -1. The Russian side, the side names and the air
 * switch are settings that outlast a test, so each test sets those it reads.
 */
#include "Vocabulary.h"

#include <gtest/gtest.h>

#include <string>

// This also proves the tokens distinct: if two codes shared one, the later would read back as the
// earlier or the reverse.
TEST(Vocabulary, NationalityTokensReadBackToTheirCodes)
{
    for (int n = 0; n < NATIONALITY_COUNT; ++n)
        EXPECT_EQ(NationalityFromToken(GetNationalityToken(n)), n) << n;
}

TEST(Vocabulary, NationalityNamesAndTokens)
{
    struct Case {
        int code;
        const char* name;
        const char* token;
    };
    // Name and token may differ: the Rumanian-Allied nationality has the token "Romanian-Allied",
    // and the airborne ones shorten to "AB". NATIONALITY_NONE and the count itself both get the
    // fallback pair.
    const Case cases[] = {
        {NATIONALITY_GERMAN, "German", "German"},
        {NATIONALITY_GREECIAN, "Greecian", "Greecian"},
        {NATIONALITY_RUMANIAN_ALLIED, "Rumanian-Allied", "Romanian-Allied"},
        {NATIONALITY_RUSSIAN_GUARDS, "Russian-Guards", "Russian-Guards"},
        {NATIONALITY_AMERICAN_AIRBORNE, "American-Airborne", "American-AB"},
        {NATIONALITY_BRITISH_AIRBORNE, "British-Airborne", "British-AB"},
        {NATIONALITY_NORTH_KOREAN, "North-Korean", "North-Korean"},
        {NATIONALITY_NONE, "Unknown", "X"},
        {NATIONALITY_COUNT, "Unknown", "X"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GetNationalityName(c.code), c.name) << c.code;
        EXPECT_STREQ(GetNationalityToken(c.code), c.token) << c.code;
    }
}

TEST(Vocabulary, UnknownNationalityTokensFail)
{
    // The match is exact. Display names that differ from their token, another case or a trailing
    // space all fail, and so does the fallback "X", so an unknown code that was written out does
    // not read back as a nationality.
    for (const char* token : {"Rumanian-Allied", "American-Airborne", "german", "German ", "X", ""})
        EXPECT_EQ(NationalityFromToken(token), -1) << token;
    EXPECT_EQ(NationalityFromToken(nullptr), -1);
}

TEST(Vocabulary, NationalitySidesFollowTheRussianSide)
{
    struct Case {
        int code;
        int sideWhenRussianIs0;
        int sideWhenRussianIs1;
    };
    // The Russian, Polish and Russian-Guards rows move with the setting. The others keep their
    // side, and codes that are no nationality give -1 under both.
    const Case cases[] = {
        {NATIONALITY_GERMAN, 1, 1},          {NATIONALITY_RUSSIAN, 0, 1},
        {NATIONALITY_POLISH, 0, 1},          {NATIONALITY_RUSSIAN_GUARDS, 0, 1},
        {NATIONALITY_FRENCH_VICHY, 1, 1},    {NATIONALITY_GREECIAN, 0, 0},
        {NATIONALITY_AMERICAN, 0, 0},        {NATIONALITY_EAST_GERMAN, 1, 1},
        {NATIONALITY_WEST_GERMAN, 0, 0},     {NATIONALITY_NONE, -1, -1},
        {NATIONALITY_COUNT, -1, -1},
    };
    SetRussianSide(0);
    for (const Case& c : cases)
        EXPECT_EQ(GetNationalitySide(c.code), c.sideWhenRussianIs0) << c.code;
    // The same table runs again under the other setting, which stays in force after the test ends.
    SetRussianSide(1);
    for (const Case& c : cases)
        EXPECT_EQ(GetNationalitySide(c.code), c.sideWhenRussianIs1) << c.code;
}

TEST(Vocabulary, SidesAndTheirNames)
{
    EXPECT_EQ(OtherSide(0), 1);
    EXPECT_EQ(OtherSide(1), 0);
    // Plain 1 - side would give 2 for -1, so values other than 0 and 1 need their own answer.
    EXPECT_EQ(OtherSide(2), -1);
    EXPECT_EQ(OtherSide(-1), -1);

    SetSideNames("Blue", "Red");
    EXPECT_STREQ(GetSideName(0), "Blue");
    EXPECT_STREQ(GetSideName(1), "Red");
    EXPECT_STREQ(GetSideName(2), "Unknown");
    EXPECT_STREQ(GetSideName(-1), "Unknown");
}

TEST(Vocabulary, DayAndNightAirSwitch)
{
    // Both values are set in turn, so the check does not rest on the starting state, and the
    // switch ends up off.
    SetDayAndNightAir(true);
    EXPECT_TRUE(IsDayAndNightAir());
    SetDayAndNightAir(false);
    EXPECT_FALSE(IsDayAndNightAir());
}

TEST(Vocabulary, MonthNames)
{
    EXPECT_STREQ(GetMonthName(1), "January");
    EXPECT_STREQ(GetMonthName(9), "September");
    EXPECT_STREQ(GetMonthName(12), "December");
    // Months count from 1. Outside 1 to 12 the answer is a null pointer and not a fallback text,
    // so callers have to test it before printing.
    EXPECT_EQ(GetMonthName(0), nullptr);
    EXPECT_EQ(GetMonthName(13), nullptr);
}

TEST(Vocabulary, GroundConditionNames)
{
    // Code 5 has the same name as code 0, and so have codes out of range, so the name alone cannot
    // reveal a bad code.
    const char* const expected[] = {"Normal Conditions", "Soft Conditions", "Mud Conditions",
                                    "Snow Conditions", "Frozen Conditions", "Normal Conditions"};
    for (int c = 0; c <= 5; ++c)
        EXPECT_STREQ(GetGroundConditionName(c), expected[c]) << c;
    EXPECT_STREQ(GetGroundConditionName(7), "Normal Conditions");
    EXPECT_STREQ(GetGroundConditionName(-1), "Normal Conditions");
}

TEST(Vocabulary, StrengthMagnitudeMarks)
{
    struct Case {
        int strength;
        const char* mark;
    };
    // The mark has one X per decimal digit: 9 gives one, 10 two, 1000 four. Zero counts as one
    // digit. The pairs lie on both sides of each step.
    for (const Case& c : {Case{0, "X"}, Case{9, "X"}, Case{10, "XX"}, Case{99, "XX"},
                          Case{100, "XXX"}, Case{999, "XXX"}, Case{1000, "XXXX"}})
        EXPECT_STREQ(GetStrengthMagnitudeMark(c.strength), c.mark) << c.strength;
}

TEST(Vocabulary, TerrainNamesAndMapCharacters)
{
    // The array takes its size from this list, while the loop runs to TERRAIN_COUNT. A new terrain
    // needs its name added here, or the loop reads past the end.
    const char* const names[] = {"Clear",  "Water",  "Field",  "Brush",   "Vineyard",
                                 "Orchard", "Forest", "Marsh", "Swamp",   "Jungle",
                                 "Beach",  "Broken", "Sand",   "Rough",   "Bocage",
                                 "Village", "Town",  "City",   "Industrial", "Impassible"};
    for (int t = 0; t < TERRAIN_COUNT; ++t)
        EXPECT_STREQ(GetTerrainName(t), names[t]) << t;
    EXPECT_STREQ(GetTerrainName(TERRAIN_COUNT), "Unknown");

    struct Case {
        char c;
        int terrain;
    };
    // A space is code 0 and 'a' to 'r' are 1 to 18, so 'n' is 14, Bocage. Everything else,
    // including capitals and the tab, becomes Impassible, the rule that MapText::TerrainCode also
    // follows.
    for (const Case& c : {Case{' ', KIND_CLEAR}, Case{'a', KIND_WATER}, Case{'n', KIND_BOCAGE},
                          Case{'r', KIND_INDUSTRIAL}, Case{'s', KIND_IMPASSIBLE},
                          Case{'A', KIND_IMPASSIBLE}, Case{'\t', KIND_IMPASSIBLE}})
        EXPECT_EQ(TerrainFromMapChar(c.c), c.terrain) << c.c;

    // The built-up kinds are one unbroken run from Village to Industrial. Impassible comes right
    // after it and is not included.
    for (int t = 0; t < TERRAIN_COUNT; ++t)
        EXPECT_EQ(IsBuiltUpTerrain(t), t >= KIND_VILLAGE && t <= KIND_INDUSTRIAL) << t;
}

TEST(Vocabulary, HexsideLayerTable)
{
    struct Case {
        const char* name;
        char letter;
        int group;
        bool mirrored;
    };
    // A row's position is the layer's code, and the groups are unbroken runs of codes. Embank,
    // Escarp and Cliff are the layers that are not symmetric.
    const Case table[HEXSIDE_LAYER_COUNT] = {
        {"Trail", 't', 0, true},      {"Secondary", 's', 0, true},  {"Primary", 'p', 0, true},
        {"Rail", 'r', 0, true},       {"Stream", 'e', 1, true},     {"Gully", 'g', 1, true},
        {"Canal", 'c', 1, true},      {"River", 'v', 1, true},      {"Ford", 'f', 2, true},
        {"Lt Bridge", 'l', 2, true},  {"Med Bridge", 'm', 2, true}, {"Hvy Bridge", 'h', 2, true},
        {"Dune", 'u', 3, true},       {"Embank", 'b', 3, false},    {"Dike", 'k', 3, true},
        {"Escarp", 'a', 3, false},    {"Cliff", 'i', 3, false},
    };
    std::string letters;
    for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer) {
        const Case& c = table[layer];
        EXPECT_STREQ(GetHexsideName(layer), c.name) << layer;
        EXPECT_EQ(GetHexsideLetter(layer), c.letter) << layer;
        EXPECT_EQ(HexsideLayerFromLetter(c.letter), layer) << layer;
        EXPECT_EQ(GetHexsideGroup(layer), c.group) << layer;
        EXPECT_EQ(IsSymmetricHexsideLayer(layer), c.mirrored) << layer;
        // Rail counts as a road layer, so the road layers are the same as group 0.
        EXPECT_EQ(IsRoadLayer(layer), layer <= HEXSIDE_RAIL) << layer;
        letters += GetHexsideLetter(layer);
    }
    // The joined letters pin the layer order in one string, so swapping two layers shows at once.
    EXPECT_EQ(letters, "tspregcvflmhubkai");
    // 'x' must stay free, since MapText writes it on a line of its own after the hexside blocks.
    // '\0' has to fail as well, although strchr would find it at the end of any string.
    for (char unknown : {'x', 'T', ' ', '\0', 'd'})
        EXPECT_EQ(HexsideLayerFromLetter(unknown), -1) << unknown;
    EXPECT_EQ(GetHexsideGroup(HEXSIDE_LAYER_COUNT), -1);
    EXPECT_FALSE(IsRoadLayer(-1));
    EXPECT_FALSE(IsSymmetricHexsideLayer(HEXSIDE_LAYER_COUNT));
}

TEST(Vocabulary, MovementClassTokensAndNames)
{
    struct Case {
        const char* token;
        const char* name;
    };
    // With the size fixed by the count, a surplus row does not compile, and a missing one leaves
    // null pointers that fail the comparison.
    const Case table[MOVEMENT_CLASS_COUNT] = {
        {"FT", "Foot"},         {"SKI", "Ski"},         {"BI", "Bicycle"},
        {"MNT", "Horse"},       {"MC", "Motorcycle"},   {"MOT", "Motorized"},
        {"AC", "Soft Halftrk"}, {"PM", "Armored Car"},  {"HT", "Hard Halftrk"},
        {"TRK", "Tracked"},     {"RL", "Rail"},         {"AIR", "Aircraft"},
        {"NAV", "Naval"},       {"HEL", "Helicopter"},
    };
    for (int m = 0; m < MOVEMENT_CLASS_COUNT; ++m) {
        EXPECT_STREQ(GetMovementClassToken(m), table[m].token) << m;
        EXPECT_STREQ(GetMovementClassName(m), table[m].name) << m;
        EXPECT_EQ(MovementClassFromToken(table[m].token), m) << m;
    }
    EXPECT_STREQ(GetMovementClassToken(-1), "X");
    EXPECT_STREQ(GetMovementClassName(-1), "Unknown");
    EXPECT_STREQ(GetMovementClassName(MOVEMENT_CLASS_COUNT), "Unknown");
    // The display name, the lower-case form and the fallback "X" are not tokens.
    for (const char* unknown : {"Foot", "ft", "X", ""})
        EXPECT_EQ(MovementClassFromToken(unknown), -1) << unknown;
}

TEST(Vocabulary, UnitTypeTokens)
{
    // A token's position is its type code, so SUP is 22 and GM 23. Some tokens end in another, as
    // HART does in ART and HBO in BO, so only whole tokens may match.
    const char* const tokens[UNIT_TYPE_COUNT] = {
        "HQ",  "INF", "ARM", "ART", "HART", "ROC", "AT",  "ENG", "REC", "AA",  "HAA", "HVY",
        "MOR", "MG",  "PAR", "COM", "FI",   "BO",  "HBO", "RA",  "DES", "BAT", "SUP", "GM",
    };
    for (int t = 0; t < UNIT_TYPE_COUNT; ++t) {
        EXPECT_STREQ(GetUnitTypeToken(t), tokens[t]) << t;
        EXPECT_EQ(UnitTypeFromToken(tokens[t]), t) << t;
    }
    EXPECT_EQ(UnitTypeFromToken("HBO"), HBO);
    EXPECT_EQ(UnitTypeFromToken("SUP"), 22);
    EXPECT_STREQ(GetUnitTypeToken(-1), "X");
    for (const char* unknown : {"inf", "X", "INF.", ""})
        EXPECT_EQ(UnitTypeFromToken(unknown), -1) << unknown;
}

TEST(Vocabulary, QualityLetters)
{
    // Quality rises with the code, from F at 1 to A at 6. "X" belongs to the valid code 0, while
    // codes out of range give "?".
    const char* const letters[] = {"X", "F", "E", "D", "C", "B", "A"};
    for (int q = 0; q <= 6; ++q)
        EXPECT_STREQ(GetQualityLetter(q), letters[q]) << q;
    EXPECT_STREQ(GetQualityLetter(DEFAULT_QUALITY), "D");
    EXPECT_STREQ(GetQualityLetter(7), "?");
    EXPECT_STREQ(GetQualityLetter(-1), "?");
}

TEST(Vocabulary, EchelonTokensForOrganisationsAndUnits)
{
    const char* const tokens[ECHELON_COUNT] = {"AG", "A", "K", "D", "G", "R",
                                               "B",  "C", "P", "KG", "CC", "TF"};
    for (int e = 0; e < ECHELON_COUNT; ++e) {
        // A unit's echelon token is the organisation's with a dot added. In order-of-battle text
        // this tells the battalion "B 10" from the unit "B. 3", so neither reader may accept the
        // other's form.
        const std::string unitToken = std::string(tokens[e]) + ".";
        EXPECT_STREQ(GetEchelonToken(e), tokens[e]) << e;
        EXPECT_EQ(GetEchelonUnitToken(e), unitToken) << e;
        EXPECT_EQ(EchelonFromToken(tokens[e]), e) << e;
        EXPECT_EQ(EchelonFromUnitToken(unitToken.c_str()), e) << e;
        // An organisation token is no unit token and the other way round.
        EXPECT_EQ(EchelonFromUnitToken(tokens[e]), -1) << e;
        EXPECT_EQ(EchelonFromToken(unitToken.c_str()), -1) << e;
    }
    // The fallback tokens do not read back to an echelon either.
    EXPECT_STREQ(GetEchelonToken(ECHELON_COUNT), "X");
    EXPECT_STREQ(GetEchelonUnitToken(-1), "X.");
    EXPECT_EQ(EchelonFromToken("X"), -1);
    EXPECT_EQ(EchelonFromUnitToken("X."), -1);
}

TEST(Vocabulary, StrengthNouns)
{
    struct Case {
        int targetClass;
        int count;
        bool forcePlural;
        const char* noun;
        const char* lower;
    };
    // Every count except 1 takes the plural, 0 included. The flag forces it for 1 too, giving
    // "Men", but the lower-case function has no such flag and still says "man". Unknown classes
    // give the same word for any count.
    const Case cases[] = {
        {TARGET_MEN, 1, false, "Man", "man"},          {TARGET_MEN, 1, true, "Men", "man"},
        {TARGET_MEN, 2, false, "Men", "men"},          {TARGET_MEN, 0, false, "Men", "men"},
        {TARGET_GUNS, 1, false, "Gun", "gun"},         {TARGET_VEHICLES, 3, false, "Vehicles", "vehicles"},
        {TARGET_PLANES, 1, false, "Plane", "plane"},   {TARGET_TURRETS, 5, true, "Turrets", "turrets"},
        {TARGET_SHIPS, 1, false, "Ship", "ship"},      {TARGET_SHIPS, 4, false, "Ships", "ships"},
        {6, 1, false, "Unknown", "unknown"},           {-1, 2, false, "Unknown", "unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GetStrengthNoun(c.targetClass, c.count, c.forcePlural), c.noun)
            << c.targetClass << " " << c.count;
        EXPECT_STREQ(GetStrengthNounLower(c.targetClass, c.count), c.lower)
            << c.targetClass << " " << c.count;
    }
}
