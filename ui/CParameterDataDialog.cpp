/*
 * Turns the parameter data into one long text and shows it in a read-only box. BuildText passes a
 * single string stream through the section writers in a fixed order, and each appends its own
 * heading and rows. The constructor calls FillText once, after the controls exist, so the text is
 * a snapshot: later changes to the data do not appear in an open dialog. Columns are made with
 * tabs, which is why FillText sets the tab stop before it puts the text in.
 */
#include "CParameterDataDialog.h"

#include "CBusyCursor.h"
#include "CParameterData.h"
#include "DialogButtons.h"
#include "Vocabulary.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <sstream>

namespace {

// Four blanks, the side's name, the label, the value, the suffix; the first
// side's entry ends in a tab, the second's ends the line.
void WritePerSide(std::ostream& out, const char* label, const int values[2], const char* suffix)
{
    // The label starts with a blank because the side's name comes directly before it. With "
    // Bridge Value: ", the values 50 and 60 and "%", the line holds the first name with " Bridge
    // Value: 50%", a tab, then the second name with " Bridge Value: 60%".
    out << "    " << GetSideName(0) << label << values[0] << suffix << "\t";
    out << "    " << GetSideName(1) << label << values[1] << suffix << "\r\n";
}

// A list of named values, perLine to a line: each value is preceded by a
// line end when its index is a multiple of perLine, else by a tab.
template <typename Name>
void WriteList(std::ostream& out, int count, int perLine, Name name, const int* values, int stride,
               const char* unit)
{
    // With six values, four to a line, items 0 and 4 start a new line and the others follow a tab.
    // Item 0 also brings the line end that closes the heading, so callers write the heading
    // without one; nothing follows the last item, so callers end that line themselves. The stride
    // lets the same loop walk a plain array (1) or one column of a table (the table's row width).
    for (int i = 0; i < count; ++i)
        out << (i % perLine == 0 ? "\r\n" : "\t") << "    " << name(i) << ": " << values[i * stride] << unit;
}

void WriteTimeParameters(std::ostream& out, const CParameterData& p)
{
    out << "Time Parameters:\r\n";
    // The same two hours are shown in both cases and only their labels change. An hour is written
    // as a plain number before ":00", so 6 reads "6:00" with no leading zero.
    out << (p.m_hasDawnAndDusk ? "    Dawn: " : "    Day: ") << p.m_dawnHour << ":00\t";
    out << (p.m_hasDawnAndDusk ? "    Dusk: " : "    Night: ") << p.m_duskHour << ":00\r\n";
    out << "    Day turn: " << p.m_dayTurnHours << " hours" << "\t";
    out << "    Night turn: " << p.m_nightTurnHours << " hours" << "\r\n";
    out << "    Has Dawn and Dusk Turns: " << (p.m_hasDawnAndDusk ? "Yes" : "No") << "\r\n";
    out << "\r\n";
}

void WriteStackingLimits(std::ostream& out, const CParameterData& p)
{
    out << "Stacking Limits:\r\n";
    out << "    Road: " << p.m_roadStacking << " men" << "\t";
    out << "    Maximum: " << p.m_maximumStacking << " men" << "\r\n";
    out << "\r\n";
}

// A per-side row written only when a side's value is not 0.
void WritePerSideIfSet(std::ostream& out, const char* label, const int values[2], const char* suffix)
{
    // One side's value is enough to bring in the whole row: 0 and 15 print both entries, the first
    // as 0, while 0 and 0 print nothing and leave no empty line.
    if (values[0] != 0 || values[1] != 0)
        WritePerSide(out, label, values, suffix);
}

void WriteMiscellaneous(std::ostream& out, const CParameterData& p)
{
    out << "Miscellaneous:\r\n";
    out << "    Foot Speed: " << p.m_footSpeed << " km/h\t";
    out << "    Infantry Defense: " << p.m_infantryDefense << "\r\n";
    out << "    Digging-In: " << p.m_diggingIn << "% per turn\t";
    out << "    Fatigue Recovery: " << p.m_fatigueRecovery << "\r\n";
    WritePerSide(out, " Bridge Value: ", p.m_bridgeValue, "%");
    WritePerSide(out, " Pontoon Value: ", p.m_pontoonValue, "");
    WritePerSide(out, " Air Availability: ", p.m_airAvailability, "%");
    WritePerSide(out, " Air Interdiction: ", p.m_airInterdiction, "%");
    // A single value for both sides, so it cannot go through WritePerSide and ends its own line.
    out << "    Interdiction Effect: " << p.m_interdictionEffect << "%\r\n";
    WritePerSide(out, " Air Interception: ", p.m_airInterception, "%");
    // These two rows can be absent, so the number of lines in this section depends on the data.
    WritePerSideIfSet(out, " SAM Intercept: ", p.m_samIntercept, "%");
    WritePerSideIfSet(out, " Electronic Warfare: ", p.m_electronicWarfare, "%");
    WritePerSide(out, " Rail Capacity: ", p.m_railCapacity, "");
    out << "    Railroad movement: " << p.m_railroadMovement << "\r\n";
    out << "    Light Bridge Strength: " << p.m_lightBridgeStrength << "\t";
    out << "    Medium Bridge Strength: " << p.m_mediumBridgeStrength << "\t";
    out << "    Heavy Bridge Strength: " << p.m_heavyBridgeStrength << "\r\n";
    // Two statements make one sentence: 50 and 70 read "Infantry Strength of 50% men = 70%
    // effectiveness".
    out << "    Infantry Strength of " << p.m_infantryStrengthPercent << "% men = ";
    out << p.m_infantryEffectivenessPercent << "% effectiveness" << "\r\n";
    WritePerSide(out, " Unit Recovery: ", p.m_unitRecovery, "%");
    out << "    Rubble Fire Value: " << p.m_rubbleFireValue << "\r\n";
    out << "    Refuel Percentage: " << p.m_refuelPercentage << "%\r\n";
    WritePerSide(out, " Dust Spotting: ", p.m_dustSpotting, "%");
    WritePerSide(out, " Breakdown: ", p.m_breakdown, "");
    out << "\r\n";
}

void WriteAirLimitation(std::ostream& out, const CParameterData& p)
{
    out << "Air Limitation:\r\n";
    // The argument is the visibility in hexes, counted from 1 to 5, not an index from 0. The tab
    // or line end after each value puts three values on the first line and two on the second.
    out << "    Visibility 1 Hex: " << p.GetAirLimitation(1) << "%\t";
    out << "    Visibility 2 Hexes: " << p.GetAirLimitation(2) << "%\t";
    out << "    Visibility 3 Hexes: " << p.GetAirLimitation(3) << "%\r\n";
    out << "    Visibility 4 Hexes: " << p.GetAirLimitation(4) << "%\t";
    out << "    Visibility 5 Hexes: " << p.GetAirLimitation(5) << "%\r\n";
    out << "    Air Strike Hex Limit: " << p.m_airStrikeHexLimit << "\r\n";
    out << "\r\n";
}

void WriteArtilleryValues(std::ostream& out, const CParameterData& p)
{
    out << "Artillery Values:\r\n";
    // WritePerSide ends each line itself, so only the blank line after the section remains to be
    // written.
    WritePerSide(out, " Counterbattery: ", p.m_counterbattery, "%");
    WritePerSide(out, " Stockpiling: ", p.m_stockpiling, "%");
    WritePerSide(out, " Stockpile Fire: ", p.m_stockpileFire, "%");
    WritePerSide(out, " Artillery Set Up: ", p.m_artillerySetUp, "%");
    WritePerSide(out, " Indirect Mod: ", p.m_indirectModifier, "%");
    out << "\r\n";
}

void WriteCombatLosses(std::ostream& out, const CParameterData& p)
{
    out << "Combat Losses (per 1000 combat value):\r\n";
    out << "    Fire Low Value: " << p.m_fireLow << "\t";
    out << "    Fire High Value: " << p.m_fireHigh << "\r\n";
    out << "    Attacker Low Value: " << p.m_attackerLow << "\t";
    out << "    Attacker High Value: " << p.m_attackerHigh << "\r\n";
    out << "    Defender Low Value: " << p.m_defenderLow << "\t";
    out << "    Defender High Value: " << p.m_defenderHigh << "\r\n";
    out << "\r\n";
}

void WriteDeceptionValues(std::ostream& out, const CParameterData& p)
{
    out << "Deception Values\r\n";
    // The range is the one row of this section without a percent sign.
    WritePerSide(out, " Range: ", p.m_deceptionRange, "");
    WritePerSide(out, " Effect: ", p.m_deceptionEffect, "%");
    WritePerSide(out, " Damage: ", p.m_deceptionDamage, "%");
    WritePerSide(out, " Detect: ", p.m_deceptionDetect, "%");
    out << "\r\n";
}

void WriteMovementTables(std::ostream& out, const CParameterData& p)
{
    // The loop runs over the classes to be shown, while the stride is the width of a table row,
    // MOVEMENT_CLASS_COUNT; the two constants must not be swapped.
    for (int movementClass = 0; movementClass < CParameterData::FILE_MOVEMENT_CLASS_COUNT; ++movementClass) {
        out << "Movement Cost: " << GetMovementClassName(movementClass);
        // Terrain is the first index and the class the second, so one class's costs form a column.
        // Starting at [0][class] and stepping by the row width, item 2 of class 1 is read from
        // [2][1].
        WriteList(out, TERRAIN_COUNT, 4, GetTerrainName, &p.m_terrainMovementCost[0][movementClass],
                  MOVEMENT_CLASS_COUNT, " MP");
        // This ends the last terrain line; the line end that WriteList puts before its first item
        // then leaves a blank line between terrains and hexsides.
        out << "\r\n";
        WriteList(out, HEXSIDE_LAYER_COUNT, 4, GetHexsideName, &p.m_hexsideMovementCost[0][movementClass],
                  MOVEMENT_CLASS_COUNT, " MP");
        out << "\r\n\r\n";
    }
    // A second loop, so that the costs of all shown classes come before the first modifier.
    for (int movementClass = 0; movementClass < CParameterData::FILE_MOVEMENT_CLASS_COUNT; ++movementClass) {
        out << "Movement Modifier: " << GetMovementClassName(movementClass);
        WriteList(out, CParameterData::GROUND_CONDITION_COUNT, 3, GetGroundConditionName,
                  &p.m_movementModifier[0][movementClass], MOVEMENT_CLASS_COUNT, "%");
        out << "\r\n\r\n";
    }
    out << "Movement Modifiers:\r\n";
    out << "    ZOC Movement Multiplier: " << p.m_zocMovementMultiplier << "\t";
    out << "    Movement Elevation Modifier: " << p.m_movementElevationModifier << " MP per 100 meters";
    out << "\r\n" << "\r\n";
}

void WriteCombatModifiers(std::ostream& out, const CParameterData& p)
{
    out << "Terrain Combat Modifiers:";
    // One value per terrain here, not a table by class, hence the stride of 1.
    WriteList(out, TERRAIN_COUNT, 4, GetTerrainName, p.m_terrainCombatModifier, 1, "%");
    out << "\r\n\r\n";
    out << "Hexside Combat Modifiers:";
    WriteList(out, HEXSIDE_LAYER_COUNT, 4, GetHexsideName, p.m_hexsideCombatModifier, 1, "%");
    out << "\r\n\r\n";
    out << "Combat Modifiers\r\n";
    out << "    Improved: " << p.m_improvedModifier << "%\t";
    out << "    Trench: " << p.m_trenchModifier << "%\t";
    out << "    Bunker: " << p.m_bunkerModifier << "%\t";
    out << "    Pillbox: " << p.m_pillboxModifier << "%\r\n";
    out << "    Bunker Defense: " << p.m_bunkerDefense << "\t";
    out << "    Pillbox Defense: " << p.m_pillboxDefense << "\t";
    out << "    Elevation: " << p.m_elevationCombatModifier << "%\t";
    // The stored number is the divisor: 4 reads "1/4". As the last section of the text, this one
    // adds no blank line after itself.
    out << "    Range Effect: " << "1/" << p.m_rangeEffect << "\r\n";
}

} // namespace

