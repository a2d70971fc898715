/*
 * Reads named values and tables from a text source straight into the fields of a CParameterData.
 * The constructor of the reader first binds the names to pointers into that object; reading then
 * looks a name up, checks the count of numbers and stores them through the pointers. A table takes
 * its own lines from the shared source until "end", after which the main loop goes on. Once the
 * source is used up, a name not yet marked as given fails the read. Numbers are stored as they are
 * parsed, so a failed read can leave the data partly changed.
 */
#include "ParameterSource.h"

#include "CParameterData.h"
#include "CSourceReader.h"
#include "Vocabulary.h"

#include <map>
#include <vector>

namespace {

// A named value: the fields its numbers go to, in order.
struct CNamedValue {
    // The pointers are not owned and their targets must outlive the read. Their number is also the
    // count of numbers the source must give: "fire loss 5 20" has two targets and stores 5 as the
    // low and 20 as the high value.
    std::vector<int*> fields;
    bool given = false;
};

// What a table's rows name.
enum class ERowKind { TERRAIN, HEXSIDE, GROUND };

// Describes where a table lies in memory and how its rows are named. Row r, column c is cells[r *
// stride + c]. The stride is the width of the array in memory, which is kept apart from the number
// of columns in the source.
struct CTable {
    ERowKind rows;
    int* cells;  // row-major
    int stride;  // ints from one row to the next
    bool byMovementClass;
    bool given = false;
};

// The number of rows a table of this kind must have; the source has to give them all.
int RowCount(ERowKind kind)
{
    switch (kind) {
    case ERowKind::TERRAIN:
        return TERRAIN_COUNT;
    case ERowKind::HEXSIDE:
        return HEXSIDE_LAYER_COUNT;
    case ERowKind::GROUND:
        return CParameterData::GROUND_CONDITION_COUNT;
    }
    return 0;
}

// The row's name as a source writes it: the game's name, blanks as '-'
// ("Lt-Bridge"), ground conditions without " Conditions".
std::string RowName(ERowKind kind, int row)
{
    std::string name;
    switch (kind) {
    case ERowKind::TERRAIN:
        name = GetTerrainName(row);
        break;
    case ERowKind::HEXSIDE:
        name = GetHexsideName(row);
        break;
    case ERowKind::GROUND:
        name = GetGroundConditionName(row);
        // Cuts the name at its first blank, so a ground condition's name must contain one: erase
        // throws std::out_of_range when find returns npos.
        name.erase(name.find(' '));
        break;
    }
    // A row name must be a single word, because ReadTable compares it with the first word of the
    // line only.
    for (char& c : name)
        if (c == ' ')
            c = '-';
    return name;
}

// Joins the first count words with single blanks, so extra blanks in the source don't matter for
// the lookup. A count of 0 gives an empty string.
std::string JoinWords(const std::vector<std::string>& words, size_t count)
{
    std::string joined;
    for (size_t i = 0; i < count; ++i)
        joined += (i ? " " : "") + words[i];
    return joined;
}

// Holds the state of one read: the source, the bound names and which of them have been given. The
// bindings include the address of a member of the reader itself, so a copy of the object would
// still write to the original's member.
class CParameterSourceReader {
public:
    CParameterSourceReader(std::istream& in, const std::string& name, CParameterData& data)
        : m_source(in, name), m_data(data)
    {
        // Binding takes addresses inside m_data, which the initializer list has already set.
        BindValues();
        BindTables();
    }

