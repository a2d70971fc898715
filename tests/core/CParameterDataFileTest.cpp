/*
 * Checks how a parameter record is read from and written to text, for file versions 1 to 10.
 * ComposeFile lays a record out by hand, so the expected layout does not depend on the code under
 * test, and DistinctRecord supplies the numbers. Most tests compose a text, perhaps damage it,
 * pass it to Read and compare the whole record with an expected one. ExpectedRead predicts the
 * result for older versions, where fields the file lacks keep what the record held before. A new
 * file field must be added to ComposeFile, DistinctRecord and ExpectedRead alike.
 */
#include "CParameterData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every row of the three movement tables takes exactly this many numbers in the file. One column
// more or fewer would shift every value that follows.
constexpr int kFileClasses = 13; // Foot .. Naval

// The file's layout written out field by field, independent of the reader.
std::string ComposeFile(const CParameterData& p, int version)
{
    std::ostringstream out;
    // Each value is followed by a blank, so the text also ends in one and a caller can append
    // another token without it running into the last number.
    auto put = [&out](int value) { out << value << ' '; };
    auto putAll = [&put](const auto& values) { for (int value : values) put(value); };
    // Stops at the file's columns whatever the length of the row, which is why these tables do not
    // go through putAll.
    auto putRows = [&put](const auto& table) {
        for (const auto& row : table)
            for (int c = 0; c < kFileClasses; ++c)
                put(row[c]);
    };
    put(version);
    putAll(p.m_terrainElevation);
    // A test further down replaces the flag by its token position, so putting anything new ahead
    // of it means changing that index too.
    put(p.m_dawnHour); put(p.m_duskHour); put(p.m_hasDawnAndDusk ? 1 : 0);
    put(p.m_dayTurnHours); put(p.m_nightTurnHours); put(p.m_roadStacking);
    put(p.m_maximumStacking); put(p.m_footSpeed); put(p.m_infantryDefense);
    put(p.m_diggingIn); put(p.m_fatigueRecovery); put(p.m_zocMovementMultiplier);
    putRows(p.m_movementModifier);
    putRows(p.m_terrainMovementCost);
    putRows(p.m_hexsideMovementCost);
    put(p.m_movementElevationModifier);
    putAll(p.m_terrainCombatModifier);
    putAll(p.m_hexsideCombatModifier);
    put(p.m_elevationCombatModifier);
    put(p.m_fireLow); put(p.m_fireHigh); put(p.m_attackerLow); put(p.m_attackerHigh);
    put(p.m_defenderLow); put(p.m_defenderHigh);
    put(p.m_infantryStrengthPercent); put(p.m_infantryEffectivenessPercent);
    putAll(p.m_bridgeValue);
    put(p.m_improvedModifier); put(p.m_trenchModifier); put(p.m_bunkerModifier);
    put(p.m_pillboxModifier); put(p.m_bunkerDefense); put(p.m_pillboxDefense);
    putAll(p.m_airAvailability); put(p.m_railroadMovement); putAll(p.m_railCapacity);
    putAll(p.m_counterbattery); putAll(p.m_airInterdiction); put(p.m_interdictionEffect);
    put(p.m_lightBridgeStrength); put(p.m_mediumBridgeStrength); put(p.m_heavyBridgeStrength);
    putAll(p.m_unitRecovery); put(p.m_rubbleFireValue); putAll(p.m_stockpiling);
    putAll(p.m_artillerySetUp); put(p.m_refuelPercentage);
    // The blocks add up: a version 5 file carries those for 2, 4 and 5, in this order. Version 3
    // has no block because it adds no values; it only changes the unit of the six loss rates,
    // which ExpectedRead accounts for.
    if (version >= 2)
        putAll(p.m_indirectModifier);
    if (version >= 4) {
        putAll(p.m_airInterception);
        putAll(p.m_stockpileFire);
    }
    if (version >= 5) {
        putAll(p.m_dustSpotting); put(p.m_rangeEffect); putAll(p.m_breakdown);
        putAll(p.m_samIntercept);
    }
    if (version >= 6) {
        putAll(p.m_airLimitation);
        put(p.m_deceptionRange[0]); put(p.m_deceptionRange[1]);
        put(p.m_deceptionEffect[0]); put(p.m_deceptionEffect[1]);
        put(p.m_deceptionDamage[0]); put(p.m_deceptionDamage[1]);
        put(p.m_deceptionDetect[0]); put(p.m_deceptionDetect[1]);
    }
    if (version >= 7)
        putAll(p.m_pontoonValue);
    if (version >= 8)
        put(p.m_airStrikeHexLimit);
    if (version >= 9)
        putAll(p.m_electronicWarfare);
    if (version >= 10)
        putAll(p.m_landingLoss);
    return out.str();
}

