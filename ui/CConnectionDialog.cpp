#include "CConnectionDialog.h"

#include "Latin1Text.h"

CConnectionDialog::CConnectionDialog(QWidget* parent)
    : CListChoiceDialog(parent, "Connection Dialog", "Select connection type")
{
}

void CConnectionDialog::SetConnections(const CConnectionList& connections)
{
    m_connections = connections;
    QStringList names;
    for (const CConnectionEntry& entry : m_connections)
        names.append(FromLatin1Str(entry.GetName()));
    SetNames(names);
}

const CConnectionEntry* CConnectionDialog::GetSelectedConnection() const
{
    return GetChosenEntry(m_connections, GetSelectedIndex());
}
