/*
 * Composes the text of reinforcement rows, from the arrival date down to the group's first unit,
 * which stands for the whole group.
 */
#include "ReinforcementRows.h"

#include "CHexMap.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CScheduledReinforcement.h"

const char* GetArrivalModeText(unsigned int flags)
{
    // The order of the tests decides when several flags are set: para with heli gives "(Para) ".
    if (flags & ARRIVAL_PARA)
        return "(Para) ";
    if (flags & ARRIVAL_GLIDER)
        return "(Glider) ";
    if (flags & ARRIVAL_AMPHIB)
        return "(Amphib) ";
    if (flags & ARRIVAL_HELI)
        return "(Heli) ";
    return "";
}

QString FormatGroupUnits(const CReinforcementGroup& group)
{
    // An empty list has no head to read, so it is tested first; a head without a unit also gives
    // an empty string.
    const CObUnit* first = group.m_units.IsEmpty() ? nullptr : group.m_units.GetHead()->value.m_unit;
    if (!first)
        return QString();
    QString text = QString::fromLatin1(GetSideName(GetNationalitySide(first->m_nationality))) + QLatin1Char(' ');
    text += QString::fromLatin1(first->GetName().GetText()) + QStringLiteral(", ");
    text += QString::fromLatin1(GetFormationName(first).GetText());
    if (group.m_units.GetCount() > 1)
        text += QStringLiteral(", ...");
    return text;
}

QString FormatScheduledGroup(const CScheduledReinforcement& scheduled, const QString& chance)
{
    const CReinforcementGroup& group = scheduled.m_group;
    // Both arguments are filled in one pass, so a percent sign in the chance text is not taken for
    // a place marker.
    QString row = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(scheduled.m_date.GetText().GetText()), chance);
    row += QString::fromLatin1(CHexMap::FormatHexLocation(group.m_x, group.m_y).GetText());
    row += QLatin1Char(' ') + QString::fromLatin1(GetArrivalModeText(group.m_arrivalFlags));
    return row + FormatGroupUnits(group);
}