// A record whose every value the file carries differs from every other and
// from its default, so a field read into the wrong place shows.
CParameterData DistinctRecord()
{
    CParameterData p;
    // One counter runs through all the fills below, captured by reference, so no number is handed
    // out twice. Starting at 30 keeps the counted values positive, as Read demands of the range
    // effect, the bridge strengths and the maximum stacking.
    int next = 30;
    auto fill = [&next](auto& values) { for (int& value : values) value = next++; };
    auto fillRows = [&next](auto& table) {
        for (auto& row : table)
            for (int c = 0; c < kFileClasses; ++c)
                row[c] = next++;
    };
    fill(p.m_terrainElevation);
    fillRows(p.m_movementModifier);
    fillRows(p.m_terrainMovementCost);
    fillRows(p.m_hexsideMovementCost);
    fill(p.m_terrainCombatModifier);
    fill(p.m_hexsideCombatModifier);
    // The order here need not follow the file, since ComposeFile alone decides where each value
    // goes. A field left out of these lists would keep its default, and a misread of it could pass
    // unnoticed.
    for (int* value : {&p.m_dawnHour, &p.m_duskHour, &p.m_roadStacking, &p.m_maximumStacking,
                       &p.m_footSpeed, &p.m_infantryDefense, &p.m_diggingIn, &p.m_fatigueRecovery,
                       &p.m_zocMovementMultiplier, &p.m_movementElevationModifier,
                       &p.m_elevationCombatModifier, &p.m_fireLow, &p.m_fireHigh, &p.m_attackerLow,
                       &p.m_attackerHigh, &p.m_defenderLow, &p.m_defenderHigh,
                       &p.m_infantryStrengthPercent, &p.m_infantryEffectivenessPercent,
                       &p.m_improvedModifier, &p.m_trenchModifier, &p.m_bunkerModifier,
                       &p.m_pillboxModifier, &p.m_bunkerDefense, &p.m_pillboxDefense,
                       &p.m_railroadMovement, &p.m_interdictionEffect, &p.m_lightBridgeStrength,
                       &p.m_mediumBridgeStrength, &p.m_heavyBridgeStrength, &p.m_rubbleFireValue,
                       &p.m_refuelPercentage, &p.m_rangeEffect, &p.m_airStrikeHexLimit})
        *value = next++;
    // The arrays decay to pointers here and lose their length, so just the first two elements are
    // set. An array with more elements belongs with fill, as m_airLimitation does.
    for (int* pair : {p.m_bridgeValue, p.m_airAvailability, p.m_railCapacity, p.m_counterbattery,
                      p.m_airInterdiction, p.m_unitRecovery, p.m_stockpiling, p.m_artillerySetUp,
                      p.m_indirectModifier, p.m_airInterception, p.m_stockpileFire,
                      p.m_dustSpotting, p.m_breakdown, p.m_samIntercept, p.m_deceptionRange,
                      p.m_deceptionEffect, p.m_deceptionDamage, p.m_deceptionDetect,
                      p.m_pontoonValue, p.m_electronicWarfare, p.m_landingLoss}) {
        pair[0] = next++;
        pair[1] = next++;
    }
    fill(p.m_airLimitation);
    // These three cannot come from the counter. The flag holds only true or false, so it takes the
    // opposite of its default, and the turn lengths must lie within 1 to 24 hours or Read would
    // refuse the record. 3 and 6 differ from the defaults 2 and 4.
    p.m_hasDawnAndDusk = false;
    p.m_dayTurnHours = 3;
    p.m_nightTurnHours = 6;
    return p;
}

