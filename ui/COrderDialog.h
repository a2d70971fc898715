#pragma once

#include <QDialog>

#include <memory>

class CGame;
class CMemberCallback;
class CObNode;
class QListWidget;

// "OrderDialog": the computer's orders of the side to move, one line each
// ("name, parent => (x, y)"), in the list's order. Choosing a line calls
// the selection callback; Delete calls the delete callback, and the line
// goes only when the order has left the game state.
class COrderDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_LIST = 102,
        ID_DELETE = 1005,
        ID_HELP = 9,
    };

    COrderDialog(QWidget* parent, const CGame& game);
    ~COrderDialog() override;

    // The dialog owns them.
    void SetCallbacks(std::unique_ptr<CMemberCallback> selected, std::unique_ptr<CMemberCallback> deleted);

    // The organisation of the selected line; null without a selection.
    const CObNode* GetChosenOrganization() const;
    QListWidget& GetList() { return *m_list; }

    void OnDelete();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool HasOrder(const CObNode* organization) const;

    const CGame& m_game;
    QListWidget* m_list;
    std::unique_ptr<CMemberCallback> m_selected;
    std::unique_ptr<CMemberCallback> m_deleted;
};
