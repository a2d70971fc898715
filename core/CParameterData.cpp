/*
 * Reads and writes the parameter record and turns its rates into random losses and rubble. One
 * function, VisitFields, fixes the order of the values for both directions; FieldReader and
 * FieldWriter are the visitors that it drives, so the two formats cannot drift apart. Read fills a
 * copy, rescales old loss rates and commits only at the end. The three loss rolls differ only in
 * the pair of rates they start from: each shifts local copies for the advantage, then draws
 * through RollCombatLoss.
 */
#include "CParameterData.h"

#include "CRandom.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace {

// Values that later divide or bound the clock are checked as they are read.
struct Range {
    int min = INT_MIN;
    int max = INT_MAX;
};
constexpr Range kAny{};
constexpr Range kAtLeastOne{1, INT_MAX};
constexpr Range kNotNegative{0, INT_MAX};
// A turn is at least an hour and at most a day: the clock carries one day
// per turn at most.
constexpr Range kTurnHours{1, 24};

// A rate of 5 in a version 2 file means 5 per 100 and is stored as 50 per 1000.
constexpr int kOldLossRateScale = 10; // versions 1 and 2 give loss rates per 100
constexpr int kMaxAdvantage = 100;

// Walks the file's values in order for the given version, handing each
// field to the visitor together with its allowed range; LineEnd marks where
// a written file breaks its lines. Stops at the first field the visitor
// refuses. Data is the record, const when writing.
template <typename Data, typename Visitor>
bool VisitFields(Data& d, int version, Visitor& v)
{
    // The three helpers take their arrays by reference to auto, so the same code yields writable
    // fields when reading and const ones when writing.
    auto values = [&v](auto& array) {
        for (auto& value : array)
            if (!v.Value(value))
                return false;
        return v.LineEnd();
    };
    auto rows = [&v](auto& table) {
        for (auto& row : table) {
            // Stops before the Helicopter column, which is neither read nor written. Running to
            // the full row width would shift every value that follows in the file.
            for (int c = 0; c < CParameterData::FILE_MOVEMENT_CLASS_COUNT; ++c)
                if (!v.Value(row[c]))
                    return false;
            if (!v.LineEnd())
                return false;
        }
        return true;
    };
    auto pair = [&v](auto& bySide) { return v.Value(bySide[0]) && v.Value(bySide[1]); };

    // This chain is the file format: && evaluates from left to right and stops at the first
    // refusal. Moving a field changes the format for both reading and writing. New fields belong
    // at the end behind a version test, so that older files remain a prefix; a version 5 file is
    // read up to m_samIntercept and the later groups are skipped. Version 3 has no group of its
    // own, as it differs from version 2 only in the scale of its loss rates.
    return values(d.m_terrainElevation)
        && v.Value(d.m_dawnHour) && v.Value(d.m_duskHour) && v.Flag(d.m_hasDawnAndDusk)
        && v.Value(d.m_dayTurnHours, kTurnHours) && v.Value(d.m_nightTurnHours, kTurnHours)
        && v.Value(d.m_roadStacking) && v.Value(d.m_maximumStacking, kAtLeastOne)
        && v.Value(d.m_footSpeed) && v.Value(d.m_infantryDefense)
        && v.Value(d.m_diggingIn) && v.Value(d.m_fatigueRecovery)
        && v.Value(d.m_zocMovementMultiplier) && v.LineEnd()
        && rows(d.m_movementModifier) && rows(d.m_terrainMovementCost)
        && rows(d.m_hexsideMovementCost)
        && v.Value(d.m_movementElevationModifier) && v.LineEnd()
        && values(d.m_terrainCombatModifier) && values(d.m_hexsideCombatModifier)
        && v.Value(d.m_elevationCombatModifier)
        && v.Value(d.m_fireLow) && v.Value(d.m_fireHigh)
        && v.Value(d.m_attackerLow) && v.Value(d.m_attackerHigh)
        && v.Value(d.m_defenderLow) && v.Value(d.m_defenderHigh) && v.LineEnd()
        && v.Value(d.m_infantryStrengthPercent) && v.Value(d.m_infantryEffectivenessPercent)
        && pair(d.m_bridgeValue)
        && v.Value(d.m_improvedModifier) && v.Value(d.m_trenchModifier)
        && v.Value(d.m_bunkerModifier) && v.Value(d.m_pillboxModifier)
        && v.Value(d.m_bunkerDefense) && v.Value(d.m_pillboxDefense) && v.LineEnd()
        && pair(d.m_airAvailability) && v.Value(d.m_railroadMovement)
        && pair(d.m_railCapacity) && pair(d.m_counterbattery) && pair(d.m_airInterdiction)
        && v.Value(d.m_interdictionEffect)
        && v.Value(d.m_lightBridgeStrength, kAtLeastOne)
        && v.Value(d.m_mediumBridgeStrength, kAtLeastOne)
        && v.Value(d.m_heavyBridgeStrength, kAtLeastOne)
        && pair(d.m_unitRecovery) && v.Value(d.m_rubbleFireValue, kNotNegative)
        && pair(d.m_stockpiling) && pair(d.m_artillerySetUp)
        && v.Value(d.m_refuelPercentage) && v.LineEnd()
        && (version < 2 || (pair(d.m_indirectModifier) && v.LineEnd()))
        && (version < 4 || (pair(d.m_airInterception) && pair(d.m_stockpileFire) && v.LineEnd()))
        && (version < 5
            || (pair(d.m_dustSpotting) && v.Value(d.m_rangeEffect, kAtLeastOne)
                && pair(d.m_breakdown) && pair(d.m_samIntercept) && v.LineEnd()))
        && (version < 6
            || (values(d.m_airLimitation) && pair(d.m_deceptionRange)
                && pair(d.m_deceptionEffect) && pair(d.m_deceptionDamage)
                && pair(d.m_deceptionDetect) && v.LineEnd()))
        && (version < 7 || (pair(d.m_pontoonValue) && v.LineEnd()))
        && (version < 8 || (v.Value(d.m_airStrikeHexLimit) && v.LineEnd()))
        && (version < 9 || (pair(d.m_electronicWarfare) && v.LineEnd()))
        && (version < 10 || (pair(d.m_landingLoss) && v.LineEnd()));
}

