#pragma once

#include "CMemberCallback.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <memory>

class CGame;
class QListWidget;

// A list dialog of the Units menu, kept for the life of the main window:
// each opening fills the list again from the game state and places the
// dialog at three quarters of its parent. It reports to the frame through
// the callback it owns.
class CUnitsMenuDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 101;

    void SetCallback(std::unique_ptr<CMemberCallback> callback) { m_callback = std::move(callback); }
    const QListWidget& GetList() const { return *m_list; }

protected:
    // No label without a text.
    CUnitsMenuDialog(QWidget* parent, const CGame* game, const QString& caption, const QString& label,
                     QDialogButtonBox::StandardButtons buttons);

    virtual void FillList() = 0;
    void InvokeCallback();
    void showEvent(QShowEvent* event) override;

    const CGame* m_game;
    QListWidget* m_list;

private:
    std::unique_ptr<CMemberCallback> m_callback;
};