// Built-in arrays cannot be assigned to each other. Taking both by reference with the same N makes
// a mismatch in length a compile error.
template <typename T, int N>
void CopyValues(T (&to)[N], const T (&from)[N])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// What reading a file of this version written from `file` over `base`
// gives: the base's values for what the version lacks, old loss rates x10.
CParameterData ExpectedRead(const CParameterData& file, const CParameterData& base, int version)
{
    // Starts from the full file record and puts the base's values back group by group, so each
    // condition here mirrors one block of ComposeFile with the comparison reversed.
    CParameterData expected = file;
    expected.m_version = version;
    if (version < 2)
        CopyValues(expected.m_indirectModifier, base.m_indirectModifier);
    // Files before version 3 hold the loss rates in hundredths while the record keeps thousandths,
    // so a 5 in the file becomes 50. These fields are present in every version, hence scaled and
    // not taken from the base.
    if (version < 3)
        for (int* rate : {&expected.m_fireLow, &expected.m_fireHigh, &expected.m_attackerLow,
                          &expected.m_attackerHigh, &expected.m_defenderLow, &expected.m_defenderHigh})
            *rate *= 10;
    if (version < 4) {
        CopyValues(expected.m_airInterception, base.m_airInterception);
        CopyValues(expected.m_stockpileFire, base.m_stockpileFire);
    }
    if (version < 5) {
        CopyValues(expected.m_dustSpotting, base.m_dustSpotting);
        expected.m_rangeEffect = base.m_rangeEffect;
        CopyValues(expected.m_breakdown, base.m_breakdown);
        CopyValues(expected.m_samIntercept, base.m_samIntercept);
    }
    if (version < 6) {
        CopyValues(expected.m_airLimitation, base.m_airLimitation);
        CopyValues(expected.m_deceptionRange, base.m_deceptionRange);
        CopyValues(expected.m_deceptionEffect, base.m_deceptionEffect);
        CopyValues(expected.m_deceptionDamage, base.m_deceptionDamage);
        CopyValues(expected.m_deceptionDetect, base.m_deceptionDetect);
    }
    if (version < 7)
        CopyValues(expected.m_pontoonValue, base.m_pontoonValue);
    if (version < 8)
        expected.m_airStrikeHexLimit = base.m_airStrikeHexLimit;
    if (version < 9)
        CopyValues(expected.m_electronicWarfare, base.m_electronicWarfare);
    if (version < 10)
        CopyValues(expected.m_landingLoss, base.m_landingLoss);
    return expected;
}

// Also serves as the failure message of the comparisons, which otherwise would tell only that two
// records differ.
std::string Written(const CParameterData& p)
{
    std::ostringstream out;
    p.Write(out);
    return out.str();
}

// Splits at any white space, so two texts compare equal whether their values are parted by blanks
// or line breaks.
std::vector<std::string> Tokens(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

} // namespace

TEST(CParameterDataFile, EachVersionReadsItsFieldsInOrderAndKeepsTheRest)
{
    const CParameterData file = DistinctRecord();
    // Four fields from different version blocks get values other than the defaults. With this base
    // a version 1 file must leave m_rangeEffect at 9; a reader that reset missing fields to the
    // default 3 would pass with the first base and fail with this one.
    CParameterData previous; // as left by an earlier full file
    previous.m_indirectModifier[1] = 7;
    previous.m_rangeEffect = 9;
    previous.m_airLimitation[4] = 80;
    previous.m_landingLoss[0] = 55;
    for (const CParameterData& base : {CParameterData(), previous}) {
        for (int version = 1; version <= 10; ++version) {
            // The 777 marks the end of the record. A reader that takes too few values leaves one
            // of them in front of it, and one that takes too many swallows it.
            std::istringstream in(ComposeFile(file, version) + "777");
            CParameterData read = base;
            ASSERT_TRUE(read.Read(in)) << "version " << version;
            EXPECT_TRUE(read == ExpectedRead(file, base, version))
                << "version " << version << " read as\n" << Written(read);
            int next = 0;
            EXPECT_TRUE(in >> next);
            EXPECT_EQ(next, 777) << "version " << version << " read the wrong number of values";
        }
    }
}

