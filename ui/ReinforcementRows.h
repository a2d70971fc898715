#pragma once

#include <QString>

class CReinforcementGroup;
class CScheduledReinforcement;

// The first arrival mode of the flags, then a blank; "" without one.
const char* GetArrivalModeText(unsigned int flags);

// "NATO 1-7 Infantry, 3rd Division": the side and name of the group's first
// unit and its formation, ", ..." after it when more units follow; ""
// without units.
QString FormatGroupUnits(const CReinforcementGroup& group);

// "12:00 20 June 1985 (60%) at (3, 4) (Para) NATO 1-7 Infantry, ...": the
// chance text given in the brackets.
QString FormatScheduledGroup(const CScheduledReinforcement& scheduled, const QString& chance);
