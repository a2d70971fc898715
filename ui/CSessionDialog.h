#pragma once

#include "CListChoiceDialog.h"
#include "CSessionEntry.h"

// "Session Dialog": the session to join.
class CSessionDialog : public CListChoiceDialog {
    Q_OBJECT

public:
    explicit CSessionDialog(QWidget* parent);

    // A copy of the list, replacing the one held.
    void SetSessions(const CSessionList& sessions);
    // The entry of the dialog's copy chosen (see GetChosenEntry); null for none.
    const CSessionEntry* GetSelectedSession() const;

private:
    CSessionList m_sessions;
};