    bool Read(std::string& error)
    {
        std::string line;
        while (m_source.NextLine(line)) {
            const std::vector<std::string> words = SplitWords(line);
            // The first word decides, so a value's name can't begin with the word "table".
            // ReadTable reads on through its "end" line, and a fault inside it is reported at the
            // line it had reached.
            const bool ok = words[0] == "table" ? ReadTable(words) : ReadValue(words);
            if (!ok) {
                error = m_source.Error(m_message);
                return false;
            }
        }
        // The flag is a bool and the bindings take only int pointers, so it is read into an int
        // first. A number other than 0 counts as yes.
        m_data.m_hasDawnAndDusk = m_dawnAndDusk != 0;
        // The map is sorted, so of several missing names the alphabetically first is reported.
        // Missing values are reported before missing tables.
        for (const auto& [name, value] : m_values)
            if (!value.given) {
                error = m_source.GetName() + ": the value \"" + name + "\" is missing";
                return false;
            }
        for (const auto& [name, table] : m_tables)
            if (!table.given) {
                error = m_source.GetName() + ": the table \"" + name + "\" is missing";
                return false;
            }
        return true;
    }

private:
    void Bind(const char* name, std::vector<int*> fields) { m_values[name] = {std::move(fields)}; }
    // Binds a whole array, element by element. The size is deduced, so changing the array's length
    // in CParameterData changes the count of numbers the source must give.
    template <size_t N>
    void Bind(const char* name, int (&fields)[N])
    {
        std::vector<int*> pointers;
        for (int& field : fields)
            pointers.push_back(&field);
        Bind(name, pointers);
    }

    // The names are the exact, case-sensitive text of the source with single blanks. A name can't
    // contain a whole number, "yes" or "no" as a word, since ReadValue ends the name there.
    void BindValues()
    {
        CParameterData& d = m_data;
        Bind("dawn hour", {&d.m_dawnHour});
        Bind("dusk hour", {&d.m_duskHour});
        Bind("dawn and dusk turns", {&m_dawnAndDusk});
        Bind("day turn hours", {&d.m_dayTurnHours});
        Bind("night turn hours", {&d.m_nightTurnHours});
        Bind("road stacking", {&d.m_roadStacking});
        Bind("maximum stacking", {&d.m_maximumStacking});
        Bind("foot speed", {&d.m_footSpeed});
        Bind("infantry defense", {&d.m_infantryDefense});
        Bind("digging-in", {&d.m_diggingIn});
        Bind("fatigue recovery", {&d.m_fatigueRecovery});
        Bind("zoc movement multiplier", {&d.m_zocMovementMultiplier});
        Bind("movement elevation modifier", {&d.m_movementElevationModifier});
        Bind("elevation combat modifier", {&d.m_elevationCombatModifier});
        // With several fields the order in the braces is the order of the numbers on the line,
        // here low before high.
        Bind("fire loss", {&d.m_fireLow, &d.m_fireHigh});
        Bind("attacker loss", {&d.m_attackerLow, &d.m_attackerHigh});
        Bind("defender loss", {&d.m_defenderLow, &d.m_defenderHigh});
        Bind("infantry strength", {&d.m_infantryStrengthPercent});
        Bind("infantry effectiveness", {&d.m_infantryEffectivenessPercent});
        Bind("bridge value", d.m_bridgeValue);
        Bind("improved position", {&d.m_improvedModifier});
        Bind("trench", {&d.m_trenchModifier});
        Bind("bunker", {&d.m_bunkerModifier});
        Bind("pillbox", {&d.m_pillboxModifier});
        Bind("bunker defense", {&d.m_bunkerDefense});
        Bind("pillbox defense", {&d.m_pillboxDefense});
        Bind("air availability", d.m_airAvailability);
        Bind("railroad movement", {&d.m_railroadMovement});
        Bind("rail capacity", d.m_railCapacity);
        Bind("counterbattery", d.m_counterbattery);
        Bind("air interdiction", d.m_airInterdiction);
        Bind("interdiction effect", {&d.m_interdictionEffect});
        Bind("bridge strength",
             {&d.m_lightBridgeStrength, &d.m_mediumBridgeStrength, &d.m_heavyBridgeStrength});
        Bind("unit recovery", d.m_unitRecovery);
        Bind("rubble fire value", {&d.m_rubbleFireValue});
        Bind("stockpiling", d.m_stockpiling);
        Bind("artillery set up", d.m_artillerySetUp);
        Bind("refuel percentage", {&d.m_refuelPercentage});
        Bind("indirect mod", d.m_indirectModifier);
        Bind("air interception", d.m_airInterception);
        Bind("stockpile fire", d.m_stockpileFire);
        Bind("dust spotting", d.m_dustSpotting);
        Bind("range effect", {&d.m_rangeEffect});
        Bind("breakdown", d.m_breakdown);
        Bind("sam intercept", d.m_samIntercept);
        Bind("air limitation", d.m_airLimitation);
        Bind("deception range", d.m_deceptionRange);
        Bind("deception effect", d.m_deceptionEffect);
        Bind("deception damage", d.m_deceptionDamage);
        Bind("deception detect", d.m_deceptionDetect);
        Bind("pontoon value", d.m_pontoonValue);
        Bind("air strike hex limit", {&d.m_airStrikeHexLimit});
        Bind("electronic warfare", d.m_electronicWarfare);
        Bind("landing loss", d.m_landingLoss);
    }

