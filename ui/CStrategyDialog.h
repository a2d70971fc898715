#pragma once

#include <QDialog>

class CGame;
class CMaskedBitmap;
class CMemberCallback;
class QListWidget;

// The pending strategy decision points of the sides not hidden from the
// player; a double click shows a point's options.
class CStrategyDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 101;

    CStrategyDialog(QWidget* parent, const CGame* game);

    // Handed down to the option and operation dialogs; not owned.
    void SetCallback(CMemberCallback* callback) { m_callback = callback; }
    // The map view's unit symbols, handed down to the unit lists.
    void SetSymbols(CMaskedBitmap* symbols) { m_symbols = symbols; }
    const QListWidget& GetList() const { return *m_list; }

private:
    void FillList();
    void OnDblClk();

    const CGame* m_game;
    QListWidget* m_list;
    CMemberCallback* m_callback = nullptr;
    CMaskedBitmap* m_symbols = nullptr;
};
