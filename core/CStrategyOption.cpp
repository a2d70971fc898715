/*
 * Saves and loads one choice as a name line followed by a counted list of scheduled groups. The
 * name is read as a whole line and may hold blanks.
 */
#include "CStrategyOption.h"

#include "RecordText.h"

#include <istream>
#include <ostream>

CStrategyOption::CStrategyOption(const CStr& name, const CScheduledReinforcementList& groups)
    : m_name(name), m_groups(groups)
{
}

std::ostream& CStrategyOption::Write(std::ostream& out) const
{
    out << m_name << "\n    " << m_groups.GetCount();
    for (const CScheduledReinforcement& group : m_groups) {
        out << '\n';
        group.Write(out);
    }
    return out;
}

bool CStrategyOption::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    m_groups.Clear();
    m_name.GetLine(in);
    int count = 0;
    // A name too long for GetLine fails the stream, so the option is refused before the rest of
    // the name can be read as a count.
    if (!in || !ReadCount(in, count))
        return false;
    for (int i = 0; i < count; ++i) {
        CScheduledReinforcement group;
        if (!group.Read(in, orderOfBattle))
            return false;
        m_groups.Append(group);
    }
    return true;
}