// Only m_fireLow is set, so the other rates are defaults: 1 in a version 1 or 2 file reads as 10
// and the default 200 as 2000, while version 3 gives both unchanged.
TEST(CParameterDataFile, OldVersionsGiveLossRatesPerHundred)
{
    CParameterData file;
    file.m_fireLow = 1;
    for (int version : {1, 2, 3}) {
        std::istringstream in(ComposeFile(file, version));
        CParameterData read;
        ASSERT_TRUE(read.Read(in));
        EXPECT_EQ(read.m_fireLow, version < 3 ? 10 : 1) << "version " << version;
        EXPECT_EQ(read.m_attackerHigh, version < 3 ? 2000 : 200) << "version " << version;
    }
}

// Extracting a number that stops at the end of the text sets the stream's end flag but not its
// fail flag. Read must therefore judge success by failure and not by having reached the end.
TEST(CParameterDataFile, AFileMayEndRightAfterItsLastValue)
{
    std::string text = ComposeFile(DistinctRecord(), 10);
    text.pop_back(); // the trailing blank
    std::istringstream in(text);
    CParameterData read;
    EXPECT_TRUE(read.Read(in));
    EXPECT_EQ(read.m_landingLoss[1], DistinctRecord().m_landingLoss[1]);
}

TEST(CParameterDataFile, AnyNonZeroFlagMeansDawnAndDuskTurns)
{
    struct Case { int flag; bool expected; };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}}) {
        std::vector<std::string> tokens = Tokens(ComposeFile(CParameterData(), 10));
        // The index counts from 0: token 0 is the version, 1 to 20 are the elevations, 21 and 22
        // the two hours, and 23 is the flag.
        tokens[1 + 20 + 2] = std::to_string(c.flag); // version, elevations, dawn, dusk
        std::string text;
        for (const std::string& token : tokens)
            text += token + ' ';
        std::istringstream in(text);
        CParameterData read;
        // Preset to the opposite, so a reader that never stored the flag would be caught in each
        // case.
        read.m_hasDawnAndDusk = !c.expected;
        ASSERT_TRUE(read.Read(in)) << c.flag;
        EXPECT_EQ(read.m_hasDawnAndDusk, c.expected) << c.flag;
    }
}

// Versions just outside 1 to 10 and a negative one are refused once the version itself has been
// taken. The next number in the stream is then still the 4, and the record keeps its values.
TEST(CParameterDataFile, ABadVersionFailsBeforeAnythingElseIsRead)
{
    for (const char* text : {"0 4 18", "11 4 18", "-3 4 18"}) {
        std::istringstream in(text);
        CParameterData read = DistinctRecord();
        EXPECT_FALSE(read.Read(in)) << text;
        EXPECT_TRUE(read == DistinctRecord()) << text;
        int next = 0;
        EXPECT_TRUE(in >> next) << text;
        EXPECT_EQ(next, 4) << text;
    }
    // Here the version cannot be extracted at all. The stream is left in a failed state, so there
    // is no following number to check.
    for (const char* text : {"", "x 4 18"}) {
        std::istringstream in(text);
        CParameterData read = DistinctRecord();
        EXPECT_FALSE(read.Read(in)) << '"' << text << '"';
        EXPECT_TRUE(read == DistinctRecord()) << '"' << text << '"';
    }
}

TEST(CParameterDataFile, AShortFileOrABadTokenFailsAndChangesNothing)
{
    const std::vector<std::string> tokens = Tokens(ComposeFile(DistinctRecord(), 10));
    const int count = static_cast<int>(tokens.size());
    // A cut at n keeps tokens 0 to n - 1: 1 leaves the version alone, 23 stops just before the
    // dawn and dusk flag, and count - 1 lacks only the last landing loss.
    for (int cut : {1, 2, 23, 100, 400, count - 1}) {
        for (bool badToken : {false, true}) {
            std::string text;
            for (int i = 0; i < cut; ++i)
                text += tokens[i] + ' ';
            if (badToken)
                text += "x " + tokens[cut];
            std::istringstream in(text);
            CParameterData read;
            EXPECT_FALSE(read.Read(in)) << "cut at " << cut << (badToken ? " by a bad token" : "");
            // Holds even when hundreds of values were good before the cut, so Read may not leave a
            // half-filled record behind.
            EXPECT_TRUE(read == CParameterData()) << "cut at " << cut;
        }
    }
}

