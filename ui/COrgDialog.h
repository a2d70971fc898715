#pragma once

#include "CMemberCallback.h"

#include <QDialog>

#include <memory>

class CGame;
class CObNode;
class COrganizationTreeCtrl;

// "Organization Dialog": the order of battle's organisations by nation,
// refilled at each opening without the sides the computer's fog of war
// hides; each selection makes an organisation current and calls the
// callback.
class COrgDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_TREE = 101 };

    COrgDialog(QWidget* parent, const CGame& game);
    ~COrgDialog() override;

    void SetSelectionCallback(std::unique_ptr<CMemberCallback> callback) { m_callback = std::move(callback); }
    // Null until an organisation is selected in this opening.
    const CObNode* GetCurrentOrganization() const { return m_current; }
    COrganizationTreeCtrl& GetTree() { return *m_tree; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnSelectionChanged();

    const CGame& m_game;
    COrganizationTreeCtrl* m_tree;
    const CObNode* m_current = nullptr;
    std::unique_ptr<CMemberCallback> m_callback;
};
