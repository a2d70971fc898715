/*
 * Builds each action record as text in a string stream: the letter, then the payload with its
 * fields parted by blanks. Hexes, units and battle state are written by shared helpers and by the
 * game's own objects, so these functions settle only the order and the separators. They read the
 * game as it stands at the call and change nothing in it.
 */
#include "RecordWriters.h"

#include "CGame.h"
#include "RecordFields.h"
#include "RecordText.h"

#include <sstream>

namespace {

// Puts one blank between the coordinates and none around them, so the callers place the other
// separators. For the hex (3, 4) a 'g' record begins "g3 4 ".
void WriteHex(std::ostream& out, int x, int y)
{
    out << x << ' ' << y;
}

} // namespace

CStr WriteHexStateRecord(const CGame& game, char letter, int x, int y)
{
    std::ostringstream out;
    out << letter;
    WriteHex(out, x, y);
    out << ' ';
    game.WriteHexState(out, x, y);
    return CStr(out);
}

CStr WriteHexRecord(char letter, int x, int y)
{
    std::ostringstream out;
    out << letter;
    WriteHex(out, x, y);
    return CStr(out);
}

CStr WriteIndexRecord(char letter, int index)
{
    std::ostringstream out;
    out << letter << index;
    return CStr(out);
}

CStr WriteMoveRecord(const CGame& game, int fromX, int fromY, int toX, int toY)
{
    // The record names no unit: it carries both hexes as they stand at the time of the call.
    std::ostringstream out;
    out << 'x';
    WriteHex(out, fromX, fromY);
    out << ' ';
    game.WriteHexState(out, fromX, fromY);
    out << '\n';
    WriteHex(out, toX, toY);
    out << ' ';
    game.WriteHexState(out, toX, toY);
    return CStr(out);
}

CStr WriteFireRecord(const CGame& game, int firerPosition, int firingX, int firingY, int targetMarker,
                     int targetX, int targetY, int animation)
{
    const CPlacedUnit* firer = game.GetStackUnit(firingX, firingY, firerPosition);
    if (!firer)
        return CStr();
    std::ostringstream out;
    out << 'f';
    firer->Write(out);
    out << ' ';
    WriteHex(out, firingX, firingY);
    out << ' ' << targetMarker << ' ';
    WriteHex(out, targetX, targetY);
    out << ' ' << animation;
    return CStr(out);
}

CStr WriteAirUnitPlacedRecord(int x, int y, int airUnitNumber, const CPlacedUnit& airUnit)
{
    std::ostringstream out;
    out << 'B';
    WriteHex(out, x, y);
    out << ' ' << airUnitNumber << ' ';
    airUnit.Write(out);
    return CStr(out);
}

CStr WriteAirUnitStateRecord(const CGame& game, int airUnitNumber)
{
    const CStackList::Node* entry = FindListEntry(game.m_airUnits, airUnitNumber);
    if (!entry)
        return CStr();
    std::ostringstream out;
    out << 'J' << airUnitNumber << ' ';
    entry->value.Write(out);
    return CStr(out);
}

CStr WriteObjectiveValueRecord(const CGame& game, int x, int y)
{
    std::ostringstream out;
    out << 'b';
    WriteHex(out, x, y);
    out << ' ' << game.m_objectives.At(x, y).m_value;
    return CStr(out);
}

CStr WriteEliminatedUnitRecord(const CPlacedUnit& unit)
{
    std::ostringstream out;
    out << 'G';
    unit.Write(out);
    return CStr(out);
}

CStr WriteWeatherRecord(const CGame& game)
{
    std::ostringstream out;
    out << 'D' << game.m_groundCondition << ' ' << game.m_visibility << ' ' << game.m_visibilityTrend;
    return CStr(out);
}

CStr WriteTalliesRecord(const CGame& game)
{
    std::ostringstream out;
    out << 'v';
    game.WriteTalliesAndAmmunition(out);
    return CStr(out);
}

CStr WriteReportRecord(const char* report)
{
    return CStr("m") + report;
}

CStr WriteSideReportRecord(int side, const char* report)
{
    std::ostringstream out;
    // The report runs to the end of the record just as it was given: side 1 with "Hold" makes "n1
    // Hold".
    out << 'n' << side << ' ' << report;
    return CStr(out);
}

CStr WriteAIOrderRecord(const CObNode* organization, int x, int y, bool replace)
{
    std::ostringstream out;
    // The node goes as its reference id, since a pointer means nothing outside this process.
    out << 'H' << GetReferenceId(organization) << ' ';
    WriteHex(out, x, y);
    out << ' ' << (replace ? 1 : 0);
    return CStr(out);
}

CStr WriteAIOrderDeletedRecord(const CObNode* organization)
{
    std::ostringstream out;
    out << 'I' << GetReferenceId(organization);
    return CStr(out);
}

CStr WriteCorpsAttachmentsRecord(const CGame& game, int side)
{
    // The count stands before the entries but is known only after the loop, so the entries gather
    // in a stream of their own. Each brings its own leading blank; for side 1 without attachments
    // the record is "K1 0" and nothing follows the count.
    std::ostringstream attachments;
    int count = 0;
    for (const CCorpsAttachment& attachment : game.m_corpsAttachments) {
        if (GetAttachmentSide(attachment) != side)
            continue;
        attachments << ' ';
        attachment.Write(attachments);
        ++count;
    }
    std::ostringstream out;
    out << 'K' << side << ' ' << count << attachments.str();
    return CStr(out);
}

CStr WriteFullStateRecord(const CGame& game, int localSide)
{
    std::ostringstream out;
    out << 's' << localSide << '\n';
    game.WriteBattle(out);
    return CStr(out);
}