    // Tables by movement class are bound through their first element and walked as flat memory, so
    // the stride must be the array's second dimension. Plain arrays have stride 1 and one number
    // in a row.
    void BindTables()
    {
        CParameterData& d = m_data;
        m_tables["movement modifier"] = {ERowKind::GROUND, &d.m_movementModifier[0][0],
                                         MOVEMENT_CLASS_COUNT, true};
        m_tables["terrain movement cost"] = {ERowKind::TERRAIN, &d.m_terrainMovementCost[0][0],
                                             MOVEMENT_CLASS_COUNT, true};
        m_tables["hexside movement cost"] = {ERowKind::HEXSIDE, &d.m_hexsideMovementCost[0][0],
                                             MOVEMENT_CLASS_COUNT, true};
        m_tables["terrain elevation"] = {ERowKind::TERRAIN, d.m_terrainElevation, 1, false};
        m_tables["terrain combat modifier"] = {ERowKind::TERRAIN, d.m_terrainCombatModifier, 1,
                                               false};
        m_tables["hexside combat modifier"] = {ERowKind::HEXSIDE, d.m_hexsideCombatModifier, 1,
                                               false};
    }

    // Words first, then numbers: "air limitation 0 25 50 100 100".
    bool ReadValue(const std::vector<std::string>& words)
    {
        // Counts the words before the first number, "yes" or "no". In "air limitation 0 25 50 100
        // 100" that is 2, which leaves five words to store.
        size_t nameWords = 0;
        int number = 0;
        while (nameWords < words.size() && !ParseInt(words[nameWords], number)
               && words[nameWords] != "yes" && words[nameWords] != "no")
            ++nameWords;
        const std::string name = JoinWords(words, nameWords);
        // A line that starts with a number has an empty name, which is not bound and so is refused
        // as unknown.
        const auto found = m_values.find(name);
        if (found == m_values.end())
            return Fail("unknown value \"" + name + "\"");
        CNamedValue& value = found->second;
        if (value.given)
            return Fail("\"" + name + "\" is given twice");
        // The exact count keeps the index in the loop below within the line.
        if (words.size() - nameWords != value.fields.size())
            return Fail("\"" + name + "\" takes " + std::to_string(value.fields.size())
                        + " number(s)");
        for (size_t i = 0; i < value.fields.size(); ++i) {
            const std::string& word = words[nameWords + i];
            // "yes" and "no" are taken as 1 and 0 for every value, not just for the dawn and dusk
            // setting.
            if (word == "yes" || word == "no")
                number = word == "yes";
            else if (!ParseInt(word, number))
                return Fail("\"" + word + "\" is not a whole number");
            *value.fields[i] = number;
        }
        // Set after the last number, so a value counts as given only when its line was read in
        // full.
        value.given = true;
        return true;
    }

