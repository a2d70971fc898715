#pragma once

#include <QDialog>

class CAirAvailabilityEvent;
class CGame;
class QListWidget;

// The dated changes of air unit availability of the sides not hidden from
// the player; a double click lists the units of a change.
class CAirAvailDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_LIST = 1012;

    CAirAvailDialog(QWidget* parent, const CGame* game);

    // "NATO 06:00 19 June 1985 AVAIL F-16, 32nd TFS, ...".
    static QString FormatRow(const CAirAvailabilityEvent& event);

    QListWidget& GetList() { return *m_list; }

private:
    void OnDblClk();

    QListWidget* m_list;
};
