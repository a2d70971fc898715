#pragma once

#include "CUnitsMenuDialog.h"

class CGameDate;
class CObNode;

// The release or withdrawal dialog: dated events of an organisation, of the
// sides shown. Selecting a row keeps its organisation and invokes the
// callback; a double click closes the dialog as OK.
class CEventListDialog : public CUnitsMenuDialog {
    Q_OBJECT

public:
    // The organisation of the row selected last; none before any.
    const CObNode* GetSelectedOrganization() const { return m_selected; }

    // "* " once the date has passed, the date, the chance ("??" while the
    // opposing side is hidden) with its suffix, the side and the name.
    static QString FormatRow(const CGame& game, const CGameDate& date, int chance, const char* suffix, const CObNode& node);

protected:
    CEventListDialog(QWidget* parent, const CGame* game, const QString& caption);

    // A row for the event unless its organisation's side is hidden.
    void AddEvent(const CGameDate& date, int chance, const char* suffix, const CObNode* node);

private:
    void OnSelChange();

    const CObNode* m_selected = nullptr;
};

// "Release Dialog": the scheduled releases of fixed units; "T" after the
// chance of a release when spotted.
class CReleaseDialog : public CEventListDialog {
    Q_OBJECT

public:
    CReleaseDialog(QWidget* parent, const CGame* game);

protected:
    void FillList() override;
};

// "Withdrawal Dialog": the scheduled withdrawals.
class CWithdrawDialog : public CEventListDialog {
    Q_OBJECT

public:
    CWithdrawDialog(QWidget* parent, const CGame* game);

protected:
    void FillList() override;
};
