#pragma once

#include "CCorpsAttachment.h"

#include <QDialog>

class CGame;
class QListWidget;

// The corps attachments of the side to move. Add and Delete change the
// order of battle and the attachment list at once, so closing the dialog
// in any way keeps them; the changed flag tells the frame.
class CCorpsAttachDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_ADD = 1014;
    static constexpr int ID_DELETE = 1015;
    static constexpr int ID_LIST = 1016;

    CCorpsAttachDialog(QWidget* parent, CGame* game);

    bool IsChanged() const { return m_changed; }
    QListWidget& GetList() { return *m_list; }

    // Carry out the add dialog's choice, or take back the selected row's
    // attachment.
    void Add(CObNode* organization, CObNode* corps);
    void OnAdd();
    void OnDelete();

private:
    void FillList();

    CGame* m_game;
    QListWidget* m_list;
    bool m_changed = false;
};