    bool ReadTable(const std::vector<std::string>& words)
    {
        // Drops the leading "table" and joins the rest. The word "table" alone gives an empty
        // name, which is unknown.
        const std::string name = JoinWords(std::vector(words.begin() + 1, words.end()),
                                           words.size() - 1);
        const auto found = m_tables.find(name);
        if (found == m_tables.end())
            return Fail("unknown table \"" + name + "\"");
        CTable& table = found->second;
        if (table.given)
            return Fail("the table \"" + name + "\" is given twice");
        const int columns = table.byMovementClass ? CParameterData::FILE_MOVEMENT_CLASS_COUNT : 1;
        std::string line;
        if (table.byMovementClass && !ReadClassHeader(line))
            return false;

        const int rowCount = RowCount(table.rows);
        // Rows may come in any order; these marks find repeated rows at once and missing ones at
        // "end".
        std::vector<bool> rowGiven(rowCount, false);
        while (m_source.NextLine(line)) {
            const std::vector<std::string> row = SplitWords(line);
            if (row.size() == 1 && row[0] == "end") {
                for (int r = 0; r < rowCount; ++r)
                    if (!rowGiven[r])
                        return Fail("the table \"" + name + "\" has no row " + RowName(table.rows, r));
                table.given = true;
                return true;
            }
            int r = 0;
            // Compares the first word with the row names as a source writes them, case included.
            // If r reaches rowCount, nothing matched.
            while (r < rowCount && RowName(table.rows, r) != row[0])
                ++r;
            if (r == rowCount)
                return Fail("\"" + row[0] + "\" names no row of \"" + name + "\"");
            if (rowGiven[r])
                return Fail("row " + row[0] + " is given twice");
            // One word more than the columns, for the row's name. This also keeps row[c + 1] in
            // range below.
            if (static_cast<int>(row.size()) != columns + 1)
                return Fail("row " + row[0] + " takes " + std::to_string(columns) + " number(s)");
            // In a table with stride 1 the number of row 4 goes to cells[4]. With a wider stride
            // the row starts at 4 * stride, and cells beyond the columns of the source keep their
            // values.
            for (int c = 0; c < columns; ++c)
                if (!ParseInt(row[c + 1], table.cells[r * table.stride + c]))
                    return Fail("\"" + row[c + 1] + "\" is not a whole number");
            rowGiven[r] = true;
        }
        // The source ran out before the table was closed; without "end" even a table with a
        // complete set of rows is refused.
        return Fail("the table \"" + name + "\" has no \"end\"");
    }

    // The movement class tokens of the file's columns, in order.
    bool ReadClassHeader(std::string& line)
    {
        if (!m_source.NextLine(line))
            return Fail("a table by movement class needs a header of class tokens");
        const std::vector<std::string> header = SplitWords(line);
        // Column c is stored as movement class c, so the tokens must stand in exactly that order;
        // swapped columns would put costs under the wrong class. The size is compared first, so
        // header[c] is in range.
        bool ok = static_cast<int>(header.size()) == CParameterData::FILE_MOVEMENT_CLASS_COUNT;
        for (int c = 0; ok && c < CParameterData::FILE_MOVEMENT_CLASS_COUNT; ++c)
            ok = header[c] == GetMovementClassToken(c);
        if (!ok) {
            std::string expected;
            for (int c = 0; c < CParameterData::FILE_MOVEMENT_CLASS_COUNT; ++c)
                expected += (c ? " " : "") + std::string(GetMovementClassToken(c));
            return Fail("the header must read \"" + expected + "\"");
        }
        return true;
    }

    // Keeps the text for Read, which adds name and line, and returns false so that callers can
    // fail in one statement.
    bool Fail(const std::string& message)
    {
        m_message = message;
        return false;
    }

    CSourceReader m_source;
    CParameterData& m_data;
    // Target of "dawn and dusk turns" until Read copies it into the data.
    int m_dawnAndDusk = 1;
    std::map<std::string, CNamedValue> m_values;
    std::map<std::string, CTable> m_tables;
    std::string m_message;
};

} // namespace

bool ReadParameterSource(std::istream& in, const std::string& sourceName, CParameterData& data,
                         std::string& error)
{
    return CParameterSourceReader(in, sourceName, data).Read(error);
}
