#pragma once

#include <QDialog>

class CMaskedBitmap;
class CMemberCallback;
class CStrategyDecision;
class CStrategyOption;
class QListWidget;

// The options of one strategy decision point. The option whose row is
// selected when the dialog closes, however it closes, is the chosen one;
// the first row starts selected. A double click shows the option's
// reinforcements.
class CViewStrategyDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 101;

    CViewStrategyDialog(QWidget* parent, const CStrategyDecision* decision);

    // Handed down to the operation dialog; not owned.
    void SetCallback(CMemberCallback* callback) { m_callback = callback; }
    // The map view's unit symbols, handed down to the unit lists.
    void SetSymbols(CMaskedBitmap* symbols) { m_symbols = symbols; }
    // Read after the modal run; null when no row was selected.
    const CStrategyOption* GetChosenOption() const { return m_chosen; }
    const QListWidget& GetList() const { return *m_list; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillList();
    void OnDblClk();

    const CStrategyDecision* m_decision;
    QListWidget* m_list;
    const CStrategyOption* m_chosen = nullptr;
    CMemberCallback* m_callback = nullptr;
    CMaskedBitmap* m_symbols = nullptr;
};
