#pragma once

#include <QDialog>

class CMaskedBitmap;
class CMemberCallback;
class CScheduledReinforcement;
class CStrategyOption;
class QListWidget;

// The reinforcement groups one strategy option brings, every side and
// chance shown. Selecting a group keeps its arrival hex and invokes the
// callback; a double click lists the group's units.
class CViewOperationDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 101;

    CViewOperationDialog(QWidget* parent, const CStrategyOption* option);
    ~CViewOperationDialog() override;

    // Not owned.
    void SetCallback(CMemberCallback* callback) { m_callback = callback; }
    // The map view's unit symbols for the unit list; none leaves the
    // pictures empty.
    void SetSymbols(CMaskedBitmap* symbols) { m_symbols = symbols; }
    // The arrival hex of the group selected last; (-1, -1) before any.
    int GetSelectedX() const { return m_selectedX; }
    int GetSelectedY() const { return m_selectedY; }
    const QListWidget& GetList() const { return *m_list; }

    // The group's row: date, chance, arrival hex and mode, the side and the
    // first unit with its formation.
    static QString FormatRow(const CScheduledReinforcement& scheduled);

private:
    void OnSelChange();
    void OnDblClk();

    const CStrategyOption* m_option;
    QListWidget* m_list;
    int m_selectedX = -1;
    int m_selectedY = -1;
    CMemberCallback* m_callback = nullptr;
    CMaskedBitmap* m_symbols = nullptr;
};

// The operation dialog that is open, null when none is: the strategy
// callback of the Units layer reads its hex.
extern CViewOperationDialog* g_openOperationDialog;