CParameterDataDialog::CParameterDataDialog(QWidget* parent, const CParameterData* parameters)
    : QDialog(parent), m_parameters(parameters), m_text(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Parameter Data Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Parameter Data"), this));
    m_text->setReadOnly(true);
    // Wrapped lines would break the tab columns; long ones scroll sideways instead.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_text);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    resize(760, 520);
    // Reads through m_parameters, so the pointer must not be null even while the dialog is being
    // built.
    FillText();
}

// Static and free of any widget, so the text can be had without opening a dialog. A new section
// goes in at its place in this order and should close with a blank line, as the ones before the
// last do.
CStr CParameterDataDialog::BuildText(const CParameterData& parameters)
{
    std::ostringstream out;
    WriteTimeParameters(out, parameters);
    WriteStackingLimits(out, parameters);
    WriteMiscellaneous(out, parameters);
    WriteAirLimitation(out, parameters);
    WriteArtilleryValues(out, parameters);
    WriteCombatLosses(out, parameters);
    WriteDeceptionValues(out, parameters);
    out << "Terrain Elevations:";
    WriteList(out, TERRAIN_COUNT, 4, GetTerrainName, parameters.m_terrainElevation, 1, " meters");
    out << "\r\n\r\n";
    WriteMovementTables(out, parameters);
    WriteCombatModifiers(out, parameters);
    return CStr(out);
}

void CParameterDataDialog::FillText()
{
    // Lives until the method returns, so both building the text and laying it out fall under it.
    CBusyCursor busy;
    // One tab stop of 96 dialog units: 24 average character widths.
    m_text->setTabStopDistance(24 * m_text->fontMetrics().averageCharWidth());
    // The temporary string lasts to the end of this statement, by which time fromLatin1 has copied
    // its characters.
    QString text = QString::fromLatin1(BuildText(*m_parameters).GetText());
    // Only the dialog's copy gets plain "\n"; other callers of BuildText still receive "\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(text);
}
