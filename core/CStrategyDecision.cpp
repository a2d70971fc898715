/*
 * Saves and loads a decision as a title line, its side and date, and a counted list of options
 * that read and write their own text.
 */
#include "CStrategyDecision.h"

#include "RecordText.h"

#include <istream>
#include <ostream>

std::ostream& CStrategyDecision::Write(std::ostream& out) const
{
    out << m_title << '\n' << m_side << ' ';
    m_date.Write(out) << "\n    " << m_options.GetCount();
    for (const CStrategyOption& option : m_options) {
        out << '\n';
        option.Write(out);
    }
    return out;
}

bool CStrategyDecision::Read(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    m_options.Clear();
    // Skipping all white space would also eat the line end of an empty title, and the side and
    // date line would then be taken as the title.
    while (in.peek() == ' ' || in.peek() == '\t')
        in.get();
    m_title.GetLine(in);
    int count = 0;
    if (!in || !(in >> m_side) || !m_date.Read(in) || !ReadCount(in, count))
        return false;
    for (int i = 0; i < count; ++i) {
        // Each option starts on the line after the count or the last group.
        SkipRestOfLine(in);
        CStrategyOption option;
        if (!option.Read(in, orderOfBattle))
            return false;
        m_options.Append(option);
    }
    return true;
}
