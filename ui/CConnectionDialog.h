#pragma once

#include "CConnectionEntry.h"
#include "CListChoiceDialog.h"

// "Connection Dialog": the way of reaching the other players.
class CConnectionDialog : public CListChoiceDialog {
    Q_OBJECT

public:
    explicit CConnectionDialog(QWidget* parent);

    // A copy of the list, replacing the one held.
    void SetConnections(const CConnectionList& connections);
    // The entry of the dialog's copy chosen (see GetChosenEntry); null for none.
    const CConnectionEntry* GetSelectedConnection() const;

private:
    CConnectionList m_connections;
};
