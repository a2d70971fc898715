/*
 * Shows the names of a copied session list and turns the chosen row back into an entry of that
 * copy.
 */
#include "CSessionDialog.h"

#include "Latin1Text.h"

CSessionDialog::CSessionDialog(QWidget* parent) : CListChoiceDialog(parent, "Session Dialog", "Select session:") {}

void CSessionDialog::SetSessions(const CSessionList& sessions)
{
    m_sessions = sessions;
    QStringList names;
    for (const CSessionEntry& entry : m_sessions)
        names.append(FromLatin1Str(entry.GetName()));
    // Names keep the order of m_sessions, so one index serves both.
    SetNames(names);
}

const CSessionEntry* CSessionDialog::GetSelectedSession() const
{
    return GetChosenEntry(m_sessions, GetSelectedIndex());
}
