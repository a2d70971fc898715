#pragma once

#include "CHexPair.h"
#include "CMemberCallback.h"

#include <QDialog>

#include <memory>

class CGame;
class QLabel;
class QListWidget;

// A persistent list of hexes of the map, one row each: the list is built
// again from the game state every time the dialog opens; selecting a row
// keeps its hex and tells the frame through the callback, and a double
// click closes the dialog as OK.
class CHexRowsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 101;

    void SetSelectCallback(std::unique_ptr<CMemberCallback> callback) { m_selectCallback = std::move(callback); }
    // The hex of the row selected last; (-1, -1) before any.
    int GetSelectedX() const { return m_selected.GetX(); }
    int GetSelectedY() const { return m_selected.GetY(); }
    const QListWidget& GetList() const { return *m_list; }
    QListWidget& GetList() { return *m_list; }

protected:
    CHexRowsDialog(QWidget* parent, const CGame* game, const char* caption, const char* label);

    // Appends a row that keeps the hex.
    void AddRow(int x, int y, const QString& text);
    // The rows of the game state, added in column order.
    virtual void FillRows() = 0;
    // "(", x and y each right-aligned in 4, and ")".
    static QString FormatHex(int x, int y);

    void showEvent(QShowEvent* event) override;

    const CGame* m_game;

private:
    void OnSelChange();

    QListWidget* m_list;
    CHexPair m_selected{-1, -1};
    std::unique_ptr<CMemberCallback> m_selectCallback;
};