class FieldReader {
public:
    explicit FieldReader(std::istream& in) : m_in(in) {}

    bool Value(int& field, Range range = kAny)
    {
        // Goes through a local so that a refused value never reaches the field.
        int value = 0;
        if (!(m_in >> value) || value < range.min || value > range.max)
            return false;
        field = value;
        return true;
    }
    bool Flag(bool& field)
    {
        int value = 0;
        if (!(m_in >> value))
            return false;
        field = value != 0;
        return true;
    }
    // Extraction with >> skips line breaks like any other white space, so a file may break its
    // lines anywhere.
    bool LineEnd() { return true; }

private:
    std::istream& m_in;
};

class FieldWriter {
public:
    explicit FieldWriter(std::ostream& out) : m_out(out) {}

    // Takes the range only to match the reader's signature. The result is true even if the stream
    // has failed, so a walk that writes runs to its end and the caller has to look at the stream.
    bool Value(int field, Range = kAny)
    {
        if (!m_lineStart)
            m_out << ' ';
        m_out << field;
        m_lineStart = false;
        return true;
    }
    bool Flag(bool field) { return Value(field ? 1 : 0); }
    bool LineEnd()
    {
        m_out << '\n';
        m_lineStart = true;
        return true;
    }

private:
    std::ostream& m_out;
    bool m_lineStart = true;
};

bool ScaleOldLossRate(int& rate)
{
    // Tested before multiplying, since signed overflow is undefined. The largest rate that passes
    // is INT_MAX / 10.
    if (rate > INT_MAX / kOldLossRateScale || rate < INT_MIN / kOldLossRateScale)
        return false;
    rate *= kOldLossRateScale;
    return true;
}

} // namespace

CParameterData::CParameterData()
{
    // This table has no initialiser in the class, so its values would be indeterminate without the
    // fill. It covers the Helicopter column too, which Read never sets.
    for (auto& row : m_movementModifier)
        std::fill(std::begin(row), std::end(row), 100);
}