// Each case changes one field through a member pointer in an otherwise acceptable record, so that
// field alone decides the result. Limits are tried from both sides where it matters: a day turn of
// 24 hours passes and 25 does not, and rubble may be 0 while a bridge strength may not.
TEST(CParameterDataFile, ValuesThatDivideOrBoundTheClockAreChecked)
{
    struct Case { const char* name; int CParameterData::*field; int value; bool accepted; };
    const Case cases[] = {
        {"day turn 0", &CParameterData::m_dayTurnHours, 0, false},
        {"day turn 24", &CParameterData::m_dayTurnHours, 24, true},
        {"day turn 25", &CParameterData::m_dayTurnHours, 25, false},
        {"night turn 0", &CParameterData::m_nightTurnHours, 0, false},
        {"night turn 1", &CParameterData::m_nightTurnHours, 1, true},
        {"night turn 30", &CParameterData::m_nightTurnHours, 30, false},
        {"maximum stacking 0", &CParameterData::m_maximumStacking, 0, false},
        {"maximum stacking 1", &CParameterData::m_maximumStacking, 1, true},
        {"range effect 0", &CParameterData::m_rangeEffect, 0, false},
        {"range effect -2", &CParameterData::m_rangeEffect, -2, false},
        {"range effect 1", &CParameterData::m_rangeEffect, 1, true},
        {"light bridge 0", &CParameterData::m_lightBridgeStrength, 0, false},
        {"medium bridge 0", &CParameterData::m_mediumBridgeStrength, 0, false},
        {"heavy bridge -1", &CParameterData::m_heavyBridgeStrength, -1, false},
        {"heavy bridge 1", &CParameterData::m_heavyBridgeStrength, 1, true},
        {"rubble -1", &CParameterData::m_rubbleFireValue, -1, false},
        {"rubble 0", &CParameterData::m_rubbleFireValue, 0, true},
    };
    for (const Case& c : cases) {
        CParameterData file = DistinctRecord();
        file.*c.field = c.value;
        std::istringstream in(ComposeFile(file, 10));
        CParameterData read;
        EXPECT_EQ(read.Read(in), c.accepted) << c.name;
        // On refusal the record must still equal a default one, so the check has to come before
        // anything is stored for good.
        EXPECT_TRUE(read == (c.accepted ? file : CParameterData())) << c.name;
    }
}

TEST(CParameterDataFile, TheWriterWritesWhatTheReaderReads)
{
    const CParameterData original = DistinctRecord();
    const std::string text = Written(original);
    EXPECT_EQ(Tokens(text), Tokens(ComposeFile(original, 10)));

    // Appending directly works only if the writer ends its text with white space; otherwise the
    // last value and 777 would merge into one number.
    std::istringstream in(text + "777");
    CParameterData read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_TRUE(read == original) << "read back as\n" << Written(read);
    int next = 0;
    EXPECT_TRUE(in >> next);
    EXPECT_EQ(next, 777);

    // A record read from an old file is written in the current layout.
    std::istringstream old(ComposeFile(original, 4));
    CParameterData fromOld;
    ASSERT_TRUE(fromOld.Read(old));
    std::istringstream rewritten(Written(fromOld));
    // Starts from the distinct values instead of the defaults. If the writer left out the fields
    // that version 4 lacks, they would keep the values of original here and the comparison would
    // fail.
    CParameterData again = original;
    ASSERT_TRUE(again.Read(rewritten));
    CParameterData expected = fromOld;
    expected.m_version = CParameterData::CURRENT_VERSION;
    EXPECT_TRUE(again == expected);
}
