#pragma once

#include <QDialog>

class CGame;
class CObNode;
class QListWidget;

// Chooses an organisation of the side to move and the corps it is to join.
// Both are chosen only when both lists have a selection as the dialog
// closes.
class CAddAttachDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_ATTACHABLE = 101;
    static constexpr int ID_CORPS = 102;

    CAddAttachDialog(QWidget* parent, CGame* game);

    CObNode* GetChosenOrganization() const { return m_chosenOrganization; }
    CObNode* GetChosenCorps() const { return m_chosenCorps; }
    QListWidget& GetAttachableList() { return *m_attachable; }
    QListWidget& GetCorpsList() { return *m_corps; }

    void done(int result) override;

private:
    QListWidget* m_attachable;
    QListWidget* m_corps;
    CObNode* m_chosenOrganization = nullptr;
    CObNode* m_chosenCorps = nullptr;
};