bool CParameterData::Read(std::istream& in)
{
    int version = 0;
    if (!(in >> version) || version < 1 || version > CURRENT_VERSION)
        return false;
    // Read into a copy so that a bad file leaves this record as it was.
    CParameterData read = *this;
    // The record remembers the version it was read from, while Write puts out the current one.
    read.m_version = version;
    FieldReader reader(in);
    if (!VisitFields(read, version, reader))
        return false;
    // Has to follow the walk, when all six rates are known. A rate too large to scale fails the
    // whole read, with this record still untouched.
    if (version < 3
        && !(ScaleOldLossRate(read.m_fireLow) && ScaleOldLossRate(read.m_fireHigh)
             && ScaleOldLossRate(read.m_attackerLow) && ScaleOldLossRate(read.m_attackerHigh)
             && ScaleOldLossRate(read.m_defenderLow) && ScaleOldLossRate(read.m_defenderHigh)))
        return false;
    *this = read;
    return true;
}

std::ostream& CParameterData::Write(std::ostream& out) const
{
    // The rates in memory are already per 1000, which is what the current version means, so
    // reading the result back does not scale them again.
    out << CURRENT_VERSION << '\n';
    FieldWriter writer(out);
    VisitFields(*this, CURRENT_VERSION, writer);
    return out;
}

int CParameterData::RollFireLoss(int value, int modifier, int side, int advantage) const
{
    int low = m_fireLow;
    int high = m_fireHigh;
    ShiftLossRates(side, advantage, low, high);
    return RollCombatLoss(value, modifier, low, high);
}

int CParameterData::RollAttackerLoss(int value, int modifier, int side, int advantage) const
{
    int low = m_attackerLow;
    int high = m_attackerHigh;
    ShiftLossRates(side, advantage, low, high);
    return RollCombatLoss(value, modifier, low, high);
}

int CParameterData::RollDefenderLoss(int value, int modifier, int side, int advantage) const
{
    int low = m_defenderLow;
    int high = m_defenderHigh;
    ShiftLossRates(side, advantage, low, high);
    return RollCombatLoss(value, modifier, low, high);
}

void CParameterData::ShiftLossRates(int side, int advantage, int& low, int& high)
{
    if (advantage == 0)
        return;
    // Worked in long long because the absolute value of INT_MIN and a wide span between the rates
    // do not fit an int.
    const long long strength = std::min<long long>(std::llabs(advantage), kMaxAdvantage);
    const long long shift = (static_cast<long long>(high) - low) * strength / 100;
    // The favoured side's losses lean low: its high rate falls, and the
    // other side's low rate rises. Either stays within the old span.
    const int favoured = advantage > 0 ? 0 : 1;
    // With rates 40..200 and advantage 50 the shift is 80: side 0 draws from 40..120 and side 1
    // from 120..200. At 100 each side's span shrinks to a single rate. A side that is neither of
    // the two keeps its rates.
    if (side == favoured)
        high = static_cast<int>(high - shift);
    else if (side == OtherSide(favoured))
        low = static_cast<int>(low + shift);
}

int CParameterData::RollCombatLoss(int value, int modifier, int low, int high)
{
    // A modifier of -100 or less gives scale 0 and so no loss. Value 200, modifier -50 and rates
    // 40..200 give losses between 4 and 20; a first draw of 0.4 makes 10.4, which becomes 10, or
    // 11 with a chance of 0.4.
    const double scale = std::max(modifier, -100) + 100.0;
    const double lowLoss = static_cast<double>(value) * low * 0.001 * scale * 0.01;
    const double highLoss = static_cast<double>(value) * high * 0.001 * scale * 0.01;
    const double loss = lowLoss + Random() * (highLoss - lowLoss);
    // The upper bound is INT_MAX - 1 to leave room for the one that rounding up may add.
    const double bounded = std::clamp(loss, 0.0, static_cast<double>(INT_MAX - 1));
    const int whole = static_cast<int>(bounded);
    const bool roundsUp = Random() < bounded - whole;
    return roundsUp ? whole + 1 : whole;
}

bool CParameterData::RollRubble(int value, int modifier) const
{
    const double fire = (std::max(modifier, -100) + 100.0) * value * 0.01;
    // Drawn before the fire is tested, so that the random sequence advances by one whatever the
    // outcome.
    const double draw = Random();
    // No fire makes no rubble, also when the rubble value is 0.
    return fire > 0 && draw < fire / (fire + m_rubbleFireValue);
}

int CParameterData::GetAirLimitation(int visibility) const
{
    if (visibility < 1)
        return 0;
    // The table covers visibilities 1 to 5, held at index 0 to 4. With the default table,
    // visibility 3 gives 50; from 6 upwards nothing is taken off.
    if (visibility > AIR_LIMITATION_COUNT)
        return 100;
    return m_airLimitation[visibility - 1];
}
